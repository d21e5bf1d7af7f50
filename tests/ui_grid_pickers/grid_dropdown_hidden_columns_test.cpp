// The grid drop-down's grid with a column the program hides: the items keep filling the store's columns,
// the drop-down's columns (one for each of the store's columns) size and scale the columns where the grid
// shows them, and a click on a check box right of the hidden column does not pick its row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_grid_pickers/grid_dropdown_support.h"

namespace ui::testing {
namespace {

using Strings = std::vector<std::string>;

const Rows kFruitColourTaste{{"Cherry", "red", "sour"}, {"Apple", "green", "crisp"}, {"Banana", "yellow", "soft"}};

TEST_F(GridDropDownTest, AHiddenColumnKeepsItsLinesAndLeavesTheWidthsToTheShownColumns) {
  auto* list = MakeList(kFruitColourTaste, {"Fruit", "Colour", "Taste"});
  list->SetAutoSizeColumns(false);
  list->SetColumnSizeWithDropDown(false);
  const int widths[] = {40, 60, 80};
  for (int c = 0; c < 3; ++c) list->Columns()->Items(c)->SetWidth(widths[c]);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  Stroke(grid->Handle(), VK_ESCAPE);
  grid->HideColumn(0);

  // Each opening refills the rows: the hidden column stays one of the three.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(OpenList(list));
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->GetColCountEx(), 3);
    // The cells by the store's columns: the hidden one keeps its lines, the shown ones follow it.
    EXPECT_EQ(grid->RealColIndex(0), 1);
    const Strings header{grid->Cells(0, 0), grid->Cells(1, 0), grid->Cells(2, 0)};
    EXPECT_EQ(header, (Strings{"Fruit", "Colour", "Taste"}));
    EXPECT_EQ(grid->Cells(0, 2), "Apple");
    EXPECT_EQ(grid->Cells(1, 2), "green");
    EXPECT_EQ(grid->Cells(2, 3), "soft");
    EXPECT_EQ(grid->ColWidths(0), 60);
    EXPECT_EQ(grid->ColWidths(1), 80);
    Stroke(grid->Handle(), VK_ESCAPE);
  }

  // Scaled to the pop-up, the shown columns share the grid's width inside its border in their proportions,
  // and fit it: the grid has nothing to scroll sideways.
  list->SetColumnSizeWithDropDown(true);
  ASSERT_TRUE(OpenList(list));
  ASSERT_GE(grid->VisibleRowCount() + grid->FixedRows(), grid->RowCount());
  const int shown = grid->ColWidths(0) + grid->ColWidths(1);
  EXPECT_NEAR(shown, grid->ClientWidth() * 140 / 141, 1);
  EXPECT_LE(shown, grid->ClientWidth());
  EXPECT_EQ(grid->LeftCol(), 0);
  EXPECT_NEAR(grid->ColWidths(0) * 80, grid->ColWidths(1) * 60, 80);
  // Picking a row still takes its item.
  Click(grid, 0, 3);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
}

TEST_F(GridDropDownTest, AnOpeningThatDropsColumnsTakesAHiddenOneAmongThemAway) {
  // Before the first opening the grid has more columns than the list; the program hides one of those the
  // filling drops, and one it keeps.
  for (const int hidden : {2, 0}) {
    SCOPED_TRACE(hidden);
    auto* list = MakeList();
    TVxColGrid* grid = list->GetGrid();
    ASSERT_GT(grid->ColCount(), 2);
    grid->HideColumn(hidden);
    Stroke(list->Handle(), VK_F4);
    ASSERT_TRUE(list->DroppedDown());
    EXPECT_EQ(grid->GetColCountEx(), 2);
    EXPECT_EQ(grid->NumHiddenColumns(), hidden < 2 ? 1 : 0);
    // Each item's lines are in the store's columns.
    EXPECT_EQ(grid->Cells(0, 1), "Cherry");
    EXPECT_EQ(grid->Cells(1, 1), "red");
    Click(grid, 0, 3);
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
    list->Free();
  }
}

TEST_F(GridDropDownTest, AClickOnACheckBoxRightOfAHiddenColumnDoesNotPickItsRow) {
  auto* list = MakeProgramList();
  TVxColGrid* grid = list->GetGrid();
  grid->HideColumn(0);
  // The colours show in the first column; Apple's has a check box.
  grid->CreateCellGraphic(1, 2)->CellType = ctCheckBox;
  ASSERT_TRUE(OpenList(list));
  // The drop-down takes a column for each of the store's columns, the hidden one too.
  EXPECT_EQ(list->Columns()->Count(), 2);
  Click(grid, 0, 2);
  EXPECT_TRUE(list->DroppedDown());
  Click(grid, 0, 3);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
}

}  // namespace
}  // namespace ui::testing
