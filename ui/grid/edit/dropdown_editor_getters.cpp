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

TVxTrackBarDropDown* TVxStringGrid::GetTrackbarDropDownEditor() { return edit_->GetTrackbarDropDownEditor(); }

TVxTrackBarDropDown* TGridEditing::GetTrackbarDropDownEditor() {
  const bool made = trackbarDropDown_ == nullptr;
  auto* editor = static_cast<TVxTrackBarDropDown*>(
      MakeDropDownEditor(TDropDownEditorKind::Trackbar, trackbarDropDown_));
  if (made && editor != nullptr) editor->SetEditorEnabled(true);
  return editor;
}

TVxMemoDropDown* TVxStringGrid::GetMemoDropDownEditor() { return edit_->GetMemoDropDownEditor(); }

TVxMemoDropDown* TGridEditing::GetMemoDropDownEditor() {
  return static_cast<TVxMemoDropDown*>(MakeDropDownEditor(TDropDownEditorKind::Memo, memoDropDown_));
}

TVxCalculatorDropdown* TVxStringGrid::GetCalculatorDropDownEditor() { return edit_->GetCalculatorDropDownEditor(); }

TVxCalculatorDropdown* TGridEditing::GetCalculatorDropDownEditor() {
  const bool made = calculatorDropDown_ == nullptr;
  auto* editor = static_cast<TVxCalculatorDropdown*>(
      MakeDropDownEditor(TDropDownEditorKind::Calculator, calculatorDropDown_));
  if (made && editor != nullptr) editor->SetEditorEnabled(true);
  return editor;
}

TVxTimePickerDropDown* TVxStringGrid::GetTimepickerDropDownEditor() { return edit_->GetTimepickerDropDownEditor(); }

TVxTimePickerDropDown* TGridEditing::GetTimepickerDropDownEditor() {
  return static_cast<TVxTimePickerDropDown*>(
      MakeDropDownEditor(TDropDownEditorKind::Timepicker, timepickerDropDown_));
}

TVxDetailDropDown* TVxStringGrid::GetDetailPickerDropDownEditor() { return edit_->GetDetailPickerDropDownEditor(); }

TVxDetailDropDown* TGridEditing::GetDetailPickerDropDownEditor() {
  return static_cast<TVxDetailDropDown*>(
      MakeDropDownEditor(TDropDownEditorKind::DetailPicker, detailDropDown_));
}

TVxMultiColumnDropDown* TVxStringGrid::GetGridDropDownEditor() { return edit_->GetGridDropDownEditor(); }

TVxMultiColumnDropDown* TGridEditing::GetGridDropDownEditor() {
  return static_cast<TVxMultiColumnDropDown*>(
      MakeDropDownEditor(TDropDownEditorKind::Grid, gridDropDown_));
}

TVxColorPickerDropDown* TVxStringGrid::GetColorDropDownEditor() { return edit_->GetColorDropDownEditor(); }

TVxColorPickerDropDown* TGridEditing::GetColorDropDownEditor() {
  const bool made = colorDropDown_ == nullptr;
  auto* editor = static_cast<TVxColorPickerDropDown*>(
      MakeDropDownEditor(TDropDownEditorKind::Color, colorDropDown_));
  if (made && editor != nullptr) {
    editor->AddBasicColors();
    editor->OnSelect = [this](fw::TObject*) { q.ColorSelect(); };
  }
  return editor;
}

TVxImagePickerDropDown* TVxStringGrid::GetImageDropDownEditor() { return edit_->GetImageDropDownEditor(); }

TVxImagePickerDropDown* TGridEditing::GetImageDropDownEditor() {
  const bool made = imageDropDown_ == nullptr;
  auto* editor = static_cast<TVxImagePickerDropDown*>(
      MakeDropDownEditor(TDropDownEditorKind::Image, imageDropDown_));
  if (made && editor != nullptr) editor->OnSelect = [this](fw::TObject*) { q.ImageSelect(); };
  return editor;
}

TVxCustomDropDown* TVxStringGrid::GetVxGridDropDownEditor() { return edit_->GetVxGridDropDownEditor(); }

TVxCustomDropDown* TGridEditing::GetVxGridDropDownEditor() {
  return MakeDropDownEditor(TDropDownEditorKind::VxGrid, vxGridDropDown_);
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
void TVxStringGrid::ApplyStyleToEditors(int Style) { edit_->ApplyDropDownEditorStyle(Style); }

void TGridEditing::ApplyDropDownEditorStyle(int Style) {
  if (q.ComponentState().Contains(fw::csDesigning)) return;
  for (TVxCustomDropDown* editor :
       {colorDropDown_, imageDropDown_, gridDropDown_, detailDropDown_,
        timepickerDropDown_, calculatorDropDown_, memoDropDown_}) {
    if (editor != nullptr) editor->ApplyStyle(Style);
  }
}

void TVxStringGrid::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  edit_->ApplyDropDownEditorColors(colors);
}

void TGridEditing::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  for (TVxCustomDropDown* editor : {memoDropDown_, trackbarDropDown_, timepickerDropDown_,
                                    calculatorDropDown_, vxGridDropDown_, detailDropDown_,
                                    gridDropDown_, colorDropDown_, imageDropDown_}) {
    if (editor != nullptr) editor->ApplyStyleColors(colors);
  }
}

void TVxStringGrid::DoDropDownFooterButtonClick(fw::TObject*, int ButtonIndex) {
  FireEvent(Completed(), OnDropDownFooterButtonClick, this, GetRealCol(), Row(), ButtonIndex);
}

}  // namespace ui
