// Input for the change-event tables: a double click posted as the platform delivers one, and the focus awaited
// on a window as after the user tabbed to it. Clicks go through the window's message queue; the caller runs
// the loop (RealKeyboard::Settle) to have them handled.
#pragma once

#include <windows.h>

#include "tests/support/real_keyboard.h"

namespace trelvik::testing {

// A double click: the second press is a double-click message when the window's class asks for them.
inline void PostDoubleClick(HWND window, int x, int y) {
  const bool asksForDoubleClicks = (GetClassLongPtrA(window, GCL_STYLE) & CS_DBLCLKS) != 0;
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  PostMessageA(window, asksForDoubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Runs the loop until the focus is on the window or one of its children; false when it never came within ten
// seconds.
inline bool FocusCameTo(RealKeyboard& keys, HWND window) {
  const ULONGLONG deadline = GetTickCount64() + 10000;
  while (GetFocus() != window && !IsChild(window, GetFocus())) {
    if (GetTickCount64() >= deadline) return false;
    keys.Pause(10);
  }
  return true;
}

}  // namespace trelvik::testing
