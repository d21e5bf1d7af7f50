// The keyboard focus among the controls a window shows. The main window runs at fixed heights that cut off
// most of its pages (basic mode shows little more than its header): a control cut off this way must not take
// the focus, or keys would change what nobody sees.
#pragma once

#include <windows.h>

namespace fw {
class TWinControl;
}

namespace trelvik {

// Whether the window is wholly on view in its top-level window: it and every window it lies in (below the
// top-level one) are visible, and none of their client areas cuts any of it off (a sliver of a control at
// the window's edge shows neither what it holds nor its focus). A window scrolled out of its parent's view
// is not shown either. A top-level window counts as shown.
bool WindowShown(HWND window);
// The same for a control; one without a window is not shown.
bool ControlShown(fw::TWinControl& control);

// The control after (forward) or before current in container's tab order that can take the focus and is
// shown, tab stops only when asked; null when there is none. Without current the search starts at the
// order's edge.
fw::TWinControl* NextShownControl(fw::TWinControl& container, fw::TWinControl* current, bool forward,
                                  bool tabStopsOnly);

}  // namespace trelvik
