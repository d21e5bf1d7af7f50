// The grid's keyboard: cursor wrapping, disabled rows, scroll-only moves, Home and End, row insertion and
// deletion with the filter, select-all, the clipboard keys, typing into the grid and type-ahead.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/controls/inplace_edit.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/keystate.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

constexpr UINT kScanShift = 16;
constexpr LPARAM kKeypadDecimal = static_cast<LPARAM>(0x53) << kScanShift;
constexpr LPARAM kMainDecimal = static_cast<LPARAM>(0x34) << kScanShift;

// Holds the listed keys down for the key-state service while it lives.
class HeldKeys {
 public:
  explicit HeldKeys(std::vector<int> keys)
      : keys_(std::move(keys)), double_(fw::KeyState, [this](int key) -> SHORT {
          for (int held : keys_) {
            if (held == key) return static_cast<SHORT>(0x8000);
          }
          return 0;
        }) {}

 private:
  std::vector<int> keys_;
  fw::ServiceDouble<SHORT(int)> double_;
};

class KeyboardTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    grid->SetColCount(5);
    grid->SetRowCount(5);
    grid->Handle();
  }
  void TearDown() override {
    grid->Free();
    StdControlTest::TearDown();
  }
  void Key(WORD key) {
    SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }
  LRESULT Char(char ch, LPARAM data = 1) {
    return SendMessageA(grid->Handle(), WM_CHAR, static_cast<unsigned char>(ch), data);
  }
  void Place(int col, int row) {
    grid->SetCol(col);
    grid->SetRow(row);
  }
  TVxStringGrid* grid = nullptr;
};

TEST_F(KeyboardTest, CursorWrapsAtTheEdgesTheModeNames) {
  struct Case {
    const char* name;
    TCursorAdvance mode;
    int col, row;
    WORD key;
    int wantCol, wantRow;
  };
  const std::vector<Case> cases = {
      {"loop right", caLoop, 4, 2, VK_RIGHT, 1, 2},
      {"snake right", caSnake, 4, 2, VK_RIGHT, 1, 3},
      {"loop down", caLoop, 2, 4, VK_DOWN, 2, 1},
      {"snake down", caSnake, 2, 4, VK_DOWN, 3, 1},
      {"loop left", caLoop, 1, 2, VK_LEFT, 4, 2},
      {"snake left", caSnake, 1, 2, VK_LEFT, 4, 1},
      {"loop up", caLoop, 2, 1, VK_UP, 2, 4},
      {"snake up", caSnake, 2, 1, VK_UP, 1, 4},
      {"default stays", caDefault, 4, 2, VK_RIGHT, 4, 2},
      {"not from inside", caSnake, 3, 2, VK_RIGHT, 4, 2},
  };
  for (const Case& c : cases) {
    grid->Navigation()->SetCursorAdvance(c.mode);
    Place(c.col, c.row);
    Key(c.key);
    EXPECT_EQ(grid->Col(), c.wantCol) << c.name;
    EXPECT_EQ(grid->Row(), c.wantRow) << c.name;
  }
}

TEST_F(KeyboardTest, WrapIsAsymmetricWithFixedRightColumnsAndFooters) {
  grid->SetFixedRightCols(1);
  grid->SetFixedFooters(1);
  grid->Navigation()->SetCursorAdvance(caLoop);
  // Left from the first normal column wraps to the last normal one ...
  Place(1, 2);
  Key(VK_LEFT);
  EXPECT_EQ(grid->Col(), 3);
  // ... and Up from the first normal row to the last normal one.
  Place(2, 1);
  Key(VK_UP);
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(KeyboardTest, LeftAndRightJumpOverFixedCellsAlsoWhenRowsAreSelected) {
  // Column 2 is fixed in every row; the columns all fit, so row selection has nothing to scroll.
  grid->OnIsFixedCell = [](fw::TObject*, int, int col, bool& fixed) { fixed = col == 2; };
  struct Case {
    bool rowSelect;
    int col;
    WORD key;
    int wantCol;
  };
  const Case cases[] = {{false, 3, VK_LEFT, 1}, {false, 1, VK_RIGHT, 3}, {true, 3, VK_LEFT, 1}, {true, 1, VK_RIGHT, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + (c.rowSelect ? " row select" : "") + (c.key == VK_LEFT ? " left" : " right"));
    fw::TGridOptions options = grid->Options();
    if (c.rowSelect) {
      options.Include(fw::goRowSelect);
    } else {
      options.Exclude(fw::goRowSelect);
    }
    grid->SetOptions(options);
    Place(c.col, 2);
    Key(c.key);
    EXPECT_EQ(grid->Col(), c.wantCol);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->LeftCol(), 1);
  }
}

TEST_F(KeyboardTest, UpAndDownSkipDisabledRows) {
  grid->SetRowCount(6);
  for (int row = 0; row < 6; ++row) HookGrid::ModelOf(*grid).DisabledRows()->Add(row == 2 || row == 3 ? 1 : 0);
  Place(1, 1);
  Key(VK_DOWN);
  EXPECT_EQ(grid->Row(), 4);
  Key(VK_UP);
  EXPECT_EQ(grid->Row(), 1);
  // Nothing enabled beyond: the row stays.
  HookGrid::ModelOf(*grid).DisabledRows()->SetItem(5, 1);
  HookGrid::ModelOf(*grid).DisabledRows()->SetItem(4, 1);
  Key(VK_DOWN);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(KeyboardTest, MoveScrollOnlyScrollsWithoutMovingTheCurrentCell) {
  grid->SetRowCount(60);
  grid->Navigation()->SetMoveScrollOnly(true);
  Place(2, 3);
  Key(VK_END);
  EXPECT_EQ(grid->TopRow(), grid->RowCount() - grid->VisibleRowCount());
  EXPECT_EQ(grid->Row(), 3);
  Key(VK_HOME);
  EXPECT_EQ(grid->TopRow(), 1);
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(grid->TopRow(), 3);
  Key(VK_NEXT);
  EXPECT_EQ(grid->TopRow(), 3 + grid->VisibleRowCount());
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(KeyboardTest, HomeAndEndFollowTheirMode) {
  struct Case {
    const char* name;
    THomeEndAction mode;
    WORD key;
    int wantCol, wantRow;
  };
  const std::vector<Case> cases = {
      {"cell home", heFirstLastCell, VK_HOME, 1, 1},
      {"cell end", heFirstLastCell, VK_END, 4, 4},
      {"row home", heFirstLastRow, VK_HOME, 2, 1},
      {"row end", heFirstLastRow, VK_END, 2, 4},
      {"column home", heFirstLastColumn, VK_HOME, 1, 3},
      {"column end", heFirstLastColumn, VK_END, 4, 3},
  };
  for (const Case& c : cases) {
    grid->Navigation()->SetHomeEndKey(c.mode);
    Place(2, 3);
    Key(c.key);
    EXPECT_EQ(grid->Col(), c.wantCol) << c.name;
    EXPECT_EQ(grid->Row(), c.wantRow) << c.name;
  }
  // Shift+End by rows selects the full rows from the old row to the new one.
  grid->Navigation()->SetHomeEndKey(heFirstLastRow);
  Place(2, 2);
  {
    const HeldKeys shift({VK_SHIFT});
    Key(VK_END);
  }
  const fw::TGridRect sel = grid->Selection();
  EXPECT_EQ(sel.Left, 1);
  EXPECT_EQ(sel.Right, 4);
  EXPECT_EQ(sel.Top, 2);
  EXPECT_EQ(sel.Bottom, 4);
}

TEST_F(KeyboardTest, InsertPutsARowBeforeOrAfterAndARefusalChangesNothing) {
  for (int row = 1; row < 5; ++row) grid->SetCells(1, row, "r" + std::to_string(row));
  grid->Navigation()->SetAllowInsertRow(true);
  std::vector<int> inserted;
  grid->OnAutoInsertRow = [&](fw::TObject*, int row) { inserted.push_back(row); };
  Place(1, 2);
  Key(VK_INSERT);
  EXPECT_EQ(grid->RowCount(), 6);
  EXPECT_EQ(grid->Cells(1, 2), "");
  EXPECT_EQ(grid->Cells(1, 3), "r2");
  EXPECT_EQ(grid->Row(), 2);

  grid->Navigation()->SetInsertPosition(pInsertAfter);
  Key(VK_INSERT);
  EXPECT_EQ(grid->RowCount(), 7);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Cells(1, 4), "r2");
  EXPECT_EQ(inserted, (std::vector<int>{2, 3}));

  bool refuse = true;
  grid->OnCanInsertRow = [&](fw::TObject*, int, bool& canInsert) { canInsert = !refuse; };
  Key(VK_INSERT);
  EXPECT_EQ(grid->RowCount(), 7);
  EXPECT_EQ(inserted.size(), 2u);
}

TEST_F(KeyboardTest, InsertAfterOnTheOnlyFixedRowMakesRowOneCurrent) {
  grid->SetFixedRowAlways(true);
  grid->SetRowCount(1);
  grid->Navigation()->SetAllowInsertRow(true);
  grid->Navigation()->SetInsertPosition(pInsertAfter);
  Key(VK_INSERT);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(KeyboardTest, DeleteRemovesTheRowAndARefusalRestoresTheFilter) {
  const std::vector<std::string> names = {"Anna", "Bert", "Anton", "Berta"};
  for (int row = 1; row < 5; ++row) grid->SetCells(1, row, names[static_cast<size_t>(row - 1)]);
  grid->Navigation()->SetAllowDeleteRow(true);
  TFilterData* condition = grid->Filter()->Add();
  condition->Column = 1;
  condition->Condition = "A*";
  grid->SetFilterActive(true);
  ASSERT_EQ(grid->RowCount(), 3);

  std::vector<int> asked;
  bool refuse = true;
  grid->OnCanDeleteRow = [&](fw::TObject*, int row, bool& canDelete) {
    asked.push_back(row);
    canDelete = !refuse;
  };
  Place(1, 2);  // Anton, the third row unfiltered
  Key(VK_DELETE);
  EXPECT_TRUE(grid->FilterActive());
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Cells(1, 2), "Anton");

  refuse = false;
  Key(VK_DELETE);
  EXPECT_TRUE(grid->FilterActive());
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(1, 1), "Anna");
  EXPECT_EQ(asked, (std::vector<int>{3, 3}));
  grid->SetFilterActive(false);
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->Cells(1, 3), "Berta");
}

TEST_F(KeyboardTest, DeleteOnAGridWithoutNormalRowsDoesNothing) {
  grid->SetFixedRowAlways(true);
  grid->SetRowCount(1);
  grid->Navigation()->SetAllowDeleteRow(true);
  int asked = 0;
  grid->OnCanDeleteRow = [&](fw::TObject*, int, bool&) { ++asked; };
  Key(VK_DELETE);
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(asked, 0);
}

// With only the header row left, no key makes a header cell current (typing would then rewrite the title): the
// current cell stays where it was parked, whichever moving key comes.
TEST_F(KeyboardTest, MovingKeysOnAGridWithoutNormalRowsLeaveTheHeaderAlone) {
  grid->SetFixedRowAlways(true);
  grid->SetCells(1, 0, "Title");
  grid->RemoveRowsEx(1, grid->RowCount() - 1);
  ASSERT_EQ(grid->RowCount(), 1);
  const int parkedRow = grid->Row();
  ASSERT_GE(parkedRow, grid->RowCount());
  for (const WORD key : {VK_DOWN, VK_UP, VK_NEXT, VK_PRIOR, VK_HOME, VK_END, VK_RIGHT, VK_LEFT}) {
    SCOPED_TRACE(key);
    Key(key);
    EXPECT_EQ(grid->Row(), parkedRow);
  }
  Char('x');
  EXPECT_EQ(grid->Cells(1, 0), "Title");
}

TEST_F(KeyboardTest, CtrlASelectsEveryNormalCell) {
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goRangeSelect);
  grid->SetOptions(options);
  grid->SetFixedRightCols(1);
  {
    const HeldKeys ctrl({VK_CONTROL});
    Key('A');
  }
  const fw::TGridRect sel = grid->Selection();
  EXPECT_EQ(sel.Left, 1);
  EXPECT_EQ(sel.Top, 1);
  EXPECT_EQ(sel.Right, 3);
  EXPECT_EQ(sel.Bottom, 4);
}

TEST_F(KeyboardTest, ClipboardKeysAskTheirHandlerAndTheirCharactersAreSwallowed) {
  grid->Navigation()->SetAllowClipboardShortCuts(true);
  grid->SetCells(1, 1, "copied");
  Place(1, 1);
  bool allow = false;
  int asked = 0;
  grid->OnClipboardCopy = [&](fw::TObject*, bool& Allow) {
    ++asked;
    Allow = allow;
  };
  int pressed = 0;
  grid->OnKeyPress = [&](fw::TObject*, char&) { ++pressed; };
  fw::Clipboard()->SetAsText("before");
  {
    const HeldKeys ctrl({VK_CONTROL});
    Key('C');
    Char(3);
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(fw::Clipboard()->AsText(), "before");
  EXPECT_EQ(pressed, 0);

  allow = true;
  {
    const HeldKeys ctrl({VK_CONTROL});
    Key(VK_INSERT);  // Ctrl+Insert copies too
  }
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(fw::Clipboard()->AsText(), "copied");
}

TEST_F(KeyboardTest, TypingStartsTheEditWithTheKeyPressHandlersCharacter) {
  struct Case {
    const char* name;
    char replacement;
    bool opens;
  };
  const std::vector<Case> cases = {{"changed", 'b', true}, {"cleared", 0, false}};
  for (const Case& c : cases) {
    auto* typed = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    typed->Handle();
    typed->MouseActions()->SetRangeSelectAndEdit(true);
    typed->SetCol(1);
    typed->SetRow(1);
    typed->OnKeyPress = [&](fw::TObject*, char& Key) {
      if (Key == 'a') Key = c.replacement;
    };
    SendMessageA(typed->Handle(), WM_CHAR, 'a', 1);
    EXPECT_EQ(typed->EditorMode(), c.opens) << c.name;
    EXPECT_EQ(typed->Options().Contains(fw::goEditing), c.opens) << c.name;
    if (c.opens) {
      EXPECT_EQ(typed->GetInplaceEditor()->Text(), "b") << c.name;
    }
    typed->Free();
  }
}

TEST_F(KeyboardTest, KeypadPointTypesTheDecimalSeparatorOnlyWhenSwitchedOn) {
  const char savedSeparator = fw::FormatSettings.DecimalSeparator;
  fw::FormatSettings.DecimalSeparator = ',';
  struct Case {
    const char* name;
    bool excelStyle;
    LPARAM keyData;
    const char* want;
  };
  const std::vector<Case> cases = {
      {"keypad", true, kKeypadDecimal, ","},
      {"main keyboard", true, kMainDecimal, "."},
      {"switched off", false, kKeypadDecimal, "."},
  };
  for (const Case& c : cases) {
    auto* typed = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    typed->Handle();
    fw::TGridOptions options = typed->Options();
    options.Include(fw::goEditing);
    typed->SetOptions(options);
    typed->ExcelStyleDecimalSeparator = c.excelStyle;
    typed->SetCol(1);
    typed->SetRow(1);
    SendMessageA(typed->Handle(), WM_CHAR, '.', c.keyData | 1);
    EXPECT_TRUE(typed->EditorMode()) << c.name;
    if (typed->EditorMode()) {
      EXPECT_EQ(typed->GetInplaceEditor()->Text(), c.want) << c.name;
    }
    typed->Free();
  }
  fw::FormatSettings.DecimalSeparator = savedSeparator;
}

TEST_F(KeyboardTest, TypeAheadJumpsInASortedReadOnlyGridUntilTheFourthTimerTick) {
  const std::vector<std::string> names = {"Adams", "Sanders", "Smith", "Smythe"};
  for (int row = 1; row < 5; ++row) grid->SetCells(1, row, names[static_cast<size_t>(row - 1)]);
  grid->Navigation()->SetAutoGotoWhenSorted(true);
  grid->Navigation()->SetAutoGotoIncremental(true);
  Char('s');
  EXPECT_EQ(grid->Row(), 2);
  Char('m');
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->EditPart().LookupText(), "sm");
  Char('y');
  EXPECT_EQ(grid->Row(), 4);
  Char(VK_BACK);
  EXPECT_EQ(grid->EditPart().LookupText(), "sm");
  for (int tick = 1; tick <= 3; ++tick) SendMessageA(grid->Handle(), WM_TIMER, 111, 0);
  EXPECT_EQ(grid->EditPart().LookupText(), "sm");
  SendMessageA(grid->Handle(), WM_TIMER, 111, 0);
  EXPECT_EQ(grid->EditPart().LookupText(), "");
  Char('q');  // no match clears the text and stays
  EXPECT_EQ(grid->EditPart().LookupText(), "");
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(KeyboardTest, EscapeRestoresTheValueBeforeEditingAndStillReachesOnKeyPress) {
  grid->SetCells(1, 1, "original");
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goEditing);
  grid->SetOptions(options);
  Place(1, 1);
  grid->ShowCellEdit();
  ASSERT_TRUE(grid->EditPart().ValidatePending());
  // Typed: the editor stores its text into the cell as it goes.
  grid->GetInplaceEditor()->SetText("changed");
  ASSERT_EQ(grid->Cells(1, 1), "changed");
  std::vector<char> keys;
  grid->OnKeyPress = [&](fw::TObject*, char& Key) { keys.push_back(Key); };
  Char(VK_ESCAPE);
  EXPECT_EQ(grid->Cells(1, 1), "original");
  EXPECT_EQ(keys, (std::vector<char>{VK_ESCAPE}));
}

// The value from before an edit belongs to the cell it was read from. A program's selection during the edit
// checks it and takes the new cell's text; a filter or rows a program inserts then put another row under the
// current cell, and Escape leaves that row's text alone.
TEST_F(KeyboardTest, EscapeAfterAnotherRowCameUnderTheCurrentCellLeavesItsTextAlone) {
  struct Case {
    const char* name;
    int selectedRow;
    std::function<void()> moveRows;
    int rowAfter;
    std::vector<std::string> column1;  // rows 1 onwards once the rows are all shown again
  };
  const std::vector<Case> cases{
      {"a filter", 6,
       [this] {
         TFilterData* condition = grid->Filter()->Add();
         condition->Condition = "keep";
         condition->Column = 2;
         grid->SetFilterActive(true);
       },
       2, {"row1", "row2", "row3", "row4", "row5", "row6"}},
      {"rows inserted above", 3, [this] { grid->InsertRows(1, 1); }, 3,
       {"", "row1", "row2", "row3", "row4", "row5", "row6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetRowCount(7);
    for (int r = 1; r < 7; ++r) {
      grid->SetCells(1, r, "row" + std::to_string(r));
      grid->SetCells(2, r, r <= 2 ? "keep" : "drop");
    }
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    Form()->Show();
    grid->SetFocus();
    Place(1, 1);
    Key(VK_F2);
    ASSERT_TRUE(grid->EditPart().ValidatePending());
    grid->SetSelection(fw::TGridRect{1, c.selectedRow, 1, c.selectedRow});
    c.moveRows();
    ASSERT_EQ(grid->Row(), c.rowAfter);
    const std::string under = grid->Cells(1, c.rowAfter);
    grid->SetFocus();
    Char(VK_ESCAPE);
    EXPECT_EQ(grid->Cells(1, c.rowAfter), under);
    grid->SetFilterActive(false);
    for (size_t i = 0; i < c.column1.size(); ++i) EXPECT_EQ(grid->Cells(1, static_cast<int>(i) + 1), c.column1[i]) << i;
    grid->Free();
    grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    grid->SetColCount(5);
  }
}

// A grid whose only shown column is the node column: the edit of the node row's cell ends with its check still
// to come, and the Delete key takes the row away. No cell of that column is selected again (a node cell never
// is), so the value from before the edit is of no row now, and Escape leaves the row under the current cell
// alone.
TEST_F(KeyboardTest, EscapeAfterTheDeleteKeyRemovedTheEditedNodeRowLeavesTheNextRowAlone) {
  grid->SetColCount(2);
  grid->SetRowCount(7);
  for (int r = 1; r < 7; ++r) grid->SetCells(0, r, "row" + std::to_string(r));
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->Navigation()->SetAllowDeleteRow(true);
  grid->AddNode(1, 3);
  Form()->Show();
  grid->SetFocus();
  Place(1, 1);
  grid->HideColumn(1);
  ASSERT_EQ(grid->Col(), 0);
  Key(VK_F2);
  const fw::TRect cell = grid->CellRect(0, 1);
  const LPARAM at = MAKELPARAM((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, at);
  Key(VK_DELETE);
  ASSERT_EQ(grid->Row(), 1);
  ASSERT_EQ(grid->Cells(0, 1), "row2");
  Char(VK_ESCAPE);
  EXPECT_EQ(grid->Cells(0, 1), "row2");
}

// An edit (a program's selection during it checked it and took the value from row 3) and a program's row move
// that takes row 3 elsewhere: the value from before the edit goes with that row, so Escape leaves the row now
// under the current cell alone.
TEST_F(KeyboardTest, EscapeAfterARowMoveTookTheEditedRowAwayLeavesTheCurrentCellAlone) {
  struct Case {
    int from;
    int to;
    std::vector<std::string> column1;  // rows 1 onwards after the move
  };
  const std::vector<Case> cases{
      {2, 4, {"row1", "row3", "row4", "row2", "row5", "row6"}},  // the edited row goes up a row
      {5, 1, {"row5", "row1", "row2", "row3", "row4", "row6"}},  // and down a row
      {3, 6, {"row1", "row2", "row4", "row5", "row6", "row3"}},  // the edited row itself moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    grid->SetRowCount(7);
    for (int r = 1; r < 7; ++r) grid->SetCells(1, r, "row" + std::to_string(r));
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    Form()->Show();
    grid->SetFocus();
    Place(1, 1);
    Key(VK_F2);
    grid->SetSelection(fw::TGridRect{1, 3, 1, 3});
    grid->MoveRow(c.from, c.to);
    ASSERT_EQ(grid->Row(), 3);
    grid->SetFocus();
    Char(VK_ESCAPE);
    for (size_t i = 0; i < c.column1.size(); ++i) EXPECT_EQ(grid->Cells(1, static_cast<int>(i) + 1), c.column1[i]) << i;
    grid->Free();
    grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    grid->SetColCount(5);
  }
}

}  // namespace
}  // namespace ui::testing
