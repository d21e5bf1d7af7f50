// Leaving a cell editor with an accepted Tab.
#include <windows.h>

#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::LeaveEditorByTab(bool backward) {
  if (Options().Contains(fw::goTabs)) {
    HideCellEditor();
    if (CanFocus()) SetFocus();
    TabAdvance(backward);
  } else if (HandleAllocated()) {
    PostMessageA(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
}

}  // namespace ui
