// What the styled combo box and date-time picker share in painting their frames and buttons: the disabled
// frame's colour, whether a colour of the combo's look is set, whether a mouse button is held, and a
// window's rectangle moved to the origin (for drawing into its window DC).
#pragma once

#include <windows.h>

#include "ui/controls/styled_combo_box.h"

namespace ui {

constexpr COLORREF kEditorDisabledBorder = RGB(127, 157, 185);

inline bool IsComboColorSet(fw::TColor color) { return color != kComboColorNotSet; }

inline bool AnyMouseButtonDown() {
  return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
}

inline RECT WindowAtOrigin(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return RECT{0, 0, r.right - r.left, r.bottom - r.top};
}

}  // namespace ui
