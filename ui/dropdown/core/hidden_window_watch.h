// Windows told when a window of their thread is hidden. A hidden window hides its children without telling
// them, and the pop-ups they opened stay shown: a pop-up's owner watches while its pop-up is shown and closes
// it when its own window no longer shows. While any window watches, a call-window hook of the thread posts
// kWindowHiddenMessage to each watching window (posted: the pop-up closes outside the call that hid the
// window). GUI thread only.
#pragma once

#include <windows.h>

namespace ui::dropdown {

inline constexpr UINT kWindowHiddenMessage = WM_APP + 0x101;

// Starts (stops) posting kWindowHiddenMessage to the window; a second start or a stop of a window that does
// not watch changes nothing. The hook goes with the last watching window.
void WatchHiddenWindows(HWND window);
void StopWatchingHiddenWindows(HWND window);

}  // namespace ui::dropdown
