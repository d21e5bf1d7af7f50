/*
 * Answers the three display services from Win32. Both monitor lookups turn their point or
 * rectangle into a monitor handle and share SystemMonitorArea, so they fill in the same fields and
 * use the same fallback.
 */
#include "framework/services/screenmetrics.h"

namespace fw {

namespace {

SIZE SystemScreenSize() { return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// The monitor's areas; when the system names none, the primary screen's bounds and the system's work area.
MonitorArea SystemMonitorArea(HMONITOR monitor) {
  MonitorArea area;
  MONITORINFO info{};
  // GetMonitorInfoA requires the structure's size to be set before the call and fails without it.
  info.cbSize = sizeof(info);
  if (monitor != nullptr && GetMonitorInfoA(monitor, &info)) {
    area.Handle = monitor;
    area.Bounds = info.rcMonitor;
    area.WorkArea = info.rcWork;
    return area;
  }
  const SIZE screen = SystemScreenSize();
  // Handle stays null on this path, which is how a caller can tell the fallback from a real
  // monitor.
  area.Bounds = RECT{0, 0, screen.cx, screen.cy};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area.WorkArea, 0)) area.WorkArea = area.Bounds;
  return area;
}

MonitorArea SystemNearestMonitor(POINT screenPoint) {
  return SystemMonitorArea(MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST));
}

MonitorArea SystemNearestMonitorToRect(RECT screenRect) {
  return SystemMonitorArea(MonitorFromRect(&screenRect, MONITOR_DEFAULTTONEAREST));
}

}  // namespace

constinit Service<SIZE()> ScreenSize{&SystemScreenSize};
constinit Service<MonitorArea(POINT)> NearestMonitor{&SystemNearestMonitor};
constinit Service<MonitorArea(RECT)> NearestMonitorToRect{&SystemNearestMonitorToRect};

}  // namespace fw
