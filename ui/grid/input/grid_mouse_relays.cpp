// The small pieces of the mouse handling: the single modifier the grid reports and the select-all hook.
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

}  // namespace ui
