#include "controller/app/window_place.h"

#include <algorithm>

#include "framework/services/screenmetrics.h"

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

namespace {

// The start of a span of `length` moved as little as it must to lie within [low, high), and no longer than that.
int SpanWithin(int start, int& length, int low, int high) {
  length = std::max(0, std::min(length, high - low));
  return std::max(low, std::min(start, high - length));
}

}  // namespace

fw::TRect OnNearestWorkArea(const fw::TRect& bounds) {
  const RECT work = fw::NearestMonitorToRect(RECT{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom}).WorkArea;
  int width = bounds.Width();
  int height = bounds.Height();
  const int left = SpanWithin(bounds.Left, width, work.left, work.right);
  const int top = SpanWithin(bounds.Top, height, work.top, work.bottom);
  return fw::TRect{left, top, left + width, top + height};
}

fw::TRect HeightWithinWorkArea(HWND window, int height) {
  RECT now{};
  GetWindowRect(window, &now);
  return OnNearestWorkArea(fw::TRect{now.left, now.top, now.right, now.top + height});
}

}  // namespace trelvik
