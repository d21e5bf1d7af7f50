// The mouse and focus state the painters and editors read, through real messages: a header pressed and
// then hovered, an OLE drag of whole rows and of rich-text cells, a system-cancelled column move, a double
// click on a header after a column move, a pressed HTML button when the focus goes, the hook of every press
// and the resize handle's paste into a grid the user does not edit.
#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/forms/screen.h"
#include "framework/services/keystate.h"
#include "framework/services/oledragloop.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/enum_formats.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/view/grid_painter.h"

namespace ui::testing {
namespace {

// The grid with the state under test open to the tests, and the cells every press names.
class StateGrid : public MouseGrid {
 public:
  using MouseGrid::MouseGrid;
  // Appends in call order and drops nothing, so a test can compare the whole sequence and would
  // notice a repeated call.
  void CellChangedHook(int col, int row) override { hooked.push_back(fw::TPoint{col, row}); }
  std::vector<fw::TPoint> hooked;
};

// Each test builds its own grid on a shown form and drives it with window messages at pixel
// positions taken from the cells, then checks the painter's mouse state, the grid state or the
// cell texts.
class GridMouseStateTest : public fw::testing::StdControlTest {
 protected:
  // The base SetUp comes first because Form() is used right after it. The form is larger than the
  // 400 by 260 grid, which leaves room below for a second control that can take the focus.
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(0, 0, 460, 320);
    Form()->Show();
  }
  // Each cell's text is its own column and row at creation, so after a move the text tells where
  // the cell came from: "2:0" found in column 1 means that column 2 was moved there.
  StateGrid* MakeGrid(int cols = 5, int rows = 8) {
    auto* grid = Make<StateGrid>(fw::TRect{0, 0, 400, 260});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(70);
    grid->SetDefaultRowHeight(24);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) grid->SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
    }
    grid->Handle();
    return grid;
  }
  static void MoveTo(TVxStringGrid* grid, fw::TPoint p, WPARAM keys = 0) { Move(grid, p.X, p.Y, keys); }
};

TEST_F(GridMouseStateTest, AHeaderLooksPressedOnlyUntilTheRelease) {
  auto* grid = MakeGrid();
  grid->HoverFixedCells = hfAll;
  // Checked first so that a look without a pressed colour for fixed cells stops the test here.
  ASSERT_NE(grid->ControlLook()->FixedGradientDownFrom(), fw::clNone);
  const fw::TPoint header = Mid(grid, 2, 0);
  // The hover has to be in place before the press, as it would be with a real mouse.
  MoveTo(grid, header);
  ASSERT_EQ(grid->Painter().Mouse().HoveredFixedCell, (fw::TGridCoord{2, 0}));
  Press(grid, header.X, header.Y);
  EXPECT_TRUE(grid->Painter().Mouse().FixedCellPressed);
  Release(grid, header.X, header.Y);
  EXPECT_FALSE(grid->Painter().Mouse().FixedCellPressed);
  // The next header under the mouse is only hot.
  MoveTo(grid, Mid(grid, 3, 0));
  EXPECT_EQ(grid->Painter().Mouse().HoveredFixedCell, (fw::TGridCoord{3, 0}));
  EXPECT_FALSE(grid->Painter().Mouse().FixedCellPressed);
}

// The OLE drag loop answered by the test: the text the drag offered, read from its data object.
struct TextDragDouble {
  // The counter and the text are declared before the loop double, so they are initialised before
  // its handler can write to them. The handler captures this, so the struct has to stay where it
  // was built.
  int runs = 0;
  std::string text;
  fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop{
      fw::OleDragLoop, [this](IDataObject* data, IDropSource*, DWORD, DWORD* out) {
        ++runs;
        FORMATETC format{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        if (SUCCEEDED(data->GetData(&format, &medium))) {
          // The assignment copies the characters into the string, so the text outlives the unlock
          // and the release of the medium below.
          text = static_cast<const char*>(GlobalLock(medium.hGlobal));
          GlobalUnlock(medium.hGlobal);
          ReleaseStgMedium(&medium);
        }
        *out = DROPEFFECT_COPY;
        // Answers at once with a finished copy, so the mouse message that started the drag returns
        // without a modal loop.
        return DRAGDROP_S_DROP;
      }};
  // Sent messages don't change the asynchronous key state, so the left button is reported as down
  // here and every other key as up.
  fw::ServiceDouble<SHORT(int)> button{fw::AsyncKeyState,
                                      [](int key) { return static_cast<SHORT>(key == VK_LBUTTON ? 0x8000 : 0); }};
};

TEST_F(GridMouseStateTest, DraggedRowsCarryTheFixedColumnWithOleEntireRowsAndRichTextAsPlainText) {
  struct Case {
    const char* name;
    bool entireRows;
    std::string text;
  };
  const Case cases[] = {
      {"normal columns", false, "1:3\tplain words\t3:3"},
      {"entire rows", true, "0:3\t1:3\tplain words\t3:3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid(4, 6);
    AddOption(grid, fw::goRowSelect);
    // The cell holds RTF source, while the expected text has only its words: the markup must not
    // reach the plain-text format.
    grid->SetCells(2, 3, "{\\rtf1\\ansi plain words}");
    grid->DragDropSettings()->OleDropSource = true;
    grid->DragDropSettings()->OleEntireRows = c.entireRows;
    grid->DragDropSettings()->SetShowCells(false);
    TextDragDouble drag;
    const fw::TPoint p = Mid(grid, 1, 3);
    // A full click goes first, so row 3 is already selected when the second press begins the drag.
    Click(grid, p.X, p.Y);
    Press(grid, p.X, p.Y);
    // Rows are 24 pixels high, so 8 pixels down from the middle is a clear drag movement that
    // still ends inside row 3.
    MoveTo(grid, fw::TPoint{p.X, p.Y + 8}, MK_LBUTTON);
    ASSERT_EQ(drag.runs, 1);
    Release(grid, p.X, p.Y + 8);
    EXPECT_EQ(drag.text, c.text);
    grid->Free();
  }
}

// A header dragged from behind a hidden column offers its real column, which is what a drop target moves.
TEST_F(GridMouseStateTest, AColumnDraggedBehindAHiddenColumnIsTheOneADropMoves) {
  auto* grid = MakeGrid(6, 4);
  grid->HideColumn(1);
  TDragDropSettings* settings = grid->DragDropSettings();
  settings->OleDropSource = true;
  settings->OleColumnDragDrop = true;
  settings->OleColumnReorder = true;
  settings->SetShowCells(false);
  grid->EnhRowColMove = false;
  // Starts at a value that is no column, so a drag loop that never ran can't pass for the expected
  // 4.
  int offered = -2;
  const fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop(
      fw::OleDragLoop, [&](IDataObject* data, IDropSource*, DWORD, DWORD* out) {
        offered = TEnumFormats(data).ReadColumn();
        *out = DROPEFFECT_MOVE;
        return DRAGDROP_S_DROP;
      });
  const fw::ServiceDouble<SHORT(int)> button{
      fw::AsyncKeyState, [](int key) { return static_cast<SHORT>(key == VK_LBUTTON ? 0x8000 : 0); }};
  // With column 1 hidden the shown columns are 0, 2, 3, 4 and 5, so shown index 3 is real column
  // 4.
  const fw::TPoint header = Mid(grid, 3, 0);  // real column 4
  Press(grid, header.X, header.Y);
  MoveTo(grid, fw::TPoint{header.X + 8, header.Y}, MK_LBUTTON);
  Release(grid, header.X + 8, header.Y);
  EXPECT_EQ(offered, 4);

  // The raw pointer is kept because DropColumn belongs to the class and not to IDropTarget; ref
  // holds a reference to the object until the test ends.
  auto* target = new TGridDropTarget(grid);
  const auto ref = fw::ComRef<IDropTarget>::Share(target);
  target->DropColumn(grid->ClientToScreen(Mid(grid, 1, 0)), offered);
  // Column 1 is still hidden, so the shown index is translated before the cell is read. Had the
  // drag offered the shown index 3, the header found here would not be "4:0".
  EXPECT_EQ(grid->Cells(grid->RealColIndex(1), 0), "4:0");
}

TEST_F(GridMouseStateTest, ACancelledColumnMoveTakesItsPicturesAndArrowsAway) {
  auto* grid = MakeGrid();
  grid->EnhRowColMove = true;
  grid->DragDropSettings()->SetShowCells(false);
  AddOption(grid, fw::goColMoving);
  Press(grid, Mid(grid, 1, 0).X, Mid(grid, 1, 0).Y);
  MoveTo(grid, Mid(grid, 2, 0), MK_LBUTTON);
  // The second move carries the drag on over another header, so the pictures and arrows are up
  // when the state is checked.
  MoveTo(grid, Mid(grid, 3, 0), MK_LBUTTON);
  ASSERT_EQ(grid->GridState(), fw::gsColMoving);
  ASSERT_EQ(fw::Screen->Cursor(), fw::crDrag);
  const auto headerShown = [grid] {
    return IsWindowVisible(TGridExchange::Of(*grid).HeaderDragButton()->Handle()) != FALSE;
  };
  ASSERT_TRUE(headerShown());
  // One visible arrow is enough before the cancel, but afterwards all four directions must be
  // hidden.
  const auto anyArrowShown = [grid] {
    for (int direction = 0; direction < 4; ++direction) {
      if (TGridExchange::Of(*grid).ArrowWindow(direction)->ArrowShown()) return true;
    }
    return false;
  };
  ASSERT_TRUE(anyArrowShown());
  // Windows sends this message to make a window give up a mode such as mouse capture, for example
  // when a dialog opens.
  SendMessageA(grid->Handle(), WM_CANCELMODE, 0, 0);
  EXPECT_EQ(grid->GridState(), fw::gsNormal);
  EXPECT_EQ(fw::Screen->Cursor(), fw::crDefault);
  EXPECT_FALSE(headerShown());
  EXPECT_FALSE(anyArrowShown());
  // The button comes up only after the cancel, and this late release must not complete the move.
  Release(grid, Mid(grid, 3, 0).X, Mid(grid, 3, 0).Y);
  EXPECT_EQ(grid->Cells(1, 0), "1:0");  // nothing moved
}

// A double click on a header whose first press went to another window starts from its own cell: a column
// dragged earlier is not moved again by it.
TEST_F(GridMouseStateTest, ADoubleClickOnAHeaderAfterAColumnMoveMovesNothing) {
  auto* grid = MakeGrid();
  grid->EnhRowColMove = true;
  grid->DragDropSettings()->SetShowCells(false);
  AddOption(grid, fw::goColMoving);
  const fw::TPoint from = Mid(grid, 2, 0);
  Press(grid, from.X, from.Y);
  MoveTo(grid, Mid(grid, 1, 0), MK_LBUTTON);
  // Ends 10 pixels left of the middle of column 1, so that column 2 is dropped in front of it.
  MoveTo(grid, fw::TPoint{Mid(grid, 1, 0).X - 10, from.Y}, MK_LBUTTON);
  Release(grid, Mid(grid, 1, 0).X - 10, from.Y);
  ASSERT_EQ(grid->Cells(1, 0), "2:0");
  ASSERT_EQ(grid->Cells(2, 0), "1:0");

  const fw::TPoint at{Mid(grid, 3, 0).X - 6, Mid(grid, 3, 0).Y + 1};
  MoveTo(grid, at);
  // A release without a press before it: the grid never saw the first press of the double click.
  Release(grid, at.X, at.Y);
  MoveTo(grid, at);
  SendMessageA(grid->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(at.X, at.Y));
  MoveTo(grid, at, MK_LBUTTON);
  Release(grid, at.X, at.Y);
  EXPECT_EQ(grid->GridState(), fw::gsNormal);
  for (int c = 0; c < grid->ColCount(); ++c) {
    // Columns 1 and 2 stay swapped from the first drag and the others keep their own header,
    // giving 2:0 in column 1 and 1:0 in column 2.
    const int shown = c == 1 ? 2 : c == 2 ? 1 : c;
    EXPECT_EQ(grid->Cells(c, 0), std::to_string(shown) + ":0") << "column " << c;
  }
}

TEST_F(GridMouseStateTest, APressedHtmlButtonIsReleasedWhenTheFocusGoes) {
  auto* grid = MakeGrid();
  AddOption(grid, fw::goEditing);
  auto* other = Make<fw::TEdit>(fw::TRect{0, 270, 100, 290});
  grid->SetCells(1, 3, "<CONTROL TYPE=\"BUTTON\" ID=\"go\" VALUE=\"Go\" WIDTH=\"60\">");
  grid->SetFocus();
  ASSERT_TRUE(WaitForFocus(grid->Handle()));
  const fw::TRect r = grid->CellRect(1, 3);
  const fw::TPoint margin = grid->CellMargin();
  // The button is 60 pixels wide and starts at the cell margin, so 20 pixels to the right and 9
  // down lands on it.
  Press(grid, r.Left + margin.X + 20, r.Top + margin.Y + 9);
  ASSERT_TRUE(grid->Painter().Mouse().ControlButtonDown);
  other->SetFocus();
  ASSERT_TRUE(WaitForFocus(other->Handle()));
  // Read before the release is sent, so only the focus change can have cleared the flag.
  EXPECT_FALSE(grid->Painter().Mouse().ControlButtonDown);
  Release(grid, r.Left + margin.X + 20, r.Top + margin.Y + 9);
}

TEST_F(GridMouseStateTest, EveryPressNamesItsCellToTheHook) {
  auto* grid = MakeGrid();
  Click(grid, Mid(grid, 3, 4).X, Mid(grid, 3, 4).Y);
  SendMessageA(grid->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, At(Mid(grid, 1, 0).X, Mid(grid, 1, 0).Y));
  SendMessageA(grid->Handle(), WM_RBUTTONUP, 0, At(Mid(grid, 1, 0).X, Mid(grid, 1, 0).Y));
  // The right press on a header counts like the left click on a normal cell, and the releases add
  // no entry.
  EXPECT_EQ(grid->hooked, (std::vector<fw::TPoint>{{3, 4}, {1, 0}}));
}

TEST_F(GridMouseStateTest, TheResizeHandleFillsTheNewRangeAlsoInAGridTheUserDoesNotEdit) {
  auto* grid = MakeGrid();
  ASSERT_FALSE(grid->Options().Contains(fw::goEditing));
  grid->SelectionResizer = true;
  grid->SelectionRectangle = true;
  grid->Navigation()->SetAllowSmartClipboard(true);
  grid->SetSelection(fw::TGridRect{1, 1, 1, 1});
  const fw::TRect corner = grid->CellRect(1, 1);
  // Two pixels inside the bottom right corner of the selected cell is where the resize handle is
  // gripped.
  Press(grid, corner.Right - 2, corner.Bottom - 2);
  Move(grid, Mid(grid, 1, 3).X, Mid(grid, 1, 3).Y, MK_LBUTTON);
  Release(grid, Mid(grid, 1, 3).X, Mid(grid, 1, 3).Y);
  EXPECT_EQ(grid->Selection(), (fw::TGridRect{1, 1, 1, 3}));
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(grid->Cells(1, row), "1:1") << row;
  EXPECT_FALSE(grid->EditingSuspended);  // the permission lasts for the paste only
  // Row 4 lies just below the new range of rows 1 to 3 and must keep its text.
  EXPECT_EQ(grid->Cells(1, 4), "1:4");
}

}  // namespace
}  // namespace ui::testing
