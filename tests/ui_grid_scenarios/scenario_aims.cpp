#include "tests/ui_grid_scenarios/scenario_aims.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "tests/ui_grid_scenarios/scenario_script.h"
#include "tests/ui_grid_scenarios/scenario_tables.h"
#include "ui/grid/edit/editor_kinds.h"

namespace ui::scenarios {
namespace {

// The column operations a scenario does while grouped (IsColumnOperation of the runner); a header dragged onto
// another column is the fixed cells' drag of a column.
constexpr Act kGroupedOperations[] = {Act::MoveColumn, Act::HideColumn, Act::UnhideColumn, Act::UnhideAll,
                                      Act::InsertCols, Act::RemoveCols, Act::SizeColumn,   Act::BorderDrag,
                                      Act::FixedDrag};

// A level undone while another stays on, but for the two node levels together: contracting every node takes the
// nodes contracted one by one into it, and expanding every node ends both.
bool LevelPairWanted(int undone, int kept) {
  const auto nodes = [](int level) { return level == 2 || level == 3; };
  return undone != kept && !(nodes(undone) && nodes(kept));
}

std::string EditorName(int kind) { return EditorKind(ScenarioKindAt(kind)).storedName; }

std::string OpenedName(int kind, int in) { return "editor " + EditorName(kind) + " opened by " + kWayInNames[in]; }
std::string LeftName(int kind, int out) { return "editor " + EditorName(kind) + " left by " + kWayOutNames[out]; }
std::string AgainName(int kind, int out) {
  return "editor " + EditorName(kind) + " opened again after " + kWayOutNames[out];
}
std::string GroupedName(Act act) { return std::string("column operation while grouped: ") + ActName(act); }
std::string LevelName(int undone, int kept) {
  return std::string("view level \"") + kViewLevelNames[undone] + "\" undone under \"" + kViewLevelNames[kept] + "\"";
}

// The kinds whose editor the cycles open: every scenario kind but the one with no editor.
std::vector<int> EditedKinds() {
  std::vector<int> kinds;
  for (int kind = 0; kind < EditorKindCount(); ++kind) {
    if (ShowsEditor(ScenarioKindAt(kind))) kinds.push_back(kind);
  }
  return kinds;
}

constexpr int kWayIns = static_cast<int>(WayIn::Count);
constexpr int kWayOuts = static_cast<int>(WayOut::Count);
// An aim's edit cycles: on at most two kinds, at most this many cycles each.
constexpr int kAimedKinds = 2;
constexpr int kLongestChain = 8;

}  // namespace

std::string EditCycleReachName(TEditorType kind, WayIn in, WayOut out) {
  return std::string("editor ") + EditorKind(kind).storedName + " opened by " + kWayInNames[static_cast<int>(in)] +
         " and left by " + kWayOutNames[static_cast<int>(out)];
}

ReachLedger::ReachLedger() {
  for (const int kind : EditedKinds()) {
    for (int in = 0; in < kWayIns; ++in) counts_.Want(OpenedName(kind, in));
    for (int out = 0; out < kWayOuts; ++out) {
      counts_.Want(LeftName(kind, out));
      counts_.Want(AgainName(kind, out));
    }
  }
  for (const Act act : kGroupedOperations) counts_.Want(GroupedName(act));
  counts_.Want(kGroupToggleReached);
  for (int undone = 0; undone < kViewLevelCount; ++undone) {
    for (int kept = 0; kept < kViewLevelCount; ++kept) {
      if (LevelPairWanted(undone, kept)) counts_.Want(LevelName(undone, kept));
    }
  }
}

void ReachLedger::Add(const std::set<std::string>& reached) {
  const auto count = [this](const std::string& state) { counts_.Reached(state); };
  for (const std::string& state : reached) {
    count(state);
    // "editor K opened by IN and left by OUT": the way in and the way out, each of the kind.
    const std::string leftBy = " and left by ";
    if (const size_t at = state.find(leftBy); state.rfind("editor ", 0) == 0 && at != std::string::npos) {
      count(state.substr(0, at));
      const size_t by = state.find(" opened by ");
      if (by != std::string::npos && by < at)
        count(state.substr(0, by) + " left by " + state.substr(at + leftBy.size()));
    }
    // "editor K opened again after OUT, typed into and left" (or left unchanged).
    if (const size_t comma = state.find(", "); state.rfind("editor ", 0) == 0 && comma != std::string::npos)
      count(state.substr(0, comma));
    // A column operation while grouped beside a hidden column is one while grouped.
    const std::string beside = " beside a hidden column:";
    if (const size_t at = state.find(beside); at != std::string::npos)
      count(state.substr(0, at) + ":" + state.substr(at + beside.size()));
  }
}

ScenarioAim ReachLedger::NextAim(std::uint32_t seed, int index) const {
  std::mt19937 random = trelvik::testing::ReachCounts::AimDraws(seed, index);
  const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  ScenarioAim aim;
  // The kinds with the most states missing, drawn in turn among those missing as many.
  std::vector<int> kinds = EditedKinds();
  std::shuffle(kinds.begin(), kinds.end(), random);
  const auto missing = [this](int kind) {
    int count = 0;
    for (int in = 0; in < kWayIns; ++in) count += counts_.Missing(OpenedName(kind, in));
    for (int out = 0; out < kWayOuts; ++out)
      count += counts_.Missing(LeftName(kind, out)) + counts_.Missing(AgainName(kind, out));
    return count;
  };
  std::stable_sort(kinds.begin(), kinds.end(), [&missing](int a, int b) { return missing(a) > missing(b); });
  for (int k = 0; k < kAimedKinds && k < static_cast<int>(kinds.size()) && missing(kinds[static_cast<size_t>(k)]) > 0;
       ++k) {
    const int kind = kinds[static_cast<size_t>(k)];
    // The ways out: first those the kind was never opened again after (each then followed by another cycle),
    // then those it was never left by.
    std::vector<int> outs, after, left, ins;
    for (int out = 0; out < kWayOuts; ++out) {
      if (counts_.Missing(AgainName(kind, out))) after.push_back(out);
      if (counts_.Missing(LeftName(kind, out)) && !counts_.Missing(AgainName(kind, out))) left.push_back(out);
    }
    for (int in = 0; in < kWayIns; ++in) {
      if (counts_.Missing(OpenedName(kind, in))) ins.push_back(in);
    }
    std::shuffle(after.begin(), after.end(), random);
    std::shuffle(left.begin(), left.end(), random);
    std::shuffle(ins.begin(), ins.end(), random);
    outs = left;
    outs.insert(outs.begin(), after.begin(), after.end());
    // A way the kind must be opened again after needs a cycle after it; and every way in wanted needs one.
    if (outs.empty() || std::find(after.begin(), after.end(), outs.back()) != after.end())
      outs.push_back(between(0, kWayOuts - 1));
    while (outs.size() < ins.size()) outs.push_back(between(0, kWayOuts - 1));
    if (outs.size() > static_cast<size_t>(kLongestChain)) outs.resize(static_cast<size_t>(kLongestChain));
    for (size_t i = 0; i < outs.size(); ++i) {
      const int in = i < ins.size() ? ins[i] : between(0, kWayIns - 1);
      aim.cycles.push_back(AimedCycle{kind, static_cast<WayIn>(in), static_cast<WayOut>(outs[i])});
    }
  }
  std::vector<int> operations;
  for (const Act act : kGroupedOperations) {
    if (counts_.Missing(GroupedName(act))) operations.push_back(static_cast<int>(act));
  }
  std::shuffle(operations.begin(), operations.end(), random);
  operations.resize(std::min<size_t>(operations.size(), 2));
  aim.groupedOperations = operations;
  std::vector<std::pair<int, int>> levels;
  for (int undone = 0; undone < kViewLevelCount; ++undone) {
    for (int kept = 0; kept < kViewLevelCount; ++kept) {
      if (LevelPairWanted(undone, kept) && counts_.Missing(LevelName(undone, kept))) levels.emplace_back(undone, kept);
    }
  }
  if (!levels.empty())
    aim.levels.push_back(levels[static_cast<size_t>(between(0, static_cast<int>(levels.size()) - 1))]);
  return aim;
}

std::string ReachLedger::Missing() const {
  std::string list;
  for (const int kind : EditedKinds()) {
    std::string ins, outs, afters;
    const auto add = [](std::string& to, const char* way) { to += std::string(to.empty() ? "" : "/") + way; };
    for (int in = 0; in < kWayIns; ++in) {
      if (counts_.Missing(OpenedName(kind, in))) add(ins, kWayInNames[in]);
    }
    for (int out = 0; out < kWayOuts; ++out) {
      if (counts_.Missing(LeftName(kind, out))) add(outs, kWayOutNames[out]);
      if (counts_.Missing(AgainName(kind, out))) add(afters, kWayOutNames[out]);
    }
    if (ins.empty() && outs.empty() && afters.empty()) continue;
    list += " " + EditorName(kind) + "(";
    std::string parts;
    if (!ins.empty()) parts += "in: " + ins;
    if (!outs.empty()) parts += std::string(parts.empty() ? "" : "; ") + "out: " + outs;
    if (!afters.empty()) parts += std::string(parts.empty() ? "" : "; ") + "again after: " + afters;
    list += parts + ")";
  }
  for (const Act act : kGroupedOperations) {
    if (counts_.Missing(GroupedName(act))) list += std::string(" grouped-") + ActName(act);
  }
  if (counts_.Missing(kGroupToggleReached)) list += std::string(" [") + kGroupToggleReached + "]";
  for (int undone = 0; undone < kViewLevelCount; ++undone) {
    for (int kept = 0; kept < kViewLevelCount; ++kept) {
      if (LevelPairWanted(undone, kept) && counts_.Missing(LevelName(undone, kept)))
        list += std::string(" [") + kViewLevelNames[undone] + " undone under " + kViewLevelNames[kept] + "]";
    }
  }
  return list;
}

}  // namespace ui::scenarios
