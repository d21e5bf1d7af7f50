// Laying out equal boxes in rows: the item selector's items and the colour selector's boxes. GUI thread only.
#pragma once

#include <functional>

#include "framework/graphics/geometry.h"

namespace ui {

// Where the last box ended up: the left of the rightmost box and the top of the last row.
struct TBoxFlowExtent {
  int RightmostLeft = 0;
  int LastTop = 0;
};

// Places Count boxes of Width x Height from the area's top left, Columns to a row, ColumnGap pixels apart in a
// row. A row that holds a box for which RowGapAfter answers true is followed by ColumnGap more pixels.
TBoxFlowExtent FlowBoxes(int Count, int Columns, const fw::TRect& Area, int Width, int Height, int ColumnGap,
                         const std::function<void(int Index, const fw::TRect& Box)>& Place,
                         const std::function<bool(int Index)>& RowGapAfter);

}  // namespace ui
