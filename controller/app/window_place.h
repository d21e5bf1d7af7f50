// Where a window stands when it is shown normally, whatever its state now: a minimised window stands far off
// the screen (-32000) and a maximised one at the screen's corner, neither of which is a place to open at.
#pragma once

#include <windows.h>

#include "framework/graphics/geometry.h"

namespace trelvik {

// The top left corner of the window's normal place in screen coordinates; its present corner when the
// system cannot say.
fw::TPoint NormalWindowPlace(HWND window);

// The window's bounds (screen coordinates) once it is `height` pixels high: no taller than the work area of
// its monitor, and moved up as far as it must to end inside that work area, never above the area's top. Its
// left edge and width stay.
fw::TRect HeightWithinWorkArea(HWND window, int height);

}  // namespace trelvik
