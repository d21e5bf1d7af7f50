// Press, move and release together: zones found by a move and then pressed, row selection over the fixed
// column, fixed-column sizing, the size hint, in-cell buttons, OnClick of fixed cells, enhanced moves and
// OLE drags out of the grid.
#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "framework/controls/inplace_edit.h"
#include "framework/forms/screen.h"
#include "framework/services/keystate.h"
#include "framework/services/oledragloop.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/drag_drop_settings.h"

namespace ui::testing {
namespace {

// These tests send real mouse messages to a grid and check what press, move and release leave
// behind together: selection, column widths, event order, cursor and cell texts. MakeGrid builds a
// fresh grid, most tests first move to a point so that the grid notes what lies under the mouse,
// and the press then acts on it. Moves made during a drag carry MK_LBUTTON. Tests that loop over
// cases free their grid at the end of each round, so no state passes to the next. The OLE tests
// also put DragLoopDouble in place of the system's drag loop, which keeps them from waiting for a
// real drop.
class GridMouseReleaseTest : public fw::testing::StdControlTest {
 protected:
  // Each cell, fixed ones included, holds its own "column:row" at the time of building, so a test
  // can tell which cell a text came from after columns move or rows go.
  MouseGrid* MakeGrid(int cols = 5, int rows = 8) {
    auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 380, 260});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(22);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) grid->SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
    }
    return grid;
  }
  static void MoveTo(TVxStringGrid* grid, fw::TPoint p, WPARAM keys = 0) { Move(grid, p.X, p.Y, keys); }
};

TEST_F(GridMouseReleaseTest, ZonesFoundByAMoveArePressed) {
  struct Case {
    const char* zone;
    int col;
    int row;
    fw::TGridRect selection;
  };
  // The expected selections begin at 1 because the fixed row and column stay out of them: with 5
  // columns and 8 rows, a click on header 2 selects column 2, rows 1 to 7.
  const std::vector<Case> cases = {
      {"select all", 0, 0, fw::TGridRect{1, 1, 4, 7}},
      {"column", 2, 0, fw::TGridRect{2, 1, 2, 7}},
      {"row", 0, 3, fw::TGridRect{1, 3, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    auto* grid = MakeGrid();
    AddOption(grid, fw::goRangeSelect);
    grid->MouseActions()->SetAllSelect(true);
    grid->MouseActions()->SetColSelect(true);
    grid->MouseActions()->SetRowSelect(true);
    // The move has to come first: Click sends only a press and a release, and the zone is found by
    // the move.
    MoveTo(grid, Mid(grid, c.col, c.row));
    Click(grid, Mid(grid, c.col, c.row).X, Mid(grid, c.col, c.row).Y);
    EXPECT_EQ(grid->Selection(), c.selection);
    EXPECT_EQ(grid->Input().HoverZone(), 0);  // the release puts the zone back to rest
    grid->Free();
  }
}

// Row 2, where the press fell, stays the anchor: moving to row 5 selects rows 2 to 5, and going
// back to row 4 gives rows 2 to 4. The columns stay 1 to 4 throughout.
TEST_F(GridMouseReleaseTest, DraggingOverTheFixedColumnSelectsWholeRows) {
  auto* grid = MakeGrid();
  grid->MouseActions()->SetRowSelect(true);
  MoveTo(grid, Mid(grid, 0, 2));
  Press(grid, Mid(grid, 0, 2).X, Mid(grid, 0, 2).Y);
  MoveTo(grid, Mid(grid, 0, 5), MK_LBUTTON);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 2, 4, 5}));
  MoveTo(grid, Mid(grid, 0, 4), MK_LBUTTON);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 2, 4, 4}));
  // The first move over a normal cell still extends the rows and ends the zone; later moves do not.
  MoveTo(grid, Mid(grid, 2, 6), MK_LBUTTON);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 2, 4, 6}));
  EXPECT_EQ(grid->Input().HoverZone(), 0);
  MoveTo(grid, Mid(grid, 2, 7), MK_LBUTTON);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 2, 4, 6}));
  Release(grid, Mid(grid, 2, 7).X, Mid(grid, 2, 7).Y);
}

TEST_F(GridMouseReleaseTest, AFixedColumnIsSizedByHoverPressMoveAndRelease) {
  struct Case {
    const char* name;
    // Column 0 starts at x 0, so the x of the release is also the width asked for.
    int releaseX;
    int replaced;  // what OnUpdateColumnSize answers, -1 keeps the offered width
    int width;
  };
  const std::vector<Case> cases = {
      {"wider", 100, -1, 100},
      {"replaced by OnUpdateColumnSize", 100, 90, 90},
      {"released left of its start", -7, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    grid->MouseActions()->SetSizeFixedCol(true);
    std::vector<std::string> events;
    grid->OnColumnSizing = [&](fw::TObject*, int col, int size) {
      events.push_back("sizing " + std::to_string(col) + " " + std::to_string(size));
    };
    grid->OnEndColumnSize = [&](fw::TObject*, int col) { events.push_back("end " + std::to_string(col)); };
    grid->OnUpdateColumnSize = [&](fw::TObject*, int col, int& width) {
      events.push_back("update " + std::to_string(col) + " " + std::to_string(width));
      if (c.replaced >= 0) width = c.replaced;
    };
    const int border = grid->ColWidths(0) - 1;  // within 3 pixels of the border, inside column 0
    const int y = Mid(grid, 0, 3).Y;
    MoveTo(grid, fw::TPoint{border, y});
    EXPECT_TRUE(grid->Input().FixedColSizeHover());
    Press(grid, border, y);
    MoveTo(grid, fw::TPoint{c.releaseX, y}, MK_LBUTTON);
    Release(grid, c.releaseX, y);
    EXPECT_EQ(grid->ColWidths(0), c.width);
    // The sizing event gets the raw distance, but the width offered on release stops at 0: for a
    // release at -7 the events read "sizing 0 -7", "end 0", "update 0 0".
    const std::string offered = std::to_string(c.releaseX < 0 ? 0 : c.releaseX);
    // One sizing event is expected because just one move is made with the button down. The end
    // event comes before the update event, whose handler can still replace the width: offered 100,
    // it answers 90 and the column gets 90.
    EXPECT_EQ(events, (std::vector<std::string>{"sizing 0 " + std::to_string(c.releaseX), "end 0",
                                                "update 0 " + offered}));
    EXPECT_FALSE(grid->Input().FixedColSizeHover());
    grid->Free();
  }
}

TEST_F(GridMouseReleaseTest, TheSizeHintShowsTheWidthWhileAColumnIsSized) {
  Form()->Show();
  auto* grid = MakeGrid();
  AddOption(grid, fw::goColSizing);
  grid->HintShowSizing = true;
  int reported = -1;
  grid->OnColumnSizing = [&](fw::TObject*, int col, int size) {
    EXPECT_EQ(col, 2);
    reported = size;
  };
  // Read once, before any sizing. Its Left stays valid because nothing left of column 2 changes,
  // but its Right is stale after the first drag, so the second press looks for the border at Left
  // + 85.
  const fw::TRect header = grid->CellRect(2, 0);
  Press(grid, header.Right, Mid(grid, 2, 0).Y);
  // An assertion that stops the test, since the moves below prove nothing unless the press caught
  // the border.
  ASSERT_EQ(grid->GridState(), fw::gsColSizing);
  MoveTo(grid, fw::TPoint{header.Right + 25, Mid(grid, 2, 0).Y}, MK_LBUTTON);
  // The 25 pixels dragged are added to the width at the press: 60 + 25 = 85, the same width the
  // release then sets.
  EXPECT_EQ(reported, header.Width() + 25);
  EXPECT_TRUE(grid->Input().SizeHintVisible());
  Release(grid, header.Right + 25, Mid(grid, 2, 0).Y);
  EXPECT_FALSE(grid->Input().SizeHintVisible());
  EXPECT_EQ(grid->ColWidths(2), 85);

  // Dragged past the column's start the border stops there: 0 is told and set, never less.
  Press(grid, header.Left + 85, Mid(grid, 2, 0).Y);
  ASSERT_EQ(grid->GridState(), fw::gsColSizing);
  MoveTo(grid, fw::TPoint{header.Left - 40, Mid(grid, 2, 0).Y}, MK_LBUTTON);
  // Unlike the fixed column's sizing, which reports a negative distance as it is, this path
  // already limits the value handed to OnColumnSizing.
  EXPECT_EQ(reported, 0);
  Release(grid, header.Left - 40, Mid(grid, 2, 0).Y);
  EXPECT_EQ(grid->ColWidths(2), 0);
}

TEST_F(GridMouseReleaseTest, AnInCellButtonClicksOnlyWhenReleasedOnItself) {
  auto* grid = MakeGrid();
  AddOption(grid, fw::goEditing);
  // Two buttons, one above the other, give the second half of the test a different button to
  // release on. Both fill their cells, so a cell's middle lies on its button.
  for (int row : {2, 3}) {
    TCellGraphic* button = grid->CreateCellGraphic(1, row);
    button->CellType = ctButton;
    button->CellHAlign = haFull;
    button->CellVAlign = vaFull;
  }
  std::vector<std::pair<int, int>> clicks;
  grid->OnButtonClick = [&](fw::TObject*, int col, int row) { clicks.emplace_back(col, row); };
  Click(grid, Mid(grid, 1, 2).X, Mid(grid, 1, 2).Y);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 2}}));
  // Pressed on one button, released on another: nothing.
  Press(grid, Mid(grid, 1, 2).X, Mid(grid, 1, 2).Y);
  Release(grid, Mid(grid, 1, 3).X, Mid(grid, 1, 3).Y);
  // The list still holds the first click, so a count of 1 means that neither the pressed button
  // nor the one released on has reported.
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(GridMouseReleaseTest, OnClickFiresForFixedCellsAndOutsideTheCells) {
  // Four rows of 22 pixels take up about 88 of the grid's 260, which leaves empty space below the
  // last row for the third click.
  auto* grid = MakeGrid(4, 4);
  int clicks = 0;
  grid->OnClick = [&](fw::TObject*) { ++clicks; };
  Click(grid, Mid(grid, 2, 0).X, Mid(grid, 2, 0).Y);
  EXPECT_EQ(clicks, 1);
  Click(grid, Mid(grid, 0, 2).X, Mid(grid, 0, 2).Y);
  EXPECT_EQ(clicks, 2);
  Click(grid, 20, grid->CellRect(0, 3).Bottom + 20);  // below the last row
  EXPECT_EQ(clicks, 3);
}

TEST_F(GridMouseReleaseTest, EnhancedMovesAreDroppedOrRefused) {
  struct Case {
    const char* name;
    bool columns;
    bool allow;
  };
  const std::vector<Case> cases = {{"column", true, true},
                                   {"column refused", true, false},
                                   {"row", false, true},
                                   {"row refused", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    grid->EnhRowColMove = true;
    grid->DragDropSettings()->SetShowCells(false);
    AddOption(grid, c.columns ? fw::goColMoving : fw::goRowMoving);
    // Both handlers give the case's answer, while the option added above enables moving only
    // columns or only rows.
    grid->OnColumnMoving = [&](fw::TObject*, int, bool& allow) { allow = c.allow; };
    grid->OnRowMoving = [&](fw::TObject*, int, bool& allow) { allow = c.allow; };
    const fw::TPoint from = c.columns ? Mid(grid, 1, 0) : Mid(grid, 0, 1);
    const fw::TPoint via = c.columns ? Mid(grid, 2, 0) : Mid(grid, 0, 2);
    const fw::TPoint to = c.columns ? Mid(grid, 3, 0) : Mid(grid, 0, 3);
    Press(grid, from.X, from.Y);
    MoveTo(grid, via, MK_LBUTTON);
    MoveTo(grid, to, MK_LBUTTON);
    // The cursor shows the handler's answer during the drag, before anything is dropped. It
    // belongs to the shared Screen, so the release must put it back or the next case would start
    // with it.
    EXPECT_EQ(fw::Screen->Cursor(), c.allow ? fw::crDrag : fw::crNoDrop);
    Release(grid, to.X, to.Y);
    EXPECT_EQ(fw::Screen->Cursor(), fw::crDefault);
    EXPECT_EQ(grid->GridState(), fw::gsNormal);
    if (c.columns) {
      // Column 1 dropped on column 3 takes its place, so its header text "1:0" is found there; a
      // refused move leaves "3:0".
      EXPECT_EQ(grid->Cells(3, 0), c.allow ? "1:0" : "3:0");
    } else {
      EXPECT_EQ(grid->Cells(0, 3), c.allow ? "0:1" : "0:3");
    }
    grid->Free();
  }
}

// The OLE drag loop answered by the test: it counts its runs and ends with the given effect.
struct DragLoopDouble {
  int runs = 0;
  DWORD effect = DROPEFFECT_MOVE;
  // Optional work done while the loop runs, before the effect is handed back, as a drop target
  // would do it. Left empty, the loop just ends.
  std::function<void()> during;
  // The lambda holds this object's address, so a DragLoopDouble must stay where it was built and
  // not be copied.
  fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop{
      fw::OleDragLoop, [this](IDataObject*, IDropSource*, DWORD, DWORD* out) {
        ++runs;
        if (during) during();
        *out = effect;
        return DRAGDROP_S_DROP;
      }};
  // The left button is held while the test moves.
  fw::ServiceDouble<SHORT(int)> button{fw::AsyncKeyState,
                                      [](int key) { return static_cast<SHORT>(key == VK_LBUTTON ? 0x8000 : 0); }};
};

TEST_F(GridMouseReleaseTest, AnOleDragStartsPastThreePixelsAndNotFromNormalRowsWithColumnsOnly) {
  for (const bool columnsOnly : {false, true}) {
    SCOPED_TRACE(columnsOnly ? "columns only" : "any cell");
    auto* grid = MakeGrid();
    grid->DragDropSettings()->OleDropSource = true;
    grid->DragDropSettings()->OleColumnsOnly = columnsOnly;
    grid->DragDropSettings()->SetShowCells(false);
    // Made anew for each round, so runs starts at 0. It also answers for the left button, because
    // sent messages do not change the real key state.
    DragLoopDouble drag;
    const fw::TPoint p = Mid(grid, 2, 3);
    Click(grid, p.X, p.Y);  // the cell becomes selected
    Press(grid, p.X, p.Y);
    // Three pixels from the press is still within the limit; the fourth, in the next move, starts
    // the drag.
    MoveTo(grid, fw::TPoint{p.X + 3, p.Y}, MK_LBUTTON);
    EXPECT_EQ(drag.runs, 0);
    MoveTo(grid, fw::TPoint{p.X + 4, p.Y}, MK_LBUTTON);
    EXPECT_EQ(drag.runs, columnsOnly ? 0 : 1);
    if (columnsOnly) {
      EXPECT_EQ(grid->GridState(), fw::gsSelecting);  // a range selection instead
    }
    Release(grid, p.X + 4, p.Y);
    grid->Free();
  }
}

TEST_F(GridMouseReleaseTest, AnOleMoveOfRowsRemovesTheSourceRowsWhereverTheyWent) {
  for (const bool dropAbove : {false, true}) {
    SCOPED_TRACE(dropAbove ? "rows inserted above the source" : "dropped elsewhere");
    auto* grid = MakeGrid(4, 8);
    AddOption(grid, fw::goRowSelect);
    AddOption(grid, fw::goRangeSelect);
    grid->DragDropSettings()->OleDropSource = true;
    grid->DragDropSettings()->OleRemoveRows = true;
    grid->DragDropSettings()->SetShowCells(false);
    DragLoopDouble drag;
    // What a drop target does with text dropped at row 1: two rows in, the remembered source shifted.
    if (dropAbove) {
      // The rows go in while the grid is still inside its drag. Without the shift, the source
      // would still be remembered as row 4, which now holds the old row 2, and the wrong row would
      // be removed.
      drag.during = [grid] {
        grid->InsertRows(1, 2);
        TGridExchange::Of(*grid).ShiftDragSourceRows(TDisplRow{1}, 2);
      };
    }
    const fw::TPoint p = Mid(grid, 1, 4);
    Click(grid, p.X, p.Y);
    Press(grid, p.X, p.Y);
    // Eight pixels down is past the drag limit yet still inside the 22-pixel row, since the press
    // was at its middle.
    MoveTo(grid, fw::TPoint{p.X, p.Y + 8}, MK_LBUTTON);
    ASSERT_EQ(drag.runs, 1);
    Release(grid, p.X, p.Y + 8);
    // Eight rows less the source make 7. With two inserted above, there are 10, the source moves
    // from row 4 to row 6, and its removal leaves 9.
    EXPECT_EQ(grid->RowCount(), dropAbove ? 9 : 7);
    for (int r = 1; r < grid->RowCount(); ++r) EXPECT_NE(grid->Cells(1, r), "1:4") << r;
  }
}

// A header border pressed and let go where it was changes no width: a program's later width change is no
// end of the user's sizing (no end or query events), and an open editor still follows its cell.
TEST_F(GridMouseReleaseTest, ABorderLetGoWhereItWasPressedLeavesNoSizingForAProgramsWidthChange) {
  Form()->Show();
  auto* grid = MakeGrid();
  AddOption(grid, fw::goColSizing);
  AddOption(grid, fw::goEditing);
  std::vector<std::string> events;
  grid->OnEndColumnSize = [&](fw::TObject*, int col) { events.push_back("end " + std::to_string(col)); };
  // The handler records the call and then raises, so a sizing wrongly finished later would show up
  // both in events and as an exception out of SetColWidths.
  grid->OnUpdateColumnSize = [&](fw::TObject*, int col, int&) {
    events.push_back("update " + std::to_string(col));
    throw fw::Exception("the column size handler failed");
  };
  const fw::TRect header = grid->CellRect(2, 0);
  const fw::TPoint border{header.Right, Mid(grid, 2, 0).Y};
  Press(grid, border.X, border.Y);
  ASSERT_EQ(grid->GridState(), fw::gsColSizing);
  MoveTo(grid, border, MK_LBUTTON);
  Release(grid, border.X, border.Y);
  EXPECT_EQ(grid->ColWidths(2), header.Width());

  // The editor must sit to the right of column 1, so that widening that column from 60 to 100
  // moves its cell by 40 pixels and the editor has to follow.
  grid->MoveToCell(3, 2);
  grid->SetFocus();
  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_F2, 1);
  ASSERT_TRUE(grid->Editing());
  EXPECT_NO_THROW(grid->SetColWidths(1, 100));
  EXPECT_EQ(events, std::vector<std::string>{});
  // Read after the width change, so the editor is compared with the cell's new place.
  const fw::TRect cell = grid->CellRect(3, 2);
  RECT placed{};
  GetWindowRect(grid->GetInplaceEditor()->Handle(), &placed);
  // GetWindowRect answers in screen coordinates, while CellRect uses the grid's own. The rectangle
  // is converted as two points, its top-left and bottom-right corners.
  MapWindowPoints(nullptr, grid->Handle(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, cell.Left);
  EXPECT_EQ(placed.top, cell.Top);
  // Detached before the grid is freed, so that nothing during the teardown can reach a handler
  // that raises.
  grid->OnUpdateColumnSize = nullptr;
  grid->Free();
}

}  // namespace
}  // namespace ui::testing
