// The release in its order: a border let go beyond the grid's edge sizes nothing, a release that sized a
// column sorts nothing, a border drag finishes with the sizing events, the selection's resize handle
// stretches the selection from its top-left corner, and the index key chosen for indexed sorting.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/input/grid_input.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class GridReleaseOrderTest : public fw::testing::StdControlTest {
 protected:
  // 5 columns of 60 and 8 rows of 22 pixels; column 1 holds "b", "c", "a", ... under the header.
  MouseGrid* MakeGrid() {
    auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 380, 260});
    grid->SetColCount(5);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(22);
    const std::string letters = "bcahgfed";
    for (int r = 1; r < 8; ++r) {
      for (int c = 1; c < 5; ++c) grid->SetCells(c, r, std::string(1, letters[static_cast<size_t>(r - 1 + c - 1) % 7]));
    }
    return grid;
  }
  static void Drag(TVxStringGrid* grid, fw::TPoint from, fw::TPoint to) {
    Press(grid, from.X, from.Y);
    Move(grid, to.X, to.Y, MK_LBUTTON);
    Release(grid, to.X, to.Y);
  }
};

TEST_F(GridReleaseOrderTest, ABorderLetGoBeyondTheGridsEdgeSizesNothing) {
  struct Case {
    const char* name;
    bool column;
    int beyond;  // pixels past the border; past the grid's edge when large
    int size;
  };
  const std::vector<Case> cases = {
      {"column let go inside", true, 25, 85},
      {"column let go right of the grid", true, 400, 60},
      {"row let go inside", false, 10, 32},
      {"row let go below the grid", false, 300, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    AddOption(grid, c.column ? fw::goColSizing : fw::goRowSizing);
    int mouseUps = 0;
    int ends = 0;
    grid->OnMouseUp = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) { ++mouseUps; };
    grid->OnEndColumnSize = [&](fw::TObject*, int) { ++ends; };
    grid->OnEndRowSize = [&](fw::TObject*, int) { ++ends; };
    const fw::TPoint border = c.column ? fw::TPoint{grid->CellRect(2, 0).Right, Mid(grid, 2, 0).Y}
                                       : fw::TPoint{Mid(grid, 0, 2).X, grid->CellRect(0, 2).Bottom};
    Press(grid, border.X, border.Y);
    ASSERT_EQ(grid->GridState(), c.column ? fw::gsColSizing : fw::gsRowSizing);
    const fw::TPoint to =
        c.column ? fw::TPoint{border.X + c.beyond, border.Y} : fw::TPoint{border.X, border.Y + c.beyond};
    Move(grid, to.X, to.Y, MK_LBUTTON);
    Release(grid, to.X, to.Y);
    EXPECT_EQ(c.column ? grid->ColWidths(2) : grid->RowHeights(2), c.size);
    const bool applied = c.size != (c.column ? 60 : 22);
    EXPECT_EQ(mouseUps, applied ? 1 : 0);
    EXPECT_EQ(ends, applied ? 1 : 0);
    EXPECT_EQ(grid->GridState(), fw::gsNormal);
    EXPECT_NE(GetCapture(), grid->Handle());
    grid->Free();
  }
}

TEST_F(GridReleaseOrderTest, AReleaseThatSizedAColumnSortsNothing) {
  // OnUpdateColumnSize keeps every width at 40, so each drag is let go well inside a header cell.
  auto* grid = MakeGrid();
  grid->SortSettings()->SetShow(true);
  AddOption(grid, fw::goColSizing);
  grid->MouseActions()->SetSizeFixedCol(true);
  grid->OnUpdateColumnSize = [](fw::TObject*, int, int& width) { width = 40; };
  std::vector<int> sorts;
  grid->OnClickSort = [&](fw::TObject*, int col) { sorts.push_back(col); };
  const std::string before = grid->Cells(1, 1) + grid->Cells(1, 2) + grid->Cells(1, 3);
  const int y = Mid(grid, 1, 0).Y;

  // The fixed column's border dragged to x 70: column 0 gets 40, and x 70 lies mid column 1's header.
  Move(grid, grid->ColWidths(0) - 1, y);
  ASSERT_TRUE(grid->Input().FixedColSizeHover());
  Drag(grid, fw::TPoint{grid->ColWidths(0) - 1, y}, fw::TPoint{70, y});
  EXPECT_EQ(grid->ColWidths(0), 40);
  EXPECT_EQ(grid->MouseCoord(70, y).X, 1);
  // Column 1's border dragged into the middle of column 3's header: column 1 gets 40.
  const int x = Mid(grid, 3, 0).X;
  Drag(grid, fw::TPoint{grid->CellRect(1, 0).Right, y}, fw::TPoint{x, y});
  EXPECT_EQ(grid->ColWidths(1), 40);
  EXPECT_GT(x - grid->CellRect(grid->MouseCoord(x, y).X, 0).Left, 4);

  EXPECT_TRUE(sorts.empty());
  EXPECT_EQ(grid->Cells(1, 1) + grid->Cells(1, 2) + grid->Cells(1, 3), before);
  // A plain header click still sorts.
  Click(grid, Mid(grid, 2, 0).X, y);
  EXPECT_EQ(sorts, std::vector<int>{2});
}

TEST_F(GridReleaseOrderTest, ABorderDragFinishesWithAllColumnSizeAndTheEndEvents) {
  auto* grid = MakeGrid();
  AddOption(grid, fw::goColSizing);
  grid->MouseActions()->SetAllColumnSize(true);
  std::vector<std::string> events;
  grid->OnEndColumnSize = [&](fw::TObject*, int col) { events.push_back("end " + std::to_string(col)); };
  grid->OnUpdateColumnSize = [&](fw::TObject*, int col, int& width) {
    events.push_back("update " + std::to_string(col) + " " + std::to_string(width));
  };
  const int border = grid->CellRect(2, 0).Right;
  Drag(grid, fw::TPoint{border, Mid(grid, 2, 0).Y}, fw::TPoint{border + 60, Mid(grid, 2, 0).Y});
  EXPECT_EQ(grid->ColWidths(2), 120);
  EXPECT_EQ(grid->ColWidths(1), 120);
  EXPECT_EQ(grid->ColWidths(4), 120);
  EXPECT_EQ(grid->ColWidths(0), 60);  // the fixed column keeps its width
  EXPECT_EQ(events, (std::vector<std::string>{"end 2", "update 2 120"}));
  // A width set by the program afterwards finishes nothing.
  events.clear();
  grid->SetColWidths(3, 50);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(grid->ColWidths(1), 120);
}

// A border drag whose release reports the selection to a handler that raises: the sizing ends unapplied, and a
// width the program changes afterwards (a hidden column's) is not taken for the end of that sizing.
TEST_F(GridReleaseOrderTest, ABorderDragEndedByARaisingSelectionReportLeavesNoSizingForTheProgramsWidths) {
  auto* grid = MakeGrid();
  AddOption(grid, fw::goColSizing);
  std::vector<std::string> reported;
  App().OnException = [&](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  grid->OnSelectionChanged = [](fw::TObject*, int, int, int, int) { throw fw::Exception("report refused"); };
  std::vector<int> ends;
  grid->OnEndColumnSize = [&](fw::TObject*, int col) { ends.push_back(col); };
  const int border = grid->CellRect(2, 0).Right;
  Drag(grid, fw::TPoint{border, Mid(grid, 2, 0).Y}, fw::TPoint{border + 25, Mid(grid, 2, 0).Y});
  EXPECT_EQ(reported, std::vector<std::string>{"report refused"});
  EXPECT_EQ(grid->GridState(), fw::gsNormal);
  EXPECT_EQ(grid->ColWidths(2), 60);
  grid->OnSelectionChanged = nullptr;
  grid->HideColumn(3);
  grid->SetColWidths(1, 50);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(grid->ColCount(), 4);
  App().OnException = nullptr;
}

TEST_F(GridReleaseOrderTest, TheResizeHandleStretchesTheSelectionFromItsTopLeft) {
  auto* grid = MakeGrid();
  grid->SelectionResizer = true;
  grid->SelectionRectangle = true;
  grid->SetSelection(fw::TGridRect{1, 1, 2, 2});
  std::vector<fw::TGridRect> resized;
  grid->OnSelectionResize = [&](fw::TObject*, const fw::TGridRect& from, const fw::TGridRect& to) {
    resized.push_back(from);
    resized.push_back(to);
  };
  const fw::TRect corner = grid->CellRect(2, 2);
  Press(grid, corner.Right - 2, corner.Bottom - 2);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 1, 2, 2}));
  Move(grid, Mid(grid, 3, 4).X, Mid(grid, 3, 4).Y, MK_LBUTTON);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 1, 3, 4}));
  Release(grid, Mid(grid, 3, 4).X, Mid(grid, 3, 4).Y);
  EXPECT_EQ(resized, (std::vector<fw::TGridRect>{{1, 1, 2, 2}, {1, 1, 3, 4}}));
}

TEST_F(GridReleaseOrderTest, WithShiftAsTheIndexKeyOnlyAShiftClickAddsASortColumn) {
  auto* grid = MakeGrid();
  grid->SortSettings()->SetShow(true);
  grid->SortSettings()->IndexShow = true;
  grid->SortSettings()->IndexSortKey = ikShift;
  TSortIndexList* indexes = HookGrid::ModelOf(*grid).SortIndexes();
  const auto columns = [indexes] {
    std::vector<int> cols;
    for (int i = 0; i < indexes->Count(); ++i) cols.push_back(indexes->ColumnAt(i));
    return cols;
  };
  const auto clickHeader = [grid](int col, WPARAM keys) {
    Click(grid, Mid(grid, col, 0).X, Mid(grid, col, 0).Y, keys);
  };
  clickHeader(2, 0);
  EXPECT_EQ(columns(), std::vector<int>{2});
  clickHeader(1, MK_CONTROL);  // not the index key: column 1 alone
  EXPECT_EQ(columns(), std::vector<int>{1});
  clickHeader(3, MK_SHIFT);
  EXPECT_EQ(columns(), (std::vector<int>{1, 3}));
  EXPECT_EQ(grid->SortSettings()->Column, 1);
}

}  // namespace
}  // namespace ui::testing
