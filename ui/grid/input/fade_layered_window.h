#pragma once
// Fades a window through the layered-window functions (nothing where the system lacks them).
#include <windows.h>

#include "framework/graphics/geometry.h"

namespace ui {

// Makes the window layered with opacity Alpha and colour key ColorKey, and updates it from its own
// device context over Rect's size.
void FadeLayeredWindow(HWND Window, COLORREF ColorKey, BYTE Alpha, const fw::TRect& Rect);

}  // namespace ui
