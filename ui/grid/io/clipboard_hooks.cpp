// The clipboard's virtual operations: storing one pasted value and the hooks a derived grid overrides; the
// exchange part's recording of cleared cells and its pasted check box.
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/check_texts.h"

namespace ui {

void TVxStringGrid::StoreCellValue(int col, int row, const std::string& value) {
  const int realCol = RealColIndex(col);
  // Recorded by real column, as an edit and a check-box toggle are.
  if (TVxGridUndoRedo* undo = UndoRedo()) undo->RecordChange(realCol, row, value, GetCellEx(realCol, row));
  if (HasCheckBox(realCol, row)) {
    exchange_->StorePastedCheckBox(TRealCol{realCol}, TDisplRow{row}, value == kCheckTrueText);
  } else {
    SetCellEx(realCol, row, value);
  }
  if (realCol != col) RepaintCell(col, row);
}

void TGridExchange::RecordShownCellsCleared(TVxGridUndoRedo& undo, const fw::TGridRect& rect) {
  for (int col = rect.Left; col <= rect.Right; ++col) {
    const int realCol = q.RealColIndex(col);
    for (int row = rect.Top; row <= rect.Bottom; ++row) {
      const std::string text = q.GetCellEx(realCol, row);
      if (!text.empty()) undo.RecordChange(realCol, row, std::string(), text);
    }
  }
}

void TGridExchange::StorePastedCheckBox(TRealCol realCol, TDisplRow row, bool state) {
  // A pasted cell is a shown one, so its check box is set in that row itself. Finding it through its real row
  // and back would not do: a row a filter hid keeps the index it had in the grid then, so beside rows a node
  // hid the two row maps need not lead back to the same row.
  const int col = realCol.Index();
  TCellGraphic* graphic = q.GetCellGraphic(col, row.Index());
  if (graphic == nullptr) return;
  if (graphic->CellType == ctCheckBox) {
    graphic->CellBoolean = state;
    q.RepaintCell(q.DisplOf(realCol).Index(), row.Index());
  } else if (graphic->CellType == ctDataCheckBox || graphic->CellType == ctVirtCheckBox) {
    // The texts are asked for with the real row, as the check-box setter asks for them.
    std::string text;
    if (state) {
      q.GetCheckTrue(col, q.RealOf(row).Index(), text);
    } else {
      q.GetCheckFalse(col, q.RealOf(row).Index(), text);
    }
    q.SetCellEx(col, row.Index(), text);
  } else {
    q.SetCheckBoxState(col, q.RealOf(row).Index(), state);
  }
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
