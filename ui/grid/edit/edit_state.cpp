// The edit cycle's state as the rest of the grid reads it: the grid's getters forward to the edit part, and
// the part's operations that the other concerns ask (the editors made at construction, the cells the cell store
// follows for the edit, the marks the input handling sets).
#include <utility>

#include "framework/controls/grid_cell_store.h"
#include "framework/controls/inplace_edit.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

bool TGridEditing::Editing() const { return editing_; }

bool TGridEditing::ValidatePending() const { return validatePending_; }
bool TGridEditing::CurrentCellEditPending() const { return validatePending_ && EditedCell() == q.CurrentRealCell(); }

bool TGridEditing::EditCellInGrid() const {
  const TRealCell cell = EditedCell();
  const int col = cell.Col.Index();
  const int row = cell.Row.Index();
  return col >= 0 && col < q.GetColCountEx() && row >= 0 && row < q.RowCount();
}

bool TGridEditing::EditCellShown() const { return EditCellInGrid() && !q.IsHiddenColumn(EditedCell().Col.Index()); }

TRealCell TGridEditing::EditedOrCurrentCell() const { return EditCellShown() ? EditedCell() : q.CurrentRealCell(); }

namespace {

// The cells the store follows for the edit: the edit's own, and the one its value before the edit was read from.
constexpr fw::TGridCellStore::TFollowedCell kEditedCell{0};
constexpr fw::TGridCellStore::TFollowedCell kValueBeforeEditCell{1};

TRealCell FollowedCell(const fw::TGridCellStore& store, fw::TGridCellStore::TFollowedCell which) {
  const fw::TGridCoord followed = store.Followed(which);
  return TRealCell{TRealCol{followed.X}, TDisplRow{followed.Y}};
}

void FollowCell(fw::TGridCellStore& store, fw::TGridCellStore::TFollowedCell which, TRealCell cell) {
  store.Follow(which, fw::TGridCoord{cell.Col.Index(), cell.Row.Index()});
}

}  // namespace

TRealCell TGridEditing::EditedCell() const { return FollowedCell(q.CellStore(), kEditedCell); }

void TGridEditing::SetEditCell(TRealCell cell) { FollowCell(q.CellStore(), kEditedCell, cell); }

TRealCell TGridEditing::ValueBeforeEditCell() const { return FollowedCell(q.CellStore(), kValueBeforeEditCell); }

void TGridEditing::SetValueBeforeEdit(std::string value, TRealCell cell) {
  valueBeforeEdit_ = std::move(value);
  FollowCell(q.CellStore(), kValueBeforeEditCell, cell);
}

bool TGridEditing::NonTextEditing() const { return nonTextEditing_; }


TEditorType TGridEditing::CurrentEditor() const { return currentEditor_; }

fw::TWinControl* TGridEditing::EditControl() const { return editControl_; }

std::string TGridEditing::ValueBeforeEdit() const {
  if (!validatePending_ || !EditCellShown()) return valueBeforeEdit_;
  const TRealCell edited = q.BaseCellOf(EditedCell().Col, EditedCell().Row);
  return ValueBeforeEditCell() == edited ? FoundText() : valueBeforeEdit_;
}

const std::string& TGridEditing::TypeLookup(char typed, bool incremental) {
  if (!incremental) {
    lookupText_ = std::string(1, typed);
    return lookupText_;
  }
  if (typed == VK_BACK) {
    if (!lookupText_.empty()) lookupText_.pop_back();
  } else {
    lookupText_ += typed;
  }
  lookupTicks_ = 0;
  return lookupText_;
}

void TGridEditing::AgeLookupText(int expiryTicks) {
  if (++lookupTicks_ < expiryTicks) return;
  lookupText_.clear();
  lookupTicks_ = 0;
}

TControlEdit* TGridEditing::ControlEdit() const { return controlEdit_; }

TControlCombo* TGridEditing::ControlCombo() const { return controlCombo_; }

TGridTransEdit* TGridEditing::TransEdit() const { return transEdit_; }

TGridTransCombo* TGridEditing::TransCombo() const { return transCombo_; }

const std::string& TGridEditing::ControlID() const { return controlId_; }

const std::string& TGridEditing::ControlType() const { return controlType_; }

bool TGridEditing::ControlEditing() const { return controlEditing_; }

const std::string& TGridEditing::ValidatedValue() const { return validatedValue_; }

std::string TGridEditing::EditValue(TEditValue which) const {
  return which == TEditValue::Validated ? ValidatedValue() : ValueBeforeEdit();
}


bool TGridEditing::WritingBack() const { return storingEditorValue_; }

bool TGridEditing::EditingWasOn() const { return editingWasOn_; }


void TGridEditing::CancelEditorValue() { editorValueCancelled_ = true; }

bool TGridEditing::EditorValueChanged(const std::string& ValueText) const {
  return !editorValueCancelled_ && (valueAtShowIsCorrection_ || ValueText != editorValueAtShow_);
}

void TGridEditing::EndEditForProgram() {
  {
    const FlagScope ending(refusalEndsEdit_);
    q.HideCellEditor();
    CheckPendingValue();
  }
  if (!editing_) validatePending_ = false;
}

void TGridEditing::ForgetEditControl(const fw::TComponent* component) {
  if (component == editControl_) editControl_ = nullptr;
}

void TGridEditing::KeepValueBeforeEdit(const std::string& value) { valueBeforeEdit_ = value; }

fw::TWinControl* TGridEditing::ChangedEditor(fw::TInplaceEdit* textEditor, std::string& text) {
  const TEditorKindRow& kind = EditorKind(currentEditor_);
  fw::TWinControl* shown = nullptr;
  if (kind.textEditor) {
    // Filling or refilling the editor is no change: storing the text it was filled with would write the
    // cell's stripped or narrowed form over the cell (tags and wide characters lost by only opening it).
    if (textEditor != nullptr && !reopeningEditor_) shown = textEditor;
  } else {
    shown = kinds_->Of(currentEditor_).StoredAsTyped();
  }
  if (shown == textEditor && shown != nullptr) {
    text = textEditor->EditedText();
  } else if (shown != nullptr) {
    text = shown->Text();
  }
  return shown;
}

void TGridEditing::NoteEditorTextStored(const fw::TWinControl* shown) {
  if (shown != nullptr && shown == kinds_->Of(currentEditor_).StoredAsTyped()) {
    storedWhileOpen_ = true;
  }
}

}  // namespace ui
