// The value of a closed non-text editor written back into its cell by the editor kind's row, the value before
// editing put back, and the grid's empty editor hooks. The text kinds store nothing here: the framework's
// editor stores its text itself.
#include <utility>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::StoreCellEditorValue(int ACol, int ARow) { edit_->StoreCellEditorValue(ACol, ARow); }

void TGridEditing::StoreCellEditorValue(int ACol, int ARow) {
  if (q.ComponentState().Contains(fw::csDestroying)) return;
  nonTextEditing_ = false;
  storingEditorValue_ = true;
  // However the store ends, the write-back and the "done" it owes end with it.
  const fw::PairedScope endOfWriteBack([this] {
    storingEditorValue_ = false;
    donePending_ = false;
  });
  const TRealCol cellCol = q.RealOf(TDisplCol{ACol});
  const TDisplRow cellRow{ARow};
  const int realCol = cellCol.Index();
  typedChar_ = 0;
  // The editor's text went into the cell as it was typed: a value left unchanged, or cancelled, puts the cell's
  // own text back (its write-back then writes nothing).
  if (std::exchange(storedWhileOpen_, false) && !q.EditorValueChanged()) {
    q.SetCellEx(realCol, cellRow.Index(), cellAtShow_);
  }
  (this->*EditorKind(CurrentEditor()).behaviour->store)(cellCol, cellRow);
  if (CurrentEditor() != edNormal && donePending_) q.PostEditDone(realCol, ARow);
}

void TGridEditing::StoreNothing(TRealCol, TDisplRow) {}

void TGridEditing::StoreCheckBoxKind(TRealCol, TDisplRow) {
  CheckBoxEditor()->SetEnabled(false);
  CheckBoxEditor()->SetVisible(false);
  editing_ = false;
}

void TGridEditing::StoreEditLinkKind(TRealCol col, TDisplRow row) {
  StoreEditLinkValue(col, row);
  editing_ = false;
}

void TGridEditing::StoreComboKind(TRealCol col, TDisplRow row) {
  if (Combobox() != nullptr) StoreComboEditorValue(col, row);
}

void TGridEditing::StoreEditLinkValue(TRealCol storeCol, TDisplRow storeRow) {
  const int realCol = storeCol.Index();
  const int ARow = storeRow.Index();
  // Read before the kind may be asked again: an unchanged or cancelled value is not written back.
  const bool changed = q.EditorValueChanged();
  if (q.ControlLook()->DropDownAlwaysVisible() && q.OnGetEditorType) {
    FireEvent(Completed(), q.OnGetEditorType, &q, realCol, ARow, currentEditor_);
  }
  TEditLink* link = q.EditLink();
  if (link == nullptr) return;
  if (changed) q.SetEditTextDispl(realCol, ARow, link->GetEditorValue());
  if (link->EditStyle != esPopup) link->SetVisible(false);
  link->RestoreEditControl();
}

void TVxStringGrid::RestoreEditOriginal() { edit_->RestoreEditOriginal(); }

void TGridEditing::RestoreEditOriginal() {
  const int realCol = q.GetRealCol();
  // The value belongs to the cell it was read from: once the current cell is another one (a program's move, a
  // filter or a removal that put another row under it), putting it back would overwrite that cell.
  const fw::TPoint base = q.BaseCellOf(realCol, q.Row());
  const auto readFrom = [this](int col, int row) {
    return valueBeforeEditCol_ == TRealCol{col} && valueBeforeEditRow_ == q.RealOf(TDisplRow{row});
  };
  if (!readFrom(realCol, q.Row()) && !readFrom(base.X, base.Y)) return;
  q.SetCellEx(realCol, q.Row(), ValueBeforeEdit());
  q.SetCellEx(realCol, q.Row(), q.GetCellEx(realCol, q.Row()));
}

void TVxStringGrid::EditorKeyDownHook(WORD&, fw::TShiftState) {}

void TVxStringGrid::EditorMessageHook(fw::TMessage&) {}

}  // namespace ui
