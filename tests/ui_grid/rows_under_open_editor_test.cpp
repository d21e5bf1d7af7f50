// Rows that leave, come back or change places while a cell is being edited, whichever call moves them: the
// editor writes its value back first, into the row it was opened on, and no other row takes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "ui/grid/settings/filter_data.h"

namespace ui::testing {
namespace {

using RowsUnderOpenEditorTest = OneHiddenColumnTest;

// Real row 3's cell in real column 4 (shown column 3) is edited, "typed" is typed, then the rows change; the
// edit is ended and every row shown again. Only real row 3, told by its column-0 text, holds "typed".
TEST_F(RowsUnderOpenEditorTest, AnOpenEditorsValueStaysWithItsRowWhicheverCallMovesTheRows) {
  const auto hideFirstRow = [](TVxStringGrid* g) {
    g->Filter()->Clear();
    TFilterData* condition = g->Filter()->AddCondition();
    condition->Column = 0;
    condition->Condition = "!c0r1";
  };
  const struct {
    const char* Name;
    std::function<void(TVxStringGrid*)> Change;
  } entries[] = {
      {"FilterActive", [&](TVxStringGrid* g) { hideFirstRow(g); g->SetFilterActive(true); }},
      {"ApplyFilter", [&](TVxStringGrid* g) { hideFirstRow(g); g->ApplyFilter(); }},
      {"NarrowDown", [](TVxStringGrid* g) { g->NarrowDown("c0r3", 0); }},
      {"HideRows", [](TVxStringGrid* g) { g->HideRows(1, 1); }},
      {"RemoveRows", [](TVxStringGrid* g) { g->RemoveRows(1, 1); }},
      {"InsertRows", [](TVxStringGrid* g) { g->InsertRows(1, 1); }},
      {"MoveRow", [](TVxStringGrid* g) { g->MoveRow(1, 4); }},
      {"SwapRows", [](TVxStringGrid* g) { g->SwapRows(1, 3); }},
      {"QSort", [](TVxStringGrid* g) {
         g->SortSettings()->Column = 0;
         g->SortSettings()->Direction = sdDescending;
         g->QSort();
       }},
  };
  constexpr int kEditedRow = 3;
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.Name);
    grid_->SetRowCount(kRows);
    Arrange(HiddenLayout{"", {1}, kShownCol, kRealCol, kEditedRow});
    grid_->SetCells(kRealCol, kEditedRow, Address(kRealCol, kEditedRow));
    grid_->MoveToCell(kShownCol, kEditedRow);
    grid_->SetFocus();
    grid_->ShowCellEdit();
    ProcessMessages();
    ASSERT_TRUE(grid_->EditorMode());
    Type(L"typed");
    entry.Change(grid_);
    ProcessMessages();
    if (grid_->EditorMode()) Key(GetFocus(), VK_RETURN);
    grid_->HideCellEditor();
    grid_->SetFilterActive(false);
    grid_->RemoveAllFilters();
    // The edited cell holds what was typed, every other its own row's address (a row told by its column-0
    // text; a row put in holds nothing).
    std::string edited;
    std::string misplaced;
    for (int row = 0; row < grid_->RowCount(); ++row) {
      const std::string rowName = grid_->Cells(0, row);
      const std::string rowPart = rowName.size() > 2 ? rowName.substr(2) : std::string();
      for (int col = 1; col < kCols; ++col) {
        const std::string text = grid_->Cells(col, row);
        if (rowName == Address(0, kEditedRow) && col == kRealCol) {
          edited = text;
        } else if (text != (rowPart.empty() ? std::string() : "c" + std::to_string(col) + rowPart)) {
          misplaced += " " + text + " in the row of " + rowName;
        }
      }
    }
    EXPECT_EQ(edited, "typed");
    EXPECT_EQ(misplaced, "");
  }
}

}  // namespace
}  // namespace ui::testing
