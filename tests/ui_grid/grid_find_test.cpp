// Finding cells in the string grid: every find flag over a small grid, the continuation rule (no wrap, a
// fresh start afterwards), empty cells, ignored columns by scan order, hidden rows and columns, going to
// the cell found and the FindNotify calls.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using FindTest = fw::testing::StdControlTest;

// Keeps the FindNotify calls.
class NotifyGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  void FindNotify(int stage, int index) override { calls.push_back({stage, index}); }
  std::vector<std::pair<int, int>> calls;
};

//        col 1     col 2       col 3
// row 0  Name      Value       Note        (fixed)
// row 1  alpha     Beta        ""
// row 2  gamma     alphabet    ALPHA
// row 3  ""        delta       x<b>hi</b>
// row 4  omega     alpha       beta
NotifyGrid* MakeFindGrid(FindTest& test) {
  auto* grid = test.Make<NotifyGrid>();
  grid->SetColCount(4);
  grid->SetRowCount(5);
  const char* texts[5][3] = {{"Name", "Value", "Note"},
                             {"alpha", "Beta", ""},
                             {"gamma", "alphabet", "ALPHA"},
                             {"", "delta", "x<b>hi</b>"},
                             {"omega", "alpha", "beta"}};
  for (int row = 0; row < 5; ++row) {
    for (int col = 1; col <= 3; ++col) grid->SetCells(col, row, texts[row][col - 1]);
  }
  return grid;
}

TEST_F(FindTest, EveryFlagNarrowsOrOrdersTheSearch) {
  struct Case {
    const char* name;
    fw::TPoint start;
    const char* text;
    TGridFindFlags flags;
    fw::TPoint found;
  };
  const fw::TPoint none{-1, -1};
  const std::vector<Case> cases = {
      {"column by column, any case", none, "alpha", 0, {1, 1}},
      {"continued down the column, then the next", {1, 1}, "alpha", 0, {2, 2}},
      {"match case", none, "ALPHA", gfMatchCase, {3, 2}},
      {"whole cell", {1, 1}, "alpha", gfWholeCell, {2, 4}},
      {"match start", none, "pha", gfMatchStart, none},
      {"whole cell in another case", {2, 4}, "alpha", gfWholeCell, {3, 2}},
      {"start of a longer text in another case", {1, 1}, "ALPHAB", gfMatchStart, {2, 2}},
      {"anywhere in the text", none, "bet", 0, {2, 1}},
      {"pattern", none, "g*a", gfPattern, {1, 2}},
      {"column order goes down", {1, 1}, "a", 0, {1, 2}},
      {"row order goes across", {1, 1}, "a", gfRowByRow, {2, 1}},
      {"backward from the end", none, "alpha", gfBackward, {3, 2}},
      {"backward along rows", none, "alpha", gfBackward | gfRowByRow, {2, 4}},
      {"preset column", none, "a", gfPresetColumn, {2, 1}},
      {"preset row", none, "e", gfPresetRow, {2, 3}},
      {"fixed cells excluded", none, "name", 0, none},
      {"fixed cells included", none, "name", gfFixedCells, {1, 0}},
      {"selection", none, "a", gfSelection, {2, 3}},
      {"markup kept", none, "xhi", 0, none},
      {"markup stripped", none, "xhi", gfStripHTML, {3, 3}},
      {"two double quotes find an empty cell", none, "\"\"", 0, {1, 3}},
  };
  auto* grid = MakeFindGrid(*this);
  HookGrid::ModelOf(*grid).SetPresetSearchColumn(2);
  HookGrid::ModelOf(*grid).SetPresetSearchRow(3);
  grid->SetSelection(fw::TGridRect{2, 3, 3, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fw::TPoint found = grid->FindCell(c.start, c.text, c.flags);
    EXPECT_EQ(found.X, c.found.X);
    EXPECT_EQ(found.Y, c.found.Y);
    EXPECT_EQ(HookGrid::ModelOf(*grid).LastFoundCell().X, c.found.X);
  }
}

TEST_F(FindTest, CurrentRowAndColumnConfineTheSearchAndGotoCellMovesThere) {
  auto* grid = MakeFindGrid(*this);
  grid->MoveToCell(3, 4);
  EXPECT_EQ(grid->FindCell({-1, -1}, "a", gfCurrentRow).X, 1);  // "omega"
  EXPECT_EQ(grid->FindCell({-1, -1}, "a", gfCurrentColumn).Y, 2);  // "ALPHA"
  // A hit on the only row does not come round again.
  EXPECT_EQ(grid->FindCell({2, 4}, "a", gfCurrentRow | gfRowByRow).X, 3);
  EXPECT_EQ(grid->FindCell({3, 4}, "a", gfCurrentRow | gfRowByRow).X, -1);

  const fw::TPoint found = grid->FindCell({-1, -1}, "delta", gfGotoCell);
  EXPECT_EQ(grid->Col(), found.X);
  EXPECT_EQ(grid->Row(), found.Y);
}

TEST_F(FindTest, ContinuedSearchRunsToTheEndWithoutWrappingAndThenStartsAgain) {
  auto* grid = MakeFindGrid(*this);
  std::vector<std::pair<int, int>> hits;
  fw::TPoint at{-1, -1};
  for (int i = 0; i < 5; ++i) {
    at = grid->FindCell(at, "alpha", gfWholeCell);
    hits.push_back({at.X, at.Y});
  }
  EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {3, 2}, {-1, -1}, {1, 1}}));
}

TEST_F(FindTest, IgnoredColumnsAreSkippedOnlyRowByRow) {
  auto* grid = MakeFindGrid(*this);
  HookGrid::ModelOf(*grid).IgnoreColumns()->Add(2);
  std::vector<int> columns;
  for (TGridFindFlags order : {TGridFindFlags{gfRowByRow}, TGridFindFlags{0}}) {
    columns.clear();
    for (fw::TPoint at = grid->FindCell({-1, -1}, "a", order); at.X != -1; at = grid->FindCell(at, "a", order)) {
      columns.push_back(at.X);
    }
    const bool reported = std::find(columns.begin(), columns.end(), 2) != columns.end();
    EXPECT_EQ(reported, order == 0) << "order " << order;
  }
}

TEST_F(FindTest, HiddenColumnsAndRowsAreSearchedOnlyWhenAsked) {
  auto* grid = MakeFindGrid(*this);
  grid->HideColumn(2);
  EXPECT_EQ(grid->FindCell({-1, -1}, "delta", 0).X, -1);
  EXPECT_EQ(grid->FindCell({-1, -1}, "note", gfFixedCells).X, 2);  // display column 2 is real column 3
  const fw::TPoint real = grid->FindCell({-1, -1}, "delta", gfHiddenColumns);
  EXPECT_EQ(real.X, 2);
  EXPECT_EQ(real.Y, 3);
  grid->UnHideColumn(2);

  grid->HideRows(2, 2);  // "gamma"
  EXPECT_EQ(grid->FindCell({-1, -1}, "gamma", 0).X, -1);
  const fw::TPoint hidden = grid->FindCell({-1, -1}, "gamma", gfHiddenRows);
  EXPECT_EQ(hidden.X, 1);
  EXPECT_EQ(hidden.Y, 2);  // the real row
  // Rows after the hidden one are read by their real index.
  EXPECT_EQ(grid->FindCell({-1, -1}, "omega", gfHiddenRows).Y, 4);
}

TEST_F(FindTest, GotoCellOpensTheContractedNodeThatHidesTheHit) {
  auto* grid = MakeFindGrid(*this);
  grid->SetFixedCols(0);
  grid->AddNode(1, 3);  // "alpha" heads "gamma" and the empty row
  grid->ContractNode(1);
  ASSERT_TRUE(grid->IsHiddenRow(2));
  const fw::TPoint hit = grid->FindCell({-1, -1}, "gamma", gfHiddenRows | gfGotoCell);
  EXPECT_EQ(hit.Y, 2);
  EXPECT_FALSE(grid->IsNodeContracted(1));
  EXPECT_FALSE(grid->IsHiddenRow(2));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 1);

  // A row hidden by code, under no node, is reported but not made current.
  grid->HideRows(4, 4);
  grid->SetRow(1);
  EXPECT_EQ(grid->FindCell({-1, -1}, "omega", gfHiddenRows | gfGotoCell).Y, 4);
  EXPECT_TRUE(grid->IsHiddenRow(4));
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(FindTest, FindNotifyBracketsTheSearchAndCountsEachTestedCell) {
  auto* grid = MakeFindGrid(*this);
  grid->FindCell({-1, -1}, "gamma", 0);
  EXPECT_EQ(grid->calls, (std::vector<std::pair<int, int>>{{0, -1}, {1, 1}, {1, 2}, {4, -1}}));
  grid->calls.clear();
  grid->FindCell({-1, -1}, "zzz", gfCurrentRow);
  EXPECT_EQ(grid->calls.front(), (std::pair<int, int>{0, -1}));
  EXPECT_EQ(grid->calls.back(), (std::pair<int, int>{2, -1}));
  EXPECT_EQ(grid->calls.size(), 2u + 3u);
}

// A plain grid reads its stored texts a block of rows at a time; a derived grid (which may show other texts)
// tests cell by cell in column order. Both must find the same cell for every search: over several blocks of
// rows, forwards and backwards, continued from hits, with a merged area, markup and non-ASCII text.
TEST_F(FindTest, APlainGridFindsWhatACellByCellSearchFinds) {
  constexpr int kCols = 5;
  constexpr int kRows = 300;
  auto* plain = Make<TVxStringGrid>();
  auto* watched = Make<NotifyGrid>();
  const char* words[] = {"alpha", "Beta", "gamma", "", "ALPHABET", "x<b>al</b>", "\xC4rger", "delta"};
  for (TVxStringGrid* grid : {plain, static_cast<TVxStringGrid*>(watched)}) {
    grid->SetColCount(kCols);
    grid->SetRowCount(kRows);
    unsigned seed = 7;
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        seed = seed * 1103515245u + 12345u;
        grid->SetCells(col, row, (seed >> 16) % 5 == 0 ? words[(seed >> 8) % 8] : "n" + std::to_string(row));
      }
    }
    grid->SetCells(3, 250, "needle");
    grid->MergeCells(2, 200, 2, 2);
    grid->SetCells(2, 200, "merged");
  }
  const std::vector<const char*> texts = {"alpha", "ALPHA", "al", "\xE4rger", "\"\"", "needle", "merged", "g*a", "n29"};
  const std::vector<TGridFindFlags> flagSets = {0,           gfMatchCase, gfWholeCell, gfMatchStart,  gfBackward,
                                                gfStripHTML, gfPattern,   gfFixedCells, gfBackward | gfWholeCell};
  int hits = 0;
  for (const char* text : texts) {
    for (const TGridFindFlags flags : flagSets) {
      fw::TPoint fromPlain{-1, -1};
      fw::TPoint fromWatched{-1, -1};
      // The first hit, then every hit after it to the end of the range.
      for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(std::string(text) + ", flags " + std::to_string(flags) + ", step " + std::to_string(step));
        fromPlain = plain->FindCell(fromPlain, text, flags);
        fromWatched = watched->FindCell(fromWatched, text, flags);
        ASSERT_EQ(fromPlain.X, fromWatched.X);
        ASSERT_EQ(fromPlain.Y, fromWatched.Y);
        if (fromPlain.X == -1) break;
        ++hits;
      }
    }
  }
  EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace ui::testing
