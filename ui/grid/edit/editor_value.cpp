// The value an open editor control holds, as its write-back would store it, and whether the user changed it
// since the editor opened: an edit left unchanged writes nothing back, so the cell keeps a text the editor
// could not show as it is.
#include "framework/rtl/intconv.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/unit_edit_with_button.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// A Unicode editor's text as the cell keeps it; nothing while the editor is not made.
template <class UniEditor>
std::string EncodedText(UniEditor* editor) {
  if (editor == nullptr) return {};
  std::string encoded;
  EncodeUnicodeText(editor->Text(), encoded);
  return encoded;
}

}  // namespace

std::string TGridEditing::EditorValueText() { return (this->*EditorKind(currentEditor_).behaviour->value)(); }

std::string TGridEditing::NoEditorValue() { return {}; }

std::string TGridEditing::EditLinkValueText() {
  return q.EditLink() != nullptr ? q.EditLink()->GetEditorValue() : std::string();
}

std::string TGridEditing::ComboValueText() { return comboEditor_ != nullptr ? comboEditor_->Text() : std::string(); }

std::string TGridEditing::SpinValueText() { return spinEditor_ != nullptr ? spinEditor_->Text() : std::string(); }

std::string TGridEditing::EditBtnValueText() {
  return editBtnEditor_ != nullptr ? editBtnEditor_->Text() : std::string();
}

std::string TGridEditing::UnitEditBtnValueText() {
  return unitEditBtnEditor_ != nullptr ? unitEditBtnEditor_->GetTextWithUnit() : std::string();
}

std::string TGridEditing::UniEditValueText() { return EncodedText(uniEditEditor_); }

std::string TGridEditing::UniMemoValueText() { return EncodedText(uniMemoEditor_); }

std::string TGridEditing::UniEditBtnValueText() { return EncodedText(uniEditBtnEditor_); }

std::string TGridEditing::UniComboValueText() { return EncodedText(uniComboEditor_); }

std::string TGridEditing::RichValueText() {
  return richEditor_ != nullptr ? q.RichToCellText(richEditor_) : std::string();
}

std::string TGridEditing::DropDownValueText() {
  TVxCustomDropDown* dropDown = DropDownEditorField(currentEditor_);
  return dropDown != nullptr ? dropDown->Text() : std::string();
}

// The memo's lines, each with its line end.
std::string TGridEditing::MemoDropDownValueText() {
  auto* memo = static_cast<TVxMemoDropDown*>(DropDownEditorField(currentEditor_));
  if (memo == nullptr) return {};
  const fw::TStringList* lines = memo->MemoText();
  std::string text;
  for (int i = 0; i < lines->Count(); ++i) text += lines->Strings(i) + "\r\n";
  return text;
}

// The colour's number and its text.
std::string TGridEditing::ColorPickerValueText() {
  auto* picker = static_cast<TVxColorPickerDropDown*>(DropDownEditorField(currentEditor_));
  if (picker == nullptr) return {};
  std::string text;
  picker->GetColorText(text);
  return fw::IntToStr(static_cast<int>(picker->SelectedColor())) + "\n" + text;
}

std::string TGridEditing::ImagePickerValueText() {
  auto* picker = static_cast<TVxImagePickerDropDown*>(DropDownEditorField(currentEditor_));
  return picker != nullptr ? fw::IntToStr(picker->GetSelectedImageIndex()) : std::string();
}

std::string TGridEditing::DatePickerValueText() {
  return datePicker_ != nullptr ? datePicker_->ValueText() : std::string();
}

std::string TGridEditing::DateTimePickerValueText() {
  return dateTimePicker_ != nullptr ? dateTimePicker_->ValueText() : std::string();
}

fw::TWinControl* TGridEditing::SpinControl() const { return spinEditor_; }

fw::TWinControl* TGridEditing::EditBtnControl() const { return editBtnEditor_; }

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
