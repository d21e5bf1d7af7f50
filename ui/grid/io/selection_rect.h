// A cell range as the rectangle the cells-changed notice reports (left, top, right, bottom cells).
#pragma once

#include "framework/controls/grid_types.h"
#include "framework/graphics/geometry.h"

namespace ui {

inline fw::TRect AsRect(const fw::TGridRect& r) { return fw::TRect{r.Left, r.Top, r.Right, r.Bottom}; }

}  // namespace ui
