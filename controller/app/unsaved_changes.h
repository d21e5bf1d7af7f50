// What the main window's Save button shows, red for unsaved changes, and the close question asks about: both read
// one comparison (TZedArave::AssignmentsChanged) of what Save writes, as the window shows it, with what was last
// read or saved: the settings and the CDU roles Save writes (the captain, the first officer and the first observer),
// and the per-function records with their saved copies. A change is never marked as it is made, so one changed and
// changed back counts as unchanged; what Save does not write (the second and third observers, the axis functions)
// never counts, since Save would clear it without keeping it. The CDU roles the user changed since the last Save are
// also kept over a reload of the assignments file (the aircraft switch).
#pragma once

#include <array>
#include <string>

#include "controller/app/settings.h"

namespace trelvik {

// The CDU roles: captain, first officer, observers 1 to 3.
inline constexpr int kCduRoles = 5;
// The CDU roles Save writes: the first three of them (captain, first officer, observer 1).
inline constexpr int kSavedCduRoles = 3;
// The board of each CDU role Save writes, in that order ("" for none).
using CduRoleBoards = std::array<std::string, kSavedCduRoles>;

struct UnsavedChanges {
  ProgramSettings saved_settings;
  CduRoleBoards saved_cdu_roles;
};

}  // namespace trelvik
