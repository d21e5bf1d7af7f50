// The fixed footer rows (FixedFooters) stay last with their texts whole through every way rows move or are
// added: a drag of a row's fixed cell onto or from a footer row, the keys that append or insert a row, the
// editor's advance and its Down key, Tab at the end, pastes with and without growing rows, and the program's
// AddRow, InsertRows, MoveRow, SwapRows and sort. Users' ways go through real messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/ole.h"
#include "framework/services/keystate.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"

namespace ui::testing {
namespace {

constexpr int kCols = 4;
constexpr int kDataRows = 4;

class FooterRowsTest : public EditingGridTest {
 protected:
  // One header row, data rows "d1" .. "d4" (column 1; "e<row>" in the others) and the footer rows
  // "sum<k>" over every column.
  void Build(int footers) {
    grid_->SetColCount(kCols);
    grid_->SetRowCount(1 + kDataRows + footers);
    for (int col = 0; col < kCols; ++col) {
      for (int row = 1; row <= kDataRows; ++row) {
        grid_->SetCells(col, row, (col == 1 ? "d" : "e") + std::to_string(row) + "." + std::to_string(col));
      }
      for (int k = 0; k < footers; ++k)
        grid_->SetCells(col, 1 + kDataRows + k, "sum" + std::to_string(k) + "." + std::to_string(col));
    }
    grid_->SetFixedFooters(footers);
  }
  std::vector<std::string> Row(int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < kCols; ++col) texts.push_back(grid_->Cells(col, row));
    return texts;
  }
  void Key(HWND window, WORD key) {
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }
  // The fixed cell of row from dragged onto the fixed cell of row to.
  void DragRow(int from, int to) {
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRowMoving});
    const fw::TRect a = grid_->CellRect(0, from);
    const fw::TRect b = grid_->CellRect(0, to);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.Left + 10, a.Top + 5));
    SendMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.Left + 10, b.Top + 5));
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(b.Left + 10, b.Top + 5));
    ProcessMessages();
  }
  // The editor opened on the current cell with F2 and the text typed into it.
  TVxInplaceEdit* Edit(const std::string& text) {
    Key(grid_->Handle(), VK_F2);
    TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
    if (editor == nullptr || !WaitForFocus(editor->Handle())) return nullptr;
    SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
    for (const char c : text) SendMessageA(editor->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
    return editor;
  }
  // Another program's text dropped at a point of the grid, rows inserted for it.
  void DropText(fw::TPoint client, const std::string& text) {
    auto* target = new TGridDropTarget(grid_);
    const auto ref = fw::ComRef<IDropTarget>::Share(target);
    grid_->DragDropSettings()->OleInsertRows = true;
    grid_->DragDropSettings()->OleAppendRows = true;
    grid_->DragDropSettings()->OleEntireRows = true;
    target->DropText(grid_->ClientToScreen(client), text);
  }
  fw::TPoint Middle(int col, int row) {
    const fw::TRect r = grid_->CellRectEx(col, row);
    return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Ctrl+V with the text on the clipboard (an empty text: with what is there).
  void Paste(const std::string& text) {
    grid_->Navigation()->SetAllowClipboardShortCuts(true);
    if (!text.empty()) fw::Clipboard()->SetAsText(text);
    SendMessageA(grid_->Handle(), WM_KEYDOWN, 'V', 1);
    ProcessMessages();
  }
};

// The key state the grid reads for Ctrl held while a key goes down.
class CtrlHeld {
 public:
  CtrlHeld() : double_(fw::KeyState, [](int key) -> SHORT { return key == VK_CONTROL ? SHORT(0x8000) : 0; }) {}

 private:
  fw::ServiceDouble<SHORT(int)> double_;
};

TEST_F(FooterRowsTest, EveryWayRowsMoveOrComeKeepsTheFooterRowsLastAndWhole) {
  const int lastData = kDataRows;  // the last data row
  struct Case {
    const char* name;
    std::function<void()> run;
    int added;                  // rows the operation adds
    const char* newText;        // a text the data rows must hold afterwards ("" for none)
    bool overwrites = false;    // a paste or drop that writes over data rows
  };
  const Case cases[] = {
      {"drag the last data row onto a footer row",
       [&] { DragRow(lastData, grid_->RowCount() - 1); }, 0, ""},
      {"drag a footer row onto a data row", [&] { DragRow(grid_->RowCount() - 1, 2); }, 0, ""},
      {"Down at the last data row",
       [&] {
         // Skipping fixed cells, Down stops at the last data row: the footer rows count as fixed.
         grid_->Navigation()->SetSkipFixedCells(false);
         grid_->Navigation()->SetAppendOnArrowDown(true);
         grid_->MoveToCell(1, lastData);
         Key(grid_->Handle(), VK_DOWN);
       },
       1, ""},
      {"Insert after the last data row",
       [&] {
         grid_->Navigation()->SetAllowInsertRow(true);
         grid_->Navigation()->SetInsertPosition(pInsertAfter);
         grid_->MoveToCell(1, lastData);
         Key(grid_->Handle(), VK_INSERT);
       },
       1, ""},
      {"Enter in the editor at the last cell",
       [&] {
         grid_->Navigation()->SetAdvanceOnEnter(true);
         grid_->Navigation()->SetAdvanceInsert(true);
         grid_->MoveToCell(kCols - 1, lastData);
         TVxInplaceEdit* editor = Edit("typed");
         ASSERT_NE(editor, nullptr);
         Key(editor->Handle(), VK_RETURN);
       },
       1, "typed"},
      {"Down in the editor at the last data row",
       [&] {
         grid_->Navigation()->SetSkipFixedCells(false);
         grid_->Navigation()->SetAppendOnArrowDown(true);
         grid_->MoveToCell(2, lastData);
         TVxInplaceEdit* editor = Edit("down");
         ASSERT_NE(editor, nullptr);
         Key(editor->Handle(), VK_DOWN);
       },
       0, "down"},
      {"Tab at the last cell",
       [&] {
         grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
         grid_->Navigation()->SetAdvanceInsert(true);
         grid_->MoveToCell(kCols - 1, lastData);
         Key(grid_->Handle(), VK_TAB);
       },
       1, ""},
      {"Ctrl+V of three lines with growing rows",
       [&] {
         grid_->Navigation()->SetAllowClipboardRowGrow(true);
         grid_->MoveToCell(1, lastData);
         const CtrlHeld ctrl;
         Paste("p1\r\np2\r\np3");
       },
       2, "p3", true},
      {"Ctrl+V of three lines without growing rows",
       [&] {
         grid_->Navigation()->SetAllowClipboardRowGrow(false);
         grid_->MoveToCell(1, lastData - 1);
         const CtrlHeld ctrl;
         Paste("p1\r\np2\r\np3");
       },
       0, "p2", true},
      {"Ctrl+V of copied cells without growing rows",
       [&] {
         grid_->Navigation()->SetAllowFmtClipboard(true);
         grid_->Navigation()->SetAllowClipboardRowGrow(false);
         grid_->CopyCellsToClipboard(TGridRect{1, 1, 2, 3});
         grid_->MoveToCell(1, lastData - 1);
         const CtrlHeld ctrl;
         Paste(std::string());
       },
       0, "d2.1", true},
      {"Ctrl+V of copied cells with growing rows",
       [&] {
         grid_->Navigation()->SetAllowFmtClipboard(true);
         grid_->CopyCellsToClipboard(TGridRect{1, 1, 2, 3});
         grid_->MoveToCell(1, lastData - 1);
         const CtrlHeld ctrl;
         Paste(std::string());
       },
       1, "d1.1", true},
      {"cells dropped on the last data row",
       [&] {
         fw::TMemoryStream block;
         grid_->WriteCellBlock(TGridRect{1, 1, 2, 3}, &block);
         auto* target = new TGridDropTarget(grid_);
         const auto ref = fw::ComRef<IDropTarget>::Share(target);
         target->DropCells(grid_->ClientToScreen(Middle(1, lastData)), &block);
       },
       0, "d1.1", true},
      {"text dropped on a footer row",
       [&] { DropText(Middle(1, grid_->RowCount() - 1), "dropped"); }, 1, "dropped"},
      {"text dropped below the last row",
       [&] {
         const fw::TRect last = grid_->CellRectEx(1, grid_->RowCount() - 1);
         DropText(fw::TPoint{last.Left + 5, last.Bottom + 10}, "below");
       },
       1, "below"},
      {"AddRow", [&] { grid_->AddRow(); }, 1, ""},
      {"InsertRows at the end", [&] { grid_->InsertRows(grid_->RowCount(), 2); }, 2, ""},
      {"InsertRows between the footer rows",
       [&] { grid_->InsertRows(grid_->RowCount() - 1, 1); }, 1, ""},
      {"MoveRow onto the last row", [&] { grid_->MoveRow(lastData, grid_->RowCount() - 1); },
       0, ""},
      {"MoveRow from the last row", [&] { grid_->MoveRow(grid_->RowCount() - 1, 1); }, 0, ""},
      {"SwapRows with the last row",
       [&] { grid_->SwapRows(lastData, grid_->RowCount() - 1); }, 0, ""},
      {"sort descending",
       [&] {
         grid_->SortSettings()->Column = 1;
         grid_->SortSettings()->Direction = sdDescending;
         grid_->QSort();
       },
       0, ""},
  };
  for (const int footers : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(footers) + " footer rows");
      grid_->Free();
      grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
      grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
      grid_->SetFocus();
      Build(footers);
      std::vector<std::vector<std::string>> footerRows;
      for (int k = 0; k < footers; ++k) footerRows.push_back(Row(1 + kDataRows + k));
      std::vector<std::string> dataKeys;
      for (int row = 1; row <= kDataRows; ++row) dataKeys.push_back(grid_->Cells(1, row));

      c.run();
      ProcessMessages();
      if (HasFatalFailure()) return;

      if (grid_->RowCount() != 1 + kDataRows + c.added + footers) {
        ADD_FAILURE() << "rows: " << grid_->RowCount();
        continue;
      }
      EXPECT_EQ(grid_->FixedFooters(), footers);
      for (int k = 0; k < footers; ++k) {
        EXPECT_EQ(Row(grid_->RowCount() - footers + k), footerRows[static_cast<std::size_t>(k)]) << "footer row " << k;
      }
      // Every data row is still among the data rows (a paste may overwrite some), and what was typed or
      // pasted landed among them.
      std::vector<std::string> keys;
      std::vector<std::string> cells;
      for (int row = 1; row < grid_->RowCount() - footers; ++row) {
        keys.push_back(grid_->Cells(1, row));
        for (const std::string& text : Row(row)) {
          cells.push_back(text);
          EXPECT_EQ(text.rfind("sum", 0), std::string::npos) << "a footer text among the data rows: " << text;
        }
      }
      const std::string newText = c.newText;
      if (newText.empty()) {
        EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string()), c.added) << "the rows added are empty";
      } else {
        EXPECT_NE(std::find(cells.begin(), cells.end(), newText), cells.end()) << newText;
      }
      // A paste or a drop writes over data rows; every other way keeps each of them.
      if (!c.overwrites) {
        for (const std::string& key : dataKeys) EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
