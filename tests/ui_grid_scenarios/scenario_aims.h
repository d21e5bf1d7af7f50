// What a run of grid scenarios sets out to reach, and the parts of a scenario aimed at what it has not reached yet. The
// states: each editor kind opened each way, left each way and opened again after each way of leaving it (the edit
// cycles); each column operation done while grouped; each view level undone while another stays on; a node's check box
// toggling its rows' boxes (reached by its episode, not aimed at). The run counts the states its scenarios reached (the
// names the runner gives them, scenario_runner.h), draws each next scenario's aim from those still missing (the kinds
// with the most missing first), and reports the ones it never reached. A scenario's aim is written into its actions, so
// its text alone replays it.
#pragma once

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/reach_counts.h"
#include "tests/ui_grid_scenarios/scenario_edit_cycles.h"
#include "ui/grid/core/editor_type.h"

namespace ui::scenarios {

// A click on a node row's check box with AutoCheckGroup on: the box toggles the boxes of the node's rows along.
inline constexpr char kGroupToggleReached[] = "a node's check box toggled with the boxes of its rows";

struct AimedCycle {
  int kind = 0;  // an index into the scenario kinds
  WayIn in = WayIn::F2;
  WayOut out = WayOut::Enter;
};

// The view levels a scenario switches on and off, by the names the runner gives them.
inline constexpr const char* kViewLevelNames[] = {"hidden rows", "filter",   "a contracted node",
                                                  "every node contracted", "grouping", "sort"};
inline constexpr int kViewLevelCount = static_cast<int>(std::size(kViewLevelNames));

struct ScenarioAim {
  std::vector<AimedCycle> cycles;        // edit cycles one after another, each on a cell drawn for it
  std::vector<int> groupedOperations;    // column operations (Act values) done while grouped
  std::vector<std::pair<int, int>> levels;  // a view level undone while another stays on: (undone, kept)
  bool Empty() const { return cycles.empty() && groupedOperations.empty() && levels.empty(); }
};

// The state the runner names for an edit cycle checked after its way out.
std::string EditCycleReachName(TEditorType kind, WayIn in, WayOut out);

class ReachLedger {
 public:
  ReachLedger();
  // The states one scenario reached.
  void Add(const std::set<std::string>& reached);
  // The aim of scenario `index` of the seed: drawn from (seed, index) among the states not reached yet.
  ScenarioAim NextAim(std::uint32_t seed, int index) const;
  int Wanted() const { return counts_.Wanted(); }
  // The wanted states not reached, grouped by kind for the editors: "edNormal(in: F2; out: Tab; after: Escape)".
  std::string Missing() const;
  int MissingCount() const { return counts_.MissingCount(); }

 private:
  trelvik::testing::ReachCounts counts_;
};

}  // namespace ui::scenarios
