// Where a window stands when it is shown normally, whatever its state now: a minimised window stands far off
// the screen (-32000) and a maximised one at the screen's corner, neither of which is a place to open at. And
// where a window may stand at all: on a monitor's work area, as Windows brings back a window that would open
// where no screen shows it.
#pragma once

#include <windows.h>

#include "framework/graphics/geometry.h"

namespace trelvik {

// The top left corner of the window's normal place in screen coordinates; its present corner when the
// system cannot say.
fw::TPoint NormalWindowPlace(HWND window);

// The bounds (screen coordinates) brought onto the work area of the monitor they overlap most, or of the
// nearest one when they overlap none (a place saved on a monitor since unplugged, or written by hand): no
// wider or taller than that area, and moved as little as they must to lie inside it.
fw::TRect OnNearestWorkArea(const fw::TRect& bounds);

// The window's bounds (screen coordinates) once it is `height` pixels high, brought onto the nearest work area
// as OnNearestWorkArea does.
fw::TRect HeightWithinWorkArea(HWND window, int height);

}  // namespace trelvik
