// The grid's members that the edit part answers, each handing the call to TGridEditing
// (edit/grid_editing.h), where the operation itself is defined.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

// Gives callers of the grid its edit operations while the work and the edit's state stay in the
// edit part held by edit_. Each member passes its arguments on unchanged and returns the part's
// own answer, with no check or state here. The part must therefore exist before any of these is
// called.
void TVxStringGrid::ShowControlEditor(const std::string& cellText, const std::string& controlType, int row, int realCol,
                                      const fw::TRect& rect, const std::string& value, const std::string& controlId) {
  edit_->ShowControlEditor(cellText, controlType, row, realCol, rect, value, controlId);
}
bool TVxStringGrid::SelectCell(int ACol, int ARow) { return edit_->SelectCell(ACol, ARow); }
// The edit part itself, seen through the interface the cell editors use; the reference is good
// only as long as that part lives.
TEditorHost& TVxStringGrid::EditorHost() const { return *edit_; }
bool TVxStringGrid::ValidateCell(const std::string& Value) { return edit_->ValidateCell(Value); }
bool TVxStringGrid::ValidateWideCell(const std::wstring& Value) { return edit_->ValidateWideCell(Value); }
void TVxStringGrid::SaveEditOriginal(int ACol, int ARow) { edit_->SaveEditOriginal(ACol, ARow); }
void TVxStringGrid::ShowCellEdit() { edit_->ShowCellEdit(); }
void TVxStringGrid::HideCellEditor() { edit_->HideCellEditor(); }
bool TVxStringGrid::Editing() const { return edit_->Editing(); }
int TVxStringGrid::MaxEditLength() const { return edit_->MaxEditLength(); }
void TVxStringGrid::ForgetLookupText() { edit_->ForgetLookupText(); }
bool TVxStringGrid::CheckWaitingEdit() { return edit_->CheckWaitingValue(); }
// Hides the editor, then checks a waiting value with a refusal ending the edit instead of holding
// it open.
void TVxStringGrid::EndEditForProgram() { edit_->EndEditForProgram(); }
bool TVxStringGrid::CanEditShow() { return edit_->CanEditShow(); }
void TVxStringGrid::ApplyStyleToEditors(int Style) { edit_->ApplyDropDownEditorStyle(Style); }
void TVxStringGrid::RestoreEditOriginal() { edit_->RestoreEditOriginal(); }

}  // namespace ui
