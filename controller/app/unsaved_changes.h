// What the main window's Save button shows, red for unsaved changes, and the close question asks about. Two kinds
// of change count: those marked as they are made (a CDU role, an axis function, a per-function record), which only
// Save clears; and the settings the window shows, compared with the settings as last read or saved, so that a
// setting changed and changed back counts as unchanged. The CDU roles the user changed since the last Save are
// also kept over a reload of the assignments file (the aircraft switch).
#pragma once

#include <array>

#include "controller/app/settings.h"

namespace trelvik {

// The CDU roles: captain, first officer, observers 1 to 3.
inline constexpr int kCduRoles = 5;

struct UnsavedChanges {
  bool marked = false;
  std::array<bool, kCduRoles> cdu_roles_changed{};
  ProgramSettings saved_settings;
};

}  // namespace trelvik
