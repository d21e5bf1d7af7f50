// The value an open editor control holds, as its write-back would store it, and whether the user changed it
// since the editor opened: an edit left unchanged writes nothing back, so the cell keeps a text the editor
// could not show as it is.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

std::string TGridEditing::EditorValueText() { return kinds_->Of(currentEditor_).Value(); }

void TGridEditing::EditorValueOpened(const std::string& ValueText) {
  editorValueAtShow_ = ValueText;
  heardEditorText_.Heard(ValueText);
  editorValueCancelled_ = false;
  valueAtShowIsCorrection_ = false;
}

bool TGridEditing::EditorValueChanged() { return EditorValueChanged(EditorValueText()); }

bool TGridEditing::TakeEditorValue(const std::string& Value) {
  std::string value = Value;
  if (EditorValueChanged()) {
    q.SetCurrentCell(value);
  } else {
    q.GetCurrentCellRaw(value);
  }
  return q.ValidateCell(value);
}

}  // namespace ui
