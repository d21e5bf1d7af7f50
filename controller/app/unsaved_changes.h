// What the main window's Save button shows, red for unsaved changes, and the close question asks about: both read
// one comparison (TZedArave::AssignmentsChanged). Two kinds of change count: those marked as they are made (an axis
// function, a per-function record), which only Save clears; and what the window shows, compared with what was last
// read or saved: the settings and the CDU roles, so that one changed and changed back counts as unchanged. The CDU
// roles the user changed since the last Save are also kept over a reload of the assignments file (the aircraft
// switch).
#pragma once

#include <array>
#include <string>

#include "controller/app/settings.h"

namespace trelvik {

// The CDU roles: captain, first officer, observers 1 to 3.
inline constexpr int kCduRoles = 5;
// The board of each CDU role, in that order ("" for none).
using CduRoleBoards = std::array<std::string, kCduRoles>;

struct UnsavedChanges {
  bool marked = false;
  ProgramSettings saved_settings;
  CduRoleBoards saved_cdu_roles;
};

}  // namespace trelvik
