/*
 * Decides whether a window is wholly visible by clipping its screen rectangle against each
 * ancestor's client area in turn. ControlShown extends the test to a control's visible direct
 * children, and FocusCutOff applies it to the control nearest the focused window.
 */
#include "controller/app/shown_focus.h"

#include "framework/controls/win_control.h"

namespace trelvik {

bool WindowShown(HWND window) {
  RECT whole{};
  if (!GetWindowRect(window, &whole)) return false;
  RECT shown = whole;
  for (HWND inner = window; (GetWindowLongPtrA(inner, GWL_STYLE) & WS_CHILD) != 0;) {
    if ((GetWindowLongPtrA(inner, GWL_STYLE) & WS_VISIBLE) == 0) return false;
    const HWND outer = GetAncestor(inner, GA_PARENT);
    if (outer == nullptr) return false;
    RECT client{};
    GetClientRect(outer, &client);
    MapWindowPoints(outer, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // A window 20 pixels high with only 12 inside this client area is cut to 12, so the final
    // comparison fails.
    if (!IntersectRect(&shown, &shown, &client)) return false;
    inner = outer;
  }
  return EqualRect(&shown, &whole) != FALSE;
}

bool ControlShown(fw::TWinControl& control) {
  if (!control.HandleAllocated() || !WindowShown(control.Handle())) return false;
  for (HWND part = GetWindow(control.Handle(), GW_CHILD); part != nullptr; part = GetWindow(part, GW_HWNDNEXT)) {
    if ((GetWindowLongPtrA(part, GWL_STYLE) & WS_VISIBLE) != 0 && !WindowShown(part)) return false;
  }
  return true;
}

bool FocusCutOff(HWND focus) {
  for (HWND w = focus; w != nullptr; w = GetAncestor(w, GA_PARENT)) {
    if ((GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD) == 0) break;
    if (fw::TWinControl* control = fw::FindControl(w)) return !ControlShown(*control);
  }
  // Reached when no control was found on the way up.
  return !WindowShown(focus);
}

}  // namespace trelvik
