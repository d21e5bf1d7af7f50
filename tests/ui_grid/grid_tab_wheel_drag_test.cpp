// The grid's drag image window, the fixed-cell edit relay, Tab advance, the mouse wheel, the cursor zones
// and the change notifications.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/combo_box.h"
#include "framework/controls/inplace_edit.h"
#include "framework/controls/messages.h"
#include "framework/forms/screen.h"
#include "framework/services/cursorpos.h"
#include "framework/services/keystate.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/no_active_form.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using GridTabWheelDragTest = fw::testing::StdControlTest;

// Reaches the state the mouse handling keeps.
class MouseStateGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  // Tells the grid which fixed cell is being edited without opening an editor. FixedCellEditChange
  // reports this column and row, so the test needs no real header edit.
  void EditFixedCell(int realCol, int row) {
    Input().SetFixedEditCell(TRealCell{TRealCol{realCol}, TDisplRow{row}});
  }
  // With internal set, the zone survives the next CM_CURSORCHANGED and is cleared by the one
  // after. Without it, the first such message may clear the zone.
  void SetHoverZone(std::uint8_t zone, bool internal = false) {
    Input().SetHoverZone(zone, internal);
  }
  std::uint8_t HoverZone() { return Input().HoverZone(); }
  void SetFixedColSizeHover(bool value) { Input().SetFixedColSizeHover(value); }
};

TEST_F(GridTabWheelDragTest, DragImageWindowNeverActivatesNorTakesInput) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
  Form()->Show();
  grid->SetFocus();
  ASSERT_TRUE(WaitForFocus(grid->Handle()));
  // Both windows are noted before the image exists. After it has been shown, moved and clicked,
  // they must still be the same.
  const HWND focus = GetFocus();
  const HWND foreground = GetForegroundWindow();

  TNoActiveForm* image = grid->CreateDragImage(1, 1, 2, 2);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Owner(), grid);
  const HWND window = image->Handle();
  // The system adds WS_CLIPSIBLINGS to every top-level window.
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & ~static_cast<DWORD>(WS_CLIPSIBLINGS);
  // The whole style word is compared, so one extra or missing bit fails. That is why the bit the
  // system adds had to be masked out first.
  EXPECT_EQ(style, 0x88800000u);
  EXPECT_NE(GetClassLongPtrA(window, GCL_STYLE) & CS_SAVEBITS, 0u);
  EXPECT_NE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  BYTE alpha = 0;
  DWORD flags = 0;
  // This call fails for a window whose layered attributes were never set, so its success already
  // shows that the image was made translucent. An alpha of 192 out of 255 is about three quarters
  // opaque.
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 192);
  // The picture spans both cells and the grid line after each.
  EXPECT_EQ(image->Width(), grid->CellRect(2, 2).Right - grid->CellRect(1, 1).Left + 1);
  EXPECT_EQ(image->Height(), grid->CellRect(2, 2).Bottom - grid->CellRect(1, 1).Top + 1);

  // The question is sent directly because a disabled window gets no mouse input from the system.
  // MA_NOACTIVATE refuses the activation but does not discard the mouse message.
  EXPECT_EQ(SendMessageA(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Form()->Handle()),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  image->ShowNoActivate();
  // SWP_NOSIZE makes the two zeros meaningless, so the image keeps its size. Without
  // SWP_NOACTIVATE the move itself could activate the window and spoil the focus checks below.
  SetWindowPos(window, HWND_TOPMOST, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  PostClick(window, 3, 3);
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_EQ(GetFocus(), focus);
  EXPECT_EQ(GetForegroundWindow(), foreground);
  image->Free();
  grid->Free();
}

TEST_F(GridTabWheelDragTest, FixedCellEditorChangesReachOnEditChange) {
  auto* grid = Make<MouseStateGrid>();
  auto* combo = Make<fw::TComboBox>(fw::TRect{0, 260, 100, 280});
  combo->SetText("Total");
  grid->FixedCellEditChange(combo);  // no handler: nothing to report, nothing raised
  std::vector<std::string> seen;
  // The sender is the grid, not the combo box that was handed in. The combo box only supplies the
  // value.
  grid->OnEditChange = [&](fw::TObject* sender, int col, int row, const std::string& value) {
    EXPECT_EQ(sender, grid);
    seen.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
  };
  // The cell is set once and the text is changed between the two calls. The second report carries
  // "Sum", so the text is read from the combo box at each call and not remembered.
  grid->EditFixedCell(3, 0);
  grid->FixedCellEditChange(combo);
  combo->SetText("Sum");
  grid->FixedCellEditChange(combo);
  EXPECT_EQ(seen, (std::vector<std::string>{"3,0=Total", "3,0=Sum"}));
  grid->Free();
}

TEST_F(GridTabWheelDragTest, DialogCharWithTheSearchBarHiddenAnswersNothing) {
  auto* grid = Make<TVxStringGrid>();
  // Each value is spelled as a WPARAM so that the braced list has a single element type. The
  // letters come in both cases, next to an ampersand and a zero character.
  for (const WPARAM ch : {WPARAM{'n'}, WPARAM{'P'}, WPARAM{'&'}, WPARAM{0}}) {
    EXPECT_EQ(SendMessageA(grid->Handle(), fw::CM_DIALOGCHAR, ch, 0), 0) << ch;
  }
  grid->Free();
}

// A 5 x 5 grid with one fixed column and row, editing on, Tab walking the cells; column 2 read-only.
HookGrid* MakeTabGrid(fw::testing::StdControlTest& test) {
  auto* grid = test.Make<HookGrid>(fw::TRect{0, 0, 380, 250});
  grid->SetColCount(5);
  grid->SetRowCount(5);
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goEditing);
  options.Include(fw::goTabs);
  grid->SetOptions(options);
  grid->Navigation()->SetAdvanceAutoEdit(false);
  // The column is the second integer; the unnamed one before it is not used. With column 0 fixed
  // and column 2 refused, the tab stops of each row are columns 1, 3 and 4, in rows 1 to 4. Tests
  // that need other stops replace this handler.
  grid->OnCanEditCell = [](fw::TObject*, int, int col, bool& canEdit) { canEdit = col != 2; };
  return grid;
}

TEST_F(GridTabWheelDragTest, TabWalksTheEditableCellsAndWraps) {
  struct Case {
    const char* name;
    int col, row;
    bool backward;
    int wantCol, wantRow;
  };
  const Case cases[] = {
      {"skips the read-only column", 1, 1, false, 3, 1},
      {"to the next row's first tab stop", 4, 2, false, 1, 3},
      {"backward over the read-only column", 3, 2, true, 1, 2},
      {"backward from the first stop wraps to the last of the last row", 1, 1, true, 4, 4},
      {"from the last stop back to the first row", 4, 4, false, 1, 1},
  };
  auto* grid = MakeTabGrid(*this);
  for (const Case& c : cases) {
    // The start cell is set anew for each case, so a case does not depend on where the one before
    // it ended, although all of them share one grid.
    grid->SetCol(c.col);
    grid->SetRow(c.row);
    grid->TabAdvance(c.backward);
    EXPECT_EQ(grid->Col(), c.wantCol) << c.name;
    EXPECT_EQ(grid->Row(), c.wantRow) << c.name;
  }
  grid->Free();
}

// A row or column the user sized down to one pixel: the click that opens the editor on the cell Tab reaches,
// and the press that starts the edit of a typed character, land on that cell, not on the next one.
TEST_F(GridTabWheelDragTest, TabAndTypingOnACellSizedToOnePixelEditThatCell) {
  const struct {
    const char* name;
    int col, row;
    WORD key;
    bool shift;
    int wantCol, wantRow;
  } cases[] = {
      {"Tab onto the thin row", 4, 1, VK_TAB, false, 1, 2},
      {"Shift+Tab onto the thin row", 1, 3, VK_TAB, true, 4, 2},
      {"Tab onto the thin column", 2, 1, VK_TAB, false, 3, 1},
      {"typing on the thin row", 2, 2, 'X', false, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own grid, because the typing case leaves text in a cell and every case
    // ends with an editor having been opened.
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    grid->SetColCount(5);
    grid->SetRowCount(5);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing, fw::goTabs});
    // Row 2 and column 3 are the thin ones. Three cases end on row 2, two of them by wrapping: Tab
    // from column 4 of row 1 goes to column 1 of row 2, and Shift+Tab from column 1 of row 3 goes
    // to column 4 of row 2. The remaining case steps from column 2 onto column 3.
    grid->SetRowHeights(2, 1);
    grid->SetColWidths(3, 1);
    Form()->Show();
    grid->SetFocus();
    grid->MoveToCell(c.col, c.row);
    {
      const bool shift = c.shift;
      // Sent messages do not change the keyboard state, so Shift has to be answered here. The high
      // bit, 0x8000, is how GetKeyState marks a key that is held. The block ends the replacement
      // before the queued messages are processed.
      const fw::ServiceDouble<SHORT(int)> keys(fw::KeyState, [shift](int key) {
        return static_cast<SHORT>(shift && key == VK_SHIFT ? 0x8000 : 0);
      });
      SendMessageA(grid->Handle(), WM_KEYDOWN, c.key, 1);
      // A key press sent straight to the window never passes through TranslateMessage, so no
      // WM_CHAR would follow by itself. It is sent between press and release, as a real keyboard
      // would order it.
      if (c.key == 'X') SendMessageA(grid->Handle(), WM_CHAR, 'x', 1);
      SendMessageA(grid->Handle(), WM_KEYUP, c.key, static_cast<LPARAM>(0xC0000001));
    }
    // Anything the keys left in the message queue must be handled before the current cell and the
    // editor are checked.
    ProcessMessages();
    EXPECT_EQ(grid->Col(), c.wantCol);
    EXPECT_EQ(grid->Row(), c.wantRow);
    EXPECT_TRUE(grid->Editing());
    grid->HideCellEditor();
    if (c.key == 'X') {
      EXPECT_EQ(grid->Cells(2, 2), "x");
      // Row 3 lies directly below the one-pixel row. A press that missed the thin row by a pixel
      // or more would have put the character there.
      EXPECT_EQ(grid->Cells(2, 3), "");
    }
    grid->Free();
  }
}

TEST_F(GridTabWheelDragTest, TabToTheNextRowAsksTheChangingEvents) {
  auto* grid = MakeTabGrid(*this);
  // Replaces the handler from MakeTabGrid. Column 4 is no longer a stop, so a Tab from column 3
  // has to leave the row.
  grid->OnCanEditCell = [](fw::TObject*, int, int col, bool& canEdit) { canEdit = col == 1 || col == 3; };
  std::vector<std::string> events;
  bool allow = true;
  // The handlers get rows before columns, while the recorded text puts the column first. "cell
  // 3,1>1,2" therefore means from column 3 of row 1 to column 1 of row 2. This handler only ever
  // withdraws permission, so a refusal made earlier stays.
  grid->OnRowChanging = [&](fw::TObject*, int oldRow, int newRow, bool& ok) {
    events.push_back("row " + std::to_string(oldRow) + ">" + std::to_string(newRow));
    ok = ok && allow;
  };
  grid->OnCellChanging = [&](fw::TObject*, int oldRow, int oldCol, int newRow, int newCol, bool&) {
    events.push_back("cell " + std::to_string(oldCol) + "," + std::to_string(oldRow) + ">" + std::to_string(newCol) +
                     "," + std::to_string(newRow));
  };
  grid->OnColChanging = [&](fw::TObject*, int oldCol, int newCol, bool&) {
    events.push_back("col " + std::to_string(oldCol) + ">" + std::to_string(newCol));
  };
  grid->SetCol(3);
  grid->SetRow(1);
  events.clear();  // the moves above asked the events too
  grid->TabAdvance(false);  // no tab stop left in the row
  // The order is part of the check: the row is asked first, then the cell, then the column.
  EXPECT_EQ(events, (std::vector<std::string>{"row 1>2", "cell 3,1>1,2", "col 3>1"}));
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 2);
  allow = false;
  // This move stays within row 2, so it still works while row changes are refused. The Tab after
  // it needs row 3, and one refusal by the row event is enough to keep both the column and the
  // row.
  grid->SetCol(3);
  grid->TabAdvance(false);
  EXPECT_EQ(grid->Col(), 3);  // refused: the cell stays
  EXPECT_EQ(grid->Row(), 2);
  grid->Free();
}

TEST_F(GridTabWheelDragTest, TabAtTheEndAppendsARowOrHandsTabToTheParent) {
  auto* grid = MakeTabGrid(*this);
  // With this set, Tab on the last stop may append a row, provided OnCanAddRow agrees. Five rows
  // become six, and the new one has index 5, which is also what OnAutoAddRow receives.
  grid->Navigation()->SetAdvanceInsert(true);
  int added = -1;
  grid->OnCanAddRow = [](fw::TObject*, bool& canAdd) { canAdd = true; };
  grid->OnAutoAddRow = [&](fw::TObject*, int row) { added = row; };
  grid->SetCol(4);
  grid->SetRow(4);
  grid->TabAdvance(false);
  EXPECT_EQ(grid->RowCount(), 6);
  EXPECT_EQ(added, 5);
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(grid->Col(), 1);

  grid->OnCanAddRow = [](fw::TObject*, bool& canAdd) { canAdd = false; };
  // The current row is still the appended row 5, so only the column has to be set to stand on the
  // last stop again.
  grid->SetCol(4);
  grid->TabAdvance(false);
  EXPECT_EQ(grid->RowCount(), 6);  // refused: back to the first row
  EXPECT_EQ(grid->Row(), 1);

  grid->Navigation()->SetTabToNextAtEnd(true);
  MSG stale;
  // Key presses already waiting for the form are thrown away, so the one found below can only have
  // been posted by the Tab that follows.
  while (PeekMessageA(&stale, Form()->Handle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
  }
  grid->SetCol(4);
  // The refused append moved the current cell to row 1, so the row must be set back this time as
  // well.
  grid->SetRow(5);
  grid->TabAdvance(false);
  EXPECT_EQ(grid->RowCount(), 6);  // no row is added when Tab goes on to the parent
  EXPECT_EQ(grid->Row(), 1);
  MSG posted;
  // The filter accepts only a key press addressed to the form's window. Removing it from the queue
  // also keeps this Tab from being dispatched later.
  ASSERT_TRUE(PeekMessageA(&posted, Form()->Handle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_EQ(posted.wParam, static_cast<WPARAM>(VK_TAB));
  grid->Free();
}

TEST_F(GridTabWheelDragTest, TabOverAGridWithoutAnEditableCellEnds) {
  auto* grid = MakeTabGrid(*this);
  grid->SetColCount(12);
  grid->SetRowCount(12);
  grid->OnCanEditCell = [](fw::TObject*, int, int, bool& canEdit) { canEdit = false; };
  for (const bool backward : {false, true}) {
    // The walk starts in the middle of the grid, so both directions have cells to pass before they
    // reach an edge. Where it ends is left open: the cell need only lie outside the fixed cells
    // and inside the grid.
    grid->SetCol(5);
    grid->SetRow(5);
    grid->TabAdvance(backward);  // returns: one bounded walk
    EXPECT_GE(grid->Col(), grid->FixedCols());
    EXPECT_LT(grid->Col(), grid->ColCount());
    EXPECT_GE(grid->Row(), grid->FixedRows());
    EXPECT_LT(grid->Row(), grid->RowCount());
  }
  EXPECT_EQ(grid->RowCount(), 12);
  grid->Free();
}

TEST_F(GridTabWheelDragTest, ClickCellMovesThereWithoutTheMouseEvents) {
  auto* grid = MakeTabGrid(*this);
  int mouseEvents = 0;
  bool simulated = false;
  grid->OnMouseDown = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) { ++mouseEvents; };
  grid->OnMouseUp = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) { ++mouseEvents; };
  // The flag holds only while ClickCell is running, so it has to be read from inside the selection
  // event. By the time the call returns it is false again.
  grid->OnSelectCell = [&](fw::TObject*, int, int, bool&) { simulated = grid->Input().SimulatedClick(); };
  grid->ClickCell(3, 2);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_TRUE(simulated);
  EXPECT_FALSE(grid->Input().SimulatedClick());
  EXPECT_EQ(mouseEvents, 0);
  // A posted click raises one press and one release, which gives the count of 2. It shows that the
  // handlers silenced during ClickCell work again.
  PostClick(grid->Handle(), 5, 5);  // the events are attached again
  EXPECT_EQ(mouseEvents, 2);
  grid->Free();
}

// A 3 x 40 grid; the wheel message goes straight to its window.
class WheelTest : public GridTabWheelDragTest {
 protected:
  // The base set-up runs first because Make depends on it, and TearDown frees the grid before the
  // base cleans up.
  void SetUp() override {
    GridTabWheelDragTest::SetUp();
    grid = Make<HookGrid>(fw::TRect{0, 0, 380, 250});
    grid->SetColCount(3);
    grid->SetRowCount(40);
    grid->OnMouseWheelDown = [this](fw::TObject*, fw::TShiftState, fw::TPoint, bool&) { ++downEvents; };
  }
  void TearDown() override {
    grid->Free();
    GridTabWheelDragTest::TearDown();
  }
  LRESULT Wheel(int delta) {
    // The cast keeps the sign bits of a negative delta: -120 becomes 0xFF88 in the high word. The
    // low word is 0, so the message never says that Ctrl is held; a test that needs Ctrl must
    // replace the key state.
    return SendMessageA(grid->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(50, 50));
  }
  HookGrid* grid = nullptr;
  int downEvents = 0;
};

TEST_F(WheelTest, WithoutIncrementTheInheritedStepFollows) {
  grid->SetRow(2);
  Wheel(-WHEEL_DELTA);
  // The number of lines is asked from the grid, not written down here. With 3 lines, the row would
  // go from 2 to 6.
  EXPECT_EQ(grid->Row(), 2 + grid->Input().WheelScrollLines() + 1);  // the lines, then the framework's own row
}

TEST_F(WheelTest, IncrementMovesByItsStepAndAnswersTheMessage) {
  grid->MouseActions()->SetWheelIncrement(2);
  grid->SetRow(10);
  // The result 1 says the message was handled. The step is the increment alone, 10 to 12 and back,
  // whatever number of lines WheelScrollLines gives.
  EXPECT_EQ(Wheel(-WHEEL_DELTA), 1);
  EXPECT_EQ(grid->Row(), 12);
  EXPECT_EQ(downEvents, 1);  // fired once by the grid; the inherited handling did not run
  EXPECT_EQ(Wheel(WHEEL_DELTA), 1);
  EXPECT_EQ(grid->Row(), 10);
  grid->SetRow(38);
  // From row 38 a step of 2 would reach 40, but the last index in a grid of 40 rows is 39.
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(grid->Row(), 39);  // clamped to the last row
}

TEST_F(WheelTest, ScrollActionMovesTheViewNotTheCurrentRow) {
  grid->MouseActions()->SetWheelAction(waScroll);
  grid->SetRow(2);
  // The top row is read before the wheel turns, so the check measures the distance scrolled and
  // assumes no starting value.
  const int top = grid->TopRow();
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(grid->TopRow(), top + grid->Input().WheelScrollLines());
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(downEvents, 1);  // the framework's hook only fired the event
}

TEST_F(WheelTest, CtrlZoomsInsteadOfMoving) {
  grid->SetRow(2);
  const fw::ServiceDouble<SHORT(int)> keys(fw::KeyState, [](int key) -> SHORT {
    return key == VK_CONTROL ? static_cast<SHORT>(0x8000) : 0;
  });
  Wheel(WHEEL_DELTA);
  // One notch changes the zoom by the number of wheel lines. With 3 lines the level goes from 0 to
  // 3, and two notches the other way bring it through 0 to -3.
  EXPECT_EQ(HookGrid::PainterOf(*grid).ZoomLevel(), grid->Input().WheelScrollLines());
  Wheel(-WHEEL_DELTA);
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(HookGrid::PainterOf(*grid).ZoomLevel(), -grid->Input().WheelScrollLines());
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(WheelTest, OnlyTheAlwaysShownFixedRowIgnoresTheWheel) {
  grid->SetFixedRowAlways(true);
  // The one row left is the fixed one, so there is no row to step to. The wheel event is not
  // raised either, unlike in the tests above that expect a count of 1.
  grid->SetRowCount(1);
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(downEvents, 0);
}

// A wheel turned while the text editor has the focus reaches the editor's window first, which hands it to the
// grid. With no row left to step to, the edit goes on: the editor keeps the focus and Escape puts back the
// text from before it.
TEST_F(GridTabWheelDragTest, AWheelWithNoRowToGoToLeavesTheEditOpen) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
  grid->SetColCount(3);
  // Row 0 is fixed, so row 1 is the only row the current cell can be on, and both wheel directions
  // have nowhere to go.
  grid->SetRowCount(2);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->SetCells(1, 1, "12");
  Form()->Show();
  grid->SetFocus();
  ASSERT_TRUE(WaitForFocus(grid->Handle()));
  grid->MoveToCell(1, 1);
  // The typed character opens the editor and starts a change that has not yet been stored. That
  // pending change is what a wheel turn could wrongly commit.
  SendMessageA(grid->Handle(), WM_CHAR, '9', 1);
  fw::TInplaceEdit* editor = grid->GetInplaceEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(grid->Editing());
  for (const int delta : {-WHEEL_DELTA, WHEEL_DELTA}) {
    SendMessageA(editor->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(50, 50));
    ProcessMessages();
    EXPECT_EQ(grid->Row(), 1) << delta;
    EXPECT_TRUE(grid->Editing()) << delta;
    EXPECT_EQ(GetFocus(), editor->Handle()) << delta;
  }
  // Escape can bring back "12" only if the edit is still the one begun above. Had a wheel turn
  // stored the text, there would be nothing left to undo.
  SendMessageA(editor->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  ProcessMessages();
  EXPECT_EQ(grid->Cells(1, 1), "12");
  grid->Free();
}

// The mouse placed on the screen at a client point of the grid, over the grid's window.
class PlacedMouse {
 public:
  // The point is held by reference: a test moves the mouse by assigning to its own POINT, which
  // must outlive this object. The conversion to screen coordinates happens at each query, so it
  // also follows a window that moves. Every point is reported as over the grid, whatever else
  // covers the screen.
  PlacedMouse(TVxStringGrid* grid, POINT& client)
      : grid_(grid),
        client_(client),
        pos_(fw::CursorPos, [this] {
          POINT screen = client_;
          ::ClientToScreen(grid_->Handle(), &screen);
          return screen;
        }),
        window_(fw::WindowAtPoint, [this](POINT) { return grid_->Handle(); }) {}

 private:
  // Order matters here. The two replacements use the grid and the point through this object, so
  // they are declared last and destroyed first. Their lambdas hold its address, so it must not be
  // copied or moved.
  TVxStringGrid* grid_;
  POINT& client_;
  fw::ServiceDouble<POINT()> pos_;
  fw::ServiceDouble<HWND(POINT)> window_;
};

// LoadCursor returns the same shared handle for a resource that is already loaded, so handles can
// be compared directly and need no freeing. A missing resource gives null, which callers should
// rule out before comparing.
HCURSOR ResourceCursor(int id) { return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)); }

TEST_F(GridTabWheelDragTest, HeaderZonesShowTheirSelectArrows) {
  auto* grid = Make<MouseStateGrid>(fw::TRect{0, 0, 380, 250});
  POINT mouse{100, 100};
  const PlacedMouse placed(grid, mouse);
  const struct {
    std::uint8_t zone;
    int cursor;
  } cases[] = {{1, 8011}, {2, 8010}, {3, 8012}, {5, 8012}};
  // Zones 3 and 5 expect the same cursor. Clearing it at the start of each case makes sure that a
  // cursor left by an earlier case cannot satisfy the check.
  for (const auto& c : cases) {
    ::SetCursor(nullptr);
    grid->SetHoverZone(c.zone);
    SendMessageA(grid->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid->Handle()), MAKELPARAM(HTCLIENT, 0));
    ASSERT_NE(ResourceCursor(c.cursor), nullptr);
    EXPECT_EQ(GetCursor(), ResourceCursor(c.cursor)) << int{c.zone};
  }
  // A fixed-column zone no longer applies over the horizontal scroll bar.
  grid->SetColCount(30);
  grid->SetHoverZone(2);
  // With 30 columns the grid has a horizontal scroll bar, and a point 2 pixels above the bottom
  // edge lies on it. The message still says HTCLIENT, so it is the mouse position that makes the
  // grid drop the zone.
  mouse = POINT{100, grid->Height() - 2};
  SendMessageA(grid->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid->Handle()), MAKELPARAM(HTCLIENT, 0));
  EXPECT_EQ(grid->HoverZone(), 0);
  // Sizing a fixed column shows the split cursor whatever the zone.
  grid->SetFixedColSizeHover(true);
  SendMessageA(grid->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid->Handle()), MAKELPARAM(HTCLIENT, 0));
  EXPECT_EQ(GetCursor(), fw::Screen->Cursors(fw::crHSplit));
  grid->Free();
}

TEST_F(GridTabWheelDragTest, CursorChangeKeepsOnlyTheGridsOwnZone) {
  auto* grid = Make<MouseStateGrid>();
  grid->SetHoverZone(1, true);
  grid->Perform(fw::CM_CURSORCHANGED);
  EXPECT_EQ(grid->HoverZone(), 1);
  grid->Perform(fw::CM_CURSORCHANGED);  // the flag lasts one change
  EXPECT_EQ(grid->HoverZone(), 0);
  grid->Free();
}

TEST_F(GridTabWheelDragTest, HoveringMakesTheCellUnderTheMouseCurrent) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
  // With no fixed cells left, the corner cell 0,0 used further down is an ordinary cell that can
  // become current.
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->Hovering = true;
  const fw::TRect cell = grid->CellRect(2, 3);
  POINT mouse{cell.Left + 3, cell.Top + 3};
  const PlacedMouse placed(grid, mouse);
  // The timer message is sent by hand, so the test does not wait for real time. The grid takes the
  // position from the replaced mouse, 3 pixels inside the cell. The blinking test drives its tick
  // with the same message.
  SendMessageA(grid->Handle(), WM_TIMER, 111, 0);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
  const fw::TRect corner = grid->CellRect(0, 0);
  mouse = POINT{corner.Left + 3, corner.Top + 3};
  SendMessageA(grid->Handle(), WM_TIMER, 111, 0);
  EXPECT_EQ(grid->Col(), 0);  // without fixed cells every cell hovers
  EXPECT_EQ(grid->Row(), 0);
  grid->Free();
}

// Records the cells whose content is painted.
class PaintRecordingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::Input;
  using TVxStringGrid::Painter;
  // Column and row of each painted cell, in paint order. A cell painted twice appears twice, and
  // the list grows until a test clears it.
  std::vector<std::pair<int, int>> painted;

 protected:
  void PaintCellContent(fw::TCanvas* canvas, int col, int row, const fw::TRect& rect,
                        fw::TGridDrawState state) override {
    painted.emplace_back(col, row);
    TVxStringGrid::PaintCellContent(canvas, col, row, rect, state);
  }
};

TEST_F(GridTabWheelDragTest, BlinkingRepaintsOnlyTheBlinkingCells) {
  auto* grid = Make<PaintRecordingGrid>(fw::TRect{0, 0, 380, 250});
  grid->EnableBlink = true;
  grid->SetCells(2, 2, "<bli>now</bli>");
  // This cell sits in the fixed column and its tag is in capitals and never closed, so the test
  // also covers those forms of the blink tag.
  grid->SetCells(0, 3, "<BLINK>fixed");
  Form()->ShowNoActivate();
  // Forces the first full paint to happen now. Otherwise it would run after the list is cleared,
  // and every visible cell would look repainted by the tick.
  UpdateWindow(grid->Handle());
  grid->painted.clear();
  const bool before = grid->Painter().Mouse().BlinkOn;
  SendMessageA(grid->Handle(), WM_TIMER, 111, 0);
  UpdateWindow(grid->Handle());
  EXPECT_NE(grid->Painter().Mouse().BlinkOn, before);
  const auto& painted = grid->painted;
  const auto has = [&](int col, int row) {
    return std::find(painted.begin(), painted.end(), std::make_pair(col, row)) != painted.end();
  };
  EXPECT_TRUE(has(2, 2));
  EXPECT_TRUE(has(0, 3));
  // These two are close neighbours of the blinking cell 2,2, so a repaint area drawn too wide
  // would show up here.
  EXPECT_FALSE(has(1, 1));
  EXPECT_FALSE(has(3, 2));
  grid->Free();
}

TEST_F(GridTabWheelDragTest, IntelliPanMovesOutsideTheDeadZoneUntilAKey) {
  auto* grid = Make<HookGrid>(fw::TRect{0, 0, 380, 250});
  grid->SetColCount(20);
  grid->SetRowCount(40);
  grid->IntelliPan = ipBoth;
  grid->SetCol(5);
  grid->SetRow(5);
  POINT mouse{150, 120};
  const PlacedMouse placed(grid, mouse);
  SendMessageA(grid->Handle(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(150, 120));
  ASSERT_TRUE(grid->Input().Panning());
  // Each call is one timer tick, so the number of steps is exact and independent of the clock. The
  // offset is measured from the point where the middle button went down, 150,120.
  const auto tick = [&] { SendMessageA(grid->Handle(), WM_TIMER, 999, 0); };
  mouse = POINT{155, 115};  // 5 pixels: the dead zone
  tick();
  EXPECT_EQ(grid->Col(), 5);
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(GetCursor(), ResourceCursor(8000));
  // Six pixels to the right is just past the dead zone, while the vertical offset is 0, so only
  // the column moves.
  mouse = POINT{156, 120};
  tick();
  tick();
  EXPECT_EQ(grid->Col(), 7);  // one column a tick
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(GetCursor(), ResourceCursor(8003));
  // Now both offsets are -6, so a single tick moves one column left and one row up. The mouse
  // stays here for the remaining ticks, and only the IntelliPan mode changes which of the two
  // moves is made.
  mouse = POINT{144, 114};
  tick();
  EXPECT_EQ(grid->Col(), 6);
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(GetCursor(), ResourceCursor(8006));

  grid->IntelliPan = ipVertical;
  tick();
  EXPECT_EQ(grid->Col(), 6);  // vertical panning never moves columns
  EXPECT_EQ(grid->Row(), 3);
  grid->IntelliPan = ipHorizontal;
  tick();
  EXPECT_EQ(grid->Col(), 5);
  EXPECT_EQ(grid->Row(), 3);

  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(grid->Input().Panning());
  tick();
  EXPECT_EQ(grid->Col(), 5);  // ticks after the end move nothing
  grid->Free();
}

TEST_F(GridTabWheelDragTest, FocusOpensTheEditorWithAlwaysEditButNeverOnACheckBox) {
  auto* grid = MakeTabGrid(*this);
  grid->Navigation()->SetAlwaysEdit(true);
  grid->SetCol(1);
  grid->SetRow(1);
  grid->ShowEditor();  // the text editor exists from now on
  grid->HideEditor();
  grid->CreateCellGraphic(3, 2)->CellType = ctCheckBox;
  grid->SetCol(3);
  grid->SetRow(2);
  // The focus message is sent directly, so the grid's reaction runs at once without a real change
  // of focus. The current cell is the check box at column 3, row 2.
  SendMessageA(grid->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_FALSE(grid->EditorMode());
  // The row is still 2, so this is an ordinary text cell in the same row as the check box.
  grid->SetCol(1);
  SendMessageA(grid->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(grid->EditorMode());
  // The editor is closed first, so that the last check sees only what the focus message does on
  // the read-only cell.
  grid->HideEditor();
  grid->SetCol(2);  // read-only
  SendMessageA(grid->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_FALSE(grid->EditorMode());
  grid->Free();
}

}  // namespace
}  // namespace ui::testing
