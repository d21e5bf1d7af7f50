#include "tests/ui_grid_scenarios/scenario_index_checks.h"

#include <windows.h>

#include <sstream>
#include <utility>

#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/mouse_actions.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/ui_grid_scenarios/chained_check.h"

namespace ui::scenarios {

// ---- the cells, columns and rows events report --------------------------------------------------------------

void ReportedCellWatch::Problem(const std::string& text) {
  if (problem_.empty()) problem_ = text;
}

void ReportedCellWatch::Report(const char* event, int realCol, int row, bool noneAllowed, bool pastAllowed) {
  if (!problem_.empty() || grid_ == nullptr) return;
  if (noneAllowed && (realCol == -1 || row == -1)) return;
  std::ostringstream problem;
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  if (pastAllowed && realCol >= realCols) return;
  // A row past the grid may be reported in the middle of an operation that changes the rows (a filter asks
  // about the current cell it parks): only a row before the first is out.
  if (realCol < 0 || realCol >= realCols) {
    problem << event << " reported column " << realCol << ", no real column of " << realCols;
  } else if (row < 0) {
    problem << event << " reported row " << row;
  } else if (grid_->IsHiddenColumn(realCol) && (row >= grid_->RowCount() || !grid_->IsMergedCell(realCol, row))) {
    // A merged area's base cell may lie in a hidden column: an edit of the area reports its base.
    problem << event << " reported column " << realCol << ", which is hidden (a display column taken as real)";
  }
  Problem(problem.str());
}

void ReportedCellWatch::ReportColumn(const char* event, int realCol, unsigned checks) {
  if (!problem_.empty() || grid_ == nullptr) return;
  std::ostringstream problem;
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  const bool past = realCol == realCols && (checks & kPast) != 0;
  if (realCol < 0 || (realCol >= realCols && !past)) {
    problem << event << " reported column " << realCol << ", no real column of " << realCols;
  } else if ((checks & kShown) != 0 && !past && grid_->IsHiddenColumn(realCol)) {
    problem << event << " reported column " << realCol << ", which is hidden (a display column taken as real)";
  } else if ((checks & kExpected) != 0 && !expected_.empty()) {
    if (expected_.count(realCol) == 0) {
      problem << event << " reported column " << realCol << ", not the real column " << *expected_.begin()
              << " the action works on (a display column taken as real)";
    } else {
      ++expectedSeen_;
    }
  }
  Problem(problem.str());
}

void ReportedCellWatch::ReportRow(const char* event, int row, bool real, bool noneAllowed) {
  if (!problem_.empty() || grid_ == nullptr) return;
  if (noneAllowed && row == -1) return;
  const int rows = grid_->RowCount() + (real ? grid_->NumHiddenRows() : 0);
  if (row >= 0 && row < rows) return;
  Problem(std::string(event) + " reported row " + std::to_string(row) + ", no " + (real ? "real " : "") +
          "row of " + std::to_string(rows));
}

std::string ReportedCellWatch::Take() {
  std::string problem;
  problem.swap(problem_);
  expected_.clear();
  expectedSeen_ = 0;
  return problem;
}

namespace {


// The same for an event whose being bound changes what the grid does (it paints, reads or compares through
// the handler instead of on its own): chained only onto a handler the scenario bound.
template <class Event, class Check>
void ChainBound(Event& event, Check check) {
  if (event) ChainCheck(event, check);
}

}  // namespace

void ReportedCellWatch::Install(TVxStringGrid* grid) {
  grid_ = grid;
  // Cells: (column, row) or (row, column) first; clicks and drops may name no cell (-1).
  const auto colRow = [this](const char* name, bool none = false) {
    return [this, name, none](int col, int row, auto&&...) { Report(name, col, row, none); };
  };
  const auto rowCol = [this](const char* name, bool none = false) {
    return [this, name, none](int row, int col, auto&&...) { Report(name, col, row, none); };
  };
  // A new cell's defaults are asked for a cell of the store wherever it lies: in a hidden column (the node
  // column is real column 0 also while it is hidden) or past the grid's columns (a cell block placed beyond
  // them).
  const auto storeCell = [this](const char* name, int col, int row) {
    if (col < 0 || row < 0) {
      Problem(std::string(name) + " reported cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    }
  };
  const auto defaults = [storeCell](const char* name) {
    return [storeCell, name](int row, int col, auto&&...) { storeCell(name, col, row); };
  };
  ChainCheck(grid->OnCanEditCell, rowCol("OnCanEditCell"));
  ChainCheck(grid->OnEditChange, colRow("OnEditChange"));
  // A value waiting for its check keeps the cell it was typed in while its column is hidden: its check names it.
  const auto checkedCell = [this](const char* name) {
    return [this, name](int col, int row, auto&&...) {
      const TRealCell edited = grid_->EditPart().EditedCell();
      if (col == edited.Col.Index() && row == edited.Row.Index() && grid_->IsHiddenColumn(col)) return;
      Report(name, col, row, false);
    };
  };
  ChainCheck(grid->OnCellValidate, checkedCell("OnCellValidate"));
  ChainCheck(grid->OnCellValidateWide, checkedCell("OnCellValidateWide"));
  ChainCheck(grid->OnCheckBoxClick, colRow("OnCheckBoxClick"));
  ChainCheck(grid->OnCheckBoxChange, colRow("OnCheckBoxChange"));
  ChainCheck(grid->OnCheckBoxMouseUp, colRow("OnCheckBoxMouseUp"));
  ChainCheck(grid->OnClipboardBeforePasteCell, colRow("OnClipboardBeforePasteCell"));
  ChainCheck(grid->OnClipboardAfterPasteCell, colRow("OnClipboardAfterPasteCell"));
  ChainCheck(grid->OnClipboardBeforePasteWideCell, colRow("OnClipboardBeforePasteWideCell"));
  ChainCheck(grid->OnClipboardAfterPasteWideCell, colRow("OnClipboardAfterPasteWideCell"));
  ChainCheck(grid->OnGetEditorType, colRow("OnGetEditorType"));
  ChainCheck(grid->OnGetEditorProp, colRow("OnGetEditorProp"));
  ChainCheck(grid->OnGetEditMask, colRow("OnGetEditMask"));
  ChainCheck(grid->OnHasComboBox, colRow("OnHasComboBox"));
  ChainCheck(grid->OnHasSpinEdit, colRow("OnHasSpinEdit"));
  ChainCheck(grid->OnGetWordWrap, [storeCell](int col, int row, auto&&...) { storeCell("OnGetWordWrap", col, row); });
  ChainCheck(grid->OnGetCellCursor, colRow("OnGetCellCursor"));
  // What a check box holds is asked of any real column, a hidden one too (the sort compares the column after
  // the sorted one), and of a hidden row by its real row.
  const auto checkText = [this](const char* name) {
    return [this, name](int col, int row, auto&&...) {
      ReportColumn(name, col, kRange);
      if (row < 0) Problem(std::string(name) + " reported row " + std::to_string(row));
    };
  };
  ChainCheck(grid->OnGetCheckTrue, checkText("OnGetCheckTrue"));
  ChainCheck(grid->OnGetCheckFalse, checkText("OnGetCheckFalse"));
  ChainCheck(grid->OnButtonClick, colRow("OnButtonClick"));
  ChainCheck(grid->OnComboChange, colRow("OnComboChange"));
  ChainCheck(grid->OnComboObjectChange, colRow("OnComboObjectChange"));
  ChainCheck(grid->OnSpinClick, colRow("OnSpinClick"));
  ChainCheck(grid->OnDateTimeChange, colRow("OnDateTimeChange"));
  ChainCheck(grid->OnEllipsClick, colRow("OnEllipsClick"));
  ChainCheck(grid->OnOfficeHint, colRow("OnOfficeHint"));
  ChainCheck(grid->OnCellBalloon, colRow("OnCellBalloon"));
  ChainCheck(grid->OnColorSelect, colRow("OnColorSelect"));
  ChainCheck(grid->OnDropDownHeaderButtonClick, colRow("OnDropDownHeaderButtonClick"));
  ChainCheck(grid->OnIsFixedCell, defaults("OnIsFixedCell"));
  ChainCheck(grid->OnIsPasswordCell, rowCol("OnIsPasswordCell"));
  ChainCheck(grid->OnGetAlignment, defaults("OnGetAlignment"));
  ChainCheck(grid->OnGetCellColor, defaults("OnGetCellColor"));
  ChainCheck(grid->OnGetCellBorder, defaults("OnGetCellBorder"));
  ChainCheck(grid->OnGridHint, rowCol("OnGridHint"));
  ChainCheck(grid->OnComboCloseUp, rowCol("OnComboCloseUp"));
  ChainCheck(grid->OnComboDropDown, rowCol("OnComboDropDown"));
  ChainCheck(grid->OnDatePickerCloseUp, rowCol("OnDatePickerCloseUp"));
  ChainCheck(grid->OnDatePickerDropDown, rowCol("OnDatePickerDropDown"));
  ChainCheck(grid->OnClickCell, rowCol("OnClickCell", true));
  ChainCheck(grid->OnDblClickCell, rowCol("OnDblClickCell", true));
  ChainCheck(grid->OnRightClickCell, rowCol("OnRightClickCell", true));
  ChainCheck(grid->OnCanClickCell, rowCol("OnCanClickCell", true));
  ChainCheck(grid->OnOleDragOver, rowCol("OnOleDragOver", true));
  ChainCheck(grid->OnOleDrop, rowCol("OnOleDrop", true));
  ChainCheck(grid->OnSearchFooterAction,
        [this](const std::string&, int col, int row, auto&&...) { Report("OnSearchFooterAction", col, row, true); });
  ChainCheck(grid->OnSelectCell,
             [this](int col, int row, auto&&...) { Report("OnSelectCell", col, row, false, true); });
  // The cell a move leaves or enters may be a current cell parked past the grid's columns and rows as rows go.
  ChainCheck(grid->OnCellChanging, [this](int oldRow, int oldCol, int newRow, int newCol, auto&&...) {
    Report("OnCellChanging (the cell left)", oldCol, oldRow, false, true);
    Report("OnCellChanging (the cell entered)", newCol, newRow, false, true);
  });
  ChainCheck(grid->OnAutoAdvance, [this](int oldRow, int oldCol, int& newRow, int& newCol, auto&&...) {
    Report("OnAutoAdvance (the cell left)", oldCol, oldRow);
    Report("OnAutoAdvance (the cell entered)", newCol, newRow);
  });
  // A column's own events: the column sized, moved, sorted, filtered or whose header menu opens is the one
  // the action works on. Which column the mouse is over as a move goes on, which one the size query asks
  // about (the cell just left of the mouse), which headers show a filter or drop-down button, which column
  // the current cell leaves or enters and where a column went are any shown column; compared and calculated
  // columns are real columns, a hidden one too (the sort goes on to the column after the sorted one, a footer
  // calculates every column); where a moved column came from may hold a hidden one once the move is done.
  const auto column = [this](const char* name, unsigned checks = kShown | kExpected) {
    return [this, name, checks](int col, auto&&...) { ReportColumn(name, col, checks); };
  };
  ChainCheck(grid->OnColumnSizing, column("OnColumnSizing"));
  ChainCheck(grid->OnEndColumnSize, column("OnEndColumnSize"));
  ChainCheck(grid->OnUpdateColumnSize, column("OnUpdateColumnSize"));
  ChainCheck(grid->OnColumnMove, column("OnColumnMove"));
  ChainCheck(grid->OnCanSort, column("OnCanSort"));
  ChainCheck(grid->OnClickSort, column("OnClickSort"));
  // A filter list's column may be hidden by a program while the list is open: its pick is still that column's.
  ChainCheck(grid->OnFilterSelect, column("OnFilterSelect", kExpected));
  ChainCheck(grid->OnFilterCheck, column("OnFilterCheck", kExpected));
  ChainCheck(grid->OnFixedDropDownClick, [this](int col, int row, auto&&...) {
    ReportColumn("OnFixedDropDownClick", col);
    ReportRow("OnFixedDropDownClick", row);
  });
  ChainCheck(grid->OnColumnSize, column("OnColumnSize", kShown));
  // The column under the mouse as a move goes on; -1 outside the cells.
  ChainCheck(grid->OnColumnMoving, [this](int col, auto&&...) {
    if (col != -1) ReportColumn("OnColumnMoving", col, kShown);
  });
  ChainCheck(grid->OnGetColumnFilter, column("OnGetColumnFilter", kRange));
  ChainCheck(grid->OnCanShowFixedDropDown, column("OnCanShowFixedDropDown", kShown));
  ChainCheck(grid->OnAutoInsertCol, column("OnAutoInsertCol", kShown));
  ChainCheck(grid->OnColChanging, [this](int oldCol, int newCol, auto&&...) {
    if (oldCol < 0) Problem("OnColChanging reported the column left as " + std::to_string(oldCol));
    ReportColumn("OnColChanging (the column entered)", newCol, kShown | kPast);
  });
  ChainCheck(grid->OnColumnMoved, [this](int from, int to) {
    ReportColumn("OnColumnMoved (the column moved)", from, kExpected);
    ReportColumn("OnColumnMoved (where it went)", to, kShown);
  });
  ChainCheck(grid->OnOleDropCol, [this](int row, int col, int dropCol) {
    ReportRow("OnOleDropCol", row, false, true);
    ReportColumn("OnOleDropCol (the column dragged)", col, kShown);
    ReportColumn("OnOleDropCol (where it went)", dropCol, kShown | kPast);
  });
  ChainCheck(grid->OnGetFormat, column("OnGetFormat", kRange));
  ChainCheck(grid->OnRawCompare, column("OnRawCompare", kRange));
  // Rows of the grid, and the events that name a real row.
  const auto row = [this](const char* name) { return [this, name](int r, auto&&...) { ReportRow(name, r); }; };
  const auto realRow = [this](const char* name) {
    return [this, name](int r, auto&&...) { ReportRow(name, r, true); };
  };
  ChainCheck(grid->OnRowSize, row("OnRowSize"));
  ChainCheck(grid->OnRowSizing, row("OnRowSizing"));
  ChainCheck(grid->OnEndRowSize, row("OnEndRowSize"));
  ChainCheck(grid->OnRowMove, row("OnRowMove"));
  // The row under the mouse as a move goes on; -1 outside the cells.
  ChainCheck(grid->OnRowMoving, [this](int r, auto&&...) {
    if (r != -1) ReportRow("OnRowMoving", r);
  });
  ChainCheck(grid->OnAutoAddRow, row("OnAutoAddRow"));
  // The row a new row is inserted at: the current row, or, when every normal row is gone and the current cell
  // is parked past the rows, the first row after the headers, where the new row goes (the grid's end then).
  ChainCheck(grid->OnCanInsertRow, [this](int r, auto&&...) {
    if (r == grid_->RowCount() && grid_->Row() == r) return;
    ReportRow("OnCanInsertRow", r);
  });
  ChainCheck(grid->OnRowDisjunctSelect, row("OnRowDisjunctSelect"));
  ChainCheck(grid->OnAutoInsertRow, realRow("OnAutoInsertRow"));
  ChainCheck(grid->OnCanDeleteRow, realRow("OnCanDeleteRow"));
  ChainCheck(grid->OnRowMoved, [this](int from, int to) {
    ReportRow("OnRowMoved", from);
    ReportRow("OnRowMoved", to);
  });
  // A removal of rows parks the current cell past the grid's rows as it goes: the row left and the row
  // entered may lie past them then.
  ChainCheck(grid->OnRowChanging, [this](int oldRow, int newRow, auto&&...) {
    if (oldRow < 0 || newRow < 0) {
      Problem("OnRowChanging reported rows " + std::to_string(oldRow) + " and " + std::to_string(newRow));
    }
  });
  // The row reported before may have gone since (-1 the first time); the row entered may be one a removal of
  // rows parks the current cell in, past the grid's rows.
  ChainCheck(grid->OnRowUpdate, [this](int oldRow, int newRow) {
    if (oldRow < -1 || newRow < 0) {
      Problem("OnRowUpdate reported rows " + std::to_string(oldRow) + " and " + std::to_string(newRow));
    }
  });
  // A node event names the node's row of the grid and the same row counting the hidden ones.
  const auto node = [this](const char* name) {
    return [this, name](int r, int real, auto&&...) {
      ReportRow(name, r);
      ReportRow(name, real, true);
      if (problem_.empty() && r >= 0 && r < grid_->RowCount() && grid_->RealRowIndex(r) != real) {
        Problem(std::string(name) + " reported row " + std::to_string(r) + " as real row " + std::to_string(real) +
                ", which is real row " + std::to_string(grid_->RealRowIndex(r)));
      }
    };
  };
  ChainCheck(grid->OnBeforeExpandNode, node("OnBeforeExpandNode"));
  ChainCheck(grid->OnBeforeContractNode, node("OnBeforeContractNode"));
  ChainCheck(grid->OnExpandNode, node("OnExpandNode"));
  ChainCheck(grid->OnContractNode, node("OnContractNode"));
  // A removed row is named as it was, real: it may be the place just past the rows left.
  ChainCheck(grid->OnAutoDeleteRow, [this](int r) {
    if (r < 0 || r > grid_->RowCount() + grid_->NumHiddenRows()) {
      Problem("OnAutoDeleteRow reported row " + std::to_string(r));
    }
  });
  // A disjunct row flag is kept by the real row while the flags are persistent, else by the row.
  ChainCheck(grid->OnRowDisjunctSelected, [this](int r) {
    ReportRow("OnRowDisjunctSelected", r, grid_->MouseActions()->RowSelectPersistent());
  });
  ChainCheck(grid->OnCustomFilter, row("OnCustomFilter"));

  // The cell kinds' own events and the editors' relays: cells the user works on, shown real columns.
  ChainCheck(grid->OnRadioClick, colRow("OnRadioClick"));
  ChainCheck(grid->OnRadioButtonClick, colRow("OnRadioButtonClick"));
  ChainBound(grid->OnRadioMouseUp, colRow("OnRadioMouseUp"));
  ChainCheck(grid->OnRatingChange, colRow("OnRatingChange"));
  ChainCheck(grid->OnExpandClick, colRow("OnExpandClick"));
  ChainBound(grid->OnImageSelect, colRow("OnImageSelect"));
  ChainCheck(grid->OnImageSelected, colRow("OnImageSelected"));
  ChainCheck(grid->OnColorSelected, colRow("OnColorSelected"));
  ChainCheck(grid->OnFixedEdit, colRow("OnFixedEdit"));
  ChainBound(grid->OnScrollCell, colRow("OnScrollCell"));
  ChainCheck(grid->OnDateSpinClick, colRow("OnDateSpinClick"));
  ChainCheck(grid->OnTimeSpinClick, colRow("OnTimeSpinClick"));
  ChainCheck(grid->OnFloatSpinClick, colRow("OnFloatSpinClick"));
  ChainCheck(grid->OnDropDownFooterButtonClick, colRow("OnDropDownFooterButtonClick"));
  ChainCheck(grid->OnWideEllipsClick, colRow("OnWideEllipsClick"));
  ChainCheck(grid->OnGetEditWideText, colRow("OnGetEditWideText"));
  ChainCheck(grid->OnSetEditWideText, colRow("OnSetEditWideText"));
  ChainCheck(grid->OnUnitChanged, colRow("OnUnitChanged"));
  ChainCheck(grid->OnGridWideHint, rowCol("OnGridWideHint"));
  ChainCheck(grid->OnControlClick, rowCol("OnControlClick"));
  ChainCheck(grid->OnControlEditDone, rowCol("OnControlEditDone"));
  ChainBound(grid->OnControlComboList, rowCol("OnControlComboList"));
  ChainBound(grid->OnAnchorClick, rowCol("OnAnchorClick"));
  ChainCheck(grid->OnAnchorEnter, rowCol("OnAnchorEnter"));
  ChainCheck(grid->OnAnchorExit, rowCol("OnAnchorExit"));
  ChainBound(grid->OnAnchorHint, rowCol("OnAnchorHint"));
  ChainCheck(grid->OnOleDragStart, rowCol("OnOleDragStart"));
  ChainBound(grid->OnOleDrag, rowCol("OnOleDrag"));
  ChainCheck(grid->OnOleDropFile, rowCol("OnOleDropFile", true));
  ChainCheck(grid->OnOleDropURL, rowCol("OnOleDropURL", true));
  // The cells painted: shown cells of the grid by their real columns.
  ChainCheck(grid->OnCustomCellDraw,
             [this](fw::TCanvas*, int col, int r, auto&&...) { Report("OnCustomCellDraw", col, r); });
  ChainCheck(grid->OnCustomCellBkgDraw,
        [this](fw::TCanvas*, int col, int r, auto&&...) { Report("OnCustomCellBkgDraw", col, r); });
  ChainBound(grid->OnDrawCell, colRow("OnDrawCell"));
  ChainCheck(grid->OnGetCellBorderProp, rowCol("OnGetCellBorderProp"));
  ChainBound(grid->OnGetCellGradient, rowCol("OnGetCellGradient"));
  // Texts read or written for any cell of the store, a hidden column's too.
  ChainBound(grid->OnGetDisplText, [storeCell](int col, int r, auto&&...) { storeCell("OnGetDisplText", col, r); });
  ChainBound(grid->OnGetDisplWideText,
             [storeCell](int col, int r, auto&&...) { storeCell("OnGetDisplWideText", col, r); });
  ChainBound(grid->OnLoadCell, [storeCell](int col, int r, auto&&...) { storeCell("OnLoadCell", col, r); });
  ChainCheck(grid->OnSaveCell, [storeCell](int col, int r, auto&&...) { storeCell("OnSaveCell", col, r); });
  // A footer calculates every real column, at its row counting the hidden ones.
  ChainBound(grid->OnFooterCalc, [this](int col, int r, auto&&...) {
    ReportColumn("OnFooterCalc", col, kRange);
    ReportRow("OnFooterCalc", r, true);
  });
}

// ---- merged areas and disjunct flags ----------------------------------------------------------------------

std::string CheckShownAreasAndFlags(TVxStringGrid* grid) {
  std::ostringstream problem;
  try {
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) {
        if (!grid->IsMergedCell(grid->RealColIndex(col), row)) continue;
        // Every shown cell of an area shows the area's one rectangle, the one its shown base cell shows.
        const fw::TPoint base = grid->ShownBaseCellOf(TDisplCol{col}, TDisplRow{row});
        const fw::TRect here = grid->CellRectEx(col, row);
        const fw::TRect there = grid->CellRectEx(base.X, base.Y);
        if (!(here == there)) {
          problem << "the merged cell (" << col << ", " << row << ") shows at (" << here.Left << ", " << here.Top
                  << ", " << here.Right << ", " << here.Bottom << "), its area's shown base (" << base.X << ", "
                  << base.Y << ") at (" << there.Left << ", " << there.Top << ", " << there.Right << ", "
                  << there.Bottom << ")";
          return problem.str();
        }
      }
    }
  } catch (const fw::Exception& e) {
    return "reading the merged areas raised \"" + e.Message() + "\"";
  }
  try {
    for (int col = 0; col < grid->ColCount(); ++col) grid->GetColSelect(col);
    for (int row = 0; row < grid->RowCount(); ++row) {
      testing::HookGrid::ModelOf(*grid).ShownRowSelected(TDisplRow{row});
      grid->GetRowSelect(row);
    }
  } catch (const fw::Exception& e) {
    return "reading the disjunct selection flags raised \"" + e.Message() + "\"";
  }
  return std::string();
}

// ---- the selection's text ---------------------------------------------------------------------------------

std::string CheckSelectionText(TVxStringGrid* grid, const GridModel& model) {
  if (grid->Options().Contains(fw::goRowSelect) || grid->MouseActions()->DisjunctRowSelect()) return std::string();
  const fw::TGridRect range = grid->GetSelection();
  if (range.Left < 0 || range.Top < 0 || range.Right >= grid->ColCount() || range.Bottom >= grid->RowCount()) {
    return std::string();
  }
  std::string expected;
  for (int row = range.Top; row <= range.Bottom; ++row) {
    if (row > range.Top) expected += "\r\n";
    for (int col = range.Left; col <= range.Right; ++col) {
      const int realCol = model.RealCol(col);
      if (realCol < 0 || grid->IsMergedCell(realCol, row)) return std::string();
      const std::string cell = grid->GetRawCellText(realCol, row);
      for (const char* rewritten : {"\r", "\n", "|\\", "{\\", "</"}) {
        if (cell.find(rewritten) != std::string::npos) return std::string();
      }
      expected += cell;
      if (col < range.Right) expected += '\t';
    }
  }
  std::string text;
  grid->GetSelectionAsText(text);
  if (text == expected) return std::string();
  return "the selection (" + std::to_string(range.Left) + ", " + std::to_string(range.Top) + ", " +
         std::to_string(range.Right) + ", " + std::to_string(range.Bottom) + ") reads as text \"" + text +
         "\", its shown cells hold \"" + expected + "\"";
}

// ---- the clipboard's cell block ---------------------------------------------------------------------------

bool ClipboardBlockTexts(ClipboardBlock& block) {
  block = ClipboardBlock{};
  const UINT format = GridCellsClipboardFormat();
  if (format == 0 || !OpenClipboard(nullptr)) return false;
  fw::TMemoryStream stream;
  if (HANDLE data = GetClipboardData(format)) {
    if (const void* bytes = GlobalLock(data)) {
      stream.WriteBuffer(bytes, static_cast<std::int32_t>(GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (stream.Size() == 0) return false;
  // A grid of its own, never shown, with one fixed row and column: what the block carries lands in its store as
  // it would in the scenario's. A whole grid's block sizes the scratch grid to its landing cell plus the block,
  // which tells a block from the corner cell (landing at (0, 0)) from one of the normal cells (at (1, 1)).
  auto* scratch = fw::Create<TVxStringGrid>(nullptr);
  bool placed = false;
  try {
    scratch->SetColCount(2);
    scratch->SetRowCount(2);
    scratch->SetFixedCols(1);
    scratch->SetFixedRows(1);
    stream.SetPosition(0);
    const TCellBlockHeader header = TGridExchange::Of(*scratch).CheckCellBlock(fw::TPoint{0, 0}, &stream);
    TGridExchange::Of(*scratch).PlaceCellBlock(fw::TPoint{0, 0}, &stream, TBlockChanges::NotRecorded);
    block.width = header.ColCount;
    block.rows = header.RowCount;
    block.wholeGrid = header.FullGrid;
    const int atCol = header.FullGrid ? scratch->ColCount() - header.ColCount : 0;
    const int atRow = header.FullGrid ? scratch->RowCount() - header.RowCount : 0;
    block.fromCorner = header.FullGrid && atCol == 0 && atRow == 0;
    for (int row = 0; row < block.rows; ++row) {
      for (int col = 0; col < block.width; ++col)
        block.texts.push_back(scratch->GetRawCellText(atCol + col, atRow + row));
    }
    placed = true;
  } catch (const fw::Exception&) {
    placed = false;
  }
  scratch->Free();
  if (!placed) block = ClipboardBlock{};
  return placed;
}

}  // namespace ui::scenarios
