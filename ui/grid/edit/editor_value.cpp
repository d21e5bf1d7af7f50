// The value an open editor control holds, as its write-back would store it, and whether the user changed it
// since the editor opened: an edit left unchanged writes nothing back, so the cell keeps a text the editor
// could not show as it is.
#include "framework/classes/paired_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

std::string TGridEditing::EditorValueText() { return kinds_->Of(currentEditor_).Value(); }

void TGridEditing::EditorValueOpened(const std::string& ValueText) {
  editorValueAtShow_ = ValueText;
  // A change is told where the text the user sees changed, which is not always the value's form (a time's
  // blank mask stores an empty cell).
  heardEditorText_.Heard(kinds_->Of(currentEditor_).ReportedText());
  editorValueCancelled_ = false;
  valueAtShowIsCorrection_ = false;
}

bool TGridEditing::EditorValueChanged() { return EditorValueChanged(EditorValueText()); }

bool TGridEditing::TakeEditorValue(const std::string& Value) {
  if (EditorValueChanged()) {
    q.SetCurrentCell(Value);
    return q.ValidateCell(Value);
  }
  return q.ValidateCell(PutFoundTextBack());
}

std::string TGridEditing::PutFoundTextBack() {
  // Left as it opened: the cell's own text, which an editor storing its text as it is typed may have covered
  // (typed back to the opening value after the program wrote the cell).
  const std::string held = FoundText();
  std::string now;
  q.GetCurrentCellRaw(now);
  if (now != held) q.SetCurrentCell(held);
  return held;
}

bool TGridEditing::TakeEditorWriteBack() {
  if (EditorValueChanged()) {
    // The edit's own write, into the cell it edits (the current one unless the current cell moved meanwhile).
    const TRealCell cell = EditedOrCurrentCell();
    const fw::PairedScope own = OwnWriteRun();
    kinds_->Of(currentEditor_).WriteBack(cell.Col, cell.Row);
    // In the cell while the editor stays open: left unchanged or cancelled, the edit puts the cell's text back.
    storedWhileOpen_ = true;
  } else {
    PutFoundTextBack();
  }
  // The check measures what the cell holds now, as when the editor closes.
  if (!CheckPendingValue()) return false;
  // Taken: what the cell holds (the check's correction in it) is the edit's value, which the close keeps: it
  // writes nothing again, nor puts back the text the typing covered.
  EditorValueOpened(EditorValueText());
  storedWhileOpen_ = false;
  return true;
}

}  // namespace ui
