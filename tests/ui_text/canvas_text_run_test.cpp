// A run of text measured once and drawn by that measure: what it shows for prefix characters and tabs, how
// wide it is, and that its ink stays in its area (cut with "..." when it is too wide, nothing in an empty area).
#include "ui/foundation/canvas_text_run.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/ui_test_support.h"

using fw::testing::MemoryBitmap;
using ui::TCanvasTextRun;

namespace {

constexpr UINT kRunFlags = DT_BOTTOM | DT_SINGLELINE | DT_EXPANDTABS | DT_EXTERNALLEADING;

class CanvasTextRunTest : public ::testing::Test {
 protected:
  CanvasTextRunTest() : bitmap_(300, 40) {
    canvas_.SetHandle(bitmap_.DC());
    canvas_.Font()->SetName("Tahoma");
    canvas_.Font()->SetSize(8);
    canvas_.Font()->SetColor(fw::clBlack);
    canvas_.TextRect(fw::TRect{}, 0, 0, std::string());  // the font into the DC
    SetBkMode(bitmap_.DC(), TRANSPARENT);
  }
  ~CanvasTextRunTest() override { canvas_.SetHandle(nullptr); }

  int Extent(const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(bitmap_.DC(), text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  // The columns with ink, [first, last + 1); {0, 0} when none.
  std::pair<int, int> InkColumns() {
    int first = -1;
    int last = -1;
    for (int x = 0; x < 300; ++x) {
      for (int y = 0; y < 40; ++y) {
        if (bitmap_.Pixel(x, y) == fw::clWhite) continue;
        if (first < 0) first = x;
        last = x;
      }
    }
    return first < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
  }

  MemoryBitmap bitmap_;
  fw::TCanvas canvas_;
};

// The width is that of the characters shown: prefix marks take no room, "&&" is one ampersand.
TEST_F(CanvasTextRunTest, APrefixTakesNoRoomUnlessPrefixesAreOff) {
  const struct {
    const char* text;
    UINT flags;
    const char* shown;
  } cases[] = {{"a&b", kRunFlags, "ab"},           {"a&&b", kRunFlags, "a&b"}, {"ab&", kRunFlags, "ab"},
               {"a&b", kRunFlags | DT_NOPREFIX, "a&b"}, {"", kRunFlags, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TCanvasTextRun(bitmap_.DC(), c.text, c.flags).Width(), Extent(c.shown));
  }
}

// A prefixed character is underlined under its own cell, below the letters.
TEST_F(CanvasTextRunTest, APrefixedCharacterIsUnderlined) {
  TCanvasTextRun(bitmap_.DC(), "w&w", kRunFlags).Draw(fw::Rect(0, 0, 300, 40), kRunFlags);
  const int second = Extent("w");
  TEXTMETRICA metrics{};
  GetTextMetricsA(bitmap_.DC(), &metrics);
  const int row = 40 - metrics.tmHeight + metrics.tmAscent + 1;
  int under = 0;
  for (int x = second; x < 2 * second; ++x) under += bitmap_.Pixel(x, row) == fw::clBlack ? 1 : 0;
  EXPECT_EQ(under, second);
  for (int x = 0; x < second; ++x) EXPECT_NE(bitmap_.Pixel(x, row), fw::clBlack) << x;
}

// A tab reaches the next stop, eight average character widths from the run's start.
TEST_F(CanvasTextRunTest, ATabReachesTheNextStop) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(bitmap_.DC(), &metrics);
  const int stop = 8 * metrics.tmAveCharWidth;
  EXPECT_EQ(TCanvasTextRun(bitmap_.DC(), "a\tb", kRunFlags).Width(), stop + Extent("b"));
  EXPECT_EQ(TCanvasTextRun(bitmap_.DC(), "\t\t", kRunFlags).Width(), 2 * stop);
}

// Drawn in areas narrower than the run, the ink stays inside them, ending in "..." with the ellipsis flag;
// an empty or inverted area shows nothing.
TEST_F(CanvasTextRunTest, TheInkStaysInTheArea) {
  const std::string text = "fill fill fill fill fill fill";
  const TCanvasTextRun run(bitmap_.DC(), text, kRunFlags);
  const struct {
    int left, right;
    UINT flags;
  } cases[] = {{10, 10 + run.Width(), kRunFlags}, {10, 60, kRunFlags}, {10, 60, kRunFlags | DT_END_ELLIPSIS},
               {10, 14, kRunFlags | DT_END_ELLIPSIS}, {60, 60, kRunFlags}, {80, 60, kRunFlags | DT_END_ELLIPSIS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " to " + std::to_string(c.right));
    bitmap_.Fill(fw::clWhite);
    run.Draw(fw::Rect(c.left, 0, c.right, 40), c.flags);
    const auto [first, end] = InkColumns();
    if (c.right <= c.left) {
      EXPECT_EQ(end, 0) << "ink in an empty area";
      continue;
    }
    EXPECT_GE(first, c.left);
    EXPECT_LE(end, c.right);
  }
  // With the ellipsis the cut run shows its dots at the end: ink up to the area's last few columns.
  bitmap_.Fill(fw::clWhite);
  run.Draw(fw::Rect(10, 0, 60, 40), kRunFlags | DT_END_ELLIPSIS);
  EXPECT_GT(InkColumns().second, 60 - Extent("..."));
}

}  // namespace
