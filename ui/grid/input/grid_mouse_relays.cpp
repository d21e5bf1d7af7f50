// The small pieces of the mouse handling: the single modifier the grid reports, the select-all hook and
// the unit editor's relay.
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

fw::TShiftState TGridInput::SingleModifier() {
  const fw::TShiftState keys = fw::KeyboardShiftState();
  fw::TShiftState single;
  if (keys.Contains(fw::ssAlt)) {
    single.Include(fw::ssAlt);
  } else if (keys.Contains(fw::ssShift)) {
    single.Include(fw::ssShift);
  } else if (keys.Contains(fw::ssCtrl)) {
    single.Include(fw::ssCtrl);
  }
  return single;
}

void TVxStringGrid::SelectAllHook(fw::TGridRect&) {}

void TVxStringGrid::UnitChanged(fw::TObject*, const std::string& NewUnit) {
  FireEvent(Completed(), OnUnitChanged, this, GetRealCol(), Row(), NewUnit);
}

}  // namespace ui
