// The grid's nine drop-down cell editors, made on first use by the creators the library above the grid
// registers (the kind's row names its creator): owned and parented by the grid, hidden and disabled, given the
// grid's style number and face colours, then the kind's own set-up: the track-bar's and calculator's edit
// enabled, the colour editor with the basic colours and its choices reported as OnColorSelect, the image
// editor's as OnImageSelect. Also the relays of the pop-ups' header and footer buttons, and a style number
// or face-colour record reaching the editors made so far.
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

TVxCustomDropDown* TGridEditing::DropDownEditorOf(TEditorType kind) {
  const TDropDownSteps* steps = EditorKind(kind).behaviour->dropDown;
  if (steps == nullptr) return nullptr;
  TVxCustomDropDown*& field = dropDownEditors_[static_cast<std::size_t>(steps->editor)];
  if (field != nullptr) return field;
  const TDropDownEditorCreator creator = DropDownEditorCreator(steps->editor);
  if (creator == nullptr) return nullptr;
  TVxCustomDropDown* editor = creator(&q);
  if (editor == nullptr) return nullptr;
  field = editor;
  editor->SetParent(&q);
  editor->SetVisible(false);
  editor->SetEnabled(false);
  editor->ApplyStyle(q.CurrentStyle());
  editor->ApplyStyleColors(q.FaceColors());
  if (steps->made != nullptr) (this->*steps->made)(editor);
  return editor;
}

TVxCustomDropDown* TGridEditing::DropDownEditorField(TEditorType kind) const {
  const TDropDownSteps* steps = EditorKind(kind).behaviour->dropDown;
  return steps != nullptr ? dropDownEditors_[static_cast<std::size_t>(steps->editor)] : nullptr;
}

void TGridEditing::EnableDropDownEdit(TVxCustomDropDown* editor) { editor->SetEditorEnabled(true); }

void TGridEditing::ReportColorChoice(TVxCustomDropDown* editor) {
  auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
  picker->AddBasicColors();
  picker->OnSelect = [this](fw::TObject*) { q.ColorSelect(); };
}

void TGridEditing::ReportImageChoice(TVxCustomDropDown* editor) {
  static_cast<TVxImagePickerDropDown*>(editor)->OnSelect = [this](fw::TObject*) { q.ImageSelect(); };
}

TVxTrackBarDropDown* TVxStringGrid::GetTrackbarDropDownEditor() { return edit_->GetTrackbarDropDownEditor(); }

TVxTrackBarDropDown* TGridEditing::GetTrackbarDropDownEditor() {
  return static_cast<TVxTrackBarDropDown*>(DropDownEditorOf(edTrackbarDropDown));
}

TVxMemoDropDown* TVxStringGrid::GetMemoDropDownEditor() { return edit_->GetMemoDropDownEditor(); }

TVxMemoDropDown* TGridEditing::GetMemoDropDownEditor() {
  return static_cast<TVxMemoDropDown*>(DropDownEditorOf(edMemoDropDown));
}

TVxCalculatorDropdown* TVxStringGrid::GetCalculatorDropDownEditor() { return edit_->GetCalculatorDropDownEditor(); }

TVxCalculatorDropdown* TGridEditing::GetCalculatorDropDownEditor() {
  return static_cast<TVxCalculatorDropdown*>(DropDownEditorOf(edCalculatorDropDown));
}

TVxTimePickerDropDown* TVxStringGrid::GetTimepickerDropDownEditor() { return edit_->GetTimepickerDropDownEditor(); }

TVxTimePickerDropDown* TGridEditing::GetTimepickerDropDownEditor() {
  return static_cast<TVxTimePickerDropDown*>(DropDownEditorOf(edTimePickerDropDown));
}

TVxDetailDropDown* TVxStringGrid::GetDetailPickerDropDownEditor() { return edit_->GetDetailPickerDropDownEditor(); }

TVxDetailDropDown* TGridEditing::GetDetailPickerDropDownEditor() {
  return static_cast<TVxDetailDropDown*>(DropDownEditorOf(edDetailDropDown));
}

TVxMultiColumnDropDown* TVxStringGrid::GetGridDropDownEditor() { return edit_->GetGridDropDownEditor(); }

TVxMultiColumnDropDown* TGridEditing::GetGridDropDownEditor() {
  return static_cast<TVxMultiColumnDropDown*>(DropDownEditorOf(edGridDropDown));
}

TVxColorPickerDropDown* TVxStringGrid::GetColorDropDownEditor() { return edit_->GetColorDropDownEditor(); }

TVxColorPickerDropDown* TGridEditing::GetColorDropDownEditor() {
  return static_cast<TVxColorPickerDropDown*>(DropDownEditorOf(edColorPickerDropDown));
}

TVxImagePickerDropDown* TVxStringGrid::GetImageDropDownEditor() { return edit_->GetImageDropDownEditor(); }

TVxImagePickerDropDown* TGridEditing::GetImageDropDownEditor() {
  return static_cast<TVxImagePickerDropDown*>(DropDownEditorOf(edImagePickerDropDown));
}

TVxCustomDropDown* TVxStringGrid::GetVxGridDropDownEditor() { return edit_->GetVxGridDropDownEditor(); }

TVxCustomDropDown* TGridEditing::GetVxGridDropDownEditor() { return DropDownEditorOf(edVxGridDropDown); }

void TVxStringGrid::DoDropDownHeaderButtonClick(fw::TObject*, int ButtonIndex) {
  FireEvent(Completed(), OnDropDownHeaderButtonClick, this, GetRealCol(), Row(), ButtonIndex);
}

// The kinds' rows say which editors take a new style number here; the others (the track-bar and the grid
// drop-down) take it when they are made and each time they are shown.
void TVxStringGrid::ApplyStyleToEditors(int Style) { edit_->ApplyDropDownEditorStyle(Style); }

void TGridEditing::ApplyDropDownEditorStyle(int Style) {
  if (q.ComponentState().Contains(fw::csDesigning)) return;
  for (int i = 0; i < kEditorKindCount; ++i) {
    const TEditorType kind = static_cast<TEditorType>(i);
    const TDropDownSteps* steps = EditorKind(kind).behaviour->dropDown;
    if (steps == nullptr || !steps->followsGridStyle) continue;
    if (TVxCustomDropDown* editor = DropDownEditorField(kind)) editor->ApplyStyle(Style);
  }
}

void TVxStringGrid::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  edit_->ApplyDropDownEditorColors(colors);
}

void TGridEditing::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  for (TVxCustomDropDown* editor : dropDownEditors_) {
    if (editor != nullptr) editor->ApplyStyleColors(colors);
  }
}

void TVxStringGrid::DoDropDownFooterButtonClick(fw::TObject*, int ButtonIndex) {
  FireEvent(Completed(), OnDropDownFooterButtonClick, this, GetRealCol(), Row(), ButtonIndex);
}

}  // namespace ui
