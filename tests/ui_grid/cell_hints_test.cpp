// Cell hints through CM_HINTSHOW (large texts, normal and fixed cells, comments, anchors, the hint event)
// and the scroll follow-up (a shown non-text editor closed, a synchronised grid scrolled, the current cell
// kept clear of the search bar).
#include <windows.h>

#include <string>

#include "framework/controls/messages.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/windows/html_hint_window.h"
#include "framework/controls/hint_window.h"
#include "ui/grid/windows/search_panel.h"

namespace ui::testing {
namespace {

// Sends CM_HINTSHOW straight to a small grid and hands back the filled-in THintInfo, so the tests
// depend on no mouse movement or hint delay.
class GridHintTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<HookGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(8);
    // Asking for the handle creates the window, which the conversion to screen coordinates needs.
    grid_->Handle();
  }
  // Reverses SetUp: the grid unit is stopped only after the base fixture has been torn down.
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  // Asks the grid for its hint with the cursor at (x, y) of its client area.
  fw::THintInfo AskHint(int x, int y) {
    fw::THintInfo info;
    info.HintControl = grid_;
    info.CursorPos = fw::TPoint{x, y};
    // Red is planted here so that a test can see the grid put its own HintColor over it.
    info.HintColor = fw::clRed;
    EXPECT_EQ(grid_->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), 0);
    return info;
  }
  fw::THintInfo AskHintInCell(int col, int row) {
    const fw::TRect cell = grid_->CellRect(col, row);
    return AskHint(cell.Left + 5, cell.Top + 5);
  }
  fw::TPoint Screen(int x, int y) {
    POINT p{x, y};
    ClientToScreen(grid_->Handle(), &p);
    return fw::TPoint{p.x, p.y};
  }

  HookGrid* grid_ = nullptr;
};

// A text too long for its column becomes the hint and sits at the cell's top edge; otherwise the
// hint goes 6 pixels below the cell. The event may supply or replace the words, but the place
// still follows the cell's text: "replaced" lands at the top, "from the event" below.
TEST_F(GridHintTest, LargeTextHintsOnlyWhatDoesNotFitUnlessTheEventSuppliesOne) {
  grid_->HintShowLargeText = true;
  const std::string longText = "a text far too long for a column of sixty-four pixels";
  grid_->SetCells(1, 1, "ab");
  grid_->SetCells(2, 1, longText);
  // The same long text in markup: the hint drops the tags unless HTMLHint is on.
  grid_->SetCells(3, 1, "<b>" + longText + "</b>");
  struct Case {
    int col;
    bool htmlHint;
    const char* fromEvent;  // nullptr: no handler
    std::string hint;
    bool atCellTop;
  };
  const Case cases[] = {
      {1, false, nullptr, "", false},
      {1, false, "from the event", "from the event", false},
      {2, false, nullptr, longText, true},
      {3, false, nullptr, longText, true},
      {3, true, nullptr, "<b>" + longText + "</b>", true},
      {2, false, "replaced", "replaced", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    grid_->HTMLHint = c.htmlHint;
    // Drops the handler of the previous case, which would otherwise answer for cases that want
    // none.
    grid_->OnGridHint = nullptr;
    if (c.fromEvent != nullptr) {
      grid_->OnGridHint = [&](fw::TObject*, int row, int col, std::string& hint) {
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, 1);
        hint = c.fromEvent;
      };
    }
    const fw::TRect cell = grid_->CellRect(c.col, 1);
    const fw::THintInfo info = AskHint(cell.Left + 10, cell.Top + 5);
    EXPECT_EQ(info.HintStr, c.hint);
    EXPECT_EQ(info.HintPos, Screen(cell.Left + 10, c.atCellTop ? cell.Top : cell.Bottom + 6));
    EXPECT_EQ(info.HintColor, grid_->HintColor);
    EXPECT_EQ(grid_->Input().HintCell(), (TDisplCell{TDisplCol{c.col}, TDisplRow{1}}));
  }
}

// A fixed cell gets a hint only from the event. Tags are stripped without HTMLHint; with it they
// stay, and the grid names a window class for them as long as UseInternalHintClass is on.
TEST_F(GridHintTest, CellHintsTakeNormalCellsOnlyAndHtmlGoesToTheGridsHintWindow) {
  grid_->HintShowCells = true;
  grid_->SetCells(0, 0, "Header");
  grid_->SetCells(2, 2, "<b>bold</b>");
  EXPECT_EQ(AskHintInCell(0, 0).HintStr, "");  // a fixed cell's text is not taken
  grid_->OnGridHint = [](fw::TObject*, int row, int col, std::string& hint) {
    if (row == 0 && col == 0) hint = "given";
  };
  EXPECT_EQ(AskHintInCell(0, 0).HintStr, "given");

  fw::THintInfo plain = AskHintInCell(2, 2);
  EXPECT_EQ(plain.HintStr, "bold");
  EXPECT_EQ(plain.HintWindowClass, nullptr);
  grid_->HTMLHint = true;
  fw::THintInfo html = AskHintInCell(2, 2);
  EXPECT_EQ(html.HintStr, "<b>bold</b>");
  ASSERT_NE(html.HintWindowClass, nullptr);
  // HintWindowClass is called like a factory, and the window it makes is the test's to free.
  fw::THintWindow* window = html.HintWindowClass(Form());
  EXPECT_NE(dynamic_cast<THTMLHintWindow*>(window), nullptr);
  window->Free();
  grid_->UseInternalHintClass = false;
  EXPECT_EQ(AskHintInCell(2, 2).HintWindowClass, nullptr);
  EXPECT_EQ(GridHintFontName, grid_->Font()->Name());
}

TEST_F(GridHintTest, CommentsHintAtTheCellsCornerAndAnchorsBesideTheCursor) {
  TCellGraphic* comment = grid_->CreateCellGraphic(1, 2);
  comment->CellType = ctComment;
  comment->CellText = "a comment";
  const fw::TRect commented = grid_->CellRect(1, 2);
  const fw::THintInfo onComment = AskHintInCell(1, 2);
  EXPECT_EQ(onComment.HintStr, "a comment");
  EXPECT_EQ(onComment.HintPos, Screen(commented.Right, commented.Top));

  grid_->AnchorHint = true;
  grid_->SetColWidths(3, 150);
  grid_->SetCells(3, 3, "<a href=\"target\">link</a> and more");
  const fw::TRect cell = grid_->CellRect(3, 3);
  // A few pixels past the cell margin, so that the point falls on the first letters of the link.
  const int x = cell.Left + grid_->CellMargin().X + 4;
  const int y = cell.Top + grid_->CellMargin().Y + 5;
  std::string offered;
  // The string comes in as the link's target and goes out as the hint, so it is saved before it is
  // changed.
  grid_->OnAnchorHint = [&](fw::TObject*, int row, int col, std::string& anchor) {
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 3);
    offered = anchor;
    anchor = "go to " + anchor;
  };
  const fw::THintInfo onAnchor = AskHint(x, y);
  EXPECT_EQ(offered, "target");
  EXPECT_EQ(onAnchor.HintStr, "go to target");
  EXPECT_EQ(grid_->Input().AnchorHintText(), "go to target");
  EXPECT_EQ(onAnchor.HintPos, Screen(x + 8, y - 16));
  // Beside the link there is no anchor: the hint goes below the cell.
  const fw::THintInfo besideAnchor = AskHint(cell.Right - 4, y);
  EXPECT_EQ(besideAnchor.HintStr, "");
  EXPECT_EQ(besideAnchor.HintPos, Screen(cell.Right - 4, cell.Bottom + 6));
}

// The two directions follow separately: with only vertical sync on, the other grid goes to row 5
// but stays at column 1. The second half opens a check box editor and scrolls by one row, which
// has to end the editing.
TEST_F(GridHintTest, ScrollingClosesANonTextEditorAndScrollsTheSynchronisedGrid) {
  auto* other = Make<TVxStringGrid>(fw::TRect{0, 0, 200, 120});
  other->SetRowCount(40);
  other->SetColCount(20);
  // Both grids need enough rows and columns for the positions asked of them to be reachable.
  grid_->SetRowCount(40);
  grid_->SetColCount(20);
  TSyncGrid sync(grid_);
  sync.SetGrid(other);
  sync.SetScrollVertical(true);
  grid_->SetSyncGrid(&sync);
  grid_->SetTopRow(5);
  EXPECT_EQ(other->TopRow(), 5);
  EXPECT_EQ(other->LeftCol(), 1);  // only the rows follow
  grid_->SyncGrid()->SetScrollHorizontal(true);
  grid_->SetLeftCol(3);
  EXPECT_EQ(other->LeftCol(), 3);

  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
  grid_->OnGetEditorType = [](fw::TObject*, int, int, TEditorType& kind) { kind = edDataCheckBox; };
  grid_->MoveToCell(4, 6);
  grid_->ShowCellEdit();
  ASSERT_TRUE(grid_->EditPart().NonTextEditing());
  grid_->SetTopRow(6);
  EXPECT_FALSE(grid_->EditPart().NonTextEditing());
  EXPECT_FALSE(grid_->Editing());
}

// One row of scrolling brings the target into view and a second lifts it above the 32 pixel bar,
// hence top + 2.
TEST_F(GridHintTest, AScrollDownKeepsTheCurrentCellClearOfTheSearchBar) {
  grid_->SetRowCount(60);
  grid_->SearchFooter()->SetVisible(true);
  ASSERT_EQ(HookGrid::ModelOf(*grid_).SearchPanel()->Height(), 32);
  const int panelTop = grid_->ClientHeight() - HookGrid::ModelOf(*grid_).SearchPanel()->Height();
  // Moving to the row below the last one in view scrolls one row, which leaves it under the bar: one more.
  const int top = grid_->TopRow();
  // The rows in view run from top to top + count - 1, so this is the first one beyond them.
  const int below = top + grid_->VisibleRowCount();
  grid_->MoveToCell(1, below);
  EXPECT_EQ(grid_->TopRow(), top + 2);
  // Guards the next check, which an empty rectangle for a cell out of view would also pass.
  EXPECT_GT(grid_->CellRect(1, below).Bottom, 0);
  EXPECT_LE(grid_->CellRect(1, below).Bottom, panelTop);
  // A current cell clear of the bar scrolls no further.
  grid_->MoveToCell(1, grid_->TopRow() + 1);
  const int clearTop = grid_->TopRow();
  // This makes the current row the top one, far from the bar, so the extra step must not happen.
  grid_->SetTopRow(clearTop + 1);
  EXPECT_EQ(grid_->TopRow(), clearTop + 1);
}

}  // namespace
}  // namespace ui::testing
