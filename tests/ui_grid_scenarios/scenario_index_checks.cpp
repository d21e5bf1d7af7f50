#include "tests/ui_grid_scenarios/scenario_index_checks.h"

#include <windows.h>

#include <sstream>
#include <utility>

#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/mouse_actions.h"
#include "tests/ui_grid/hook_grid.h"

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

// Chains a check onto an event: the check sees the event's arguments after the sender, then the handler bound
// before runs with them.
template <class Event, class Check>
void Chain(Event& event, Check check) {
  event = [check, prior = event](fw::TObject* sender, auto&&... args) {
    check(args...);
    if (prior) prior(sender, std::forward<decltype(args)>(args)...);
  };
}

// The same for an event whose being bound changes what the grid does (it paints, reads or compares through
// the handler instead of on its own): chained only onto a handler the scenario bound.
template <class Event, class Check>
void ChainBound(Event& event, Check check) {
  if (event) Chain(event, check);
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
  Chain(grid->OnCanEditCell, rowCol("OnCanEditCell"));
  Chain(grid->OnEditChange, colRow("OnEditChange"));
  Chain(grid->OnCellValidate, colRow("OnCellValidate"));
  Chain(grid->OnCellValidateWide, colRow("OnCellValidateWide"));
  Chain(grid->OnCheckBoxClick, colRow("OnCheckBoxClick"));
  Chain(grid->OnCheckBoxChange, colRow("OnCheckBoxChange"));
  Chain(grid->OnCheckBoxMouseUp, colRow("OnCheckBoxMouseUp"));
  Chain(grid->OnClipboardBeforePasteCell, colRow("OnClipboardBeforePasteCell"));
  Chain(grid->OnClipboardAfterPasteCell, colRow("OnClipboardAfterPasteCell"));
  Chain(grid->OnClipboardBeforePasteWideCell, colRow("OnClipboardBeforePasteWideCell"));
  Chain(grid->OnClipboardAfterPasteWideCell, colRow("OnClipboardAfterPasteWideCell"));
  Chain(grid->OnGetEditorType, colRow("OnGetEditorType"));
  Chain(grid->OnGetEditorProp, colRow("OnGetEditorProp"));
  Chain(grid->OnGetEditMask, colRow("OnGetEditMask"));
  Chain(grid->OnHasComboBox, colRow("OnHasComboBox"));
  Chain(grid->OnHasSpinEdit, colRow("OnHasSpinEdit"));
  Chain(grid->OnGetWordWrap, [storeCell](int col, int row, auto&&...) { storeCell("OnGetWordWrap", col, row); });
  Chain(grid->OnGetCellCursor, colRow("OnGetCellCursor"));
  // What a check box holds is asked of any real column, a hidden one too (the sort compares the column after
  // the sorted one), and of a hidden row by its real row.
  const auto checkText = [this](const char* name) {
    return [this, name](int col, int row, auto&&...) {
      ReportColumn(name, col, kRange);
      if (row < 0) Problem(std::string(name) + " reported row " + std::to_string(row));
    };
  };
  Chain(grid->OnGetCheckTrue, checkText("OnGetCheckTrue"));
  Chain(grid->OnGetCheckFalse, checkText("OnGetCheckFalse"));
  Chain(grid->OnButtonClick, colRow("OnButtonClick"));
  Chain(grid->OnComboChange, colRow("OnComboChange"));
  Chain(grid->OnComboObjectChange, colRow("OnComboObjectChange"));
  Chain(grid->OnSpinClick, colRow("OnSpinClick"));
  Chain(grid->OnDateTimeChange, colRow("OnDateTimeChange"));
  Chain(grid->OnEllipsClick, colRow("OnEllipsClick"));
  Chain(grid->OnOfficeHint, colRow("OnOfficeHint"));
  Chain(grid->OnCellBalloon, colRow("OnCellBalloon"));
  Chain(grid->OnColorSelect, colRow("OnColorSelect"));
  Chain(grid->OnDropDownHeaderButtonClick, colRow("OnDropDownHeaderButtonClick"));
  Chain(grid->OnIsFixedCell, defaults("OnIsFixedCell"));
  Chain(grid->OnIsPasswordCell, rowCol("OnIsPasswordCell"));
  Chain(grid->OnGetAlignment, defaults("OnGetAlignment"));
  Chain(grid->OnGetCellColor, defaults("OnGetCellColor"));
  Chain(grid->OnGetCellBorder, defaults("OnGetCellBorder"));
  Chain(grid->OnGridHint, rowCol("OnGridHint"));
  Chain(grid->OnComboCloseUp, rowCol("OnComboCloseUp"));
  Chain(grid->OnComboDropDown, rowCol("OnComboDropDown"));
  Chain(grid->OnDatePickerCloseUp, rowCol("OnDatePickerCloseUp"));
  Chain(grid->OnDatePickerDropDown, rowCol("OnDatePickerDropDown"));
  Chain(grid->OnClickCell, rowCol("OnClickCell", true));
  Chain(grid->OnDblClickCell, rowCol("OnDblClickCell", true));
  Chain(grid->OnRightClickCell, rowCol("OnRightClickCell", true));
  Chain(grid->OnCanClickCell, rowCol("OnCanClickCell", true));
  Chain(grid->OnOleDragOver, rowCol("OnOleDragOver", true));
  Chain(grid->OnOleDrop, rowCol("OnOleDrop", true));
  Chain(grid->OnSearchFooterAction,
        [this](const std::string&, int col, int row, auto&&...) { Report("OnSearchFooterAction", col, row, true); });
  Chain(grid->OnSelectCell, [this](int col, int row, auto&&...) { Report("OnSelectCell", col, row, false, true); });
  // The cell a move leaves or enters may be a current cell parked past the grid's columns and rows as rows go.
  Chain(grid->OnCellChanging, [this](int oldRow, int oldCol, int newRow, int newCol, auto&&...) {
    Report("OnCellChanging (the cell left)", oldCol, oldRow, false, true);
    Report("OnCellChanging (the cell entered)", newCol, newRow, false, true);
  });
  Chain(grid->OnAutoAdvance, [this](int oldRow, int oldCol, int& newRow, int& newCol, auto&&...) {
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
  Chain(grid->OnColumnSizing, column("OnColumnSizing"));
  Chain(grid->OnEndColumnSize, column("OnEndColumnSize"));
  Chain(grid->OnUpdateColumnSize, column("OnUpdateColumnSize"));
  Chain(grid->OnColumnMove, column("OnColumnMove"));
  Chain(grid->OnCanSort, column("OnCanSort"));
  Chain(grid->OnClickSort, column("OnClickSort"));
  // A filter list's column may be hidden by a program while the list is open: its pick is still that column's.
  Chain(grid->OnFilterSelect, column("OnFilterSelect", kExpected));
  Chain(grid->OnFilterCheck, column("OnFilterCheck", kExpected));
  Chain(grid->OnFixedDropDownClick, [this](int col, int row, auto&&...) {
    ReportColumn("OnFixedDropDownClick", col);
    ReportRow("OnFixedDropDownClick", row);
  });
  Chain(grid->OnColumnSize, column("OnColumnSize", kShown));
  // The column under the mouse as a move goes on; -1 outside the cells.
  Chain(grid->OnColumnMoving, [this](int col, auto&&...) {
    if (col != -1) ReportColumn("OnColumnMoving", col, kShown);
  });
  Chain(grid->OnGetColumnFilter, column("OnGetColumnFilter", kRange));
  Chain(grid->OnCanShowFixedDropDown, column("OnCanShowFixedDropDown", kShown));
  Chain(grid->OnAutoInsertCol, column("OnAutoInsertCol", kShown));
  Chain(grid->OnColChanging, [this](int oldCol, int newCol, auto&&...) {
    if (oldCol < 0) Problem("OnColChanging reported the column left as " + std::to_string(oldCol));
    ReportColumn("OnColChanging (the column entered)", newCol, kShown | kPast);
  });
  Chain(grid->OnColumnMoved, [this](int from, int to) {
    ReportColumn("OnColumnMoved (the column moved)", from, kExpected);
    ReportColumn("OnColumnMoved (where it went)", to, kShown);
  });
  Chain(grid->OnOleDropCol, [this](int row, int col, int dropCol) {
    ReportRow("OnOleDropCol", row, false, true);
    ReportColumn("OnOleDropCol (the column dragged)", col, kShown);
    ReportColumn("OnOleDropCol (where it went)", dropCol, kShown | kPast);
  });
  Chain(grid->OnGetFormat, column("OnGetFormat", kRange));
  Chain(grid->OnRawCompare, column("OnRawCompare", kRange));
  // Rows of the grid, and the events that name a real row.
  const auto row = [this](const char* name) { return [this, name](int r, auto&&...) { ReportRow(name, r); }; };
  const auto realRow = [this](const char* name) {
    return [this, name](int r, auto&&...) { ReportRow(name, r, true); };
  };
  Chain(grid->OnRowSize, row("OnRowSize"));
  Chain(grid->OnRowSizing, row("OnRowSizing"));
  Chain(grid->OnEndRowSize, row("OnEndRowSize"));
  Chain(grid->OnRowMove, row("OnRowMove"));
  // The row under the mouse as a move goes on; -1 outside the cells.
  Chain(grid->OnRowMoving, [this](int r, auto&&...) {
    if (r != -1) ReportRow("OnRowMoving", r);
  });
  Chain(grid->OnAutoAddRow, row("OnAutoAddRow"));
  // The row a new row is inserted at: the current row, or, when every normal row is gone and the current cell
  // is parked past the rows, the first row after the headers, where the new row goes (the grid's end then).
  Chain(grid->OnCanInsertRow, [this](int r, auto&&...) {
    if (r == grid_->RowCount() && grid_->Row() == r) return;
    ReportRow("OnCanInsertRow", r);
  });
  Chain(grid->OnRowDisjunctSelect, row("OnRowDisjunctSelect"));
  Chain(grid->OnAutoInsertRow, realRow("OnAutoInsertRow"));
  Chain(grid->OnCanDeleteRow, realRow("OnCanDeleteRow"));
  Chain(grid->OnRowMoved, [this](int from, int to) {
    ReportRow("OnRowMoved", from);
    ReportRow("OnRowMoved", to);
  });
  // A removal of rows parks the current cell past the grid's rows as it goes: the row left and the row
  // entered may lie past them then.
  Chain(grid->OnRowChanging, [this](int oldRow, int newRow, auto&&...) {
    if (oldRow < 0 || newRow < 0) {
      Problem("OnRowChanging reported rows " + std::to_string(oldRow) + " and " + std::to_string(newRow));
    }
  });
  // The row reported before may have gone since (-1 the first time); the row entered may be one a removal of
  // rows parks the current cell in, past the grid's rows.
  Chain(grid->OnRowUpdate, [this](int oldRow, int newRow) {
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
  Chain(grid->OnBeforeExpandNode, node("OnBeforeExpandNode"));
  Chain(grid->OnBeforeContractNode, node("OnBeforeContractNode"));
  Chain(grid->OnExpandNode, node("OnExpandNode"));
  Chain(grid->OnContractNode, node("OnContractNode"));
  // A removed row is named as it was, real: it may be the place just past the rows left.
  Chain(grid->OnAutoDeleteRow, [this](int r) {
    if (r < 0 || r > grid_->RowCount() + grid_->NumHiddenRows()) {
      Problem("OnAutoDeleteRow reported row " + std::to_string(r));
    }
  });
  // A disjunct row flag is kept by the real row while the flags are persistent, else by the row.
  Chain(grid->OnRowDisjunctSelected, [this](int r) {
    ReportRow("OnRowDisjunctSelected", r, grid_->MouseActions()->RowSelectPersistent());
  });
  Chain(grid->OnCustomFilter, row("OnCustomFilter"));

  // The cell kinds' own events and the editors' relays: cells the user works on, shown real columns.
  Chain(grid->OnRadioClick, colRow("OnRadioClick"));
  Chain(grid->OnRadioButtonClick, colRow("OnRadioButtonClick"));
  ChainBound(grid->OnRadioMouseUp, colRow("OnRadioMouseUp"));
  Chain(grid->OnRatingChange, colRow("OnRatingChange"));
  Chain(grid->OnExpandClick, colRow("OnExpandClick"));
  ChainBound(grid->OnImageSelect, colRow("OnImageSelect"));
  Chain(grid->OnImageSelected, colRow("OnImageSelected"));
  Chain(grid->OnColorSelected, colRow("OnColorSelected"));
  Chain(grid->OnFixedEdit, colRow("OnFixedEdit"));
  ChainBound(grid->OnScrollCell, colRow("OnScrollCell"));
  Chain(grid->OnDateSpinClick, colRow("OnDateSpinClick"));
  Chain(grid->OnTimeSpinClick, colRow("OnTimeSpinClick"));
  Chain(grid->OnFloatSpinClick, colRow("OnFloatSpinClick"));
  Chain(grid->OnDropDownFooterButtonClick, colRow("OnDropDownFooterButtonClick"));
  Chain(grid->OnWideEllipsClick, colRow("OnWideEllipsClick"));
  Chain(grid->OnGetEditWideText, colRow("OnGetEditWideText"));
  Chain(grid->OnSetEditWideText, colRow("OnSetEditWideText"));
  Chain(grid->OnUnitChanged, colRow("OnUnitChanged"));
  Chain(grid->OnGridWideHint, rowCol("OnGridWideHint"));
  Chain(grid->OnControlClick, rowCol("OnControlClick"));
  Chain(grid->OnControlEditDone, rowCol("OnControlEditDone"));
  ChainBound(grid->OnControlComboList, rowCol("OnControlComboList"));
  ChainBound(grid->OnAnchorClick, rowCol("OnAnchorClick"));
  Chain(grid->OnAnchorEnter, rowCol("OnAnchorEnter"));
  Chain(grid->OnAnchorExit, rowCol("OnAnchorExit"));
  ChainBound(grid->OnAnchorHint, rowCol("OnAnchorHint"));
  Chain(grid->OnOleDragStart, rowCol("OnOleDragStart"));
  ChainBound(grid->OnOleDrag, rowCol("OnOleDrag"));
  Chain(grid->OnOleDropFile, rowCol("OnOleDropFile", true));
  Chain(grid->OnOleDropURL, rowCol("OnOleDropURL", true));
  // The cells painted: shown cells of the grid by their real columns.
  Chain(grid->OnCustomCellDraw, [this](fw::TCanvas*, int col, int r, auto&&...) { Report("OnCustomCellDraw", col, r); });
  Chain(grid->OnCustomCellBkgDraw,
        [this](fw::TCanvas*, int col, int r, auto&&...) { Report("OnCustomCellBkgDraw", col, r); });
  ChainBound(grid->OnDrawCell, colRow("OnDrawCell"));
  Chain(grid->OnGetCellBorderProp, rowCol("OnGetCellBorderProp"));
  ChainBound(grid->OnGetCellGradient, rowCol("OnGetCellGradient"));
  // Texts read or written for any cell of the store, a hidden column's too.
  ChainBound(grid->OnGetDisplText, [storeCell](int col, int r, auto&&...) { storeCell("OnGetDisplText", col, r); });
  ChainBound(grid->OnGetDisplWideText,
             [storeCell](int col, int r, auto&&...) { storeCell("OnGetDisplWideText", col, r); });
  ChainBound(grid->OnLoadCell, [storeCell](int col, int r, auto&&...) { storeCell("OnLoadCell", col, r); });
  Chain(grid->OnSaveCell, [storeCell](int col, int r, auto&&...) { storeCell("OnSaveCell", col, r); });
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
    const TCellBlockHeader header = scratch->ExchangePart().CheckCellBlock(fw::TPoint{0, 0}, &stream);
    scratch->ExchangePart().PlaceCellBlock(fw::TPoint{0, 0}, &stream, TBlockChanges::NotRecorded);
    block.width = header.ColCount;
    block.rows = header.RowCount;
    block.wholeGrid = header.FullGrid;
    const int atCol = header.FullGrid ? scratch->ColCount() - header.ColCount : 0;
    const int atRow = header.FullGrid ? scratch->RowCount() - header.RowCount : 0;
    block.fromCorner = header.FullGrid && atCol == 0 && atRow == 0;
    for (int row = 0; row < block.rows; ++row) {
      for (int col = 0; col < block.width; ++col) block.texts.push_back(scratch->GetRawCellText(atCol + col, atRow + row));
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
