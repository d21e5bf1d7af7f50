// A cell's own grid lines: which lines a cell gets, their colour and where a wide pen or right-to-left
// layout puts them, painted on a memory canvas.
#include <gtest/gtest.h>

#include "tests/framework/ui_test_support.h"
#include "ui/foundation/cell_grid_lines.h"

namespace ui {
namespace {

// Each table row is drawn by DrawCellGridLines on a bitmap and pen of its own, so nothing carries
// over, and single pixels read back show where the bottom and side lines fell and in which colour.
// The three colours differ, so a pixel tells the fixed colour, the normal one and the pen's
// earlier one apart.
constexpr fw::TColor kLine = 0x0000FF;
constexpr fw::TColor kFixed = 0xFF0000;
constexpr fw::TColor kPenBefore = 0x00FF00;

TEST(CellGridLines, LinesFollowTheOptionsTheWidthAndTheLayout) {
  const fw::TGridOptions normal{fw::goHorzLine, fw::goVertLine};
  const fw::TGridOptions fixedOnly{fw::goFixedHorzLine, fw::goFixedVertLine};
  // The cell is {5, 5, 25, 20}; the bottom line's row and the side line's column, -1: none expected.
  const struct {
    const char* name;
    bool fixed;
    int width;
    fw::TGridOptions options;
    bool rightToLeft, horizontal;
    fw::TColor color;
    // A wide pen is centred on its line: width 3 at row 18 covers rows 17 to 19, the cell's last
    // three. Width 0 lands on 20 and 25, one past the cell's last row and column.
    int bottomY, sideX;
  } cases[] = {
      {"one pixel", false, 1, normal, false, true, kLine, 19, 24},
      {"three pixels stay inside", false, 3, normal, false, true, kLine, 18, 23},
      {"right to left", false, 3, normal, true, true, kLine, 18, 24},
      {"no width keeps the pen's colour", false, 0, normal, false, true, kPenBefore, 20, 25},
      {"fixed: one pixel in the fixed colour", true, 3, fixedOnly, false, true, kFixed, 19, 24},
      {"fixed cell, normal lines only", true, 1, normal, false, true, kFixed, -1, -1},
      {"normal cell, fixed lines only", false, 1, fixedOnly, false, true, kLine, -1, -1},
      {"no bottom line asked", false, 1, normal, false, false, kLine, -1, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::testing::MemoryBitmap target(40, 30);
    fw::TCanvas canvas;
    canvas.SetHandle(target.DC());
    canvas.Pen()->SetColor(kPenBefore);
    const TCellGridLines lines{kFixed, kLine, c.width, c.options, c.rightToLeft};
    DrawCellGridLines(&canvas, fw::TRect{5, 5, 25, 20}, c.fixed, lines, c.horizontal);
    const int midX = 12;
    const int midY = 12;
    if (c.bottomY >= 0) {
      EXPECT_EQ(target.Pixel(midX, c.bottomY), c.color);
    } else {
      // Rows 15 to 24 take in five on either side of the cell's bottom edge, so a line a little
      // off its place is caught too.
      for (int y = 15; y < 25; ++y) EXPECT_EQ(target.Pixel(midX, y), fw::clWhite) << "y " << y;
    }
    if (c.sideX >= 0) {
      EXPECT_EQ(target.Pixel(c.sideX, midY), c.color);
      // Bounds the pen's thickness: centred on 23 it ends at 22, so 21 must still be white.
      EXPECT_EQ(target.Pixel(c.sideX - 2, midY), fw::clWhite);
    } else {
      for (int x = 20; x < 30; ++x) EXPECT_EQ(target.Pixel(x, midY), fw::clWhite) << "x " << x;
    }
    canvas.SetHandle(nullptr);
  }
}

}  // namespace
}  // namespace ui
