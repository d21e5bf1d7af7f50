// Runs a drop-down scenario: makes its control on a shown form beside a plain edit, sets its handlers (the
// scenario's one raising on every n-th call), does the actions one by one as a user (window messages) or a
// calling program (the control's members) does them, and after each checks what every state must keep: no
// exception but the handler's own reached the application, and one of those when it raised; the control and its open
// pop-up paint; the "dropped down" answer is whether the pop-up window is shown; the text the window shows is
// the control's text and the picker's value agrees with it; the focus is on a window that can hold it. At the
// end the control must still open and close. The first failure ends the run.
#pragma once

#include <set>
#include <string>

#include "framework/forms/application.h"
#include "tests/support/hang_watch.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_script.h"

namespace ui::dropdown_scenarios {

struct Outcome {
  bool failed = false;
  int action = -1;  // the action after which the check failed; -1 for the set-up, the count for the end
  std::string message;
  int actionsDone = 0;
  int raised = 0;  // the handler's exceptions thrown
  int checkedOpen = 0;  // checks made with the pop-up shown
  int unchangedUsesChecked = 0;  // openings, unchanged or cancelled closings and leavings checked to raise no change
  // The states reached (the control opened again after a way of closing it, its form hidden while dropped down).
  std::set<std::string> reached;
};

// Runs the scenario's first `limit` actions (all of them for -1). The application must be running.
Outcome RunScenario(fw::TApplication& app, const Scenario& scenario, int limit = -1);

// The shortest list of the failed scenario's actions found that still fails (at most `budgetRuns` runs); with a
// journal, a shortening the process did not live through goes on where it ended (tests/support/action_shrink.h).
Scenario ShrinkScenario(fw::TApplication& app, const Scenario& failed, int budgetRuns, const std::string& journal = {},
                        trelvik::testing::HangWatch* watch = nullptr);

}  // namespace ui::dropdown_scenarios
