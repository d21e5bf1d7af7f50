#pragma once
// The screen's bits per pixel, asked of the system once and afterwards told by the top-level windows
// hearing WM_DISPLAYCHANGE (whose wParam carries the new depth). Asking a window DC instead costs a
// monitor look-up each time on some platforms.

namespace fw {

int ScreenBitsPerPixel();
void SetScreenBitsPerPixel(int bits);

}  // namespace fw
