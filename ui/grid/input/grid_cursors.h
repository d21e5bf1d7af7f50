#pragma once
// The grid's cursor resources: the IntelliPan anchor and directions, and the select arrows of the
// header zones. Falls back to the system's size-all (select: normal) cursor when the program lacks them.
#include <windows.h>

namespace ui {

enum TGridCursorId {
  gcPanAnchor = 8000,
  gcPanDown = 8001,
  gcPanLeft = 8002,
  gcPanRight = 8003,
  gcPanUp = 8004,
  gcPanUpRight = 8005,
  gcPanUpLeft = 8006,
  gcPanDownRight = 8007,
  gcPanDownLeft = 8008,
  gcRowSelect = 8010,
  gcColSelect = 8011,
  gcSelectAll = 8012,
};

inline HCURSOR LoadGridCursor(TGridCursorId id) {
  HCURSOR cursor = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  if (cursor != nullptr) return cursor;
  return LoadCursorA(nullptr, MAKEINTRESOURCEA(id < gcRowSelect ? 32646 : 32512));  // IDC_SIZEALL, IDC_ARROW
}

}  // namespace ui
