// Transparent bitmap drawing compared pixel by pixel with the platform's GdiTransparentBlt: random
// bitmaps of every depth, stretched or not, with their transparent colour present, absent or
// everywhere, drawn onto random backgrounds in memory and window DCs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/dib.h"
#include "framework/graphics/gdi_handles.h"

namespace fw {
namespace {

constexpr int kTargetSize = 64;

enum class Presence { Present, Absent, Everywhere };

struct DrawCase {
  TPixelFormat format;
  int width;
  int height;
  TRect rect;
  Presence presence;
  bool window;
  int targetBits;  // of a memory target; 0: a device bitmap
  std::string Describe() const {
    return "format " + std::to_string(format) + " size " + std::to_string(width) + "x" + std::to_string(height) +
           " rect " + std::to_string(rect.Left) + "," + std::to_string(rect.Top) + " " + std::to_string(rect.Width()) +
           "x" + std::to_string(rect.Height()) + " presence " + std::to_string(static_cast<int>(presence)) +
           (window ? " window" : " memory of " + std::to_string(targetBits) + " bits");
  }
};

// A DIB section the draws land on, seen through a memory DC or copied to and from a window's DC or a
// device bitmap like the screen's.
class Target {
 public:
  Target(HWND window, int bitCount, bool deviceBitmap = false) : window_(window) {
    bitmap_ = CreateDib(kTargetSize, kTargetSize, bitCount, {}, &bits_);
    size_ = static_cast<size_t>(DibStride(kTargetSize, bitCount)) * kTargetSize;
    selected_.emplace(memory_.Get(), bitmap_.Get());
    if (deviceBitmap) {
      device_ = GdiObject<HBITMAP>(CreateCompatibleBitmap(WindowDC(nullptr).Get(), kTargetSize, kTargetSize));
      deviceSelected_.emplace(deviceDC_.Get(), device_.Get());
    }
  }
  size_t Size() const { return size_; }
  std::uint8_t* Pixels() {
    GdiFlush();
    return static_cast<std::uint8_t*>(bits_);
  }
  // Fills with the background, draws through the DC and returns what landed.
  template <typename DrawFn>
  std::vector<std::uint8_t> Draw(const std::vector<std::uint8_t>& background, DrawFn draw) {
    std::copy(background.begin(), background.end(), Pixels());
    if (device_) {
      BitBlt(deviceDC_.Get(), 0, 0, kTargetSize, kTargetSize, memory_.Get(), 0, 0, SRCCOPY);
      draw(deviceDC_.Get());
      BitBlt(memory_.Get(), 0, 0, kTargetSize, kTargetSize, deviceDC_.Get(), 0, 0, SRCCOPY);
    } else if (window_ == nullptr) {
      draw(memory_.Get());
    } else {
      WindowDC dc(window_);
      BitBlt(dc.Get(), 0, 0, kTargetSize, kTargetSize, memory_.Get(), 0, 0, SRCCOPY);
      draw(dc.Get());
      BitBlt(memory_.Get(), 0, 0, kTargetSize, kTargetSize, dc.Get(), 0, 0, SRCCOPY);
    }
    const std::uint8_t* pixels = Pixels();
    return {pixels, pixels + size_};
  }

 private:
  HWND window_;
  void* bits_ = nullptr;
  size_t size_ = 0;
  GdiObject<HBITMAP> bitmap_;
  MemoryDC memory_;
  std::optional<SelectedObject> selected_;
  GdiObject<HBITMAP> device_;
  MemoryDC deviceDC_;
  std::optional<SelectedObject> deviceSelected_;
};

class TransparentDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, kTargetSize, kTargetSize,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { DestroyWindow(window_); }

  TColor RandomColor() { return static_cast<TColor>(random_() & 0xFFFFFFu); }

  // Fills the bitmap from a few colours so the transparent one can be present, absent or everywhere.
  void Fill(TBitmap& bitmap, const DrawCase& c, TColor transparent) {
    // A colour next to the transparent one: equal to it once reduced to fewer bits.
    std::vector<TColor> colors{RandomColor(), RandomColor(), transparent ^ 0x010101};
    if (c.presence == Presence::Present) colors.push_back(transparent);
    if (c.format == pf1bit) colors = {clBlack, clWhite};
    TCanvas* canvas = bitmap.Canvas();
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        TColor color = colors[random_() % colors.size()];
        if (c.presence == Presence::Everywhere) color = transparent;
        if (c.presence == Presence::Absent && color == transparent) color = transparent ^ 1;
        canvas->SetPixels(x, y, color);
      }
    }
    if (c.format == pf32bit && random_() % 2 == 0) {  // alpha the drawing must not blend with
      for (int y = 0; y < c.height; ++y) {
        auto* row = static_cast<std::uint32_t*>(bitmap.ScanLine(y));
        for (int x = 0; x < c.width; ++x) row[x] |= (random_() & 0xFFu) << 24;
      }
    }
    if (c.presence == Presence::Present) {
      canvas->SetPixels(static_cast<int>(random_() % static_cast<unsigned>(c.width)), 0, transparent);
    }
  }

  DrawCase RandomCase() {
    const TPixelFormat formats[] = {pfDevice, pf1bit, pf24bit, pf32bit};
    DrawCase c{};
    c.format = formats[random_() % 4];
    c.width = 1 + static_cast<int>(random_() % 40);
    c.height = 1 + static_cast<int>(random_() % 40);
    const bool stretched = random_() % 2 == 0;
    const int w = stretched ? 1 + static_cast<int>(random_() % 60) : c.width;
    const int h = stretched ? 1 + static_cast<int>(random_() % 60) : c.height;
    const int left = static_cast<int>(random_() % 70) - 10;  // now and then partly outside
    const int top = static_cast<int>(random_() % 70) - 10;
    c.rect = TRect{left, top, left + w, top + h};
    c.presence = static_cast<Presence>(random_() % 3);
    c.window = random_() % 2 == 0;
    const int depths[] = {32, 32, 24, 16, 0};  // 16 bits are drawn by the platform itself
    c.targetBits = depths[random_() % 5];
    return c;
  }

  // Our drawing and the platform's on the same background; the DC's colours and mode are random and
  // must be left as they were.
  void ExpectSamePixels(TBitmap& bitmap, const DrawCase& c, Target& target,
                        const std::vector<std::uint8_t>& background) {
    const auto text = static_cast<COLORREF>(RandomColor());
    const auto back = static_cast<COLORREF>(RandomColor());
    const int modes[] = {BLACKONWHITE, COLORONCOLOR, HALFTONE};
    const int mode = modes[random_() % 3];
    const auto prepare = [&](HDC dc) {
      SetTextColor(dc, text);
      SetBkColor(dc, back);
      SetStretchBltMode(dc, mode);
    };
    bool kept = true;
    const std::vector<std::uint8_t> ours = target.Draw(background, [&](HDC dc) {
      prepare(dc);
      bitmap.Draw(dc, c.rect);
      kept = GetTextColor(dc) == text && GetBkColor(dc) == back && GetStretchBltMode(dc) == mode;
    });
    EXPECT_TRUE(kept) << c.Describe();
    const COLORREF transparent = ColorToRGB(bitmap.TransparentColor());
    TBitmap copy;  // the same pixels, never selected into a canvas's DC
    copy.Assign(&bitmap);
    const std::vector<std::uint8_t> platform = target.Draw(background, [&](HDC dc) {
      prepare(dc);
      MemoryDC source;
      SelectedObject selected(source.Get(), copy.Handle());
      GdiTransparentBlt(dc, c.rect.Left, c.rect.Top, c.rect.Width(), c.rect.Height(), source.Get(), 0, 0, c.width,
                        c.height, transparent);
    });
    int differing = 0;
    int first = -1;
    for (size_t i = 0; i < ours.size(); ++i) {
      if (ours[i] == platform[i]) continue;
      if (first < 0) first = static_cast<int>(i);
      ++differing;
    }
    EXPECT_EQ(differing, 0) << c.Describe() << " first at byte " << first << " ours " << std::hex
                            << (first >= 0 ? ours[static_cast<size_t>(first)] : 0) << " platform "
                            << (first >= 0 ? platform[static_cast<size_t>(first)] : 0);
  }

  HWND window_ = nullptr;
  std::mt19937 random_{20261215};
};

TEST_F(TransparentDrawing, DrawsTheSamePixelsAsThePlatformAndFollowsChangedPixels) {
  Target memory32(nullptr, 32);
  Target memory24(nullptr, 24);
  Target memory16(nullptr, 16);
  Target device(nullptr, 32, true);
  Target onWindow(window_, 32);
  for (int i = 0; i < 300; ++i) {
    const DrawCase c = RandomCase();
    TBitmap bitmap;
    bitmap.SetPixelFormat(c.format);
    bitmap.SetSize(c.width, c.height);
    const TColor transparent = c.format == pf1bit ? (random_() % 2 == 0 ? clBlack : clWhite) : RandomColor();
    Fill(bitmap, c, transparent);
    bitmap.SetTransparent(true);
    if (c.presence != Presence::Everywhere && random_() % 2 == 0) {
      bitmap.SetTransparentColor(transparent);
    } else if (c.presence == Presence::Everywhere || c.presence == Presence::Present) {
      // tmAuto: the bottom-left pixel's colour
      bitmap.Canvas()->SetPixels(0, c.height - 1, transparent);
    }
    Target& target = c.window                ? onWindow
                     : c.targetBits == 32    ? memory32
                     : c.targetBits == 24    ? memory24
                     : c.targetBits == 16    ? memory16
                                             : device;
    std::vector<std::uint8_t> background(target.Size());
    for (std::uint8_t& byte : background) byte = static_cast<std::uint8_t>(random_());
    ExpectSamePixels(bitmap, c, target, background);

    // Pixels changed through the canvas or a scan line between two draws are drawn as they are now.
    const int x = static_cast<int>(random_() % static_cast<unsigned>(c.width));
    const int y = static_cast<int>(random_() % static_cast<unsigned>(c.height));
    if (random_() % 2 == 0) {
      bitmap.Canvas()->SetPixels(x, y, bitmap.Canvas()->Pixels(x, y) == clBlack ? clWhite : clBlack);
    } else {
      static_cast<std::uint8_t*>(bitmap.ScanLine(y))[0] ^= 0xFF;  // as a caller writing pixels would
    }
    ExpectSamePixels(bitmap, c, target, background);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace fw
