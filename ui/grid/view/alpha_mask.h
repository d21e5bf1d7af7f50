#pragma once
// Per-pixel alpha pictures for layered windows: TGridAlphaMask (premultiplied 32-bit pixels with a constant
// opacity), the routine that shows one on a layered window, the rounded-rectangle mask the focus window
// glows with, and the Gaussian blur that softens it. GUI thread only.
#include <windows.h>

#include <array>
#include <cstdint>

#include "framework/graphics/bitmap.h"

namespace ui {

class TGridAlphaMask : public fw::TBitmap {
 public:
  TGridAlphaMask();

  // Another mask: its opacity and every pixel; any other picture as a bitmap. The mask stays 32-bit.
  void Assign(fw::TPersistent* Source) override;
  // Takes the colour bitmap's size; each pixel's alpha is the alpha bitmap's red channel and its colour
  // the colour bitmap's, premultiplied by that alpha. Nothing unless the colour bitmap is 24-bit.
  void SetMask(fw::TBitmap* AlphaBitmap, fw::TBitmap* ColorBitmap);

  std::uint8_t Opacity = 255;
};

// Shows the mask on the window with per-pixel alpha and the mask's opacity: the window becomes layered and
// takes the mask's size without moving. Nothing for an empty mask.
void ApplyLayeredMask(HWND Window, TGridAlphaMask* Mask);

// A white rounded-rectangle outline PenWidth wide (a filled one for a pen below 1) with Corner x Corner
// corners on black, then blurred with BlurRadius. The bitmap becomes a 24-bit Width x Height one.
void CreateRoundRectMask(fw::TBitmap* Bitmap, int Width, int Height, int BlurRadius, int Corner, int PenWidth);

// The blur's kernel: weights for the offsets -10..10 (index offset + 10), used from -Radius to Radius.
struct TGaussKernel {
  std::uint8_t Radius = 0;
  std::array<float, 21> Weights{};
};

// Weights exp(-(i / Radius)^2 / 2) normalised to sum 1, the negligible ends dropped and the rest normalised
// again. A radius of 0 gives the kernel that changes nothing.
void MakeGaussKernel(TGaussKernel& Kernel, int Radius);
// Convolves Count pixels of 3 bytes, Stride bytes apart, with the kernel; an edge pixel stands for the
// positions outside the line.
void BlurLine(const TGaussKernel& Kernel, std::uint8_t* First, int Count, std::ptrdiff_t Stride);
// Blurs a 24-bit bitmap: its rows, then its columns. Any other bitmap raises
// "Blur only works for 24-bit bitmaps".
void BlurBitmap(fw::TBitmap* Bitmap, int Radius);

// Truncated and clamped to 0..255.
std::uint8_t ClampToByte(double Value);
// Value within Lower..Upper.
int ClampInt(int Lower, int Upper, int Value);

}  // namespace ui
