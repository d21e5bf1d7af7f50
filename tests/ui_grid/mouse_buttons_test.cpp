// The grid's mouse buttons on a hidden form: presses on each cell kind, refused clicks, merged cells,
// disjunct rows, the selection-resize handle, fixed-cell editing and its menu, double clicks, the right
// button and links. Points come from CellRect at test time, modifiers from the key-state
// service, and the shell never opens anything: a double records what would have been opened.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/menus/menu.h"
#include "framework/services/keystate.h"
#include "framework/services/shellopen.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_trans_editors.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// Records where the framework's press reached the grid's mouse-down step.
class PressProbeGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::Input;
  using TVxStringGrid::Painter;
  // The point is stored before the base call, so a press is on record even when the base's
  // handling of it goes on to change the grid. A test that wants to know whether a press was
  // carried elsewhere compares the stored point with the one it sent.
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override {
    downPoints.push_back(fw::TPoint{X, Y});
    TVxStringGrid::MouseDown(Button, Shift, X, Y);
  }
  // Client coordinates in order of arrival, one entry for each MouseDown call. Nothing clears the
  // list between clicks, so tests look at back() for the latest press.
  std::vector<fw::TPoint> downPoints;
};

// Records where it would have popped up instead of running a menu loop.
class RecordingMenu : public fw::TPopupMenu {
 public:
  using fw::TPopupMenu::TPopupMenu;
  // The base is deliberately not called: a real popup menu waits for the user's choice and would
  // hold the test up. The points are screen coordinates, as the drop-down test compares them with
  // ClientToScreen.
  void Popup(int X, int Y) override { shownAt.push_back(fw::TPoint{X, Y}); }
  std::vector<fw::TPoint> shownAt;
};

// The fixture sends real window messages to a shown form placed far off the screen, so focus,
// capture and IsWindowVisible work as they do for a user. Cell positions passed to At are
// displayed ones, which differ from the real ones once a column is hidden.
class MouseButtonsTest : public fw::testing::StdControlTest {
 public:
  // The sizes leave free space around the cells: six columns of 90 take 540 of the 640 pixels and
  // eight rows of 30 take 240 of the 380. Every cell is in view without scrolling, and a point
  // beyond the last cell is still inside the grid.
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(-3000, -3000, 700, 420);
    grid_ = Make<PressProbeGrid>(fw::TRect{0, 0, 640, 380});
    grid_->SetColCount(6);
    grid_->SetRowCount(8);
    grid_->SetDefaultColWidth(90);
    grid_->SetDefaultRowHeight(30);
    Form()->Show();
  }
  // The grid is freed before the base fixture tears down what it set up, so tests must not free
  // grid_ themselves.
  void TearDown() override {
    grid_->Free();
    StdControlTest::TearDown();
  }
  // Client point dx, dy inside the cell's top-left corner.
  LPARAM At(int col, int row, int dx, int dy) {
    // The rectangle is asked for at each call, so a point stays right after a column is hidden or
    // a row resized. A point computed earlier and kept does not follow such changes.
    const fw::TRect r = grid_->CellRect(col, row);
    return MAKELPARAM(r.Left + dx, r.Top + dy);
  }
  // SendMessage returns only after the window procedure has handled the message, so the effects of
  // both press and release can be checked at once. The message's key flags name only the mouse
  // button; Shift, Ctrl and Alt are supplied by Hold.
  void Click(LPARAM point) {
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, point);
  }
  void RightClick(LPARAM point) {
    SendMessageA(grid_->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, point);
    SendMessageA(grid_->Handle(), WM_RBUTTONUP, 0, point);
  }
  // Only the double-click message is sent, with no press before it and no release after it. A test
  // whose double click starts something lasting has to end it itself, as the header border test
  // does with WM_CANCELMODE.
  void DoubleClick(LPARAM point) { SendMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, point); }
  // Adds to the options in force instead of replacing them, so the grid's other defaults stay as
  // they are.
  void AllowEditing() {
    fw::TGridOptions options = grid_->Options();
    options.Include(fw::goEditing);
    grid_->SetOptions(options);
  }
  // Holds the listed keys for the key-state service while it lives.
  fw::ServiceDouble<SHORT(int)> Hold(std::set<int> keys) {
    // The set is captured by value, so it lives as long as the double. Callers keep the result in
    // a block of its own, and the keys count as released when that block ends.
    return fw::ServiceDouble<SHORT(int)>(fw::KeyState, [keys](int vk) -> SHORT {
      // A key that is down is reported by the high bit, as GetKeyState does it; every key outside
      // the set reads as up.
      return keys.count(vk) != 0 ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
    });
  }

  PressProbeGrid* grid_ = nullptr;
};

TEST_F(MouseButtonsTest, CheckBoxRadioGroupAndRatingPresses) {
  AllowEditing();
  // The cell gets its graphic first and its type afterwards; the same pattern sets up the radio,
  // rating, button and expand cells below.
  grid_->CreateCellGraphic(2, 2)->CellType = ctCheckBox;
  std::vector<std::string> clicks;
  grid_->OnCheckBoxClick = [&](fw::TObject*, int ACol, int ARow, bool State) {
    clicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + (State ? " on" : " off"));
  };
  // Two presses on the same box show that it toggles: the first reports on, the second off.
  Click(At(2, 2, 10, 10));
  Click(At(2, 2, 10, 10));
  EXPECT_EQ(clicks, (std::vector<std::string>{"2,2 on", "2,2 off"}));

  // Three items of at least 16 pixels need 48, more than the default row of 30, so the row is made
  // higher before the radio group is placed in it.
  grid_->SetRowHeights(3, 90);
  TCellGraphic* radio = grid_->CreateCellGraphic(3, 3);
  radio->CellType = ctRadio;
  auto* items = new fw::TStringList;
  items->Add("One");
  items->Add("Two");
  items->Add("Three");
  radio->CellContent = items;
  // Starts on the first item, so that picking the second is a real change and not a repeat of the
  // current choice.
  radio->CellIndex = 0;
  std::vector<int> picks;
  grid_->OnRadioClick = [&](fw::TObject*, int, int, int AIdx) { picks.push_back(AIdx); };
  Click(At(3, 3, 8, 24));  // the second item: each is at least the 16-pixel radio high
  EXPECT_EQ(radio->CellIndex, 1);
  EXPECT_EQ(picks, std::vector<int>{1});

  TCellGraphic* rating = grid_->CreateCellGraphic(4, 4);
  rating->CellType = ctRating;
  rating->CellAngle = 5;
  struct Case {
    int offset;
    double rate;
  };
  // The rate moves in halves, and a press close to the left edge gives zero. That case stands last
  // on purpose: it leaves the cell at 0.0, the value the refused press below must find again.
  for (const Case& c : {Case{13, 0.5}, Case{45, 2.5}, Case{4, 0.0}}) {
    Click(At(4, 4, c.offset, 10));
    EXPECT_DOUBLE_EQ(static_cast<double>(grid_->GetFloats(4, 4)), c.rate) << c.offset;
  }
  // The press at 45 gave 2.5 a moment ago, so a result of 0.0 can only come from the refusal.
  grid_->OnRatingChange = [](fw::TObject*, int, int, double&, bool& Allow) { Allow = false; };
  Click(At(4, 4, 45, 10));
  EXPECT_DOUBLE_EQ(static_cast<double>(grid_->GetFloats(4, 4)), 0.0) << "a refused rating keeps the old one";
}

TEST_F(MouseButtonsTest, InCellButtonIsPressedWithCaptureAndSwallowsDoubleClicks) {
  TCellGraphic* button = grid_->CreateCellGraphic(1, 4);
  button->CellType = ctButton;
  // Two numbers packed in one integer, 20 in the high word and 40 in the low one, which makes
  // 1310760. The test does not work out the button's place from them but asks GetCellGraphicRect.
  button->CellIndex = (20 << 16) | 40;
  std::vector<std::string> cellClicks;
  // This event passes the row before the column, unlike OnCheckBoxClick. The text is built column
  // first, so "1,4" means column 1, row 4.
  grid_->OnClickCell = [&](fw::TObject*, int ARow, int ACol) {
    cellClicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
  };
  int doubleClicks = 0;
  grid_->OnDblClick = [&](fw::TObject*) { ++doubleClicks; };
  const fw::TRect placed = grid_->GetCellGraphicRect(1, 4);
  const LPARAM onButton = MAKELPARAM(placed.Left + 5, placed.Top + 5);
  SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onButton);
  // Checked between press and release, because the capture and the pressed state in CellBoolean
  // belong to the time the button is held down.
  EXPECT_EQ(GetCapture(), grid_->Handle());
  EXPECT_TRUE(button->CellBoolean);
  EXPECT_EQ(cellClicks, std::vector<std::string>{"1,4"});
  EXPECT_EQ(grid_->Col(), 1);
  EXPECT_EQ(grid_->Row(), 4);
  SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, onButton);
  // Makes sure the capture is gone whatever the release did, so that the double clicks below start
  // from a clean state.
  ReleaseCapture();

  DoubleClick(onButton);
  EXPECT_EQ(doubleClicks, 0);
  const fw::TRect cell = grid_->CellRect(1, 4);
  // Picks a point beside the button but still in the cell: five pixels to its right if the cell
  // reaches that far, otherwise five to its left. If the button ended 3 pixels before the cell's
  // right edge, the right-hand point would fall into the next column, so the left one is taken.
  const int outsideX = placed.Right + 5 < cell.Right ? placed.Right + 5 : placed.Left - 5;
  DoubleClick(MAKELPARAM(outsideX, placed.Top + 5));  // beside the button the cell double-clicks as usual
  EXPECT_EQ(doubleClicks, 1);
}

// The expand button likewise, also where a hidden column sets the displayed column apart from the real one.
TEST_F(MouseButtonsTest, ExpandButtonIsPressedWithCaptureAndSwallowsDoubleClicksAlsoBesideAHiddenColumn) {
  TCellGraphic* expand = grid_->CreateCellGraphic(3, 2);  // real column 3
  expand->CellType = ctExpand;
  // Expanded and contracted, the row keeps its height: the double clicks below aim at the same places.
  expand->CellAngle = expand->CellIndex = grid_->RowHeights(2);
  std::vector<std::string> cellClicks;
  grid_->OnClickCell = [&](fw::TObject*, int ARow, int ACol) {
    cellClicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
  };
  int doubleClicks = 0;
  grid_->OnDblClick = [&](fw::TObject*) { ++doubleClicks; };

  // The order matters: the second pass hides column 1 and nothing shows it again, so the pass with
  // all columns shown has to come first.
  for (const bool hideColumn : {false, true}) {
    SCOPED_TRACE(hideColumn ? "column 1 hidden" : "all columns shown");
    if (hideColumn) grid_->HideColumn(1);
    // The graphic belongs to real column 3 while CellRect wants the displayed one. With column 1
    // hidden the columns to its right move up by one, so real column 3 is found at 2.
    const int shown = grid_->RealToDisplCol(3);
    ASSERT_EQ(shown, hideColumn ? 2 : 3);
    cellClicks.clear();
    doubleClicks = 0;
    // The graphic is shared by both passes. Clearing its state here lets the check after the press
    // prove that this press set it, and not the pass before.
    expand->CellBoolean = false;

    // The button sits at the cell's top right.
    const fw::TRect cell = grid_->CellRect(shown, 2);
    // Seven pixels in from the right and the top edge, measured from the cell's current rectangle,
    // since hiding a column moves the cell to the left.
    const LPARAM onButton = MAKELPARAM(cell.Right - 7, cell.Top + 7);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    EXPECT_EQ(GetCapture(), grid_->Handle());
    EXPECT_TRUE(expand->CellBoolean);
    EXPECT_EQ(cellClicks, std::vector<std::string>{"3,2"});  // the real column
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, onButton);
    ReleaseCapture();

    DoubleClick(onButton);
    EXPECT_EQ(doubleClicks, 0);
    // Near the cell's left edge and so away from the button; the double click must then reach
    // OnDblClick as on a cell without a button.
    DoubleClick(MAKELPARAM(cell.Left + 10, cell.Top + 20));
    EXPECT_EQ(doubleClicks, 1);
  }
}

TEST_F(MouseButtonsTest, ExpandButtonReleasedOnItselfIsClickedAlsoBesideAHiddenColumn) {
  AllowEditing();  // a button of a cell that may not be edited is not clicked
  int expandClicks = 0;
  grid_->OnExpandClick = [&](fw::TObject*, int, int, bool) { ++expandClicks; };
  for (const bool hideColumn : {false, true}) {
    SCOPED_TRACE(hideColumn ? "column 1 hidden" : "all columns shown");
    // Each pass uses a row of its own, so the second one starts with a fresh graphic and does not
    // depend on what the first click did to row 2.
    const int row = hideColumn ? 3 : 2;
    TCellGraphic* expand = grid_->CreateCellGraphic(3, row);  // real column 3
    expand->CellType = ctExpand;
    if (hideColumn) grid_->HideColumn(1);
    const int shown = grid_->RealToDisplCol(3);
    expandClicks = 0;
    const fw::TRect cell = grid_->CellRect(shown, row);
    const LPARAM onButton = MAKELPARAM(cell.Right - 7, cell.Top + 7);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    ASSERT_TRUE(expand->CellBoolean);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, onButton);
    ReleaseCapture();
    // The press alone only sets CellBoolean; the click is counted once the release has come on the
    // button, and the pressed state is gone by then.
    EXPECT_EQ(expandClicks, 1);
    EXPECT_FALSE(expand->CellBoolean);
  }
}

// One press does two things here: it raises OnMouseDown with the modifiers and asks
// OnBeforeContractNode whether the node may close. The test holds two keys at a time to see which
// one is reported, and refuses the first contraction but allows the second.
TEST_F(MouseButtonsTest, NodeGlyphReportsOneModifierAndHonoursTheVeto) {
  grid_->MouseActions()->SetPreciseNodeClick(false);
  grid_->AddNode(2, 3);
  ASSERT_FALSE(grid_->IsNodeContracted(2));
  std::vector<fw::TShiftState> shifts;
  grid_->OnMouseDown = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState Shift, int, int) {
    shifts.push_back(Shift);
  };
  // Captured by reference, so changing this variable later turns the same handler from refusing to
  // allowing.
  bool allow = false;
  grid_->OnBeforeContractNode = [&](fw::TObject*, int, int, bool& Allow) { Allow = allow; };
  {
    auto keys = Hold({VK_CONTROL, VK_SHIFT});
    Click(At(0, 2, 5, 10));
  }
  // The refused contraction still raised exactly one OnMouseDown: the veto stops the node, not the
  // event.
  ASSERT_EQ(shifts.size(), 1u);
  EXPECT_TRUE(shifts[0] == fw::TShiftState{fw::ssShift}) << "Shift wins over Ctrl, never both";
  EXPECT_FALSE(grid_->IsNodeContracted(2));
  allow = true;
  {
    auto keys = Hold({VK_MENU, VK_CONTROL});
    Click(At(0, 2, 5, 10));
  }
  // Alt and Ctrl are both held, and Alt alone is reported, so Alt wins over Ctrl just as Shift
  // did.
  EXPECT_TRUE(shifts.back() == fw::TShiftState{fw::ssAlt});
  EXPECT_TRUE(grid_->IsNodeContracted(2));
}

// Contracting the node takes row 3 out of view, and the control in it has to go too. The second
// click brings the row back, and the control must then fill its cell again instead of keeping the
// 40 by 12 size it was made with.
TEST_F(MouseButtonsTest, AControlOfANodesFirstRowComesBackOnItsCellWhenTheNodeExpands) {
  grid_->MouseActions()->SetPreciseNodeClick(false);
  grid_->AddNode(2, 3);
  auto* control = Make<fw::TEdit>(fw::TRect{0, 0, 40, 12}, grid_);
  grid_->GetCellProperties(1, 3)->Control = control;
  Click(At(0, 2, 5, 10));
  ASSERT_TRUE(grid_->IsNodeContracted(2));
  EXPECT_FALSE(control->Visible());
  Click(At(0, 2, 5, 10));
  ASSERT_FALSE(grid_->IsNodeContracted(2));
  EXPECT_TRUE(control->Visible());
  // Read after the node has expanded, because the cell has its place again only then.
  const fw::TRect cell = grid_->CellRect(1, 3);
  EXPECT_EQ(control->Left(), cell.Left);
  EXPECT_EQ(control->Top(), cell.Top);
  EXPECT_EQ(control->Width(), cell.Width());
  EXPECT_EQ(control->Height(), cell.Height());
  // Visible() tells what the control was set to; IsWindowVisible asks the system, which also takes
  // the parent windows into account.
  EXPECT_TRUE(IsWindowVisible(control->Handle()));
}

TEST_F(MouseButtonsTest, RefusedClickChangesNothingAndRaisesNoMouseDown) {
  // The current cell is put at 1, 1 first, away from the cell clicked below, so that a moved
  // selection would show.
  grid_->SetCol(1);
  grid_->SetRow(1);
  int downs = 0;
  grid_->OnMouseDown = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) { ++downs; };
  grid_->OnCanClickCell = [](fw::TObject*, int, int, bool& Allow) { Allow = false; };
  // The focus is noted before the click because a refused press must not even bring the focus to
  // the grid.
  const HWND focus = GetFocus();
  Click(At(3, 5, 10, 10));
  EXPECT_EQ(grid_->Col(), 1);
  EXPECT_EQ(grid_->Row(), 1);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(GetFocus(), focus);
}

// Taking the focus from the text editor scrolls the current row, under the search bar, up into view: past a
// tall first row the press then lands below the last row and moves nowhere. Its edit has ended, so the
// editor goes too.
TEST_F(MouseButtonsTest, PressThatScrollsAwayFromUnderTheMouseAsTheGridTakesTheFocusClosesTheTextEditor) {
  AllowEditing();
  grid_->SetRowCount(2);
  grid_->SetRowHeights(1, 150);
  // Adds rows until the last one ends below the client area. By the row heights alone, the header
  // takes 30 and row 1 takes 150, so row 7 ends at 360 and row 8 at 390; a client area 380 high
  // stops the loop at row 8.
  while (grid_->CellRect(1, grid_->RowCount() - 1).Bottom <= grid_->ClientHeight()) {
    grid_->SetRowCount(grid_->RowCount() + 1);
  }
  const int last = grid_->RowCount() - 1;
  grid_->SetCol(1);
  grid_->SetRow(last);
  grid_->SearchFooter()->SetVisible(true);
  // Setting the current row may have scrolled the grid. Going back to row 1 puts the tall row at
  // the top and the current row under the bar again, which is where the press has to start from.
  grid_->SetTopRow(1);
  TSearchPanel* bar = HookGrid::ModelOf(*grid_).SearchPanel();
  ASSERT_NE(bar, nullptr);
  const int y = grid_->ClientHeight() - bar->Height() - 1;  // just above the bar
  const fw::TRect pressed = grid_->CellRect(2, last - 1);
  // The point must lie on a cell before the scroll, or the press would prove nothing about the
  // rows moving away from it.
  ASSERT_TRUE(pressed.Top <= y && y < pressed.Bottom);
  // Scrolling by one row moves the rest up by the height of row 1. A last row ending at 390 would
  // then end at 240, well above the point, so the press meets no cell there.
  ASSERT_GT(y, grid_->CellRect(1, last).Bottom - grid_->RowHeights(1)) << "the scrolled rows end above the point";

  grid_->SetFocus();
  // The typed character opens the editor with "x" in it and gives it the focus, so the grid has to
  // take the focus back when it is pressed.
  SendMessageA(grid_->Handle(), WM_CHAR, 'x', 1);
  TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
  ASSERT_TRUE(grid_->Editing());
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(GetFocus(), editor->Handle());

  Click(MAKELPARAM(pressed.Left + 10, y));
  EXPECT_EQ(grid_->TopRow(), 2) << "the focus scrolled the current row into view";
  EXPECT_EQ(grid_->Col(), 1);
  EXPECT_EQ(grid_->Row(), last);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_FALSE(grid_->EditorMode());
  EXPECT_FALSE(IsWindowVisible(editor->Handle()));
  // The editor was closed by keeping its text, not by dropping it.
  EXPECT_EQ(grid_->Cells(1, last), "x");
}

// The merged area covers columns 2 and 3 of rows 2 and 3, and the press is made on its far cell,
// 3, 3. Without a handler the grid receives a point two pixels inside the base cell; with one it
// receives the point that was pressed.
TEST_F(MouseButtonsTest, MergedCellPressReachesTheBaseCellOnlyWithoutOnMouseDown) {
  grid_->MergeCells(2, 2, 2, 2);
  const fw::TRect base = grid_->CellRect(2, 2);
  const fw::TRect inner = grid_->CellRect(3, 3);
  Click(MAKELPARAM(inner.Left + 20, inner.Top + 10));
  ASSERT_FALSE(grid_->downPoints.empty());
  EXPECT_EQ(grid_->downPoints.back().X, base.Left + 2);
  EXPECT_EQ(grid_->downPoints.back().Y, base.Top + 2);
  // The handler is empty because its mere presence makes the difference.
  grid_->OnMouseDown = [](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) {};
  Click(MAKELPARAM(inner.Left + 20, inner.Top + 10));
  EXPECT_EQ(grid_->downPoints.back().X, inner.Left + 20);
  EXPECT_EQ(grid_->downPoints.back().Y, inner.Top + 10);
}

// A click (or double click) on the shown part of a merged area whose base cell is scrolled out of view enters
// the area where it was pressed: the press is not carried to the base's empty rectangle, which would put it at
// the grid's top left, on a header whose press moves a column or row or opens the header's editor. Last, a
// header drag whose capture went away half-way leaves nothing for a later click to finish.
TEST_F(MouseButtonsTest, PressOnAMergedAreaWhoseBaseIsScrolledOutStaysInTheArea) {
  enum class Scrolled { Above, Left };
  struct Case {
    const char* name;
    int fixedCols;
    int fixedRows;
    fw::TGridOption moving;
    bool headerEdit;  // a press on a fixed cell opens its editor
    Scrolled scrolled;
    bool doubleClick;  // with range select and edit
    bool headerDragLeftHalfway;
  };
  const Case cases[] = {
      {"base above the top row, columns move", 0, 1, fw::goColMoving, false, Scrolled::Above, false, false},
      {"base left of the left column, rows move", 1, 0, fw::goRowMoving, false, Scrolled::Left, false, false},
      {"base above the top row, fixed cells edit", 1, 1, fw::goRangeSelect, true, Scrolled::Above, false, false},
      {"double click, base above the top row", 1, 1, fw::goColMoving, true, Scrolled::Above, true, false},
      {"a header drag left half-way", 0, 1, fw::goColMoving, false, Scrolled::Above, false, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Each case builds its own small grid and frees it at the end, so options, scrolling and
    // merged cells do not carry over. The fixture's grid_ is not used here.
    auto* grid = Make<PressProbeGrid>(fw::TRect{0, 0, 400, 240});
    grid->SetColCount(12);
    grid->SetRowCount(24);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(24);
    grid->SetFixedCols(tc.fixedCols);
    grid->SetFixedRows(tc.fixedRows);
    for (int col = 0; col < grid->ColCount(); ++col) {
      for (int row = 0; row < grid->RowCount(); ++row) {
        // Every cell gets a text of its own, column letter and row number, such as "C5" for column
        // 2, row 5. Any column or row that moves therefore changes the texts read back later.
        grid->SetCells(col, row, std::string(1, static_cast<char>('A' + col)) + std::to_string(row));
      }
    }
    AddOption(grid, tc.moving);
    int fixedEdits = 0;
    grid->OnFixedEdit = [&fixedEdits](fw::TObject*, int, int, TGridFixedCellEditor&, fw::TStringList*) {
      ++fixedEdits;
    };
    if (tc.headerEdit) {
      grid->MouseActions()->SetFixedRowsEdit(fceLeftClick);
      grid->MouseActions()->SetFixedColsEdit(fceLeftClick);
    }
    grid->MouseActions()->SetRangeSelectAndEdit(tc.doubleClick);
    // Rows 5 to 8 of columns 2 and 3 (columns 2 to 4 of rows 2 and 3) are one area; the view starts inside it.
    const bool above = tc.scrolled == Scrolled::Above;
    // In the first arrangement the area spans rows 5 to 8 and the view starts at row 7, leaving
    // rows 7 and 8 of it in sight. In the second it spans columns 2 to 4 and the view starts at
    // column 3.
    if (above) {
      grid->MergeCells(2, 5, 2, 4);
      grid->SetTopRow(7);
    } else {
      grid->MergeCells(2, 2, 3, 2);
      grid->SetLeftCol(3);
    }
    const TDisplCell base{TDisplCol{2}, TDisplRow{above ? 5 : 2}};
    // A cell out of view has an empty rectangle. The test rests on this, as a press carried to the
    // base would have no real place to go.
    ASSERT_EQ(grid->CellRect(2, base.Row.Index()).Width(), 0) << "the base is out of view";
    const auto cells = [grid] {
      std::vector<std::string> texts;
      for (int col = 0; col < grid->ColCount(); ++col) {
        for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->Cells(col, row));
      }
      return texts;
    };
    const std::vector<std::string> before = cells();
    // Begins a column drag by pressing the header and moving 30 pixels, then drops the capture
    // without sending a release. The drag must be forgotten, or the next release would finish it
    // and move column 1.
    if (tc.headerDragLeftHalfway) {
      const fw::TPoint header = Mid(grid, 1, 0);
      Press(grid, header.X, header.Y);
      Move(grid, header.X + 30, header.Y, MK_LBUTTON);
      ReleaseCapture();
    }
    // Column 3 with row 7 or row 3: a cell that is in view, inside the area and not its base.
    const fw::TPoint pressed = Mid(grid, 3, above ? 7 : 3);
    // The system may report the mouse where it stands while the button is down (the capture taken, a window
    // moved): a move to the pressed point itself.
    Press(grid, pressed.X, pressed.Y);
    Move(grid, pressed.X, pressed.Y, MK_LBUTTON);
    Release(grid, pressed.X, pressed.Y);
    // A double click arrives as press, release, double-click message and a second release. The
    // first two were sent above, and the rest follows here with a move in between.
    if (tc.doubleClick) {
      SendMessageA(grid->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pressed.X, pressed.Y));
      Move(grid, pressed.X, pressed.Y, MK_LBUTTON);
      Release(grid, pressed.X, pressed.Y);
    }
    // Compared as one truth value, so a failure prints four header texts and not all 288 cells of
    // the 12 by 24 grid.
    EXPECT_TRUE(cells() == before) << "a column or row moved; header row now " << grid->Cells(0, 0) << " "
                                   << grid->Cells(1, 0) << " " << grid->Cells(2, 0) << " " << grid->Cells(3, 0);
    EXPECT_EQ(fixedEdits, 0) << "a fixed cell's editor opened";
    EXPECT_EQ(grid->GridState(), fw::gsNormal);
    // The current cell need not be the base itself. Asking for the base of whatever cell is
    // current accepts each cell of the area and fails for a cell outside it.
    EXPECT_EQ(grid->ShownBaseCellOf(TDisplCol{grid->Col()}, TDisplRow{grid->Row()}),
              (fw::TPoint{base.Col.Index(), base.Row.Index()}))
        << "the current cell " << grid->Col() << ", " << grid->Row() << " lies outside the area";
    grid->Free();
  }
}

// The shift press goes left and down from the first one, from 3, 2 to 1, 5. The selection must
// come out ordered, left 1 to right 3 and top 2 to bottom 5, with the old top row kept.
TEST_F(MouseButtonsTest, ShiftPressWithDisjunctRowsSelectsBackToTheOldTopLeft) {
  grid_->MouseActions()->SetDisjunctRowSelect(true);
  Click(At(3, 2, 10, 10));
  {
    auto keys = Hold({VK_SHIFT});
    Click(At(1, 5, 10, 10));
  }
  const fw::TGridRect sel = grid_->Selection();
  EXPECT_EQ(sel.Left, 1);
  EXPECT_EQ(sel.Top, 2);
  EXPECT_EQ(sel.Right, 3);
  EXPECT_EQ(sel.Bottom, 5);
}

TEST_F(MouseButtonsTest, ResizeHandlePressCopiesTheSelectionAndKeepsIt) {
  grid_->SelectionResizer = true;
  grid_->SelectionRectangle = true;
  grid_->SetCells(1, 1, "a");
  grid_->SetCells(2, 1, "b");
  grid_->SetCells(1, 2, "c");
  grid_->SetCells(2, 2, "d");
  grid_->SetSelection(fw::TGridRect{1, 1, 2, 2});
  // The handle sits at the bottom right corner of the selection, so the press goes two pixels
  // inside that corner of its last cell.
  const fw::TRect corner = grid_->CellRect(2, 2);
  const LRESULT result =
      SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(corner.Right - 2, corner.Bottom - 2));
  // Shows that the press on the handle gives the message its own result, 1.
  EXPECT_EQ(result, 1);
  const fw::TGridRect sel = grid_->Selection();
  EXPECT_EQ(sel.Left, 1);
  EXPECT_EQ(sel.Top, 1);
  EXPECT_EQ(sel.Right, 2);
  EXPECT_EQ(sel.Bottom, 2);
  std::string copied;
  ASSERT_TRUE(OpenClipboard(grid_->Handle()));
  // The handle belongs to the clipboard, so the text is copied into a string before the unlock and
  // before the clipboard is closed.
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    copied = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  // Tabs part the columns and a line break the rows: two letters and a tab, CR and LF, and again
  // two letters and a tab make 8 characters. Cutting there leaves open what may follow the last
  // cell.
  EXPECT_EQ(copied.substr(0, 8), "a\tb\r\nc\td");
  SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(corner.Right - 2, corner.Bottom - 2));
}

TEST_F(MouseButtonsTest, FixedCellEditorOpensByTheConfiguredButtonOutsideTheSizingMargin) {
  std::vector<std::string> edits;
  grid_->OnFixedEdit = [&](fw::TObject*, int ACol, int ARow, TGridFixedCellEditor&, fw::TStringList*) {
    edits.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
  };
  // The column headers lie in the fixed row, so the setting for fixed rows governs them.
  grid_->MouseActions()->SetFixedRowsEdit(fceRightClick);
  Click(At(2, 0, 20, 10));
  EXPECT_TRUE(edits.empty()) << "a left press does not open it";
  RightClick(At(2, 0, 20, 10));
  EXPECT_EQ(edits, std::vector<std::string>{"2,0"});
  EXPECT_EQ(grid_->Input().FixedEditCell().Col, TRealCol{2});

  grid_->MouseActions()->SetFixedRowsEdit(fceLeftClick);
  fw::TGridOptions options = grid_->Options();
  options.Include(fw::goColSizing);
  grid_->SetOptions(options);
  const fw::TRect header = grid_->CellRect(3, 0);
  // Two pixels from the right border, where a press sizes the column now that goColSizing is on.
  // The same header opens its editor when pressed further in.
  Click(MAKELPARAM(header.Right - 2, header.Top + 10));
  EXPECT_EQ(edits.size(), 1u) << "the sizing margin keeps it closed";
  Click(At(3, 0, 20, 10));
  EXPECT_EQ(edits.back(), "3,0");
  grid_->OnCanEditCell = [](fw::TObject*, int, int, bool& CanEdit) { CanEdit = false; };
  Click(At(4, 0, 20, 10));
  // The last entry is still that of column 3, so the handler was obeyed before OnFixedEdit was
  // raised.
  EXPECT_EQ(edits.back(), "3,0") << "OnCanEditCell refuses";
}

TEST_F(MouseButtonsTest, FixedCellEditorShowsTheHeaderTextAndARefusedCommitKeepsIt) {
  grid_->MouseActions()->SetFixedRowsEdit(fceLeftClick);
  grid_->SetCells(2, 0, "Two");
  grid_->SetCells(3, 0, "Three");
  Click(At(2, 0, 20, 10));
  TGridTransEdit* edit = grid_->EditPart().TransEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(edit->Text(), "Two");
  EXPECT_EQ(edit->Col, 2);
  const fw::TRect header = grid_->CellRect(2, 0);
  // The editor leaves one pixel free on each side of the header, so a header 90 wide gets an
  // editor 88 wide starting one pixel in.
  EXPECT_EQ(edit->Left(), header.Left + 1);
  EXPECT_EQ(edit->Width(), header.Right - header.Left - 2);

  grid_->OnCellValidate = [](fw::TObject*, int, int, std::string&, bool& Valid) { Valid = false; };
  // Pressing another header first has to commit the open editor. As the value is refused, the
  // editor stays on column 2 and none opens on column 3.
  Click(At(3, 0, 20, 10));
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(edit->Col, 2) << "the refused editor stays on its cell";
  EXPECT_EQ(grid_->Input().FixedEditCell().Col, TRealCol{2});

  // With the handler gone the same press succeeds. The editor kind is changed in between, so the
  // new header opens a combo list while the old text editor closes.
  grid_->OnCellValidate = nullptr;
  grid_->MouseActions()->SetFixedRowsEditor(fceComboList);
  grid_->MouseActions()->FixedComboValues()->Add("Three");
  Click(At(3, 0, 20, 10));
  EXPECT_FALSE(edit->Visible()) << "the accepted value closed it";
  EXPECT_TRUE(grid_->EditPart().TransCombo()->Visible());
  EXPECT_EQ(grid_->EditPart().TransCombo()->Col, 3);
}

// The editor keeps the header's real column; a refused value makes the column current where it shows.
TEST_F(MouseButtonsTest, RefusedFixedCellEditBehindAHiddenColumnMakesItsShownColumnCurrent) {
  grid_->MouseActions()->SetFixedRowsEdit(fceLeftClick);
  grid_->HideColumn(1);
  grid_->SetCells(4, 0, "Four");
  // At takes the displayed column: with column 1 hidden, place 3 shows real column 4, whose header
  // reads "Four".
  Click(At(3, 0, 20, 10));
  TGridTransEdit* edit = grid_->EditPart().TransEdit();
  ASSERT_TRUE(edit->Visible());
  EXPECT_EQ(edit->Text(), "Four");
  EXPECT_EQ(edit->Col, 4);
  grid_->OnCellValidate = [](fw::TObject*, int, int, std::string&, bool& Valid) { Valid = false; };
  Click(At(2, 0, 20, 10));
  EXPECT_TRUE(edit->Visible());
  // Real column 4 is displayed at 3, and Col() speaks of displayed columns. A result of 4 would
  // mean the real index had been used without conversion.
  EXPECT_EQ(grid_->Col(), 3);
}

TEST_F(MouseButtonsTest, FixedCellDropDownButtonShowsTheMenuUnderTheButton) {
  auto* menu = new RecordingMenu(Form());
  grid_->SetFixedDropDownMenu(menu);
  grid_->HoverFixedCells = hfAll;
  grid_->ControlLook()->SetFixedDropDownButton(true);
  int downs = 0;
  grid_->OnMouseDown = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) { ++downs; };
  const fw::TRect header = grid_->CellRect(2, 0);
  // The button takes the last 16 pixels of the header, so 8 from the right edge is its middle.
  Click(MAKELPARAM(header.Right - 8, header.Top + 10));
  ASSERT_EQ(menu->shownAt.size(), 1u);
  const fw::TPoint expected = grid_->ClientToScreen(fw::TPoint{header.Right - 16, header.Top});
  EXPECT_EQ(menu->shownAt[0].X, expected.X);
  EXPECT_EQ(menu->shownAt[0].Y, expected.Y);
  // The grid leaves the header's column in the menu's Tag, where a menu handler can read it.
  EXPECT_EQ(menu->Tag(), 2);
  EXPECT_EQ(downs, 0);
  EXPECT_FALSE(grid_->Painter().Mouse().FixedDropDownPressed);  // the release raised the button again

  // The menu is passed by reference, so the handler can replace it for this press or, as here, set
  // it to null so that nothing pops up.
  grid_->OnFixedDropDownClick = [](fw::TObject*, int, int, fw::TPopupMenu*& AMenu, bool&) { AMenu = nullptr; };
  Click(MAKELPARAM(header.Right - 8, header.Top + 10));
  EXPECT_EQ(menu->shownAt.size(), 1u) << "the event took the menu away";
  Click(At(2, 0, 20, 10));
  EXPECT_EQ(menu->shownAt.size(), 1u) << "only the button opens it";

  // A menu owned by another component and freed: the grid forgets it, and the button opens nothing.
  auto* other = new RecordingMenu(nullptr);
  grid_->SetFixedDropDownMenu(other);
  // The handler above would take any menu away. It is removed so that the last press depends on
  // the grid's own menu property alone.
  grid_->OnFixedDropDownClick = nullptr;
  other->Free();
  EXPECT_EQ(grid_->FixedDropDownMenu(), nullptr);
  Click(MAKELPARAM(header.Right - 8, header.Top + 10));
  EXPECT_FALSE(grid_->Painter().Mouse().FixedDropDownPressed);
}

TEST_F(MouseButtonsTest, DoubleClickOnAHeaderBorderSizesTheNormalColumnOnly) {
  fw::TGridOptions options = grid_->Options();
  options.Include(fw::goColSizing);
  grid_->SetOptions(options);
  grid_->SetCells(2, 3, "a rather long text that needs a wider column");
  // The long text in column 0 would widen it if the double click sized it, so an unchanged width
  // means something.
  grid_->SetCells(0, 3, "another long text for the fixed column");
  const int fixedWidth = grid_->ColWidths(0);
  // Two pixels into column 1 still counts as the border of the column before it, which is the
  // fixed column 0.
  DoubleClick(At(1, 0, 2, 10));  // left edge of the first normal column: column 0 is fixed
  EXPECT_EQ(grid_->ColWidths(0), fixedWidth);
  SendMessageA(grid_->Handle(), WM_CANCELMODE, 0, 0);  // ends the framework's sizing the press began
  const fw::TRect header = grid_->CellRect(2, 0);
  DoubleClick(MAKELPARAM(header.Right - 2, header.Top + 10));
  EXPECT_GT(grid_->ColWidths(2), 90);
}

TEST_F(MouseButtonsTest, RightClickSelectsNormalCellsAndAlwaysReportsTheCell) {
  grid_->MouseActions()->SetSelectOnRightClick(true);
  std::vector<std::string> rightClicks;
  // Like OnClickCell this event gives the row first; the texts below are again column first.
  grid_->OnRightClickCell = [&](fw::TObject*, int ARow, int ACol) {
    rightClicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
  };
  RightClick(At(3, 4, 10, 10));
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 4);
  RightClick(At(0, 6, 10, 10));
  EXPECT_EQ(grid_->Row(), 4) << "a fixed cell changes no selection";
  // A point past the last cell is still in the grid, in the space the columns and rows leave free.
  // The event is raised there too, with -1 for both column and row.
  const fw::TRect last = grid_->CellRect(grid_->ColCount() - 1, grid_->RowCount() - 1);
  RightClick(MAKELPARAM(last.Right + 5, last.Bottom + 5));
  EXPECT_EQ(rightClicks, (std::vector<std::string>{"3,4", "0,6", "-1,-1"}));
}

TEST_F(MouseButtonsTest, OnlyUrlAnchorsReachTheShellAndCellLinksMoveTheCell) {
  // The shell double records targets here for as long as the test runs, so no click in it can
  // start a program or a browser.
  std::vector<std::string> opened;
  fw::ServiceDouble<void(HWND, const std::string&)> shell(
      fw::ShellOpen, [&](HWND, const std::string& Target) { opened.push_back(Target); });
  std::vector<std::string> anchors;
  grid_->OnAnchorClick = [&](fw::TObject*, int, int, const std::string& Anchor, bool&) { anchors.push_back(Anchor); };
  grid_->SetCells(1, 2, "<A href=\"http://example.org\">link</A>");
  grid_->SetCells(1, 3, "<A href=\"calc.exe\">run</A>");
  grid_->SetCells(1, 4, "<A href=\"cell://R6C3\">go</A>");
  grid_->SetCells(2, 2, "mailto:someone@example.org");
  // The text starts after the cell's margin, so the points are counted from there and a few pixels
  // more land on its first letters.
  const int insetX = grid_->CellMargin().X + 3;
  const int insetY = grid_->CellMargin().Y + 6;
  Click(At(1, 2, insetX, insetY));
  Click(At(1, 3, insetX, insetY));
  Click(At(2, 2, insetX, insetY));  // a plain text is a link only with URLShow
  grid_->SetURLShow(true);
  Click(At(2, 2, insetX, insetY));
  Click(At(1, 4, insetX, insetY));
  // All four links raise the event, including the one that is not opened. The mail address was
  // clicked twice but appears once, because the first click came before URLShow was set.
  EXPECT_EQ(anchors, (std::vector<std::string>{"http://example.org", "calc.exe", "mailto:someone@example.org",
                                               "cell://R6C3"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org", "mailto:someone@example.org"}));
  // The link named R6C3, and the current cell is now column 3, row 6; its target is missing from
  // the opened list, as the grid follows such a link itself.
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 6);
}

}  // namespace
}  // namespace ui::testing
