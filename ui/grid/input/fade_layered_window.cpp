#include "ui/grid/input/fade_layered_window.h"

#include "framework/graphics/gdi_handles.h"
#include "ui/foundation/draw_utils.h"

namespace ui {

void FadeLayeredWindow(HWND Window, COLORREF ColorKey, BYTE Alpha, const fw::TRect& Rect) {
  const fw::WindowDC windowDC(Window);
  ::SetWindowLongPtrA(Window, GWL_EXSTYLE, ::GetWindowLongPtrA(Window, GWL_EXSTYLE) | WS_EX_LAYERED);
  CallSetLayeredWindowAttributes(Window, ColorKey, Alpha, LWA_ALPHA);
  const fw::WindowDC screen(nullptr);
  SIZE size{Rect.Width(), Rect.Height()};
  POINT source{Rect.Left, Rect.Top};
  BLENDFUNCTION blend{};
  // Its answer does not matter: the attributes set above already give the window its opacity.
  CallUpdateLayeredWindow(Window, screen.Get(), nullptr, &size, windowDC.Get(), &source, ColorKey, &blend, ULW_ALPHA);
}

}  // namespace ui
