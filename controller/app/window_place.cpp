#include "controller/app/window_place.h"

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

}  // namespace trelvik
