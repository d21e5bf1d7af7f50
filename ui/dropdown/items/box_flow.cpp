/*
 * Keeps one running position, handing each box to Place before RowGapAfter is asked about it.
 */
#include "ui/dropdown/items/box_flow.h"

#include <algorithm>

namespace ui {

TBoxFlowExtent FlowBoxes(int Count, int Columns, const fw::TRect& Area, int Width, int Height, int ColumnGap,
                         const std::function<void(int Index, const fw::TRect& Box)>& Place,
                         const std::function<bool(int Index)>& RowGapAfter) {
  int x = Area.Left;
  int y = Area.Top;
  int column = 0;
  int widest = 0;
  bool rowGap = false;
  for (int i = 0; i < Count; ++i) {
    Place(i, fw::TRect{x, y, x + Width, y + Height});
    ++column;
    // Stops before advancing, so x and y still name the last box for the result.
    if (i == Count - 1) break;
    if (RowGapAfter && RowGapAfter(i)) rowGap = true;
    if (column >= Columns) {
      widest = std::max(widest, x);
      x = Area.Left;
      // With Height 20 and ColumnGap 4, a flagged row moves y by 24, otherwise 20.
      y += rowGap ? Height + ColumnGap : Height;
      column = 0;
      rowGap = false;
    } else {
      x += Width + ColumnGap;
    }
  }
  return TBoxFlowExtent{std::max(widest, x), y};
}

}  // namespace ui
