// Windows told when a window of their thread is hidden or takes the focus. A hidden window hides its children
// without telling them, and the pop-ups they opened stay shown: a pop-up's owner watches while its pop-up is
// shown and closes it when its own window no longer shows (or, for a pop-up the system keeps, when the focus
// went elsewhere). While any window watches, a call-window hook of the thread posts kWindowHiddenMessage (a
// window hidden) and kFocusMovedMessage (a window took the focus) to each watching window (posted: the pop-up
// closes outside the call that hid the window or moved the focus). GUI thread only.
#pragma once

#include <windows.h>

namespace ui::dropdown {

inline constexpr UINT kWindowHiddenMessage = WM_APP + 0x101;
inline constexpr UINT kFocusMovedMessage = WM_APP + 0x102;

// Starts (stops) posting both messages to the window; a second start or a stop of a window that does
// not watch changes nothing. The hook goes with the last watching window.
void WatchHiddenWindows(HWND window);
void StopWatchingHiddenWindows(HWND window);

}  // namespace ui::dropdown
