// The fill renderer: colour parts, the mirror split, shadows, borders, rounding, pictures, focus and the
// change notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_foundation/gdip_test_support.h"
#include "tests/ui_foundation/test_images.h"
#include "ui/foundation/gdip_fill.h"

namespace ui {
namespace {

using testing::ArgbSurface;
using testing::Near;

// The fill tests set up a TGDIPFill, let it paint a rectangle on an ArgbSurface and read pixels
// back; an unpainted pixel reads 0, which differs from these opaque colours. Fill also returns the
// rectangle left over after the shadow and records FocusRect, and both are checked as numbers. The
// aspect calculation, the change events and the clipboard format are tested without painting. The
// constants are in alpha-red-green-blue order and match fw::clRed, clLime, clBlue and clYellow.
constexpr ARGB kRed = 0xFFFF0000u;
constexpr ARGB kGreen = 0xFF00FF00u;
constexpr ARGB kBlue = 0xFF0000FFu;
constexpr ARGB kYellow = 0xFFFFFF00u;

// Encodes a one-colour PNG in memory and loads it through a stream. The bytes and the stream both
// end with this function, so the picture must not depend on them afterwards.
void LoadPng(TVxGDIPPicture& picture, int width, int height, ARGB colour) {
  const auto png = testing::MakePng(width, height, [colour](int, int) { return colour; });
  fw::TMemoryStream stream;
  stream.WriteBuffer(png.data(), static_cast<std::int32_t>(png.size()));
  picture.LoadFromStream(&stream);
}

TEST(GDIPFill, ColourCombinations) {
  // No colour paints nothing at all.
  {
    TGDIPFill fill;
    fill.SetColor(fw::clNone);
    ArgbSurface surface(20, 20);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 20, 20));
    EXPECT_TRUE(surface.Untouched());
  }
  // No second colour: a solid part.
  {
    TGDIPFill fill;
    fill.SetColor(fw::clRed);
    fill.SetColorTo(fw::clNone);
    ArgbSurface surface(20, 20);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 20, 20));
    EXPECT_EQ(400, surface.Count(0, 0, 20, 20, kRed));
  }
  // Two colours: one gradient part from top to bottom.
  {
    TGDIPFill fill;
    fill.SetColor(fw::clRed);
    fill.SetColorTo(fw::clBlue);
    ArgbSurface surface(20, 40);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 20, 40));
    // The first and last rows lie just inside the gradient and are only near the pure colours. The
    // middle is an even mix, 0x80 of red and of blue, with a wider tolerance.
    EXPECT_TRUE(Near(surface.Pixel(10, 0), kRed, 16));
    EXPECT_TRUE(Near(surface.Pixel(10, 39), kBlue, 16));
    EXPECT_TRUE(Near(surface.Pixel(10, 20), 0xFF800080u, 20));
  }
  // A mirror colour: two parts, the mirror's first row in the mirror colour.
  {
    TGDIPFill fill;
    fill.SetColor(fw::clRed);
    // Equal start and end colours keep the main part flat, so the change to the mirror can be
    // pinned to one row: 8 is still all red, 9 already all blue, because the mirror part covers
    // the main part where they overlap.
    fill.SetColorTo(fw::clRed);
    fill.SetColorMirror(fw::clBlue);
    fill.SetColorMirrorTo(fw::clYellow);
    fill.SetGradientMirrorType(gtVertical);
    ArgbSurface surface(20, 20);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 20, 20));
    // Height 20: main part rows 0-10, mirror part from row 9 (overlapping by two rows).
    EXPECT_EQ(20, surface.Count(0, 8, 20, 9, kRed));
    EXPECT_EQ(20, surface.Count(0, 9, 20, 10, kBlue));
    EXPECT_TRUE(Near(surface.Pixel(10, 19), kYellow, 45));
  }
  // Hatch and texture never have a mirror part.
  {
    TGDIPFill fill;
    fill.SetGradientType(gtHatch);
    fill.SetHatchStyle(HatchStyleCross);
    fill.SetColor(fw::clRed);
    fill.SetColorTo(fw::clLime);
    // The mirror colour is set on purpose and must not appear. Red in the lower half and a red
    // plus green total of 400 show that the hatch also covers the area where a mirror part would
    // be.
    fill.SetColorMirror(fw::clBlue);
    ArgbSurface surface(20, 20);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 20, 20));
    EXPECT_EQ(0, surface.Count(0, 0, 20, 20, kBlue));
    EXPECT_GT(surface.Count(0, 10, 20, 20, kRed), 0);
    EXPECT_EQ(400, surface.Count(0, 0, 20, 20, kRed) + surface.Count(0, 0, 20, 20, kGreen));
  }
  // A radial part spreads from the middle of the top edge over the base colour.
  {
    TGDIPFill fill;
    fill.SetGradientType(gtRadial);
    fill.SetColor(fw::clRed);
    fill.SetColorTo(fw::clBlue);
    ArgbSurface surface(40, 20);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 40, 20));
    EXPECT_TRUE(Near(surface.Pixel(20, 0), kBlue, 40));
    EXPECT_TRUE(Near(surface.Pixel(0, 19), kRed, 40));
  }
}

TEST(GDIPFill, ShadowTakesItsPartOfTheRectangle) {
  struct Case {
    TShadowType type;
    int offset;
    fw::TColor colour;
    GpRectF expected;
  };
  // Starting from (5, 5, 40, 30), an offset of 10 takes 10 from width and height for
  // stRightBottom, 10 from each side for stSurround (5 + 10 = 15, 40 - 20 = 20, 30 - 20 = 10) and
  // 10 from the height for stBottom. No offset or no shadow colour leaves the rectangle whole.
  const Case cases[] = {
      {stRightBottom, 10, fw::clGray, MakeRect(5, 5, 30, 20)},
      {stSurround, 10, fw::clBlack, MakeRect(15, 15, 20, 10)},
      {stBottom, 10, fw::clGray, MakeRect(5, 5, 40, 20)},
      {stRightBottom, 0, fw::clGray, MakeRect(5, 5, 40, 30)},
      {stSurround, 10, fw::clNone, MakeRect(5, 5, 40, 30)},
  };
  for (const Case& c : cases) {
    TGDIPFill fill;
    fill.SetShadowType(c.type);
    fill.SetShadowOffset(c.offset);
    fill.SetShadowColor(c.colour);
    ArgbSurface surface(50, 40);
    const GpRectF r = fill.Fill(&surface.Graphics(), MakeRect(5, 5, 40, 30));
    EXPECT_EQ(c.expected.X, r.X) << c.type << "/" << c.offset;
    EXPECT_EQ(c.expected.Y, r.Y);
    EXPECT_EQ(c.expected.Width, r.Width);
    EXPECT_EQ(c.expected.Height, r.Height);
  }
}

TEST(GDIPFill, ShadowShowsRightAndBelowTheFill) {
  TGDIPFill fill;
  fill.SetColor(fw::clRed);
  fill.SetColorTo(fw::clNone);
  fill.SetShadowOffset(10);
  fill.SetShadowColor(fw::clBlack);
  ArgbSurface surface(50, 50);
  fill.Fill(&surface.Graphics(), MakeRect(0, 0, 50, 50));
  EXPECT_EQ(kRed, surface.Pixel(20, 20));
  // The offset of 10 leaves 40 x 40 for the fill, so (39, 39) is its last pixel and column 45 lies
  // in the shadow.
  EXPECT_EQ(kRed, surface.Pixel(39, 39));
  // The shadow: black, fading in from the edge (Windows reaches 180 at a tenth of the way; Wine's GDI+
  // fades over the whole way, without the blend).
  const ARGB shadow = surface.Pixel(45, 25);
  EXPECT_GT(GetAlpha(shadow), 0);
  EXPECT_LE(GetAlpha(shadow), 180);
  EXPECT_EQ(0u, shadow & 0xFFFFFFu);
}

TEST(GDIPFill, AOnePixelHighRectangleDrawsOneBorderLine) {
  TGDIPFill fill;
  fill.SetColor(fw::clLime);
  fill.SetColorTo(fw::clNone);
  fill.SetBorderColor(fw::clRed);
  ArgbSurface surface(20, 10);
  const GpRectF r = fill.Fill(&surface.Graphics(), MakeRect(2, 5, 10, 1));
  EXPECT_EQ(0, surface.Count(0, 0, 20, 10, kGreen));
  EXPECT_GT(surface.Count(0, 4, 20, 7, kRed) + surface.Count(0, 4, 20, 7, 0), 0);
  // Between 8 and 12 of the 200 pixels may be painted: the line is 10 long, with two pixels of
  // leeway either way for its ends.
  EXPECT_GE(surface.Count(0, 0, 20, 10, 0), 200 - 12);
  EXPECT_LE(surface.Count(0, 0, 20, 10, 0), 200 - 8);
  EXPECT_EQ(1.0f, r.Height);

  // Without a border nothing is painted.
  fill.SetBorderColor(fw::clNone);
  ArgbSurface plain(20, 10);
  fill.Fill(&plain.Graphics(), MakeRect(2, 5, 10, 1));
  EXPECT_TRUE(plain.Untouched());
}

TEST(GDIPFill, RoundingZeroFillsRectanglesAndLeavesTheSmoothingMode) {
  TGDIPFill fill;
  fill.SetColor(fw::clRed);
  fill.SetColorTo(fw::clNone);
  ArgbSurface surface(20, 20);
  surface.Graphics().SetSmoothingMode(SmoothingModeHighSpeed);
  fill.Fill(&surface.Graphics(), MakeRect(0, 0, 20, 20));
  EXPECT_EQ(kRed, surface.Pixel(0, 0));
  EXPECT_EQ(kRed, surface.Pixel(19, 19));
  EXPECT_EQ(SmoothingModeHighSpeed, surface.Graphics().GetSmoothingMode());

  // A rounded fill switches anti-aliasing on for its parts only.
  fill.SetRounding(8);
  ArgbSurface rounded(20, 20);
  rounded.Graphics().SetSmoothingMode(SmoothingModeHighSpeed);
  fill.Fill(&rounded.Graphics(), MakeRect(0, 0, 20, 20));
  EXPECT_EQ(0u, rounded.Pixel(0, 0));
  EXPECT_EQ(SmoothingModeHighSpeed, rounded.Graphics().GetSmoothingMode());
}

TEST(GDIPFill, TwoRoundedPartsRoundTheTopOfTheMainAndTheBottomOfTheMirror) {
  struct Case {
    TFillRoundingType type;
    bool topLeft, bottomLeft, topRight;
  };
  // The flags tell whether a corner pixel is painted, that is, square: rtTop rounds the top and
  // leaves the bottom left painted, rtLeft leaves the top right painted.
  const Case cases[] = {
      {rtBoth, false, false, false}, {rtTop, false, true, false},   {rtBottom, true, false, true},
      {rtNone, true, true, true},    {rtLeft, false, false, true},  {rtRight, true, true, false},
  };
  for (const Case& c : cases) {
    TGDIPFill fill;
    fill.SetColor(fw::clRed);
    fill.SetColorTo(fw::clNone);
    fill.SetColorMirror(fw::clBlue);
    fill.SetRounding(8);
    fill.SetRoundingType(c.type);
    ArgbSurface surface(40, 40);
    fill.Fill(&surface.Graphics(), MakeRect(0, 0, 40, 40));
    EXPECT_EQ(c.topLeft, surface.Pixel(0, 0) != 0) << c.type;
    EXPECT_EQ(c.bottomLeft, surface.Pixel(0, 39) != 0) << c.type;
    EXPECT_EQ(c.topRight, surface.Pixel(39, 0) != 0) << c.type;
    // Where the parts meet the sides are straight, except that left and right rounding stay on both parts.
    const bool straight = c.type != rtLeft;
    // Rows 19 and 21 lie on either side of the join at row 20. Only the left edge is sampled, so
    // rtRight counts as straight here, while rtLeft rounds both parts on that side and leaves
    // gaps.
    EXPECT_EQ(straight, surface.Pixel(0, 19) != 0) << c.type;
    EXPECT_EQ(straight, surface.Pixel(0, 21) != 0) << c.type;
  }
}

TEST(GDIPFill, PicturesArePlacedByPosition) {
  struct Case {
    TFillPicturePosition position;
    int x, y;  // top-left of the 4 x 4 picture
  };
  // R = (10, 10, 30, 20): Right 40, Bottom 30.
  const Case cases[] = {
      {ppTopLeft, 10, 10},      {ppTopCenter, 23, 10},    {ppTopRight, 36, 10},    {ppBottomLeft, 10, 26},
      {ppBottomCenter, 23, 26}, {ppBottomRight, 36, 26},  {ppCenterLeft, 10, 18},  {ppCenterCenter, 23, 18},
      {ppCenterRight, 36, 18},  {ppCustom, 2, 3},
  };
  // Centred pictures start at 10 + (30 - 4) / 2 = 23 across and 10 + (20 - 4) / 2 = 18 down. Those
  // at the right or bottom end at the edge: 40 - 4 = 36 and 30 - 4 = 26.
  for (const Case& c : cases) {
    TGDIPFill fill;
    fill.SetColor(fw::clNone);
    LoadPng(*fill.Picture(), 4, 4, kGreen);
    fill.SetPicturePosition(c.position);
    // PictureLeft and PictureTop are set for all positions but count only for ppCustom, where they
    // are surface coordinates: (2, 3) lies outside the rectangle.
    fill.SetPictureLeft(2);
    fill.SetPictureTop(3);
    ArgbSurface surface(50, 40);
    fill.Fill(&surface.Graphics(), MakeRect(10, 10, 30, 20));
    EXPECT_EQ(kGreen, surface.Pixel(c.x + 1, c.y + 1)) << c.position;
    EXPECT_EQ(kGreen, surface.Pixel(c.x + 2, c.y + 2)) << c.position;
    EXPECT_EQ(0u, surface.Pixel(c.x + 5, c.y + 1)) << c.position;
  }
  // Custom size and stretching.
  TGDIPFill fill;
  fill.SetColor(fw::clNone);
  LoadPng(*fill.Picture(), 4, 4, kGreen);
  fill.SetPictureSize(psCustom);
  fill.SetPictureWidth(12);
  fill.SetPictureHeight(8);
  ArgbSurface custom(50, 40);
  fill.Fill(&custom.Graphics(), MakeRect(10, 10, 30, 20));
  // From x = 10 a width of 12 ends at 22, so column 16 is covered and column 24 is not; at its
  // natural 4 pixels the picture would already end at 14.
  EXPECT_EQ(kGreen, custom.Pixel(16, 14));
  EXPECT_EQ(0u, custom.Pixel(24, 14));
  fill.SetPicturePosition(ppStretched);
  ArgbSurface stretched(50, 40);
  fill.Fill(&stretched.Graphics(), MakeRect(10, 10, 30, 20));
  EXPECT_EQ(kGreen, stretched.Pixel(25, 20));
  EXPECT_EQ(kGreen, stretched.Pixel(18, 15));
  EXPECT_NE(0u, stretched.Pixel(38, 28));
}

TEST(GDIPFill, FitPictureAspect) {
  struct Case {
    float pw, ph, rw, rh;
    TPictureMode mode;
    float w, h;
  };
  // pmStretch scales until one side fits: 10 x 5 in 40 x 40 grows by 4 to 40 x 20. pmNormal keeps
  // a small picture as it is but still shrinks 80 x 40 to 40 x 20. An empty picture or a negative
  // target gives 0 x 0.
  const Case cases[] = {
      {10, 5, 40, 40, pmStretch, 40, 20}, {5, 10, 40, 40, pmStretch, 20, 40}, {10, 5, 40, 40, pmNormal, 10, 5},
      {80, 40, 40, 40, pmNormal, 40, 20}, {0, 5, 40, 40, pmStretch, 0, 0},    {10, 5, 40, -1, pmStretch, 0, 0},
  };
  for (const Case& c : cases) {
    float w = -1, h = -1;
    FitPictureAspect(c.pw, c.ph, c.rw, c.rh, c.mode, w, h);
    EXPECT_EQ(c.w, w);
    EXPECT_EQ(c.h, h);
  }
}

TEST(GDIPFill, BackgroundPictureOnlyWithTexture) {
  for (const TVxGradientType type : {gtVertical, gtSolid, gtTexture}) {
    TGDIPFill fill;
    fill.SetColor(fw::clNone);
    fill.SetGradientType(type);
    LoadPng(*fill.BackGroundPicture(), 4, 4, kGreen);
    ArgbSurface surface(30, 30);
    fill.Fill(&surface.Graphics(), MakeRect(5, 5, 20, 20));
    // One untiled copy at natural size is 4 x 4 = 16 pixels; the other two gradient types ignore
    // the background picture.
    EXPECT_EQ(type == gtTexture ? 16 : 0, surface.Count(0, 0, 30, 30, kGreen)) << type;
  }
  // Tiled, the texture covers the whole part.
  TGDIPFill tiled;
  tiled.SetGradientType(gtTexture);
  tiled.SetBackGroundPicturePosition(ppTiled);
  LoadPng(*tiled.BackGroundPicture(), 4, 4, kGreen);
  ArgbSurface surface(30, 30);
  tiled.Fill(&surface.Graphics(), MakeRect(5, 5, 20, 20));
  EXPECT_EQ(400, surface.Count(5, 5, 25, 25, kGreen));
}

TEST(GDIPFill, RadialGlowAndInsidePicturesLeaveNoClip) {
  TGDIPFill fill;
  fill.SetGlow(gmRadialGradient);
  fill.SetColor(fw::clNone);
  ArgbSurface surface(40, 40);
  // This clip is the caller's and covers only the top-left corner. Fill does not keep it: the red
  // square at (35, 35) is painted in full afterwards, all 25 pixels, so code that needs its clip
  // must set it again.
  TGPRegion clip(MakeRect(0, 0, 5, 5));
  surface.Graphics().SetClip(&clip);
  fill.Fill(&surface.Graphics(), MakeRect(10, 10, 20, 20));
  TGPSolidBrush red(kRed);
  surface.Graphics().FillRectangle(&red, MakeRect(35, 35, 5, 5));
  EXPECT_EQ(25, surface.Count(35, 35, 40, 40, kRed));
  EXPECT_GT(40 * 40 - surface.Count(0, 0, 40, 40, 0), 25);  // the glow painted something too
}

TEST(GDIPFill, BorderAndFocusOutline) {
  TGDIPFill fill;
  fill.SetColor(fw::clNone);
  fill.SetBorderColor(fw::clBlue);
  fill.SetBorderWidth(1);
  ArgbSurface surface(30, 30);
  fill.Fill(&surface.Graphics(), MakeRect(5, 5, 20, 20));
  EXPECT_EQ(kBlue, surface.Pixel(5, 15));
  EXPECT_EQ(kBlue, surface.Pixel(15, 25));
  EXPECT_EQ(0u, surface.Pixel(15, 15));

  // The focus outline runs inside a border wider than the rounding (its radius is not negative).
  TGDIPFill focused;
  focused.SetColor(fw::clNone);
  focused.SetBorderWidth(4);
  focused.SetRounding(2);
  focused.Focus = true;
  focused.FocusColor = fw::clRed;
  ArgbSurface outline(30, 30);
  focused.Fill(&outline.Graphics(), MakeRect(5, 5, 20, 20));
  // The focus rectangle is moved in by the border width of 4 on each side: 5 + 4 = 9, and 20 - 2 *
  // 4 = 12. Fill works it out, so it is read only after painting.
  EXPECT_EQ(9.0f, focused.FocusRect.X);
  EXPECT_EQ(9.0f, focused.FocusRect.Y);
  EXPECT_EQ(12.0f, focused.FocusRect.Width);
  EXPECT_EQ(12.0f, focused.FocusRect.Height);
  EXPECT_GT(outline.Count(0, 0, 30, 30, kRed), 10);
  EXPECT_EQ(0, outline.Count(0, 0, 8, 30, kRed));
  EXPECT_EQ(0, outline.Count(11, 11, 20, 20, kRed));
}

TEST(GDIPFill, ChangeNotifications) {
  TGDIPFill fill;
  int changes = 0;
  fill.OnChange = [&](fw::TObject*) { ++changes; };
  fill.SetColor(fill.Color());
  EXPECT_EQ(0, changes);
  fill.SetColor(fw::clRed);
  EXPECT_EQ(1, changes);
  LoadPng(*fill.Picture(), 2, 2, kGreen);
  EXPECT_EQ(2, changes);

  fill.BeginUpdate();
  fill.SetRounding(5);
  fill.SetBorderWidth(3);
  fill.EndUpdate();
  EXPECT_EQ(2, changes);  // nothing made up for at the end
  fill.EndUpdate();       // unbalanced: harmless
  // The extra EndUpdate must not push the update state below zero, or this change would go
  // unreported.
  fill.SetAngle(30);
  EXPECT_EQ(3, changes);

  TGDIPFill source;
  source.SetColorMirror(fw::clYellow);
  source.SetShadowOffset(7);
  source.Focus = true;
  LoadPng(*source.BackGroundPicture(), 3, 3, kRed);
  changes = 0;
  // Assign also copies values the source never set: Color goes from red back to the default
  // clSilver, and the Picture loaded above is emptied because the source has none. Focus is left
  // out.
  fill.Assign(&source);
  EXPECT_EQ(fw::clYellow, fill.ColorMirror());
  EXPECT_EQ(7, fill.ShadowOffset());
  EXPECT_EQ(fw::clSilver, fill.Color());
  EXPECT_FALSE(fill.Focus);
  EXPECT_FALSE(fill.BackGroundPicture()->Empty());
  EXPECT_TRUE(fill.Picture()->Empty());
  EXPECT_GE(changes, 1);
}

TEST(GDIPFill, ClipboardFormatIsRegisteredAtStart) {
  EXPECT_NE(0, GDIPFillClipboardFormat());
  char name[64] = {};
  GetClipboardFormatNameA(GDIPFillClipboardFormat(), name, sizeof(name));
  EXPECT_STREQ("GDI+ Fill", name);
}

// The fills the program's forms store, each rendered once to a PNG in the build tree for review.
TEST(GDIPFill, ProgramFillsRender) {
  struct Stored {
    const char* name;
    fw::TColor color, colorTo, mirror, mirrorTo, border;
    int rounding, shadow;
    TShadowType shadowType;
    fw::TColor shadowColor;
    TVxGradientType type;
  };
  // Colours given in hex are in blue-green-red order: 0xEDD8C7 is red 0xC7, green 0xD8, blue 0xED.
  // ColorToARGB reorders them for the comparison below.
  const Stored fills[] = {
      {"dialog_panel", fw::clSilver, 0xCCCCCC, 0xCCCCCC, fw::clSilver, fw::clGray, 3, 10, stSurround, fw::clBlack,
       gtVertical},
      {"dialog_panel_light", 0xFAF1E9, 0xCCCCCC, 0xCCCCCC, fw::clSilver, fw::clGray, 3, 10, stSurround, fw::clBlack,
       gtVertical},
      {"main_label", fw::clLime, fw::clSilver, fw::clNone, fw::clNone, fw::clNone, 0, 0, stRightBottom, fw::clGray,
       gtVertical},
      {"main_panel", fw::clWhite, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7, fw::clSilver, 8, 10, stRightBottom, fw::clGray,
       gtVertical},
      {"tab_page", 0xF3E5DA, 0xF0DED0, 0xEDD9C8, 0xFFF4E3, 0xFFD1AD, 0, 0, stRightBottom, fw::clGray, gtVertical},
      {"tab_status", fw::clRed, fw::clNone, fw::clNone, fw::clNone, fw::clGray, 8, 0, stRightBottom, fw::clGray,
       gtSolid},
      {"progress_back", 0xFFD2AF, fw::clNone, fw::clNone, fw::clNone, fw::clSilver, 0, 0, stRightBottom, fw::clGray,
       gtVertical},
      {"progress_lime", fw::clLime, fw::clLime, fw::clLime, fw::clLime, 0xFFD1AD, 0, 0, stRightBottom, fw::clGray,
       gtVertical},
      {"progress_lime_green", fw::clLime, 0x00CC99, 0x00CC99, fw::clLime, 0xFFD1AD, 0, 0, stRightBottom, fw::clGray,
       gtVertical},
  };
  // Beside the test program in the build tree, wherever the test is started from.
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self);
  // Everything up to and including the last separator is kept, so C:\build\tests.exe leads to the
  // folder C:\build\fill_renders beside it.
  folder = folder.substr(0, folder.find_last_of(L"\\/") + 1) + L"fill_renders\\";
  // The result is ignored because the folder already exists from the second run on; any other
  // failure shows up when SaveAsPng cannot write.
  CreateDirectoryW(folder.c_str(), nullptr);
  for (const Stored& s : fills) {
    TGDIPFill fill;
    fill.SetColor(s.color);
    fill.SetColorTo(s.colorTo);
    fill.SetColorMirror(s.mirror);
    fill.SetColorMirrorTo(s.mirrorTo);
    fill.SetGradientType(s.type);
    fill.SetGradientMirrorType(gtVertical);
    fill.SetBorderColor(s.border);
    fill.SetRounding(s.rounding);
    fill.SetShadowOffset(s.shadow);
    fill.SetShadowType(s.shadowType);
    fill.SetShadowColor(s.shadowColor);
    ArgbSurface surface(160, 80);
    const GpRectF inner = fill.Fill(&surface.Graphics(), MakeRect(0, 0, 160, 80));
    // The top middle of the fill shows its first colour.
    const int x = static_cast<int>(inner.X + inner.Width / 2);
    const int y = static_cast<int>(inner.Y) + 2;
    EXPECT_TRUE(Near(surface.Pixel(x, y), ColorToARGB(s.color), 12)) << s.name;
    EXPECT_TRUE(surface.SaveAsPng(folder + std::wstring(s.name, s.name + std::strlen(s.name)) + L".png"))
        << s.name;
  }
}

}  // namespace
}  // namespace ui
