// The grid's events a scenario may give a handler that raises: cells, the edit cycle, selection, sorting,
// filtering, nodes, the clipboard, column and row moves, the footer, the search bar, check boxes, sizing, file
// progress, row insertion and deletion, keys and the mouse. A scenario's "raise" action arms one of them.
#pragma once

#include <functional>
#include <string>

#include "tests/ui_grid_scenarios/scenario_script.h"

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

int RaisingEventCount();
const char* RaisingEventName(int event);
// -1 for a name that is none of them.
int RaisingEventIndex(const std::string& name);

// The actions that commonly fire the event, up to four in a row: each its kind (Act::Count for none) and the
// numbers it takes as given (-1 for a drawn one): a, the key's index for a key or the setting for an option;
// b, an option's on (1) or off; c, the kind of a click or of a fixed-cell drag.
struct TriggerStep {
  Act act = Act::Count;
  int a = -1;
  int b = -1;
  int c = -1;
};
struct RaisingTrigger {
  TriggerStep steps[4];
};
RaisingTrigger RaisingEventTrigger(int event);

// Gives the event a handler that runs the one bound before, then calls `call` (which may raise), and otherwise
// leaves every argument as the grid passed it, so that a handler that does not raise changes nothing the grid
// does and the checks chained onto the event still hear it.
void ArmRaisingEvent(TVxStringGrid& grid, int event, std::function<void()> call);

}  // namespace ui::scenarios
