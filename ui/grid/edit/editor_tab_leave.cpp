// Leaving a cell editor with an accepted Tab.
#include <windows.h>

#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TGridEditing::LeaveEditorByTab(bool backward) {
  if (q.Options().Contains(fw::goTabs)) {
    q.HideCellEditor();
    if (q.CanFocus()) q.SetFocus();
    q.TabAdvance(backward);
  } else if (q.HandleAllocated()) {
    PostMessageA(q.Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
}

}  // namespace ui
