// The grid's style number and style colours reaching the kinds' editors made so far (the drop-down kinds say
// which follow a new style number), and the face colours.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

// The kinds say which editors take a new style number here; the others (the track-bar and the grid drop-down)
// take it when they are made and each time they are shown.

void TGridEditing::ApplyDropDownEditorStyle(int Style) {
  if (q.ComponentState().Contains(fw::csDesigning)) return;
  kinds_->ForEach([Style](TKindEditor& kind) { kind.FollowGridStyle(Style); });
}

void TGridEditing::ApplyDropDownEditorColors(const TControlFaceColors& colors) {
  kinds_->ForEach([&colors](TKindEditor& kind) { kind.TakeStyleColors(colors); });
}

// The button editors take the record's button colours (the spin and the date picker made now if they are not
// yet); the combo also its border and the flat look, the date picker its border and metro look.

void TGridEditing::ApplyEditorFaceColors(const TControlFaceColors& colors) {
  kinds_->ForEach([&colors](TKindEditor& kind) { kind.TakeFaceColors(colors); });
}

}  // namespace ui
