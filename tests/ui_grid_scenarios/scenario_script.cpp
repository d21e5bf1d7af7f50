/*
 * Draws random test scenarios for the grid and turns them into text and back. Generate seeds one
 * random generator from the seed and index, draws the settings, then single weighted actions, and
 * then puts short planned runs of actions in at drawn places. All these steps take their numbers
 * from the same generator in turn, so adding, removing or reordering a draw changes what is drawn
 * after it. An aim's runs come from a second generator and leave the first one's draws alone.
 * ToText and FromText are counterparts that share the table of action names, so a change to one
 * format needs the same change in the other.
 */
#include "tests/ui_grid_scenarios/scenario_script.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "tests/ui_grid_scenarios/raising_events.h"
#include "tests/ui_grid_scenarios/scenario_edit_cycles.h"
#include "tests/ui_grid_scenarios/scenario_editor_keys.h"
#include "tests/ui_grid_scenarios/scenario_tables.h"

namespace ui::scenarios {
namespace {

// Indexed by the value of Act, so the order must be that of the enumeration. The static_assert
// below finds a name left out at the end, but two names swapped would compile. The names are also
// the words of a scenario's text, so renaming one makes texts already written unreadable for
// FromText.
constexpr std::array<const char*, static_cast<size_t>(Act::Count)> kNames = {
    "key",         "type",        "click",       "drag",         "wheel",        "header-click", "border-drag",
    "set-text",    "select",      "move-column", "move-row",     "size-column",  "hide-column",  "unhide-column",
    "unhide-all",  "filter-on",   "filter-off",  "add-node",     "contract",     "expand",       "hide-rows",
    "unhide-rows", "sort",        "unsort",      "group",        "ungroup",      "insert-rows",  "remove-rows",
    "insert-cols", "remove-cols", "scroll-bars", "border-style", "copy-paste",   "csv-load",     "text-stream",
    "bin-stream",  "node-click",  "check-click", "fixed-drag",   "filter-pick",  "search-type",  "option",
    "raise",       "edit-at",     "edit-open",   "edit-leave",   "contract-all", "expand-all",   "edit-keys",
    "picker-use"};

// An array given fewer initializers than its size fills the rest with null pointers, which is what
// the loop looks for, at compile time. Too many names already fail to compile.
constexpr bool EveryActNamed() {
  for (const char* name : kNames) {
    if (name == nullptr) return false;
  }
  return true;
}
static_assert(EveryActNamed(), "a name for every action");

// How often each action is drawn: user input most.
struct Weight {
  Act act;
  int weight;
};
// Weights are relative and need not sum to 100: they add up to 128, so Key comes in 24 of 128
// draws. Raise, EditAt, EditOpen, EditKeys, EditLeave, ContractAll, ExpandAll and PickerUse have
// no weight here and enter a scenario through the inserted runs.
constexpr Weight kWeights[] = {
    {Act::Key, 24},        {Act::Type, 10},      {Act::Click, 14},     {Act::Drag, 5},         {Act::Wheel, 3},
    {Act::HeaderClick, 3}, {Act::BorderDrag, 2}, {Act::SetText, 4},    {Act::Select, 3},       {Act::MoveColumn, 2},
    {Act::MoveRow, 2},     {Act::SizeColumn, 1}, {Act::HideColumn, 3}, {Act::UnhideColumn, 2}, {Act::UnhideAll, 1},
    {Act::FilterOn, 2},    {Act::FilterOff, 2},  {Act::AddNode, 2},    {Act::Contract, 3},     {Act::Expand, 3},
    {Act::HideRows, 3},    {Act::UnhideRows, 2},
    {Act::Sort, 2},        {Act::UnSort, 1},     {Act::Group, 1},      {Act::UnGroup, 1},      {Act::InsertRows, 3},
    {Act::RemoveRows, 3},  {Act::InsertCols, 1}, {Act::RemoveCols, 1}, {Act::ScrollBars, 1},   {Act::BorderStyle, 1},
    {Act::CopyPaste, 3},   {Act::CsvLoad, 1},    {Act::TextStream, 1}, {Act::BinStream, 1},
    {Act::NodeClick, 2},   {Act::CheckClick, 2}, {Act::FixedDrag, 2},  {Act::FilterPick, 2},   {Act::SearchType, 1},
    {Act::Option, 2},
};

// Passed by reference everywhere, because each draw moves the generator on. A copy would repeat
// the numbers the original gives next.
class Draw {
 public:
  // The index goes into the seed sequence beside the seed, so scenarios of one seed get different
  // streams, and any of them can be drawn again without drawing those before it.
  Draw(std::uint32_t seed, int index) {
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(index), 0x5ce7u};
    random_.seed(sequence);
  }
  // Both ends are included, so callers picking from an array pass its size less one; low must not
  // be above high. The standard leaves the distribution's algorithm to the library, so another
  // standard library may draw other scenarios from the same seed.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Chance(15) is true for the draws 0 to 14, which is 15 of 100; 0 is never true and 100 always
  // is.
  bool Chance(int percent) { return Between(0, 99) < percent; }
  // A number from 0 to 9999 that is not fitted to the scenario's rows or columns, since the
  // actions are drawn without knowing what the grid will look like when they are done.
  int Share() { return Between(0, 9999); }

 private:
  std::mt19937 random_;
};

std::string RandomWord(Draw& draw) {
  static const char* const kWords[] = {"ab", "apple", "b", "berry", "12", "7", "x y", "Apple", "a", "cc", "100", ""};
  return kWords[draw.Between(0, static_cast<int>(std::size(kWords)) - 1)];
}

Action NewActionOf(Draw& draw, Act act);

// Walks the weights and takes each off the pick until the pick falls inside one. A pick of 30 is
// past Key's 24, leaves 6, and 6 is below Type's 10, so it gives Type.
Action NewAction(Draw& draw) {
  int total = 0;
  for (const Weight& w : kWeights) total += w.weight;
  int pick = draw.Between(0, total - 1);
  // A starting value that is always replaced: the pick is below the total, so the loop ends in
  // some entry.
  Act act = Act::Key;
  for (const Weight& w : kWeights) {
    if (pick < w.weight) {
      act = w.act;
      break;
    }
    pick -= w.weight;
  }
  return NewActionOf(draw, act);
}

// Draws the four numbers for every kind first, then replaces those for which the kind needs a
// narrower range or a text. The replaced draws are still used up, so dropping them would change
// the scenarios of every seed.
Action NewActionOf(Draw& draw, Act act) {
  Action action;
  action.kind = act;
  action.a = draw.Share();
  action.b = draw.Share();
  action.c = draw.Share();
  action.d = draw.Share();
  switch (act) {
    case Act::Key:
      action.a = draw.Between(0, KeyCount() - 1);
      // Shift held, in 15 of 100 presses; Generate fills b from a key's shift flag in the same
      // way. Ctrl is not a field of its own but part of the key's index.
      action.b = draw.Chance(15) ? 1 : 0;
      action.c = 0;
      action.d = 0;
      break;
    case Act::Type: {
      static const char kTyped[] = "abxyAB1279 ";
      const int length = draw.Between(1, 4);
      // The array's size counts the closing null, so the last character to draw is at size less
      // two: 12 less 2 is 10, the blank.
      for (int i = 0; i < length; ++i) action.text += kTyped[draw.Between(0, static_cast<int>(sizeof kTyped) - 2)];
      break;
    }
    case Act::Click:
      // Gives 0 in 70 of 100 clicks and 1 or 2 in 15 each, since the second chance divides the
      // remaining 30.
      action.c = draw.Chance(70) ? 0 : (draw.Chance(50) ? 1 : 2);
      break;
    case Act::SetText:
      action.text = RandomWord(draw);
      break;
    case Act::FilterOn:
      action.text = std::string(1, "abx1"[draw.Between(0, 3)]);
      break;
    case Act::SearchType:
      action.text = std::string(1, "abx1"[draw.Between(0, 3)]);
      if (draw.Chance(50)) action.text += "aby"[draw.Between(0, 2)];
      break;
    case Act::FixedDrag:
      action.c = draw.Between(0, 2);
      break;
    case Act::Option:
      // The option's index and whether it is switched on (1) or off (0), the form the runs below
      // use with ProgramOptionNamed.
      action.a = draw.Between(0, ProgramOptionCount() - 1);
      action.b = draw.Between(0, 1);
      break;
    case Act::CopyPaste:
      // Two more numbers carried as text, since the action's four fields are already taken.
      action.text = std::to_string(draw.Share()) + " " + std::to_string(draw.Share());
      break;
    default:
      break;
  }
  return action;
}

// Fields not given are 0, unlike in NewActionOf, which fills them with drawn numbers. It draws
// nothing itself.
Action EpisodeAction(Act kind, int a = 0, int b = 0, int c = 0, int d = 0, std::string text = {}) {
  Action action;
  action.kind = kind;
  action.a = a;
  action.b = b;
  action.c = c;
  action.d = d;
  action.text = std::move(text);
  return action;
}

// A run of actions put in at a drawn place of the scenario, in their order.
void InsertScenarioEpisode(Draw& draw, Scenario& scenario, const std::vector<Action>& episode) {
  // The place may be the very end, as the size is included. It is drawn among all the actions
  // there so far, so a later run can land inside an earlier one: a run keeps its order but is not
  // sure to stay in one piece.
  const int at = draw.Between(0, static_cast<int>(scenario.actions.size()));
  scenario.actions.insert(scenario.actions.begin() + at, episode.begin(), episode.end());
}

// Edit cycles on a cell: its editor opened, typed into (on an emptied cell) or not, and left, once by each of
// the ways out in a drawn order, so that the kind's editor opens again after each way of leaving it.
void AddEditCycles(Draw& draw, Scenario& scenario) {
  for (int n = draw.Chance(70) ? draw.Between(1, 2) : 0; n > 0; --n) {
    // Drawn once for the whole run, as is the kind below, so that all its cycles aim at the same
    // place with the same kind of editor and each opening follows another way of leaving.
    const int col = draw.Share(), row = draw.Share();
    // The column's kind, drawn alike among every kind, so that each kind's editor meets every way out.
    int kind = 1 + draw.Between(0, EditorKindCount() - 1);
    // A share of the cycles on the kinds whose value the keys tell (scenario_intent.h): the date pickers most.
    if (draw.Chance(30)) {
      // The plain date picker is listed twice, so it comes in 2 of 9 draws and the two date kinds
      // together in 3 of 9.
      static constexpr TEditorType kTold[] = {edDateEdit, edDateEditUpDown, edDateEdit, edTimeEdit, edNormal,
                                              edUpperCase, edNumeric, edEditBtn, edUniEdit};
      // Kinds are kept one above their index throughout, which is why ScenarioKindAt is given kind
      // - 1 further down.
      kind = 1 + EditorKindOf(kTold[draw.Between(0, static_cast<int>(std::size(kTold)) - 1)]);
    }
    std::vector<int> ways;
    for (int way = 0; way < static_cast<int>(WayOut::Count); ++way) ways.push_back(way);
    for (size_t i = ways.size() - 1; i > 0; --i)
      std::swap(ways[i], ways[static_cast<size_t>(draw.Between(0, static_cast<int>(i)))]);
    // The ways were shuffled first, so cutting the list keeps a random choice of at least three,
    // none of them twice. WayOut needs three values or more for this range to hold.
    ways.resize(static_cast<size_t>(draw.Between(3, static_cast<int>(ways.size()))));
    std::vector<Action> episode;
    for (const int way : ways) {
      const bool typing = draw.Chance(70);
      const int in = draw.Between(0, static_cast<int>(WayIn::Count) - 1);
      // The cell emptied for typing, or given the kind's sample text, whose value the keys inside the editor
      // then change.
      const int cell = typing && draw.Chance(60) ? 1 : draw.Chance(70) ? (draw.Chance(50) ? 2 : 6) : 0;
      // The cell's value is 1 in 42 of 100 cycles (70% typing, 60% of those), 2 or 6 in about 20
      // each, and 0 in about 17. The cell has to be set up before the editor opens on it, and the
      // way out comes last so that the next cycle starts after it.
      episode.push_back(EpisodeAction(Act::EditAt, col, row, cell, kind));
      episode.push_back(EpisodeAction(Act::EditOpen, in, typing ? 1 : 0));
      if (draw.Chance(60)) {
        // A date or time picker's keys are mostly the fields' moves and steps.
        const TEditorType edited = ScenarioKindAt(kind - 1);
        const bool picker = testing::FamilyOf(edited) == testing::KindFamily::DatePicker;
        // A picker draws from the first four tokens, so the order of kEditKeyTokens matters: a
        // token put in among them changes what pickers are sent. Other kinds draw from all but the
        // table's last element.
        const int tokens = picker ? 4 : static_cast<int>(std::size(kEditKeyTokens)) - 1;
        std::string keys;
        for (int k = draw.Between(1, 4); k > 0; --k)
          keys += kEditKeyTokens[static_cast<size_t>(draw.Between(0, tokens - 1))];
        episode.push_back(EpisodeAction(Act::EditKeys, 0, 0, 0, 0, keys));
      }
      episode.push_back(EpisodeAction(Act::EditLeave, way, draw.Share(), draw.Share()));
    }
    InsertScenarioEpisode(draw, scenario, episode);
  }
}

// Uses of the grid drop-down beside the grid, one after another, each way in after each way out.
void AddPickerUses(Draw& draw, Scenario& scenario) {
  if (!draw.Chance(40)) return;
  static const char* const kTyped[] = {"ap", "b", "x", "apr", "d", "cz", "ban", "A"};
  std::vector<Action> episode;
  for (int k = draw.Between(2, 5); k > 0; --k) {
    Action use = EpisodeAction(Act::PickerUse, draw.Between(0, 1), draw.Between(0, 5), draw.Between(0, 4));
    // A text goes with an a of 0; for 1 it stays empty and no word is drawn.
    if (use.a == 0) use.text = kTyped[draw.Between(0, static_cast<int>(std::size(kTyped)) - 1)];
    episode.push_back(use);
  }
  InsertScenarioEpisode(draw, scenario, episode);
}

// Column operations while the grid is grouped with a column hidden, then the group undone.
void AddGroupedColumnOperations(Draw& draw, Scenario& scenario) {
  if (!draw.Chance(35)) return;
  // The column is hidden before the grouping starts, so that the operations meet both at once.
  // With the insertion below, the run begins with group, hide, group.
  std::vector<Action> episode{EpisodeAction(Act::HideColumn, draw.Share()), EpisodeAction(Act::Group, draw.Share())};
  if (draw.Chance(30))
    episode.insert(episode.begin(), EpisodeAction(Act::Group, draw.Share()));  // grouped, then hidden
  // MoveColumn is listed twice and so comes in 2 of 9 draws.
  static constexpr Act kOperations[] = {Act::MoveColumn, Act::FixedDrag,  Act::HideColumn, Act::UnhideColumn,
                                        Act::InsertCols, Act::RemoveCols, Act::SizeColumn, Act::BorderDrag,
                                        Act::MoveColumn};
  for (int k = draw.Between(2, 4); k > 0; --k) {
    const Act act = kOperations[draw.Between(0, static_cast<int>(std::size(kOperations)) - 1)];
    Action operation = NewActionOf(draw, act);
    if (act == Act::FixedDrag) {
      // A header dragged onto another column moves it where the grid lets columns move.
      operation.c = 2;
      // Put before the drag, because the scenario's own colMoving setting is on in just 30 of 100
      // scenarios. The run does not switch it off again, so later actions have it on too.
      episode.push_back(EpisodeAction(Act::Option, ProgramOptionNamed("ColMoving"), 1));
    }
    episode.push_back(operation);
    // A move and its way back.
    if (act == Act::MoveColumn && draw.Chance(50))
      episode.push_back(EpisodeAction(Act::MoveColumn, operation.b, operation.a));
  }
  if (draw.Chance(40)) episode.push_back(EpisodeAction(Act::UnhideColumn, draw.Share()));
  // The grouping is always ended, while showing the hidden columns is left to chance, once before
  // this and once after, so some runs ungroup with columns still hidden.
  episode.push_back(EpisodeAction(Act::UnGroup));
  if (draw.Chance(50)) episode.push_back(EpisodeAction(Act::UnhideAll));
  InsertScenarioEpisode(draw, scenario, episode);
}

// Check boxes spreading over a node's rows: boxes in every row, AutoCheckGroup on, a node made over rows that
// hold them, and clicks on boxes (the node's among them, it may be) before and after the node is contracted.
void AddGroupCheckToggles(Draw& draw, Scenario& scenario) {
  if (!draw.Chance(25)) return;
  // Both options must be on before the node is made and the boxes are clicked, or the clicks would
  // not reach the behaviour this run is for.
  std::vector<Action> episode{EpisodeAction(Act::Option, ProgramOptionNamed("CheckBoxes"), 1),
                              EpisodeAction(Act::Option, ProgramOptionNamed("AutoCheckGroup"), 1),
                              NewActionOf(draw, Act::AddNode)};
  for (int k = draw.Between(2, 4); k > 0; --k) episode.push_back(NewActionOf(draw, Act::CheckClick));
  // In half of the runs a click on a node's button comes between the check clicks, followed by at
  // least one more.
  if (draw.Chance(50)) {
    episode.push_back(NewActionOf(draw, Act::NodeClick));
    episode.push_back(NewActionOf(draw, Act::CheckClick));
  }
  InsertScenarioEpisode(draw, scenario, episode);
}

// A sort, then rows changed (hidden, shown, filtered, contracted, inserted, removed, moved), perhaps a second
// sort, then UnSort and what is hidden shown again.
void AddUnsortAfterRowChanges(Draw& draw, Scenario& scenario) {
  if (!draw.Chance(35)) return;
  std::vector<Action> episode;
  if (draw.Chance(40)) episode.push_back(EpisodeAction(Act::HideRows, draw.Share(), draw.Share()));
  if (draw.Chance(25)) episode.push_back(NewActionOf(draw, Act::FilterOn));
  episode.push_back(EpisodeAction(Act::Sort, draw.Share(), draw.Between(0, 1)));
  // Inserting and showing rows are listed twice, so each comes in 2 of 11 draws, the other changes
  // in 1 of 11.
  static constexpr Act kChanges[] = {Act::HideRows,   Act::UnhideRows, Act::InsertRows,  Act::RemoveRows,
                                     Act::MoveRow,    Act::FilterOn,   Act::FilterOff,   Act::ContractAll,
                                     Act::ExpandAll,  Act::InsertRows, Act::UnhideRows};
  for (int k = draw.Between(1, 4); k > 0; --k) {
    const Act act = kChanges[draw.Between(0, static_cast<int>(std::size(kChanges)) - 1)];
    // Built directly for HideRows, so that c and d are 0 as in the other HideRows of these runs;
    // NewActionOf would fill them with drawn numbers.
    episode.push_back(act == Act::HideRows ? EpisodeAction(Act::HideRows, draw.Share(), draw.Share())
                                           : NewActionOf(draw, act));
  }
  if (draw.Chance(30)) episode.push_back(EpisodeAction(Act::Sort, draw.Share(), draw.Between(0, 1)));
  // The one undoing step that is always there. Showing the rows and ending the filter come after
  // it by chance, so UnSort meets rows that are still hidden.
  episode.push_back(EpisodeAction(Act::UnSort));
  if (draw.Chance(60)) episode.push_back(EpisodeAction(Act::UnhideRows, draw.Share()));
  if (draw.Chance(50)) episode.push_back(EpisodeAction(Act::FilterOff));
  InsertScenarioEpisode(draw, scenario, episode);
}

// View levels switched on in one order and off in another: rows hidden by the program, a filter, nodes
// contracted one by one or all at once, grouping, a sort.
void AddViewLevels(Draw& draw, Scenario& scenario) {
  if (!draw.Chance(45)) return;
  enum Level { Hidden, Filter, NodesOne, NodesAll, Grouped, Sorted, LevelCount };
  std::vector<int> levels;
  for (int level = 0; level < LevelCount; ++level) levels.push_back(level);
  // A shuffle from the back: each place is swapped with one at or before it. After it, the first
  // two or three of the six levels are a random choice without repeats.
  for (size_t i = levels.size() - 1; i > 0; --i)
    std::swap(levels[i], levels[static_cast<size_t>(draw.Between(0, static_cast<int>(i)))]);
  levels.resize(static_cast<size_t>(draw.Between(2, 3)));
  std::vector<Action> episode;
  const bool nodes = std::find(levels.begin(), levels.end(), NodesOne) != levels.end() ||
                     std::find(levels.begin(), levels.end(), NodesAll) != levels.end();
  // Contracting needs nodes, so they are made before any level is switched on, wherever the node
  // levels stand in the order.
  if (nodes) {
    for (int k = draw.Between(2, 3); k > 0; --k)
      episode.push_back(EpisodeAction(Act::AddNode, draw.Share(), draw.Share()));
  }
  for (const int level : levels) {
    switch (level) {
      case Hidden: episode.push_back(EpisodeAction(Act::HideRows, draw.Share(), draw.Share())); break;
      case Filter: episode.push_back(NewActionOf(draw, Act::FilterOn)); break;
      // Two nodes are contracted here and two steps undo them below; the two counts belong
      // together.
      case NodesOne:
        episode.push_back(EpisodeAction(Act::Contract, draw.Share()));
        episode.push_back(EpisodeAction(Act::Contract, draw.Share()));
        break;
      case NodesAll: episode.push_back(EpisodeAction(Act::ContractAll)); break;
      case Grouped: episode.push_back(EpisodeAction(Act::Group, draw.Share())); break;
      default: episode.push_back(EpisodeAction(Act::Sort, draw.Share(), draw.Between(0, 1))); break;
    }
  }
  // The same levels shuffled again for switching off. The order is independent of the first, so
  // with two levels it is the same in about half of the runs and reversed in the others.
  for (size_t i = levels.size() - 1; i > 0; --i)
    std::swap(levels[i], levels[static_cast<size_t>(draw.Between(0, static_cast<int>(i)))]);
  for (const int level : levels) {
    switch (level) {
      case Hidden: episode.push_back(EpisodeAction(Act::UnhideRows, draw.Share())); break;
      case Filter: episode.push_back(EpisodeAction(Act::FilterOff)); break;
      case NodesOne:
        // One by one, by the program or by a click on the node's button.
        for (int k = 0; k < 2; ++k)
          episode.push_back(EpisodeAction(draw.Chance(50) ? Act::Expand : Act::NodeClick, draw.Share()));
        break;
      case NodesAll: episode.push_back(EpisodeAction(Act::ExpandAll)); break;
      case Grouped: episode.push_back(EpisodeAction(Act::UnGroup)); break;
      default: episode.push_back(EpisodeAction(Act::UnSort)); break;
    }
  }
  InsertScenarioEpisode(draw, scenario, episode);
}

// The episodes of the scenario's aim (scenario_aims.h), at a place among the first quarter of its actions, where
// fewer of the drawn actions have changed the grid: the aimed edit cycles, each on a cell drawn for it with the
// column given the aimed kind; the column operations, each between a grouping and its end; the view levels, the
// one to undo switched on first, then the one to keep, then the first undone and then the second.
void AddAimedEpisodes(Draw& draw, Scenario& scenario, const ScenarioAim& aim) {
  std::vector<Action> episode;
  for (const AimedCycle& cycle : aim.cycles) {
    const bool typing = draw.Chance(75);
    // Unlike in AddEditCycles there is no 0 here: 1 comes in 45 of 100 cycles, 2 and 6 in 27.5
    // each.
    const int cell = typing && draw.Chance(60) ? 1 : (draw.Chance(50) ? 2 : 6);
    // The aim holds the kind's plain index; the action takes it one higher, as in AddEditCycles.
    episode.push_back(EpisodeAction(Act::EditAt, draw.Share(), draw.Share(), cell, cycle.kind + 1));
    episode.push_back(EpisodeAction(Act::EditOpen, static_cast<int>(cycle.in), typing ? 1 : 0));
    if (draw.Chance(30)) {
      std::string keys;
      // Here the first four tokens are used for every kind, not for pickers alone.
      for (int k = draw.Between(1, 3); k > 0; --k) keys += kEditKeyTokens[static_cast<size_t>(draw.Between(0, 3))];
      episode.push_back(EpisodeAction(Act::EditKeys, 0, 0, 0, 0, keys));
    }
    episode.push_back(EpisodeAction(Act::EditLeave, static_cast<int>(cycle.out), draw.Share(), draw.Share()));
  }
  // The aim holds the operations as numbers of Act. Each gets a grouping of its own, so one
  // operation's result is not carried into the next under the same group.
  for (const int operation : aim.groupedOperations) {
    episode.push_back(EpisodeAction(Act::Group, draw.Share()));
    Action done = NewActionOf(draw, static_cast<Act>(operation));
    if (done.kind == Act::FixedDrag) {
      done.c = 2;
      episode.push_back(EpisodeAction(Act::Option, ProgramOptionNamed("ColMoving"), 1));
    }
    episode.push_back(done);
    episode.push_back(EpisodeAction(Act::UnGroup));
  }
  // The pair (1, 4) gives filter on, group, filter off, ungroup: the grouping is still on when the
  // filter goes, which is the state aimed at.
  for (const auto& [undone, kept] : aim.levels) {
    // In the order of kViewLevelNames.
    const auto on = [&](int level) {
      // These numbers and those in the lambda below must stay in step, as the same number is
      // passed to both. The default takes level 5, the sort.
      switch (level) {
        case 0: episode.push_back(EpisodeAction(Act::HideRows, draw.Share(), draw.Share())); break;
        case 1:
          // The letter is a or b, a narrower choice than the four characters NewActionOf draws
          // from.
          episode.push_back(
              EpisodeAction(Act::FilterOn, draw.Share(), 0, 0, 0, std::string(1, "ab"[draw.Between(0, 1)])));
          break;
        case 2:
          // Levels 2 and 3 make their own node first, so that there is something to contract
          // whatever the scenario's settings hold.
          episode.push_back(EpisodeAction(Act::AddNode, draw.Share(), draw.Between(2, 4)));
          episode.push_back(EpisodeAction(Act::Contract, draw.Share()));
          break;
        case 3:
          episode.push_back(EpisodeAction(Act::AddNode, draw.Share(), draw.Between(2, 4)));
          episode.push_back(EpisodeAction(Act::ContractAll));
          break;
        case 4: episode.push_back(EpisodeAction(Act::Group, draw.Share())); break;
        default: episode.push_back(EpisodeAction(Act::Sort, draw.Share(), draw.Between(0, 1))); break;
      }
    };
    const auto off = [&](int level) {
      switch (level) {
        case 0: episode.push_back(EpisodeAction(Act::UnhideRows, draw.Share())); break;
        case 1: episode.push_back(EpisodeAction(Act::FilterOff)); break;
        case 2: episode.push_back(EpisodeAction(draw.Chance(50) ? Act::Expand : Act::NodeClick, draw.Share())); break;
        case 3: episode.push_back(EpisodeAction(Act::ExpandAll)); break;
        case 4: episode.push_back(EpisodeAction(Act::UnGroup)); break;
        default: episode.push_back(EpisodeAction(Act::UnSort)); break;
      }
    };
    on(undone);
    on(kept);
    off(undone);
    off(kept);
  }
  // Returns before the place is drawn, as there is nothing to insert.
  if (episode.empty()) return;
  // With 43 actions the place is from 0 to 10. The count includes the runs already put in.
  const int at = draw.Between(0, static_cast<int>(scenario.actions.size()) / 4);
  scenario.actions.insert(scenario.actions.begin() + at, episode.begin(), episode.end());
}

}  // namespace

// Act::Count and values outside the enumeration give "?", which is no action's name, so FromText
// would refuse a line holding it.
const char* ActName(Act act) {
  const auto index = static_cast<size_t>(act);
  return index < kNames.size() ? kNames[index] : "?";
}

// The same arguments give the same scenario as long as the tables and counts drawn from stay the
// same. A new setting or run therefore belongs after the existing draws. actionCount is the number
// of single actions; the runs put in afterwards come on top, so the list is usually longer.
Scenario Generate(std::uint32_t seed, int index, int actionCount, const ScenarioAim& aim) {
  Draw draw(seed, index);
  Scenario scenario;
  scenario.seed = seed;
  scenario.index = index;
  Settings& s = scenario.settings;
  s.dataCols = draw.Between(2, 7);
  s.normalRows = draw.Between(1, 24);
  // The 20 of 100 left over can draw 1 as well, so one fixed row comes in about 87 of 100
  // scenarios.
  s.fixedRows = draw.Chance(80) ? 1 : draw.Between(0, 2);
  s.fixedCols = draw.Chance(70) ? 1 : 0;
  s.fixedFooters = draw.Chance(10) ? 1 : 0;
  // Bit c stands for column c, and fixed columns are skipped. Columns 2 and 4 hidden give 4 + 16 =
  // 20.
  for (int c = s.fixedCols; c < s.dataCols; ++c) {
    if (draw.Chance(15)) s.hiddenCols |= 1u << c;
  }
  for (int m = draw.Chance(30) ? draw.Between(1, 3) : 0; m > 0; --m) {
    // Stored flat in groups of four, which FromText checks; the nodes below are stored in pairs in
    // the same way.
    s.merges.insert(s.merges.end(), {draw.Share(), draw.Share(), draw.Between(1, 2), draw.Between(1, 3)});
  }
  for (int n = draw.Chance(30) ? draw.Between(1, 3) : 0; n > 0; --n) {
    s.nodes.insert(s.nodes.end(), {draw.Share(), draw.Between(2, 5)});
  }
  // -1 means none, here and for the filter, sort and group columns. The range is never empty, as
  // there are at least two columns and at most one of them is fixed.
  s.checkCol = draw.Chance(25) ? draw.Between(s.fixedCols, s.dataCols - 1) : -1;
  s.filterCol = draw.Chance(20) ? draw.Between(s.fixedCols, s.dataCols - 1) : -1;
  s.filterLetter = "abx1"[draw.Between(0, 3)];
  s.sortCol = draw.Chance(20) ? draw.Between(s.fixedCols, s.dataCols - 1) : -1;
  // Starts at 1 even without fixed columns, so column 0 is never the one grouped by.
  s.groupCol = draw.Chance(10) ? draw.Between(std::max(1, s.fixedCols), s.dataCols - 1) : -1;
  s.editing = draw.Chance(80);
  for (int c = 0; c < s.dataCols; ++c)
    s.editors.push_back(draw.Chance(50) ? 0 : draw.Between(0, EditorKindCount() - 1));
  s.rowSelect = draw.Chance(15);
  s.disjunctRows = draw.Chance(15);
  s.disjunctCells = draw.Chance(15);
  s.floatingFooter = draw.Chance(15);
  s.searchFooter = draw.Chance(15);
  s.colMoving = draw.Chance(30);
  s.rowMoving = draw.Chance(30);
  s.sizing = draw.Chance(60);
  s.insertDeleteKeys = draw.Chance(40);
  s.sortOnHeader = draw.Chance(40);
  s.raiseIn = draw.Chance(35) ? draw.Between(0, RaisingHandlerCount() - 1) : -1;
  s.raiseEvery = draw.Between(1, 5);
  for (int i = 0; i < actionCount; ++i) scenario.actions.push_back(NewAction(draw));
  // Drawn after the actions, so that the scenarios drawn before it came along stay as they were.
  s.footerCalcs = draw.Chance(30);
  s.fmtClipboard = draw.Chance(30);
  // Then a handler of the program that raises once, on a call of its event, from a point of the scenario on.
  for (int n = draw.Chance(75) ? draw.Between(1, 5) : 0; n > 0; --n) {
    Action raise;
    raise.kind = Act::Raise;
    const int event = draw.Between(0, RaisingEventCount() - 1);
    // The event goes in by name, not by index, so a scenario's text does not depend on the order
    // of the event table.
    raise.text = RaisingEventName(event);
    raise.b = draw.Chance(60) ? 1 : draw.Between(2, 6);
    const int at = draw.Between(0, static_cast<int>(scenario.actions.size()));
    scenario.actions.insert(scenario.actions.begin() + at, raise);
    // Mostly followed by an action that fires the event.
    const RaisingTrigger trigger = RaisingEventTrigger(event);
    // A trigger whose first step is Act::Count has no action that fires the event; further on in
    // the list, Act::Count marks its end.
    if (draw.Chance(70) && trigger.steps[0].act != Act::Count) {
      int after = at + 1;
      for (const TriggerStep& step : trigger.steps) {
        if (step.act == Act::Count) break;
        Action fire = NewActionOf(draw, step.act);
        // A negative field in a step means any value will do and keeps the drawn one; 0 is a value
        // to set.
        if (step.a >= 0) fire.a = step.a;
        if (step.b >= 0) fire.b = step.b;
        if (step.c >= 0) fire.c = step.c;
        // Counting on after each insertion keeps the steps in order right behind the raise: with
        // the raise at 5 they go to 6, 7 and so on.
        scenario.actions.insert(scenario.actions.begin() + after++, fire);
      }
    }
  }
  // Then edits opened by F2 at a few points, each followed by keys the grid handles while editing, so that
  // every editor kind meets them.
  for (int n = draw.Chance(60) ? draw.Between(1, 4) : 0; n > 0; --n) {
    int at = draw.Between(0, static_cast<int>(scenario.actions.size()));
    Action open;
    open.kind = Act::Key;
    open.a = ScenarioKeyIndex(VK_F2, false);
    // The place moves on with each insertion, so the keys follow F2 directly: F2 at 10, the keys
    // from 11 on.
    scenario.actions.insert(scenario.actions.begin() + at++, open);
    for (int k = draw.Between(1, 3); k > 0; --k) {
      const EditorKey& key = kEditorKeys[static_cast<size_t>(draw.Between(0, EditorKeyCount() - 1))];
      Action press;
      press.kind = Act::Key;
      // Ctrl selects the key's index, while Shift goes into b, as for the keys drawn by
      // NewActionOf.
      press.a = ScenarioKeyIndex(key.key, key.ctrl);
      press.b = key.shift ? 1 : 0;
      scenario.actions.insert(scenario.actions.begin() + at++, press);
    }
  }
  // Then the runs that reach states few random actions reach: edit cycles, column operations while grouped,
  // view levels undone in another order than they were done.
  AddEditCycles(draw, scenario);
  AddGroupedColumnOperations(draw, scenario);
  AddViewLevels(draw, scenario);
  AddUnsortAfterRowChanges(draw, scenario);
  AddPickerUses(draw, scenario);
  AddGroupCheckToggles(draw, scenario);
  if (!aim.Empty()) {
    // A generator of its own, seeded differently from the first, so a scenario with an aim has the
    // same settings and drawn actions as the one without, plus the aimed runs.
    Draw aimed(seed ^ 0xa1a1a1a1u, index);
    AddAimedEpisodes(aimed, scenario, aim);
    // Editing is off in 20 of 100 scenarios, and the aimed cycles could not open an editor there.
    if (!aim.cycles.empty()) s.editing = true;
  }
  return scenario;
}

// The text comes last, after a blank and a bar, because it may itself hold blanks: "set-text 5 80
// 3 9 |x y". An empty text writes no bar and is read back as empty.
std::string DescribeAction(const Action& action) {
  std::ostringstream line;
  line << ActName(action.kind) << ' ' << action.a << ' ' << action.b << ' ' << action.c << ' ' << action.d;
  if (!action.text.empty()) line << " |" << action.text;
  return line.str();
}

// The lists are written even when empty, as their word alone, which FromText reads back as an
// empty list.
std::string ToText(const Scenario& scenario) {
  const Settings& s = scenario.settings;
  std::ostringstream out;
  out << "grid-scenario 1\n";
  out << "seed " << scenario.seed << ' ' << scenario.index << '\n';
  if (!scenario.knownFault.empty()) out << "known-fault " << scenario.knownFault << '\n';
  out << "size " << s.dataCols << ' ' << s.normalRows << ' ' << s.fixedRows << ' ' << s.fixedCols << ' '
      << s.fixedFooters << ' ' << s.hiddenCols << '\n';
  out << "merges";
  for (int v : s.merges) out << ' ' << v;
  out << "\nnodes";
  for (int v : s.nodes) out << ' ' << v;
  out << "\neditors";
  for (int v : s.editors) out << ' ' << v;
  // The letter is written as its number, 'a' as 97, so that a blank or digit could not be mistaken
  // for a separator or another field. Flags are written as 0 or 1. FromText takes the values by
  // position, so a new one goes at the end.
  out << "\nfeatures " << s.checkCol << ' ' << s.filterCol << ' ' << static_cast<int>(s.filterLetter) << ' '
      << s.sortCol << ' ' << s.groupCol << ' ' << s.editing << ' ' << s.rowSelect << ' ' << s.disjunctRows << ' '
      << s.disjunctCells << ' ' << s.floatingFooter << ' ' << s.searchFooter << ' ' << s.colMoving << ' ' << s.rowMoving
      << ' ' << s.sizing << ' ' << s.insertDeleteKeys << ' ' << s.sortOnHeader << ' ' << s.raiseIn << ' '
      << s.raiseEvery << ' ' << s.footerCalcs << '\n';
  // Written only when on; without the line the setting keeps the value a new Scenario has.
  if (s.fmtClipboard) out << "clipboard-cells 1\n";
  for (const Action& action : scenario.actions) out << "do " << DescribeAction(action) << '\n';
  return out.str();
}

// The scenario is reset first and filled line by line, so after a failure it may be half filled
// and should not be used. The error must come in empty, since success is judged by its still being
// empty at the end.
bool FromText(const std::string& text, Scenario& scenario, std::string& error) {
  scenario = Scenario{};
  Settings& s = scenario.settings;
  std::istringstream in(text);
  std::string line;
  bool header = false;
  int number = 0;
  // Reads numbers up to the end of the line or the first thing that is not one; the callers check
  // how many came.
  const auto ints = [](std::istringstream& fields) {
    std::vector<int> values;
    int v = 0;
    while (fields >> v) values.push_back(v);
    return values;
  };
  while (std::getline(in, line)) {
    // Blank lines and comments count too, so that the number in the error is the line's place in
    // the text.
    ++number;
    // Takes off the carriage return that Windows line ends leave; otherwise it would become part
    // of an action's text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    bool ok = true;
    if (word == "grid-scenario") {
      header = true;
    } else if (word == "seed") {
      ok = static_cast<bool>(fields >> scenario.seed >> scenario.index);
    } else if (word == "known-fault") {
      // Takes the rest of the line, blanks included, and then drops the one blank ToText puts
      // after the word.
      std::getline(fields, scenario.knownFault);
      if (!scenario.knownFault.empty() && scenario.knownFault[0] == ' ') scenario.knownFault.erase(0, 1);
    } else if (word == "size") {
      ok = static_cast<bool>(fields >> s.dataCols >> s.normalRows >> s.fixedRows >> s.fixedCols >> s.fixedFooters >>
                             s.hiddenCols);
    } else if (word == "merges") {
      s.merges = ints(fields);
      ok = s.merges.size() % 4 == 0;
    } else if (word == "nodes") {
      s.nodes = ints(fields);
      ok = s.nodes.size() % 2 == 0;
    } else if (word == "editors") {
      // The count is compared with the columns after the last line, as the size line need not come
      // first.
      s.editors = ints(fields);
    } else if (word == "features") {
      const std::vector<int> v = ints(fields);
      // A replay written before the footer's calculations came along has one value fewer.
      ok = v.size() == 18 || v.size() == 19;
      if (ok) {
        s.checkCol = v[0];
        s.filterCol = v[1];
        s.filterLetter = static_cast<char>(v[2]);
        s.sortCol = v[3];
        s.groupCol = v[4];
        s.editing = v[5] != 0;
        s.rowSelect = v[6] != 0;
        s.disjunctRows = v[7] != 0;
        s.disjunctCells = v[8] != 0;
        s.floatingFooter = v[9] != 0;
        s.searchFooter = v[10] != 0;
        s.colMoving = v[11] != 0;
        s.rowMoving = v[12] != 0;
        s.sizing = v[13] != 0;
        s.insertDeleteKeys = v[14] != 0;
        s.sortOnHeader = v[15] != 0;
        s.raiseIn = v[16];
        s.raiseEvery = v[17];
        s.footerCalcs = v.size() > 18 && v[18] != 0;
      }
    } else if (word == "clipboard-cells") {
      int on = 0;
      ok = static_cast<bool>(fields >> on);
      s.fmtClipboard = on != 0;
    } else if (word == "do") {
      Action action;
      std::string name;
      fields >> name;
      ok = false;
      // The place of the name in kNames is the action's value, the reverse of ActName.
      for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
          action.kind = static_cast<Act>(i);
          ok = true;
        }
      }
      ok = ok && static_cast<bool>(fields >> action.a >> action.b >> action.c >> action.d);
      // Finds the first blank and bar in the whole line and takes all that follows, so "type 1 2 3
      // 4 |a |b" gives the text "a |b", and blanks at its end are kept.
      const size_t bar = line.find(" |");
      if (bar != std::string::npos) action.text = line.substr(bar + 2);
      if (ok) scenario.actions.push_back(action);
    } else {
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + " is not understood: " + line;
      return false;
    }
  }
  // Checks that need the whole text. The limits are wider than what Generate draws (2 to 7
  // columns, 1 to 24 rows), so a scenario written by hand may go up to 12 columns and 200 rows, or
  // have no normal rows.
  if (!header)
    error = "no \"grid-scenario\" line";
  else if (s.dataCols < 2 || s.dataCols > 12 || s.normalRows < 0 || s.normalRows > 200 ||
           static_cast<int>(s.editors.size()) != s.dataCols)
    error = "the grid's size or editors are out of range";
  return error.empty();
}

}  // namespace ui::scenarios
