// A node the program added over rows that a grouping put in (group headers and summaries) keeps exactly its
// own rows when the grouping goes: its span loses the rows ungrouping takes out of it, and a node added before
// the grouping gains the rows the grouping puts into it, so that its contraction after ungrouping hides the
// rows it had and none of the next group's.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

using ProgramNodesThroughGroupingTest = GridUnitTest;

// Names in column 1, groups in column 2, below a header row.
const std::vector<std::string> kNamesOfProgramNodeRows = {"a1", "a2", "b1", "b2", "c1"};
const std::vector<std::string> kGroupsOfProgramNodeRows = {"A", "A", "B", "B", "C"};

// The row of column 1's name among the shown rows, -1 when none shows it.
int ShownRowNamed(TVxStringGrid* grid, const std::string& name) {
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    if (grid->GetRawCellText(1, row) == name) return row;
  }
  return -1;
}

// "name:level" of each shown normal row, an N after a node row.
std::string NamesAndLevels(TVxStringGrid* grid) {
  std::string out;
  for (int row = grid->FixedRows(); row < grid->RowCount() - grid->FixedFooters(); ++row) {
    out += grid->GetRawCellText(1, row) + ":";
    out += std::to_string(grid->RowNodeLevel(TDisplRow{row}));
    out += grid->RowIsNode(row) ? "N " : " ";
  }
  return out;
}

TEST_F(ProgramNodesThroughGroupingTest, AProgramsNodeKeepsItsOwnRowsWhenTheGroupingGoes) {
  enum class When { WhileGrouped, BeforeGrouping };
  enum class Then { Nothing, Contracted, RowHidden };
  const struct Case {
    const char* name;
    When when;
    bool summary;
    int span;     // in rows of the grid as it stands when the node is added
    Then then;    // what happens to the node before ungrouping
    int expectedSpan;
    const char* levels;  // after ungrouping
    const char* closed;  // the shown names once the node is contracted by a click on its glyph
  } cases[] = {
      {"added over the next group's header", When::WhileGrouped, false, 3, Then::Nothing, 2,
       "a1:0 a2:1N b1:1 b2:0 c1:0 ", "a1 a2 b2 c1 "},
      {"added over a summary and the next header", When::WhileGrouped, true, 4, Then::Nothing, 2,
       "a1:0 a2:1N b1:1 b2:0 c1:0 ", "a1 a2 b2 c1 "},
      {"added over two groups' headers", When::WhileGrouped, false, 6, Then::Nothing, 4,
       "a1:0 a2:1N b1:1 b2:1 c1:1 ", "a1 a2 "},
      {"contracted when ungrouped", When::WhileGrouped, true, 4, Then::Contracted, 2,
       "a1:0 a2:1N b1:1 b2:0 c1:0 ", "a1 a2 b2 c1 "},
      {"its row hidden by the program when ungrouped", When::WhileGrouped, false, 3, Then::RowHidden, 2,
       "a1:0 a2:1N b1:1 b2:0 c1:0 ", "a1 a2 b2 c1 "},
      {"added before grouping over the next group's rows", When::BeforeGrouping, false, 3, Then::Nothing, 3,
       "a1:0 a2:1N b1:1 b2:1 c1:0 ", "a1 a2 c1 "},
      {"added before grouping, with summaries", When::BeforeGrouping, true, 3, Then::Contracted, 3,
       "a1:0 a2:1N b1:1 b2:1 c1:0 ", "a1 a2 c1 "},
  };
  for (const Case& c : cases) {
    for (const bool listening : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (listening ? ", a handler listens" : ""));
      auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 320});
      grid->SetColCount(4);
      grid->SetRowCount(7);
      grid->SetFixedFooters(1);
      grid->SetCells(1, 0, "Name");
      grid->SetCells(2, 0, "Kind");
      for (int row = 1; row <= 5; ++row) {
        grid->SetCells(1, row, kNamesOfProgramNodeRows[static_cast<std::size_t>(row - 1)]);
        grid->SetCells(2, row, kGroupsOfProgramNodeRows[static_cast<std::size_t>(row - 1)]);
      }
      grid->MouseActions()->SetPreciseNodeClick(false);
      grid->Grouping()->Summary = c.summary;
      grid->SortSettings()->AutoSortForGrouping = false;
      if (listening) grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) {};

      if (c.when == When::BeforeGrouping) grid->AddNode(grid->RealRowIndex(ShownRowNamed(grid, "a2")), c.span);
      grid->Group(2);
      ASSERT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), 2);
      const int nodeRow = ShownRowNamed(grid, "a2");
      ASSERT_GE(nodeRow, 0);
      const int real = grid->RealRowIndex(nodeRow);
      if (c.when == When::WhileGrouped) grid->AddNode(real, c.span);
      if (c.then == Then::Contracted) grid->ContractNode(real);
      if (c.then == Then::RowHidden) grid->HideRows(real, real);

      grid->UnGroup();
      ASSERT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
      // The node row's real row once the header above it went.
      if (c.then == Then::RowHidden) grid->UnhideRows(2, 2);
      ASSERT_EQ(grid->NumHiddenRows(), 0);
      ASSERT_EQ(grid->RowCount(), 7);
      const int row = ShownRowNamed(grid, "a2");
      ASSERT_EQ(row, 2);
      EXPECT_EQ(grid->NodeSpanOf(row), c.expectedSpan);
      EXPECT_EQ(NamesAndLevels(grid), c.levels);

      const fw::TPoint glyph = Mid(grid, 0, row);
      Click(grid, glyph.X, glyph.Y);
      ASSERT_TRUE(grid->IsNodeContracted(row));
      std::string shown;
      for (int r = grid->FixedRows(); r < grid->RowCount() - grid->FixedFooters(); ++r) {
        shown += grid->GetRawCellText(1, r) + " ";
      }
      EXPECT_EQ(shown, c.closed);
      Click(grid, glyph.X, glyph.Y);
      EXPECT_EQ(grid->NumHiddenRows(), 0);
      grid->SetVisible(false);
    }
  }
}

// AddNode on a grouping's header or summary row leaves the row as the grouping made it: ungrouping takes it
// out with the others and gives back the rows as they were (a node of the program's there made the header a
// data row, which stayed with the group's value as its name).
TEST_F(ProgramNodesThroughGroupingTest, AddNodeOnAGroupRowLeavesItTheGroupings) {
  for (const bool summaryRow : {false, true}) {
    SCOPED_TRACE(summaryRow ? "a summary row" : "a header row");
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 320});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    for (int row = 1; row <= 5; ++row) {
      grid->SetCells(1, row, kNamesOfProgramNodeRows[static_cast<std::size_t>(row - 1)]);
      grid->SetCells(2, row, kGroupsOfProgramNodeRows[static_cast<std::size_t>(row - 1)]);
    }
    grid->Grouping()->Summary = summaryRow;
    grid->Group(2);
    const int nodes = grid->NodeCount();
    // Header A, a1, a2 (, A's summary), header B, ...
    const int row = summaryRow ? 4 : 1;
    ASSERT_EQ(grid->GetRawCellText(1, row), summaryRow ? "" : "A");
    const int span = grid->RowIsNode(row) ? grid->NodeSpanOf(row) : 0;
    grid->AddNode(grid->RealRowIndex(row), 2);
    EXPECT_EQ(grid->NodeCount(), nodes);
    if (!summaryRow) {
      EXPECT_EQ(grid->NodeSpanOf(row), span);
    }
    grid->UnGroup();
    ASSERT_EQ(grid->RowCount(), 6);
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(grid->GetRawCellText(1, r), kNamesOfProgramNodeRows[static_cast<std::size_t>(r - 1)]) << r;
      EXPECT_EQ(grid->GetRawCellText(2, r), kGroupsOfProgramNodeRows[static_cast<std::size_t>(r - 1)]) << r;
    }
    EXPECT_EQ(grid->NodeCount(), 0);
  }
}

}  // namespace
}  // namespace ui::testing
