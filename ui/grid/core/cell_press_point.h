// Where the grid presses a cell for the user (a simulated click that enters the cell or opens its editor):
// 2 pixels inside its top left corner, or nearer the edge of a cell sized down to a line or two, so that the
// press never lands in the next row or column. A cell with nothing shown (sized to nothing, out of view) has
// no such point.
#pragma once

#include <algorithm>

#include "framework/graphics/geometry.h"

namespace ui {

inline bool CellPressPoint(const fw::TRect& cell, fw::TPoint& point) {
  if (cell.Width() <= 0 || cell.Height() <= 0) return false;
  point = fw::TPoint{cell.Left + std::min(2, cell.Width() - 1), cell.Top + std::min(2, cell.Height() - 1)};
  return true;
}

}  // namespace ui
