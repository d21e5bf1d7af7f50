#include "framework/graphics/transparent_mask.h"

#include <cstring>

#include "framework/graphics/dib.h"
#include "framework/graphics/screen_depth.h"

namespace fw {

namespace {

const RGBQUAD kMaskColors[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};

// A COLORREF (0x00BBGGRR) as the red, green and blue of a 32-bit DIB pixel (0x00RRGGBB).
std::uint32_t PixelOf(COLORREF color) {
  return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
         GetBValue(color);
}

}  // namespace

TransparentMatch TransparentMatchOf(HDC dc) {
  const DWORD type = GetObjectType(dc);
  if (type == OBJ_DC) {
    // A window's or the screen's DC (a printer's is left to the platform).
    if (GetDeviceCaps(dc, TECHNOLOGY) != DT_RASDISPLAY) return TransparentMatch::Other;
    return ScreenBitsPerPixel() == 32 ? TransparentMatch::Rgb : TransparentMatch::Other;
  }
  if (type != OBJ_MEMDC) return TransparentMatch::Other;
  DIBSECTION dib{};
  const int size = GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(dib), &dib);
  if (size == static_cast<int>(sizeof(BITMAP))) {
    return dib.dsBm.bmBitsPixel == 32 ? TransparentMatch::Rgb : TransparentMatch::Other;
  }
  if (size != static_cast<int>(sizeof(DIBSECTION)) || dib.dsBmih.biCompression != BI_RGB) {
    return TransparentMatch::Other;
  }
  if (dib.dsBm.bmBitsPixel == 32) return TransparentMatch::RgbAndAlpha;
  return dib.dsBm.bmBitsPixel == 24 ? TransparentMatch::Rgb : TransparentMatch::Other;
}

bool TransparentMask::MadeFrom(const void* bits, size_t size, COLORREF color, TransparentMatch match, int width,
                               int height) const {
  return mask_ && color == color_ && match == match_ && width == width_ && height == height_ &&
         size == madeFrom_.size() && std::memcmp(bits, madeFrom_.data(), size) == 0;
}

void TransparentMask::Reset() {
  mask_ = GdiObject<HBITMAP>();
  image_ = GdiObject<HBITMAP>();
  madeFrom_.clear();
}

void TransparentMask::Make(HBITMAP source, int sourceWidth, int sourceHeight, int width, int height, const void* bits,
                           size_t size, COLORREF color, TransparentMatch match) {
  Reset();
  void* imageBits = nullptr;
  GdiObject<HBITMAP> image = CreateTopDownDib(width, height, &imageBits);
  {
    // GDI turns any depth and colour table into red, green and blue as it stretches.
    MemoryDC from;
    MemoryDC to;
    SelectedObject selectedSource(from.Get(), source);
    SelectedObject selectedImage(to.Get(), image.Get());
    SetStretchBltMode(to.Get(), BLACKONWHITE);
    StretchBlt(to.Get(), 0, 0, width, height, from.Get(), 0, 0, sourceWidth, sourceHeight, SRCCOPY);
  }
  void* maskBits = nullptr;
  GdiObject<HBITMAP> mask = CreateDib(width, height, 1, kMaskColors, &maskBits);
  GdiFlush();
  const size_t maskStride = static_cast<size_t>(DibStride(width, 1));
  std::memset(maskBits, 0, maskStride * static_cast<size_t>(height));
  const std::uint32_t transparent = PixelOf(color);
  auto* pixel = static_cast<std::uint32_t*>(imageBits);
  for (int y = 0; y < height; ++y) {
    auto* maskRow = static_cast<std::uint8_t*>(maskBits) + static_cast<size_t>(y) * maskStride;
    for (int x = 0; x < width; ++x, ++pixel) {
      const std::uint32_t compared = match == TransparentMatch::RgbAndAlpha ? *pixel : *pixel & 0x00FFFFFFu;
      // Alpha is dropped: the destination gets red, green and blue only.
      *pixel &= 0x00FFFFFFu;
      if (compared != transparent) continue;
      *pixel = 0;
      maskRow[x / 8] = static_cast<std::uint8_t>(maskRow[x / 8] | (0x80u >> (x % 8)));
    }
  }
  const auto* from = static_cast<const std::uint8_t*>(bits);
  madeFrom_.assign(from, from + size);
  width_ = width;
  height_ = height;
  color_ = color;
  match_ = match;
  mask_ = std::move(mask);
  image_ = std::move(image);
}

void TransparentMask::Draw(HDC dc, int x, int y) const {
  if (!mask_) return;
  const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  MemoryDC source;
  {
    // Black where the bitmap is drawn, the destination kept where it is transparent...
    SelectedObject selected(source.Get(), mask_.Get());
    BitBlt(dc, x, y, width_, height_, source.Get(), 0, 0, SRCAND);
  }
  {
    // ...then the pixels added in, the transparent ones black so they change nothing.
    SelectedObject selected(source.Get(), image_.Get());
    BitBlt(dc, x, y, width_, height_, source.Get(), 0, 0, SRCPAINT);
  }
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
}

}  // namespace fw
