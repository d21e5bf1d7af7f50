// The value an open editor control holds, as its write-back would store it, and whether the user changed it
// since the editor opened: an edit left unchanged writes nothing back, so the cell keeps a text the editor
// could not show as it is.
#include "framework/rtl/intconv.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/asg_unit_edit_btn.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

std::string Encoded(const std::wstring& Text) {
  std::string encoded;
  EncodeUnicodeText(Text, encoded);
  return encoded;
}

}  // namespace

std::string TGridEditing::EditorValueText() {
  switch (currentEditor_) {
    case edComboEdit: case edComboList:
      return comboEditor_ != nullptr ? comboEditor_->Text() : std::string();
    case edSpinEdit: case edFloatSpinEdit: case edTimeSpinEdit: case edDateSpinEdit:
      return spinEditor_ != nullptr ? spinEditor_->Text() : std::string();
    case edEditBtn: case edNumericEditBtn: case edFloatEditBtn:
      return editBtnEditor_ != nullptr ? editBtnEditor_->Text() : std::string();
    case edUnitEditBtn: case edNumericUnitEditBtn: case edFloatUnitEditBtn:
      return unitEditBtnEditor_ != nullptr ? unitEditBtnEditor_->GetTextWithUnit() : std::string();
    case edUniEdit: return uniEditEditor_ != nullptr ? Encoded(uniEditEditor_->Text()) : std::string();
    case edUniMemo: return uniMemoEditor_ != nullptr ? Encoded(uniMemoEditor_->Text()) : std::string();
    case edUniEditBtn: return uniEditBtnEditor_ != nullptr ? Encoded(uniEditBtnEditor_->Text()) : std::string();
    case edUniComboEdit: case edUniComboList:
      return uniComboEditor_ != nullptr ? Encoded(uniComboEditor_->Text()) : std::string();
    case edRichEdit: return richEditor_ != nullptr ? q.RichToCellText(richEditor_) : std::string();
    case edCustom: return q.EditLink() != nullptr ? q.EditLink()->GetEditorValue() : std::string();
    default: break;
  }
  TVxCustomDropDown* dropDown = DropDownEditorField(currentEditor_);
  if (dropDown == nullptr) return {};
  switch (currentEditor_) {
    case edMemoDropDown: {
      const fw::TStringList* lines = static_cast<TVxMemoDropDown*>(dropDown)->MemoText();
      std::string text;
      for (int i = 0; i < lines->Count(); ++i) text += lines->Strings(i) + "\r\n";
      return text;
    }
    case edColorPickerDropDown: {
      auto* picker = static_cast<TVxColorPickerDropDown*>(dropDown);
      std::string text;
      picker->GetColorText(text);
      return fw::IntToStr(static_cast<int>(picker->SelectedColor())) + "\n" + text;
    }
    case edImagePickerDropDown:
      return fw::IntToStr(static_cast<TVxImagePickerDropDown*>(dropDown)->GetSelectedImageIndex());
    default:
      return dropDown->Text();
  }
}

void TGridEditing::EditorValueOpened(const std::string& ValueText) {
  editorValueAtShow_ = ValueText;
  editorValueCancelled_ = false;
}

bool TVxStringGrid::EditorValueChanged() { return EditorValueChanged(edit_->EditorValueText()); }

bool TVxStringGrid::TakeEditorValue(const std::string& Value) {
  std::string value = Value;
  if (EditorValueChanged()) {
    SetCurrentCell(value);
  } else {
    GetCurrentCellRaw(value);
  }
  return ValidateCell(value);
}

}  // namespace ui
