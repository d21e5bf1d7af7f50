// The HTML engine's point hit test on form controls: every control type the engine lays out is reported
// under a point inside it, with its ID, type, value and rectangle, and nothing is reported beside it.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui_text/html_engine_fixture.h"

namespace ui {
namespace {

// A cell-like area of the engine tests' canvas, hit-tested the way the grid does it: no drawing, no
// control ID asked for.
class HtmlControlHitTest : public html_engine_test::HtmlEngineTest {
 protected:
  THTMLTextParams HitTest(const std::string& text, int x, int y) {
    THTMLTextParams p = Params(text, kBounds);
    p.HitX = x;
    p.HitY = y;
    p.HitTestOnly = true;
    hit_ = Draw(p);
    return p;
  }

  static constexpr fw::TRect kBounds{10, 20, 260, 100};
  bool hit_ = false;
};

TEST_F(HtmlControlHitTest, EveryControlTypeIsFoundUnderThePointAndNowhereBeside) {
  struct Case {
    const char* type;
    int width;  // the laid-out width
    int height;  // the hit height
  };
  const int editHeight = GhHeight() + 10;
  const Case cases[] = {
      {"CHECK", 16, 16},        {"RADIO", 16, 16},         {"EDIT", 50, editHeight}, {"PASSWORD", 50, editHeight},
      {"MASK", 50, editHeight}, {"COMBO", 50, 25},         {"BUTTON", 50, 25},
  };
  const int left = kBounds.Left + 1;
  const int top = kBounds.Top;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string text =
        std::string("<CONTROL TYPE=\"") + c.type + "\" ID=\"id_" + c.type + "\" VALUE=\"v\" WIDTH=\"50\">";
    const THTMLTextParams inside = HitTest(text, left + c.width / 2, top + c.height / 2);
    EXPECT_TRUE(hit_);
    EXPECT_EQ(inside.HitLink, "ctrl");
    EXPECT_EQ(inside.ControlId, std::string("id_") + c.type);
    EXPECT_EQ(inside.ControlType, c.type);
    EXPECT_EQ(inside.ControlValue, "v");
    EXPECT_EQ(inside.ControlRect, fw::Rect(left, top, left + c.width, top + c.height));

    // Corners just inside hit; the edges themselves and the points beyond do not.
    const struct {
      int x, y;
      bool hit;
    } points[] = {{left + 1, top + 1, true},
                  {left + c.width - 1, top + c.height - 1, true},
                  {left, top + 5, false},
                  {left + c.width, top + 5, false},
                  {left + c.width + 20, top + 5, false},
                  {left + 5, top + c.height + 3, false},
                  {left + 5, top - 3, false}};
    for (const auto& pt : points) {
      SCOPED_TRACE(::testing::Message() << pt.x << "," << pt.y);
      const THTMLTextParams p = HitTest(text, pt.x, pt.y);
      EXPECT_EQ(hit_, pt.hit);
      EXPECT_EQ(p.ControlId, pt.hit ? std::string("id_") + c.type : std::string());
    }
  }
}

TEST_F(HtmlControlHitTest, ControlsAmongTextOnLaterLinesAndInAlignedParagraphs) {
  const std::string two = "Agree <CONTROL TYPE=\"CHECK\" ID=\"a\" VALUE=\"TRUE\" WIDTH=\"20\"> "
                          "<CONTROL TYPE=\"RADIO\" ID=\"b\" VALUE=\"FALSE\" WIDTH=\"20\">";
  const int checkX = kBounds.Left + 1 + WidthIn("Agree ");
  THTMLTextParams p = HitTest(two, checkX + 8, kBounds.Top + 8);
  EXPECT_EQ(p.ControlId, "a");
  EXPECT_EQ(p.ControlValue, "TRUE");
  const int radioX = checkX + 16 + WidthIn(" ");
  p = HitTest(two, radioX + 8, kBounds.Top + 8);
  EXPECT_EQ(p.ControlId, "b");
  EXPECT_EQ(p.ControlType, "RADIO");
  p = HitTest(two, kBounds.Left + 5, kBounds.Top + 8);  // on the text
  EXPECT_FALSE(hit_);
  EXPECT_EQ(p.ControlId, "");

  // A control on the second line is hit there, not on the first.
  const std::string below = "first<BR><CONTROL TYPE=\"CHECK\" ID=\"c\" WIDTH=\"20\">";
  const int lineTwo = kBounds.Top + GhHeight();
  p = HitTest(below, kBounds.Left + 9, lineTwo + 8);
  EXPECT_EQ(p.ControlId, "c");
  EXPECT_EQ(p.ControlRect.Top, lineTwo);
  HitTest(below, kBounds.Left + 9, kBounds.Top + 8);
  EXPECT_FALSE(hit_);

  // Right-aligned: the control is found where it is laid out, and not where it would stand unaligned.
  const std::string right = "<P ALIGN=\"RIGHT\"><CONTROL TYPE=\"CHECK\" ID=\"r\" WIDTH=\"20\"></P>";
  p = HitTest(right, kBounds.Right - 8, kBounds.Top + 8);
  EXPECT_TRUE(hit_);
  EXPECT_EQ(p.ControlId, "r");
  EXPECT_EQ(p.ControlRect.Right, kBounds.Right);
  p = HitTest(right, kBounds.Left + 9, kBounds.Top + 8);
  EXPECT_FALSE(hit_);
  EXPECT_EQ(p.ControlId, "");
  EXPECT_EQ(p.HitLink, "");
}

}  // namespace
}  // namespace ui
