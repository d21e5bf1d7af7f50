// What a run of drop-down scenarios sets out to reach, and the part of a scenario aimed at what it has not
// reached yet: each control opened again after each way of closing it, and closed after each kind of use in
// its open pop-up (typed into, a key pressed, nothing done). The run counts the states its scenarios reached
// (the names the runner gives them, dropdown_scenario_runner.h), draws each next scenario's aim from those still
// missing (the control with the most missing first) and reports the ones it never reached. A scenario's aim is
// written into its actions, so its text alone replays it.
#pragma once

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/reach_counts.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_script.h"

namespace ui::dropdown_scenarios {

// The ways of closing a scenario aims at, by the names the runner gives them, and the uses before a closing.
inline constexpr const char* kClosingNames[] = {"Enter",
                                                "Esc",
                                                "F4",
                                                "the program's CloseUp",
                                                "the program's CloseUp cancelling",
                                                "the button",
                                                "the focus to the other edit",
                                                "another form activated",
                                                "a pick",
                                                "its form hidden"};
inline constexpr int kClosingCount = static_cast<int>(std::size(kClosingNames));
inline constexpr const char* kUseNames[] = {"nothing", "typed", "a key"};
inline constexpr int kUseCount = static_cast<int>(std::size(kUseNames));

struct AimedClosing {
  int closing = 0;  // into kClosingNames
  int use = 0;      // into kUseNames: what the user does in the open pop-up before it
};

struct ScenarioAim {
  int kind = -1;  // the control (a Kind), -1 for no aim
  std::vector<AimedClosing> closings;
};

// The scenario with its aim: the aimed control, and an episode that opens it, uses it and closes it each aimed
// way, and opens it once more, put in among the first quarter of its actions (drawn from the scenario's seed
// and index apart from the rest).
Scenario Aimed(Scenario scenario, const ScenarioAim& aim);

// The states the runner names when a pop-up closes after a use, and when it opens again after a closing.
std::string ClosedAfterName(Kind kind, const std::string& use);
std::string OpenedAgainName(Kind kind, const std::string& closing);

class ReachLedger {
 public:
  // The controls left out (those a run passes over) are not aimed at.
  explicit ReachLedger(const std::vector<Kind>& leftOut = {});
  void Add(const std::set<std::string>& reached);
  ScenarioAim NextAim(std::uint32_t seed, int index) const;
  int Wanted() const { return counts_.Wanted(); }
  int MissingCount() const { return counts_.MissingCount(); }
  // The wanted states not reached, by control: "date-time(after: Esc/a pick; closed after: a key)".
  std::string Missing() const;

 private:
  std::vector<Kind> kinds_;
  trelvik::testing::ReachCounts counts_;
};

}  // namespace ui::dropdown_scenarios
