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
    if (!IntersectRect(&shown, &shown, &client)) return false;
    inner = outer;
  }
  return EqualRect(&shown, &whole) != FALSE;
}

bool ControlShown(fw::TWinControl& control) { return control.HandleAllocated() && WindowShown(control.Handle()); }

fw::TWinControl* NextShownControl(fw::TWinControl& container, fw::TWinControl* current, bool forward,
                                  bool tabStopsOnly) {
  fw::TWinControl* first = nullptr;
  for (fw::TWinControl* candidate = container.FindNextControl(current, forward, tabStopsOnly);
       candidate != nullptr && candidate != current && candidate != first;
       candidate = container.FindNextControl(candidate, forward, tabStopsOnly)) {
    if (ControlShown(*candidate)) return candidate;
    if (first == nullptr) first = candidate;
  }
  return nullptr;
}

}  // namespace trelvik
