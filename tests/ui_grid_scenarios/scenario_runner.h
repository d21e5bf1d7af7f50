// Runs a scenario: makes its grid on a shown form, does its actions one by one as a user (window messages) or
// a calling program (the grid's members) does them, and after each checks the grid against the plain model
// and the rules every state must keep (no stray exception, no update lock left, a paint that completes, the
// current cell inside the grid, an open editor over its cell). The first failure ends the run.
#pragma once

#include <set>
#include <string>

#include "framework/forms/application.h"
#include "tests/support/hang_watch.h"
#include "tests/ui_grid_scenarios/scenario_script.h"

namespace ui::scenarios {

struct Outcome {
  bool failed = false;
  int action = -1;  // the action after which the check failed; -1 for the set-up
  std::string message;
  int actionsDone = 0;
  int editsLeftUnchanged = 0;  // edits checked to have left their cell as it was: ended at once, or cancelled
  int editsCancelled = 0;
  int editorKeysChecked = 0;  // keys pressed in an open editor whose outcome was checked
  int checkBoxesTypedOn = 0;  // texts without a blank typed on a check box, checked to have left it as it was
  int intentsChecked = 0;     // values checked against what the user meant by the keys (scenario_intent.h and
                              // scenario_picker_intent.h)
  // The states the scenario reached that few random actions reach (each kind's editor opened again after a way
  // of leaving it, a column operation while grouped, a view level undone while a later one stays on), named.
  std::set<std::string> reached;
  long userObjectsBefore = 0;
  long userObjectsAfter = 0;
};

// Runs the scenario's first `limit` actions (all of them for -1). The application must be running.
Outcome RunScenario(fw::TApplication& app, const Scenario& scenario, int limit = -1);

// Runs a scenario of user input, clipboard use and editing once, so that what the process and the application
// make once and keep (the clipboard's window, the hint window, cursors) exists before scenarios are checked for
// what they leave behind.
void WarmUp(fw::TApplication& app);

// The shortest list of the failed scenario's actions found that still fails (actions dropped while it keeps
// failing, at most `budgetRuns` runs); with a journal, a shortening the process did not live through goes on
// where it ended (see tests/support/action_shrink.h).
// A watch given starts its clock again for every run.
Scenario ShrinkScenario(fw::TApplication& app, const Scenario& failed, int budgetRuns, const std::string& journal = {},
                        trelvik::testing::HangWatch* watch = nullptr);

}  // namespace ui::scenarios
