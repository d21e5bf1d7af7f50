// The drop-down controls tested as a whole: random scenarios from a fixed seed, and every scenario that once
// failed, kept as a replay file. scripts/soak.sh runs the first with new seeds for as long as asked.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/ui_test_support.h"
#include "tests/support/action_shrink.h"
#include "tests/support/replay_files.h"
#include "tests/support/soak_run.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_aims.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_runner.h"

namespace ui::dropdown_scenarios {
namespace {

constexpr int kActionsPerScenario = 25;
constexpr std::uint32_t kSuiteSeed = 20261212u;
// Each carries its aim at what those before it did not reach (dropdown_scenario_aims.h): fewer of them keep the
// suite's time.
constexpr int kSuiteScenarios = 30;
constexpr int kShrinkRuns = 60;

int Variable(const char* name, int fallback) {
  char value[16] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::atoi(value) : fallback;
}

bool Skipped(Kind kind) {
  char names[256] = {};
  const DWORD length = GetEnvironmentVariableA("TRELVIK_SCENARIO_SKIP_KINDS", names, sizeof names);
  if (length == 0 || length >= sizeof names) return false;
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, ',');) {
    if (name == KindName(kind)) return true;
  }
  return false;
}

using DropDownScenarios = fw::testing::ApplicationTest;

// TRELVIK_SCENARIO_ACTIONS sets the actions of each scenario, TRELVIK_SCENARIO_SHRINK_RUNS the runs spent
// shortening a failed one, TRELVIK_SCENARIO_SKIP_KINDS (control names, comma-separated) the controls whose
// scenarios are passed over (those whose faults another piece of work mends, say).
TEST_F(DropDownScenarios, RandomScenariosLeaveTheControlWhole) {
  const int shrinkRuns = Variable("TRELVIK_SCENARIO_SHRINK_RUNS", kShrinkRuns);
  // The soak's shortening of a scenario that hung, instead of the run.
  if (trelvik::testing::ShortenSavedScenario(
          "dropdown-scenarios", [&](const std::string& text, trelvik::testing::HangWatch& watch,
                                    const std::string& journal) {
            Scenario hung;
            std::string error;
            if (!FromText(text, hung, error)) return std::string();
            return ToText(ShrinkScenario(App(), hung, shrinkRuns, journal, &watch));
          }))
    return;
  std::set<std::string> reached;
  // Each scenario aims at what those before it did not reach, but on the controls passed over.
  std::vector<Kind> passedOver;
  for (int kind = 0; kind < static_cast<int>(Kind::Count); ++kind) {
    if (Skipped(static_cast<Kind>(kind))) passedOver.push_back(static_cast<Kind>(kind));
  }
  ReachLedger ledger(passedOver);
  {
    trelvik::testing::SoakRun run("dropdown-scenarios", kSuiteSeed, kSuiteScenarios);
    while (run.Next()) {
      Scenario scenario;
      if (!trelvik::testing::ScenarioOfInput(
              run, scenario, FromText,
              [&] {
                return Aimed(
                    Generate(run.Seed(), run.Index(), Variable("TRELVIK_SCENARIO_ACTIONS", kActionsPerScenario)),
                    ledger.NextAim(run.Seed(), run.Index()));
              },
              [&](const Scenario& failed, trelvik::testing::HangWatch& watch) {
                return ShrinkScenario(App(), failed, shrinkRuns, {}, &watch);
              },
              [](const Scenario& shortest) { return ToText(shortest); }))
        continue;
      if (Skipped(scenario.kind)) continue;
      run.SetInput(ToText(scenario));
      const Outcome outcome = RunScenario(App(), scenario);
      run.Count("actions", outcome.actionsDone);
      run.Count("raised", outcome.raised);
      run.Count("checked-open", outcome.checkedOpen);
      run.Count("unchanged-uses", outcome.unchangedUsesChecked);
      reached.insert(outcome.reached.begin(), outcome.reached.end());
      ledger.Add(outcome.reached);
      if (!outcome.failed) continue;
      std::string steps;
      for (int a = 0; a <= outcome.action && a < static_cast<int>(scenario.actions.size()); ++a)
        steps += "\n    " + DescribeAction(scenario.actions[static_cast<size_t>(a)]);
      run.Fail(outcome.message + " (" + KindName(scenario.kind) + ", after " +
               std::to_string(std::max(outcome.action + 1, 0)) + " of " + std::to_string(scenario.actions.size()) +
               " actions:" + steps + ")");
    }
  }
  // What the scenarios reached, for the soak's log: the states the run set out to reach and those of them it did
  // not, then every state reached.
  const std::string missing = ledger.Missing();
  std::printf("SOAK-REACH dropdown-scenarios states=%zu aimed-at=%d reached=%d; not reached:%s\n", reached.size(),
              ledger.Wanted(), ledger.Wanted() - ledger.MissingCount(), missing.empty() ? " none" : missing.c_str());
  for (const std::string& state : reached) std::printf("SOAK-REACHED dropdown-scenarios %s\n", state.c_str());
  std::fflush(stdout);
}

// A saved scenario reads back as the one that was run (texts with spaces, empty texts, every act and handler).
TEST(DropDownScenarioText, GeneratedScenariosReadBackFromTheirText) {
  for (int index = 0; index < 200; ++index) {
    Scenario written = Generate(kSuiteSeed, index, kActionsPerScenario);
    if (index % 3 == 0) written.knownFault = "a fault other work mends";
    Scenario read;
    std::string error;
    ASSERT_TRUE(FromText(ToText(written), read, error)) << error;
    EXPECT_EQ(ToText(read), ToText(written));
    EXPECT_EQ(read.actions.size(), written.actions.size());
  }
  Scenario read;
  std::string error;
  EXPECT_FALSE(FromText("control sofa editor 1 header 0 footer 0\n", read, error));
  EXPECT_FALSE(FromText("do jump 1 2\n", read, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

// Each file is a scenario that once failed, shortened to the actions that made it fail.
TEST_F(DropDownScenarios, ReplayFilesRunClean) {
  // TRELVIK_SCENARIO_FILE names one replay file to run alone (one kept aside, say).
  char only[MAX_PATH] = {};
  const DWORD onlyLength = GetEnvironmentVariableA("TRELVIK_SCENARIO_FILE", only, sizeof only);
  trelvik::testing::RunReplayFiles<Scenario>(
      onlyLength > 0 && onlyLength < sizeof only ? std::vector<std::string>{only}
                                                 : trelvik::testing::ReplayFilesIn(DROPDOWN_SCENARIO_REPLAYS),
      [](const std::string& text, Scenario& scenario, std::string& error) { return FromText(text, scenario, error); },
      [this](const Scenario& scenario) { return RunScenario(App(), scenario); });
}

}  // namespace
}  // namespace ui::dropdown_scenarios
