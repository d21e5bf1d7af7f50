/*
 * Keeps an image as a DIB section with direct access to its pixels, and loads, converts, saves and
 * draws it. Operations that change the size, depth or content build a new DIB first and hand it to
 * Replace, which swaps the handle, pixel pointer, size and format together. GDI lets a bitmap be
 * selected into one DC at a time, so the canvas must give up its DC before the bitmap is used in
 * another. Drawing is batched by GDI, so GdiFlush comes before the pixels are touched directly.
 * Rows lie top-down in memory, while files are written bottom-up.
 */
#include "framework/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/object.h"
#include "framework/streams/resource_stream.h"

namespace fw {

namespace {

// pf15bit shares 16 bits with pf16bit, so the depth alone does not identify the format.
int BitCountOf(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;  // pfDevice and pf32bit
  }
}

// Not an exact inverse of BitCountOf: 32 gives pf32bit, never pfDevice, and 16 gives pfCustom.
// LoadPackedDib passes no 16, since it converts such images to 24 bits.
TPixelFormat FormatOfBitCount(int bitCount) {
  switch (bitCount) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    default: return pfCustom;
  }
}

const RGBQUAD kBlackAndWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};

std::vector<RGBQUAD> DefaultColors(int bitCount) {
  if (bitCount == 1) return {std::begin(kBlackAndWhite), std::end(kBlackAndWhite)};
  return {};
}

// Paints the new DIB white and copies what fits of source into it (GDI converts between depths).
void CopyPixels(HBITMAP source, HBITMAP target, int width, int height) {
  // Neither bitmap may be selected into another DC at this point. Growing from 10 to 15 pixels
  // wide leaves columns 10 to 14 white.
  MemoryDC to;
  SelectedObject selectedTarget(to.Get(), target);
  PatBlt(to.Get(), 0, 0, width, height, WHITENESS);
  if (source != nullptr) {
    MemoryDC from;
    SelectedObject selectedSource(from.Get(), source);
    BitBlt(to.Get(), 0, 0, width, height, from.Get(), 0, 0, SRCCOPY);
  }
}

constexpr WORD kBmpSignature = 0x4D42;  // "BM"

}  // namespace

// The canvas draws on a memory DC that holds the bitmap while the canvas is in use.
class TBitmap::BitmapCanvas : public TCanvas {
 public:
  explicit BitmapCanvas(TBitmap* owner) : owner_(owner) {}
  ~BitmapCanvas() override { Release(); }
  // The order matters: the canvas forgets the handle, the bitmap is deselected, and then the DC
  // goes. The canvas object itself stays usable, and CreateHandle builds a new DC when one is
  // needed.
  void Release() {
    SetHandle(nullptr);
    selected_.reset();
    dc_.reset();
  }

 protected:
  void CreateHandle() override {
    if (owner_->Empty()) throw EInvalidOperation("Canvas of an empty bitmap");
    dc_ = std::make_unique<MemoryDC>();
    selected_ = std::make_unique<SelectedObject>(dc_->Get(), owner_->Handle());
    SetHandle(dc_->Get());
  }

 private:
  TBitmap* owner_;
  std::unique_ptr<MemoryDC> dc_;
  std::unique_ptr<SelectedObject> selected_;
};

TBitmap::TBitmap() = default;
// Defined here, where BitmapCanvas is a complete type, so that canvas_ can be destroyed.
TBitmap::~TBitmap() = default;

TGraphic* TBitmap::NewGraphic() const { return Create<TBitmap>(); }

// The canvas is made once and kept; ReleaseCanvasDC drops its DC but leaves the returned pointer
// valid while the bitmap lives.
TCanvas* TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<BitmapCanvas>(this);
  return canvas_.get();
}

void TBitmap::ReleaseCanvasDC() {
  if (canvas_) canvas_->Release();
}

int TBitmap::BitCount() const { return BitCountOf(pixelFormat_); }

// Takes ownership of dib; bits must point into it. The canvas lets go first because a bitmap still
// selected in a DC cannot be deleted, and Changed comes last so that listeners see the new state
// complete.
void TBitmap::Replace(GdiObject<HBITMAP> dib, void* bits, int width, int height, TPixelFormat format) {
  ReleaseCanvasDC();
  transparentMask_.Reset();
  bitmap_ = std::move(dib);
  bits_ = bits;
  width_ = width;
  height_ = height;
  pixelFormat_ = format;
  Changed(this);
}

void TBitmap::SetSize(int AWidth, int AHeight) {
  // Negative sizes count as zero, but the other dimension is kept: SetSize(-5, 20) leaves a bitmap
  // of 0 by 20 without a DIB.
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (AWidth == width_ && AHeight == height_) return;
  ReleaseCanvasDC();
  if (AWidth == 0 || AHeight == 0) {
    Replace(GdiObject<HBITMAP>(), nullptr, AWidth, AHeight, pixelFormat_);
    return;
  }
  const int bitCount = BitCount();
  // An existing bitmap passes its colour table on, so the palette survives a resize.
  const std::vector<RGBQUAD> colors = bitmap_ ? DibColorTable(bitmap_.Get(), bitCount) : DefaultColors(bitCount);
  void* bits = nullptr;
  GdiObject<HBITMAP> dib = CreateDib(AWidth, AHeight, bitCount, colors, &bits);
  CopyPixels(bitmap_.Get(), dib.Get(), AWidth, AHeight);
  Replace(std::move(dib), bits, AWidth, AHeight, pixelFormat_);
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == pixelFormat_) return;
  // Depths of 4 and 8 bits can come from loading an image but cannot be chosen here.
  if (value != pfDevice && value != pf1bit && value != pf24bit && value != pf32bit) {
    throw EInvalidGraphic("Unsupported pixel format");
  }
  // Without pixels there is nothing to convert; the format is only noted and used by the next
  // SetSize.
  if (Empty()) {
    pixelFormat_ = value;
    Changed(this);
    return;
  }
  ReleaseCanvasDC();
  const int bitCount = BitCountOf(value);
  void* bits = nullptr;
  // pfDevice and pf32bit have the same depth but still differ: CarriesAlpha looks for alpha in
  // pf32bit alone.
  GdiObject<HBITMAP> dib = CreateDib(width_, height_, bitCount, DefaultColors(bitCount), &bits);
  CopyPixels(bitmap_.Get(), dib.Get(), width_, height_);
  Replace(std::move(dib), bits, width_, height_, value);
}

// Rows are padded to four bytes: at 24 bits and width 5 a row takes 16 bytes rather than 15, so
// row 2 starts at byte 32. The pointer is good until the DIB is replaced, and GDI drawing done
// after this call needs another flush before the pixels are read.
void* TBitmap::ScanLine(int y) {
  if (Empty() || y < 0 || y >= height_) throw EInvalidGraphic("Scan line index out of range");
  GdiFlush();
  return static_cast<std::uint8_t*>(bits_) +
         static_cast<size_t>(y) * static_cast<size_t>(DibStride(width_, BitCount()));
}

// Copies the pixels, so source stays with the caller; it must not be selected into a DC meanwhile.
// The result is pfDevice, so Draw does not look for alpha in it.
void TBitmap::LoadFromHandle(HBITMAP source) {
  BITMAP info{};
  if (source == nullptr || GetObjectA(source, sizeof(info), &info) == 0) {
    throw EInvalidOperation("Not a bitmap");
  }
  void* bits = nullptr;
  GdiObject<HBITMAP> dib = CreateDib(info.bmWidth, info.bmHeight, 32, {}, &bits);
  CopyPixels(source, dib.Get(), info.bmWidth, info.bmHeight);
  Replace(std::move(dib), bits, info.bmWidth, info.bmHeight, pfDevice);
}

// data: a BITMAPINFO (any header size) with its colour table; pixels: its rows as the header lays them out.
void TBitmap::LoadPackedDib(const std::uint8_t* data, size_t size, const std::uint8_t* pixels, size_t pixelBytes) {
  const auto invalid = [] { return EInvalidGraphic("Bitmap image is not valid"); };
  // Twelve bytes are enough to read the header size below; the stricter test on that size then
  // rules out the old core header and makes it possible to copy a full BITMAPINFOHEADER.
  if (size < sizeof(BITMAPCOREHEADER)) throw invalid();
  DWORD headerSize = 0;
  std::memcpy(&headerSize, data, sizeof(headerSize));
  if (headerSize < sizeof(BITMAPINFOHEADER) || headerSize > size) throw invalid();
  BITMAPINFOHEADER header{};
  std::memcpy(&header, data, sizeof(header));
  const int width = header.biWidth;
  // A negative height marks top-down rows. Only the magnitude is taken here; the copied header
  // keeps the sign, and SetDIBits orders the rows by it.
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const int bitCount = header.biBitCount;
  if (width <= 0 || height <= 0 || width > 0x8000 || height > 0x8000 || header.biPlanes != 1) throw invalid();
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
    throw invalid();
  }
  size_t colorCount = 0;
  // A count of zero means a full table, 256 colours at 8 bits. Above 8 bits no table is counted,
  // whatever biClrUsed says.
  if (bitCount <= 8) colorCount = header.biClrUsed != 0 ? header.biClrUsed : (size_t{1} << bitCount);
  if (colorCount > 256) throw invalid();
  // With the plain 40-byte header three colour masks follow it; larger headers hold the masks
  // inside.
  size_t masks = header.biCompression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER) ? 3 : 0;
  // Examples: 4 bits with a full table end at 40 + 16 * 4 = 104, and 16 bits with masks at 40 + 3
  // * 4 = 52.
  const size_t tableEnd = headerSize + (masks + colorCount) * sizeof(RGBQUAD);
  if (tableEnd > size) throw invalid();
  const bool compressed = header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4;
  // The length of run-length data cannot be computed from the dimensions, so the header must give
  // it; a zero there is refused below. Uncompressed images use the computed size and ignore
  // biSizeImage.
  const size_t needed = compressed ? header.biSizeImage
                                   : static_cast<size_t>(DibStride(width, bitCount)) * static_cast<size_t>(height);
  // No separate pixel pointer means the rows follow the colour table directly, as they do in
  // resources.
  if (pixels == nullptr) {
    pixels = data + tableEnd;
    pixelBytes = size - tableEnd;
  }
  if (needed == 0 || pixelBytes < needed) throw invalid();

  // The header as GDI reads it, with its colour table: copied so it is aligned.
  std::vector<std::uint8_t> info(data, data + tableEnd);
  std::vector<RGBQUAD> colors(colorCount);
  if (colorCount > 0) std::memcpy(colors.data(), info.data() + headerSize, colorCount * sizeof(RGBQUAD));

  // 16-bit, bit-field and run-length images are converted to 24 bits; the rest keep their depth
  // and, up to 8 bits, their colours.
  const bool keepDepth = bitCount != 16 && header.biCompression != BI_BITFIELDS && !compressed;
  const int targetBits = keepDepth ? bitCount : 24;
  void* bits = nullptr;
  GdiObject<HBITMAP> dib = CreateDib(width, height, targetBits, colors, &bits);
  MemoryDC dc;
  // GDI does the decoding and depth conversion here. The new DIB must not be selected into a DC
  // while it runs.
  if (SetDIBits(dc.Get(), dib.Get(), 0, static_cast<UINT>(height), pixels,
                reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS) == 0) {
    throw invalid();
  }
  // Reached only after everything has succeeded, so a failed load leaves the earlier image in
  // place.
  Replace(std::move(dib), bits, width, height, FormatOfBitCount(targetBits));
}

// Reads from the current position to the end of the stream, so anything stored behind the image is
// consumed too. At least 14 + 40 = 54 bytes are required, and the upper limit keeps the count
// within the 32-bit length of ReadBuffer.
void TBitmap::LoadFromStream(TStream* Stream) {
  const std::int64_t left = Stream->Size() - Stream->Position();
  if (left < static_cast<std::int64_t>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) || left > 0x7FFFFFFF) {
    throw EInvalidGraphic("Bitmap image is not valid");
  }
  std::vector<std::uint8_t> bytes(static_cast<size_t>(left));
  Stream->ReadBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  BITMAPFILEHEADER file{};
  std::memcpy(&file, bytes.data(), sizeof(file));
  // bfOffBits counts from the start of the file header, so it can be neither smaller than that
  // header nor beyond the bytes read.
  if (file.bfType != kBmpSignature || file.bfOffBits < sizeof(file) || file.bfOffBits > bytes.size()) {
    throw EInvalidGraphic("Bitmap image is not valid");
  }
  const std::uint8_t* info = bytes.data() + sizeof(file);
  // The header part ends where the pixels begin: an offset of 1078 leaves 1064 bytes, which is 40
  // for the header and 1024 for 256 colours.
  LoadPackedDib(info, file.bfOffBits - sizeof(file), bytes.data() + file.bfOffBits, bytes.size() - file.bfOffBits);
}

void TBitmap::SaveToStream(TStream* Stream) {
  // An empty bitmap writes nothing at all, not even a header.
  if (Empty()) return;
  ReleaseCanvasDC();
  GdiFlush();
  const int bitCount = BitCount();
  const std::vector<RGBQUAD> colors = DibColorTable(bitmap_.Get(), bitCount);
  const int stride = DibStride(width_, bitCount);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = width_;
  info.biHeight = height_;  // bottom-up, as BMP files usually are
  info.biPlanes = 1;
  info.biBitCount = static_cast<WORD>(bitCount);
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(stride * height_);
  info.biClrUsed = static_cast<DWORD>(colors.size());
  BITMAPFILEHEADER file{};
  file.bfType = kBmpSignature;
  // 14 + 40 = 54 without a colour table, 62 with two colours.
  file.bfOffBits = static_cast<DWORD>(sizeof(file) + sizeof(info) + colors.size() * sizeof(RGBQUAD));
  file.bfSize = file.bfOffBits + info.biSizeImage;
  Stream->WriteBuffer(&file, sizeof(file));
  Stream->WriteBuffer(&info, sizeof(info));
  if (!colors.empty()) Stream->WriteBuffer(colors.data(), static_cast<std::int32_t>(colors.size() * sizeof(RGBQUAD)));
  // The last row goes first, to match the positive height in the header; each row is written with
  // its padding.
  for (int y = height_ - 1; y >= 0; --y) Stream->WriteBuffer(ScanLine(y), stride);
}

// A bitmap resource has no file header, so null is passed and the pixels are found behind the
// colour table.
void TBitmap::LoadFromResourceName(HINSTANCE Instance, const std::string& ResName) {
  TResourceStream resource(Instance, ResName, RT_BITMAP);
  LoadPackedDib(static_cast<const std::uint8_t*>(resource.Memory()), static_cast<size_t>(resource.Size()), nullptr,
                0);
}

void TBitmap::LoadFromResourceID(HINSTANCE Instance, int ResID) {
  TResourceStream resource(Instance, ResID, RT_BITMAP);
  LoadPackedDib(static_cast<const std::uint8_t*>(resource.Memory()), static_cast<size_t>(resource.Size()), nullptr,
                0);
}

// Makes an independent copy of the pixels; null empties the bitmap, and sources that are not
// bitmaps are left to the base class.
void TBitmap::Assign(TPersistent* Source) {
  if (Source == nullptr) {
    SetSize(0, 0);
    return;
  }
  auto* other = dynamic_cast<TBitmap*>(Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  if (other == this) return;
  transparentMode_ = other->transparentMode_;
  transparentColor_ = other->transparentColor_;
  TGraphic::SetTransparent(other->Transparent());
  if (other->Empty()) {
    pixelFormat_ = other->pixelFormat_;
    SetSize(0, 0);
    // SetSize returns without a notice when the size is already zero, yet the format or
    // transparency may have changed.
    Changed(this);
    return;
  }
  other->ReleaseCanvasDC();
  const int bitCount = other->BitCount();
  void* bits = nullptr;
  GdiObject<HBITMAP> dib =
      CreateDib(other->width_, other->height_, bitCount, DibColorTable(other->Handle(), bitCount), &bits);
  // Drawing still queued for the source must reach its memory before the copy. Both DIBs have the
  // same size and depth, so one block copy covers all rows and keeps any alpha bytes.
  GdiFlush();
  std::memcpy(bits, other->bits_,
              static_cast<size_t>(DibStride(other->width_, bitCount)) * static_cast<size_t>(other->height_));
  Replace(std::move(dib), bits, other->width_, other->height_, other->pixelFormat_);
}

// The mode is changed through the colour, since SetTransparentColor derives one from the other.
// Going to tmFixed on a bitmap with pixels freezes the colour that automatic mode finds at that
// moment.
void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (transparentMode_ == value) return;
  if (value == tmAuto) {
    SetTransparentColor(clDefault);
  } else {
    SetTransparentColor(TransparentColor());
  }
}

TColor TBitmap::TransparentColor() {
  if (transparentMode_ == tmFixed || Empty()) return transparentColor_;
  // Automatic mode takes the bottom left pixel. Reading it selects the bitmap into the canvas DC,
  // so callers must release that DC before selecting the bitmap elsewhere.
  return Canvas()->Pixels(0, height_ - 1);
}

void TBitmap::SetTransparentColor(TColor value) {
  // clDefault is the marker for automatic mode; any other colour fixes the mode.
  const TTransparentMode mode = value == clDefault ? tmAuto : tmFixed;
  if (transparentColor_ == value && transparentMode_ == mode) return;
  transparentColor_ = value;
  transparentMode_ = mode;
  Changed(this);
}

// Rows of 32-bit pixels have no padding, so the pixels can be scanned as one array. A single
// nonzero alpha byte is enough; if all are zero, the image counts as having no alpha and is drawn
// opaque.
bool TBitmap::CarriesAlpha() {
  if (pixelFormat_ != pf32bit || Empty()) return false;
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits_);
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  return std::any_of(pixels, pixels + count, [](std::uint32_t p) { return (p & 0xFF000000u) != 0; });
}

// The pixels drawn are compared with those the mask was made of, so drawing on the canvas or through
// ScanLine between two draws is seen; the mask is made again too when the drawn size or the kind of
// destination changes. Destinations of other depths are left to the platform.
void TBitmap::DrawTransparent(HDC dc, const TRect& rect, COLORREF color) {
  const TransparentMatch match = TransparentMatchOf(dc);
  if (match == TransparentMatch::Other) {
    MemoryDC source;
    SelectedObject selected(source.Get(), bitmap_.Get());
    TransparentBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), source.Get(), 0, 0, width_, height_, color);
    return;
  }
  // The comparison with the mask's source pixels must see finished drawing.
  GdiFlush();
  const size_t size = static_cast<size_t>(DibStride(width_, BitCount())) * static_cast<size_t>(height_);
  if (!transparentMask_.MadeFrom(bits_, size, color, match, rect.Width(), rect.Height())) {
    transparentMask_.Make(bitmap_.Get(), width_, height_, rect.Width(), rect.Height(), bits_, size, color, match);
  }
  transparentMask_.Draw(dc, rect.Left, rect.Top);
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) { Draw(ACanvas->Handle(), Rect); }

void TBitmap::Draw(HDC dc, const TRect& rect) {
  if (Empty() || rect.IsEmpty()) return;
  // Asked before ReleaseCanvasDC, because TransparentColor may put the bitmap back into the canvas
  // DC, and selecting it into the source DC would then fail.
  const TColor transparent = Transparent() ? TransparentColor() : clNone;
  ReleaseCanvasDC();
  if (Transparent()) {
    DrawTransparent(dc, rect, ColorToRGB(transparent));
    return;
  }
  MemoryDC source;
  SelectedObject selected(source.Get(), bitmap_.Get());
  if (CarriesAlpha()) {
    // Constant alpha 255 leaves the blending to each pixel's own alpha; AlphaBlend expects the
    // colours to be premultiplied by it.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), source.Get(), 0, 0, width_, height_, blend);
  } else {
    // When shrinking, this mode drops rows and columns instead of combining their colours. The DC
    // belongs to the caller, so its old mode is put back.
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), source.Get(), 0, 0, width_, height_, SRCCOPY);
    SetStretchBltMode(dc, oldMode);
  }
}

}  // namespace fw
