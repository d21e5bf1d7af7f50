// The bounding box of the pixels of one colour inside an area of a painted bitmap; when there are none, a box
// whose right edge lies left of its left edge (a width of 0 or less).
#pragma once

#include <algorithm>

#include "tests/framework/ui_test_support.h"

namespace ui::testing {

inline fw::TRect FindColor(const fw::testing::MemoryBitmap& bitmap, const fw::TRect& area, fw::TColor color) {
  fw::TRect box{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (bitmap.Pixel(x, y) != color) continue;
      box.Left = std::min(box.Left, x);
      box.Top = std::min(box.Top, y);
      box.Right = std::max(box.Right, x + 1);
      box.Bottom = std::max(box.Bottom, y + 1);
    }
  }
  return box;
}

}  // namespace ui::testing
