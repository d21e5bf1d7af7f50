// The grid's window messages: the redraw lock, painting while locked, the version, "GridEditDone",
// column scaling on resize and appending a row with its events.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {
namespace {

using GridWindowMessagesTest = fw::testing::StdControlTest;

// Counts the paints that reach the grid's drawing.
class MessageCountingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    TVxStringGrid::Paint();
  }
};

TEST_F(GridWindowMessagesTest, UpdateLockCountsNeverBelowZeroAndSurvivesHiding) {
  auto* grid = Make<MessageCountingGrid>();
  grid->Handle();
  grid->EndUpdate();
  EXPECT_EQ(grid->UpdateCount(), 0);
  grid->BeginUpdate();
  grid->BeginUpdate();
  EXPECT_EQ(grid->UpdateCount(), 2);
  grid->paints = 0;
  SendMessageA(grid->Handle(), WM_PAINT, 0, 0);
  EXPECT_EQ(grid->paints, 0);  // nothing painted while locked
  grid->SetVisible(false);      // hidden during the update: EndUpdate still counts down
  grid->EndUpdate();
  grid->EndUpdate();
  grid->EndUpdate();
  EXPECT_EQ(grid->UpdateCount(), 0);
  grid->SetVisible(true);
  SendMessageA(grid->Handle(), WM_PAINT, 0, 0);
  EXPECT_GT(grid->paints, 0);  // painting again at 0
  grid->Free();
}

TEST_F(GridWindowMessagesTest, DoubleBufferedPaintsWithAndWithoutADC) {
  auto* grid = Make<MessageCountingGrid>();
  grid->SetDoubleBuffered(true);
  grid->paints = 0;
  InvalidateRect(grid->Handle(), nullptr, FALSE);
  SendMessageA(grid->Handle(), WM_PAINT, 0, 0);
  EXPECT_EQ(grid->paints, 1);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 250);
  HGDIOBJ old = SelectObject(memory, bitmap);
  SendMessageA(grid->Handle(), WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
  EXPECT_EQ(grid->paints, 2);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(SendMessageA(grid->Handle(), WM_ERASEBKGND, 0, 0), 0);
  grid->Free();
}

TEST_F(GridWindowMessagesTest, VersionNumberAndText) {
  auto* grid = Make<TVxStringGrid>();
  EXPECT_EQ(grid->GetVersionNr(), 0x06000404u);
  EXPECT_EQ(grid->GetVersionString(), "6.0.4.4 Mar, 2012");
  grid->Free();
}

TEST_F(GridWindowMessagesTest, GridEditDoneReachesOnEditCellDone) {
  auto* grid = Make<TVxStringGrid>();
  int col = -1;
  int row = -1;
  grid->OnEditCellDone = [&](fw::TObject*, int c, int r) {
    col = c;
    row = r;
  };
  StartGridUnit();
  ASSERT_NE(GridEditDoneMessage(), 0u);
  SendMessageA(grid->Handle(), GridEditDoneMessage(), 3, 2);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(row, 2);
  grid->Free();
  StopGridUnit();
}

TEST_F(GridWindowMessagesTest, ResizeScalesTheRememberedColumnsAfterLoading) {
  auto* grid = Make<HookGrid>();
  grid->SetColCount(3);
  for (int col = 0; col < 3; ++col) grid->SetColWidths(col, 50);
  grid->ColumnSize()->SynchWithGrid = true;
  grid->ColumnSize()->SynchNormalCellsOnly = true;  // the fixed column keeps its width
  grid->RememberColWidths();
  const int width = grid->Input().SynchWidth();
  ASSERT_GT(width, 0);
  SendMessageA(grid->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(width * 2 - 2, 100));  // bsSingle: +2
  EXPECT_EQ(grid->ColWidths(0), 50);
  EXPECT_EQ(grid->ColWidths(1), 100);
  EXPECT_EQ(grid->ColWidths(2), 100);
  grid->Free();
}

TEST_F(GridWindowMessagesTest, AppendRowAsksAndReportsTheNewRow) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowCount(3);
  int reported = -1;
  bool allow = false;
  grid->OnCanAddRow = [&](fw::TObject*, bool& canAdd) { canAdd = allow; };
  grid->OnAutoAddRow = [&](fw::TObject*, int row) { reported = row; };
  grid->AppendRow();
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(reported, -1);
  allow = true;
  grid->SetCells(1, 2, "last");
  grid->AppendRow();
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(reported, 3);
  EXPECT_EQ(grid->Cells(1, 3), "");
  EXPECT_EQ(grid->Cells(1, 2), "last");
  grid->Free();
}

// With every normal row filtered out the current cell waits on the header row, the last row before the (absent)
// footers: Down with row appending adds the row below the header, raises nothing, and the filtered rows come back
// after it when the filter goes off (without a floating footer; the filter tests cover the one with it).
TEST_F(GridWindowMessagesTest, DownOnTheHeaderOfAGridFilteredToNothingAppendsARowBelowIt) {
  std::vector<std::string> reported;
  App().OnException = [&](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  grid->SetColCount(3);
  grid->SetRowCount(4);
  for (int r = 0; r < 4; ++r) grid->SetCells(1, r, r == 0 ? "H1" : "row" + std::to_string(r));
  grid->Navigation()->SetAppendOnArrowDown(true);
  TFilterData* condition = grid->Filter()->Add();
  condition->Condition = "nothing like it";
  condition->Column = 1;
  grid->SetFilterActive(true);
  ASSERT_EQ(grid->RowCount(), 1);
  ASSERT_EQ(grid->Row(), 0);
  SetFocus(grid->Handle());
  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_DOWN, 1);
  SendMessageA(grid->Handle(), WM_KEYUP, VK_DOWN, static_cast<LPARAM>(0xC0000001u));
  ProcessMessages();
  EXPECT_TRUE(reported.empty()) << reported.front();
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(1, 0), "H1");
  EXPECT_EQ(grid->Cells(1, 1), "");
  grid->SetFilterActive(false);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(1, 0), "H1");
  std::vector<std::string> rows;
  for (int r = 1; r < grid->RowCount(); ++r) rows.push_back(grid->Cells(1, r));
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"", "row1", "row2", "row3"}));
  App().OnException = nullptr;
  grid->Free();
}

}  // namespace
}  // namespace ui::testing
