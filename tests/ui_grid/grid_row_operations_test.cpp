// Inserting, removing, clearing and moving rows and columns of the string grid: texts, heights, hidden
// columns' cells and embedded-control indices travel with their lines, side lists follow, and every cell
// property object is freed exactly once (they count their destruction, also in hidden columns).
#include <windows.h>

#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/counted_cell_props.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {
namespace {

using RowOpsTest = fw::testing::StdControlTest;

// Each cell holds "c<col>r<row>" over every real column.
void FillAddressedCells(TVxStringGrid* grid) {
  for (int row = 0; row < grid->RowCount(); ++row) {
    for (int col = 0; col < grid->GetColCountEx(); ++col) {
      grid->SetRawCellText(col, row, "c" + std::to_string(col) + "r" + std::to_string(row));
    }
  }
}

std::string AddressText(int col, int row) { return "c" + std::to_string(col) + "r" + std::to_string(row); }

std::vector<std::string> RawColumn(TVxStringGrid* grid, int col) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->GetRawCellText(col, row));
  return texts;
}

TEST_F(RowOpsTest, InsertedRowsAreEmptyAndTheRowsBelowCarryTheirCellsControlsAndMarks) {
  auto* grid = Make<TVxStringGrid>();
  FillAddressedCells(grid);
  for (int row = 0; row < 10; ++row) grid->SetRowHeights(row, 30 + row);
  HookGrid::ModelOf(*grid).ControlList()->Add(1, 5, nullptr);
  HookGrid::ModelOf(*grid).ControlList()->Add(1, 2, nullptr);
  grid->ShowModified()->SetEnabled(true);
  grid->SetRowModified(6, true);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->SetRowSelect(8, true);

  grid->InsertRows(3, 2, true);
  ASSERT_EQ(grid->RowCount(), 12);
  for (int row : {3, 4}) {
    EXPECT_EQ(grid->GetRawCellText(2, row), "") << row;
    EXPECT_EQ(grid->RowHeights(row), grid->DefaultRowHeight()) << row;
  }
  for (int row = 3; row <= 9; ++row) {
    EXPECT_EQ(grid->GetRawCellText(2, row + 2), AddressText(2, row)) << row;
    EXPECT_EQ(grid->RowHeights(row + 2), 30 + row) << row;
  }
  EXPECT_EQ(grid->GetRawCellText(2, 2), AddressText(2, 2));
  EXPECT_EQ(HookGrid::ModelOf(*grid).ControlList()->GetItem(0)->Row.Index(), 7);
  EXPECT_EQ(HookGrid::ModelOf(*grid).ControlList()->GetItem(1)->Row.Index(), 2);
  EXPECT_TRUE(grid->GetRowModified(8));
  EXPECT_FALSE(grid->GetRowModified(6));
  // The selection flag follows its row; the new rows start unselected.
  EXPECT_TRUE(grid->GetRowSelect(10));
  EXPECT_FALSE(grid->GetRowSelect(8));
  EXPECT_FALSE(grid->GetRowSelect(3));
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "10");
}

TEST_F(RowOpsTest, TheFloatingFooterRowStaysLastThroughInsertionsAppendsAndRemovals) {
  auto* grid = Make<HookGrid>();
  FillAddressedCells(grid);
  int destroyed = 0;
  auto* footerProps = new CountedProps(grid, 1, 9, &destroyed);
  grid->ReplaceCellProperties(1, 9, footerProps);
  grid->FloatingFooter()->SetVisible(true);
  ASSERT_EQ(grid->FixedFooters(), 1);

  const auto expectFooterLast = [&](int rows) {
    ASSERT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(grid->GetRawCellText(2, rows - 1), AddressText(2, 9));
    EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{rows - 1}), footerProps);
  };
  grid->InsertRows(3, 2, true);
  expectFooterLast(12);
  EXPECT_EQ(grid->GetRawCellText(2, 10), AddressText(2, 8));
  grid->SetCells(2, 10, "last data row");
  grid->Model().AppendEmptyRow();  // just above the footer row, empty
  expectFooterLast(13);
  EXPECT_EQ(grid->GetRawCellText(2, 11), "");
  EXPECT_EQ(grid->GetRawCellText(2, 10), "last data row");
  grid->RemoveRowsEx(2, 1);
  expectFooterLast(12);
  grid->RemoveRowsShift(2, 1);
  expectFooterLast(11);
  grid->RemoveRows(2, 1);
  expectFooterLast(10);
  EXPECT_TRUE(grid->FloatingFooter()->Visible());
  EXPECT_EQ(grid->FixedFooters(), 1);
  EXPECT_EQ(destroyed, 0);
  grid->Free();
  EXPECT_EQ(destroyed, 1);
}

// Rows 2..6 hold counted properties in column 1 and in column 3, which is hidden.
struct CountedRows {
  CountedRows(TVxStringGrid* grid) : grid(grid) {
    FillAddressedCells(grid);
    for (int row = 2; row <= 6; ++row) {
      for (int col : {1, 3}) grid->ReplaceCellProperties(col, row, new CountedProps(grid, col, row, &destroyed));
    }
    grid->HideColumn(3);
  }
  TVxStringGrid* grid;
  int destroyed = 0;
};

TEST_F(RowOpsTest, EachRemovalFreesTheRemovedRowsPropertiesOnceAndMovesTheRestUp) {
  struct Case {
    const char* name;
    void (TVxStringGrid::*remove)(int, int);
  };
  const Case cases[] = {
      {"RemoveRows", &TVxStringGrid::RemoveRows},
      {"RemoveRowsEx", &TVxStringGrid::RemoveRowsEx},
      {"RemoveRowsShift", &TVxStringGrid::RemoveRowsShift},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountedRows rows(Make<TVxStringGrid>());
    TVxStringGrid* grid = rows.grid;
    const TCellProperties* kept = grid->GetCellProperties(3, 5);

    (grid->*c.remove)(3, 2);
    EXPECT_EQ(rows.destroyed, 4);  // rows 3 and 4, the hidden column included
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(grid->GetRawCellText(1, 3), AddressText(1, 5));
    EXPECT_EQ(grid->GetRawCellText(3, 3), AddressText(3, 5));  // the hidden column's cells moved with their row
    EXPECT_EQ(grid->GetCellProperties(3, 3), kept);
    EXPECT_EQ(grid->GetRawCellText(1, 7), AddressText(1, 9));

    // The rows left behind at the end hold nothing: grown back, they are empty.
    grid->SetRowCount(10);
    for (int row : {8, 9}) {
      for (int col : {1, 3}) {
        EXPECT_FALSE(grid->HasCellProperties(col, row)) << col << "," << row;
        EXPECT_EQ(grid->GetRawCellText(col, row), "") << col << "," << row;
      }
    }
    grid->ClearRows(0, grid->RowCount());
    EXPECT_EQ(rows.destroyed, 10);
    grid->Free();
    EXPECT_EQ(rows.destroyed, 10);
  }
}

TEST_F(RowOpsTest, RemovalsCutAtTheLastRowAndKeepTheCurrentCellInTheGrid) {
  auto* grid = Make<TVxStringGrid>();
  FillAddressedCells(grid);
  // The current cell on the last normal row moves to the new last normal row.
  grid->MoveToCell(1, 9);
  grid->RemoveRowsEx(9, 1);
  EXPECT_EQ(grid->RowCount(), 9);
  EXPECT_EQ(grid->Row(), 8);
  // A count past the end removes the rows that are there only.
  grid->RemoveRowsEx(7, 5);
  EXPECT_EQ(grid->RowCount(), 7);
  grid->RemoveRowsShift(6, 4);
  EXPECT_EQ(grid->RowCount(), 6);
  grid->RemoveRows(5, 3);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(RawColumn(grid, 2), (std::vector<std::string>{AddressText(2, 0), AddressText(2, 1), AddressText(2, 2),
                                                          AddressText(2, 3), AddressText(2, 4)}));
  grid->RemoveRowsEx(5, 1);  // at the row count: nothing
  EXPECT_EQ(grid->RowCount(), 5);

  // Removing every normal row of a grid that keeps its header row leaves the selection hidden outside it.
  grid->SetFixedRowAlways(true);
  grid->MoveToCell(2, 3);
  grid->RemoveRowsEx(1, 4);
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_GE(grid->Selection().Top, grid->RowCount());
  EXPECT_GE(grid->Selection().Left, grid->ColCount());
}

TEST_F(RowOpsTest, SelectionFlagsLeaveWithTheirRowsAndTheSelectedRowsGo) {
  auto* grid = Make<TVxStringGrid>();
  FillAddressedCells(grid);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  for (int row : {2, 4, 7}) grid->SetRowSelect(row, true);

  grid->RemoveRows(4, 1);  // takes its flag with it
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "2,6");
  grid->RemoveRowsEx(1, 1);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "1,5");
  grid->RemoveRowsShift(0, 1);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "0,4");
  EXPECT_TRUE(grid->GetRowSelect(4));
  EXPECT_FALSE(grid->GetRowSelect(3));

  // Removing the selected rows: rows 2 and 4 (the texts of rows 5 and 7 at the start) go.
  grid->SetRowSelect(0, false);
  grid->SetRowSelect(2, true);
  grid->RemoveSelectedRows();
  EXPECT_EQ(RawColumn(grid, 1), (std::vector<std::string>{AddressText(1, 2), AddressText(1, 3), AddressText(1, 6),
                                                          AddressText(1, 8), AddressText(1, 9)}));
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->Count(), 0);
}

// Persistent row marks are kept by real row: a shown row removed below hidden rows takes its own mark with it
// (not a hidden row's), and the marks below move up by one, whichever way the row goes.
TEST_F(RowOpsTest, PersistentRowMarksFollowTheirRealRowsPastHiddenRows) {
  const struct {
    const char* what;
    void (*remove)(TVxStringGrid*);  // shown row 2 (real row 4)
  } cases[] = {
      {"RemoveRows", [](TVxStringGrid* g) { g->RemoveRows(2, 1); }},
      {"RemoveRowsEx", [](TVxStringGrid* g) { g->RemoveRowsEx(2, 1); }},
      {"RemoveRowsShift", [](TVxStringGrid* g) { g->RemoveRowsShift(2, 1); }},
      {"the Delete key",
       [](TVxStringGrid* g) {
         g->Navigation()->SetAllowDeleteRow(true);
         g->MoveToCell(1, 2);
         SendMessageA(g->Handle(), WM_KEYDOWN, VK_DELETE, 1);
         SendMessageA(g->Handle(), WM_KEYUP, VK_DELETE, static_cast<LPARAM>(0xC0000001));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* grid = Make<TVxStringGrid>();
    FillAddressedCells(grid);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->MouseActions()->SetRowSelectPersistent(true);
    grid->HideRows(2, 3);  // shown row 2 is real row 4
    ASSERT_EQ(grid->RealRowIndex(2), 4);
    grid->SetRowSelect(4, true);
    grid->SetRowSelect(6, true);
    c.remove(grid);
    ASSERT_EQ(grid->RowCount() + grid->NumHiddenRows(), 9);
    EXPECT_EQ(grid->GetRawCellText(1, 2), AddressText(1, 5));  // real row 4 went, not another
    std::vector<int> marked;
    for (int row = 0; row < 9; ++row) {
      if (grid->GetRowSelect(row)) marked.push_back(row);
    }
    EXPECT_EQ(marked, std::vector<int>{5});
    EXPECT_EQ(grid->GetRowSelectCount(), 1);
    EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "5");
    grid->Free();
  }
}

TEST_F(RowOpsTest, RemovedColumnsAreCutAtTheLastColumnAndHiddenOnesLeaveTheHiddenCount) {
  auto* grid = Make<TVxStringGrid>();
  FillAddressedCells(grid);
  for (int col = 0; col < 5; ++col) grid->SetColWidths(col, 40 + col);
  grid->RemoveCols(3, 10);
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(grid->GetRawCellText(2, 1), AddressText(2, 1));

  grid->SetColCount(5);
  FillAddressedCells(grid);
  int destroyed = 0;
  grid->ReplaceCellProperties(1, 2, new CountedProps(grid, 1, 2, &destroyed));
  grid->HideColumn(1);
  grid->RemoveCols(1, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(grid->NumHiddenColumns(), 0);
  EXPECT_EQ(grid->ColCount(), 4);
  EXPECT_EQ(grid->GetRawCellText(1, 2), AddressText(2, 2));
  EXPECT_EQ(grid->GetRawCellText(3, 2), AddressText(4, 2));

  // Inserted columns are empty and shown; a hidden column after them moves with its flag.
  grid->HideColumn(2);
  grid->InsertCols(1, 2);
  EXPECT_EQ(grid->ColCount(), 5);
  EXPECT_EQ(grid->GetColCountEx(), 6);
  EXPECT_EQ(grid->GetRawCellText(1, 2), "");
  EXPECT_EQ(grid->GetRawCellText(3, 2), AddressText(2, 2));
  EXPECT_TRUE(grid->IsHiddenColumn(4));
  EXPECT_FALSE(grid->IsHiddenColumn(2));
  EXPECT_EQ(grid->GetRawCellText(4, 2), AddressText(3, 2));
}

TEST_F(RowOpsTest, AColumnRemovalWhoseChangeHandlerRaisesStillTakesTheColumnOut) {
  auto* grid = Make<TVxStringGrid>();
  FillAddressedCells(grid);
  // The removal is told once the column has gone; the handler that raises there finds it gone.
  grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("handler failed"); };
  EXPECT_THROW(grid->RemoveCols(1, 1), fw::Exception);
  EXPECT_EQ(grid->ColCount(), 4);
  EXPECT_EQ(grid->GetRawCellText(0, 2), AddressText(0, 2));
  EXPECT_EQ(grid->GetRawCellText(1, 2), AddressText(2, 2));
  EXPECT_EQ(grid->GetRawCellText(3, 2), AddressText(4, 2));
}

TEST_F(RowOpsTest, MovingColumnsAndRowsMovesTheControlIndices) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(6);
  TControlList* controls = HookGrid::ModelOf(*grid).ControlList();
  controls->Add(3, 1, nullptr);
  controls->Add(1, 1, nullptr);
  controls->Add(5, 1, nullptr);
  grid->MoveColumn(1, 4);
  EXPECT_EQ(controls->GetItem(0)->Col.Index(), 2);
  EXPECT_EQ(controls->GetItem(1)->Col.Index(), 4);
  EXPECT_EQ(controls->GetItem(2)->Col.Index(), 5);
  EXPECT_EQ(HookGrid::ModelOf(*grid).ColumnOrder()->CommaText(), "0,2,3,4,1,5");  // filled before the first move
  grid->MoveColumn(4, 1);
  EXPECT_EQ(controls->GetItem(0)->Col.Index(), 3);
  EXPECT_EQ(controls->GetItem(1)->Col.Index(), 1);

  controls->Add(0, 6, nullptr);
  grid->MoveRow(6, 2);
  EXPECT_EQ(controls->GetItem(3)->Row.Index(), 2);
  EXPECT_EQ(controls->GetItem(0)->Row.Index(), 1);
  grid->MoveRow(1, 3);
  EXPECT_EQ(controls->GetItem(0)->Row.Index(), 3);
  EXPECT_EQ(controls->GetItem(3)->Row.Index(), 1);
}

TEST_F(RowOpsTest, ClearRectFreesOrDetachesAndOnlyAWholeGridClearResetsThePropertiesMark) {
  auto* grid = Make<HookGrid>();
  FillAddressedCells(grid);
  int destroyed = 0;
  auto* held = new CountedProps(grid, 1, 1, &destroyed);
  grid->ReplaceCellProperties(1, 1, held);
  grid->ReplaceCellProperties(2, 2, new CountedProps(grid, 2, 2, &destroyed));

  {
    const FlagScope keep = grid->Model().KeepCellObjectsWhileClearing();
    grid->ClearRect(1, 1, 1, 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(grid->HasCellProperties(1, 1));
    EXPECT_EQ(grid->GetRawCellText(1, 1), "");
  }
  held->Free();  // the caller that kept it frees it
  EXPECT_EQ(destroyed, 1);

  grid->ClearRect(1, 2, 3, 3);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(grid->GetRawCellText(3, 3), "");
  EXPECT_EQ(grid->GetRawCellText(4, 3), AddressText(4, 3));
  EXPECT_TRUE(grid->CellPropsUsed());
  grid->ClearRect(0, 0, grid->ColCount() - 1, grid->RowCount() - 1);
  EXPECT_FALSE(grid->CellPropsUsed());
  EXPECT_EQ(grid->GetRawCellText(4, 3), "");

  // With IncludeHiddenColumns the columns are display columns.
  FillAddressedCells(grid);
  grid->HideColumn(1);
  grid->IncludeHiddenColumns = true;
  grid->ClearRect(1, 1, 1, 1);
  EXPECT_EQ(grid->GetRawCellText(2, 1), "");
  EXPECT_EQ(grid->GetRawCellText(1, 1), AddressText(1, 1));
  grid->TrimRect(1, 2, 1, 2);
  grid->IncludeHiddenColumns = false;

  grid->SetCells(3, 4, " \t padded \r\n");
  grid->TrimRect(3, 4, 3, 4);
  EXPECT_EQ(grid->Cells(3, 4), "padded");
}

TEST_F(RowOpsTest, ListedColumnsMergeEqualTextsWithinTheMainColumnsMerges) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowCount(6);
  const char* main[] = {"", "A", "A", "B", "B", "B"};
  for (int row = 1; row < 6; ++row) {
    grid->SetCells(1, row, main[row]);
    grid->SetCells(2, row, "X");
  }
  HookGrid::ModelOf(*grid).MergedColumns()->Add(1);
  HookGrid::ModelOf(*grid).MergedColumns()->Add(2);
  for (int col : {1, 2}) {
    EXPECT_EQ(grid->CellSpan(col, 1).Y, 1) << col;
    EXPECT_EQ(grid->CellSpan(col, 3).Y, 2) << col;
    EXPECT_EQ(grid->BaseCellOf(col, 2).Y, 1) << col;
    EXPECT_EQ(grid->BaseCellOf(col, 5).Y, 3) << col;
  }
  // A changed text and a changed list merge again from scratch.
  grid->SetCells(1, 2, "C");
  HookGrid::ModelOf(*grid).MergedColumns()->RemoveValue(2);
  EXPECT_FALSE(grid->IsMergedCell(2, 1));
  EXPECT_FALSE(grid->IsMergedCell(1, 1));
  EXPECT_EQ(grid->CellSpan(1, 3).Y, 2);
}

TEST_F(RowOpsTest, DownAppendingUnderAColumnPreviewFooterKeepsTheTextsOfAMergedAreaOverTheFooterRow) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(5);
  grid->SetRowCount(10);
  FillAddressedCells(grid);
  // Real 1 .. 2 rows 7 .. 9: its base above the footer row, its covered cells in it with texts of their own.
  grid->MergeCells(1, 7, 2, 3);
  grid->FloatingFooter()->SetFooterStyle(fsColumnPreview);
  grid->FloatingFooter()->SetVisible(true);
  grid->Navigation()->SetAppendOnArrowDown(true);
  Form()->Show();
  grid->MoveToCell(3, 8);
  grid->SetFocus();
  ProcessMessages();
  std::vector<std::vector<std::string>> before;
  for (int col = 0; col < 5; ++col) before.push_back(RawColumn(grid, col));

  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_DOWN, 1);
  SendMessageA(grid->Handle(), WM_KEYUP, VK_DOWN, static_cast<LPARAM>(0xC0000001u));
  ProcessMessages();
  ASSERT_EQ(grid->RowCount(), 11);
  // Every cell keeps its own text; the new row above the footer row is empty.
  for (int col = 0; col < 5; ++col) {
    std::vector<std::string> expected = before[static_cast<size_t>(col)];
    expected.insert(expected.end() - 1, "");
    EXPECT_EQ(RawColumn(grid, col), expected) << col;
  }
}

// With every normal row gone the current cell is parked outside the grid (past its columns too); Down that
// appends a row, a program's AppendRow or the Insert key brings it back onto the added row, however the rows
// went and whatever came between.
TEST_F(RowOpsTest, ARowAddedAfterEveryNormalRowWentPutsTheParkedCurrentCellOnIt) {
  enum class Add { Down, AppendRow, Insert };
  struct Case {
    const char* name;
    void (*empty)(TVxStringGrid*);
    Add add;
  };
  const auto hideAll = [](TVxStringGrid* grid) { grid->HideRows(1, grid->RowCount() - 1); };
  const auto removeAll = [](TVxStringGrid* grid) { grid->RemoveRows(1, grid->RowCount() - 1); };
  const Case cases[] = {
      {"rows hidden, Down", hideAll, Add::Down},
      {"rows hidden, AppendRow", hideAll, Add::AppendRow},
      {"rows hidden, Insert", hideAll, Add::Insert},
      {"rows hidden then a sort, Down",
       [](TVxStringGrid* grid) {
         grid->HideRows(1, grid->RowCount() - 1);
         grid->SortSettings()->Column = 2;
         grid->QSort();
       },
       Add::Down},
      {"rows removed, Down", removeAll, Add::Down},
      {"rows removed, AppendRow", removeAll, Add::AppendRow},
      {"rows removed, Insert", removeAll, Add::Insert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>();
    grid->SetFixedRowAlways(true);
    grid->SetColCount(4);
    grid->SetRowCount(3);
    grid->SetFixedCols(0);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 4; ++col) grid->SetCells(col, row, std::to_string(col) + "/" + std::to_string(row));
    }
    grid->HideColumn(1);
    grid->Navigation()->SetAppendOnArrowDown(true);
    grid->Navigation()->SetAllowInsertRow(true);
    Form()->Show();
    grid->MoveToCell(2, 2);
    grid->SetFocus();
    ProcessMessages();
    c.empty(grid);
    ASSERT_EQ(grid->RowCount(), 1);
    if (c.add == Add::AppendRow) {
      grid->AppendRow();
    } else {
      const WPARAM key = c.add == Add::Down ? VK_DOWN : VK_INSERT;
      SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
      SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    }
    ProcessMessages();
    EXPECT_EQ(grid->RowCount(), 2) << "no row was added";
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_GE(grid->Col(), 0);
    EXPECT_LT(grid->Col(), grid->ColCount());
    EXPECT_EQ(grid->Cells(0, 0), "0/0");
    if (grid->RowCount() > 1) {
      EXPECT_EQ(grid->Cells(0, 1), "");
    }
    grid->Free();
  }
}

TEST_F(RowOpsTest, AdvanceInsertAppendsOneRowPerAdvanceAndARefusalKeepsTheLastRow) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->Navigation()->SetAdvanceOnEnter(true);
  grid->Navigation()->SetAdvanceInsert(true);
  std::vector<int> added;
  grid->OnAutoAddRow = [&added](fw::TObject*, int row) { added.push_back(row); };
  bool allow = true;
  int asked = 0;
  grid->OnCanAddRow = [&](fw::TObject*, bool& canAdd) {
    ++asked;
    canAdd = allow;
  };

  for (int expectedRows : {4, 5}) {
    const int last = grid->RowCount() - 1;
    grid->SetCells(1, last, "typed");
    grid->MoveToCell(2, last);
    grid->AdvanceEdit(2, last, false, false, true, false, false);
    EXPECT_EQ(grid->RowCount(), expectedRows);
    EXPECT_EQ(grid->Row(), expectedRows - 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Cells(1, expectedRows - 1), "");  // the new row is empty
    EXPECT_EQ(grid->Cells(1, expectedRows - 2), "typed");
  }
  EXPECT_EQ(added, (std::vector<int>{3, 4}));
  EXPECT_EQ(asked, 2);

  allow = false;
  grid->MoveToCell(2, 4);
  grid->AdvanceEdit(2, 4, false, false, true, false, false);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(added.size(), 2u);
}

TEST_F(RowOpsTest, RowExOperationsWithoutNodesInsertRemoveOrClearTheOnlyRow) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowCount(3);
  FillAddressedCells(grid);
  std::vector<int> deleted;
  grid->OnAutoDeleteRow = [&deleted](fw::TObject*, int row) { deleted.push_back(row); };
  grid->InsertRowEx(1);
  EXPECT_EQ(RawColumn(grid, 1),
            (std::vector<std::string>{AddressText(1, 0), "", AddressText(1, 1), AddressText(1, 2)}));
  grid->RemoveRowEx(2);
  grid->RemoveRowEx(1);
  EXPECT_EQ(RawColumn(grid, 1), (std::vector<std::string>{AddressText(1, 0), AddressText(1, 2)}));
  // The only normal row is cleared, not removed, and the event still fires.
  grid->RemoveRowEx(1);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->GetRawCellText(1, 1), "");
  EXPECT_EQ(deleted, (std::vector<int>{2, 1, 1}));
}

}  // namespace
}  // namespace ui::testing
