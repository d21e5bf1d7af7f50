// The value of a closed non-text editor written back into its cell by the editor's kind, the value before
// editing put back, and the grid's empty editor hooks. The text kinds have no row here: the framework's
// editor stores its text itself.
#include <utility>

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// Clears a Boolean when the scope ends, however it ends.
class ClearOnExit {
 public:
  explicit ClearOnExit(bool& flag) : flag_(flag) {}
  ClearOnExit(const ClearOnExit&) = delete;
  ClearOnExit& operator=(const ClearOnExit&) = delete;
  ~ClearOnExit() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

void TVxStringGrid::StoreCellEditorValue(int ACol, int ARow) {
  if (ComponentState().Contains(fw::csDestroying)) return;
  edit_->nonTextEditing_ = false;
  edit_->storingEditorValue_ = true;
  const ClearOnExit writingBack(edit_->storingEditorValue_);
  const ClearOnExit donePending(edit_->donePending_);
  const TRealCol cellCol = RealOf(TDisplCol{ACol});
  const TDisplRow cellRow{ARow};
  const int realCol = cellCol.Index();
  edit_->typedChar_ = 0;
  // The editor's text went into the cell as it was typed: a value left unchanged, or cancelled, puts the cell's
  // own text back (its write-back then writes nothing).
  if (std::exchange(edit_->storedWhileOpen_, false) && !EditorValueChanged()) {
    SetCellEx(realCol, cellRow.Index(), edit_->cellAtShow_);
  }
  switch (CurrentEditor()) {
    case edCheckBox:
      CheckBoxEditor()->SetEnabled(false);
      CheckBoxEditor()->SetVisible(false);
      edit_->editing_ = false;
      break;
    case edCustom:
      edit_->StoreEditLinkValue(cellCol, cellRow);
      edit_->editing_ = false;
      break;
    case edComboEdit:
    case edComboList:
      if (Combobox() != nullptr) edit_->StoreComboEditorValue(cellCol, cellRow);
      break;
    case edSpinEdit:
    case edFloatSpinEdit:
    case edTimeSpinEdit:
    case edDateSpinEdit:
      edit_->StoreSpinEditorValue(cellCol, cellRow);
      break;
    // The rich-text editor
    case edRichEdit: edit_->StoreRichEditorValue(cellCol, cellRow); break;
    // Edit-with-button, unit, push-button and Unicode kinds
    case edEditBtn: case edNumericEditBtn: case edFloatEditBtn: case edUnitEditBtn: case edNumericUnitEditBtn:
    case edFloatUnitEditBtn: case edButton: case edUniEdit: case edUniMemo: case edUniComboEdit:
    case edUniComboList: case edUniEditBtn:
      edit_->StoreButtonKindEditorValue(cellCol, cellRow);
      break;
    // The drop-down kinds
    case edTrackbarDropDown: case edMemoDropDown: case edCalculatorDropDown: case edTimePickerDropDown:
    case edDetailDropDown: case edGridDropDown: case edColorPickerDropDown: case edImagePickerDropDown:
    case edVxGridDropDown:
      edit_->StoreDropDownEditorValue(cellCol, cellRow);
      break;
    // The date and time editors
    case edDateEdit: case edDateEditUpDown: case edTimeEdit: case edDateTimeEdit:
      edit_->StoreDateEditorValue(cellCol, cellRow);
      break;
    default:
      break;
  }
  if (CurrentEditor() != edNormal && edit_->donePending_) PostEditDone(realCol, ARow);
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

void TVxStringGrid::RestoreEditOriginal() {
  const int realCol = GetRealCol();
  // The value belongs to the cell it was read from: once the current cell is another one (a program's move, a
  // filter or a removal that put another row under it), putting it back would overwrite that cell.
  const fw::TPoint base = BaseCellOf(realCol, Row());
  const auto readFrom = [this](int col, int row) {
    return edit_->valueBeforeEditCol_ == TRealCol{col} && edit_->valueBeforeEditRow_ == RealOf(TDisplRow{row});
  };
  if (!readFrom(realCol, Row()) && !readFrom(base.X, base.Y)) return;
  SetCellEx(realCol, Row(), ValueBeforeEdit());
  SetCellEx(realCol, Row(), GetCellEx(realCol, Row()));
}

void TVxStringGrid::EditorKeyDownHook(WORD&, fw::TShiftState) {}

void TVxStringGrid::EditorMessageHook(fw::TMessage&) {}

}  // namespace ui
