#include "controller/app/window_place.h"

#include <algorithm>

namespace trelvik {

fw::TPoint NormalWindowPlace(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!GetWindowPlacement(window, &placement)) {
    RECT now{};
    GetWindowRect(window, &now);
    return fw::TPoint{now.left, now.top};
  }
  const RECT& normal = placement.rcNormalPosition;
  fw::TPoint place{normal.left, normal.top};
  // Except for tool windows, the normal place is counted from the work area's corner, which a task bar at
  // the screen's left or top moves away from the screen's.
  if ((GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromRect(&normal, MONITOR_DEFAULTTONEAREST), &monitor)) {
      place.X += monitor.rcWork.left - monitor.rcMonitor.left;
      place.Y += monitor.rcWork.top - monitor.rcMonitor.top;
    }
  }
  return place;
}

fw::TRect HeightWithinWorkArea(HWND window, int height) {
  RECT now{};
  GetWindowRect(window, &now);
  fw::TRect bounds{now.left, now.top, now.right, now.top + height};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return bounds;
  const RECT& work = monitor.rcWork;
  const int fitting = std::min<int>(height, work.bottom - work.top);
  const int top = std::max<int>(std::min<int>(now.top, work.bottom - fitting), work.top);
  return fw::TRect{now.left, top, now.right, top + fitting};
}

}  // namespace trelvik
