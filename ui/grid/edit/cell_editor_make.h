// The one way a kind makes its cell editor: owned by the grid (its host's owner), hidden and disabled until an
// edit shows it, and without a window until then (most grids show few of their editors, and every window costs
// the window system's work at the grid's window's making and freeing). The caller sets what else the editor
// needs and parents it to the grid, Host().Owner() (at once or when first shown). And the one way an editor, laid
// over its cell and filled, comes forward when the edit shows it.
#pragma once

#include "framework/controls/control_types.h"
#include "framework/controls/custom_control.h"
#include "framework/graphics/colors.h"
#include "framework/rtl/object.h"
#include "ui/grid/edit/editor_host.h"

namespace ui {

template <class T>
T* MakeCellEditor(TEditorHost& host) {
  T* editor = fw::Create<T>(static_cast<fw::TComponent*>(&host.Owner()));
  editor->SetVisible(false);
  editor->SetEnabled(false);
  fw::TControlStyle style = editor->ControlStyle();
  editor->SetControlStyle(style.Include(fw::csWindowAtShow));
  return editor;
}

// Shown, enabled, in the cell's colour and focused.
template <class T>
void BringCellEditorForward(T* editor, fw::TColor color) {
  editor->SetVisible(true);
  editor->SetEnabled(true);
  editor->SetColor(color);
  if (editor->CanFocus()) editor->SetFocus();
}

}  // namespace ui
