// Grouping the string grid by a column's values: header rows as nodes, the group count, summary rows,
// ungrouping, and the columns grouping refuses.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/pen.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/counted_cell_props.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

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
  // The data rows (not a node) that hold an object in column 0.
  static int DataRowsWithObjects(TVxStringGrid* grid) {
    int count = 0;
    for (int row = 1; row < grid->RowCount(); ++row) {
      count += !grid->RowIsNode(row) && grid->HasCellProperties(0, row) ? 1 : 0;
    }
    return count;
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
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), 2);
  EXPECT_EQ(Rows(grid, 1), "A,y,B,x,z,");
  EXPECT_TRUE(grid->RowIsNode(1));
  EXPECT_EQ(grid->NodeSpanOf(1), 2);
  EXPECT_TRUE(grid->RowIsNode(3));
  EXPECT_EQ(grid->NodeSpanOf(3), 3);
  EXPECT_EQ(grid->Cells(1, 3), "B (2)");

  grid->UnGroup();
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(Rows(grid, 2), "A,B,B,");
  EXPECT_EQ(Rows(grid, 1), "y,x,z,");
  EXPECT_EQ(grid->GetRawCellText(2, 0), "Kind");
  EXPECT_EQ(grid->NodeCount(), 0);
}

// The column a grouping took out comes back between the same neighbours after columns were inserted or
// removed meanwhile (column 1, which holds the group headers' values, stays), and last when a program cut the
// column count below its place; ungrouping never reaches past the grid's columns.
TEST_F(GroupingTest, UnGroupPutsTheColumnBackBetweenItsNeighboursAfterColumnChanges) {
  struct Case {
    const char* name;
    int groupCol;
    void (*change)(TVxStringGrid*);
    const char* headers;  // row 0 after ungrouping; the grouped column's is G
  };
  const Case cases[] = {
      {"nothing changed", 3, [](TVxStringGrid*) {}, ",a,b,G,d,"},
      {"a column removed before it", 3, [](TVxStringGrid* g) { g->RemoveCols(2, 1); }, ",a,G,d,"},
      {"two removed before it, one at a time", 4,
       [](TVxStringGrid* g) {
         g->RemoveCols(2, 1);
         g->RemoveCols(2, 1);
       },
       ",a,G,"},
      {"two removed before it at once", 4, [](TVxStringGrid* g) { g->RemoveCols(2, 2); }, ",a,G,"},
      {"a column inserted before it", 3, [](TVxStringGrid* g) { g->InsertCols(2, 1); }, ",a,,b,G,d,"},
      {"a column removed after it", 2, [](TVxStringGrid* g) { g->RemoveCols(3, 1); }, ",a,G,c,"},
      {"the column count cut below its place", 3, [](TVxStringGrid* g) { g->SetColCount(2); }, ",a,G,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(4);
    const char* headers[] = {"", "a", "b", "c", "d"};
    for (int col = 0; col < 5; ++col) grid->SetCells(col, 0, col == c.groupCol ? "G" : headers[col]);
    for (int row = 1; row < 4; ++row) grid->SetCells(c.groupCol, row, row == 2 ? "A" : "B");
    grid->Group(c.groupCol);
    ASSERT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), c.groupCol);
    c.change(grid);
    grid->UnGroup();
    EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
    std::string texts;
    int back = -1;
    for (int col = 0; col < grid->ColCount(); ++col) {
      texts += grid->GetRawCellText(col, 0) + ",";
      if (grid->GetRawCellText(col, 0) == "G") back = col;
    }
    EXPECT_EQ(texts, c.headers);
    ASSERT_GE(back, 0);
    EXPECT_EQ(Rows(grid, back), "A,B,B,");
  }
}

// The program's removal of the column that holds the node marks takes the nodes with it, the marks of rows
// hidden meanwhile too, wherever a column operation took the marks: the grid has no node left to count. A removal
// of another column leaves them.
TEST_F(GroupingTest, RemovingTheColumnOfTheNodeMarksLeavesNoNodeCounted) {
  struct Case {
    const char* name;
    void (*make)(TVxStringGrid*);
    int removedCol;
    int nodesAfter;
  };
  const Case cases[] = {
      {"grouped", [](TVxStringGrid* g) { g->Group(2); }, 0, 0},
      {"grouped, a header hidden by the program",
       [](TVxStringGrid* g) {
         g->Group(2);
         g->HideRows(1, 1);
       },
       0, 0},
      {"grouped, the marks moved into column 1 by a column inserted first",
       [](TVxStringGrid* g) {
         g->Group(2);
         g->InsertCols(0, 1);
       },
       1, 0},
      {"a node of the program's", [](TVxStringGrid* g) { g->AddNode(1, 2); }, 0, 0},
      {"grouped, the values column removed", [](TVxStringGrid* g) { g->Group(2); }, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    c.make(grid);
    ASSERT_GT(grid->NodeCount(), 0);
    grid->RemoveCols(c.removedCol, 1);
    EXPECT_EQ(grid->NodeCount(), c.nodesAfter);
    EXPECT_EQ(grid->GridHasNodes(), c.nodesAfter > 0);
  }
}

// A node the program added is a row of its group, not a header: ungrouping keeps it with its texts and its
// group's value, and it stays a node.
TEST_F(GroupingTest, UnGroupKeepsTheRowsOfNodesTheProgramAdded) {
  auto* grid = MakeGrid();
  grid->AddNode(1, 2);
  grid->Group(2);
  grid->UnGroup();
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(Rows(grid, 1), "y,x,z,");
  EXPECT_EQ(Rows(grid, 2), "A,B,B,");
  EXPECT_EQ(grid->NodeCount(), 1);
}

// A block of cells holds no node's role: a node the program added stays the program's once its cells went
// through a block (read back in place, or read into another row), and ungrouping keeps its row with its texts;
// a group's header read back in place while grouped stays a header, which ungrouping takes out.
TEST_F(GroupingTest, ANodeThroughACellBlockKeepsItsRoleAtUnGroup) {
  enum Way { Untouched, InPlace, OnAnotherRow, HeaderWhileGrouped };
  const struct {
    const char* name;
    Way way;
    const char* texts;  // column 1 after ungrouping
    int nodes;
  } cases[] = {
      {"untouched", Untouched, "y,x,z,", 1},
      {"its row read back in place", InPlace, "y,x,z,", 1},
      {"its row read into another row", OnAnotherRow, "y,x,x,", 2},
      {"a header's row read back in place while grouped", HeaderWhileGrouped, "y,x,z,", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    grid->AddNode(1, 2);
    // The whole row, its node cell in column 0 too.
    const auto readRowOneInto = [grid](int row) {
      fw::TMemoryStream stream;
      grid->WriteCellBlock(TGridRect{0, 1, grid->ColCount() - 1, 1}, &stream);
      stream.SetPosition(0);
      grid->LoadCellsFromBinStream(fw::TPoint{0, row}, &stream);
      EXPECT_TRUE(grid->RowIsNode(row));
    };
    if (c.way == InPlace) readRowOneInto(1);
    if (c.way == OnAnotherRow) readRowOneInto(3);
    grid->Group(2);
    ASSERT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), 2);
    if (c.way == HeaderWhileGrouped) readRowOneInto(1);
    grid->UnGroup();
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(Rows(grid, 1), c.texts);
    EXPECT_EQ(Rows(grid, 2), "A,B,B,");
    EXPECT_EQ(grid->NodeCount(), c.nodes);
  }
}

// The whole grid as it shows while grouped, taken as a cell block and read back over itself, changes nothing:
// ungrouping then gives back what it gives without the round trip (the groups' values in their column, the
// program's node kept), with and without summary rows and merged headers, the fixed cells in the block or not.
TEST_F(GroupingTest, TheWholeGroupedGridReadBackOverItselfUngroupsAsBefore) {
  const struct {
    const char* name;
    bool summary;
    bool mergeHeader;
    bool programNode;
    bool fixedCells;  // SaveFixedCells: the block holds the fixed row and column
  } cases[] = {
      {"plain", false, false, false, true},
      {"summary rows", true, false, false, true},
      {"merged headers", false, true, false, true},
      {"a program's node", false, false, true, true},
      {"the normal cells alone", false, false, false, false},
      {"the normal cells alone, summary rows and a program's node", true, false, true, false},
  };
  const auto groupedThenUngrouped = [this](const auto& c, bool roundTrip) {
    auto* grid = MakeGrid();
    grid->SetFixedCols(1);
    grid->Grouping()->Summary = c.summary;
    grid->Grouping()->MergeHeader = c.mergeHeader;
    if (c.programNode) grid->AddNode(1, 2);
    grid->Group(2);
    EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), 2);
    if (roundTrip) {
      grid->SaveFixedCells = c.fixedCells;
      fw::TMemoryStream stream;
      grid->WriteCellBlock(TGridRect{0, 0, grid->ColCount() - 1, grid->RowCount() - 1}, &stream);
      stream.SetPosition(0);
      grid->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
    }
    grid->UnGroup();
    std::string all = std::to_string(grid->RowCount()) + " rows, " + std::to_string(grid->NodeCount()) + " nodes: ";
    for (int col = 0; col < grid->ColCount(); ++col) all += Rows(grid, col) + "|";
    return all;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string expected = groupedThenUngrouped(c, false);
    EXPECT_NE(expected.find("y,x,z,|A,B,B,|"), std::string::npos) << expected;
    EXPECT_EQ(groupedThenUngrouped(c, true), expected);
  }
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

// The header and summary rows come and go while the data rows carry what belongs to them: the cells of a
// hidden column, a merged area, the row selection flags, with a filtered-out row waiting in the hidden-row
// store. One line per row: every real column's text, then "N<span>" for a node, "S" for a summary row, "M<base>"
// for a merged cell of column 1 and "*" for a selected row.
TEST_F(GroupingTest, DataRowsKeepTheirCellsMergesAndSelectionsThroughGroupAndUnGroup) {
  const auto lines = [](TVxStringGrid* grid) {
    std::string out;
    for (int row = 1; row < grid->RowCount(); ++row) {
      for (int col = 1; col < grid->GetAllColCount(); ++col) out += grid->GetRawCellText(col, row) + " ";
      if (grid->RowIsNode(row)) out += "N" + std::to_string(grid->NodeSpanOf(row));
      if (grid->IsSummaryRow(row)) out += "S";
      if (grid->IsMergedCell(1, row)) out += "M" + std::to_string(grid->BaseCellOf(1, row).Y);
      if (grid->GetRowSelect(row)) out += "*";
      out += "|";
    }
    return out;
  };
  const struct {
    bool summary;
    const char* grouped;
  } cases[] = {
      {false,
       "A   N4*|a1 h1 x1 |a2 h2 x2 *|a3 h3 x3 |B   N2|b1 h4 x4 |C   N4|c1 h6 x6 |c2 h7 x7 M9*|c3 h8 x8 M9|"},
      {true,
       "A   N4*|a1 h1 x1 |a2 h2 x2 *|a3 h3 x3 |   S|B   N2|b1 h4 x4 |   S|C   N4|c1 h6 x6 |c2 h7 x7 M11*|"
       "c3 h8 x8 M11|   S|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summary ? "with summary rows" : "without summary rows");
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(9);
    const char* data[8][4] = {{"a1", "A", "h1", "x1"}, {"a2", "A", "h2", "x2"}, {"a3", "A", "h3", "x3"},
                              {"b1", "B", "h4", "x4"}, {"b2", "B", "h5", "x5"}, {"c1", "C", "h6", "x6"},
                              {"c2", "C", "h7", "x7"}, {"c3", "C", "h8", "x8"}};
    for (int r = 0; r < 8; ++r) {
      for (int col = 0; col < 4; ++col) grid->SetCells(col + 1, r + 1, data[r][col]);
    }
    grid->Grouping()->Summary = c.summary;
    grid->MergeCells(1, 7, 1, 2);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->SetRowSelect(2, true);
    grid->SetRowSelect(6, true);
    grid->HideColumn(3);
    TFilterData* condition = grid->Filter()->Add();
    condition->Column = 1;
    condition->Condition = "!b2";
    grid->SetFilterActive(true);
    // The row lists end where their last entry is: the modified rows' before the later groups start.
    grid->ShowModified()->SetEnabled(true);
    grid->SetRowModified(2, true);
    for (int row = 0; row <= 6; ++row) HookGrid::ModelOf(*grid).DisabledRows()->Add(row == 6 ? 1 : 0);
    const std::string before = lines(grid);
    ASSERT_EQ(before, "a1 A h1 x1 |a2 A h2 x2 *|a3 A h3 x3 |b1 B h4 x4 |c1 C h6 x6 |c2 C h7 x7 M6*|c3 C h8 x8 M6|");

    grid->Group(2);
    EXPECT_EQ(lines(grid), c.grouped);
    EXPECT_EQ(grid->NumHiddenRows(), 1);
    for (int row = 1; row < grid->RowCount(); ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(grid->GetRowModified(row), grid->GetRawCellText(1, row) == "a2");
      EXPECT_EQ(grid->GetRowEnabled(row), grid->GetRawCellText(1, row) != "c2");
    }

    grid->UnGroup();
    EXPECT_EQ(lines(grid), before);
    grid->SetFilterActive(false);
    EXPECT_EQ(grid->RowCount(), 9);
    // The filtered-out row comes back where it was, behind the row of its group before it.
    EXPECT_EQ(grid->GetRawCellText(1, 4), "b1");
    EXPECT_EQ(grid->GetRawCellText(1, 5), "b2");
  }
}

// Rows filtered out keep their value of the grouped column through Group and UnGroup: a row hidden before the
// grouping gets back the value it had, one hidden while grouped the value of the group it was hidden from.
TEST_F(GroupingTest, FilteredOutRowsKeepTheirGroupValueThroughUnGroup) {
  enum Step { FilterOn, Group, UnGroup, FilterOff };
  const struct {
    const char* name;
    Step steps[4];
    const char* kinds;
  } cases[] = {
      // The sort before the grouping leaves x behind z (the rows it passed); the group rows keep it there.
      {"filtered before grouping", {FilterOn, Group, UnGroup, FilterOff}, "A,A,B,B,C,"},
      {"filtered while grouped", {Group, FilterOn, UnGroup, FilterOff}, "A,A,B,B,C,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(3);
    grid->SetRowCount(6);
    const char* rows[5][2] = {{"v", "B"}, {"w", "A"}, {"x", "B"}, {"y", "C"}, {"z", "A"}};
    for (int r = 0; r < 5; ++r) {
      grid->SetCells(1, r + 1, rows[r][0]);
      grid->SetCells(2, r + 1, rows[r][1]);
    }
    TFilterData* condition = grid->Filter()->Add();
    condition->Column = 1;
    condition->Condition = "!x";
    for (const Step step : c.steps) {
      if (step == FilterOn) grid->SetFilterActive(true);
      if (step == Group) grid->Group(2);
      if (step == UnGroup) grid->UnGroup();
      if (step == FilterOff) grid->SetFilterActive(false);
    }
    ASSERT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(Rows(grid, 2), c.kinds);
    for (int row = 1; row < grid->RowCount(); ++row) {
      if (grid->GetRawCellText(1, row) == "x") {
        EXPECT_EQ(grid->GetRawCellText(2, row), "B");
      }
    }
  }
}

// A row put in while the grid is grouped belongs to the group it went into: UnGroup gives it that group's
// value as it gives every row under the group's header (one put in right above a header is the previous
// group's last row).
TEST_F(GroupingTest, ARowInsertedWhileGroupedTakesItsGroupsValueAtUnGroup) {
  // Grouped: A, y, B, x, z (display rows 1 .. 5).
  const struct {
    int row;
    const char* names;
    const char* kinds;
  } cases[] = {{2, "new,y,x,z,", "A,A,B,B,"},
               {3, "y,new,x,z,", "A,A,B,B,"},
               {4, "y,new,x,z,", "A,B,B,B,"},
               {6, "y,x,z,new,", "A,B,B,B,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto* grid = MakeGrid();
    grid->Group(2);
    grid->InsertRows(c.row, 1);
    grid->SetCells(1, c.row, "new");
    grid->UnGroup();
    EXPECT_EQ(Rows(grid, 1), c.names);
    EXPECT_EQ(Rows(grid, 2), c.kinds);
  }
}

// A change notice that raises while the group rows come or go (or a closed group opens) stops neither half-way:
// the grid is grouped (and ungrouped) whole, and the handler's exception reaches the caller at the end.
TEST_F(GroupingTest, ARaisingChangeNoticeLeavesTheGroupingWhole) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(4);
  const char* rows[3][2] = {{"x", "A"}, {"y", "B"}, {"z", "B"}};
  for (int r = 0; r < 3; ++r) {
    grid->SetCells(1, r + 1, rows[r][0]);
    grid->SetCells(2, r + 1, rows[r][1]);
  }
  grid->SortSettings()->AutoSortForGrouping = false;
  grid->Grouping()->Summary = true;
  grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("raised"); };

  EXPECT_THROW(grid->Group(2), fw::Exception);
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), 2);
  EXPECT_EQ(Rows(grid, 1), "A,x,,B,y,z,,");
  EXPECT_TRUE(grid->RowIsNode(1));
  EXPECT_TRUE(grid->IsSummaryRow(3));
  EXPECT_TRUE(grid->RowIsNode(4));
  EXPECT_TRUE(grid->IsSummaryRow(7));
  // Each header and the rows of its group count its node; the summary rows stand outside it.
  std::string levels;
  for (int row = 1; row < grid->RowCount(); ++row) levels += std::to_string(grid->RowNodeLevel(TDisplRow{row}));
  EXPECT_EQ(levels, "1101110");

  // A closed group opens first: its rows' notice raises too.
  const auto raise = grid->OnCellsChanged;
  grid->OnCellsChanged = nullptr;
  grid->ContractNode(grid->RealRowIndex(4));
  ASSERT_EQ(grid->NumHiddenRows(), 2);
  grid->OnCellsChanged = raise;
  EXPECT_THROW(grid->UnGroup(), fw::Exception);
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(Rows(grid, 1), "x,y,z,");
  EXPECT_EQ(Rows(grid, 2), "A,B,B,");
  EXPECT_EQ(grid->NodeCount(), 0);
}

// The header rows go from under a current cell at the bottom of a scrolled grid whose rows are not all of one
// height: the view is placed by the rows that stay, with their heights, so the current row stays in it.
TEST_F(GroupingTest, UnGroupKeepsACurrentRowAtTheBottomInView) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(4);
  grid->SetRowCount(16);
  for (int row = 1; row < 16; ++row) {
    grid->SetCells(1, row, "n" + std::to_string(row));
    grid->SetCells(2, row, std::string(1, static_cast<char>('A' + (row * 7) % 4)));
  }
  grid->SetRowHeights(5, 30);
  grid->Group(2);
  grid->SetRow(grid->RowCount() - 2);
  grid->ContractNode(grid->RealRowIndex(1));
  grid->UnGroup();
  ASSERT_EQ(grid->RowCount(), 16);
  EXPECT_EQ(grid->Row(), 15);
  EXPECT_GE(grid->Row(), grid->TopRow());
  EXPECT_LT(grid->Row(), grid->TopRow() + grid->VisibleRowCount());
}

TEST_F(GroupingTest, ColumnZeroIsRefused) {
  auto* grid = MakeGrid();
  grid->SetFixedCols(0);
  grid->Group(0);
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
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

// Name | Kind | Sub | Value, already in Kind order so the unstable sort cannot reorder a run.
TVxStringGrid* MakeSubGroupGrid(GroupingTest& test) {
  auto* grid = test.Make<TVxStringGrid>();
  grid->SetColCount(5);
  grid->SetRowCount(5);
  const char* rows[5][4] = {
      {"Name", "Kind", "Sub", "Value"}, {"b", "A", "y", "1"}, {"a", "B", "x", "2"}, {"c", "B", "x", "3"},
      {"d", "B", "z", "4"}};
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 4; ++c) grid->SetCells(c + 1, r, rows[r][c]);
  }
  grid->SortSettings()->AutoSortForGrouping = false;
  return grid;
}

TEST_F(GroupingTest, SubGroupMakesSecondLevelNodesAndSubUnGroupGivesTheValuesBack) {
  auto* grid = MakeSubGroupGrid(*this);
  grid->Group(2);
  ASSERT_EQ(grid->RowCount(), 7);
  grid->SubGroup(2);  // "Sub" is column 2 now; its value goes into the header's column 3

  // Rows: A | y-header | b | B | x-header | a | c | z-header | d
  ASSERT_EQ(grid->RowCount(), 10);
  EXPECT_EQ(Rows(grid, 1), "A,,b,B,,a,c,,d,");
  EXPECT_EQ(Rows(grid, 2), ",,,,,,,,,");  // the sub-grouped column keeps its place, emptied
  EXPECT_EQ(Rows(grid, 3), ",y,1,,x,2,3,z,4,");
  const struct {
    int row;
    int span;
    bool sub;
  } nodes[] = {{1, 3, false}, {2, 2, true}, {4, 6, false}, {5, 3, true}, {8, 2, true}};
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.row);
    ASSERT_TRUE(grid->RowIsNode(n.row));
    EXPECT_EQ(grid->NodeSpanOf(n.row), n.span);
    EXPECT_EQ(grid->GetCellGraphic(0, n.row)->CellVariantValue == TCellVariant(2), n.sub);
  }

  grid->SubUnGroup(2);
  ASSERT_EQ(grid->RowCount(), 7);
  EXPECT_EQ(Rows(grid, 1), "A,b,B,a,c,d,");
  EXPECT_EQ(Rows(grid, 2), ",y,,x,x,z,");
  EXPECT_EQ(Rows(grid, 3), ",1,,2,3,4,");
  EXPECT_EQ(grid->NodeCount(), 2);
}

// The grouped column leaves the grid with its texts and its cells' properties (each freed once), the columns after
// it move up with theirs and nothing is left past the last column, the same whether or not a handler hears of the
// column's clearing (which empties it cell by cell before it goes).
TEST_F(GroupingTest, TheGroupedColumnGoesWithItsTextsAndProperties) {
  const auto dump = [](TVxStringGrid* grid) {
    std::string out;
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 1; col < grid->ColCount() + 2; ++col) {
        out += grid->GetRawCellText(col, row);
        out += grid->GetRawCellObject(ui::TRealCol{col}, ui::TDisplRow{row}) != nullptr ? "#," : ",";
      }
      out += "|";
    }
    return out;
  };
  const struct {
    const char* name;
    int propsRow;  // the row of the group column's cell given properties; -1 for none
  } cases[] = {{"no properties", -1}, {"a data cell's", 2}, {"the header row's", 0}};
  for (const auto& c : cases) {
    std::string grouped[2];
    for (const bool listening : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (listening ? ", a handler listens" : ""));
      auto* grid = MakeGrid();
      grid->SetColCount(4);
      for (int row = 0; row < 4; ++row) grid->SetCells(3, row, "v" + std::to_string(row));
      int destroyed = 0;
      if (c.propsRow >= 0)
        grid->ReplaceCellProperties(2, c.propsRow, new CountedProps(grid, 2, c.propsRow, &destroyed));
      if (listening) grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) {};
      grid->Group(2);
      EXPECT_EQ(destroyed, c.propsRow >= 0 ? 1 : 0);
      grouped[listening ? 1 : 0] = dump(grid);
      EXPECT_EQ(Rows(grid, 2), ",v2,,v1,v3,");
      // Every row below the fixed one is a header or a row of its group: each counts the header's node, whichever
      // way the column went.
      std::string levels;
      for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
        levels += std::to_string(grid->RowNodeLevel(TDisplRow{row}));
      }
      EXPECT_EQ(levels, std::string(static_cast<std::size_t>(grid->RowCount() - grid->FixedRows()), '1'));
      grid->UnGroup();
      EXPECT_EQ(Rows(grid, 2), "A,B,B,");
      EXPECT_EQ(Rows(grid, 3), "v2,v1,v3,");
    }
    EXPECT_EQ(grouped[0], grouped[1]) << c.name;
  }
}

// Ungrouping takes each header's node out of the levels of the rows it spanned, a second level's headers too, so
// every row ends with the level it had before the grouping (a node the program added keeps counting in its
// rows), and opens every node, also one closed over no other row, whether or not a handler hears of the rows'
// clearing.
TEST_F(GroupingTest, UnGroupGivesEveryRowItsNodeLevelBack) {
  const auto levels = [](TVxStringGrid* grid) {
    std::string out;
    for (int row = 1; row < grid->RowCount(); ++row) {
      out += grid->GetRawCellText(1, row) + ":";
      out += std::to_string(grid->RowNodeLevel(TDisplRow{row}));
      out += grid->RowIsNode(row) ? "N," : ",";
    }
    return out;
  };
  for (const bool subGroups : {false, true}) {
    std::string grouped[2];
    for (const bool listening : {false, true}) {
      SCOPED_TRACE(std::string(subGroups ? "second level" : "one level") + (listening ? ", a handler listens" : ""));
      auto* grid = MakeSubGroupGrid(*this);
      grid->AddNode(3, 2);  // rows c and d
      grid->AddNode(1, 1);  // row b alone, closed
      grid->ContractNode(1);
      ASSERT_TRUE(grid->IsNodeContracted(1));
      const std::string before = levels(grid);
      ASSERT_EQ(before, "b:1N,a:0,c:1N,d:1,");
      int notices = 0;
      if (listening) grid->OnCellsChanged = [&notices](fw::TObject*, const fw::TRect&) { ++notices; };
      grid->Group(2);
      if (subGroups) grid->SubGroup(2);
      grouped[listening ? 1 : 0] = levels(grid);
      grid->UnGroup();
      EXPECT_EQ(levels(grid), before);
      EXPECT_EQ(grid->NodeCount(), 2);
      EXPECT_FALSE(grid->IsNodeContracted(1));
      EXPECT_EQ(listening, notices > 0);
    }
    // Grouped, each header's node counts in its rows' levels, whether or not a handler listens.
    EXPECT_EQ(grouped[0], grouped[1]);
    EXPECT_EQ(grouped[0], subGroups ? "A:1N,b:2N,B:1N,:2N,a:2,c:2N,:3N,d:3," : "A:1N,b:2N,B:1N,a:1,c:2N,d:2,");
  }
}

TEST_F(GroupingTest, MergedHeadersSpanTheRowAndTheCountFollowsTheFormat) {
  auto* grid = MakeSubGroupGrid(*this);
  grid->Grouping()->MergeHeader = true;
  grid->Grouping()->ShowGroupCount = true;
  grid->Group(2);
  for (int header : {1, 3}) {
    SCOPED_TRACE(header);
    EXPECT_TRUE(grid->IsBaseCell(1, header));
    EXPECT_EQ(grid->CellSpan(1, header).X, grid->ColCount() - 2);  // columns 1 to the last
    EXPECT_TRUE(grid->IsXMergedCell(grid->ColCount() - 1, header));
  }
  EXPECT_FALSE(grid->IsMergedCell(1, 2));
  EXPECT_EQ(grid->Cells(1, 3), "B (3)");
  grid->Grouping()->GroupCountFormat = " [%d]";
  EXPECT_EQ(grid->Cells(1, 3), "B [3]");
  EXPECT_EQ(grid->Cells(1, 1), "A [1]");

  // Grouping on column 1 writes the header into column 2 first: it ends up in column 1.
  grid->UnGroup();
  grid->Grouping()->ShowGroupCount = false;
  grid->Group(1);
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), 1);
  EXPECT_EQ(Rows(grid, 1), "b,A,a,B,c,B,d,B,");  // headers hold the names, rows the kinds
}

// Shown and editable, grouped on column 2 with AutoCheckGroup: rows 1 A | 2 b | 3 B | 4 a | 5 c | 6 d.
TVxStringGrid* ShownGroupedForChecks(GroupingTest& test) {
  auto* grid = MakeSubGroupGrid(test);
  grid->SetBounds(0, 0, 500, 300);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->Grouping()->AutoCheckGroup = true;
  grid->Group(2);
  return grid;
}

// Grouped on column 2 with AutoCheckGroup: B heads rows 4 to 6, and column 3 ("Value") holds a tri-state box on
// B's row and a box on each of its rows.
TVxStringGrid* GroupedWithCheckBoxes(GroupingTest& test) {
  auto* grid = MakeSubGroupGrid(test);
  grid->Grouping()->AutoCheckGroup = true;
  grid->Group(2);
  for (int row = 3; row <= 6; ++row) {
    grid->CreateCellGraphic(3, row)->CellType = row == 3 ? ctTriStateCheckBox : ctCheckBox;
  }
  return grid;
}

TEST_F(GroupingTest, CheckBoxesSpreadOverTheGroupWithAutoCheckGroup) {
  auto* grid = GroupedWithCheckBoxes(*this);
  const auto states = [&] {
    std::string s;
    for (int row = 4; row <= 6; ++row) {
      bool checked = false;
      grid->GetCheckBoxState(3, row, checked);
      s += checked ? "1" : "0";
    }
    return s;
  };
  ASSERT_TRUE(grid->ToggleCheckBox(3, 3, false));  // the node's box checks every row of its group
  EXPECT_EQ(states(), "111");
  ASSERT_TRUE(grid->ToggleCheckBox(3, 5, false));  // one row off: the node shows a mixed group
  EXPECT_EQ(grid->GetCellGraphic(3, 3)->CellCheckBoxState, fw::cbGrayed);
  ASSERT_TRUE(grid->ToggleCheckBox(3, 5, false));
  EXPECT_EQ(grid->GetCellGraphic(3, 3)->CellCheckBoxState, fw::cbChecked);
  ASSERT_TRUE(grid->ToggleCheckBox(3, 3, false));
  EXPECT_EQ(states(), "000");

  grid->Grouping()->AutoCheckGroup = false;
  ASSERT_TRUE(grid->ToggleCheckBox(3, 3, false));
  EXPECT_EQ(states(), "000");
}

// The change events of a box that spreads over its group are raised once the group shows it: each handler reads
// every row of the group, and the node's mixed state, as they stand after the toggle.
TEST_F(GroupingTest, AGroupsCheckBoxChangeIsToldOnceTheGroupTookIt) {
  auto* grid = GroupedWithCheckBoxes(*this);
  const auto states = [&] {
    std::string s = std::to_string(static_cast<int>(grid->GetCellGraphic(3, 3)->CellCheckBoxState));
    for (int row = 4; row <= 6; ++row) {
      bool checked = false;
      grid->GetCheckBoxState(3, row, checked);
      s += checked ? "1" : "0";
    }
    return s;
  };
  std::vector<std::string> seen;
  grid->OnCheckBoxChange = [&](fw::TObject*, int, int, bool) { seen.push_back(states()); };
  for (const int row : {3, 5, 5, 3}) {
    SCOPED_TRACE("the box of row " + std::to_string(row));
    seen.clear();
    ASSERT_TRUE(grid->ToggleCheckBox(3, row, false));
    ASSERT_FALSE(seen.empty());
    for (const std::string& saw : seen) EXPECT_EQ(saw, states());
  }
}

// With AutoCheckGroup a user's toggle (a click on the box, Space on its cell) may change every box of the group:
// each shown box whose state it changed is told once with its new state (a three-state box: checked or not), a
// box it left as it was is told nothing, and every handler sees the group as the toggle leaves it. The rows of a
// contracted node are hidden: they have no row an event could name.
TEST_F(GroupingTest, AGroupToggleTellsEachShownBoxItChangedOnceWithTheGroupInPlace) {
  enum class Children { Checked, Unchecked, Mixed };
  enum class Way { Click, Space };
  constexpr int kBoxCol = 3;
  constexpr int kNodeB = 3;  // rows after grouping: 1 A | 2 b | 3 B | 4 a | 5 c | 6 d
  Form()->Show();
  for (const TCellType kind : {ctCheckBox, ctDataCheckBox}) {
    for (const bool contracted : {false, true}) {
      for (const Children children : {Children::Checked, Children::Unchecked, Children::Mixed}) {
        for (const int toggled : {kNodeB, 4, 5, 6}) {
          if (contracted && toggled != kNodeB) continue;
          for (const Way way : {Way::Click, Way::Space}) {
            SCOPED_TRACE(std::string(kind == ctCheckBox ? "box" : "data box") + (contracted ? ", contracted" : "") +
                         ", children " + std::to_string(static_cast<int>(children)) + ", row " +
                         std::to_string(toggled) + (way == Way::Click ? ", click" : ", Space"));
            auto* grid = ShownGroupedForChecks(*this);
            ASSERT_EQ(grid->RowCount(), 7);
            const auto childChecked = [&](int row) {
              return children == Children::Checked || (children == Children::Mixed && row != 5);
            };
            for (int row = 1; row <= 6; ++row) {
              const bool node = row == 1 || row == kNodeB;
              grid->CreateCellGraphic(kBoxCol, row)->CellType = node ? ctTriStateCheckBox : kind;
              if (!node) grid->SetCheckBoxState(kBoxCol, row, row >= 4 && childChecked(row));
            }
            const fw::TCheckBoxState nodeState = children == Children::Checked     ? fw::cbChecked
                                                 : children == Children::Unchecked ? fw::cbUnchecked
                                                                                   : fw::cbGrayed;
            grid->GetCellGraphic(kBoxCol, kNodeB)->CellCheckBoxState = nodeState;
            if (contracted) grid->ContractNode(kNodeB);
            // Every box by its real row: a three-state box as n, g or N, another as 0 or 1.
            const auto looks = [&] {
              std::map<int, std::string> all;
              for (int row = 1; row <= 6; ++row) {
                if (row == 1 || row == kNodeB) {  // no row above them hidden
                  const fw::TCheckBoxState state = grid->GetCellGraphic(kBoxCol, row)->CellCheckBoxState;
                  all[row] = state == fw::cbChecked ? "N" : state == fw::cbGrayed ? "g" : "n";
                } else {
                  bool checked = false;
                  grid->GetCheckBoxState(kBoxCol, row, checked);
                  all[row] = checked ? "1" : "0";
                }
              }
              return all;
            };
            const std::map<int, std::string> before = looks();
            std::set<std::pair<int, bool>> told;
            std::vector<std::map<int, std::string>> seen;
            grid->OnCheckBoxChange = [&](fw::TObject*, int col, int row, bool state) {
              EXPECT_EQ(col, kBoxCol);
              EXPECT_TRUE(told.insert({row, state}).second) << "row " << row << " told twice";
              seen.push_back(looks());
            };
            const int shownRow = grid->RealToDisplRow(toggled);
            if (way == Way::Click) {
              const fw::TPoint at = Mid(grid, kBoxCol, shownRow);
              PostClick(grid->Handle(), at.X, at.Y);
            } else {
              grid->SetFocus();
              grid->MoveToCell(kBoxCol, shownRow);
              PressOnFocused(App(), VK_SPACE);
            }
            const std::map<int, std::string> after = looks();
            ASSERT_NE(after.at(toggled), before.at(toggled)) << "the toggle did not reach the box";
            std::set<std::pair<int, bool>> expected;
            for (const auto& [row, look] : after) {
              if (look != before.at(row) && !grid->IsHiddenRow(row)) {
                expected.insert({grid->RealToDisplRow(row), look == "1" || look == "N"});
              }
            }
            EXPECT_EQ(told, expected);
            for (const std::map<int, std::string>& handlerSaw : seen) EXPECT_EQ(handlerSaw, after);
            grid->OnCheckBoxChange = nullptr;
            grid->Free();
          }
        }
      }
    }
  }
}

// A group toggle spreads over the boxes of its rows' own cells: a box a merged area covers from a cell of another
// column is no box of the toggled column the user sees, and the area's text, that other column's, stays as it is.
TEST_F(GroupingTest, AGroupToggleLeavesAMergedAreaOfAnotherColumnAsItWas) {
  constexpr int kBoxCol = 3;
  constexpr int kNodeB = 3;  // rows after grouping: 1 A | 2 b | 3 B | 4 a | 5 c | 6 d; columns Name, Sub, Value
  Form()->Show();
  for (const bool click : {true, false}) {
    SCOPED_TRACE(click ? "a click on the node's box" : "Space on the node's box");
    auto* grid = ShownGroupedForChecks(*this);
    ASSERT_EQ(grid->RowCount(), 7);
    grid->CreateCellGraphic(kBoxCol, kNodeB)->CellType = ctTriStateCheckBox;
    for (int row = 4; row <= 6; ++row) grid->CreateCellGraphic(kBoxCol, row)->CellType = ctDataCheckBox;
    // Row c's Sub and Value as one area, its base the Sub cell "x".
    grid->MergeCells(kBoxCol - 1, 5, 2, 1);
    ASSERT_EQ(grid->BaseCellOf(kBoxCol, 5).X, kBoxCol - 1);
    ASSERT_EQ(grid->GetRawCellText(kBoxCol - 1, 5), "x");
    if (click) {
      const fw::TPoint at = Mid(grid, kBoxCol, kNodeB);
      PostClick(grid->Handle(), at.X, at.Y);
    } else {
      grid->SetFocus();
      grid->MoveToCell(kBoxCol, kNodeB);
      PressOnFocused(App(), VK_SPACE);
    }
    ASSERT_EQ(grid->GetCellGraphic(kBoxCol, kNodeB)->CellCheckBoxState, fw::cbChecked);
    for (const int row : {4, 6}) {
      bool checked = false;
      EXPECT_TRUE(grid->GetCheckBoxState(kBoxCol, row, checked) && checked) << "row " << row;
    }
    EXPECT_EQ(grid->GetRawCellText(kBoxCol - 1, 5), "x") << "the toggle wrote another column's cell";
    grid->Free();
  }
}

// Data boxes merged into one area over two of a group's rows show one text: a toggle on either of its cells
// changes that text once, told once at the area's base cell, and the node's box, where it changes, once; with or
// without AutoCheckGroup, from the base cell or a cell the program made current inside the area.
TEST_F(GroupingTest, AToggleOfAMergedDataBoxTellsTheAreaOnceAtItsBaseCell) {
  enum class Way { Click, Space };
  constexpr int kBoxCol = 3;
  constexpr int kNodeB = 3;  // rows after grouping: 1 A | 2 b | 3 B | 4 a | 5 c | 6 d; the area is rows 4 and 5
  Form()->Show();
  for (const bool autoCheck : {false, true}) {
    for (const int toggled : {4, 5}) {
      for (const Way way : {Way::Click, Way::Space}) {
        SCOPED_TRACE(std::string(autoCheck ? "AutoCheckGroup" : "no AutoCheckGroup") + ", row " +
                     std::to_string(toggled) + (way == Way::Click ? ", click" : ", Space"));
        auto* grid = MakeSubGroupGrid(*this);
        grid->SetBounds(0, 0, 500, 300);
        grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
        grid->Grouping()->AutoCheckGroup = autoCheck;
        grid->Group(2);
        ASSERT_EQ(grid->RowCount(), 7);
        grid->CreateCellGraphic(kBoxCol, kNodeB)->CellType = ctTriStateCheckBox;
        for (int row = 4; row <= 6; ++row) {
          grid->CreateCellGraphic(kBoxCol, row)->CellType = ctDataCheckBox;
          grid->SetCells(kBoxCol, row, "N");
        }
        grid->SetCells(kBoxCol, 5, "Y");  // the area's second cell keeps a text of its own that it does not show
        grid->MergeCells(kBoxCol, 4, 1, 2);
        // What each row shows: the node's box as n, g or N, a data box by the text it shows.
        const auto shown = [&] {
          std::map<int, std::string> all;
          const fw::TCheckBoxState node = grid->GetCellGraphic(kBoxCol, kNodeB)->CellCheckBoxState;
          all[kNodeB] = node == fw::cbChecked ? "N" : node == fw::cbGrayed ? "g" : "n";
          for (int row = 4; row <= 6; ++row) all[row] = grid->GetCellEx(kBoxCol, row);
          return all;
        };
        const std::map<int, std::string> before = shown();
        std::vector<std::pair<int, bool>> told;
        grid->OnCheckBoxChange = [&](fw::TObject*, int col, int row, bool state) {
          EXPECT_EQ(col, kBoxCol);
          told.emplace_back(row, state);
        };
        if (way == Way::Click) {
          const fw::TPoint at = Mid(grid, kBoxCol, toggled);
          PostClick(grid->Handle(), at.X, at.Y);
        } else {
          grid->SetFocus();
          grid->SetCol(kBoxCol);
          grid->SetRow(toggled);
          PressOnFocused(App(), VK_SPACE);
        }
        const std::map<int, std::string> after = shown();
        ASSERT_EQ(after.at(4), "Y") << "the toggle did not reach the area";
        // Rows 4 and 5 show the area's one text, held by its base cell, row 4.
        std::set<std::pair<int, bool>> expected;
        for (const auto& [row, look] : after) {
          if (look == before.at(row) || row == 5) continue;
          expected.insert({row, look == "Y" || look == "N"});
        }
        const std::set<std::pair<int, bool>> toldOnce(told.begin(), told.end());
        EXPECT_EQ(toldOnce, expected);
        EXPECT_EQ(told.size(), expected.size()) << "a change told twice";
        grid->OnCheckBoxChange = nullptr;
        grid->Free();
      }
    }
  }
}

// A group's check boxes are its real rows: a row hidden inside the group takes its node's state with the
// others, and neither the node's box nor a row's reaches the group below.
TEST_F(GroupingTest, AutoCheckGroupKeepsToTheGroupsRealRowsWithARowHiddenInside) {
  // Rows after grouping: 1 A | 2 b | 3 B | 4 a | 5 c | 6 d | 7 C | 8 e; column 3 holds the boxes.
  const int hiddenCases[] = {0, 4, 5, 6};  // none, and each of B's rows
  for (const int hidden : hiddenCases) {
    SCOPED_TRACE("hidden real row " + std::to_string(hidden));
    auto* grid = MakeSubGroupGrid(*this);
    grid->SetRowCount(6);
    const char* extra[4] = {"e", "C", "w", "5"};
    for (int c = 0; c < 4; ++c) grid->SetCells(c + 1, 5, extra[c]);
    grid->Grouping()->AutoCheckGroup = true;
    grid->Group(2);
    ASSERT_EQ(grid->RowCount(), 9);
    for (int row = 1; row <= 8; ++row) {
      grid->CreateCellGraphic(3, row)->CellType = grid->RowIsNode(row) ? ctTriStateCheckBox : ctCheckBox;
    }
    if (hidden > 0) grid->HideRows(hidden, hidden);
    const auto states = [&] {
      std::string s;
      for (int row = 1; row <= 8; ++row) {
        fw::TCheckBoxState state = fw::cbUnchecked;
        if (row == 1 || row == 3 || row == 7) {  // the headers, never hidden here
          state = grid->GetCellGraphic(3, grid->RealToDisplRow(row))->CellCheckBoxState;
          s += state == fw::cbGrayed ? "g" : state == fw::cbChecked ? "N" : "n";
        } else {
          bool checked = false;
          grid->GetCheckBoxState(3, row, checked);
          s += checked ? "1" : "0";
        }
      }
      return s;
    };
    const int nodeB = grid->RealToDisplRow(3);
    ASSERT_TRUE(grid->ToggleCheckBox(3, nodeB, false));
    EXPECT_EQ(states(), "n0N111n0");
    // A shown row of B off and on: B is mixed, then whole again; A and C stay as they were.
    const int shownInB = grid->RealToDisplRow(hidden == 6 ? 5 : 6);
    ASSERT_TRUE(grid->ToggleCheckBox(3, shownInB, false));
    EXPECT_EQ(grid->GetCellGraphic(3, nodeB)->CellCheckBoxState, fw::cbGrayed);
    ASSERT_TRUE(grid->ToggleCheckBox(3, shownInB, false));
    EXPECT_EQ(states(), "n0N111n0");
    ASSERT_TRUE(grid->ToggleCheckBox(3, nodeB, false));
    EXPECT_EQ(states(), "n0n000n0");
  }
}

TEST_F(GroupingTest, FooterCalculationsLeaveHeaderAndSummaryRowsOut) {
  auto* grid = MakeSubGroupGrid(*this);
  grid->SetColCount(4);  // Name | Kind | Sub
  for (int row = 1; row <= 4; ++row) grid->SetCells(2, row, std::to_string(row * 10));  // kinds 10..40
  grid->SetCells(1, 1, "1");
  grid->SetCells(1, 2, "2");
  grid->SetCells(1, 3, "3");
  grid->SetCells(1, 4, "4");
  grid->SetRowCount(6);
  grid->FloatingFooter()->SetVisible(true);
  grid->Grouping()->Summary = true;
  grid->Group(2);  // each value its own group: four headers holding 10..40 in column 1, four summaries
  ASSERT_EQ(grid->RowCount(), 14);
  grid->GetCellProperties(1, grid->RowCount() - 1)->CalcType = 1;
  grid->UpdateFooterRow(-1);
  EXPECT_EQ(grid->Cells(1, grid->RowCount() - 1), "10.00");  // 1 + 2 + 3 + 4, not the headers' 100
}

// The program removes group header rows, a contracted group's among them, while the user's edit waits on a check
// that raises at every call: each group ends whatever the check raises, the rows it hid coming back, and the
// check's exception reaches the program once the rows are gone; the typed value stays in its cell. A plain sort
// first takes the data rows above every header, the contracted group's rows left hidden where they were: they
// stay in the grid.
TEST_F(GroupingTest, RemovedHeaderRowsEndTheirGroupsWhileTheEditsCheckRaises) {
  const struct {
    const char* name;
    bool sorted;                          // the program's plain sort on the numbers, largest first
    int editRow;                          // the data row the user edits (c1 moves as B's rows come back)
    int firstRemoved, removed;            // the rows the program removes, the contracted header among them
    std::vector<std::string> shownAfter;  // column 1 once they are gone
    std::map<std::string, std::string> data;  // every data row's number once every row shows
  } cases[] = {
      {"in the grouping's order", false, 6, 4, 2, {"A", "a1", "a2", "b1", "b2", "c1", "c2"},
       {{"a1", "10"}, {"a2", "20"}, {"b1", "30"}, {"b2", "40"}, {"c1", "7"}, {"c2", "60"}}},
      {"after a plain sort", true, 1, 5, 3, {"c2", "c1", "a2", "a1"},
       {{"a1", "10"}, {"a2", "20"}, {"b1", "30"}, {"b2", "40"}, {"c1", "50"}, {"c2", "7"}}},
  };
  Form()->SetBounds(-3000, -3000, 500, 500);
  Form()->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 400});
    grid->SetColCount(4);
    grid->SetRowCount(7);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->MouseActions()->SetPreciseNodeClick(false);
    const char* rows[6][3] = {{"a1", "10", "A"}, {"a2", "20", "A"}, {"b1", "30", "B"},
                              {"b2", "40", "B"}, {"c1", "50", "C"}, {"c2", "60", "C"}};
    for (int r = 0; r < 6; ++r) {
      for (int col = 0; col < 3; ++col) grid->SetCells(col + 1, r + 1, rows[r][col]);
    }
    grid->Group(3);
    ASSERT_EQ(Rows(grid, 1), "A,a1,a2,B,b1,b2,C,c1,c2,");
    // The user closes group B by its node button.
    const fw::TPoint button = Mid(grid, 0, 4);
    Click(grid, button.X, button.Y);
    ASSERT_TRUE(grid->IsNodeContracted(4));
    if (c.sorted) {
      grid->SortSettings()->Column = 2;
      grid->SortSettings()->Direction = sdDescending;
      grid->QSort();
      ASSERT_EQ(Rows(grid, 1).substr(0, 12), "c2,c1,a2,a1,");
    }
    grid->OnCellValidate = [](fw::TObject*, int, int, std::string&, bool&) { throw fw::Exception("validate"); };
    grid->SetFocus();
    grid->SetSelection(fw::TGridRect{2, c.editRow, 2, c.editRow});
    PressOnFocused(App(), VK_F2);
    PressOnFocused(App(), '7');
    ASSERT_TRUE(grid->Editing());

    // The editor's loss of the focus writes back through the application; the waiting value's check raises to
    // the program.
    std::vector<std::string> reported;
    App().OnException = [&reported](fw::TObject*, fw::Exception& ex) { reported.push_back(ex.Message()); };
    try {
      grid->RemoveRows(c.firstRemoved, c.removed);
    } catch (const fw::Exception& ex) {
      reported.push_back(ex.Message());
    }
    App().OnException = nullptr;
    EXPECT_FALSE(reported.empty());
    for (const std::string& message : reported) EXPECT_EQ(message, "validate");
    std::vector<std::string> shown;
    for (int row = 1; row < grid->RowCount(); ++row) shown.push_back(grid->Cells(1, row));
    EXPECT_EQ(shown, c.shownAfter);
    EXPECT_EQ(grid->NodeCount(), c.sorted ? 0 : 1);
    grid->OnCellValidate = nullptr;
    grid->UnhideRows(0, grid->RowCount() + grid->NumHiddenRows() - 1);
    std::map<std::string, std::string> data;
    for (int row = 1; row < grid->RowCount(); ++row) {
      if (!grid->RowIsNode(row)) data[grid->Cells(1, row)] = grid->Cells(2, row);
    }
    EXPECT_EQ(data, c.data);
    grid->Free();
  }
}

// A grouping's rows count their header's node without an object of their own: a grid of many rows grouped gains
// the header rows' objects only. The levels still travel with the rows' cells: through a cell block into
// another grid, and back to none once ungrouped, with no object left behind.
TEST_F(GroupingTest, GroupedRowsKeepTheirLevelsWithoutPropertyObjects) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(61);
  for (int row = 1; row <= 60; ++row) {
    grid->SetCells(1, row, std::to_string(row));
    grid->SetCells(2, row, "v" + std::to_string(row % 4));
  }
  const auto levels = [](TVxStringGrid* g) {
    std::string out;
    for (int row = 1; row < g->RowCount(); ++row) out += std::to_string(g->RowNodeLevel(TDisplRow{row}));
    return out;
  };
  grid->Group(2);
  ASSERT_EQ(grid->RowCount(), 65);
  EXPECT_EQ(levels(grid), std::string(64, '1'));
  EXPECT_EQ(DataRowsWithObjects(grid), 0);
  for (int row = 1; row < grid->RowCount(); ++row) EXPECT_EQ(grid->NodeIndent(row), grid->CellNode()->NodeIndent());

  // The block carries each row's level as the record of a cell with the look a new cell has.
  fw::TMemoryStream stream;
  grid->WriteCellBlock(TGridRect{0, 0, 1, grid->RowCount() - 1}, &stream);
  auto* copy = Make<TVxStringGrid>();
  copy->SetColCount(2);
  copy->SetRowCount(grid->RowCount());
  stream.SetPosition(0);
  copy->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
  EXPECT_EQ(levels(copy), levels(grid));

  grid->UnGroup();
  ASSERT_EQ(grid->RowCount(), 61);
  EXPECT_EQ(levels(grid), std::string(60, '0'));
  EXPECT_EQ(DataRowsWithObjects(grid), 0);
  for (int row = 1; row <= 60; ++row) {
    ASSERT_EQ(grid->Cells(2, row), "v" + std::to_string(std::stoi(grid->Cells(1, row)) % 4)) << row;
  }
}

// A grouped grid's rows keep their levels, and gain no property object, through every operation that moves rows
// or columns, hides and shows them again or writes them out and back: each row, found by its key, ends with the
// level it had. Column 0 stays where the levels live. (UnGroup after these is the first test's and the property
// test's: a sort of a grouped grid and UnSort leave header spans that no longer cover their rows.)
TEST_F(GroupingTest, EveryOperationLeavesGroupedRowsTheirLevels) {
  using Operation = void (*)(TVxStringGrid*);
  const struct {
    const char* name;
    Operation apply;
    // A block read back gives each cell with a record its own property object, a levelled one too.
    bool readsLooks = false;
  } operations[] = {
      {"sort and UnSort",
       [](TVxStringGrid* g) {
         g->SortSettings()->Column = 3;
         g->QSort();
         g->UnSort();
       }},
      {"hide and show rows",
       [](TVxStringGrid* g) {
         g->HideRows(3, 6);
         g->UnhideRows(3, 6);
       }},
      {"hide and show a column",
       [](TVxStringGrid* g) {
         g->HideColumn(2);
         g->UnHideColumn(2);
       }},
      {"move a row", [](TVxStringGrid* g) { g->MoveRow(3, 5); }},
      {"move a column", [](TVxStringGrid* g) { g->MoveColumn(3, 2); }},
      {"insert and remove a column",
       [](TVxStringGrid* g) {
         g->InsertCols(2, 1);
         g->RemoveCols(2, 1);
       }},
      {"insert and remove rows",
       [](TVxStringGrid* g) {
         g->InsertRows(4, 2);
         g->RemoveRows(4, 2);
       }},
      {"the cell block written and read back",
       [](TVxStringGrid* g) {
         fw::TMemoryStream stream;
         g->WriteCellBlock(TGridRect{0, 0, g->ColCount() - 1, g->RowCount() - 1}, &stream);
         stream.SetPosition(0);
         g->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
       },
       true},
  };
  // Each shown row's level by its key (a text unique to the row, wherever its column went), and whether a data row
  // holds an object in column 0.
  const auto levels = [](TVxStringGrid* g) {
    std::map<std::string, int> out;
    for (int row = 1; row < g->RowCount(); ++row) {
      std::string key;
      for (int col = 1; col < g->GetColCountEx(); ++col) {
        const std::string text = g->GetRawCellText(col, row);
        if (text.starts_with("k") || text.starts_with("h")) key += text;
      }
      out[key + (g->RowIsNode(row) ? "N" : "")] = g->RowNodeLevel(TDisplRow{row});
    }
    return out;
  };
  for (const auto& operation : operations) {
    SCOPED_TRACE(operation.name);
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(13);
    for (int row = 1; row <= 12; ++row) {
      grid->SetCells(1, row, "g" + std::to_string(row % 3));
      grid->SetCells(4, row, "k" + std::to_string(row));
    }
    grid->Group(1);
    // The grouped column went: the keys stand in column 3 now, the headers' values in column 1.
    for (int row = 1; row < grid->RowCount(); ++row) {
      if (grid->RowIsNode(row)) grid->SetCells(3, row, "h" + grid->GetRawCellText(1, row));
    }
    const std::map<std::string, int> before = levels(grid);
    ASSERT_EQ(before.size(), 15u);
    operation.apply(grid);
    EXPECT_EQ(levels(grid), before);
    if (!operation.readsLooks) {
      EXPECT_EQ(DataRowsWithObjects(grid), 0);
    }
    grid->Free();
  }
}

}  // namespace
}  // namespace ui::testing
