// Moving the current cell: the refusals (disabled rows, node column, the footer's row), merged areas entered
// at their base cell, goEditing following the cell without a whole-grid repaint, OnRowUpdate once per row,
// a pending value that fails validation keeping the cell, and the relays' events.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/scroll_bar.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class CellSelectionTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(8);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->Handle();
    grid_->MoveToCell(1, 1);
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }
  fw::TPoint Current() const { return fw::TPoint{grid_->Col(), grid_->Row()}; }

  TVxStringGrid* grid_ = nullptr;
};

TEST_F(CellSelectionTest, RefusedCellsLeaveTheCurrentCellWhereItIs) {
  // A disabled row with SkipDisabledRows (the default), column 0 of a grid with nodes, and the row a
  // fixed-last-row floating footer shows.
  for (int row = 0; row <= 4; ++row) HookGrid::ModelOf(*grid_).DisabledRows()->Add(row == 4 ? 1 : 0);
  grid_->SetRow(4);
  EXPECT_EQ(Current(), (fw::TPoint{1, 1}));
  grid_->Navigation()->SetSkipDisabledRows(false);
  grid_->SetRow(4);
  EXPECT_EQ(grid_->Row(), 4);
  HookGrid::ModelOf(*grid_).DisabledRows()->Clear();

  grid_->SetFixedCols(0);
  grid_->AddNode(2, 2);
  grid_->MoveToCell(1, 2);
  grid_->SetCol(0);
  EXPECT_EQ(grid_->Col(), 1);
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRowSelect});
  grid_->SetCol(0);
  EXPECT_EQ(grid_->Col(), 0);
}

TEST_F(CellSelectionTest, TheFixedLastRowFooterRowNeverBecomesCurrent) {
  grid_->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid_->FloatingFooter()->SetVisible(true);
  const int last = grid_->RowCount() - 1;
  grid_->SetRow(last);
  EXPECT_NE(grid_->Row(), last);
  grid_->SetRow(last - 1);
  EXPECT_EQ(grid_->Row(), last - 1);
}

TEST_F(CellSelectionTest, AMergedAreaIsEnteredAtItsBaseCell) {
  grid_->MergeCells(2, 3, 2, 2);
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goRangeSelect});
  grid_->MoveToCell(3, 4);
  EXPECT_EQ(Current(), (fw::TPoint{2, 3}));
  // With range selection the requested cell is taken as it is.
  grid_->MoveToCell(1, 1);
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRangeSelect});
  grid_->SelectSingleCell(3, 4);
  EXPECT_EQ(Current(), (fw::TPoint{3, 4}));
}

TEST_F(CellSelectionTest, EditingFollowsTheCellWithoutRepaintingTheWholeGrid) {
  grid_->OnCanEditCell = [](fw::TObject*, int, int col, bool& canEdit) { canEdit = col != 3; };
  const auto editing = [this] { return grid_->Options().Contains(fw::goEditing); };
  const auto updateBox = [this] {
    RECT box{};
    GetUpdateRect(grid_->Handle(), &box, FALSE);
    return fw::TRect{box.left, box.top, box.right, box.bottom};
  };
  ValidateRect(grid_->Handle(), nullptr);
  grid_->SetCol(3);
  EXPECT_FALSE(editing());
  EXPECT_TRUE(grid_->EditPart().EditingWasOn());
  // Only the two cells of the move are painted again, not the whole client area.
  const fw::TRect client = grid_->ClientRect();
  fw::TRect painted = updateBox();
  EXPECT_LT(painted.Width() * painted.Height(), client.Width() * client.Height() / 2);

  ValidateRect(grid_->Handle(), nullptr);
  grid_->SetCol(2);
  EXPECT_TRUE(editing());
  EXPECT_FALSE(grid_->EditPart().EditingWasOn());
  painted = updateBox();
  EXPECT_LT(painted.Width() * painted.Height(), client.Width() * client.Height() / 2);
}

TEST_F(CellSelectionTest, OnRowUpdateReportsEachRowOnceWithThePreviousReportedRow) {
  std::vector<std::pair<int, int>> reports;
  grid_->OnRowUpdate = [&](fw::TObject*, int oldRow, int newRow) { reports.emplace_back(oldRow, newRow); };
  for (int row = 0; row <= 6; ++row) HookGrid::ModelOf(*grid_).DisabledRows()->Add(row == 6 ? 1 : 0);
  grid_->SetRow(3);
  grid_->SetCol(2);  // the same row
  grid_->SetRow(3);
  grid_->SetRow(6);  // refused: never current, never reported
  grid_->SetRow(5);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 3}, {3, 5}}));
  EXPECT_EQ(HookGrid::ModelOf(*grid_).LastUpdateRow().Index(), 5);

  // A handler that raises has still been told of its row: the next report starts from there.
  reports.clear();
  bool raise = true;
  grid_->OnRowUpdate = [&](fw::TObject*, int oldRow, int newRow) {
    reports.emplace_back(oldRow, newRow);
    if (std::exchange(raise, false)) throw std::runtime_error("row update refused");
  };
  EXPECT_THROW(grid_->SetRow(2), std::runtime_error);
  EXPECT_EQ(HookGrid::ModelOf(*grid_).LastUpdateRow().Index(), 2);
  grid_->SetRow(4);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{5, 2}, {2, 4}}));
}

TEST_F(CellSelectionTest, APendingValueThatFailsValidationKeepsTheCell) {
  grid_->SetCells(1, 2, "old");
  grid_->OnCellValidate = [](fw::TObject*, int, int, std::string& value, bool& valid) { valid = value != "bad"; };
  OpenCellEditor(grid_, 1, 2);
  ASSERT_TRUE(grid_->EditPart().ValidatePending());
  // The editor gives the focus back to the grid (no validation there) with its value, as typed, left in the
  // cell.
  ASSERT_NE(grid_->GetInplaceEditor(), nullptr);
  grid_->GetInplaceEditor()->SetText("bad");
  ASSERT_EQ(grid_->Cells(1, 2), "bad");
  grid_->SetRow(5);
  EXPECT_EQ(Current(), (fw::TPoint{1, 2}));

  grid_->GetInplaceEditor()->SetText("good");
  grid_->SetRow(5);
  EXPECT_EQ(Current(), (fw::TPoint{1, 5}));
  EXPECT_EQ(grid_->Cells(1, 2), "good");
}

TEST_F(CellSelectionTest, TheChangingEventsAskOncePerMoveAndCanRefuse) {
  std::vector<std::string> events;
  bool allow = true;
  grid_->OnRowChanging = [&](fw::TObject*, int o, int n, bool&) { events.push_back("row " + std::to_string(o) + ">" + std::to_string(n)); };
  grid_->OnColChanging = [&](fw::TObject*, int o, int n, bool&) { events.push_back("col " + std::to_string(o) + ">" + std::to_string(n)); };
  grid_->OnCellChanging = [&](fw::TObject*, int, int, int, int, bool& ok) {
    events.emplace_back("cell");
    ok = allow;
  };
  grid_->SetRow(2);
  EXPECT_EQ(events, (std::vector<std::string>{"row 1>2", "cell"}));
  events.clear();
  allow = false;
  grid_->SetCol(3);
  EXPECT_EQ(events, (std::vector<std::string>{"col 1>3", "cell"}));
  EXPECT_EQ(Current(), (fw::TPoint{1, 2}));
}

// The header drop-down question is the painter's.
class RelayGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::CanShowFixedDropDown;
};

TEST_F(CellSelectionTest, TheRelaysFireTheirEvents) {
  auto* relays = Make<RelayGrid>();
  EXPECT_TRUE(relays->CanShowFixedDropDown(TRealCol{2}));
  relays->OnCanShowFixedDropDown = [&](fw::TObject*, int col, bool& canShow) { canShow = col != 2; };
  EXPECT_TRUE(relays->CanShowFixedDropDown(TRealCol{1}));
  EXPECT_FALSE(relays->CanShowFixedDropDown(TRealCol{2}));

  std::string page;
  grid_->OnPrintGetPageNum = [](fw::TObject*, int pageNum, int pageCol, std::string& text) {
    text = std::to_string(pageNum) + "/" + std::to_string(pageCol);
  };
  grid_->PrintGetPageNum(3, 1, page);
  EXPECT_EQ(page, "3/1");

  std::vector<std::string> moves;
  grid_->ColRowMoveStarted = [&](fw::TObject* sender) { moves.push_back(sender == grid_ ? "start" : "?"); };
  grid_->ColRowMoveEnded = [&](fw::TObject*) { moves.emplace_back("end"); };
  grid_->StartColRowMove();
  grid_->EndColRowMove();
  EXPECT_EQ(moves, (std::vector<std::string>{"start", "end"}));

  std::vector<int> clicked;
  grid_->OnCheckBoxClick = [&](fw::TObject*, int col, int row, bool state) {
    clicked.insert(clicked.end(), {col, row, state ? 1 : 0});
  };
  grid_->CheckBoxClick(2, 4, true);
  EXPECT_EQ(clicked, (std::vector<int>{2, 4, 1}));
}

}  // namespace
}  // namespace ui::testing
