#include "tests/ui_dropdown_scenarios/dropdown_scenario_aims.h"

#include <algorithm>
#include <random>

namespace ui::dropdown_scenarios {
namespace {

// The ways a control can be closed. The edit with a button has no pop-up: a use of its button is its opening
// (F4 and a click on its button are uses), the control left its closing, and the program's CloseUp reaches
// nothing. The date-time picker's calendar is the system's: the program's CloseUp does not reach it, and the
// keys (Enter, Esc, F4, a pick's) are not every system's. In the open memo Enter is a line break, and so is a
// pick's.
bool ClosingWanted(Kind kind, int closing) {
  const std::string name = kClosingNames[closing];
  const bool program = name.rfind("the program's CloseUp", 0) == 0;
  const bool keys = name == "Enter" || name == "Esc" || name == "F4" || name == "a pick";
  if (kind == Kind::UniEditButton) return name != "the button" && name != "F4" && !program;
  if (kind == Kind::DateTime) return !program && !keys;
  if (kind == Kind::Memo) return name != "Enter" && name != "a pick";
  return true;
}

// The uses before a closing are counted for the controls with a pop-up (or a list) that stays open for them.
bool UsesWanted(Kind kind) { return kind != Kind::UniEditButton; }

}  // namespace

Scenario Aimed(Scenario scenario, const ScenarioAim& aim) {
  if (aim.kind < 0) return scenario;
  std::seed_seq sequence{scenario.seed, static_cast<std::uint32_t>(scenario.index), 0xa2u};
  std::mt19937 random(sequence);
  const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  scenario.kind = static_cast<Kind>(aim.kind);
  // The focus back on the control, and the control opened one of its ways.
  const auto opening = [&](std::vector<Action>& episode) {
    episode.push_back(MadeAction(Act::Focus, 5000));
    episode.push_back(MadeAction(Act::Open, OpeningWay(scenario.kind, between(0, 3)) * 2500));
  };
  // The keys that leave an open pop-up open: the arrows, Home, End, Backspace and Delete (the first eight of
  // the runner's keys, of fourteen).
  constexpr int kKeys = 14, kStayingKeys = 8;
  std::vector<Action> episode;
  for (const AimedClosing& closing : aim.closings) {
    opening(episode);
    if (closing.use == 1) episode.push_back(MadeAction(Act::Type, 0, 0, DrawnText(random)));
    if (closing.use == 2)
      episode.push_back(MadeAction(Act::Key, (between(0, kStayingKeys - 1) * 10000 + kKeys - 1) / kKeys));
    switch (closing.closing) {
      case 0: episode.push_back(MadeAction(Act::Close, 0)); break;
      case 1: episode.push_back(MadeAction(Act::Close, 2000)); break;
      case 2: episode.push_back(MadeAction(Act::Close, 4000)); break;
      case 3: episode.push_back(MadeAction(Act::Close, 6000, 0)); break;
      case 4: episode.push_back(MadeAction(Act::Close, 6000, 1)); break;
      case 5: episode.push_back(MadeAction(Act::Close, 8000)); break;
      case 6: episode.push_back(MadeAction(Act::Focus, 0)); break;
      case 7: episode.push_back(MadeAction(Act::Focus, 9999)); break;
      case 8: episode.push_back(MadeAction(Act::Pick, between(0, 9999), between(0, 9999))); break;
      default: episode.push_back(MadeAction(Act::HideForm, 0)); break;
    }
  }
  opening(episode);
  const auto at = scenario.actions.begin() + between(0, static_cast<int>(scenario.actions.size()) / 4);
  scenario.actions.insert(at, episode.begin(), episode.end());
  return scenario;
}

std::string ClosedAfterName(Kind kind, const std::string& use) {
  return std::string(KindName(kind)) + ": closed after " + use;
}

std::string OpenedAgainName(Kind kind, const std::string& closing) {
  return std::string(KindName(kind)) + ": opened again after " + closing;
}

ReachLedger::ReachLedger(const std::vector<Kind>& leftOut) {
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    const auto kind = static_cast<Kind>(k);
    if (std::find(leftOut.begin(), leftOut.end(), kind) != leftOut.end()) continue;
    kinds_.push_back(kind);
    for (int closing = 0; closing < kClosingCount; ++closing) {
      if (ClosingWanted(kind, closing)) counts_.Want(OpenedAgainName(kind, kClosingNames[closing]));
    }
    if (!UsesWanted(kind)) continue;
    for (const char* use : kUseNames) counts_.Want(ClosedAfterName(kind, use));
  }
}

void ReachLedger::Add(const std::set<std::string>& reached) {
  for (const std::string& state : reached) counts_.Reached(state);
}

ScenarioAim ReachLedger::NextAim(std::uint32_t seed, int index) const {
  std::mt19937 random = trelvik::testing::ReachCounts::AimDraws(seed, index);
  const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<Kind> kinds = kinds_;
  std::shuffle(kinds.begin(), kinds.end(), random);
  const auto closings = [this](Kind kind) {
    std::vector<int> missing;
    for (int closing = 0; closing < kClosingCount; ++closing) {
      if (ClosingWanted(kind, closing) && counts_.Missing(OpenedAgainName(kind, kClosingNames[closing])))
        missing.push_back(closing);
    }
    return missing;
  };
  const auto uses = [this](Kind kind) {
    std::vector<int> missing;
    for (int use = 0; use < kUseCount; ++use) {
      if (UsesWanted(kind) && counts_.Missing(ClosedAfterName(kind, kUseNames[use]))) missing.push_back(use);
    }
    return missing;
  };
  const auto missingCount = [&](Kind kind) { return closings(kind).size() + uses(kind).size(); };
  std::stable_sort(kinds.begin(), kinds.end(), [&](Kind a, Kind b) { return missingCount(a) > missingCount(b); });
  ScenarioAim aim;
  if (kinds.empty() || missingCount(kinds.front()) == 0) return aim;
  const Kind kind = kinds.front();
  aim.kind = static_cast<int>(kind);
  std::vector<int> ways = closings(kind), wanted = uses(kind);
  std::shuffle(ways.begin(), ways.end(), random);
  std::shuffle(wanted.begin(), wanted.end(), random);
  while (ways.size() < wanted.size()) {
    const int way = between(0, kClosingCount - 1);
    if (ClosingWanted(kind, way)) ways.push_back(way);
  }
  for (size_t i = 0; i < ways.size(); ++i)
    aim.closings.push_back(AimedClosing{ways[i], i < wanted.size() ? wanted[i] : between(0, kUseCount - 1)});
  return aim;
}

std::string ReachLedger::Missing() const {
  std::string list;
  for (const Kind kind : kinds_) {
    std::string after, closed;
    for (int closing = 0; closing < kClosingCount; ++closing) {
      if (ClosingWanted(kind, closing) && counts_.Missing(OpenedAgainName(kind, kClosingNames[closing])))
        after += std::string(after.empty() ? "" : "/") + kClosingNames[closing];
    }
    for (const char* use : kUseNames) {
      if (UsesWanted(kind) && counts_.Missing(ClosedAfterName(kind, use)))
        closed += std::string(closed.empty() ? "" : "/") + use;
    }
    if (after.empty() && closed.empty()) continue;
    list += std::string(" ") + KindName(kind) + "(" + (after.empty() ? "" : "again after: " + after) +
            (after.empty() || closed.empty() ? "" : "; ") + (closed.empty() ? "" : "closed after: " + closed) + ")";
  }
  return list;
}

}  // namespace ui::dropdown_scenarios
