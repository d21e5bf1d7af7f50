// Filtering of the string grid: chains of conditions over each text source, applying and removing filter
// levels (rows and their order back), stacked levels with node contraction, progress, the incremental
// NarrowDown, the pick list and the check list writing their conditions, and the filter row's button.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/graphics/canvas.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/ui_test_support.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/foundation/filter_match.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/windows/filter_drop_down.h"

namespace ui::testing {
namespace {

using FilterTest = fw::testing::StdControlTest;

// Its calculated filter text is the display text after "calc:".
class FilterCalcGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  void GetCellForFilter(int col, int row, std::string& text) override { text = "calc:" + GetCellEx(col, row); }
};

const std::vector<std::string> kNames = {"Apple", "banana", "Berry", "cherry", "$12", "12 kg", "apple pie"};

// A header row and one row per name in column 1; column 2 and 3 hold texts some conditions look for.
FilterCalcGrid* MakeFilterGrid(FilterTest& test) {
  auto* grid = test.Make<FilterCalcGrid>();
  grid->SetFixedRowAlways(true);  // the header row stays when a filter hides every row
  grid->SetColCount(4);
  grid->SetRowCount(static_cast<int>(kNames.size()) + 1);
  grid->SetCells(1, 0, "Name");
  for (int i = 0; i < static_cast<int>(kNames.size()); ++i) grid->SetCells(1, i + 1, kNames[i]);
  grid->SetCells(2, 2, "ABC");
  grid->SetCells(2, 4, "xabcx");
  grid->SetCells(3, 3, "<b>bold</b>");
  std::string wide;
  EncodeUnicodeText(L"wide", wide);
  grid->SetCells(3, 5, wide);
  return grid;
}

std::vector<std::string> Shown(TVxStringGrid* grid, int col = 1) {
  std::vector<std::string> texts;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) texts.push_back(grid->Cells(col, row));
  return texts;
}

struct Cond {
  Cond(std::string condition_, TFilterOperation operation_ = foNONE, int column_ = 1, bool caseSensitive_ = true,
       TFilterCells data_ = fcVirtual, std::string prefix_ = "", std::string suffix_ = "")
      : condition(std::move(condition_)),
        operation(operation_),
        column(column_),
        caseSensitive(caseSensitive_),
        data(data_),
        prefix(std::move(prefix_)),
        suffix(std::move(suffix_)) {}
  std::string condition;
  TFilterOperation operation;
  int column;
  bool caseSensitive;
  TFilterCells data;
  std::string prefix;
  std::string suffix;
};

void SetConditions(TVxStringGrid* grid, const std::vector<Cond>& conditions) {
  grid->Filter()->Clear();
  for (const Cond& c : conditions) {
    TFilterData* data = grid->Filter()->Add();
    data->Condition = c.condition;
    data->Operation = c.operation;
    data->Column = static_cast<std::int16_t>(c.column);
    data->CaseSensitive = c.caseSensitive;
    data->Data = c.data;
    data->Prefix = c.prefix;
    data->Suffix = c.suffix;
  }
}

TEST_F(FilterTest, ConditionChainsKeepMatchingRowsAndSwitchingOffBringsAllBackInOrder) {
  struct Case {
    const char* name;
    std::vector<Cond> conditions;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"or", {{"A*"}, {"B*", foOR}}, {"Apple", "Berry"}},
      {"case-insensitive", {{"a*", foNONE, 1, false}}, {"Apple", "apple pie"}},
      {"short ends on a failed condition", {{"c*", foSHORT}, {"*", foOR}}, {"cherry"}},
      {"none lets a later or decide", {{"c*", foNONE}, {"*", foOR}}, kNames},
      {"and", {{"*e*"}, {"B*", foAND}}, {"Berry"}},
      {"xor", {{"*e*"}, {"*y", foXOR}}, {"Apple", "apple pie"}},
      {"prefix removed", {{"12", foNONE, 1, true, fcVirtual, "$"}}, {"$12"}},
      {"suffix removed at the end", {{"12", foNONE, 1, true, fcVirtual, "", " kg"}}, {"12 kg"}},
      {"whole row, any case", {{"abc", foNONE, 1, true, fcRow}}, {"banana", "cherry"}},
      {"stripped HTML", {{"bold", foNONE, 3, true, fcStripHTML}}, {"Berry"}},
      {"stored text keeps the markup", {{"bold", foNONE, 3, true, fcNormal}}, {}},
      {"calculated text", {{"calc:Apple", foNONE, 1, true, fcCalculated}}, {"Apple"}},
      {"encoded text decoded", {{"wide", foNONE, 3}}, {"$12"}},
      {"empty condition", {{""}}, kNames},
  };
  auto* grid = MakeFilterGrid(*this);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetConditions(grid, c.conditions);
    grid->SetFilterActive(true);
    EXPECT_EQ(Shown(grid), c.shown);
    grid->SetFilterActive(false);
    EXPECT_EQ(Shown(grid), kNames);
    EXPECT_EQ(grid->HideLevel(), 0);
  }
}

// The whole-row condition reads the row as it shows: the cells of the shown columns, the last one past a hidden
// column too, and nothing of the hidden column.
TEST_F(FilterTest, TheWholeRowConditionReadsTheShownColumnsAtTheirRealColumns) {
  auto* grid = MakeFilterGrid(*this);
  grid->HideColumn(2);  // "ABC" and "xabcx"; the markup of column 3 now shows in column 2
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"bold", {"Berry"}},
      {"abc", {}},
  };
  for (const auto& [condition, shown] : cases) {
    SCOPED_TRACE(condition);
    SetConditions(grid, {{condition, foNONE, 1, true, fcRow}});
    grid->SetFilterActive(true);
    EXPECT_EQ(Shown(grid), shown);
    grid->SetFilterActive(false);
  }
}

// The shown text of a plain grid's cell is read from the store where nothing comes between; a handler, a merged
// area, a link shown or a group count still decide what the filter sees, as for a derived grid, which asks for
// every cell's shown text.
TEST_F(FilterTest, TheShownTextIsFilteredWhereverItComesFrom) {
  const struct {
    const char* name;
    void (*setUp)(TVxStringGrid*);
    std::vector<std::string> shown;  // column 1's stored texts of the rows kept
  } cases[] = {
      {"stored texts", [](TVxStringGrid*) {}, {"Banana", "Berry"}},
      {"a display handler",
       [](TVxStringGrid* g) {
         g->OnGetDisplText = [](fw::TObject*, int col, int row, std::string& text) {
           if (col == 1 && row == 4) text = "Blue";
         };
       },
       {"Banana", "Berry", "cherry"}},
      {"a merged area shows its first cell", [](TVxStringGrid* g) { g->MergeCells(1, 3, 1, 2); },
       {"Banana", "Berry", "cherry"}},
      {"a cell with properties", [](TVxStringGrid* g) { g->GetCellProperties(1, 2)->FontSize = 14; },
       {"Banana", "Berry"}},
  };
  class DerivedGrid : public TVxStringGrid {
   public:
    using TVxStringGrid::TVxStringGrid;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (TVxStringGrid* grid : {Make<TVxStringGrid>(), static_cast<TVxStringGrid*>(Make<DerivedGrid>())}) {
      grid->SetColCount(3);
      grid->SetRowCount(6);
      for (int row = 1; row < 6; ++row) grid->SetCells(1, row, kNames[static_cast<std::size_t>(row - 1)]);
      grid->SetCells(1, 2, "Banana");
      c.setUp(grid);
      SetConditions(grid, {{"B*"}});
      grid->SetFilterActive(true);
      std::vector<std::string> stored;
      for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) stored.push_back(grid->GetRawCellText(1, row));
      EXPECT_EQ(stored, c.shown) << (typeid(*grid) == typeid(TVxStringGrid) ? "plain grid" : "derived grid");
      grid->SetFilterActive(false);
    }
  }
}

// A program that draws its own cell borders has the rows of the old selection repainted at every move of the
// current cell: a filter switched off after the rows it left were removed moves the current cell from a row
// the grid no longer has, which raised "Grid index out of range" from that repaint.
TEST_F(FilterTest, SwitchingOffAFilterWhoseRowsWereRemovedRepaintsOnlyRowsTheGridHas) {
  auto* grid = MakeFilterGrid(*this);
  grid->OnGetCellBorder = [](fw::TObject*, int, int, fw::TPen*, TCellBorders&) {};
  grid->HandleNeeded();
  SetConditions(grid, {{"b*", foNONE, 1, false}});
  grid->SetFilterActive(true);
  ASSERT_EQ(Shown(grid), (std::vector<std::string>{"banana", "Berry"}));
  grid->MoveToCell(1, 2);
  grid->RemoveRows(1, 2);
  ASSERT_EQ(grid->RowCount(), 1);
  EXPECT_NO_THROW(grid->SetFilterActive(false));
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "cherry", "$12", "12 kg", "apple pie"}));
}

// A program's filter or hiding that leaves no normal row, without FixedRowAlways: the header row stays a header
// (typing leaves its titles, Delete leaves the row), whichever way the rows go, and FixedRowAlways is the
// program's own again once they are back (NarrowDown switches it on for good).
TEST_F(FilterTest, AFilterHidingEveryRowKeepsTheHeaderRowFixed) {
  const struct {
    const char* name;
    void (*on)(TVxStringGrid*);
    void (*off)(TVxStringGrid*);
    bool fixedRowAlwaysAfter = false;
  } entries[] = {
      {"FilterActive", [](TVxStringGrid* g) { g->SetFilterActive(true); },
       [](TVxStringGrid* g) { g->SetFilterActive(false); }},
      {"ApplyFilter", [](TVxStringGrid* g) { g->ApplyFilter(); }, [](TVxStringGrid* g) { g->RemoveLastFilter(); }},
      {"NarrowDown", [](TVxStringGrid* g) { g->NarrowDown("no such name", 1); },
       [](TVxStringGrid* g) { g->RemoveAllFilters(); }, true},
      {"HideRows", [](TVxStringGrid* g) { g->HideRows(1, static_cast<int>(kNames.size())); },
       [](TVxStringGrid* g) { g->UnhideRows(1, static_cast<int>(kNames.size())); }},
      {"HideRowList",
       [](TVxStringGrid* g) {
         TIntList rows(0, 0);
         for (int row = 1; row <= static_cast<int>(kNames.size()); ++row) rows.Add(row);
         g->HideRowList(rows);
       },
       [](TVxStringGrid* g) { g->RemoveAllFilters(); }},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.name);
    auto* grid = MakeFilterGrid(*this);
    grid->SetFixedRowAlways(false);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->Navigation()->SetAllowDeleteRow(true);
    Form()->Show();
    grid->SetFocus();
    SetConditions(grid, {{"no such name"}});
    entry.on(grid);
    ASSERT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    grid->SetRow(0);
    SendMessageA(grid->Handle(), WM_KEYDOWN, 'X', 1);
    SendMessageA(grid->Handle(), WM_CHAR, 'X', 1);
    SendMessageA(grid->Handle(), WM_KEYUP, 'X', static_cast<LPARAM>(0xC0000001));
    SendMessageA(grid->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    EXPECT_FALSE(grid->Editing());
    SendMessageA(grid->Handle(), WM_KEYDOWN, VK_DELETE, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, VK_DELETE, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->Cells(1, 0), "Name");
    entry.off(grid);
    EXPECT_EQ(grid->Cells(1, 0), "Name");
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(Shown(grid), kNames);
    EXPECT_EQ(grid->FixedRowAlways(), entry.fixedRowAlwaysAfter);
    grid->Free();
  }
}

// Down with row appending while a filter hides every normal row and a floating footer shows: the row is added
// below the header, which keeps its place and titles (it is no footer row).
TEST_F(FilterTest, DownAppendingWhileAFilterHidesEveryRowAddsTheRowBelowTheHeader) {
  auto* grid = MakeFilterGrid(*this);
  grid->Navigation()->SetAppendOnArrowDown(true);
  grid->FloatingFooter()->SetFooterStyle(fsColumnPreview);
  grid->FloatingFooter()->SetVisible(true);
  grid->HandleNeeded();
  SetConditions(grid, {{"no such name"}});
  grid->SetFilterActive(true);
  ASSERT_EQ(grid->RowCount(), 1);
  grid->SetRow(0);
  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_DOWN, 1);
  SendMessageA(grid->Handle(), WM_KEYUP, VK_DOWN, static_cast<LPARAM>(0xC0000001));
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(1, 0), "Name");
  EXPECT_EQ(grid->Cells(1, 1), "");
  grid->FloatingFooter()->SetVisible(false);
}

// A filter that hides every normal row leaves the current cell on the footer row: typing there opens no editor
// and the footer keeps its text, for the text editor and for an editor control alike.
TEST_F(FilterTest, TypingWhileAFilterHidesEveryNormalRowLeavesTheFooterRowUnedited) {
  for (const TEditorType kind : {edNormal, edMemoDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto* grid = MakeFilterGrid(*this);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->SetFixedFooters(1);
    grid->SetCells(1, grid->RowCount() - 1, "Total");
    grid->OnGetEditorType = [kind](fw::TObject*, int, int, TEditorType& editor) { editor = kind; };
    grid->HandleNeeded();
    SetConditions(grid, {{"no such name"}});
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->RowCount(), 2);
    ASSERT_EQ(grid->Row(), 1);
    SendMessageA(grid->Handle(), WM_KEYDOWN, 'B', 1);
    SendMessageA(grid->Handle(), WM_CHAR, 'B', 1);
    SendMessageA(grid->Handle(), WM_KEYUP, 'B', static_cast<LPARAM>(0xC0000001));
    EXPECT_FALSE(grid->Editing());
    grid->SetCol(2);
    EXPECT_EQ(grid->Cells(1, 1), "Total");
    grid->Free();
  }
}

// A filter that hides the current row may leave the current cell on the footer row while normal rows stay shown.
// Enter with AdvanceOnEnter in its last column has no next cell to go to: it leaves the grid as it is, where the step
// past the footer raised "Grid index out of range" into the application.
TEST_F(FilterTest, EnterAdvancingFromTheFooterRowGoesNowhere) {
  std::vector<std::string> reported;
  App().OnException = [&](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  auto* grid = MakeFilterGrid(*this);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->Navigation()->SetAdvanceOnEnter(true);
  grid->SetFixedFooters(1);
  grid->SetCells(1, grid->RowCount() - 1, "Total");
  grid->HandleNeeded();
  SetConditions(grid, {{"B*"}});
  grid->SetFilterActive(true);
  ASSERT_GT(grid->RowCount() - grid->FixedFooters(), grid->FixedRows());
  const int footerRow = grid->RowCount() - 1;
  grid->SetCol(grid->ColCount() - 1);
  grid->SetRow(footerRow);
  ASSERT_EQ(grid->Row(), footerRow);
  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_RETURN, 1);
  SendMessageA(grid->Handle(), WM_CHAR, VK_RETURN, 1);
  SendMessageA(grid->Handle(), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_EQ(grid->Row(), footerRow);
  EXPECT_EQ(grid->Cells(1, footerRow), "Total");
  App().OnException = nullptr;
  grid->Free();
}

// Two header rows and every normal row removed: the framework counts the second header row as a normal row,
// and a filter switched on hides neither header row.
TEST_F(FilterTest, AFilterOnAGridLeftWithItsTwoHeaderRowsHidesNeitherOfThem) {
  auto* grid = MakeFilterGrid(*this);
  grid->SetFixedRowAlways(false);
  grid->SetFixedRows(2);
  grid->SetCells(1, 1, "Second");
  grid->HandleNeeded();
  grid->RemoveRows(2, grid->RowCount() - 2);
  ASSERT_EQ(grid->RowCount(), 2);
  SetConditions(grid, {{"no such name"}});
  grid->SetFilterActive(true);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  EXPECT_EQ(grid->Cells(1, 0), "Name");
  EXPECT_EQ(grid->Cells(1, 1), "Second");
  grid->SetFilterActive(false);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(1, 1), "Second");
  // Switched off, the filter gave both header rows back: switched on again it still tests neither.
  grid->SetFilterActive(true);
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  EXPECT_EQ(grid->Cells(1, 1), "Second");
  grid->SetFilterActive(false);
  EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(FilterTest, RaisingMatcherCountsAsNotMetAndCustomFilterHasTheLastWord) {
  auto* grid = MakeFilterGrid(*this);
  auto* const original = TVxStringGrid::FilterConditionMatcher;
  TVxStringGrid::FilterConditionMatcher = [](std::string_view condition, std::string_view value, bool cs) {
    if (condition == "boom") throw std::runtime_error("matcher failed");
    return MatchFilterCondition(condition, value, cs);
  };
  SetConditions(grid, {{"boom"}, {"A*", foOR}});
  grid->SetFilterActive(true);
  EXPECT_EQ(Shown(grid), std::vector<std::string>{"Apple"});
  grid->SetFilterActive(false);
  TVxStringGrid::FilterConditionMatcher = original;

  std::vector<int> asked;
  grid->OnCustomFilter = [&](fw::TObject*, int row, bool& accept) {
    asked.push_back(row);
    accept = !accept || row == 3;  // turns the answer round, and keeps row 3 anyway
  };
  SetConditions(grid, {{"A*"}});
  grid->SetFilterActive(true);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"banana", "Berry", "cherry", "$12", "12 kg", "apple pie"}));
}

TEST_F(FilterTest, LevelsSwitchOnOnceAndRemoveAllClearsTheConditionsOnlyWhenNoLevelIsLeft) {
  auto* grid = MakeFilterGrid(*this);
  SetConditions(grid, {{"*e*"}});
  grid->SetFilterActive(true);
  grid->SetFilterActive(true);
  EXPECT_EQ(grid->HideLevel(), 1);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "Berry", "cherry", "apple pie"}));

  // A second level on top: removing the last brings back only its rows.
  SetConditions(grid, {{"*rr*"}});
  grid->ApplyFilter();
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Berry", "cherry"}));
  grid->RemoveLastFilter();
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "Berry", "cherry", "apple pie"}));
  grid->ApplyFilter();

  grid->RemoveAllFilters();
  EXPECT_EQ(grid->HideLevel(), 0);
  EXPECT_EQ(Shown(grid), kNames);
  EXPECT_EQ(grid->Filter()->Count(), 1);
  grid->RemoveAllFilters();
  EXPECT_EQ(grid->Filter()->Count(), 0);
  grid->RemoveLastFilter();  // nothing left to remove
  EXPECT_EQ(Shown(grid), kNames);
}

TEST_F(FilterTest, NodeAndSummaryRowsStayAndLevelsStackOnContractedNodes) {
  auto* grid = MakeFilterGrid(*this);
  grid->AddNode(2, 3);  // rows 2 to 4: "banana" the node, "Berry", "cherry"
  grid->MarkSummaryRow(6);
  SetConditions(grid, {{"A*"}});
  grid->SetFilterActive(true);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "banana", "12 kg"}));
  grid->SetFilterActive(false);
  EXPECT_EQ(Shown(grid), kNames);

  grid->FilterNormalCellsOnly = false;
  grid->SetFilterActive(true);
  EXPECT_EQ(Shown(grid), std::vector<std::string>{"Apple"});
  grid->SetFilterActive(false);
  grid->FilterNormalCellsOnly = true;

  // Contracting all nodes opens a level; the filter stacks on it and its removal leaves the nodes contracted.
  grid->ContractAllNodes();
  EXPECT_EQ(grid->HideLevel(), 1);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "banana", "$12", "12 kg", "apple pie"}));
  SetConditions(grid, {{"*p*", foNONE, 1, false}});
  grid->SetFilterActive(true);
  EXPECT_EQ(grid->HideLevel(), 2);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "banana", "12 kg", "apple pie"}));
  grid->SetFilterActive(false);
  EXPECT_EQ(grid->HideLevel(), 1);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "banana", "$12", "12 kg", "apple pie"}));
  grid->ExpandAllNodes();
  EXPECT_EQ(Shown(grid), kNames);
}

TEST_F(FilterTest, ProgressCountsEveryTestedRowThenReportsTheFinalPercentageAgain) {
  auto* grid = MakeFilterGrid(*this);
  grid->SetRowCount(5);  // four normal rows
  std::vector<int> progress;
  grid->OnFilterProgress = [&](fw::TObject*, std::int16_t percent) { progress.push_back(percent); };
  SetConditions(grid, {{"B*"}});
  grid->ApplyFilter();
  EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100, 100}));

  // Three rows: 33.3 and 66.7 round to the nearest whole number.
  grid->RemoveAllFilters();
  grid->SetRowCount(4);
  progress.clear();
  grid->ApplyFilter();
  EXPECT_EQ(progress, (std::vector<int>{33, 67, 100, 100}));
}

TEST_F(FilterTest, NarrowDownNarrowsAndWidensLevelByLevel) {
  auto* grid = MakeFilterGrid(*this);
  grid->SetCells(1, 6, "New York");
  const std::vector<std::string> all = Shown(grid);

  grid->NarrowDown("a", 1);
  const std::vector<std::string> afterA = Shown(grid);
  EXPECT_EQ(afterA, (std::vector<std::string>{"Apple", "banana", "apple pie"}));
  EXPECT_TRUE(grid->FixedRowAlways());
  EXPECT_FALSE(grid->FilterActive());
  grid->NarrowDown("ap", 1);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "apple pie"}));
  EXPECT_EQ(grid->HideLevel(), 2);
  grid->NarrowDown("a", 1);
  EXPECT_EQ(Shown(grid), afterA);
  EXPECT_EQ(grid->HideLevel(), 1);

  // Any other change starts again from all rows; a text with a blank is matched as one quoted pattern.
  grid->NarrowDown("new york", 1);
  EXPECT_EQ(Shown(grid), std::vector<std::string>{"New York"});
  EXPECT_EQ(grid->Filter()->Items(0)->Condition, "\"*new york*\"");
  EXPECT_EQ(grid->HideLevel(), 1);
  // The whole row: any cell holding the text.
  grid->NarrowDown("", 1);
  EXPECT_EQ(Shown(grid), all);
  grid->NarrowDown("a", -1);
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Apple", "banana", "cherry", "apple pie"}));  // "xabcx"
  EXPECT_EQ(grid->Filter()->Items(0)->Data, fcRow);
  grid->NarrowDown("", -1);
  EXPECT_EQ(Shown(grid), all);
  EXPECT_EQ(grid->HideLevel(), 0);
}

TEST_F(FilterTest, PickListWritesTheColumnConditionAndTheClearEntryRemovesIt) {
  auto* grid = MakeFilterGrid(*this);
  grid->FilterDropDownAuto = true;
  grid->Filter()->AddCondition()->Column = 2;  // another column's condition stays
  grid->Filter()->Items(0)->Condition = "";
  std::vector<std::string> seen;
  grid->OnFilterSelect = [&](fw::TObject*, int column, int item, const std::string& name, std::string& condition) {
    seen.push_back(std::to_string(column) + ":" + std::to_string(item) + ":" + name + ":" + condition);
  };
  int done = 0;
  grid->OnFilterDone = [&](fw::TObject*) { ++done; };
  TDropList* list = HookGrid::ModelOf(*grid).DropList();
  auto pick = [&](int column, int item) {
    grid->FilterDropDownColumn = column;
    grid->GetColumnFilter(column);
    list->Items()->Assign(HookGrid::ModelOf(*grid).DistinctValues());
    list->OnSelect(list, item);
  };
  // The list: "(All)", "$12", "12 kg", "Apple", ...
  pick(1, 3);
  EXPECT_EQ(seen.back(), "1:3:Apple:Apple");
  EXPECT_EQ(grid->Filter()->ColumnCondition(1)->Condition, "Apple");
  EXPECT_EQ(Shown(grid), std::vector<std::string>{"Apple"});
  EXPECT_EQ(grid->Row(), grid->FixedRows());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(grid->FilterDropDownColumn, -1);

  pick(1, 0);
  EXPECT_EQ(seen.back(), "1:0:(All):");
  EXPECT_FALSE(grid->Filter()->HasFilter(1));
  EXPECT_TRUE(grid->Filter()->HasFilter(2));
  EXPECT_EQ(Shown(grid), kNames);

  // Out of range: nothing but the column reset.
  const std::size_t before = seen.size();
  pick(1, 99);
  pick(99, 1);
  EXPECT_EQ(seen.size(), before);
  EXPECT_EQ(grid->FilterDropDownColumn, -1);
}

// The filter's columns are real ones: the clear entry picked for a column shown after a hidden one repaints that
// column's header, where its glyph shows, and a hidden column's conditions go without a repaint.
TEST_F(FilterTest, TheClearEntryRepaintsTheHeaderWhereTheFilteredColumnShows) {
  Form()->Show();
  auto* grid = MakeFilterGrid(*this);
  grid->FilterDropDownAuto = true;
  grid->AutoFilterUpdate = false;  // the choice is only written: the grid is not filtered and repainted again
  grid->HideColumn(1);
  grid->Handle();
  const auto updateBox = [grid] {
    RECT box{};
    GetUpdateRect(grid->Handle(), &box, FALSE);
    return fw::TRect{box.left, box.top, box.right, box.bottom};
  };
  const auto clear = [grid](int realCol) {
    grid->Filter()->ColumnCondition(realCol)->Condition = "x*";
    ValidateRect(grid->Handle(), nullptr);
    grid->FilterDropDownColumn = realCol;
    grid->GetColumnFilter(realCol);
    HookGrid::ModelOf(*grid).DropList()->Items()->Assign(HookGrid::ModelOf(*grid).DistinctValues());
    HookGrid::ModelOf(*grid).DropList()->OnSelect(HookGrid::ModelOf(*grid).DropList(), 0);
    EXPECT_FALSE(grid->Filter()->HasFilter(realCol));
  };
  clear(3);  // shown at column 2
  const fw::TRect header = grid->CellRect(2, 0);
  const fw::TRect box = updateBox();
  EXPECT_TRUE(box.Left <= header.Left && box.Right >= header.Right && box.Top <= header.Top &&
              box.Bottom >= header.Bottom)
      << box.Left << "," << box.Top << "-" << box.Right << "," << box.Bottom;
  clear(1);
  EXPECT_TRUE(updateBox().IsEmpty());
}

TEST_F(FilterTest, CheckListOrsTheTickedValuesOfOneColumn) {
  auto* grid = MakeFilterGrid(*this);
  grid->FilterDropDownAuto = true;
  grid->SetCells(1, 6, "New York");
  grid->Filter()->AddCondition()->Column = 2;
  TDropCheckList* list = HookGrid::ModelOf(*grid).DropCheckList();
  grid->FilterDropDownColumn = 1;
  grid->GetColumnFilter(1);
  list->Items()->Assign(HookGrid::ModelOf(*grid).DistinctValues());
  std::vector<std::string> seen;
  grid->OnFilterCheck = [&](fw::TObject*, int, int item, const std::string& name, std::string& condition,
                            fw::TCheckListBox* checkList) {
    EXPECT_EQ(checkList, list);
    seen.push_back(std::to_string(item) + ":" + name + ":" + condition);
  };
  auto indexOf = [&](const std::string& text) { return list->Items()->IndexOf(text); };
  list->SetChecked(indexOf("Berry"), true);
  list->SetChecked(indexOf("New York=\"New York\""), true);
  list->OnSelect(list, -1);
  EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(indexOf("Berry")) + ":Berry:Berry",
                                            std::to_string(indexOf("New York=\"New York\"")) +
                                                ":New York:\"New York\""}));
  ASSERT_EQ(grid->Filter()->Count(), 2);
  EXPECT_EQ(grid->Filter()->Items(0)->Operation, foNONE);
  EXPECT_EQ(grid->Filter()->Items(1)->Operation, foOR);
  EXPECT_FALSE(grid->Filter()->HasFilter(2));
  EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Berry", "New York"}));
  EXPECT_TRUE(grid->FilterActive());
  EXPECT_EQ(grid->FilterDropDownColumn, 1);

  // The clear entry is met by every row; nothing ticked leaves no condition.
  list->SetChecked(0, true);
  list->OnSelect(list, -1);
  EXPECT_EQ(Shown(grid).size(), kNames.size());
  for (int i = 0; i < list->Count(); ++i) list->SetChecked(i, false);
  list->OnSelect(list, -1);
  EXPECT_EQ(grid->Filter()->Count(), 0);
  EXPECT_EQ(Shown(grid).size(), kNames.size());
}

TEST_F(FilterTest, FilterRowBelowFixedRowsOnlyAndItsButtonShowsTheColumnState) {
  auto* grid = MakeFilterGrid(*this);
  grid->SetFixedRows(2);
  grid->SetFilterDropDownRow(1);
  EXPECT_EQ(grid->FilterDropDownRow(), 1);
  grid->SetFilterDropDownRow(2);
  grid->SetFilterDropDownRow(5);
  EXPECT_EQ(grid->FilterDropDownRow(), 1);
  grid->SetFilterDropDownRow(0);
  grid->SetFixedRows(1);

  struct Drawn {
    fw::TRect where;
    int active;
  };
  static std::vector<Drawn>* log = nullptr;
  std::vector<Drawn> drawn;
  log = &drawn;
  TGridPainter::CellPaintProbe = [](const char* what, const fw::TRect& where, int value) {
    if (std::string(what) == "FilterButton") log->push_back({where, value});
  };
  auto paint = [&] {
    drawn.clear();
    fw::testing::MemoryBitmap bitmap(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.DC(), 0, 0);
  };
  paint();
  EXPECT_TRUE(drawn.empty());  // no value source: no button

  grid->SetFilterDropDownAuto(true);
  grid->Filter()->ColumnCondition(2)->Condition = "x";
  paint();
  // Every column of the header row has a value list (the fixed column only its clear entry).
  ASSERT_EQ(drawn.size(), 4u);
  for (int col = 0; col < 4; ++col) {
    SCOPED_TRACE(col);
    const Drawn& d = drawn[static_cast<std::size_t>(col)];
    // At the top right of the cell, inside its grid line.
    const fw::TRect cell = grid->CellRect(col, 0);
    const int right = cell.Right - grid->GridLineWidth();
    EXPECT_EQ(d.where, (fw::TRect{right - 16, cell.Top, right, cell.Top + 16}));
    EXPECT_EQ(d.active, col == 2 ? 1 : 0);
  }
  TGridPainter::CellPaintProbe = nullptr;
  log = nullptr;
}

}  // namespace
}  // namespace ui::testing
