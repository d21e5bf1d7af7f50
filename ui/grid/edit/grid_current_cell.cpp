// The current cell read and written raw, for display and for editing; the in-cell scroll bar's range; the
// texts of a cell for filters and files; the row insertion and removal entry points; and the event relays.
#include "framework/controls/rich_edit.h"
#include "framework/controls/std_types.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::GetCurrentCellRaw(std::string& text) {
  const fw::TPoint base = BaseCellOf(GetRealCol(), Row());
  text = GetRawCellText(base.X, base.Y);
}

void TVxStringGrid::GetCurrentCellDispl(std::string& text) { text = GetCellEx(GetRealCol(), Row()); }

void TVxStringGrid::SetCurrentCell(const std::string& text) {
  // The editors' write of their value into the cell they edit: the edit's own write.
  const fw::PairedScope own = edit_->OwnWriteRun();
  SetCellEx(GetRealCol(), Row(), text);
}

void TVxStringGrid::SetCurrentCellEdit(const std::string& text) {
  const int realCol = GetRealCol();
  if (IsMergedCell(realCol, Row())) {
    const fw::TPoint base = BaseCellOf(realCol, Row());
    SetEditText(DisplayColumnOf(base.X), base.Y, text);
  } else {
    SetEditText(Col(), Row(), text);
  }
}

void TVxStringGrid::SetEditTextDispl(int col, int row, const std::string& text) {
  SetEditText(DisplayColumnOf(col), row, text);
  SetCellEx(col, row, text);
}

void TVxStringGrid::UpdateScrollBarCell(int col, int row) {
  // A cell of the store; a merged area's scroll bar is its base cell's.
  const TRealCell base = BaseCellOf(TRealCol{col}, TDisplRow{row});
  const TCellGraphic* graphic = GetCellGraphic(base.Col.Index(), base.Row.Index());
  if (graphic == nullptr || graphic->CellType != ctScrollbar || !graphic->CellBoolean) return;
  fw::TPoint size{0, 0};
  GetCellTextExtent(col, row, size, false, true);
  SetScrollBarRange(col, row, TScrollBarRange{RowHeights(row), size.Y});
}

void TVxStringGrid::GetCellForFilter(int col, int row, std::string& text) { text = GetCellEx(col, row); }

void TVxStringGrid::LoadCell(int col, int row, const std::string& text) {
  // A copy only for a handler that may change it.
  if (!OnLoadCell) {
    SetRawCellText(col, row, text);
    return;
  }
  std::string value = text;
  FireEvent(Completed(), OnLoadCell, this, col, row, value);
  SetRawCellText(col, row, value);
}

void TVxStringGrid::InsertRowEx(int row) {
  // The row is a real row: the new one goes in where that row shows, above it, also while rows are hidden.
  if (!GridHasNodes()) {
    InsertRows(RealToDisplRow(row), 1);
  } else if (ParentNodeRow(RealToDisplRow(row)) == -1) {
    InsertTopLevelRow(row);
  } else {
    InsertNodeChild(row, false);
  }
}

void TVxStringGrid::RemoveRowEx(int row) {
  // The row is a real row: without nodes it goes where it shows. A row a program hid is not the current row
  // of any key, and nothing shown goes in its place.
  if (!GridHasNodes() && IsHiddenRow(row)) return;
  if (GridHasNodes()) {
    // A node row goes as a row of the node around it, not as a row of its own node.
    if (model_->HoldingNodeRow(RealToDisplRow(row)) == -1) {
      RemoveTopLevelRow(RealToDisplRow(row));
    } else {
      RemoveNodeChild(row);
    }
  } else if (RowCount() - FixedRows() - FixedFooters() == 1 && !FixedRowAlways()) {
    ClearRows(RealToDisplRow(row), 1);
  } else {
    RemoveRows(RealToDisplRow(row), 1);
  }
  FireEvent(Completed(), OnAutoDeleteRow, this, row);
}

// ---- Event relays -------------------------------------------------------------------------------------

void TVxStringGrid::SelectionChanged(int left, int top, int right, int bottom) {
  if (Look() == glVista || Look() == glWin7 || Look() == glOffice2007) {
    const fw::TGridRect selection = Selection();
    RepaintRect(fw::TRect{selection.Left, selection.Top, selection.Right, selection.Bottom});
  }
  FireEvent(Completed(), OnSelectionChanged, this, left, top, right, bottom);
}

void TVxStringGrid::FixedEdit(int col, int row, TGridFixedCellEditor& editor, fw::TStringList* values) {
  FireEvent(Completed(), OnFixedEdit, this, col, row, editor, values);
}

void TVxStringGrid::FilterDone() {
  FireEvent(Completed(), OnFilterDone, this);
}

// ---- Hooks for derived grids --------------------------------------------------------------------------

void TVxStringGrid::F2KeyHook() {}
void TVxStringGrid::SelectionRectHook(const fw::TRect&) {}
void TVxStringGrid::ReportEditProgress(const std::string&, fw::TPoint, int) {}
void TVxStringGrid::EditorHook1() {}

bool TVxStringGrid::InDesignMode(bool& designing) {
  designing = ComponentState().Contains(fw::csDesigning);
  return designing;
}

void TVxStringGrid::RepaintHook() { Invalidate(); }

void TVxStringGrid::HideEditorOption() {
  fw::TGridOptions options = Options();
  options.Exclude(fw::goEditing);
  SetOptions(options);
}

void TVxStringGrid::EditorHook2() {}
void TVxStringGrid::FindNotify(int, int) {}
void TVxStringGrid::PasteNotify(int, fw::TGridCoord) {}

}  // namespace ui
