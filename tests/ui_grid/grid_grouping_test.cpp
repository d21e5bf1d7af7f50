// Grouping the string grid by a column's values: header rows as nodes, the group count, summary rows,
// ungrouping, and the columns grouping refuses.
#include <string>

#include "framework/graphics/pen.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/model/string_grid.h"

namespace ui::testing {
namespace {

class GroupingTest : public fw::testing::StdControlTest {
 protected:
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(3);
    grid->SetRowCount(4);
    const char* rows[3][3] = {{"", "x", "B"}, {"", "y", "A"}, {"", "z", "B"}};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) grid->SetCells(c, r + 1, rows[r][c]);
    }
    grid->SetCells(2, 0, "Kind");
    return grid;
  }
  static std::string Rows(TVxStringGrid* grid, int col) {
    std::string texts;
    for (int row = 1; row < grid->RowCount(); ++row) texts += grid->GetRawCellText(col, row) + ",";
    return texts;
  }
};

TEST_F(GroupingTest, GroupMakesHeaderNodesAndUnGroupBringsTheColumnBack) {
  auto* grid = MakeGrid();
  grid->Grouping()->ShowGroupCount = true;
  grid->Group(2);
  EXPECT_EQ(grid->ColCount(), 2);
  EXPECT_EQ(grid->GroupColumn(), 2);
  EXPECT_EQ(Rows(grid, 1), "A,y,B,x,z,");
  EXPECT_TRUE(grid->RowIsNode(1));
  EXPECT_EQ(grid->NodeSpanOf(1), 2);
  EXPECT_TRUE(grid->RowIsNode(3));
  EXPECT_EQ(grid->NodeSpanOf(3), 3);
  EXPECT_EQ(grid->Cells(1, 3), "B (2)");

  grid->UnGroup();
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(grid->GroupColumn(), -1);
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(Rows(grid, 2), "A,B,B,");
  EXPECT_EQ(Rows(grid, 1), "y,x,z,");
  EXPECT_EQ(grid->GetRawCellText(2, 0), "Kind");
  EXPECT_EQ(grid->NodeCount(), 0);
}

TEST_F(GroupingTest, SummaryRowsFollowEachGroup) {
  auto* grid = MakeGrid();
  grid->Grouping()->Summary = true;
  grid->Group(2);
  ASSERT_EQ(grid->RowCount(), 8);
  EXPECT_TRUE(grid->IsSummaryRow(3));
  EXPECT_TRUE(grid->IsSummaryRow(7));
  EXPECT_TRUE(grid->RowIsNode(4));
  grid->UnGroup();
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(Rows(grid, 2), "A,B,B,");
}

TEST_F(GroupingTest, ColumnZeroIsRefused) {
  auto* grid = MakeGrid();
  grid->SetFixedCols(0);
  grid->Group(0);
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(grid->GroupColumn(), -1);
  EXPECT_EQ(grid->NodeCount(), 0);
}

TEST_F(GroupingTest, HeaderLineInTheBorderQuery) {
  auto* grid = MakeGrid();
  grid->Grouping()->HeaderUnderline = true;
  grid->Group(2);
  TCellBorders borders;
  fw::TPen pen;
  grid->GetCellBorder(1, 1, borders, &pen);
  EXPECT_TRUE(borders.Contains(cbBottom));
  EXPECT_EQ(pen.Color(), grid->Grouping()->HeaderLineColor);
}

}  // namespace
}  // namespace ui::testing
