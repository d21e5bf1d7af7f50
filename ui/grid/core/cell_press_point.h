// Where the grid presses a cell for the user (a simulated click that enters the cell or opens its editor, a
// press in a merged area carried to the area's base cell): inset pixels inside its top left corner, or nearer
// the edge of a cell sized down to a line or two, so that the press never lands in the next row or column. A
// cell with nothing shown (sized to nothing, out of view) has no such point: its rectangle is empty, and a press
// carried there would land on whatever lies at the grid's top left (a header, whose press moves or edits it).
#pragma once

#include <algorithm>

#include "framework/graphics/geometry.h"

namespace ui {

inline bool CellPressPoint(const fw::TRect& cell, fw::TPoint& point, int inset = 2) {
  if (cell.Width() <= 0 || cell.Height() <= 0) return false;
  point = fw::TPoint{cell.Left + std::min(inset, cell.Width() - 1), cell.Top + std::min(inset, cell.Height() - 1)};
  return true;
}

}  // namespace ui
