// The string grid tested as a whole: random scenarios from fixed seeds, and every scenario that once failed,
// kept as a replay file. scripts/soak.sh runs the first with new seeds for as long as asked.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/rtl/formatsettings.h"
#include "sim/control/object_counts.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/action_shrink.h"
#include "tests/support/replay_files.h"
#include "tests/support/soak_run.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid_scenarios/scenario_aims.h"
#include "tests/ui_grid_scenarios/scenario_edit_cycles.h"
#include "tests/ui_grid_scenarios/scenario_editor_keys.h"
#include "tests/ui_grid_scenarios/scenario_intent.h"
#include "tests/ui_grid_scenarios/scenario_picker_intent.h"
#include "tests/ui_grid_scenarios/scenario_runner.h"
#include "tests/ui_grid_scenarios/scenario_tables.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::scenarios {
namespace {

constexpr int kActionsPerScenario = 40;
constexpr std::uint32_t kSuiteSeed = 20261212u;
// The suite runs the first scenarios of its seed, each once; scripts/soak.sh runs more of them, or of new seeds,
// for as long as asked.
// Each carries its aim at what those before it did not reach (scenario_aims.h), twice the actions of a drawn one:
// fewer of them keep the suite's time.
constexpr int kSuiteScenarios = 32;
// What a scenario makes on first use and keeps for the process (cached glyphs, fonts, a footer's brushes) is made
// whenever a scenario first uses it, so growth over new scenarios tells nothing: the first scenarios run again at
// the end, and running them again must not make the count grow. A share of the suite's scenarios runs its
// share of them again.
constexpr int kRunAgain = 10;

constexpr int kShrinkRuns = 80;

// TRELVIK_SCENARIO_ACTIONS sets the actions of each scenario (the soak's and the suite's: 40).
int ActionsPerScenario() {
  char value[16] = {};
  const DWORD length = GetEnvironmentVariableA("TRELVIK_SCENARIO_ACTIONS", value, sizeof value);
  return length > 0 && length < sizeof value ? std::atoi(value) : kActionsPerScenario;
}

// TRELVIK_SCENARIO_SHRINK_RUNS bounds the runs spent shortening a failed scenario (0: none).
int ShrinkRuns() {
  char value[16] = {};
  const DWORD length = GetEnvironmentVariableA("TRELVIK_SCENARIO_SHRINK_RUNS", value, sizeof value);
  return length > 0 && length < sizeof value ? std::atoi(value) : kShrinkRuns;
}

// The scenarios run under a program's own formats, which differ from the system's: day-first dates,
// 24-hour times, a decimal comma. Editors that show the system's forms must still read and write these.
class GridScenarios : public fw::testing::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    saved_ = fw::FormatSettings;
    fw::FormatSettings.ShortDateFormat = "dd/MM/yyyy";
    fw::FormatSettings.LongDateFormat = "dd MMMM yyyy";
    fw::FormatSettings.DateSeparator = '/';
    fw::FormatSettings.ShortTimeFormat = "hh:nn";
    fw::FormatSettings.LongTimeFormat = "hh:nn:ss";
    fw::FormatSettings.TimeSeparator = ':';
    fw::FormatSettings.DecimalSeparator = ',';
    fw::FormatSettings.ThousandSeparator = '.';
    StartGridUnit();
  }
  void TearDown() override {
    ApplicationTest::TearDown();
    StopGridUnit();
    fw::FormatSettings = saved_;
  }

 private:
  fw::TFormatSettings saved_;
};

// What the scenarios reached, over all of them, as lines for the soak's log: one "SOAK-REACH" line with the
// states the run set out to reach (scenario_aims.h) and those of them it did not, and every state reached on a
// "SOAK-REACHED" line of its own.
void PrintReach(const std::set<std::string>& reached, const ReachLedger& ledger) {
  const std::string missing = ledger.Missing();
  std::printf("SOAK-REACH grid-scenarios states=%zu aimed-at=%d reached=%d; not reached:%s\n", reached.size(),
              ledger.Wanted(), ledger.Wanted() - ledger.MissingCount(), missing.empty() ? " none" : missing.c_str());
  for (const std::string& state : reached) std::printf("SOAK-REACHED grid-scenarios %s\n", state.c_str());
  std::fflush(stdout);
}

TEST_F(GridScenarios, RandomScenariosKeepTheGridEqualToItsPlainModel) {
  WarmUp(App());
  // The soak's shortening of a scenario that hung, instead of the run.
  if (trelvik::testing::ShortenSavedScenario(
          "grid-scenarios", [this](const std::string& text, trelvik::testing::HangWatch& watch,
                                   const std::string& journal) {
            Scenario hung;
            std::string error;
            if (!FromText(text, hung, error)) return std::string();
            return ToText(ShrinkScenario(App(), hung, ShrinkRuns(), journal, &watch));
          }))
    return;
  const long gdiBefore = testsupport::GdiObjectCount();
  const long userBefore = testsupport::UserObjectCount();
  long actions = 0;
  int done = 0;
  std::set<std::string> reached;
  // Each scenario aims at what those before it did not reach; the first ones are kept to be run again.
  ReachLedger ledger;
  std::vector<Scenario> first;
  {
    trelvik::testing::SoakRun run("grid-scenarios", kSuiteSeed, kSuiteScenarios);
    while (run.Next()) {
      ++done;
      const int index = run.Index();
      Scenario scenario;
      if (!trelvik::testing::ScenarioOfInput(
              run, scenario, FromText,
              [&] { return Generate(run.Seed(), index, ActionsPerScenario(), ledger.NextAim(run.Seed(), index)); },
              [this](const Scenario& failed, trelvik::testing::HangWatch& watch) {
                return ShrinkScenario(App(), failed, ShrinkRuns(), {}, &watch);
              },
              [](const Scenario& shortest) { return ToText(shortest); }))
        continue;
      if (static_cast<int>(first.size()) < kRunAgain) first.push_back(scenario);
      run.SetInput(ToText(scenario));
      // TRELVIK_SCENARIO_GDI: each scenario's own change of the GDI objects, with its settings.
      static const bool eachGdi = GetEnvironmentVariableA("TRELVIK_SCENARIO_GDI", nullptr, 0) > 0;
      const long gdiFirst = eachGdi ? testsupport::GdiObjectCount() : 0;
      const Outcome outcome = RunScenario(App(), scenario);
      if (eachGdi) {
        const long gdiLast = testsupport::GdiObjectCount();
        if (gdiLast != gdiFirst)
          std::printf("GDI %+ld index %d\n%s", gdiLast - gdiFirst, index, ToText(scenario).c_str());
      }
      reached.insert(outcome.reached.begin(), outcome.reached.end());
      ledger.Add(outcome.reached);
      actions += outcome.actionsDone;
      run.Count("actions", outcome.actionsDone);
      run.Count("edits-unchanged", outcome.editsLeftUnchanged);
      run.Count("edits-cancelled", outcome.editsCancelled);
      run.Count("editor-keys", outcome.editorKeysChecked);
      run.Count("check-boxes-typed-on", outcome.checkBoxesTypedOn);
      run.Count("intents-checked", outcome.intentsChecked);
      if (!outcome.failed) continue;
      std::string steps;
      for (int a = 0; a <= outcome.action && a < static_cast<int>(scenario.actions.size()); ++a)
        steps += "\n    " + DescribeAction(scenario.actions[static_cast<size_t>(a)]);
      run.Fail(outcome.message + " (after " + std::to_string(std::max(outcome.action + 1, 0)) + " of " +
               std::to_string(scenario.actions.size()) + " actions:" + steps + ")");
    }
  }
  PrintReach(reached, ledger);
  const long gdiAfter = testsupport::GdiObjectCount();
  const int again =
      std::min({done, kRunAgain, std::max(1, (kRunAgain * done + kSuiteScenarios - 1) / kSuiteScenarios)});
  for (int i = 0; i < again && i < static_cast<int>(first.size()); ++i)
    RunScenario(App(), first[static_cast<size_t>(i)]);
  const long gdiAgain = testsupport::GdiObjectCount();
  const long userAfter = testsupport::UserObjectCount();
  std::printf(
      "SOAK-MEASURE grid-scenarios GDI objects %ld, after %d scenarios %ld, after the first %d again %ld; USER "
      "objects %ld -> %ld; actions %ld\n",
      gdiBefore, done, gdiAfter, again, gdiAgain, userBefore, userAfter, actions);
  std::fflush(stdout);
  // Every scenario frees its grid and form: scenarios run again leave the process holding no more objects.
  EXPECT_LE(gdiAgain, gdiAfter + 2);
  EXPECT_LE(userAfter, userBefore);
}

// Each file is a scenario that once failed, shortened to the actions that made it fail.
TEST_F(GridScenarios, ReplayFilesRunClean) {
  WarmUp(App());
  // TRELVIK_SCENARIO_FILE names one replay file to run alone (with TRELVIK_SCENARIO_TRACE, step by step).
  char only[MAX_PATH] = {};
  const DWORD onlyLength = GetEnvironmentVariableA("TRELVIK_SCENARIO_FILE", only, sizeof only);
  const std::vector<std::string> files = onlyLength > 0 && onlyLength < sizeof only
                                             ? std::vector<std::string>{only}
                                             : trelvik::testing::ReplayFilesIn(GRID_SCENARIO_REPLAYS);
  trelvik::testing::RunReplayFiles<Scenario>(
      files,
      [](const std::string& text, Scenario& scenario, std::string& error) { return FromText(text, scenario, error); },
      [this](const Scenario& scenario) { return RunScenario(App(), scenario); });
}

// A saved scenario reads back as the one that was run, every kind of action included (the names are a table of
// their own beside the kinds).
TEST(GridScenarioText, GeneratedScenariosReadBackFromTheirText) {
  std::set<Act> seen;
  for (int index = 0; index < 300; ++index) {
    const Scenario written = Generate(kSuiteSeed, index, kActionsPerScenario);
    for (const Action& action : written.actions) seen.insert(action.kind);
    Scenario read;
    std::string error;
    ASSERT_TRUE(FromText(ToText(written), read, error)) << error;
    EXPECT_EQ(ToText(read), ToText(written));
  }
  for (int act = 0; act < static_cast<int>(Act::Count); ++act) {
    EXPECT_EQ(seen.count(static_cast<Act>(act)), 1u) << ActName(static_cast<Act>(act)) << " is never drawn";
  }
}

// Every kind of the grid's table of kinds is one a scenario may give a column (a kind neither list names comes
// after the listed ones), with its keys' outcomes; but the kinds the scenarios leave out. The scenarios' list keeps
// its order: the replay files name kinds by it.
TEST(GridScenarioTables, EveryEditorKindOfTheGridIsDrawnWithItsKeysOutcomes) {
  using testing::KindFamily;
  for (const TEditorType kind : testing::EveryEditorKind()) {
    if (std::find(std::begin(kScenarioLeftOut), std::end(kScenarioLeftOut), kind) != std::end(kScenarioLeftOut)) {
      continue;
    }
    SCOPED_TRACE(EditorKind(kind).storedName);
    EXPECT_EQ(ScenarioKindAt(EditorKindOf(kind)), kind);
    if (testing::FamilyOf(kind) != KindFamily::NoEditor) {
      EXPECT_NE(EditorKeyOutcome(kind, 0, false), '?');
    }
  }
}

// The runners' oracle reads the keys as a user does: a wrong prediction here would fail a sound grid, or pass a
// faulty one. Under the scenarios' day-first format.
TEST(GridScenarioIntent, KeysInAnEditorTellTheValueAUserMeant) {
  const fw::TFormatSettings saved = fw::FormatSettings;
  fw::FormatSettings.ShortDateFormat = "dd/MM/yyyy";
  fw::FormatSettings.DateSeparator = '/';
  fw::FormatSettings.LongTimeFormat = "hh:nn:ss";
  fw::FormatSettings.TimeSeparator = ':';
  struct Case {
    TEditorType kind;
    const char* cell;
    const char* keys;  // the edit cycles' tokens (scenario_edit_cycles.h)
    const char* meant;  // nullptr: not told
  };
  const Case cases[] = {
      {edDateEdit, "14/03/2024", ">^", "14/04/2024"},  // Right reaches the month
      {edDateEdit, "14/03/2024", "^", "15/03/2024"},   // the first field is the day
      {edDateEdit, "14/03/2024", ">_<_", "13/02/2024"},
      {edDateEdit, "31/12/2024", "^", "01/12/2024"},   // a day wraps within its month
      {edDateEdit, "31/12/2024", ">^", "31/01/2024"},  // a month within the year
      {edDateEdit, "31/12/2024", ">>^", "31/12/2025"},
      {edDateEdit, "31/01/2024", ">^", nullptr},       // 31 February: cut or refused, as the picker does
      {edDateEdit, "14/03/2024", "<", nullptr},        // past the first field
      {edDateEdit, "14/03/2024", "7", nullptr},        // typed digits
      {edDateEdit, "apple", "^", nullptr},             // no date of the program's form: the picker's own
      {edTimeEdit, "14:05:33", ">^", "14:06:33"},
      {edTimeEdit, "23:59:59", "^>^>^", "00:00:00"},  // each field wraps alone
      {edTimeEdit, "14:05:33", "_>>_", "13:05:32"},
      {edNormal, "ab cd", "[~x", "xb cd"},
      {edNormal, "ab cd", "<<~]7", "ab d7"},
      {edUpperCase, "", "a7", "A7"},
      {edNumeric, "12", "a7", "127"},                   // a letter is refused
      {edNormal, "ab", "~", "ab"},                      // Delete at the end takes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EditorKind(c.kind).storedName) + " on \"" + c.cell + "\", keys " + c.keys);
    const EditIntent::Model model = EditIntent::ModelOf(c.kind);
    EditIntent intent = model == EditIntent::Model::Date ? EditIntent::OfDate(c.cell)
                        : model == EditIntent::Model::Time
                            ? EditIntent::OfTime(c.cell)
                            : EditIntent::OfText(c.kind, std::wstring(c.cell, c.cell + std::strlen(c.cell)),
                                                 std::strlen(c.cell), std::strlen(c.cell));
    for (const char* k = c.keys; *k != 0; ++k) {
      if (const WORD key = EditKeyOfToken(*k); key != 0) {
        intent.Key(key);
      } else {
        intent.Type(*k);
      }
    }
    ASSERT_EQ(intent.Known(), c.meant != nullptr);
    if (c.meant != nullptr) {
      EXPECT_EQ(intent.Stored(c.cell), c.meant);
    }
  }
  fw::FormatSettings = saved;
}

TEST(GridScenarioIntent, UsesOfTheGridDropDownTellTheValueAUserMeant) {
  const std::vector<std::string> rows{"Cherry", "Apple", "Banana", "Apricot"};
  struct Case {
    PickerValue held;
    const char* typed;  // nullptr: the list opened
    int moves;
    bool escape;
    std::optional<PickerValue> meant;
  };
  const Case cases[] = {
      {{"", -1}, "ap", 0, false, PickerValue{"Apple", 1}},
      {{"Banana", 2}, "apr", 0, false, PickerValue{"Apricot", 3}},
      {{"Banana", 2}, "apx", 0, false, PickerValue{"Apx", -1}},  // the completion's letters, then the typed one
      {{"Banana", 2}, "x", 0, false, PickerValue{"x", -1}},
      {{"Banana", 2}, nullptr, 1, false, PickerValue{"Apricot", 3}},
      {{"Banana", 2}, nullptr, 3, false, PickerValue{"Apricot", 3}},  // the last row stops the moves
      {{"Banana", 2}, nullptr, -1, true, PickerValue{"Banana", 2}},
      {{"", -1}, nullptr, 0, false, PickerValue{"", -1}},  // no move: no row chosen
      {{"", -1}, nullptr, 1, false, std::nullopt},         // the first move's row is the list's own
      {{"", -1}, nullptr, 1, true, PickerValue{"", -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DescribePickerValue(c.held) + (c.typed != nullptr ? std::string(", typed ") + c.typed : ", list") +
                 ", moves " + std::to_string(c.moves) + (c.escape ? ", Escape" : ""));
    PickerIntent intent(rows);
    intent.Start(c.held);
    if (c.typed != nullptr) {
      intent.Type(c.typed);
    } else {
      intent.Open();
      for (int m = 0; m < std::abs(c.moves); ++m) intent.Move(c.moves > 0 ? 1 : -1);
      intent.Close(c.escape);
    }
    EXPECT_EQ(intent.Expected(), c.meant);
  }
  EXPECT_EQ(PickerIntent(rows).Inconsistency(PickerValue{"Apple", 2}),
            "the value names the row \"Banana\" while the text shows \"Apple\"");
  EXPECT_EQ(PickerIntent(rows).Inconsistency(PickerValue{"x", -1}), "");
}

}  // namespace
}  // namespace ui::scenarios
