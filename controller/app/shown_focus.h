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
// The same for a control, and for every visible window of its own: a control squeezed so that its parts are
// cut off (a tab strip given the last few pixels of the window, its pages nowhere) is not shown whole either.
// One without a window is not shown.
bool ControlShown(fw::TWinControl& control);
// The control whose window (or a window of whose) has the focus, when it is not shown whole.
bool FocusCutOff(HWND focus);

}  // namespace trelvik
