// The grid's nine drop-down cell editors, made on first use by the creators the library above the grid
// registers: owned and parented by the grid, hidden and disabled, given the grid's style number and face
// colours; the colour editor with the basic colours and its choices reported as OnColorSelect, the image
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

TVxCustomDropDown* TGridEditing::MakeDropDownEditor(TDropDownEditorKind kind, TVxCustomDropDown*& field) {
  if (field != nullptr) return field;
  const TDropDownEditorCreator creator = DropDownEditorCreator(kind);
  if (creator == nullptr) return nullptr;
  TVxCustomDropDown* editor = creator(&q);
  if (editor == nullptr) return nullptr;
  field = editor;
  editor->SetParent(&q);
  editor->SetVisible(false);
  editor->SetEnabled(false);
  editor->ApplyStyle(q.CurrentStyle());
  editor->ApplyStyleColors(q.FaceColors());
  return editor;
}

TVxTrackBarDropDown* TVxStringGrid::GetTrackbarDropDownEditor() {
  const bool made = edit_->trackbarDropDown_ == nullptr;
  auto* editor = static_cast<TVxTrackBarDropDown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::Trackbar, edit_->trackbarDropDown_));
  if (made && editor != nullptr) editor->SetEditorEnabled(true);
  return editor;
}

TVxMemoDropDown* TVxStringGrid::GetMemoDropDownEditor() {
  return static_cast<TVxMemoDropDown*>(edit_->MakeDropDownEditor(TDropDownEditorKind::Memo, edit_->memoDropDown_));
}

TVxCalculatorDropdown* TVxStringGrid::GetCalculatorDropDownEditor() {
  const bool made = edit_->calculatorDropDown_ == nullptr;
  auto* editor = static_cast<TVxCalculatorDropdown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::Calculator, edit_->calculatorDropDown_));
  if (made && editor != nullptr) editor->SetEditorEnabled(true);
  return editor;
}

TVxTimePickerDropDown* TVxStringGrid::GetTimepickerDropDownEditor() {
  return static_cast<TVxTimePickerDropDown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::Timepicker, edit_->timepickerDropDown_));
}

TVxDetailDropDown* TVxStringGrid::GetDetailPickerDropDownEditor() {
  return static_cast<TVxDetailDropDown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::DetailPicker, edit_->detailDropDown_));
}

TVxMultiColumnDropDown* TVxStringGrid::GetGridDropDownEditor() {
  return static_cast<TVxMultiColumnDropDown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::Grid, edit_->gridDropDown_));
}

TVxColorPickerDropDown* TVxStringGrid::GetColorDropDownEditor() {
  const bool made = edit_->colorDropDown_ == nullptr;
  auto* editor = static_cast<TVxColorPickerDropDown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::Color, edit_->colorDropDown_));
  if (made && editor != nullptr) {
    editor->AddBasicColors();
    editor->OnSelect = [this](fw::TObject*) { ColorSelect(); };
  }
  return editor;
}

TVxImagePickerDropDown* TVxStringGrid::GetImageDropDownEditor() {
  const bool made = edit_->imageDropDown_ == nullptr;
  auto* editor = static_cast<TVxImagePickerDropDown*>(
      edit_->MakeDropDownEditor(TDropDownEditorKind::Image, edit_->imageDropDown_));
  if (made && editor != nullptr) editor->OnSelect = [this](fw::TObject*) { ImageSelect(); };
  return editor;
}

TVxCustomDropDown* TVxStringGrid::GetVxGridDropDownEditor() {
  return edit_->MakeDropDownEditor(TDropDownEditorKind::VxGrid, edit_->vxGridDropDown_);
}

TVxCustomDropDown* TGridEditing::DropDownEditorOf(TEditorType kind) {
  switch (kind) {
    case edTrackbarDropDown: return q.GetTrackbarDropDownEditor();
    case edMemoDropDown: return q.GetMemoDropDownEditor();
    case edCalculatorDropDown: return q.GetCalculatorDropDownEditor();
    case edTimePickerDropDown: return q.GetTimepickerDropDownEditor();
    case edDetailDropDown: return q.GetDetailPickerDropDownEditor();
    case edGridDropDown: return q.GetGridDropDownEditor();
    case edColorPickerDropDown: return q.GetColorDropDownEditor();
    case edImagePickerDropDown: return q.GetImageDropDownEditor();
    case edVxGridDropDown: return q.GetVxGridDropDownEditor();
    default: return nullptr;
  }
}

void TVxStringGrid::DoDropDownHeaderButtonClick(fw::TObject*, int ButtonIndex) {
  FireEvent(Completed(), OnDropDownHeaderButtonClick, this, GetRealCol(), Row(), ButtonIndex);
}

// The track-bar and grid drop-down editors are left out: they take the style when they are made and each
// time they are shown.
void TVxStringGrid::ApplyStyleToEditors(int Style) {
  if (ComponentState().Contains(fw::csDesigning)) return;
  for (TVxCustomDropDown* editor :
       {edit_->colorDropDown_, edit_->imageDropDown_, edit_->gridDropDown_, edit_->detailDropDown_,
        edit_->timepickerDropDown_, edit_->calculatorDropDown_, edit_->memoDropDown_}) {
    if (editor != nullptr) editor->ApplyStyle(Style);
  }
}

void TVxStringGrid::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  for (TVxCustomDropDown* editor : {edit_->memoDropDown_, edit_->trackbarDropDown_, edit_->timepickerDropDown_,
                                    edit_->calculatorDropDown_, edit_->vxGridDropDown_, edit_->detailDropDown_,
                                    edit_->gridDropDown_, edit_->colorDropDown_, edit_->imageDropDown_}) {
    if (editor != nullptr) editor->ApplyStyleColors(colors);
  }
}

void TVxStringGrid::DoDropDownFooterButtonClick(fw::TObject*, int ButtonIndex) {
  FireEvent(Completed(), OnDropDownFooterButtonClick, this, GetRealCol(), Row(), ButtonIndex);
}

}  // namespace ui
