/*
 * Draws soft-edged shapes and turns them into premultiplied pictures for layered windows.
 * CreateRoundRectMask paints white on black and passes the result to BlurBitmap, which builds one
 * kernel and runs BlurLine over rows and then columns. The grey levels of such a bitmap can serve
 * as the alpha input of SetMask, and ApplyLayeredMask puts the finished mask on a window. Code
 * that reads or writes pixels directly calls GdiFlush first, because GDI may still hold batched
 * drawing.
 */
#include "ui/grid/view/alpha_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/graphics/dib.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "ui/foundation/draw_utils.h"

namespace ui {

namespace {

// Also the index of offset 0 in the kernel's weights; the array in TGaussKernel has 2 * 10 + 1 =
// 21 entries and must change with it.
constexpr int kMaxKernelRadius = 10;
// Rows and columns this far from both edges copy the blurred row or column 15.
constexpr int kBlurEdgeBand = 20;
// Must lie inside the edge band, so that the line is already blurred when the middle lines copy
// it.
constexpr int kBlurSampleLine = 15;

std::uint8_t* Pixel24(fw::TBitmap* bitmap, int x, int y) {
  return static_cast<std::uint8_t*>(bitmap->ScanLine(y)) + static_cast<std::ptrdiff_t>(x) * 3;
}

}  // namespace

TGridAlphaMask::TGridAlphaMask() { SetPixelFormat(fw::pf32bit); }

void TGridAlphaMask::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TGridAlphaMask*>(Source);
  if (source == nullptr) {
    fw::TBitmap::Assign(Source);
    // The base Assign may take over the source's pixel format, so 32 bits are set again. Opacity
    // keeps its value on this path.
    SetPixelFormat(fw::pf32bit);
    return;
  }
  Opacity = source->Opacity;
  SetPixelFormat(fw::pf32bit);
  SetSize(source->Width(), source->Height());
  ::GdiFlush();
  for (int y = 0; y < Height(); ++y) {
    // Copying through ScanLine row by row works whichever way the rows lie in memory; 4 bytes per
    // pixel relies on the source mask being 32-bit too.
    std::memcpy(ScanLine(y), source->ScanLine(y), static_cast<size_t>(Width()) * 4);
  }
}

void TGridAlphaMask::SetMask(fw::TBitmap* AlphaBitmap, fw::TBitmap* ColorBitmap) {
  if (ColorBitmap == nullptr || AlphaBitmap == nullptr || ColorBitmap->PixelFormat() != fw::pf24bit) return;
  const int width = ColorBitmap->Width();
  const int height = ColorBitmap->Height();
  SetPixelFormat(fw::pf32bit);
  SetSize(width, height);
  ::GdiFlush();
  // An alpha bitmap of any format but 24-bit is read with 4 bytes per pixel, so it has to be a
  // 32-bit one.
  const bool alpha24 = AlphaBitmap->PixelFormat() == fw::pf24bit;
  for (int y = 0; y < height; ++y) {
    auto* out = static_cast<std::uint8_t*>(ScanLine(y));
    const auto* color = static_cast<const std::uint8_t*>(ColorBitmap->ScanLine(y));
    // Pixels beyond the alpha bitmap's height or width get alpha 0 and so become fully
    // transparent.
    const auto* alphaLine = y < AlphaBitmap->Height() ? static_cast<const std::uint8_t*>(AlphaBitmap->ScanLine(y)) : nullptr;
    for (int x = 0; x < width; ++x) {
      std::uint8_t alpha = 0;
      // The alpha is the red channel: byte 2 of a BGR(A) pixel.
      if (alphaLine != nullptr && x < AlphaBitmap->Width()) alpha = alphaLine[x * (alpha24 ? 3 : 4) + 2];
      for (int channel = 0; channel < 3; ++channel) {
        // AC_SRC_ALPHA blending expects premultiplied colour: 200 with alpha 128 gives 25600 /
        // 255.0 = 100.39, stored as 100.
        out[x * 4 + channel] = static_cast<std::uint8_t>(fw::Round(color[x * 3 + channel] * alpha / 255.0));
      }
      out[x * 4 + 3] = alpha;
    }
  }
}

void ApplyLayeredMask(HWND Window, TGridAlphaMask* Mask) {
  if (Mask == nullptr || Mask->Empty() || Window == nullptr) return;
  ::SetWindowLongPtrA(Window, GWL_EXSTYLE, ::GetWindowLongPtrA(Window, GWL_EXSTYLE) | WS_EX_LAYERED);
  ::SetWindowPos(Window, nullptr, 0, 0, Mask->Width(), Mask->Height(),
                 SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
  const fw::WindowDC screen(nullptr);
  fw::MemoryDC source(screen.Get());
  const fw::SelectedObject selected(source.Get(), Mask->Handle());
  SIZE size{Mask->Width(), Mask->Height()};
  POINT origin{0, 0};
  // The constant opacity multiplies with each pixel's own alpha, so 128 shows an opaque pixel at
  // about half strength.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, Mask->Opacity, AC_SRC_ALPHA};
  CallUpdateLayeredWindow(Window, screen.Get(), nullptr, &size, source.Get(), &origin, 0, &blend, ULW_ALPHA);
}

void CreateRoundRectMask(fw::TBitmap* Bitmap, int Width, int Height, int BlurRadius, int Corner, int PenWidth) {
  Bitmap->SetPixelFormat(fw::pf24bit);
  Bitmap->SetSize(Width, Height);
  fw::TCanvas* canvas = Bitmap->Canvas();
  canvas->Brush()->SetStyle(fw::bsSolid);
  canvas->Brush()->SetColor(fw::clBlack);
  canvas->FillRect(fw::TRect{0, 0, Width, Height});
  canvas->Pen()->SetStyle(fw::psSolid);
  canvas->Pen()->SetColor(fw::clWhite);
  if (PenWidth < 1) {
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetColor(fw::clWhite);
    canvas->RoundRect(2, 2, Width - 2, Height - 2, Corner, Corner);
  } else {
    // GDI centres a wide pen on the outline, so the rectangle moves in by half the pen: a width of
    // 6 gives c = 3 and a start at 5, and the stroke's outer edge stays about 2 pixels from the
    // border.
    const int c = PenWidth / 2;
    canvas->Pen()->SetWidth(PenWidth);
    canvas->Brush()->SetStyle(fw::bsClear);
    canvas->RoundRect(c + 2, c + 2, Width - c - 2, Height - c - 2, Corner, Corner);
  }
  canvas->Brush()->SetStyle(fw::bsSolid);
  canvas->Pen()->SetWidth(1);
  BlurBitmap(Bitmap, BlurRadius);
}

void MakeGaussKernel(TGaussKernel& Kernel, int Radius) {
  Kernel.Weights.fill(0.0f);
  // A radius below 1 must leave here, since the ratio below divides by it.
  if (Radius < 1) {
    Kernel.Radius = 0;
    Kernel.Weights[kMaxKernelRadius] = 1.0f;
    return;
  }
  double sum = 0;
  for (int i = -kMaxKernelRadius; i <= kMaxKernelRadius; ++i) {
    const double ratio = static_cast<double>(i) / Radius;
    Kernel.Weights[static_cast<size_t>(i + kMaxKernelRadius)] = static_cast<float>(std::exp(-ratio * ratio / 2));
    sum += Kernel.Weights[static_cast<size_t>(i + kMaxKernelRadius)];
  }
  // Normalised before trimming, because the trimming limit is a share of the whole weight.
  for (float& weight : Kernel.Weights) weight = static_cast<float>(weight / sum);
  int r = kMaxKernelRadius;
  double dropped = 0;
  // Drops the outermost pair of weights until the loss reaches 1/510, half a grey level of 255.
  // With Radius 1 the pairs from 10 down to 4 lose about 0.0003 and pair 3 brings it to 0.009, so
  // r ends at 2. The first pair is dropped in any case, so r lies in 1..9.
  while (dropped < 1.0 / 510 && r > 1) {
    dropped += 2.0 * Kernel.Weights[static_cast<size_t>(r + kMaxKernelRadius)];
    --r;
  }
  Kernel.Radius = static_cast<std::uint8_t>(r);
  sum = 0;
  for (int i = -r; i <= r; ++i) sum += Kernel.Weights[static_cast<size_t>(i + kMaxKernelRadius)];
  for (int i = -kMaxKernelRadius; i <= kMaxKernelRadius; ++i) {
    float& weight = Kernel.Weights[static_cast<size_t>(i + kMaxKernelRadius)];
    weight = i < -r || i > r ? 0.0f : static_cast<float>(weight / sum);
  }
}

void BlurLine(const TGaussKernel& Kernel, std::uint8_t* First, int Count, std::ptrdiff_t Stride) {
  if (Count <= 0) return;
  // The line is written in place, so the sums read from a copy; otherwise pixels already blurred
  // would feed into their neighbours.
  std::vector<std::uint8_t> line(static_cast<size_t>(Count) * 3);
  for (int i = 0; i < Count; ++i) std::memcpy(&line[static_cast<size_t>(i) * 3], First + i * Stride, 3);
  const int r = Kernel.Radius;
  for (int i = 0; i < Count; ++i) {
    double sums[3] = {0, 0, 0};
    for (int k = -r; k <= r; ++k) {
      const int at = ClampInt(0, Count - 1, i + k);
      const double weight = Kernel.Weights[static_cast<size_t>(k + kMaxKernelRadius)];
      for (int channel = 0; channel < 3; ++channel) sums[channel] += weight * line[static_cast<size_t>(at) * 3 + static_cast<size_t>(channel)];
    }
    for (int channel = 0; channel < 3; ++channel) First[i * Stride + channel] = ClampToByte(sums[channel]);
  }
}

void BlurBitmap(fw::TBitmap* Bitmap, int Radius) {
  if (Bitmap == nullptr || Bitmap->PixelFormat() != fw::pf24bit) {
    throw fw::Exception("Blur only works for 24-bit bitmaps");
  }
  const int width = Bitmap->Width();
  const int height = Bitmap->Height();
  if (width <= 0 || height <= 0) return;
  TGaussKernel kernel;
  MakeGaussKernel(kernel, Radius);
  ::GdiFlush();
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    // The middle rows are taken to be alike, as along a shape's straight sides: at height 100,
    // rows 21 to 79 become copies of row 15, and any detail of their own is lost. Below a height
    // of 42 no row is copied.
    if (y > kBlurEdgeBand && y < height - kBlurEdgeBand) {
      std::memcpy(Bitmap->ScanLine(y), Bitmap->ScanLine(kBlurSampleLine), rowBytes);
    } else {
      BlurLine(kernel, Pixel24(Bitmap, 0, y), width, 3);
    }
  }
  // The distance between two rows includes their padding and is negative for a bottom-up bitmap. A
  // single row needs no stride.
  const std::ptrdiff_t stride = height > 1 ? Pixel24(Bitmap, 0, 1) - Pixel24(Bitmap, 0, 0) : 0;
  for (int x = 0; x < width; ++x) {
    if (x > kBlurEdgeBand && x < width - kBlurEdgeBand) {
      for (int y = 0; y < height; ++y) std::memcpy(Pixel24(Bitmap, x, y), Pixel24(Bitmap, kBlurSampleLine, y), 3);
    } else {
      BlurLine(kernel, Pixel24(Bitmap, x, 0), height, stride);
    }
  }
}

std::uint8_t ClampToByte(double Value) {
  // Written as a negated test so that NaN also gives 0; converting it to an integer would be
  // undefined.
  if (!(Value > 0)) return 0;
  if (Value >= 255) return 255;
  return static_cast<std::uint8_t>(Value);
}

int ClampInt(int Lower, int Upper, int Value) { return std::min(Upper, std::max(Lower, Value)); }

}  // namespace ui
