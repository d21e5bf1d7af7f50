#pragma once
// The windows of a control's children, made late. A hidden control inside a parent (a page not shown, a
// panel hidden until needed) leaves its children without windows when its own is made: most pages of a
// form are never shown, and each window costs a round trip to the window system. They are made when the
// control is shown, or one by one when a child's window is asked for (HandleNeeded, Handle). A top-level
// window (a form, a drop-down) makes its children's windows with its own, shown or not.
#include "framework/controls/win_control.h"

namespace fw {

// True while the control's children wait for its show to get their windows.
inline bool ChildWindowsWait(const TWinControl& control) { return !control.Visible() && control.Parent() != nullptr; }

// True while a hidden control that asked for it (csWindowAtShow: an editor hidden until a cell needs it) waits
// for its own show to get its window: its parent's window comes without it.
inline bool WindowWaitsForShow(const TWinControl& control) {
  return !control.Visible() && control.ControlStyle().Contains(csWindowAtShow);
}

// Makes the windows its windowed children do not have yet, each with the windows of its own shown
// children; nothing when the control has no window. Where some children had theirs already (asked for
// earlier), the windows are put back in the children's order, the last one on top.
void CreateChildWindows(TWinControl& parent);

}  // namespace fw
