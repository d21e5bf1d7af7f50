// The menu painters on a memory bitmap: gradients and their slices, framed and mirrored rectangles,
// separator bands, background pictures and the side bar.
#include "ui/controls/menu_painters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "tests/ui_controls/menu_test_support.h"
#include "tests/ui_controls/styled_test_support.h"
#include "ui/controls/menu_util.h"

namespace ui {
namespace {


// A canvas over a white memory bitmap.
class PaintTarget {
 public:
  PaintTarget(int width, int height) : bitmap(width, height) { canvas.SetHandle(bitmap.DC()); }
  // The canvas merely borrows the bitmap's DC. It lets go of it here, before the members are
  // destroyed, so that it holds no handle to a DC that is gone.
  ~PaintTarget() { canvas.SetHandle(nullptr); }
  fw::TColor Pixel(int x, int y) { return bitmap.Pixel(x, y); }

  testing::MemoryBitmap bitmap;
  fw::TCanvas canvas;
};

// A bitmap picture of one colour with a white bottom-left pixel.
void FillPicture(fw::TPicture& picture, int w, int h, fw::TColor color) {
  fw::TBitmap bitmap;
  bitmap.SetSize(w, h);
  bitmap.Canvas()->Brush()->SetColor(color);
  bitmap.Canvas()->FillRect(fw::Rect(0, 0, w, h));
  // This odd pixel shows how a picture was drawn: it stays white when the bitmap is opaque and
  // lets the background through when it is transparent. It is also why the tests count one blue
  // pixel fewer than the picture's area.
  bitmap.Canvas()->SetPixels(0, h - 1, fw::clWhite);
  picture.SetGraphic(&bitmap);
}

TEST(MenuUtilTest, CenterRectAndBitmapBounds) {
  fw::TRect r = fw::Rect(0, 0, 10, 10);
  // Each far edge is (near + far + size) div 2, and the near edge is that less the size: across,
  // (0 + 10 + 3) div 2 = 6 and 6 - 3 = 3; down, (0 + 10 + 4) div 2 = 7 and 7 - 4 = 3.
  CenterRect(r, 3, 4);
  EXPECT_EQ(r.Left, 3);
  EXPECT_EQ(r.Right, 6);
  EXPECT_EQ(r.Top, 3);
  EXPECT_EQ(r.Bottom, 7);
  r = fw::Rect(-5, 0, 0, 1);
  CenterRect(r, 2, 1);  // (-5 + 0 + 2) div 2 = -1 toward zero
  EXPECT_EQ(r.Right, -1);
  EXPECT_EQ(r.Left, -3);
  fw::TBitmap bitmap;
  bitmap.SetSize(7, 5);
  EXPECT_EQ(BitmapBounds(&bitmap).Right, 7);
  EXPECT_EQ(BitmapBounds(&bitmap).Bottom, 5);
  EXPECT_EQ(BitmapBounds(nullptr).Width(), 0);
}

TEST(MenuGradientTest, RowsAndColumnsStepByWholeDivisions) {
  for (const TGradientDirection direction : {gdVertical, gdHorizontal}) {
    PaintTarget target(20, 20);
    // The end colour comes before the start colour. Over 10 lines from 0 to 100 each step adds 10,
    // so the last line, step 9, is 90: the end colour itself is not reached.
    DrawMenuGradient(&target.canvas, fw::Rect(5, 5, 15, 15), direction, MenuRGB(100, 100, 100), fw::clBlack);
    for (int t = 0; t < 10; ++t) {
      const int x = direction == gdHorizontal ? 5 + t : 9;
      const int y = direction == gdVertical ? 5 + t : 9;
      EXPECT_EQ(target.Pixel(x, y), MenuRGB(10 * t, 10 * t, 10 * t)) << direction << " step " << t;
    }
    EXPECT_EQ(target.Pixel(4, 4), fw::clWhite);
    EXPECT_EQ(target.Pixel(15, 15), fw::clWhite);
  }
  // Falling channels truncate toward zero: 255 - 255 x 1 div 2 = 128.
  PaintTarget falling(1, 2);
  // Here -255 div 2 is -127, and 255 - 127 = 128; rounding down would give 127.
  DrawMenuGradient(&falling.canvas, fw::Rect(0, 0, 1, 2), gdVertical, fw::clBlack, MenuRGB(255, 0, 0));
  EXPECT_EQ(falling.Pixel(0, 1), MenuRGB(128, 0, 0));
}

TEST(MenuGradientTest, AnEndColourOfNoneIsASolidFillAndAnEmptyRectangleDrawsNothing) {
  PaintTarget target(10, 10);
  DrawMenuGradient(&target.canvas, fw::Rect(0, 0, 10, 10), gdHorizontal, fw::clNone, fw::clLime);
  EXPECT_EQ(target.bitmap.Count(RECT{0, 0, 10, 10}, fw::clLime), 100);
  // First a rectangle of no height, then one whose bottom is above its top. Either one, if drawn,
  // would cover some of the lime and lower the count.
  DrawMenuGradient(&target.canvas, fw::Rect(0, 5, 10, 5), gdVertical, fw::clRed, fw::clBlue);
  DrawMenuGradient(&target.canvas, fw::Rect(0, 5, 10, 4), gdHorizontal, fw::clRed, fw::clBlue);
  EXPECT_EQ(target.bitmap.Count(RECT{0, 0, 10, 10}, fw::clLime), 100);
}

TEST(MenuGradientTest, ASliceContinuesTheWholeGradient) {
  PaintTarget target(100, 20);
  // The whole gradient runs 100 columns from 0 to 200, so red grows by 2 a column. The slice
  // starts at column 50 with 100; worked out from the slice alone it would start at 0.
  DrawMenuGradientPart(&target.canvas, fw::Rect(0, 0, 100, 20), gdHorizontal, MenuRGB(200, 0, 0), fw::clBlack,
                       fw::Rect(50, 0, 60, 20));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(target.Pixel(50 + i, 10), MenuRGB(100 + 2 * i, 0, 0)) << i;
  EXPECT_EQ(target.Pixel(49, 10), fw::clWhite);
  EXPECT_EQ(target.Pixel(60, 10), fw::clWhite);

  // Vertically, over a clip that reaches beyond the extent: only the overlap is painted.
  DrawMenuGradientPart(&target.canvas, fw::Rect(0, 0, 10, 20), gdVertical, MenuRGB(0, 200, 0), fw::clBlack,
                       fw::Rect(0, 10, 5, 40));
  // Here green grows by 200 / 20 = 10 a row. The clip runs on to row 40 but the extent ends at 20,
  // so rows 10 to 19 are painted, from 100 to 190.
  EXPECT_EQ(target.Pixel(2, 10), MenuRGB(0, 100, 0));
  EXPECT_EQ(target.Pixel(2, 19), MenuRGB(0, 190, 0));
  EXPECT_EQ(target.Pixel(2, 9), fw::clWhite);
  EXPECT_EQ(target.Pixel(5, 15), fw::clWhite);
  // No overlap: nothing.
  DrawMenuGradientPart(&target.canvas, fw::Rect(0, 0, 10, 20), gdVertical, fw::clRed, fw::clRed,
                       fw::Rect(10, 0, 20, 20));
  EXPECT_EQ(target.Pixel(10, 5), fw::clWhite);
}

TEST(MenuGradientTest, FramedAndMirroredRectangles) {
  PaintTarget target(40, 20);
  DrawMenuGradientRect(&target.canvas, fw::Rect(0, 0, 10, 10), true, fw::clBlue, gdVertical, fw::clNone, fw::clLime);
  EXPECT_EQ(target.Pixel(0, 0), fw::clBlue);
  EXPECT_EQ(target.Pixel(9, 9), fw::clBlue);
  EXPECT_EQ(target.Pixel(5, 5), fw::clLime);
  // Without the fill flag, or with a start colour of none, only the border.
  DrawMenuGradientRect(&target.canvas, fw::Rect(10, 0, 20, 10), false, fw::clBlue, gdVertical, fw::clNone, fw::clLime);
  // The first call's colours with start and end exchanged: a missing end gives a solid fill, a
  // missing start gives no fill at all.
  DrawMenuGradientRect(&target.canvas, fw::Rect(20, 0, 30, 10), true, fw::clBlue, gdVertical, fw::clLime, fw::clNone);
  EXPECT_EQ(target.Pixel(15, 5), fw::clWhite);
  EXPECT_EQ(target.Pixel(25, 5), fw::clWhite);
  EXPECT_EQ(target.Pixel(20, 0), fw::clBlue);

  // Mirror: the top half start to end, the bottom half mirror start to mirror end; no border for none.
  DrawMenuMirrorRect(&target.canvas, fw::Rect(30, 0, 40, 20), true, fw::clNone, gdVertical, fw::clNone, fw::clRed,
                     fw::clNone, fw::clLime);
  // The 20 rows divide at row 10, so row 9 is the last of the upper half and row 10 the first of
  // the lower. The pixels at (30, 0) and (39, 19) are corners, where a border would show.
  EXPECT_EQ(target.Pixel(30, 0), fw::clLime);
  EXPECT_EQ(target.Pixel(35, 9), fw::clLime);
  EXPECT_EQ(target.Pixel(35, 10), fw::clRed);
  EXPECT_EQ(target.Pixel(39, 19), fw::clRed);
}

// Bands between C = RGB 240,0,0 and T = RGB 0,0,240, read along the band: '.' untouched, 'C', 'T', and
// the steps between them: 'a' 180,0,60; 'b' 120,0,120; 'c' 60,0,180; '?' any painted colour.
TEST(MenuBandTest, BandsPerTypeAndDirection) {
  // The two colours differ by 240 in red and in blue, so a gradient 4 pixels long moves 60 a pixel
  // and gives the three letters between C and T exact values.
  constexpr fw::TColor c = MenuRGB(240, 0, 0);
  constexpr fw::TColor t = MenuRGB(0, 0, 240);
  struct Case {
    TGradientDirection direction;
    TGradientType type;
    int gradientWidth;
    fw::TColor end;
    const char* expected;
  };
  // Width 0 gives one flat colour: C for gtBoth, otherwise the end colour, or C when that is none.
  // Horizontally, gtBoth shares the width, so 4 gives 2 pixels at each end, and 40 is held to the
  // 16 pixels there are, 8 to each half. Vertically, 2 already gives 2 pixels at each end, and the
  // gradients of gtLeft and gtRight sit at the opposite ends from the horizontal ones.
  const Case cases[] = {
      {gdHorizontal, gtBoth, 0, t, "..CCCCCCCCCCCCCCCC.."},
      {gdHorizontal, gtLeft, 0, t, "..TTTTTTTTTTTTTTTT.."},
      {gdHorizontal, gtRight, 0, fw::clNone, "..CCCCCCCCCCCCCCCC.."},
      {gdHorizontal, gtLeft, 4, t, "..CabcTTTTTTTTTTTT.."},
      {gdHorizontal, gtRight, 4, t, "..TTTTTTTTTTTTTcba.."},
      {gdHorizontal, gtBoth, 4, t, "..TbCCCCCCCCCCCCCb.."},
      {gdHorizontal, gtBoth, 40, t, "..T???????C???????.."},
      {gdVertical, gtBoth, 2, t, "..TbCCCCCCCCCCCCCb.."},
      {gdVertical, gtLeft, 4, t, "..TTTTTTTTTTTTTcba.."},
      {gdVertical, gtRight, 4, t, "..CabcTTTTTTTTTTTT.."},
      {gdVertical, gtRight, 0, t, "..TTTTTTTTTTTTTTTT.."},
  };
  for (const Case& k : cases) {
    PaintTarget target(20, 20);
    const bool horizontal = k.direction == gdHorizontal;
    const fw::TRect band = horizontal ? fw::Rect(0, 5, 20, 8) : fw::Rect(5, 0, 8, 20);
    DrawMenuBand(&target.canvas, band, 2, k.gradientWidth, k.type, k.direction, k.end, c);
    std::string seen;
    for (int i = 0; i < 20; ++i) {
      const fw::TColor pixel = horizontal ? target.Pixel(i, 6) : target.Pixel(6, i);
      const char expected = k.expected[i];
      const char got = pixel == fw::clWhite                    ? '.'
                       : pixel == c                       ? 'C'
                       : pixel == t                       ? 'T'
                       : pixel == MenuRGB(180, 0, 60)     ? 'a'
                       : pixel == MenuRGB(120, 0, 120)    ? 'b'
                       : pixel == MenuRGB(60, 0, 180)     ? 'c'
                                                          : '?';
      // A question mark accepts any painted colour, but an untouched pixel stays a dot and fails
      // the comparison. Where a letter is expected, an unlisted colour shows up as a question
      // mark.
      seen += expected == '?' && got != '.' ? '?' : got;
    }
    EXPECT_EQ(seen, k.expected) << (horizontal ? "horizontal" : "vertical") << " type " << k.type << " width "
                                << k.gradientWidth;
  }
}

TEST(MenuBackgroundTest, PicturePositionsWithOffsets) {
  TBackground background;
  fw::TPicture picture;
  FillPicture(picture, 4, 3, fw::clBlue);
  background.SetImage(&picture);
  background.SetOffsetX(-2);
  background.SetOffsetY(-3);
  struct Case {
    TBackgroundPosition position;
    int x;
    int y;
  };
  // The room is 40 x 30 and the picture 4 x 3. On the right x is 50 - 4 - 2 = 44, and at the
  // bottom y is 40 - 3 - 3 = 34; centred, x is 10 + 36 div 2 - 2 = 26 and y is 10 + 27 div 2 - 3 =
  // 20. Tiled, stretched and bpXY give the plain corner, without the offsets.
  const Case cases[] = {{bpTopLeft, 8, 7},      {bpTopRight, 44, 7},     {bpBottomLeft, 8, 34},
                        {bpBottomRight, 44, 34}, {bpTopCenter, 26, 7},    {bpBottomCenter, 26, 34},
                        {bpCenter, 26, 20},      {bpTiled, 10, 10},       {bpStretched, 10, 10},
                        {bpXY, 10, 10}};
  for (const Case& k : cases) {
    background.SetPosition(k.position);
    int x = 0;
    int y = 0;
    GetBackgroundImagePosition(&background, fw::Rect(10, 10, 50, 40), x, y);
    EXPECT_EQ(x, k.x) << "position " << k.position;
    EXPECT_EQ(y, k.y) << "position " << k.position;
  }
  // A picture wider than the rectangle: (3 - 4) div 2 is 0, not -1.
  background.SetPosition(bpCenter);
  int x = -1;
  int y = -1;
  GetBackgroundImagePosition(&background, fw::Rect(0, 0, 3, 3), x, y);
  EXPECT_EQ(x, -2);
  EXPECT_EQ(y, -3);
  // No picture: the rectangle's corner.
  background.SetImage(nullptr);
  background.SetPosition(bpBottomRight);
  GetBackgroundImagePosition(&background, fw::Rect(10, 10, 50, 40), x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
}

TEST(MenuBackgroundTest, ThePictureSitsInsideTheMarginsAtItsOffsetFromTheCorner) {
  TBackground background;
  background.SetColor(fw::clLime);
  fw::TPicture picture;
  FillPicture(picture, 4, 3, fw::clBlue);
  background.SetImage(&picture);
  background.SetPosition(bpBottomRight);
  background.SetOffsetX(-2);
  background.SetOffsetY(-3);
  background.SetMarginX(1);
  background.SetMarginY(2);
  PaintTarget target(50, 40);
  DrawMenuBackground(&target.canvas, fw::Rect(0, 0, 50, 40), &background, true);
  // The work area is (1, 2)-(49, 38); the picture's bottom-right pixel 2 left of and 3 above its corner.
  EXPECT_EQ(target.Pixel(0, 20), fw::clWhite);
  EXPECT_EQ(target.Pixel(20, 1), fw::clWhite);
  EXPECT_EQ(target.Pixel(49, 38), fw::clWhite);
  EXPECT_EQ(target.Pixel(1, 2), fw::clLime);
  // The last pixel inside the work area is (48, 37), so the offsets put the picture's corner pixel
  // at (46, 34). The two checks after this one find lime just right of it and just below.
  EXPECT_EQ(target.Pixel(48 - 2, 37 - 3), fw::clBlue);
  EXPECT_EQ(target.Pixel(48 - 1, 37 - 3), fw::clLime);
  EXPECT_EQ(target.Pixel(48 - 2, 37 - 2), fw::clLime);
  EXPECT_EQ(target.bitmap.Count(RECT{0, 0, 50, 40}, fw::clBlue), 4 * 3 - 1);
}

TEST(MenuBackgroundTest, AnOpaqueTiledOrStretchedPictureHidesTheGradient) {
  for (const TBackgroundPosition position : {bpTiled, bpStretched}) {
    for (const bool transparent : {false, true}) {
      TBackground background;
      background.SetColor(fw::clLime);
      // New for each pass, so that a bitmap made transparent in one pass is not met again in the
      // next, opaque one.
      fw::TPicture picture;
      FillPicture(picture, 2, 2, fw::clBlue);
      background.SetImage(&picture);
      if (transparent) background.Image();  // reading the picture makes its bitmap transparent
      background.SetPosition(position);
      PaintTarget target(8, 8);
      DrawMenuBackground(&target.canvas, fw::Rect(0, 0, 8, 8), &background, true);
      const int white = target.bitmap.Count(RECT{0, 0, 8, 8}, fw::clWhite);
      const int green = target.bitmap.Count(RECT{0, 0, 8, 8}, fw::clLime);
      const int blue = target.bitmap.Count(RECT{0, 0, 8, 8}, fw::clBlue);
      const std::string what = std::string(position == bpTiled ? "tiled" : "stretched") +
                               (transparent ? ", transparent" : ", opaque");
      // A quarter of each tile (or of the stretched picture) is the white corner pixel.
      EXPECT_EQ(blue, 48) << what;
      // Tiled, 4 x 4 = 16 tiles give one corner pixel each; stretched, the corner pixel grows to 4
      // x 4 = 16. When transparent, these same 16 pixels show the lime beneath.
      EXPECT_EQ(white, transparent ? 0 : 16) << what;
      EXPECT_EQ(green, transparent ? 16 : 0) << what;
    }
  }
}

TEST(MenuBackgroundTest, AWorkBitmapShowsTheColourWhereNothingCoversIt) {
  TBackground background;
  background.SetColor(fw::clLime);
  background.SetColorTo(fw::clRed);
  PaintTarget first(20, 20);
  DrawMenuBackground(&first.canvas, fw::Rect(0, 0, 20, 20), &background, true);
  EXPECT_EQ(first.Pixel(5, 19), MenuRGB(242, 13, 0));  // red 255 x 19 div 20, green 255 - that

  // The same background again, without its gradient and with a small picture: no trace of the earlier
  // composition remains around the picture.
  fw::TPicture picture;
  FillPicture(picture, 2, 2, fw::clBlue);
  background.SetImage(&picture);
  // Any gradient colour on this new target would come from the earlier composition and not from
  // the target itself.
  PaintTarget second(20, 20);
  DrawMenuBackground(&second.canvas, fw::Rect(0, 0, 20, 20), &background, false);
  EXPECT_EQ(second.bitmap.Count(RECT{0, 0, 20, 20}, fw::clBlue), 3);
  EXPECT_EQ(second.bitmap.Count(RECT{0, 0, 20, 20}, fw::clLime), 400 - 3 - 1);
}

// The side bar painters are given the menu and no side bar, so the fixture ties the menu to the
// styler, and a test changes the side bar and paints again. The menu and the styler have the form
// as owner; the side bar comes from the styler.
class SideBarPaintTest : public testing::StyledControlTest {
 protected:
  void SetUp() override {
    testing::StyledControlTest::SetUp();
    styler = fw::Create<TVxMenuStyler>(Form());
    menu = fw::Create<testing::RecordingMenu>(Form());
    menu->styler = styler;
    side = styler->SideBar();
    side->SetCaption("Trelvik");
    side->Font()->SetColor(fw::clBlack);
  }
  // The bounding box of the pixels that are neither white nor the colour left out.
  static RECT Painted(PaintTarget& target, int w, int h, fw::TColor only = fw::clNone) {
    // Starts inside out, so that the first pixel found sets all four sides. If none is found it
    // stays that way, with left greater than right, which the shadow test checks for.
    RECT box{w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const fw::TColor pixel = target.Pixel(x, y);
        if (pixel == fw::clWhite || (only != fw::clNone && pixel != only)) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    return box;
  }
  SIZE Extent() {
    // Angle 0 gives the upright font, so cx is the caption's length and cy its line height
    // whichever way the bar turns it. The objects are destroyed in reverse order, so the selection
    // ends before the DC and the font go.
    fw::GdiObject<HFONT> font = CreateRotatedFont(side->Font(), 0);
    fw::MemoryDC dc;
    fw::SelectedObject selected(dc.Get(), font.Get());
    SIZE size{};
    GetTextExtentPoint32A(dc.Get(), side->Caption().c_str(), static_cast<int>(side->Caption().size()), &size);
    return size;
  }

  TVxMenuStyler* styler = nullptr;
  testing::RecordingMenu* menu = nullptr;
  TSideBar* side = nullptr;
};

TEST_F(SideBarPaintTest, TheCaptionRunsUpFromTheBottomOrDownFromTheTop) {
  const SIZE extent = Extent();
  // A caption no longer than its line is high would make the checks of its turned shape
  // meaningless.
  ASSERT_GT(extent.cx, extent.cy);
  const int x = static_cast<int>((side->Size() - extent.cy) / 2);
  {
    PaintTarget target(24, 200);
    DrawSideBarCaption(menu, &target.canvas, fw::Rect(0, 0, 24, 200));
    const RECT box = Painted(target, 24, 200);
    EXPECT_GT(box.bottom - box.top, 2 * (box.right - box.left)) << "turned on its side";
    // The text cell ends 6 pixels above the bottom; an italic overhang may reach a pixel or two further.
    EXPECT_NEAR(box.bottom, 200 - 6, 4);
    EXPECT_NEAR(box.top, 200 - 6 - extent.cx, 4);
    EXPECT_GE(box.left, x - 1);
    EXPECT_LE(box.right, x + extent.cy + 1);
  }
  side->SetDirection(dUpToDown);
  {
    PaintTarget target(24, 200);
    DrawSideBarCaption(menu, &target.canvas, fw::Rect(0, 0, 24, 200));
    const RECT box = Painted(target, 24, 200);
    EXPECT_GT(box.bottom - box.top, 2 * (box.right - box.left));
    EXPECT_NEAR(box.top, 6, 4);
    EXPECT_NEAR(box.bottom, 6 + extent.cx, 4);
    EXPECT_GE(box.left, x);
    EXPECT_LE(box.right, x + extent.cy + 2);
  }
  side->SetAlignment(fw::taCenter);
  {
    PaintTarget target(24, 200);
    DrawSideBarCaption(menu, &target.canvas, fw::Rect(0, 0, 24, 200));
    const RECT box = Painted(target, 24, 200);
    // Half of the bar's 200 pixels. The box covers the ink and not the whole text cell, so its
    // middle may be off by up to an eighth of the length.
    EXPECT_NEAR((box.top + box.bottom) / 2.0, 100.0, extent.cx / 8.0);
  }
}

TEST_F(SideBarPaintTest, AShadowIsDrawnOnlyInItsColourAndTheDcIsLeftAsItWas) {
  PaintTarget plain(24, 200);
  DrawSideBarCaption(menu, &plain.canvas, fw::Rect(0, 0, 24, 200));
  EXPECT_EQ(plain.bitmap.Count(RECT{0, 0, 24, 200}, fw::clRed), 0);
  // OPAQUE is the mode a new DC starts with, so a painter that changes it for drawing has to put
  // it back.
  EXPECT_EQ(GetBkMode(plain.bitmap.DC()), OPAQUE);
  LOGFONTA selected{};
  GetObjectA(GetCurrentObject(plain.bitmap.DC(), OBJ_FONT), sizeof(selected), &selected);
  EXPECT_EQ(selected.lfEscapement, 0) << "the turned font is taken out again";

  side->SetShadowColor(fw::clRed);
  side->SetDepth(2);
  PaintTarget shadowed(24, 200);
  DrawSideBarCaption(menu, &shadowed.canvas, fw::Rect(0, 0, 24, 200));
  const RECT text = Painted(shadowed, 24, 200, fw::clBlack);
  const RECT shadow = Painted(shadowed, 24, 200, fw::clRed);
  // Guards the comparisons below: with no red pixel at all, the box would be inside out and its
  // edges would mean nothing.
  ASSERT_LT(shadow.left, shadow.right);
  EXPECT_GT(shadow.right, text.right) << "the shadow lies to the right";
  EXPECT_LT(shadow.top, text.top) << "and above";
}

TEST_F(SideBarPaintTest, TheBorderLeavesTheSplitterItsColumns) {
  side->SetSplitterWidth(2);
  side->SetSplitterColor(fw::clBlue);
  side->SetSplitterMargin(5);
  side->SetBorderColor(fw::clLime);
  PaintTarget target(30, 50);
  DrawSideBarBorder(menu, &target.canvas, fw::Rect(0, 0, 30, 50));
  DrawSideBarSplitter(menu, &target.canvas, fw::Rect(0, 0, 30, 50));
  EXPECT_EQ(target.Pixel(0, 0), fw::clLime);
  // The splitter takes columns 28 and 29 of the 30, so the border's right side is drawn at column
  // 27.
  EXPECT_EQ(target.Pixel(27, 49), fw::clLime);
  EXPECT_EQ(target.Pixel(14, 25), fw::clWhite);
  // Margins of 5 at top and bottom leave rows 5 to 44, which is 40 rows of 2 pixels; row 4 is
  // still margin.
  EXPECT_EQ(target.bitmap.Count(RECT{28, 0, 30, 50}, fw::clBlue), 2 * 40) << "the splitter, 5 pixels short of each end";
  EXPECT_EQ(target.Pixel(28, 4), fw::clWhite);

  // None for either colour: nothing.
  side->SetSplitterColor(fw::clNone);
  side->SetBorderColor(fw::clNone);
  PaintTarget empty(30, 50);
  DrawSideBarBorder(menu, &empty.canvas, fw::Rect(0, 0, 30, 50));
  DrawSideBarSplitter(menu, &empty.canvas, fw::Rect(0, 0, 30, 50));
  EXPECT_EQ(empty.bitmap.Count(RECT{0, 0, 30, 50}, fw::clWhite), 30 * 50);
}

}  // namespace
}  // namespace ui
