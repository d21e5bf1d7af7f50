// The focus window's pictures: the Gaussian kernel's weights (worked out by hand), the blur of a line with
// its edges, the blur's refusal of other than 24-bit bitmaps, the premultiplied alpha mask and the
// rounded-rectangle outline.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/rtl/exceptions.h"
#include "ui/grid/view/alpha_mask.h"

namespace ui::testing {
namespace {

double WeightSum(const TGaussKernel& kernel) {
  double sum = 0;
  for (float weight : kernel.Weights) sum += weight;
  return sum;
}

TEST(GridAlphaMaskTest, TheKernelDropsItsNegligibleEndsAndSumsToOne) {
  // Radius 3: w(i) = exp(-i^2 / 18) / 7.5166; the ends 10 and 9 drop 0.00399, just past 1/510.
  // Radius 1: w(4) and w(3) go; radius 10: w(10) alone is already past 1/510.
  struct Case {
    int radius;
    int kept;
    double centre;
  };
  const Case cases[] = {{1, 2, 1 / 2.4838}, {3, 8, 0.13304 / 0.99601}, {10, 9, 0}, {0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    TGaussKernel kernel;
    MakeGaussKernel(kernel, c.radius);
    EXPECT_EQ(kernel.Radius, c.kept);
    EXPECT_NEAR(WeightSum(kernel), 1.0, 1e-6);
    if (c.centre != 0) {
      EXPECT_NEAR(kernel.Weights[10], c.centre, 2e-4);
    }
    for (int i = 1; i <= 10; ++i) {
      EXPECT_FLOAT_EQ(kernel.Weights[static_cast<size_t>(10 + i)], kernel.Weights[static_cast<size_t>(10 - i)]);
      if (i > c.kept) {
        EXPECT_EQ(kernel.Weights[static_cast<size_t>(10 + i)], 0.0f);
      }
    }
  }
}

TEST(GridAlphaMaskTest, ALineIsBlurredWithItsEdgePixelStandingOutsideAndOnlyTwentyFourBitsBlur) {
  // Radius 1 keeps offsets -2..2: 0.40262, 0.24420, 0.05449.
  fw::TBitmap bitmap;
  bitmap.SetPixelFormat(fw::pf24bit);
  bitmap.SetSize(5, 1);
  auto* pixels = static_cast<std::uint8_t*>(bitmap.ScanLine(0));
  for (int i = 0; i < 15; ++i) pixels[i] = 0;
  pixels[0] = 255;       // blue of the first pixel
  pixels[2 * 3 + 1] = 255;  // green of the middle one
  BlurBitmap(&bitmap, 1);
  pixels = static_cast<std::uint8_t*>(bitmap.ScanLine(0));
  const int blue[5] = {178, 76, 13, 0, 0};    // the first pixel also stands for the two before it
  const int green[5] = {13, 62, 102, 62, 13};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(pixels[i * 3], blue[i], 1);
    EXPECT_NEAR(pixels[i * 3 + 1], green[i], 1);
    EXPECT_EQ(pixels[i * 3 + 2], 0);
  }

  for (fw::TPixelFormat format : {fw::pf32bit, fw::pfDevice}) {
    fw::TBitmap other;
    other.SetPixelFormat(format);
    other.SetSize(4, 4);
    try {
      BlurBitmap(&other, 3);
      ADD_FAILURE() << "blurred a bitmap of format " << format;
    } catch (const fw::Exception& e) {
      EXPECT_EQ(e.Message(), "Blur only works for 24-bit bitmaps");
    }
  }
  struct Clamp {
    double value;
    int expected;
  };
  for (const Clamp& c : {Clamp{-3.5, 0}, Clamp{0.99, 0}, Clamp{254.99, 254}, Clamp{255, 255}, Clamp{1e9, 255}}) {
    EXPECT_EQ(ClampToByte(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(ClampInt(0, 10, -4), 0);
  EXPECT_EQ(ClampInt(0, 10, 7), 7);
  EXPECT_EQ(ClampInt(0, 10, 12), 10);
}

TEST(GridAlphaMaskTest, TheMaskPremultipliesTheColourByTheAlphaBitmapsRed) {
  fw::TBitmap alpha;
  alpha.SetPixelFormat(fw::pf24bit);
  alpha.SetSize(2, 1);
  auto* a = static_cast<std::uint8_t*>(alpha.ScanLine(0));
  const std::uint8_t alphaPixels[6] = {255, 255, 128, 9, 9, 0};  // red 128, then red 0
  for (int i = 0; i < 6; ++i) a[i] = alphaPixels[i];
  fw::TBitmap color;
  color.SetPixelFormat(fw::pf24bit);
  color.SetSize(2, 1);
  auto* c = static_cast<std::uint8_t*>(color.ScanLine(0));
  const std::uint8_t colorPixels[6] = {0xFD, 0xD3, 0x97, 0xFD, 0xD3, 0x97};
  for (int i = 0; i < 6; ++i) c[i] = colorPixels[i];

  TGridAlphaMask mask;
  mask.SetMask(&alpha, &color);
  ASSERT_EQ(mask.Width(), 2);
  ASSERT_EQ(mask.PixelFormat(), fw::pf32bit);
  const auto* m = static_cast<const std::uint8_t*>(mask.ScanLine(0));
  const std::uint8_t expected[8] = {127, 106, 76, 128, 0, 0, 0, 0};  // 253, 211, 151 x 128 / 255, rounded
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m[i], expected[i]) << i;

  mask.Opacity = 230;
  TGridAlphaMask copy;
  copy.Assign(&mask);
  EXPECT_EQ(copy.Opacity, 230);
  EXPECT_EQ(copy.PixelFormat(), fw::pf32bit);
  const auto* copied = static_cast<const std::uint8_t*>(copy.ScanLine(0));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(copied[i], expected[i]) << i;

  // A colour bitmap of another depth makes no mask.
  TGridAlphaMask refused;
  color.SetPixelFormat(fw::pf32bit);
  refused.SetMask(&alpha, &color);
  EXPECT_TRUE(refused.Empty() || refused.Width() == 0);
}

TEST(GridAlphaMaskTest, TheRoundRectMaskIsABlurredWhiteOutlineOnBlack) {
  fw::TBitmap outline;
  CreateRoundRectMask(&outline, 73, 31, 3, 5, 4);
  ASSERT_EQ(outline.PixelFormat(), fw::pf24bit);
  const auto red = [&outline](int x, int y) {
    return static_cast<const std::uint8_t*>(outline.ScanLine(y))[x * 3 + 2];
  };
  EXPECT_GT(red(36, 4), 100);   // on the top edge's middle (a 4 px line under a blur of radius 3)
  EXPECT_GT(red(4, 15), 100);   // on the left edge
  EXPECT_EQ(red(36, 15), 0);    // inside
  EXPECT_LT(red(0, 0), 60);     // the corner outside the rounding
  fw::TBitmap filled;
  CreateRoundRectMask(&filled, 73, 31, 3, 5, 0);
  EXPECT_GT(static_cast<const std::uint8_t*>(filled.ScanLine(15))[36 * 3 + 2], 200);  // filled inside
}

}  // namespace
}  // namespace ui::testing
