// The clipboard's virtual operations: storing one pasted value and the hooks a derived grid overrides.
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::StoreCellValue(int col, int row, const std::string& value) {
  const int realCol = RealColIndex(col);
  if (TVxGridUndoRedo* undo = UndoRedo()) undo->RecordChange(col, row, value, GetCellEx(realCol, row));
  if (HasCheckBox(realCol, row)) {
    // The check box setter takes a real row: rows hidden above (a contracted node) count.
    SetCheckBoxState(realCol, RealRowIndex(row), value == CheckTrue());
  } else {
    SetCellEx(realCol, row, value);
  }
  if (realCol != col) RepaintCell(col, row);
}

void TVxStringGrid::BeforePasteHook() {}

void TVxStringGrid::AfterPasteHook() {}

void TVxStringGrid::DrawModifiedHook(fw::TPoint, const fw::TRect& target, bool) {
  if (!ShowModified()->Enabled()) return;
  for (int row = target.Top; row <= target.Bottom; ++row) SetRowModified(row, true);
}

void TVxStringGrid::CellChangedHook(int, int) {}

void TVxStringGrid::FormulaModeHook(bool) {}

bool TVxStringGrid::AllowFmtClipboard() { return Navigation()->AllowFmtClipboard(); }

}  // namespace ui
