// Shortening a failed scenario of actions: drops chunks of actions, halving their size, while what is left
// still fails, and cuts what follows the action a trial failed at. Shared by the areas that run scenarios.
//
// A trial that hangs ends the process (hang_watch.h). So that shortening still ends, the trials' results can
// be kept in a journal file: a trial is written there as started before it runs and with its result after.
// Run again on the same scenario with the same journal, the shortening takes the recorded results instead of
// running those trials again, and a trial recorded as started without a result is the one that hung: it
// failed, at its last action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/hang_watch.h"
#include "tests/support/soak_run.h"

namespace trelvik::testing {

struct TrialResult {
  bool failed = false;
  int action = -1;  // the position (in the trial's list) of the action it failed after; -1 unknown
};

// Runs the trial of the listed actions (positions in the original list, ascending).
using ActionTrial = std::function<TrialResult(const std::vector<int>& kept)>;

// The positions of the shortest list found that still fails, within budgetRuns trials (the whole list when the
// first trial does not fail). An empty journal path keeps no journal; a watch given starts its clock again for
// every trial run.
std::vector<int> ShrinkActions(int count, int budgetRuns, const ActionTrial& trial, const std::string& journal = {},
                               HangWatch* watch = nullptr);

// ShrinkActions over a scenario type with a list `actions`: the shortest scenario found that still fails. run
// takes a scenario and returns its outcome: anything with `failed` and `action` as in TrialResult.
template <class Scenario, class Run>
Scenario ShrinkScenarioActions(const Scenario& failed, int budgetRuns, const Run& run, const std::string& journal,
                               HangWatch* watch) {
  const auto listed = [&failed](const std::vector<int>& kept) {
    Scenario trial = failed;
    trial.actions.clear();
    for (const int at : kept) trial.actions.push_back(failed.actions[static_cast<size_t>(at)]);
    return trial;
  };
  return listed(ShrinkActions(
      static_cast<int>(failed.actions.size()), budgetRuns,
      [&](const std::vector<int>& kept) {
        const auto outcome = run(listed(kept));
        return TrialResult{outcome.failed, outcome.action};
      },
      journal, watch));
}

// A soak run of scenarios: in the process that replays a failed scenario alone (soak_run.h) the saved one,
// read by read(text, scenario, error), and its shortening there by shrink(scenario), the shortest that still
// fails; in any other run the one draw() makes. False when the saved text does not read (the input failed).
template <class Scenario, class Read, class Draw, class Shrink, class Write>
bool ScenarioOfInput(SoakRun& run, Scenario& scenario, const Read& read, const Draw& draw, const Shrink& shrink,
                     const Write& write) {
  run.SetShortening([read, shrink, write](const std::string& text, HangWatch& watch) {
    Scenario failed;
    std::string error;
    return read(text, failed, error) ? write(shrink(failed, watch)) : text;
  });
  if (const std::string* saved = run.Replayed()) {
    std::string error;
    if (read(*saved, scenario, error)) return true;
    run.Fail("the saved scenario does not read: " + error);
    return false;
  }
  scenario = draw();
  return true;
}

// The soak's shortening of an input that hung: TRELVIK_SCENARIO_SHORTEN names the saved input. Its text is
// given to `shorten` with a watch bounding each trial (TRELVIK_SOAK_HANG_SECONDS) and the journal kept beside
// the input, and what it returns is written over the input, with one line for scripts/soak.sh:
//   SOAK-SHORTENED <source> input=<file> bytes=<before>-><after> alone=<yes|no|unknown>
// alone: whether the whole input, the shortening's first trial in a fresh process, failed (hung) again.
// False (nothing done) without the variable.
using ScenarioShortening =
    std::function<std::string(const std::string& text, HangWatch& watch, const std::string& journal)>;
bool ShortenSavedScenario(const std::string& source, const ScenarioShortening& shorten);

}  // namespace trelvik::testing
