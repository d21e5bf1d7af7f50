#pragma once
// The windows of a control's children, made late. A control whose window is made while it is hidden (a page
// not shown, a form before its first show) leaves its children without windows: most pages of a form are
// never shown, and each window costs a round trip to the window system. They are made when the control is
// shown, or one by one when a child's window is asked for (HandleNeeded, Handle).
#include "framework/controls/win_control.h"

namespace fw {

// Makes the windows its windowed children do not have yet, each with the windows of its own shown
// children; nothing when the control has no window. Where some children had theirs already (asked for
// earlier), the windows are put back in the children's order, the last one on top.
void CreateChildWindows(TWinControl& parent);

}  // namespace fw
