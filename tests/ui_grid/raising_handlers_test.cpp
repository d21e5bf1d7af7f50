// A program's handler that raises, and what other programs put on the clipboard, never leave the grid frozen,
// half-changed or crashed: the redraw lock and the switched-off filter come back, selection changes stay,
// resizes with a stored stretch column out of range go on, a count format of the wrong kind shows the plain
// count, and a damaged cell block on the clipboard is refused whole or placed whole. Through real messages
// to the grid's window and the real clipboard.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/classes/writer.h"
#include "framework/clipboard/clipboard.h"
#include "framework/controls/check_list_box.h"
#include "framework/controls/inplace_edit.h"
#include "framework/graphics/bitmap.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/keystate.h"
#include "framework/services/service.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/column_size.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {
namespace {

LPARAM At(fw::TPoint p) { return MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)); }

class RaisingHandlersTest : public GridUnitTest {
 public:
  void SetUp() override {
    GridUnitTest::SetUp();
    App().OnException = [this](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  }
  TVxStringGrid* MakeGrid(int cols, int rows, fw::TRect bounds = fw::TRect{0, 0, 380, 250}) {
    auto* grid = Make<TVxStringGrid>(bounds);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int r = 1; r < rows; ++r) {
      for (int c = 1; c < cols; ++c) grid->SetCells(c, r, std::string(1, static_cast<char>('a' + (r * 7 + c) % 26)));
    }
    grid->Handle();
    return grid;
  }
  static void Key(TVxStringGrid* grid, WORD key) {
    SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }
  // A combo editor opened by F2 on cell (1, 1) of the shown form's grid.
  void OpenComboEditor(TVxStringGrid* grid) {
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->OnGetEditorType = [](fw::TObject*, int, int, TEditorType& kind) { kind = edComboEdit; };
    Form()->Show();
    grid->SetFocus();
    grid->MoveToCell(1, 1);
    Key(grid, VK_F2);
  }
  // The grid paints again: its window's redraw is on and a paint through the window raises nothing.
  ::testing::AssertionResult Paints(TVxStringGrid* grid) {
    if (grid->UpdateCount() != 0) return ::testing::AssertionFailure() << "update count " << grid->UpdateCount();
    if ((GetWindowLongA(grid->Handle(), GWL_STYLE) & WS_VISIBLE) == 0) {
      return ::testing::AssertionFailure() << "the window's redraw is still off";
    }
    reported.clear();
    RedrawWindow(grid->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (!reported.empty()) return ::testing::AssertionFailure() << "painting raised: " << reported.front();
    if (fw::testing::PaintedPixels(grid) == 0) return ::testing::AssertionFailure() << "nothing painted";
    return ::testing::AssertionSuccess();
  }
  std::vector<std::string> reported;
};

// ---- the redraw lock ----------------------------------------------------------------------------------

TEST_F(RaisingHandlersTest, TheRedrawLockComesBackWhenAHandlerRaisesInsideIt) {
  struct Case {
    const char* name;
    std::function<void(TVxStringGrid*)> act;
  };
  const std::vector<Case> cases{
      {"an arrow key with the horizontal scroll kept",
       [](TVxStringGrid* grid) {
         grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goRowSelect});
         grid->Navigation()->SetKeepHorizScroll(true);
         grid->SetLeftCol(5);
         grid->OnSelectCell = [](fw::TObject*, int, int, bool&) { throw fw::Exception("select handler"); };
         Key(grid, VK_DOWN);
       }},
      {"End with the horizontal scroll kept, the scroll back raising",
       [](TVxStringGrid* grid) {
         grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goRowSelect});
         grid->Navigation()->SetKeepHorizScroll(true);
         grid->Navigation()->SetHomeEndKey(heFirstLastRow);
         grid->SetLeftCol(5);
         grid->OnTopLeftChanged = [grid](fw::TObject*) {
           if (grid->LeftCol() == 5) throw fw::Exception("top-left handler");
         };
         Key(grid, VK_END);
       }},
      {"a header click that sorts",
       [](TVxStringGrid* grid) {
         grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goRowSelect});
         grid->Navigation()->SetKeepHorizScroll(true);
         grid->SortSettings()->SetShow(true);
         grid->OnGetFormat = [](fw::TObject*, int, TSortStyle&, std::string&, std::string&) {
           throw fw::Exception("format handler");
         };
         const fw::TPoint p = Mid(grid, 2, 0);
         SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(p));
         SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(p));
       }},
      {"auto-sizing that measures",
       [](TVxStringGrid* grid) {
         grid->OnGetDisplText = [](fw::TObject*, int, int, std::string&) { throw fw::Exception("text handler"); };
         try {
           grid->AutoSizeCells(false, 4, 2);
         } catch (const fw::Exception& e) {
           grid->OnGetDisplText = nullptr;
           throw;
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVxStringGrid* grid = MakeGrid(20, 10);
    reported.clear();
    try {
      c.act(grid);
    } catch (const fw::Exception& e) {
      reported.push_back(e.Message());
    }
    EXPECT_FALSE(reported.empty()) << "the handler never ran";
    grid->OnSelectCell = nullptr;
    grid->OnTopLeftChanged = nullptr;
    grid->OnGetFormat = nullptr;
    grid->OnGetDisplText = nullptr;
    EXPECT_TRUE(Paints(grid));
    grid->Free();
  }
}

// ---- the filter switched off for Insert and Delete ------------------------------------------------------

TEST_F(RaisingHandlersTest, InsertAndDeleteKeysPutTheFilterBackWhenTheirHandlerRaises) {
  for (const bool insert : {true, false}) {
    SCOPED_TRACE(insert ? "Insert" : "Delete");
    TVxStringGrid* grid = MakeGrid(4, 8);
    for (int r = 1; r < 8; ++r) grid->SetCells(1, r, r % 2 == 0 ? "keep" : "drop");
    TFilterData* condition = grid->Filter()->Add();
    condition->Condition = "keep";
    condition->Column = 1;
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->RowCount(), 4);
    grid->SetRow(2);
    if (insert) {
      grid->Navigation()->SetAllowInsertRow(true);
      grid->OnAutoInsertRow = [](fw::TObject*, int) { throw fw::Exception("insert handler"); };
    } else {
      grid->Navigation()->SetAllowDeleteRow(true);
      grid->OnCanDeleteRow = [](fw::TObject*, int, bool&) { throw fw::Exception("delete handler"); };
    }
    reported.clear();
    Key(grid, insert ? VK_INSERT : VK_DELETE);
    ASSERT_EQ(reported.size(), 1u);
    // The filter is on again and applied: only the matching rows show (an inserted empty row does not match).
    EXPECT_TRUE(grid->FilterActive());
    EXPECT_EQ(grid->RowCount(), 4);
    for (int r = 1; r < grid->RowCount(); ++r) EXPECT_EQ(grid->Cells(1, r), "keep") << "row " << r;
    EXPECT_TRUE(Paints(grid));
    grid->Free();
  }
}

// A sort of a grid whose filter hides every normal row first grows the grid by its work rows, which scrolls the
// header back into place: a scroll handler that raises there stops the program's sort with the grid as it was.
TEST_F(RaisingHandlersTest, ASortWhoseWorkRowsScrollARaisingHandlerLeavesNoRowBehind) {
  TVxStringGrid* grid = MakeGrid(4, 8);
  grid->SetFixedRowAlways(true);
  grid->SortSettings()->SetShow(true);
  TFilterData* condition = grid->Filter()->Add();
  condition->Condition = "none of them";
  condition->Column = 1;
  grid->SetFilterActive(true);
  ASSERT_EQ(grid->RowCount(), 1);
  grid->OnTopLeftChanged = [](fw::TObject*) { throw fw::Exception("top-left handler"); };
  reported.clear();
  grid->SortSettings()->Column = 2;
  try {
    grid->QSort();
  } catch (const fw::Exception& e) {
    reported.push_back(e.Message());
  }
  grid->OnTopLeftChanged = nullptr;
  EXPECT_EQ(reported, std::vector<std::string>{"top-left handler"});
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(grid->NumHiddenRows(), 7);
  grid->SetFilterActive(false);
  EXPECT_EQ(grid->RowCount(), 8);
  EXPECT_TRUE(Paints(grid));
  grid->Free();
}

// The filter's only shown row removed, the current cell waits outside the grid; switching the filter off puts it
// back, and a handler of the move that raises there (the selection's, the changing events') still leaves the
// filter off with every row back (never off with its rows still hidden, nor half-way) and the current cell on a
// cell of the grid, where the next key goes. The exception reaches the caller once, and the filter switches on
// and off again afterwards.
TEST_F(RaisingHandlersTest, AFilterSwitchedOffOverARaisingSelectionReportEndsOffWithEveryRowBack) {
  const std::function<void(TVxStringGrid*)> handlers[] = {
      [](TVxStringGrid* grid) {
        grid->OnSelectCell = [](fw::TObject*, int, int, bool&) { throw fw::Exception("raised"); };
      },
      [](TVxStringGrid* grid) {
        grid->OnCellChanging = [](fw::TObject*, int, int, int, int, bool&) { throw fw::Exception("raised"); };
      },
  };
  for (std::size_t handler = 0; handler < std::size(handlers); ++handler) {
    SCOPED_TRACE(handler);
    TVxStringGrid* grid = MakeGrid(4, 8);
    grid->SetFixedRowAlways(true);
    grid->SetCells(1, 3, "kept");
    TFilterData* condition = grid->Filter()->Add();
    condition->Condition = "kept";
    condition->Column = 1;
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->RowCount(), 2);
    grid->RemoveRows(1, 1);
    ASSERT_EQ(grid->RowCount(), 1);
    handlers[handler](grid);
    reported.clear();
    try {
      grid->SetFilterActive(false);
    } catch (const fw::Exception& e) {
      reported.push_back(e.Message());
    }
    grid->OnSelectCell = nullptr;
    grid->OnCellChanging = nullptr;
    EXPECT_EQ(reported, std::vector<std::string>{"raised"});
    EXPECT_FALSE(grid->FilterActive());
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(grid->HideLevel(), 0);
    EXPECT_EQ(grid->Col(), grid->FixedCols());
    EXPECT_EQ(grid->Row(), grid->FixedRows());
    EXPECT_TRUE(Paints(grid));
    // The grid's keys work from that cell.
    Key(grid, VK_DOWN);
    EXPECT_EQ(grid->Row(), grid->FixedRows() + 1);

    grid->SetCells(1, 2, "kept");
    grid->SetFilterActive(true);
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetFilterActive(false);
    EXPECT_FALSE(grid->FilterActive());
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->HideLevel(), 0);
    grid->Free();
  }
}

// Every normal row removed, the current cell waits outside the grid; switching a filter on puts it back on the
// header first, and a handler that raises there (OnCanEditCell, asked as the cell is selected) leaves the filter
// off, as it was, never on without a level of hidden rows.
TEST_F(RaisingHandlersTest, AFilterSwitchedOnOverARaisingSelectionOfAParkedCellStaysOff) {
  TVxStringGrid* grid = MakeGrid(4, 6);
  grid->SetFixedRowAlways(true);
  grid->RemoveRows(1, 5);
  ASSERT_EQ(grid->RowCount(), 1);
  TFilterData* condition = grid->Filter()->Add();
  condition->Condition = "a";
  condition->Column = 1;
  grid->OnCanEditCell = [](fw::TObject*, int, int, bool&) { throw fw::Exception("can-edit handler"); };
  reported.clear();
  try {
    grid->SetFilterActive(true);
  } catch (const fw::Exception& e) {
    reported.push_back(e.Message());
  }
  grid->OnCanEditCell = nullptr;
  EXPECT_EQ(reported, std::vector<std::string>{"can-edit handler"});
  EXPECT_FALSE(grid->FilterActive());
  EXPECT_EQ(grid->HideLevel(), 0);
  EXPECT_TRUE(Paints(grid));
  grid->SetFilterActive(false);
  EXPECT_FALSE(grid->FilterActive());
  EXPECT_EQ(grid->HideLevel(), 0);
  grid->Free();
}

// ---- selection repaints ---------------------------------------------------------------------------------

TEST_F(RaisingHandlersTest, ACheckBoxClickOnAFilteredHotmailGridsLastRowKeepsItsSelection) {
  TVxStringGrid* grid = MakeGrid(4, 12);
  grid->MouseActions()->SetHotmailRowSelect(true);
  for (int r = 1; r < 12; ++r) grid->SetCells(1, r, r > 6 ? "keep" : "drop");
  TFilterData* condition = grid->Filter()->Add();
  condition->Condition = "keep";
  condition->Column = 1;
  grid->SetFilterActive(true);
  ASSERT_EQ(grid->RowCount(), 6);
  const int last = grid->RowCount() - 1;
  const int realRow = grid->RealRowIndex(last);
  ASSERT_GE(realRow, grid->RowCount());
  reported.clear();
  const fw::TPoint p = Mid(grid, 0, last);
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(p));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(p));
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_TRUE(grid->GetRowSelect(realRow));
  EXPECT_TRUE(Paints(grid));
}

TEST_F(RaisingHandlersTest, SelectionFlagsPastTheCountsClearWithoutRaising) {
  TVxStringGrid* grid = MakeGrid(8, 10);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->SetRowSelect(8, true);
  grid->SetColSelect(6, true);
  grid->SetRowCount(4);
  grid->SetColCount(3);
  EXPECT_NO_THROW(grid->ClearRowSelect());
  EXPECT_NO_THROW(grid->ClearColSelect());
  EXPECT_EQ(grid->GetRowSelectCount(), 0);
  grid->SetRowCount(10);
  grid->SetColCount(8);
  EXPECT_FALSE(grid->GetRowSelect(8));
  EXPECT_FALSE(grid->GetColSelect(6));
  EXPECT_TRUE(Paints(grid));
}

// ---- a press's move and a pending check -------------------------------------------------------------

// The selection report of a header's release raises: the column move the press started ends with that
// release, so the next click on a cell moves no column.
TEST_F(RaisingHandlersTest, ARaisingSelectionReportAtAHeaderReleaseLeavesNoColumnMoveRunning) {
  TVxStringGrid* grid = MakeGrid(5, 4);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goColMoving});
  for (int c = 0; c < 5; ++c) grid->SetCells(c, 0, "H" + std::to_string(c));
  grid->OnSelectionChanged = [](fw::TObject*, int, int, int, int) { throw fw::Exception("selection handler"); };
  reported.clear();
  const fw::TPoint header = Mid(grid, 2, 0);
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(header));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(header));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(grid->GridState(), fw::gsNormal);
  EXPECT_NE(GetCapture(), grid->Handle());
  grid->OnSelectionChanged = nullptr;
  const fw::TPoint cell = Mid(grid, 1, 2);
  SendMessageA(grid->Handle(), WM_MOUSEMOVE, MK_LBUTTON, At(cell));
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(cell));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(cell));
  for (int c = 0; c < 5; ++c) EXPECT_EQ(grid->Cells(c, 0), "H" + std::to_string(c)) << c;
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_TRUE(Paints(grid));
}

// A validation whose handler raises accepted nothing: the value still waits for its check, so a program's
// move of the current cell closes the editor control left open and checks the value again.
TEST_F(RaisingHandlersTest, AValidationThatRaisesOnTabLeavesTheEditorToCloseAtTheNextMove) {
  TVxStringGrid* grid = MakeGrid(5, 6);
  int checks = 0;
  grid->OnCellValidate = [&checks](fw::TObject*, int, int, std::string&, bool&) {
    if (++checks == 1) throw fw::Exception("validate handler");
  };
  OpenComboEditor(grid);
  TGridCombo* combo = grid->GetComboEditor();
  ASSERT_TRUE(grid->EditPart().NonTextEditing());
  ASSERT_EQ(grid->EditPart().EditControl(), combo);
  combo->SetText("typed");
  reported.clear();
  SendMessageA(combo->EditHandle(), WM_KEYDOWN, VK_TAB, 1);
  ASSERT_FALSE(reported.empty());
  ASSERT_EQ(checks, 1);
  grid->SetSelection(fw::TGridRect{2, 4, 2, 4});
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(grid->EditPart().NonTextEditing());
  EXPECT_FALSE(combo->Visible());
  EXPECT_EQ(grid->Cells(1, 1), "typed");
  EXPECT_TRUE(Paints(grid));
}

// The same in the text editor, typed over a cell's text: the raise accepted nothing, so Escape puts the text
// from before the edit back, and Tab again has the handler check the typed value before it is stored.
TEST_F(RaisingHandlersTest, AValidationThatRaisesOnTabLeavesTheTextEditorToCancelOrCheckAgain) {
  struct Case {
    WORD then;
    const char* cell;
    int checks;
  };
  for (const Case c : {Case{VK_ESCAPE, "before", 1}, Case{VK_TAB, "9", 2}}) {
    SCOPED_TRACE(c.then == VK_ESCAPE ? "Escape" : "Tab");
    TVxStringGrid* grid = MakeGrid(5, 6);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing, fw::goTabs});
    grid->SetCells(1, 1, "before");
    int checks = 0;
    grid->OnCellValidate = [&checks](fw::TObject*, int, int, std::string&, bool&) {
      if (++checks == 1) throw fw::Exception("validate handler");
    };
    Form()->Show();
    grid->SetFocus();
    grid->MoveToCell(1, 1);
    PostMessageA(grid->Handle(), WM_CHAR, '9', 1);
    ProcessMessages();
    fw::TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor != nullptr && grid->EditorMode() && GetFocus() == editor->Handle());
    reported.clear();
    SendMessageA(editor->Handle(), WM_KEYDOWN, VK_TAB, 1);
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_EQ(checks, 1);
    ASSERT_TRUE(grid->EditorMode());
    SendMessageA(editor->Handle(), WM_KEYDOWN, c.then, 1);
    if (c.then == VK_ESCAPE) SendMessageA(editor->Handle(), WM_CHAR, 27, 1);
    ProcessMessages();
    EXPECT_EQ(grid->Cells(1, 1), c.cell);
    EXPECT_EQ(checks, c.checks);
    EXPECT_EQ(reported.size(), 1u);
    grid->OnCellValidate = nullptr;
    grid->Free();
  }
}

// The program ends a text edit opened by a typed character (hiding or showing columns) and the check raises: the
// value still waits, measured against the text the cell held before the edit, so the next check accepts it and
// tells the change once, the typed text in the cell, whatever the focus's return to the grid did meanwhile.
TEST_F(RaisingHandlersTest, AValueWaitingAfterARaisingCheckIsToldAsAChangeWhenCheckedAgain) {
  struct Case {
    const char* name;
    std::function<void(TVxStringGrid*)> end;
  };
  const Case cases[] = {
      {"a column hidden", [](TVxStringGrid* grid) { grid->HideColumn(3); }},
      {"every column shown", [](TVxStringGrid* grid) { grid->UnHideColumnsAll(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVxStringGrid* grid = MakeGrid(5, 6);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    std::vector<std::string> heard;
    grid->OnCellValidate = [&heard](fw::TObject*, int, int, std::string& value, bool&) {
      heard.push_back("validate " + value);
      if (heard.size() == 1) throw fw::Exception("validate handler");
    };
    grid->OnCellsChanged = [&heard, grid](fw::TObject*, const fw::TRect& cells) {
      heard.push_back("changed " + grid->Cells(cells.Left, cells.Top));
    };
    Form()->Show();
    grid->SetFocus();
    grid->MoveToCell(1, 1);
    PostMessageA(grid->Handle(), WM_CHAR, '9', 1);
    ProcessMessages();
    ASSERT_TRUE(grid->EditorMode());
    // The raise reaches the program or, from the focus's return to the grid, the application's handler.
    try {
      c.end(grid);
    } catch (const fw::Exception&) {
    }
    ProcessMessages();
    grid->SetSelection(fw::TGridRect{2, 4, 2, 4});
    ProcessMessages();
    EXPECT_EQ(grid->Cells(1, 1), "9");
    EXPECT_EQ(heard, (std::vector<std::string>{"validate 9", "validate 9", "changed 9"}));
    grid->OnCellValidate = nullptr;
    grid->OnCellsChanged = nullptr;
    grid->Free();
  }
}

// A scroll whose handler raises has still scrolled: what follows a scroll is done all the same, so an editor
// control open before is closed (its cell moved away under it) and the next scroll starts from where this one
// left the grid.
TEST_F(RaisingHandlersTest, AScrollWhoseHandlerRaisesClosesAnOpenEditorControl) {
  TVxStringGrid* grid = MakeGrid(5, 40);
  OpenComboEditor(grid);
  TGridCombo* combo = grid->GetComboEditor();
  ASSERT_TRUE(grid->EditPart().NonTextEditing());
  grid->OnTopLeftChanged = [](fw::TObject*) { throw fw::Exception("top-left handler"); };
  reported.clear();
  SendMessageA(grid->Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
  grid->OnTopLeftChanged = nullptr;
  EXPECT_EQ(reported, std::vector<std::string>{"top-left handler"});
  ASSERT_GT(grid->TopRow(), 1);
  EXPECT_FALSE(grid->EditPart().NonTextEditing());
  EXPECT_FALSE(combo->Visible());
  EXPECT_TRUE(Paints(grid));
}

// The program takes the focus to the grid from its text editor and OnEditingDone raises: the edit has ended and
// its editor closes with it, the grid's answers and its windows alike; the exception goes to the application.
TEST_F(RaisingHandlersTest, ARaisingEditingDoneAsTheGridTakesTheFocusClosesTheTextEditor) {
  TVxStringGrid* grid = MakeGrid(4, 6);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  Form()->Show();
  grid->SetFocus();
  grid->MoveToCell(1, 1);
  Key(grid, VK_F2);
  fw::TInplaceEdit* editor = grid->GetInplaceEditor();
  ASSERT_TRUE(grid->Editing());
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(GetFocus(), editor->Handle());
  grid->OnEditingDone = [](fw::TObject*) { throw fw::Exception("editing done"); };
  reported.clear();
  grid->SetFocus();
  grid->OnEditingDone = nullptr;
  EXPECT_EQ(reported, std::vector<std::string>{"editing done"});
  EXPECT_FALSE(grid->Editing());
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_FALSE(IsWindowVisible(editor->Handle()));
  EXPECT_EQ(GetFocus(), grid->Handle());
}

// A program shows a hidden column while an edit waits for a check that raises: as when hiding one, the
// column comes back and the exception passes on to the program.
TEST_F(RaisingHandlersTest, AColumnShownAgainOverARaisingWriteBackIsShown) {
  TVxStringGrid* grid = MakeGrid(5, 4);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->OnGetEditorType = [](fw::TObject*, int, int, TEditorType& kind) { kind = edComboEdit; };
  grid->HideColumn(2);
  ASSERT_EQ(grid->ColCount(), 4);
  grid->OnCellValidate = [](fw::TObject*, int, int, std::string&, bool&) { throw fw::Exception("validate handler"); };
  Form()->Show();
  grid->SetFocus();
  grid->MoveToCell(1, 1);
  Key(grid, VK_F2);
  ASSERT_TRUE(grid->EditPart().NonTextEditing());
  grid->GetComboEditor()->SetText("typed");
  EXPECT_THROW(grid->UnHideColumn(2), fw::Exception);
  EXPECT_FALSE(grid->IsHiddenColumn(2));
  EXPECT_EQ(grid->ColCount(), 5);
  grid->OnCellValidate = nullptr;
  EXPECT_TRUE(Paints(grid));
}

// A program hides a column while the grid is scrolled to its last column: the shown columns' widths move one
// place left and scroll the grid, whose top-left handler raises. The column is hidden whole, each shown column
// keeps its own width, and the exception passes on to the program.
TEST_F(RaisingHandlersTest, AColumnHiddenWhileItsWidthsScrollARaisingHandlerIsHidden) {
  TVxStringGrid* grid = MakeGrid(7, 4);
  for (int c = 0; c < 7; ++c) grid->SetColWidths(c, c == 3 ? 15 : 64);
  Form()->Show();
  grid->SetFocus();
  grid->MoveToCell(1, 1);
  Key(grid, VK_END);
  ASSERT_EQ(grid->Col(), 6);
  ASSERT_GT(grid->LeftCol(), 1);
  grid->OnTopLeftChanged = [](fw::TObject*) { throw fw::Exception("top-left handler"); };
  EXPECT_THROW(grid->HideColumn(2), fw::Exception);
  grid->OnTopLeftChanged = nullptr;
  EXPECT_TRUE(grid->IsHiddenColumn(2));
  EXPECT_EQ(grid->ColCount(), 6);
  for (int c = 1; c < 6; ++c) EXPECT_EQ(grid->ColWidths(c), c == 2 ? 15 : 64) << "shown column " << c;
  EXPECT_TRUE(Paints(grid));
}

// A cut of disjunct selected rows whose change notice raises: every selected row is cleared, never a cut that
// stopped after the first, and the exception still reaches the program.
TEST_F(RaisingHandlersTest, ACutOfSelectedRowsWhoseChangeNoticeRaisesClearsEverySelectedRow) {
  TVxStringGrid* grid = MakeGrid(4, 6);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->Navigation()->SetAllowClipboardShortCuts(true);
  grid->SetRowSelect(1, true);
  grid->SetRowSelect(3, true);
  grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("cells handler"); };
  reported.clear();
  {
    const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                             [](int key) -> SHORT { return key == VK_CONTROL ? SHORT(-32768) : 0; });
    Key(grid, 'X');
  }
  EXPECT_FALSE(reported.empty());
  for (int c = 1; c < 4; ++c) {
    EXPECT_EQ(grid->Cells(c, 1), "") << c;
    EXPECT_EQ(grid->Cells(c, 3), "") << c;
    EXPECT_NE(grid->Cells(c, 2), "") << c;
  }
  grid->OnCellsChanged = nullptr;
  EXPECT_TRUE(Paints(grid));
}

// ---- a fixed cell's click, a filter choice, a paste and a program's row removal ----------------------------

// OnClick of a header cell raises: the release still runs to its end (no capture, no column move left, the
// header click sorts), and the next clicks work as ever.
TEST_F(RaisingHandlersTest, AFixedCellsClickThatRaisesStillEndsTheRelease) {
  TVxStringGrid* grid = MakeGrid(5, 5);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goColMoving});
  grid->SortSettings()->SetShow(true);
  for (int c = 0; c < 5; ++c) grid->SetCells(c, 0, "H" + std::to_string(c));
  for (int r = 1; r < 5; ++r) grid->SetCells(2, r, std::string(1, static_cast<char>('e' - r)));
  int clicks = 0;
  grid->OnClick = [&clicks](fw::TObject*) {
    if (++clicks == 1) throw fw::Exception("click handler");
  };
  reported.clear();
  const fw::TPoint header = Mid(grid, 2, 0);
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(header));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(header));
  ASSERT_EQ(reported, std::vector<std::string>{"click handler"});
  EXPECT_EQ(grid->GridState(), fw::gsNormal);
  EXPECT_NE(GetCapture(), grid->Handle());
  EXPECT_EQ(grid->SortSettings()->Column, 2);
  EXPECT_EQ(grid->Cells(2, 1), "a");
  // A click on a cell moves the current cell and no column; one on a fixed cell fires OnClick again.
  const fw::TPoint cell = Mid(grid, 1, 3);
  SendMessageA(grid->Handle(), WM_MOUSEMOVE, MK_LBUTTON, At(cell));
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(cell));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(cell));
  EXPECT_EQ(grid->Row(), 3);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(grid->Cells(c, 0), "H" + std::to_string(c)) << c;
  const int before = clicks;
  const fw::TPoint fixed = Mid(grid, 0, 2);
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(fixed));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(fixed));
  EXPECT_EQ(clicks, before + 1);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_TRUE(Paints(grid));
}

// OnFilterSelect may change the chosen condition but not refuse it: raising, the choice is applied all the
// same, the filter is on, and the list opens again at the next click on the glyph.
TEST_F(RaisingHandlersTest, AFilterChoiceWhoseHandlerRaisesIsAppliedAndTheListOpensAgain) {
  TVxStringGrid* grid = MakeGrid(4, 6);
  grid->FilterDropDownClear.clear();
  grid->FilterDropDownAuto = true;
  for (int r = 1; r < 6; ++r) grid->SetCells(2, r, r % 2 == 0 ? "x" : "y");
  int calls = 0;
  grid->OnFilterSelect = [&calls](fw::TObject*, int, int, const std::string&, std::string&) {
    if (++calls == 1) throw fw::Exception("filter select handler");
  };
  Form()->Show();
  const fw::TRect head = grid->CellRect(2, 0);
  const fw::TPoint glyph{head.Right - 8, head.Top + 5};
  auto choose = [&](const std::string& value) {
    SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(glyph));
    SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(glyph));
    TDropList* list = HookGrid::ModelOf(*grid).DropList();
    if (!list->Visible()) return false;
    const int item = list->Items()->IndexOf(value);
    SendMessageA(list->Handle(), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageA(list->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    return true;
  };
  reported.clear();
  ASSERT_TRUE(choose("y"));
  ASSERT_EQ(reported, std::vector<std::string>{"filter select handler"});
  EXPECT_TRUE(grid->FilterActive());
  EXPECT_EQ(grid->Filter()->ColumnCondition(2)->Condition, "y");
  EXPECT_EQ(grid->RowCount(), 4);
  for (int r = 1; r < grid->RowCount(); ++r) EXPECT_EQ(grid->Cells(2, r), "y") << r;
  EXPECT_EQ(grid->FilterDropDownColumn, -1);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_TRUE(Paints(grid));
  ASSERT_TRUE(choose("y")) << "the glyph closed a list that was not open";
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(reported.empty());
}

// OnFilterCheck may change a ticked value's condition but not take the tick back: raising, every ticked value
// filters and the filter is on.
TEST_F(RaisingHandlersTest, AFilterTickWhoseHandlerRaisesIsAppliedWithTheOtherTicks) {
  TVxStringGrid* grid = MakeGrid(4, 7);
  grid->FilterDropDownClear.clear();
  grid->FilterDropDownAuto = true;
  grid->FilterDropDownCheck = true;
  for (int r = 1; r < 7; ++r) grid->SetCells(2, r, std::string(1, "xyz"[r % 3]));
  int calls = 0;
  grid->OnFilterCheck = [&calls](fw::TObject*, int, int, const std::string&, std::string&, fw::TCheckListBox*) {
    if (++calls == 1) throw fw::Exception("filter check handler");
  };
  Form()->Show();
  const fw::TRect head = grid->CellRect(2, 0);
  const fw::TPoint glyph{head.Right - 8, head.Top + 5};
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(glyph));
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, At(glyph));
  TDropCheckList* list = HookGrid::ModelOf(*grid).DropCheckList();
  ASSERT_TRUE(list->Visible());
  list->SetChecked(list->Items()->IndexOf("x"), true);
  // The user ticks "y" by its box; the list tells a click away from it by where the cursor is.
  const int y = list->Items()->IndexOf("y");
  RECT item{};
  SendMessageA(list->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(y), reinterpret_cast<LPARAM>(&item));
  POINT box{item.left + 7, (item.top + item.bottom) / 2};
  POINT screen = box;
  ClientToScreen(list->Handle(), &screen);
  SetCursorPos(screen.x, screen.y);
  reported.clear();
  SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x, box.y));
  SendMessageA(list->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
  ProcessMessages();
  ASSERT_TRUE(list->Checked(y));
  ASSERT_EQ(reported, std::vector<std::string>{"filter check handler"});
  EXPECT_TRUE(grid->FilterActive());
  EXPECT_EQ(grid->Filter()->Count(), 2);
  EXPECT_EQ(grid->RowCount(), 5);
  for (int r = 1; r < grid->RowCount(); ++r) EXPECT_NE(grid->Cells(2, r), "z") << r;
  EXPECT_TRUE(Paints(grid));
}

// A paste whose per-cell handler raises stops there, and ends the change sequence it began: the recorder
// holds no open sequence, and the next paste records one of its own.
TEST_F(RaisingHandlersTest, APasteWhoseCellHandlerRaisesEndsItsUndoSequence) {
  TVxStringGrid* grid = MakeGrid(5, 5);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->Navigation()->SetAllowClipboardShortCuts(true);
  auto* recorder = fw::Create<TVxGridUndoRedo>(Form());
  grid->SetUndoRedo(recorder);
  int calls = 0;
  grid->OnClipboardBeforePasteCell = [&calls](fw::TObject*, int, int, std::string&, bool&) {
    if (++calls == 2) throw fw::Exception("paste cell handler");
  };
  fw::Clipboard()->SetAsText("p\tq\r\nr\ts");
  auto markers = [recorder] {
    std::string out;
    for (int i = 0; i < recorder->Items()->Count(); ++i) {
      const TUndoRedoItem* item = recorder->Items()->Items(i);
      if (item->SequenceStart) out += "<";
      if (item->SequenceStop) out += ">";
    }
    return out;
  };
  const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                           [](int key) -> SHORT { return key == VK_CONTROL ? SHORT(-32768) : 0; });
  grid->SetSelection(fw::TGridRect{1, 1, 1, 1});
  reported.clear();
  Key(grid, 'V');
  ASSERT_EQ(reported, std::vector<std::string>{"paste cell handler"});
  EXPECT_EQ(grid->Cells(1, 1), "p");
  EXPECT_EQ(markers(), "<>");
  Key(grid, 'V');
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(markers(), "<><>");
  EXPECT_EQ(grid->Cells(2, 2), "s");
  EXPECT_TRUE(Paints(grid));
}

// A program removes rows while the current cell's moves raise: the rows go whole, with their cell objects,
// the exception reaches the program once, and the next key moves the current cell.
TEST_F(RaisingHandlersTest, RowsRemovedWhileTheCurrentCellsMoveRaisesAreGoneWhole) {
  struct Case {
    const char* name;
    int raiseOn;  // the call of OnSelectCell that raises
  };
  const Case cases[] = {{"the check before the rows go", 1}, {"the move after the rows went", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVxStringGrid* grid = MakeGrid(4, 8);
    for (int r = 1; r < 8; ++r) grid->SetCells(1, r, "r" + std::to_string(r));
    grid->MoveToCell(1, 6);
    int calls = 0;
    grid->OnSelectCell = [&calls, &c](fw::TObject*, int, int, bool&) {
      if (++calls == c.raiseOn) throw fw::Exception("select handler");
    };
    EXPECT_THROW(grid->RemoveRowsEx(2, 2), fw::Exception);
    ASSERT_EQ(grid->RowCount(), 6);
    std::vector<std::string> rows;
    for (int r = 1; r < 6; ++r) rows.push_back(grid->Cells(1, r));
    EXPECT_EQ(rows, (std::vector<std::string>{"r1", "r4", "r5", "r6", "r7"}));
    EXPECT_EQ(grid->UpdateCount(), 0);
    EXPECT_GE(grid->Row(), 1);
    EXPECT_LT(grid->Row(), 6);
    const int row = grid->Row();
    reported.clear();
    Key(grid, VK_UP);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(grid->Row(), row - 1);
    EXPECT_TRUE(Paints(grid));
    grid->Free();
  }
}

// ---- sizing ---------------------------------------------------------------------------------------------

TEST_F(RaisingHandlersTest, AStoredStretchColumnAReducedCountTookAwayStretchesNothingOnResize) {
  TVxStringGrid* grid = MakeGrid(6, 5);
  grid->ColumnSize()->StretchColumn = 4;
  grid->ColumnSize()->SetStretch(true);
  grid->SetColCount(3);
  const int widthBefore = grid->ColWidths(2);
  reported.clear();
  grid->SetBounds(0, 0, 300, 200);
  SendMessageA(grid->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(280, 180));
  grid->SizeWithForm = true;
  Form()->SetBounds(0, 0, 450, 320);
  ProcessMessages();
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_EQ(grid->ColWidths(2), widthBefore);
  // Asked for by the program, the column out of range is still an error.
  EXPECT_THROW(grid->StretchColumn(4), EVxGridError);
  EXPECT_TRUE(Paints(grid));
}

// ---- ungrouping ------------------------------------------------------------------------------------------

// Ungrouping whose change notice raises as the header and summary rows are cleared: every one of them goes all
// the same, the data rows get their column back, and the exception still reaches the program.
TEST_F(RaisingHandlersTest, AnUngroupWhoseChangeNoticeRaisesTakesEveryGroupRowOut) {
  TVxStringGrid* grid = MakeGrid(4, 5);
  for (int r = 1; r < 5; ++r) {
    grid->SetCells(1, r, "r" + std::to_string(r));
    grid->SetCells(2, r, r < 3 ? "x" : "y");
  }
  grid->Grouping()->Summary = true;
  grid->Group(2);
  ASSERT_GT(grid->RowCount(), 7);
  grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("cells handler"); };
  EXPECT_THROW(grid->UnGroup(), fw::Exception);
  grid->OnCellsChanged = nullptr;
  EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
  ASSERT_EQ(grid->RowCount(), 5);
  // Each row with its value back, in the order the grouping's sort gave them.
  std::vector<std::string> rows;
  for (int r = 1; r < 5; ++r) {
    EXPECT_FALSE(grid->RowIsNode(r)) << r;
    EXPECT_FALSE(grid->IsSummaryRow(r)) << r;
    rows.push_back(grid->Cells(1, r) + grid->Cells(2, r));
  }
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"r1x", "r2x", "r3y", "r4y"}));
  EXPECT_TRUE(Paints(grid));
}

// ---- the group count's format ---------------------------------------------------------------------------

TEST_F(RaisingHandlersTest, AGroupCountFormatOfTheWrongKindShowsThePlainCount) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {{"", " (2)"}, {" [%d]", " [2]"}, {" %s rows", " (2)"}, {" %d of %d", " (2)"}, {" %", " (2)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    TVxStringGrid* grid = MakeGrid(4, 5);
    for (int r = 1; r < 5; ++r) grid->SetCells(2, r, r < 3 ? "x" : "y");
    grid->Grouping()->ShowGroupCount = true;
    grid->Grouping()->GroupCountFormat = c.format;
    grid->Group(2);
    ASSERT_TRUE(grid->RowIsNode(1));
    std::string text;
    EXPECT_NO_THROW(grid->GetDisplText(1, 1, text));
    EXPECT_EQ(text, c.expected);
    EXPECT_TRUE(Paints(grid));
    grid->Free();
  }
}

// ---- damaged cell blocks on the clipboard ---------------------------------------------------------------

class DamagedBlockTest : public RaisingHandlersTest {
 public:
  // Writes records into the block being built.
  template <class Record>
  void Write(Record* record) {
    fw::TWriter(&block_).WriteComponent(record);
  }
  void Header(int cols, int rows, const std::string& widths, const std::string& heights) {
    auto* header = fw::Create<TGridPropIO>(nullptr);
    header->ColCount = cols;
    header->RowCount = rows;
    header->ColWidths = widths;
    header->RowHeights = heights;
    Write(header);
    header->Free();
  }
  void Cell(int col, int row, const std::string& text, bool hasProp) {
    auto* cell = fw::Create<TGridCellIO>(nullptr);
    cell->Col = static_cast<std::uint16_t>(col);
    cell->Row = static_cast<std::uint16_t>(row);
    cell->Cell = text;
    cell->HasProp = hasProp;
    Write(cell);
    cell->Free();
  }
  // Puts the block on the clipboard and presses Ctrl+V in the grid at (col, row).
  void PasteWithCtrlV(TVxStringGrid* grid, int col, int row) {
    const auto* bytes = static_cast<const char*>(block_.Memory());
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(block_.Size()));
    std::memcpy(GlobalLock(handle), bytes, static_cast<std::size_t>(block_.Size()));
    GlobalUnlock(handle);
    fw::Clipboard()->Open();
    fw::Clipboard()->Clear();
    fw::Clipboard()->SetAsHandle(GridCellsClipboardFormat(), handle);
    fw::Clipboard()->Close();
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->SetSelection(fw::TGridRect{col, row, col, row});
    const fw::ServiceDouble<SHORT(int)> ctrlHeld(fw::KeyState, [](int key) -> SHORT {
      return key == VK_CONTROL ? static_cast<SHORT>(0x8000) : 0;
    });
    reported.clear();
    SendMessageA(grid->Handle(), WM_KEYDOWN, 'V', 1);
  }
  fw::TMemoryStream block_;
};

TEST_F(DamagedBlockTest, ABlockWhoseSizeItsCellsDoNotBearOutIsRefusedWithNothingChanged) {
  struct Case {
    const char* name;
    int cols;
    int rows;
    const char* widths;
    int cells;
  };
  const Case cases[] = {{"50 million rows claimed", 1, 50000000, "64", 2},
                        {"more cells than claimed", 1, 1, "64", 3},
                        {"a negative size", -2, 1, "64", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    block_.Clear();
    Header(c.cols, c.rows, c.widths, "20");
    for (int i = 0; i < c.cells; ++i) Cell(0, i, "pasted", false);
    TVxStringGrid* grid = MakeGrid(5, 6);
    grid->Navigation()->SetAllowClipboardRowGrow(true);
    PasteWithCtrlV(grid, 1, 1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported.front().find("cell block"), std::string::npos) << reported.front();
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(grid->ColCount(), 5);
    for (int r = 1; r < 6; ++r) EXPECT_NE(grid->Cells(1, r), "pasted");
    EXPECT_TRUE(Paints(grid));
    grid->Free();
  }
}

TEST_F(DamagedBlockTest, DamagedSpansArePlacedFittedToTheGridAndPaintWithoutRecursing) {
  // A 3 x 1 block: a covered cell pointing at itself, one claiming an area far past the grid, and a
  // covered cell pointing left of the grid's first column.
  Header(3, 1, "64,64,64", "20");
  const struct {
    bool base;
    int spanX;
    int spanY;
  } spans[] = {{false, 0, 0}, {true, 500, 70000}, {false, 9, 0}};
  auto* props = fw::Create<TGridCellPropIO>(nullptr, nullptr);
  for (int c = 0; c < 3; ++c) {
    Cell(c, 0, "s" + std::to_string(c), true);
    props->CellProperties()->IsBaseCell = spans[c].base;
    props->CellProperties()->CellSpanX = spans[c].spanX;
    props->CellProperties()->CellSpanY = spans[c].spanY;
    props->HasGraphic = false;
    Write(props);
  }
  props->Free();
  TVxStringGrid* grid = MakeGrid(6, 6);
  PasteWithCtrlV(grid, 1, 2);
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_EQ(grid->GetRawCellText(1, 2), "s0");
  EXPECT_EQ(grid->GetRawCellText(3, 2), "s2");
  EXPECT_TRUE(grid->IsBaseCell(1, 2));
  EXPECT_FALSE(grid->IsMergedCell(1, 2));
  // Cut to the grid's last column and row, the area would claim cells of which none leads back to it: it is
  // no area.
  EXPECT_EQ(grid->CellSpan(2, 2), (fw::TPoint{0, 0}));
  EXPECT_FALSE(grid->IsMergedCell(2, 2));
  EXPECT_TRUE(grid->IsBaseCell(3, 2));
  EXPECT_TRUE(Paints(grid));

  // A 2 x 2 area pasted at the last column is cut to that column, and stays an area of the cells it holds.
  block_.Clear();
  Header(2, 2, "64,64", "20,20");
  props = fw::Create<TGridCellPropIO>(nullptr, nullptr);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      Cell(c, r, "area", true);
      const bool base = c == 0 && r == 0;
      props->CellProperties()->IsBaseCell = base;
      props->CellProperties()->CellSpanX = base ? 1 : c;
      props->CellProperties()->CellSpanY = base ? 1 : r;
      props->HasGraphic = false;
      Write(props);
    }
  }
  props->Free();
  grid->Navigation()->SetAllowClipboardColGrow(false);
  PasteWithCtrlV(grid, 5, 2);
  ASSERT_EQ(grid->ColCount(), 6);
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_EQ(grid->CellSpan(5, 2), (fw::TPoint{0, 1}));
  EXPECT_EQ(grid->BaseCellOf(5, 3), (fw::TPoint{5, 2}));
  EXPECT_TRUE(Paints(grid));
}

TEST_F(DamagedBlockTest, AnObjectTheRecordSaysWasNotMadeIsNotMade) {
  Header(1, 1, "64", "20");
  Cell(0, 0, "picture", true);
  auto* props = fw::Create<TGridCellPropIO>(nullptr, nullptr);
  props->HasGraphic = true;
  Write(props);
  props->Free();
  auto* graphic = fw::Create<TGridGraphicIO>(nullptr);
  graphic->CellGraphic()->CellType = ctBitmap;
  graphic->CellGraphic()->CellCreated = false;
  Write(graphic);
  graphic->Free();
  auto* bitmap = fw::Create<TGridBMPIO>(nullptr);
  bitmap->Bitmap()->SetSize(4, 4);
  Write(bitmap);
  bitmap->Free();
  TVxStringGrid* grid = MakeGrid(4, 4);
  PasteWithCtrlV(grid, 1, 1);
  EXPECT_TRUE(reported.empty()) << reported.front();
  EXPECT_EQ(grid->GetRawCellText(1, 1), "picture");
  const TCellGraphic* placed = grid->GetCellGraphic(1, 1);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->CellType, ctBitmap);
  EXPECT_FALSE(placed->CellCreated);
  EXPECT_EQ(placed->CellContent.As<fw::TBitmap>(), nullptr);
  EXPECT_TRUE(Paints(grid));
}

}  // namespace
}  // namespace ui::testing
