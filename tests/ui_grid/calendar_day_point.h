// The point of a day in a month calendar's window, found through the calendar's own hit test.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace ui::testing {

// Where the calendar shows day `day` of month `month` of `year`; false where it does not.
inline bool CalendarDayPoint(HWND calendar, WORD year, WORD month, WORD day, POINT& at) {
  RECT area{};
  GetClientRect(calendar, &area);
  for (int y = area.top + 2; y < area.bottom; y += 3) {
    for (int x = area.left + 2; x < area.right; x += 3) {
      MCHITTESTINFO hit{};
      hit.cbSize = sizeof(hit);
      hit.pt = POINT{x, y};
      SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      if (hit.uHit == MCHT_CALENDARDATE && hit.st.wDay == day && hit.st.wMonth == month && hit.st.wYear == year) {
        at = hit.pt;
        return true;
      }
    }
  }
  return false;
}

}  // namespace ui::testing
