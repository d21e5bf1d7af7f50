// The grid's HTML hint window: its size for HTML and encoded Unicode texts, its place inside the nearest
// monitor, and the 3D frame routine.
#include <string>

#include "framework/services/screenmetrics.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/windows/html_hint_window.h"

namespace ui::testing {
namespace {

using fw::testing::MemoryBitmap;
using HintWindowTest = fw::testing::StdControlTest;

// A monitor of 800 x 600 pixels at the origin, wherever the hint shows.
fw::MonitorArea TestMonitor(POINT) {
  fw::MonitorArea area;
  area.Bounds = RECT{0, 0, 800, 600};
  area.WorkArea = RECT{0, 0, 800, 560};
  return area;
}

TEST_F(HintWindowTest, AUnicodeHintIsOneLineOfWideTextEightPixelsWiderAnHTMLHintSixteen) {
  const fw::ServiceDouble<fw::MonitorArea(POINT)> monitor(fw::NearestMonitor, TestMonitor);
  auto* window = fw::Create<THTMLHintWindow>(Form());
  std::string unicode;
  EncodeUnicodeText(L"Gr\u00fc\u00dfe aus K\u00f6ln", unicode);
  ASSERT_EQ(unicode.substr(0, 2), "|\\");
  window->ActivateHint(fw::Bounds(10, 10, 1, 1), unicode);
  EXPECT_EQ(window->WideCaption(), L"Gr\u00fc\u00dfe aus K\u00f6ln");
  EXPECT_GT(window->TextWidth(), 0);
  EXPECT_EQ(window->Width(), window->TextWidth() + 8);
  EXPECT_EQ(window->Height(), window->TextHeight() + 4);
  EXPECT_TRUE(window->IsShowing());
  // Measured with the same rule the hint sizes itself by.
  EXPECT_EQ(window->CalcHintRect(1008, unicode).Width(), window->TextWidth());

  window->ActivateHint(fw::Bounds(10, 10, 1, 1), "<b>Bold</b> text");
  EXPECT_GT(window->TextWidth(), 0);
  EXPECT_EQ(window->Width(), window->TextWidth() + 16);
  EXPECT_EQ(window->Caption(), "<b>Bold</b> text");
  window->Free();
}

TEST_F(HintWindowTest, AHintCrossingTheMonitorsEdgesMovesToEndTwoPixelsInside) {
  const fw::ServiceDouble<fw::MonitorArea(POINT)> monitor(fw::NearestMonitor, TestMonitor);
  auto* window = fw::Create<THTMLHintWindow>(Form());
  const struct {
    int x, y;
    bool movedLeft, movedUp;
  } cases[] = {{100, 100, false, false}, {790, 100, true, false}, {100, 595, false, true}, {795, 598, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    window->ActivateHint(fw::Bounds(c.x, c.y, 1, 1), "A hint near the edge");
    RECT r{};
    GetWindowRect(window->Handle(), &r);
    if (c.movedLeft) {
      EXPECT_EQ(r.right, 798);
    } else {
      EXPECT_EQ(r.left, c.x);
    }
    if (c.movedUp) {
      EXPECT_EQ(r.bottom, 598);
    } else {
      EXPECT_EQ(r.top, c.y);
    }
    // Topmost and shown without taking the activation.
    EXPECT_NE(GetWindowLongA(window->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_NE(GetActiveWindow(), window->Handle());
  }
  EXPECT_EQ(GetWindowLongA(window->Handle(), GWL_STYLE) & WS_BORDER, 0);
  window->Free();
}

TEST_F(HintWindowTest, TheFrameRoutineDrawsTheTwoCornersInTheirColours) {
  MemoryBitmap bitmap(20, 20);
  bitmap.Fill(fw::clWhite);
  DrawFrame3DOnDC(RECT{2, 2, 12, 10}, 0x0000FF, 0xFF0000, bitmap.DC());
  EXPECT_EQ(bitmap.Pixel(2, 8), 0x0000FF);   // left edge, from bottom - 2
  EXPECT_EQ(bitmap.Pixel(2, 2), 0x0000FF);   // top-left corner
  EXPECT_EQ(bitmap.Pixel(10, 2), 0x0000FF);  // the top line ends before right - 1
  EXPECT_EQ(bitmap.Pixel(2, 9), 0xFF0000);   // bottom line from the left
  EXPECT_EQ(bitmap.Pixel(11, 9), 0xFF0000);  // bottom-right corner
  EXPECT_EQ(bitmap.Pixel(11, 2), 0xFF0000);  // right edge up to the top
  EXPECT_EQ(bitmap.Pixel(6, 6), 0xFFFFFF);   // nothing inside
  EXPECT_EQ(bitmap.Pixel(12, 5), 0xFFFFFF);  // nothing outside
}

}  // namespace
}  // namespace ui::testing
