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

// An action that commonly fires the event: its kind (Act::Count for none in particular) and, for a key, the
// index of the key (-1 for any).
struct RaisingTrigger {
  Act act = Act::Count;
  int key = -1;
};
RaisingTrigger RaisingEventTrigger(int event);

// Gives the event a handler that only calls `call` (which may raise) and otherwise leaves every argument as the
// grid passed it, so that a handler that does not raise changes nothing the grid does.
void ArmRaisingEvent(TVxStringGrid& grid, int event, std::function<void()> call);

}  // namespace ui::scenarios
