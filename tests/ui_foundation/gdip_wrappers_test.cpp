// The GDI+ wrappers: status rules, colour helpers, fonts and text measuring, path-gradient checks and
// image formats.
#include <gtest/gtest.h>

#include "framework/graphics/font.h"
#include "framework/rtl/arith.h"
#include "tests/ui_foundation/gdip_test_support.h"
#include "tests/ui_foundation/test_images.h"
#include "framework/streams/memory_stream.h"
#include "ui/foundation/fixed_stream_adapter.h"
#include "ui/foundation/gdiplus_startup.h"

namespace ui {
namespace {

using testing::ArgbSurface;
using testing::ComStream;

// GDI+ objects can only be made once the library has been started, so a failure here explains
// failures in the tests below.
TEST(GdipWrappers, GdiplusIsRunningForTheTests) { EXPECT_TRUE(GdiplusStarted()); }

// Each call answers its own status, while the object keeps a failure on record. AddLine returns
// Ok, yet GetLastStatus still answers the InvalidParameter that AddPolygon left.
TEST(GdipWrappers, CreationStatusIsKeptAndASuccessNeverClearsAFailure) {
  TGPFontFamily unknown(L"No Such Family Anywhere");
  EXPECT_EQ(FontFamilyNotFound, unknown.GetLastStatus());
  EXPECT_EQ(nullptr, unknown.NativeHandle());

  TGPGraphicsPath path;
  EXPECT_EQ(Ok, path.GetLastStatus());
  EXPECT_EQ(InvalidParameter, path.AddPolygon(nullptr, 0));
  EXPECT_EQ(Ok, path.AddLine(0, 0, 10, 10));
  EXPECT_EQ(InvalidParameter, path.GetLastStatus());
}

TEST(GdipWrappers, ASurfaceOverNoImageAnswersInvalidParameterForEveryCall) {
  // The cast gives the null a type, so the constructor that takes an image is chosen.
  TGPGraphics nothing(static_cast<TGPImage*>(nullptr));
  EXPECT_EQ(nullptr, nothing.NativeHandle());
  // Construction over no image records no failure. The status turns to InvalidParameter only once
  // a call is made with the null handle, as the last check of this test shows.
  EXPECT_EQ(Ok, nothing.GetLastStatus());
  TGPSolidBrush brush(MakeColorRGB(1, 2, 3));
  TGPPen pen(MakeColorRGB(1, 2, 3));
  TGPGraphicsPath path;
  // Brush, pen and path are all valid, so the refusals below can come only from the missing
  // surface.
  path.AddRectangle(MakeRect(0, 0, 5, 5));
  EXPECT_EQ(InvalidParameter, nothing.FillRectangleXYWH(&brush, 0, 0, 5, 5));
  EXPECT_EQ(InvalidParameter, nothing.DrawRectangle(&pen, MakeRect(0, 0, 5, 5)));
  EXPECT_EQ(InvalidParameter, nothing.FillPath(&brush, &path));
  EXPECT_EQ(InvalidParameter, nothing.DrawPath(&pen, &path));
  EXPECT_EQ(InvalidParameter, nothing.DrawLine(&pen, 0, 0, 5, 5));
  EXPECT_EQ(InvalidParameter, nothing.FillEllipseI(&brush, 0, 0, 5, 5));
  EXPECT_EQ(InvalidParameter, nothing.SetSmoothingMode(SmoothingModeAntiAlias));
  // This getter returns the mode itself and has no room for a status, so -1 marks the failure.
  EXPECT_EQ(-1, nothing.GetSmoothingMode());
  EXPECT_EQ(InvalidParameter, nothing.ResetClip());
  EXPECT_EQ(InvalidParameter, nothing.GetLastStatus());
}

// A null brush reaches GDI+ as a null handle and comes back as InvalidParameter instead of being
// dereferenced. The surface keeps that status and no pixel changes.
TEST(GdipWrappers, AMissingWrapperArgumentPassesNoHandle) {
  ArgbSurface surface(4, 4);
  EXPECT_EQ(InvalidParameter, surface.Graphics().FillRectangleXYWH(nullptr, 0, 0, 4, 4));
  EXPECT_EQ(InvalidParameter, surface.Graphics().GetLastStatus());
  EXPECT_TRUE(surface.Untouched());
}

TEST(GdipWrappers, ColourHelpers) {
  // The arguments run alpha, red, green, blue, from the highest byte to the lowest.
  EXPECT_EQ(0x80112233u, MakeColor(0x80, 0x11, 0x22, 0x33));
  EXPECT_EQ(0xFF112233u, MakeColorRGB(0x11, 0x22, 0x33));
  EXPECT_EQ(0xFFFF0000u, ColorToARGB(0x0000FF));
  EXPECT_EQ(0x40332211u, MakeAlphaColor(0x40, 0x112233));
  // clBtnFace names a system colour and is no RGB value, so the helper has to look it up before it
  // adds the alpha. The expected value is built from the same system setting and holds under any
  // colour scheme.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(MakeColor(128, GetRValue(face), GetGValue(face), GetBValue(face)), MakeAlphaColor(128, fw::clBtnFace));
  EXPECT_EQ(0x11, GetRed(0xFF112233u));
  EXPECT_EQ(0x22, GetGreen(0xFF112233u));
  EXPECT_EQ(0x33, GetBlue(0xFF112233u));
  EXPECT_FALSE(GetGDIPOptionInsetLines());
  EXPECT_FALSE(GetGDIPOptionSmoothArrow());
}

TEST(GdipWrappers, SolidFillAndRectangleOutlineLandOnTheirPixels) {
  ArgbSurface surface(10, 10);
  TGPSolidBrush brush(MakeColor(255, 10, 20, 30));
  // MakeRect takes left, top, width and height. The fill covers columns 2 to 5 and rows 2 to 4, 4
  // * 3 = 12 pixels, so (6, 2) and (2, 5) are the first ones outside. The colour 10, 20, 30 reads
  // 0A141E in hexadecimal.
  EXPECT_EQ(Ok, surface.Graphics().FillRectangle(&brush, MakeRect(2, 2, 4, 3)));
  EXPECT_EQ(12, surface.Count(0, 0, 10, 10, 0xFF0A141Eu));
  EXPECT_EQ(0xFF0A141Eu, surface.Pixel(2, 2));
  EXPECT_EQ(0u, surface.Pixel(6, 2));
  EXPECT_EQ(0u, surface.Pixel(2, 5));
}

// Font tests need a family GDI+ knows: the Wine prefix offers the host's DejaVu fonts (no Arial, no Tahoma).
constexpr char kInstalledFace[] = "DejaVu Sans";
// GdipGetFamily hands out a family object that the caller must delete. The name is copied into the
// local buffer first, and LF_FACESIZE is the length GdipGetFamilyName expects of that buffer.
std::wstring FamilyNameOf(TGPFont& font) {
  flat::GpFontFamily* family = nullptr;
  flat::GdipGetFamily(font.NativeHandle(), &family);
  WCHAR name[LF_FACESIZE] = {};
  flat::GdipGetFamilyName(family, name, LANG_NEUTRAL);
  flat::GdipDeleteFontFamily(family);
  return name;
}

TEST(GdipWrappers, MakeFontFallsBackToArialAndDropsStrikeOut) {
  ArgbSurface surface(4, 4);
  fw::TFont font;
  font.SetName(kInstalledFace);
  font.SetSize(12);
  font.SetStyle(fw::TFontStyles{fw::fsBold, fw::fsItalic, fw::fsUnderline, fw::fsStrikeOut});
  auto made = surface.Graphics().MakeFont(&font);
  ASSERT_EQ(Ok, made->GetLastStatus());
  EXPECT_EQ(L"DejaVu Sans", FamilyNameOf(*made));
  // The start values -1 and 0 match no expected result, so a query that fails and writes nothing
  // is noticed.
  int style = -1;
  flat::GdipGetFontStyle(made->NativeHandle(), &style);
  EXPECT_EQ(FontStyleBold | FontStyleItalic | FontStyleUnderline, style);
  float size = 0;
  int unit = -1;
  flat::GdipGetFontSize(made->NativeHandle(), &size);
  flat::GdipGetFontUnit(made->NativeHandle(), &unit);
  // The size stays 12 with the unit point; it is not converted to pixels beforehand.
  EXPECT_EQ(12.0f, size);
  EXPECT_EQ(UnitPoint, unit);

  // An unknown face is drawn in Arial: the same family GDI+ gives for that name.
  font.SetName("No Such Family Anywhere");
  auto fallback = surface.Graphics().MakeFont(&font);
  TGPFontFamily arial(L"Arial");
  if (arial.GetLastStatus() == Ok) {
    ASSERT_EQ(Ok, fallback->GetLastStatus());
    TGPFont arialFont(&arial, 12, 0, UnitPoint);
    // The names of two created fonts are compared, not the literal "Arial", because the system may
    // answer a request for Arial with a substitute family.
    EXPECT_EQ(FamilyNameOf(arialFont), FamilyNameOf(*fallback));
  } else {
    // Without Arial the text is not lost: the system's face or another installed family writes it.
    ASSERT_EQ(Ok, fallback->GetLastStatus());
    EXPECT_FALSE(FamilyNameOf(*fallback).empty());
  }
  // Without the Arial step (the painters of tabs, badges and progress values) an unknown face still gives a
  // working font.
  auto unknown = CreateGPFont(&font, false);
  ASSERT_EQ(Ok, unknown->GetLastStatus());
  EXPECT_FALSE(FamilyNameOf(*unknown).empty());
}

// Googletest builds a new fixture object for each test, so every test starts with a transparent
// surface and the 12 point font from SetUp.
class GdipTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_.SetName(kInstalledFace);
    font_.SetSize(12);
  }
  // What GDI+ measures for the text in this font at (0, 0).
  GpRectF Measure(const std::wstring& text) {
    // The layout box is 1100 wide so that the short test texts stay on one line and the result is
    // their unwrapped size.
    auto font = surface_.Graphics().MakeFont(&font_);
    GpRectF box;
    surface_.Graphics().MeasureStringSimple(text, static_cast<int>(text.size()), font.get(),
                                            MakeRect(0, 0, 1100, 100), box);
    return box;
  }
  ArgbSurface surface_{200, 60};
  fw::TFont font_;
};

TEST_F(GdipTextTest, CalcRectMeasuresATrailingBlankAsAnI) {
  // Size 12: the width loses 2 + Round(4 / 1.5) = 5.
  struct Case {
    std::string text;
    std::wstring measured;
  };
  // A blank at the end of other text is measured as the letter "i", so "ab " takes the width of
  // "abi". A text that is only a blank is measured as it stands, and "abc" shows that text without
  // a trailing blank is left alone.
  for (const Case& c : {Case{"ab ", L"abi"}, Case{" ", L" "}, Case{"abc", L"abc"}}) {
    fw::TRect rect{0, 0, 100, 100};
    const int height = surface_.Graphics().DrawText(c.text, static_cast<int>(c.text.size()), rect, &font_,
                                                    DT_CALCRECT, fw::clNone);
    const GpRectF box = Measure(c.measured);
    // The rectangle starts at (0, 0), so Right and Bottom are the width and height. The 5 is taken
    // off before rounding: a box 30.4 wide gives Round(25.4) = 25. The height loses nothing.
    EXPECT_EQ(fw::Round(box.Width - 5), rect.Right) << c.text;
    EXPECT_EQ(fw::Round(box.Height), rect.Bottom) << c.text;
    EXPECT_EQ(rect.Bottom, height) << c.text;
  }
  // DT_CALCRECT only measures, so no pixel may have been drawn.
  EXPECT_TRUE(surface_.Untouched());
}

TEST_F(GdipTextTest, BackColourFillsTheMeasuredBoxAndTextIsDrawnInTheFontColour) {
  font_.SetColor(fw::clBlue);
  fw::TRect rect{10, 5, 100, 100};
  const int height = surface_.Graphics().DrawText("Wg", 2, rect, &font_, 0, fw::clLime);
  const GpRectF box = Measure(L"Wg");
  EXPECT_EQ(fw::Round(box.Height), height);
  EXPECT_EQ(0u, surface_.Pixel(10, 6));  // the fill starts one pixel right of the rectangle
  EXPECT_EQ(0xFF00FF00u, surface_.Pixel(11, 6));
  // Smoothed glyph edges mix blue with the lime behind them, so only pixels fully inside a stroke
  // match exactly. The check therefore asks for more than none and not for a fixed count.
  EXPECT_GT(surface_.Count(0, 0, 200, 60, 0xFF0000FFu), 0);  // some text pixels fully blue
}

TEST_F(GdipTextTest, TextHeightIsTheMeasuredHeight) {
  EXPECT_EQ(fw::Round(Measure(L"Hello").Height), surface_.Graphics().TextHeight("Hello", &font_));
}

TEST_F(GdipTextTest, WideTextIsDrawnAsGiven) {
  // A character outside the ANSI code page still draws (it is not turned into "?").
  auto font = surface_.Graphics().MakeFont(&font_);
  TGPSolidBrush ink(0xFF000000u);
  ArgbSurface question(60, 30);
  ArgbSurface omega(60, 30);
  auto font2 = question.Graphics().MakeFont(&font_);
  // Both characters are drawn with the same font settings, box and ink on surfaces of equal size.
  // If the omega were turned into "?", the two bitmaps would be identical and the count of
  // differing pixels would be 0.
  question.Graphics().DrawString(L"?", 1, font2.get(), MakeRect(0, 0, 60, 30), nullptr, &ink);
  auto font3 = omega.Graphics().MakeFont(&font_);
  omega.Graphics().DrawString(L"\u03A9", 1, font3.get(), MakeRect(0, 0, 60, 30), nullptr, &ink);
  int differing = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) differing += question.Pixel(x, y) != omega.Pixel(x, y) ? 1 : 0;
  }
  EXPECT_GT(differing, 0);
}

TEST(GdipWrappers, PathGradientCountChecks) {
  TGPGraphicsPath path;
  path.AddRectangle(MakeRect(0, 0, 10, 10));
  TGPPathGradientBrush brush(&path);
  ASSERT_EQ(Ok, brush.GetLastStatus());
  // The rectangle path has four points, and that is the upper limit for surround colours: five are
  // refused below.
  const int points = brush.GetPointCount();
  ASSERT_EQ(4, points);
  const ARGB colours[5] = {1, 2, 3, 4, 5};

  // The count is passed by reference, so it has to be a variable. A refused call leaves it at 5.
  int tooMany = 5;
  EXPECT_EQ(InvalidParameter, brush.SetSurroundColors(colours, tooMany));
  EXPECT_EQ(5, tooMany);
  int none = 1;
  EXPECT_EQ(InvalidParameter, brush.SetSurroundColors(nullptr, none));

  // The first brush already carries failures, so the accepted call is tried on a new one. Two
  // colours for four points are allowed, and the count comes back as 2.
  TGPPathGradientBrush fresh(&path);
  int two = 2;
  EXPECT_EQ(Ok, fresh.SetSurroundColors(colours, two));
  EXPECT_EQ(2, two);

  // Blend positions must begin at 0 and end at 1. These are valid, so the refusals below come from
  // the zero count and the missing colours.
  const float positions[2] = {0, 1};
  EXPECT_EQ(InvalidParameter, fresh.SetInterpolationColors(colours, positions, 0));
  EXPECT_EQ(InvalidParameter, fresh.SetInterpolationColors(nullptr, positions, 2));
  TGPLinearGradientBrush line(MakeRect(0, 0, 10, 10), 0xFF000000u, 0xFFFFFFFFu, LinearGradientModeVertical);
  EXPECT_EQ(InvalidParameter, line.SetInterpolationColors(colours, positions, 0));
  // This succeeds right after a refusal on the same brush, so SetInterpolationColors answers the
  // status of the call itself, unlike SetCenterColor below.
  EXPECT_EQ(Ok, line.SetInterpolationColors(colours, positions, 2));

  // SetCenterColor answers the brush's last status, which the failures above left behind.
  EXPECT_EQ(InvalidParameter, fresh.SetCenterColor(0xFF000000u));
}

TEST(GdipWrappers, ImageFormatsAndPixelInformation) {
  struct Case {
    const char* name;
    testing::Bytes bytes;
    int format;
  };
  const Case cases[] = {
      {"png", testing::MakePng(3, 2, [](int, int) { return 0x80FF0000u; }), ifPNG},
      {"gif", testing::MakeGif1x1(), ifGIF},
      {"bmp", testing::MakeBmp(3, 2, [](int, int) { return 0x0000FFu; }), ifBMP},
      {"not an image", testing::Bytes{1, 2, 3, 4, 5, 6, 7, 8}, ifUnknown},
  };
  for (const Case& c : cases) {
    // The stream is declared before the image and so destroyed after it, because GDI+ may go on
    // reading from the stream while the image lives.
    ComStream stream(c.bytes);
    TGPImage image(stream.Get(), false);
    EXPECT_EQ(c.format, image.GetFormat()) << c.name;
  }
  // The indexes rely on the order of the table above: 0 is the PNG with half-transparent pixels, 1
  // is the GIF, whose pixels are palette indexes.
  ComStream png(cases[0].bytes);
  TGPImage image(png.Get(), false);
  EXPECT_EQ(3u, image.GetWidth());
  EXPECT_EQ(2u, image.GetHeight());
  EXPECT_TRUE(image.HasAlpha());
  EXPECT_FALSE(image.IsIndexed());
  EXPECT_EQ(32, image.GetBitsPerPixel());
  ComStream gif(cases[1].bytes);
  TGPImage indexed(gif.Get(), false);
  EXPECT_TRUE(indexed.IsIndexed());
}

TEST(GdipWrappers, ColourKeyedImageLeavesOutTheKeyColour) {
  // Left column red, the rest blue; keyed on blue, only the red column is drawn.
  const auto bmp = testing::MakeBmp(4, 4, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; });
  ComStream stream(bmp);
  TGPBitmap image(stream.Get(), false);
  TGPImageAttributes attributes;
  // The key is a range from a low to a high colour. With both ends equal, only exact blue is left
  // out.
  EXPECT_EQ(Ok, attributes.SetColorKey(0xFF0000FFu, 0xFF0000FFu));
  ArgbSurface surface(4, 4);
  EXPECT_EQ(Ok, surface.Graphics().DrawImageRectRect(&image, MakeRect(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel,
                                                     &attributes));
  // Column 0 holds 4 red pixels, and the other 3 * 4 = 12 stay transparent because their blue is
  // skipped, not painted.
  EXPECT_EQ(4, surface.Count(0, 0, 1, 4, 0xFFFF0000u));
  EXPECT_EQ(12, surface.Count(1, 0, 4, 4, 0u));
}

TEST(GdipWrappers, AFailingAllocationStartsGdiplusAndTriesOnceMore) {
  int calls = 0;
  {
    // The double replaces GdiplusAllocate until the end of this block. The first call gives null
    // and the second allocates through GDI+, so the pen's memory is real. The pen is declared
    // later and is destroyed while the double is still in place.
    fw::ServiceDouble<void*(std::size_t)> failFirst(GdiplusAllocate, [&](std::size_t size) -> void* {
      return ++calls == 1 ? nullptr : flat::GdipAlloc(size);
    });
    auto pen = std::make_unique<TGPPen>(0xFF000000u);
    EXPECT_EQ(Ok, pen->GetLastStatus());
  }
  // Two calls mean one failure and one retry, with no further attempts.
  EXPECT_EQ(2, calls);
  // When the second try fails as well, the constructor expression throws and no null pointer is
  // handed back.
  fw::ServiceDouble<void*(std::size_t)> never(GdiplusAllocate, [](std::size_t) -> void* { return nullptr; });
  EXPECT_THROW(std::make_unique<TGPPen>(0xFF000000u), EGdiplusOutOfMemory);
}

TEST(GdipWrappers, FixedStreamAdapterGivesNoNameAndFeedsGdiplus) {
  fw::TMemoryStream memory;
  const auto png = testing::MakePng(5, 7, [](int, int) { return 0xFF00FF00u; });
  memory.WriteBuffer(png.data(), static_cast<std::int32_t>(png.size()));
  // Writing leaves the position at the end, so it is set back for GDI+ to read from the PNG
  // signature on.
  memory.SetPosition(0);
  IStream* stream = new TFixedStreamAdapter(&memory);
  // The test holds its own reference until the Release at the end, so the adapter outlives the
  // image that reads through it.
  stream->AddRef();
  STATSTG stat{};
  // STATFLAG_DEFAULT asks for the name too, which the caller would have to free. A null name
  // leaves nothing to free.
  EXPECT_EQ(S_OK, stream->Stat(&stat, STATFLAG_DEFAULT));
  EXPECT_EQ(nullptr, stat.pwcsName);
  EXPECT_EQ(png.size(), stat.cbSize.QuadPart);
  {
    TGPImage image(stream, false);
    EXPECT_EQ(5u, image.GetWidth());
    EXPECT_EQ(7u, image.GetHeight());
  }
  stream->Release();
}

}  // namespace
}  // namespace ui
