// The grid's mouse move: repaints limited to cells whose hover look changed, the hover zones, links and
// anchors under the mouse, leaving the grid, and SizeWithForm.
#include <windows.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/view/grid_painter.h"

namespace ui::testing {
namespace {

using Cells = std::set<std::pair<int, int>>;

class GridMouseMoveTest : public fw::testing::StdControlTest {
 protected:
  MouseGrid* MakeGrid() {
    auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 380, 260});
    grid->SetColCount(5);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(22);
    return grid;
  }
  // Moves the mouse and reports the cells the move left to repaint.
  Cells MoveAndCollect(MouseGrid* grid, fw::TPoint point) {
    ValidateRect(grid->Handle(), nullptr);
    Move(grid, point.X, point.Y);
    return DirtyCells(grid);
  }
};

TEST_F(GridMouseMoveTest, AMoveRepaintsOnlyTheCellsWhoseHoverChanged) {
  Form()->Show();
  auto* grid = MakeGrid();
  grid->HoverFixedCells = hfAll;
  grid->EnhRowColMove = false;  // with it on, every move paints at once
  ProcessMessages();
  // Hot header cells: the old and the new one, nothing while the mouse stays in one cell.
  MoveAndCollect(grid, Mid(grid, 2, 0));
  EXPECT_EQ(MoveAndCollect(grid, Mid(grid, 3, 0)), (Cells{{2, 0}, {3, 0}}));
  EXPECT_EQ(MoveAndCollect(grid, fw::TPoint{Mid(grid, 3, 0).X + 3, Mid(grid, 3, 0).Y}), Cells{});
  // Onto a normal cell: only the header that cools down (a normal cell has no hot look).
  EXPECT_EQ(MoveAndCollect(grid, Mid(grid, 3, 2)), (Cells{{3, 0}}));
  EXPECT_EQ(MoveAndCollect(grid, Mid(grid, 2, 2)), Cells{});

  // The hover row: the row left and the row entered, whole.
  grid->HoverFixedCells = hfNone;
  grid->HoverRow = true;
  MoveAndCollect(grid, Mid(grid, 2, 3));
  const Cells rows = MoveAndCollect(grid, Mid(grid, 2, 4));
  Cells expected;
  for (int col = 0; col < grid->ColCount(); ++col) {
    expected.insert({col, 3});
    expected.insert({col, 4});
  }
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(grid->HoverRowIndex, 4);
  EXPECT_EQ(MoveAndCollect(grid, Mid(grid, 3, 4)), Cells{});
}

TEST_F(GridMouseMoveTest, TheMoveFindsTheZoneAPressActsOn) {
  auto* grid = MakeGrid();
  AddOption(grid, fw::goColSizing);
  grid->MouseActions()->SetAllSelect(true);
  grid->MouseActions()->SetColSelect(true);
  grid->MouseActions()->SetRowSelect(true);
  const fw::TRect header = grid->CellRect(2, 0);
  struct Case {
    const char* where;
    fw::TPoint point;
    int zone;
  };
  const std::vector<Case> cases = {
      {"top-left corner", Mid(grid, 0, 0), 3},
      {"column header", Mid(grid, 2, 0), 1},
      {"header next to a column border", fw::TPoint{header.Right - 1, Mid(grid, 2, 0).Y}, 0},
      {"fixed column", Mid(grid, 0, 3), 2},
      {"normal cell", Mid(grid, 2, 3), 0},
  };
  for (const Case& c : cases) {
    Move(grid, c.point.X, c.point.Y);
    EXPECT_EQ(grid->Input().HoverZone(), c.zone) << c.where;
  }
  // Without the settings no zone is found.
  grid->MouseActions()->SetColSelect(false);
  Move(grid, Mid(grid, 2, 0).X, Mid(grid, 2, 0).Y);
  EXPECT_EQ(grid->Input().HoverZone(), 0);
}

TEST_F(GridMouseMoveTest, LeavingTheGridClearsTheZoneTheSizingHoverAndTheHoverLooks) {
  Form()->Show();
  auto* grid = MakeGrid();
  grid->MouseActions()->SetRowSelect(true);
  grid->MouseActions()->SetSizeFixedCol(true);
  grid->HoverFixedCells = hfAll;
  grid->HoverRow = true;
  ProcessMessages();
  const fw::TRect fixed = grid->CellRect(0, 3);
  Move(grid, fixed.Right - 1, Mid(grid, 0, 3).Y);
  EXPECT_TRUE(grid->Input().FixedColSizeHover());
  Move(grid, Mid(grid, 0, 3).X, Mid(grid, 0, 3).Y);
  EXPECT_FALSE(grid->Input().FixedColSizeHover());
  EXPECT_EQ(grid->Input().HoverZone(), 2);
  EXPECT_EQ(grid->Painter().Mouse().HoveredFixedCell, (fw::TGridCoord{0, 3}));
  ValidateRect(grid->Handle(), nullptr);
  SendMessageA(grid->Handle(), fw::CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(grid));
  EXPECT_EQ(grid->Input().HoverZone(), 0);
  EXPECT_EQ(grid->Painter().Mouse().HoveredFixedCell, (fw::TGridCoord{-1, -1}));
  EXPECT_EQ(grid->HoverRowIndex, -1);
  EXPECT_TRUE(DirtyCells(grid).count({0, 3}));
}

TEST_F(GridMouseMoveTest, LinksShowTheHandAndAnchorsReportEnterAndExit) {
  auto* grid = MakeGrid();
  grid->SetCursor(fw::crCross);
  grid->URLShow = true;
  grid->URLUnderlineOnHover = true;
  grid->SetCells(1, 1, "http://example.com");
  grid->SetCells(1, 2, "<a href=\"target\">link</a>");
  std::vector<std::string> events;
  grid->OnAnchorEnter = [&](fw::TObject*, int row, int col, const std::string& anchor) {
    events.push_back("enter " + std::to_string(col) + "," + std::to_string(row) + " " + anchor);
  };
  grid->OnAnchorExit = [&](fw::TObject*, int row, int col, const std::string& anchor) {
    events.push_back("exit " + std::to_string(col) + "," + std::to_string(row) + " [" + anchor + "]");
  };
  const fw::TRect plain = grid->CellRect(1, 1);
  Move(grid, plain.Left + 10, Mid(grid, 1, 1).Y);
  EXPECT_EQ(grid->Cursor(), fw::crHandPoint);
  const fw::TRect html = grid->CellRect(1, 2);
  Move(grid, html.Left + 8, Mid(grid, 1, 2).Y);
  EXPECT_EQ(grid->Input().HoverAnchor(), "target");
  EXPECT_EQ(grid->Painter().Mouse().HoverURLCell, (TDisplCell{TDisplCol{1}, TDisplRow{2}}));
  EXPECT_EQ(grid->Painter().Mouse().HoverAnchorIndex, 1);
  Move(grid, html.Left + 10, Mid(grid, 1, 2).Y);  // still on the same anchor: no second enter
  Move(grid, html.Right - 3, Mid(grid, 1, 2).Y);  // past the link's text
  EXPECT_EQ(grid->Input().HoverAnchor(), "");
  EXPECT_EQ(grid->Painter().Mouse().HoverAnchorIndex, -1);
  EXPECT_EQ(events, (std::vector<std::string>{"enter 1,2 target", "exit 1,2 []"}));
  // No link: the program's cursor again.
  Move(grid, Mid(grid, 3, 4).X, Mid(grid, 3, 4).Y);
  EXPECT_EQ(grid->Cursor(), fw::crCross);
}

TEST_F(GridMouseMoveTest, SizeWithFormKeepsTheDistancesToTheFormsEdges) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{10, 10, 210, 160});
  grid->SizeWithForm = true;
  const int rightGap = Form()->Width() - grid->Width();
  const int bottomGap = Form()->Height() - grid->Height();
  Form()->SetBounds(0, 0, 500, 420);
  EXPECT_EQ(Form()->Width() - grid->Width(), rightGap);
  EXPECT_EQ(Form()->Height() - grid->Height(), bottomGap);
  // A form shrunk so far that the grid would vanish leaves the grid as it was.
  const int width = grid->Width();
  const int height = grid->Height();
  Form()->SetBounds(0, 0, rightGap - 20, 420);
  EXPECT_EQ(grid->Width(), width);
  EXPECT_EQ(grid->Height(), height);
  // Growing again follows from the size last taken.
  Form()->SetBounds(0, 0, 600, 420);
  EXPECT_EQ(grid->Width(), width + 100);
}

}  // namespace
}  // namespace ui::testing
