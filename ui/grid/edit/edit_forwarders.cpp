// The grid's members that the edit part answers, each handing the call to TGridEditing
// (edit/grid_editing.h), where the operation itself is defined.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::ShowControlEditor(const std::string& cellText, const std::string& controlType, int row, int realCol,
                                      const fw::TRect& rect, const std::string& value, const std::string& controlId) {
  edit_->ShowControlEditor(cellText, controlType, row, realCol, rect, value, controlId);
}
void TVxStringGrid::ControlEditExit(fw::TObject* arg0) { edit_->ControlEditExit(arg0); }
void TVxStringGrid::MakeCellControlEditors() { edit_->MakeCellControlEditors(); }
std::string TVxStringGrid::DecideCellEditing(TDisplCol col, TDisplRow row) {
  return edit_->DecideCellEditing(col, row);
}
bool TVxStringGrid::SelectCell(int ACol, int ARow) { return edit_->SelectCell(ACol, ARow); }
bool TVxStringGrid::ValidateCell(const std::string& Value) { return edit_->ValidateCell(Value); }
bool TVxStringGrid::ValidateWideCell(const std::wstring& Value) { return edit_->ValidateWideCell(Value); }
void TVxStringGrid::SaveEditOriginal(int ACol, int ARow) { edit_->SaveEditOriginal(ACol, ARow); }
void TVxStringGrid::ShowCellEdit() { edit_->ShowCellEdit(); }
void TVxStringGrid::HideCellEditor() { edit_->HideCellEditor(); }
bool TVxStringGrid::Editing() const { return edit_->Editing(); }
bool TVxStringGrid::ValidatePending() const { return edit_->ValidatePending(); }
bool TVxStringGrid::NonTextEditing() const { return edit_->NonTextEditing(); }
TEditorType TVxStringGrid::CurrentEditor() const { return edit_->CurrentEditor(); }
fw::TWinControl* TVxStringGrid::EditControl() const { return edit_->EditControl(); }
const std::string& TVxStringGrid::ValueBeforeEdit() const { return edit_->ValueBeforeEdit(); }
void TVxStringGrid::ForgetLookupText() { edit_->ForgetLookupText(); }
void TVxStringGrid::AgeLookupText(int expiryTicks) { edit_->AgeLookupText(expiryTicks); }
TControlEdit* TVxStringGrid::ControlEdit() const { return edit_->ControlEdit(); }
TControlCombo* TVxStringGrid::ControlCombo() const { return edit_->ControlCombo(); }
TGridTransEdit* TVxStringGrid::TransEdit() const { return edit_->TransEdit(); }
TGridTransCombo* TVxStringGrid::TransCombo() const { return edit_->TransCombo(); }
const std::string& TVxStringGrid::ControlID() const { return edit_->ControlID(); }
const std::string& TVxStringGrid::ControlType() const { return edit_->ControlType(); }
bool TVxStringGrid::ControlEditing() const { return edit_->ControlEditing(); }
const std::string& TVxStringGrid::ValidatedValue() const { return edit_->ValidatedValue(); }
void TVxStringGrid::MarkEditorShown() { edit_->MarkEditorShown(); }
bool TVxStringGrid::WritingBack() const { return edit_->WritingBack(); }
void TVxStringGrid::CancelEditorValue() { edit_->CancelEditorValue(); }
bool TVxStringGrid::EditorValueChanged(const std::string& ValueText) const {
  return edit_->EditorValueChanged(ValueText);
}
void TVxStringGrid::DropClosedEditValidation() { edit_->DropClosedEditValidation(); }
void TVxStringGrid::ForgetValueBeforeEditRow() { edit_->ForgetValueBeforeEditRow(); }
void TVxStringGrid::ForgetEditControl(const fw::TComponent* component) { edit_->ForgetEditControl(component); }
void TVxStringGrid::KeepValueBeforeEdit(const std::string& value) { edit_->KeepValueBeforeEdit(value); }
bool TVxStringGrid::CanEditShow() { return edit_->CanEditShow(); }
void TVxStringGrid::ApplyStyleToEditors(int Style) { edit_->ApplyDropDownEditorStyle(Style); }
void TVxStringGrid::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  edit_->ApplyDropDownEditorColors(colors);
}
void TVxStringGrid::ApplyEditorFaceColors(const TControlFaceColors& colors) { edit_->ApplyEditorFaceColors(colors); }
void TVxStringGrid::StoreCellEditorValue(int ACol, int ARow) { edit_->StoreCellEditorValue(ACol, ARow); }
void TVxStringGrid::RestoreEditOriginal() { edit_->RestoreEditOriginal(); }

}  // namespace ui
