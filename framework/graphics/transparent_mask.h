#pragma once
// What a bitmap needs to be drawn leaving out one colour at one size: its pixels stretched to that size,
// a black-and-white mask (white where the stretched pixel has that colour) and the stretched pixels with
// those made black. Made once for a bitmap's pixels, colour and drawn size and drawn with two raster
// operations: drawing makes no work bitmap or DC of the destination's kind, which costs a monitor
// look-up each time on some platforms.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/graphics/gdi_handles.h"
#include "framework/graphics/geometry.h"

namespace fw {

// How a destination DC's pixels are compared with the transparent colour when drawing on it: by red,
// green and blue (window DCs of a 32-bit screen, 32-bit device bitmaps, 24-bit DIB sections), by the
// whole pixel alpha included (32-bit DIB sections), or some other way a mask does not reproduce (other
// depths, where colours are first reduced to the destination's; printers and metafiles).
enum class TransparentMatch { Rgb, RgbAndAlpha, Other };
TransparentMatch TransparentMatchOf(HDC dc);

class TransparentMask {
 public:
  // Whether the mask was made from exactly these pixel bytes and this colour for this size.
  bool MadeFrom(const void* bits, size_t size, COLORREF color, TransparentMatch match, int width, int height) const;
  // Makes the mask of a DIB section of sourceWidth x sourceHeight stretched to width x height (bits and
  // size: its pixel bytes, remembered for MadeFrom); the source must not be selected into a DC.
  // Shrinking ANDs the pixels it drops (BLACKONWHITE); match is Rgb or RgbAndAlpha.
  void Make(HBITMAP source, int sourceWidth, int sourceHeight, int width, int height, const void* bits, size_t size,
            COLORREF color, TransparentMatch match);
  void Reset();

  // Draws the pixels that are not of the colour at (x, y); the DC's colours are left as they were.
  void Draw(HDC dc, int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  COLORREF color_ = 0;
  TransparentMatch match_ = TransparentMatch::Rgb;
  std::vector<std::uint8_t> madeFrom_;
  GdiObject<HBITMAP> mask_;
  GdiObject<HBITMAP> image_;
};

}  // namespace fw
