// The one way the grid makes a cell editor: owned by the grid, hidden and disabled until an edit shows it.
// The caller sets what else the editor needs and parents it to the grid (at once or when first shown).
#pragma once

#include "framework/rtl/object.h"

namespace ui {

class TVxStringGrid;

template <class T>
T* MakeCellEditor(TVxStringGrid* grid) {
  T* editor = fw::Create<T>(grid);
  editor->SetVisible(false);
  editor->SetEnabled(false);
  return editor;
}

}  // namespace ui
