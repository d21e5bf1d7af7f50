// The edit cycle's state as the rest of the grid reads it: the grid's getters forward to the edit part, and
// the part's operations that the other concerns ask (the editors made at construction, the value before an
// edit following moved rows, the marks the input handling sets).
#include "framework/controls/inplace_edit.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

bool TVxStringGrid::Editing() const { return edit_->editing_; }
bool TVxStringGrid::ValidatePending() const { return edit_->validatePending_; }
bool TVxStringGrid::NonTextEditing() const { return edit_->nonTextEditing_; }
bool TVxStringGrid::TextEditAllowed() const { return edit_->textEditAllowed_; }
TEditorType TVxStringGrid::CurrentEditor() const { return edit_->currentEditor_; }
fw::TWinControl* TVxStringGrid::EditControl() const { return edit_->editControl_; }
const std::string& TVxStringGrid::ValueBeforeEdit() const { return edit_->valueBeforeEdit_; }
fw::TPoint TVxStringGrid::EditCell() const {
  return fw::TPoint{edit_->editCell_.Col.Index(), edit_->editCell_.Row.Index()};
}
TControlEdit* TVxStringGrid::ControlEdit() const { return edit_->controlEdit_; }
TControlCombo* TVxStringGrid::ControlCombo() const { return edit_->controlCombo_; }
TGridTransEdit* TVxStringGrid::TransEdit() const { return edit_->transEdit_; }
TGridTransCombo* TVxStringGrid::TransCombo() const { return edit_->transCombo_; }
const std::string& TVxStringGrid::ControlID() const { return edit_->controlId_; }
const std::string& TVxStringGrid::ControlType() const { return edit_->controlType_; }
bool TVxStringGrid::ControlEditing() const { return edit_->controlEditing_; }
TGridCombo* TVxStringGrid::Combobox() const { return edit_->comboEditor_; }
const std::string& TVxStringGrid::ValidatedValue() const { return edit_->validatedValue_; }
void TVxStringGrid::MarkEditorShown() { edit_->editing_ = true; }
bool TVxStringGrid::WritingBack() const { return edit_->storingEditorValue_; }
bool TVxStringGrid::EditingWasOn() const { return edit_->editingWasOn_; }
TGridCheckBox* TVxStringGrid::CheckBoxEditor() const { return edit_->checkBoxEditor_; }
fw::TDateTime TVxStringGrid::DateTimeBeforeEdit() const { return edit_->dateTimeBeforeEdit_; }
void TVxStringGrid::CancelEditorValue() { edit_->editorValueCancelled_ = true; }
bool TVxStringGrid::EditorValueChanged(const std::string& ValueText) const {
  return !edit_->editorValueCancelled_ && ValueText != edit_->editorValueAtShow_;
}

void TVxStringGrid::DropClosedEditValidation() {
  if (!edit_->editing_) edit_->validatePending_ = false;
}

void TVxStringGrid::ForgetValueBeforeEditRow() { edit_->valueBeforeEditRow_ = TRealRow{-1}; }

void TVxStringGrid::ForgetEditControl(const fw::TComponent* component) {
  if (component == edit_->editControl_) edit_->editControl_ = nullptr;
}

void TVxStringGrid::KeepValueBeforeEdit(const std::string& value) { edit_->valueBeforeEdit_ = value; }

bool TGridEditing::RichEditorShown() const { return richEditor_ != nullptr && richEditor_->Visible(); }

fw::TWinControl* TGridEditing::ChangedEditor(fw::TInplaceEdit* textEditor, std::string& text) {
  const TEditorType kind = currentEditor_;
  fw::TWinControl* shown = nullptr;
  if (IsPlainTextEditor(kind)) {
    // Filling or refilling the editor is no change: storing the text it was filled with would write the
    // cell's stripped or narrowed form over the cell (tags and wide characters lost by only opening it).
    if (textEditor != nullptr && !reopeningEditor_) shown = textEditor;
  } else if (kind == edSpinEdit || kind == edFloatSpinEdit || kind == edTimeSpinEdit || kind == edDateSpinEdit) {
    shown = spinEditor_;
  } else if (kind == edEditBtn || kind == edNumericEditBtn || kind == edFloatEditBtn) {
    shown = editBtnEditor_;
  }
  if (shown == textEditor && shown != nullptr) {
    text = textEditor->EditedText();
  } else if (shown != nullptr) {
    text = shown->Text();
  }
  return shown;
}

void TGridEditing::NoteEditorTextStored(const fw::TWinControl* shown) {
  if (shown != nullptr && (shown == spinEditor_ || shown == editBtnEditor_)) storedWhileOpen_ = true;
}

void TGridEditing::FollowMovedRow(TDisplRow from, TDisplRow to) {
  if (valueBeforeEditRow_.Index() < 0 || q.IsHiddenRow(valueBeforeEditRow_.Index())) return;
  const TDisplRow shownRow = TVxStringGrid::MovedIndex(q.DisplOf(valueBeforeEditRow_), from, to);
  valueBeforeEditRow_ = q.RealOf(shownRow);
}

void TGridEditing::MakeCheckBoxEditor() {
  checkBoxEditor_ = fw::Create<TGridCheckBox>(&q);
  checkBoxEditor_->SetVisible(false);
  checkBoxEditor_->SetEnabled(false);
  checkBoxEditor_->SetParent(&q);
  checkBoxEditor_->OnClick = [this](fw::TObject*) {
    q.CheckBoxClick(q.GetRealCol(), q.Row(), checkBoxEditor_->Checked());
  };
}

void TGridEditing::MakeComboEditor() {
  if (q.ComponentState().Contains(fw::csDesigning)) return;
  comboEditor_ = fw::Create<TGridCombo>(&q);
  comboEditor_->IsWinXP = q.PlatformFlags().WinXP;
  comboEditor_->IsVista = q.PlatformFlags().Vista && q.PlatformFlags().ComCtl6;
  comboEditor_->SetVisible(false);
  comboEditor_->SetEnabled(false);
  comboEditor_->SetParent(&q);
}

}  // namespace ui
