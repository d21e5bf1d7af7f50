// Header clicks: the sort cycle with UndoSort, indexed sorting with the index key, the clicks that sort
// nothing, and the column filter lists opened from a header's filter glyph.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/windows/filter_drop_down.h"

namespace ui::testing {
namespace {

class GridHeaderSortTest : public fw::testing::StdControlTest {
 protected:
  // Column 1 holds "b", "c", "a" and column 2 "x", "x", "y" under a header row.
  MouseGrid* MakeGrid() {
    auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 380, 200});
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->SetDefaultColWidth(80);
    grid->FilterDropDownClear.clear();
    const std::vector<std::string> one = {"b", "c", "a"};
    const std::vector<std::string> two = {"x", "x", "y"};
    for (int i = 0; i < 3; ++i) {
      grid->SetCells(1, i + 1, one[static_cast<size_t>(i)]);
      grid->SetCells(2, i + 1, two[static_cast<size_t>(i)]);
    }
    grid->SortSettings()->SetShow(true);
    grid->OnClickSort = [this](fw::TObject*, int col) { sortClicks.push_back(col); };
    return grid;
  }
  static std::string Column(TVxStringGrid* grid, int col) {
    std::string text;
    for (int r = 1; r < grid->RowCount(); ++r) text += grid->Cells(col, r);
    return text;
  }
  static void ClickHeader(TVxStringGrid* grid, int col, WPARAM keys = 0) {
    const fw::TPoint p = Mid(grid, col, 0);
    Click(grid, p.X - 10, p.Y, keys);
  }
  std::vector<int> sortClicks;
};

TEST_F(GridHeaderSortTest, ClicksCycleThroughAscendingDescendingAndUnsorted) {
  auto* grid = MakeGrid();
  grid->SortSettings()->UndoSort = true;
  struct Step {
    std::string order;
    int column;
  };
  const std::vector<Step> steps = {{"abc", 1}, {"cba", 1}, {"bca", -1}, {"abc", 1}};
  for (const Step& step : steps) {
    ClickHeader(grid, 1);
    EXPECT_EQ(Column(grid, 1), step.order);
    EXPECT_EQ(grid->SortSettings()->Column, step.column);
  }
  EXPECT_EQ(sortClicks, (std::vector<int>{1, 1, -1, 1}));
  // Another column starts again at the initial direction.
  ClickHeader(grid, 2);
  EXPECT_EQ(Column(grid, 2), "xxy");
  EXPECT_EQ(grid->SortSettings()->Direction, sdAscending);
}

TEST_F(GridHeaderSortTest, TheIndexKeyAddsColumnsToAnIndexedSort) {
  auto* grid = MakeGrid();
  grid->SortSettings()->IndexShow = true;
  grid->SortSettings()->IndexSortKey = ikCtrl;
  TSortIndexList* indexes = HookGrid::ModelOf(*grid).SortIndexes();
  const auto columns = [indexes] {
    std::vector<int> cols;
    for (int i = 0; i < indexes->Count(); ++i) cols.push_back(indexes->ColumnAt(i));
    return cols;
  };
  ClickHeader(grid, 2);
  EXPECT_EQ(columns(), (std::vector<int>{2}));
  ClickHeader(grid, 1, MK_CONTROL);
  EXPECT_EQ(columns(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Column(grid, 1), "bca");  // the "x" rows first, those in column 1's order
  EXPECT_EQ(grid->SortSettings()->Column, 2);
  // A plain click on a column of a longer list makes it the only one; a second one turns it round.
  ClickHeader(grid, 1);
  EXPECT_EQ(columns(), (std::vector<int>{1}));
  EXPECT_EQ(Column(grid, 1), "abc");
  ClickHeader(grid, 1);
  EXPECT_EQ(columns(), (std::vector<int>{1}));
  EXPECT_EQ(Column(grid, 1), "cba");
}

TEST_F(GridHeaderSortTest, ClicksThatSortNothing) {
  struct Case {
    const char* name;
    std::function<void(MouseGrid*)> setUp;
    std::function<void(MouseGrid*)> click;
  };
  const std::vector<Case> cases = {
      {"two rows only", [](MouseGrid* g) { g->SetRowCount(2); }, [](MouseGrid* g) { ClickHeader(g, 1); }},
      {"next to a column border with column sizing", [](MouseGrid* g) { AddOption(g, fw::goColSizing); },
       [](MouseGrid* g) {
         const fw::TRect r = g->CellRect(1, 0);
         Click(g, r.Left + 2, Mid(g, 1, 0).Y);
       }},
      {"in the filter glyph zone", [](MouseGrid* g) { g->FilterDropDownAuto = true; },
       [](MouseGrid* g) { Click(g, g->CellRect(1, 0).Right - 8, Mid(g, 1, 0).Y); }},
      {"pressed on a data row, released on the header", nullptr,
       [](MouseGrid* g) {
         Press(g, Mid(g, 1, 2).X, Mid(g, 1, 2).Y);
         Release(g, Mid(g, 1, 0).X, Mid(g, 1, 0).Y);
       }},
      {"refused by OnCanSort",
       [](MouseGrid* g) { g->OnCanSort = [](fw::TObject*, int, bool& doSort) { doSort = false; }; },
       [](MouseGrid* g) { ClickHeader(g, 1); }},
      {"sorting not shown", [](MouseGrid* g) { g->SortSettings()->SetShow(false); },
       [](MouseGrid* g) { ClickHeader(g, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sortClicks.clear();
    auto* grid = MakeGrid();
    if (c.setUp) c.setUp(grid);
    const std::string before = Column(grid, 1);
    c.click(grid);
    EXPECT_EQ(Column(grid, 1), before);
    EXPECT_EQ(grid->SortSettings()->Column, -1);
    EXPECT_TRUE(sortClicks.empty());
    grid->Free();
  }
}

TEST_F(GridHeaderSortTest, TheFilterGlyphOpensAndClosesTheListAndAChoiceFilters) {
  auto* grid = MakeGrid();
  grid->FilterDropDownAuto = true;
  grid->FilterDropDown()->AutoSize = true;
  const fw::TRect header = grid->CellRect(2, 0);
  const fw::TPoint glyph{header.Right - 8, header.Top + 5};
  Click(grid, glyph.X, glyph.Y);
  EXPECT_TRUE(HookGrid::ModelOf(*grid).DropList()->Visible());
  EXPECT_EQ(grid->FilterDropDownColumn, 2);
  EXPECT_EQ(HookGrid::ModelOf(*grid).DropList()->Items()->Count(), 2);
  EXPECT_EQ(HookGrid::ModelOf(*grid).DropList()->Top(), header.Top + 16);
  EXPECT_TRUE(grid->SortSettings()->Column == -1);  // the glyph never sorts
  // The same glyph again closes the list.
  Click(grid, glyph.X, glyph.Y);
  EXPECT_FALSE(HookGrid::ModelOf(*grid).DropList()->Visible());
  EXPECT_EQ(grid->FilterDropDownColumn, -1);
  // Open again and choose "y": only its row stays.
  Click(grid, glyph.X, glyph.Y);
  ASSERT_TRUE(HookGrid::ModelOf(*grid).DropList()->Visible());
  const int y = HookGrid::ModelOf(*grid).DropList()->Items()->IndexOf("y");
  ASSERT_GE(y, 0);
  HookGrid::ModelOf(*grid).DropList()->OnSelect(HookGrid::ModelOf(*grid).DropList(), y);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(2, 1), "y");
}

// Two header rows and no normal row left: each choice switches the filter off and on again, and neither the
// first nor the second choice takes the second header row for a row to filter.
TEST_F(GridHeaderSortTest, ChoicesInTheFilterListOfAGridLeftWithItsHeaderRowsHideNoHeaderRow) {
  auto* grid = MakeGrid();
  grid->FilterDropDownAuto = true;
  grid->SetFixedRows(2);
  grid->SetCells(2, 1, "second");
  grid->RemoveRows(2, grid->RowCount() - 2);
  ASSERT_EQ(grid->RowCount(), 2);
  grid->OnGetColumnFilter = [](fw::TObject*, int, fw::TStrings* values) {
    values->Clear();
    values->Add("other");
  };
  const fw::TRect header = grid->CellRect(2, 0);
  for (int choice = 0; choice < 2; ++choice) {
    SCOPED_TRACE(choice);
    Click(grid, header.Right - 8, header.Top + 5);
    TDropList* list = HookGrid::ModelOf(*grid).DropList();
    ASSERT_TRUE(list->Visible());
    list->SetItemIndex(0);
    SendMessageA(list->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_FALSE(list->Visible());
    EXPECT_TRUE(grid->FilterActive());
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(grid->Cells(2, 1), "second");
  }
}

TEST_F(GridHeaderSortTest, TheCheckListTicksTheColumnsConditions) {
  auto* grid = MakeGrid();
  grid->FilterDropDownAuto = true;
  grid->FilterDropDownCheck = true;
  TFilterData* condition = grid->Filter()->Add();
  condition->Column = 2;
  condition->Condition = "x";
  const fw::TRect header = grid->CellRect(2, 0);
  Click(grid, header.Right - 8, header.Top + 5);
  TDropCheckList* list = HookGrid::ModelOf(*grid).DropCheckList();
  ASSERT_TRUE(list->Visible());
  ASSERT_EQ(list->Items()->Count(), 2);
  EXPECT_TRUE(list->Checked(list->Items()->IndexOf("x")));
  EXPECT_FALSE(list->Checked(list->Items()->IndexOf("y")));
}

// A filter list the focus leaves (Tab, or the program focusing another control) hides; the filter is as it was,
// and a later click where the list stood lands on the grid, picking no value.
TEST_F(GridHeaderSortTest, AFilterListHidesWhenTheFocusLeavesItAndALaterClickThereFiltersNothing) {
  for (const bool check : {false, true}) {
    SCOPED_TRACE(check ? "check list" : "pick list");
    auto* grid = MakeGrid();
    grid->FilterDropDownAuto = true;
    grid->FilterDropDownCheck = check;
    grid->FilterDropDown()->AutoSize = true;
    auto* other = Make<fw::TEdit>(fw::TRect{0, 220, 100, 240});
    Form()->Show();
    const fw::TRect header = grid->CellRect(2, 0);
    Click(grid, header.Right - 8, header.Top + 5);
    fw::TWinControl* list = check ? static_cast<fw::TWinControl*>(HookGrid::ModelOf(*grid).DropCheckList())
                                  : HookGrid::ModelOf(*grid).DropList();
    ASSERT_TRUE(list->Visible());
    ASSERT_TRUE(WaitForFocus(list->Handle()));
    const fw::TPoint inList{list->Left() + 12, list->Top() + list->Height() - 4};
    other->SetFocus();
    ASSERT_TRUE(WaitForFocus(other->Handle()));
    EXPECT_FALSE(list->Visible());
    // The click goes to the shown window at the point, as the mouse's would.
    POINT at{inList.X, inList.Y};
    HWND target = ChildWindowFromPointEx(grid->Handle(), at, CWP_SKIPINVISIBLE);
    ASSERT_NE(target, nullptr);
    MapWindowPoints(grid->Handle(), target, &at, 1);
    PostClick(target, at.x, at.y);
    EXPECT_FALSE(grid->FilterActive());
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(Column(grid, 2), "xxy");
    grid->Free();
    other->Free();
  }
}

// A heading merged over the row below the header holds the first normal cell when it starts in the fixed
// column, so the current cell is not its base. The grid taking and losing the focus around the click
// repaints that area; an error raised there would stop the click behind the application's error box, so
// the test counts errors in place of showing them.
TEST_F(GridHeaderSortTest, AMergedHeadingAroundTheCurrentCellLetsTheFilterListOpen) {
  struct Case {
    const char* name;
    int colCount;
    int mergeCol;
    int mergeCols;
    int hiddenCol;  // -1: none
  };
  const std::vector<Case> cases = {
      {"from the fixed column over all columns", 4, 0, 4, -1},
      {"from the fixed column over all of five columns", 5, 0, 5, -1},
      {"from the first normal column", 5, 1, 4, -1},
      {"from the fixed column, a column of it hidden", 5, 0, 5, 3},
      {"from the first normal column, a column of it hidden", 5, 1, 4, 2},
  };
  Form()->Show();
  std::vector<std::string> errors;
  App().OnException = [&errors](fw::TObject*, fw::Exception& e) { errors.push_back(e.Message()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 380, 200});
    grid->SetColCount(c.colCount);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(60);
    grid->FilterDropDownClear.clear();
    grid->FilterDropDownAuto = true;
    grid->SetCells(c.mergeCol, 1, "Heading");
    grid->MergeCells(c.mergeCol, 1, c.mergeCols, 1);
    const std::vector<std::string> values = {"b", "a", "c", "a"};
    for (int i = 0; i < 4; ++i) grid->SetCells(1, i + 2, values[static_cast<size_t>(i)]);
    if (c.hiddenCol >= 0) grid->HideColumn(c.hiddenCol);
    ProcessMessages();
    const fw::TRect header = grid->CellRect(1, 0);
    Click(grid, header.Right - 8, header.Top + 5);
    ProcessMessages();
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_TRUE(HookGrid::ModelOf(*grid).DropList()->Visible());
    EXPECT_EQ(grid->FilterDropDownColumn, 1);
    fw::TStrings* items = HookGrid::ModelOf(*grid).DropList()->Items();
    std::vector<std::string> listed;
    for (int i = 0; i < items->Count(); ++i) listed.push_back(items->Strings(i));
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c"}));
    // Closing the list hands the focus back to the grid, which repaints the area again.
    Click(grid, header.Right - 8, header.Top + 5);
    if (grid->CanFocus()) grid->SetFocus();
    ProcessMessages();
    EXPECT_EQ(errors, std::vector<std::string>{});
    grid->Free();
  }
  App().OnException = nullptr;
}

}  // namespace
}  // namespace ui::testing
