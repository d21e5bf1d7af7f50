// A rating's row of stars as an editor kind draws it, straight onto a bitmap with no grid and no paint probe:
// the reached stars in their colour, the half star on its left half, and nothing past the cell's right edge.
#include "ui/grid/view/cell_shapes.h"

#include <gtest/gtest.h>

#include "framework/graphics/bitmap.h"
#include "ui/grid/core/cell_graphic_placement.h"

namespace ui {
namespace {

int CountOf(fw::TCanvas* canvas, const fw::TRect& box, fw::TColor color) {
  int count = 0;
  for (int y = box.Top; y < box.Bottom; ++y) {
    for (int x = box.Left; x < box.Right; ++x) count += canvas->Pixels(x, y) == color ? 1 : 0;
  }
  return count;
}

TEST(CellShapesTest, RatingRowColoursItsStarsByHalvesAndStopsAtTheCell) {
  fw::TBitmap bitmap;
  bitmap.SetSize(100, 20);
  fw::TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(fw::clWhite);
  canvas->FillRect(fw::TRect{0, 0, 100, 20});

  // Four stars from x = 2; the cell ends at 50, inside the third star, so the fourth is never drawn.
  const fw::TPoint first{2, 2};
  const fw::TRect cell{0, 0, 50, 20};
  DrawRatingRow(canvas, cell, first, TRatingLook{4, 1.7, fw::clRed, fw::clBlue});

  const auto starBox = [&](int number) {
    const int left = first.X + (number - 1) * kRatingStarPitch;
    return fw::TRect{left, first.Y, left + kRatingStarSize, first.Y + kRatingStarSize};
  };
  const auto leftHalf = [](fw::TRect box) {
    return fw::TRect{box.Left, box.Top, box.Left + box.Width() / 2, box.Bottom};
  };
  const auto rightHalf = [](fw::TRect box) {
    return fw::TRect{box.Left + box.Width() / 2 + 1, box.Top, box.Right, box.Bottom};
  };

  // 1.7 is cut down to 1.5: the first star full, the second half, the third empty.
  EXPECT_GT(CountOf(canvas, starBox(1), fw::clRed), 0);
  EXPECT_EQ(CountOf(canvas, starBox(1), fw::clBlue), 0);
  EXPECT_GT(CountOf(canvas, leftHalf(starBox(2)), fw::clRed), 0);
  EXPECT_EQ(CountOf(canvas, rightHalf(starBox(2)), fw::clRed), 0);
  EXPECT_GT(CountOf(canvas, rightHalf(starBox(2)), fw::clBlue), 0);
  EXPECT_GT(CountOf(canvas, starBox(3), fw::clBlue), 0);
  EXPECT_EQ(CountOf(canvas, starBox(3), fw::clRed), 0);
  // The fourth star's place and all beyond it stay as they were.
  const fw::TRect pastTheCell{starBox(4).Left, 0, 100, 20};
  EXPECT_EQ(CountOf(canvas, pastTheCell, fw::clWhite), pastTheCell.Width() * pastTheCell.Height());
}

}  // namespace
}  // namespace ui
