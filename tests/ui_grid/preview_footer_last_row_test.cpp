// A floating footer that previews a column leaves the grid's last row a normal row: Tab walks into it from
// the last cell of the row above as it walks into any row, in the grid and in an open editor, also when hidden
// rows and a hidden column leave that row the only other one; Tab at its end appends with AdvanceInsert. A
// footer that shows the last row itself keeps that row out of the walk. An area ending the walk ends it too.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {
namespace {

using PreviewFooterLastRowTest = EditingGridTest;

TEST_F(PreviewFooterLastRowTest, TabFromTheRowAboveReachesTheLastRow) {
  const struct Case {
    const char* name;
    TFooterStyle style;
    bool hideOthers;  // rows 2 to 4 and column 4 hidden: the last row is the only other one
    bool advanceInsert;
    bool inEditor;
    int col, row;
    int wantCol, wantRow, wantRowCount;
    bool areaToTheEnd = false;  // the current cell is an area over two whole rows that ends the walk
  } cases[] = {
      {"in the grid", fsColumnPreview, false, false, false, 4, 4, 1, 5, 6},
      {"in the editor", fsColumnPreview, false, false, true, 4, 4, 1, 5, 6},
      {"in the editor after rows and a column were hidden", fsColumnPreview, true, false, true, 3, 1, 1, 2, 3},
      {"with AdvanceInsert, no row added", fsColumnPreview, false, true, true, 4, 4, 1, 5, 6},
      {"at the end of the last row with AdvanceInsert, a row added", fsColumnPreview, false, true, false, 4, 5, 1, 5,
       7},
      {"beside a footer showing the last row: wraps", fsFixedLastRow, false, false, true, 4, 4, 1, 1, 6},
      {"beside a footer showing the last row with AdvanceInsert: appends", fsFixedLastRow, false, true, false, 4, 4,
       1, 5, 7},
      {"from an area over the last two rows: wraps", fsColumnPreview, false, false, true, 1, 4, 1, 1, 6, true},
      {"from an area over the last two rows with AdvanceInsert: appends", fsColumnPreview, false, true, false, 1, 4, 1,
       5, 7, true},
      {"from an area ending above a footer showing the last row: wraps", fsFixedLastRow, false, false, true, 1, 3, 1, 1,
       6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->Free();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing, fw::goTabs});
    grid_->Navigation()->SetAdvanceInsert(c.advanceInsert);
    grid_->OnCanAddRow = [](fw::TObject*, bool& canAdd) { canAdd = true; };
    for (int row = 1; row < 6; ++row) grid_->SetCells(1, row, "r" + std::to_string(row));
    grid_->FloatingFooter()->SetFooterStyle(c.style);
    grid_->FloatingFooter()->SetVisible(true);
    if (c.areaToTheEnd) grid_->MergeCells(c.col, c.row, 4, 2);
    if (c.hideOthers) {
      grid_->HideRows(2, 4);
      grid_->HideColumn(4);
    }
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    grid_->MoveToCell(c.col, c.row);
    if (c.inEditor) {
      Key(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      ASSERT_NE(GetFocus(), grid_->Handle());
    }
    Key(VK_TAB);
    EXPECT_EQ(grid_->Col(), c.wantCol);
    EXPECT_EQ(grid_->Row(), c.wantRow);
    EXPECT_EQ(grid_->RowCount(), c.wantRowCount);
    // The last row keeps its place and text.
    EXPECT_EQ(grid_->GetRawCellText(1, grid_->RowCount() - 1), "r5");
  }
}

}  // namespace
}  // namespace ui::testing
