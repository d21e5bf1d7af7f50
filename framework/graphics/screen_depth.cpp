/*
 * Caches the screen's colour depth in an atomic where 0 means not yet known, so storing 0 makes
 * the next read ask the system again.
 */
#include "framework/graphics/screen_depth.h"

#include <windows.h>

#include <atomic>

#include "framework/graphics/gdi_handles.h"

namespace fw {

namespace {

std::atomic<int> screenBits{0};  // 0 until asked or told

}  // namespace

int ScreenBitsPerPixel() {
  int bits = screenBits.load();
  if (bits == 0) {
    WindowDC screen(nullptr);
    bits = GetDeviceCaps(screen.Get(), BITSPIXEL);
    screenBits.store(bits);
  }
  return bits;
}

void SetScreenBitsPerPixel(int bits) { screenBits.store(bits); }

}  // namespace fw
