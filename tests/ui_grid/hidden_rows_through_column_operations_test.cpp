// Rows kept out of the shown grid keep their cells in their columns through every column operation: rows the
// program hid, a contracted node's, the filter's, a contracted group's, rows hidden before the grid was grouped
// (their group value kept aside) and a group header hidden while grouped, each with the column count raised
// since the rows went or not. After the operation the rows come back and the grid is ungrouped: every cell
// stands where the same operation puts the cells of a row that showed all along.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/grouped_columns_model.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

constexpr int kColumnOpsCols = 6;  // the node column, a, grp, c, d, e
constexpr int kColumnOpsGroupCol = 2;
constexpr int kColumnOpsFilterCol = 3;
constexpr int kColumnOpsDataRows = 8;
// The filter keeps the rows whose column c ends in x: rows 3, 4 and 7 end in y.
bool FilteredOutByColumnOpsFilter(int row) { return row == 3 || row == 4 || row == 7; }

class HiddenRowsThroughColumnOperationsTest : public GridUnitTest {
 protected:
  void SetUp() override {
    GridUnitTest::SetUp();
    Form()->SetBounds(0, 0, 760, 420);
    Form()->Show();
  }

  // Every cell its own text (column name, row, and for column c whether the filter keeps the row); the rows
  // already in the group column's order, so that grouping moves none.
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 720, 380});
    grid->SetColCount(kColumnOpsCols);
    grid->SetRowCount(kColumnOpsDataRows + 1);
    grid->SetDefaultRowHeight(24);
    for (int col = 0; col < kColumnOpsCols; ++col) grid->SetColWidths(col, 100);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goColMoving});
    grid->SortSettings()->AutoSortForGrouping = false;
    const char* names[kColumnOpsCols] = {"", "a", "grp", "c", "d", "e"};
    const char* groups[kColumnOpsDataRows] = {"A", "A", "B", "B", "B", "C", "C", "C"};
    for (int col = 0; col < kColumnOpsCols; ++col) {
      grid->SetCells(col, 0, names[col]);
      for (int row = 1; row <= kColumnOpsDataRows; ++row) {
        std::string text = col == kColumnOpsGroupCol ? groups[row - 1] : names[col] + std::to_string(row);
        if (col == kColumnOpsFilterCol) text += FilteredOutByColumnOpsFilter(row) ? "y" : "x";
        grid->SetCells(col, row, text);
      }
    }
    TFilterData* condition = grid->Filter()->Add();
    condition->Column = kColumnOpsFilterCol;
    condition->Condition = "*x";
    grid->Handle();
    ProcessMessages();
    return grid;
  }
};

TEST_F(HiddenRowsThroughColumnOperationsTest, EveryHiddenRowsCellFollowsEveryColumnOperation) {
  // The ways rows leave the shown grid, each with its undoing; grouped ones take the group column out.
  struct RowState {
    const char* Name;
    bool Grouped;
    std::function<void(TVxStringGrid*)> On;
    std::function<void(TVxStringGrid*)> Off;
  };
  const RowState states[] = {
      {"rows the program hid", false, [](TVxStringGrid* g) { g->HideRows(3, 5); },
       [](TVxStringGrid* g) { g->UnhideRows(3, 5); }},
      {"a contracted node", false,
       [](TVxStringGrid* g) {
         g->AddNode(2, 4);
         g->ContractNode(2);
       },
       [](TVxStringGrid* g) { g->ExpandNode(2); }},
      {"the filter", false, [](TVxStringGrid* g) { g->SetFilterActive(true); },
       [](TVxStringGrid* g) { g->SetFilterActive(false); }},
      {"a contracted group", true,
       [](TVxStringGrid* g) {
         g->Group(kColumnOpsGroupCol);
         g->ContractNode(4);  // the header of B
       },
       [](TVxStringGrid* g) { g->UnGroup(); }},
      {"rows hidden before grouping", true,
       [](TVxStringGrid* g) {
         g->HideRows(3, 4);
         g->Group(kColumnOpsGroupCol);
       },
       [](TVxStringGrid* g) {
         g->UnGroup();
         g->UnhideRows(0, g->RowCount() + g->NumHiddenRows());
       }},
      {"a group header and a row hidden while grouped", true,
       [](TVxStringGrid* g) {
         g->Group(kColumnOpsGroupCol);
         g->HideRows(4, 5);  // B's header and its first row
       },
       [](TVxStringGrid* g) {
         g->UnhideRows(0, g->RowCount() + g->NumHiddenRows());
         g->UnGroup();
       }},
  };
  using Operation = std::function<void(TVxStringGrid*, GroupedColumnsModel&)>;
  const auto programMove = [](int fromDispl, int toDispl) {
    return [fromDispl, toDispl](TVxStringGrid* grid, GroupedColumnsModel& model) {
      model.Move(grid->RealColIndex(fromDispl), grid->RealColIndex(toDispl));
      grid->MoveColumn(fromDispl, toDispl);
    };
  };
  const auto lastDispl = [](TVxStringGrid* grid) { return grid->ColCount() - 1; };
  const struct {
    const char* Name;
    Operation Do;
  } operations[] = {
      {"column 1 removed",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Remove(1);
         grid->RemoveCols(1, 1);
       }},
      {"column 3 removed",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Remove(3);
         grid->RemoveCols(3, 1);
       }},
      {"the last column removed",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         const int last = grid->GetColCountEx() - 1;
         model.Remove(last);
         grid->RemoveCols(last, 1);
       }},
      {"the columns between column 1 and the last removed, then column 1",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         const int between = grid->GetColCountEx() - 3;
         for (int k = 0; k < between; ++k) model.Remove(2);
         grid->RemoveCols(2, between);
         model.Remove(1);
         grid->RemoveCols(1, 1);
       }},
      {"two columns inserted at 2",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Insert(2, 2);
         grid->InsertCols(2, 2);
       }},
      {"a column inserted after the last",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         const int end = grid->GetColCountEx();
         model.Insert(end, 1);
         grid->InsertCols(end, 1);
       }},
      {"a program's move right", programMove(1, 3)},
      {"a program's move left", programMove(3, 1)},
      {"a program's move to the last column",
       [programMove, lastDispl](TVxStringGrid* grid, GroupedColumnsModel& model) {
         programMove(1, lastDispl(grid))(grid, model);
       }},
      {"a program's move from the last column",
       [programMove, lastDispl](TVxStringGrid* grid, GroupedColumnsModel& model) {
         programMove(lastDispl(grid), 1)(grid, model);
       }},
      {"a header dragged right",
       [this](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Move(grid->RealColIndex(1), grid->RealColIndex(3));
         DragBetween(grid, Mid(grid, 1, 0), Mid(grid, 3, 0));
         ProcessMessages();
       }},
      {"a column hidden, moved past and shown again",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         grid->HideColumn(2);
         model.Move(grid->RealColIndex(1), grid->RealColIndex(2));
         grid->MoveColumn(1, 2);
         grid->UnHideColumnsAll();
       }},
  };
  for (const RowState& state : states) {
    for (const bool raised : {false, true}) {
      for (const auto& operation : operations) {
        SCOPED_TRACE(std::string(state.Name) + (raised ? ", the column count raised since, " : ", ") + operation.Name);
        TVxStringGrid* grid = MakeGrid();
        GroupedColumnsModel model;
        model.Take(CellsByRealColumn(grid), state.Grouped ? kColumnOpsGroupCol : -1);
        state.On(grid);
        ASSERT_GT(grid->NumHiddenRows(), 0);
        if (raised) {
          // A program's wider grid: the new column comes after the last one, the hidden rows' cells with it.
          model.Insert(static_cast<int>(model.cols.size()), 1);
          grid->SetColCount(grid->ColCount() + 1);
        }
        operation.Do(grid, model);
        state.Off(grid);
        ASSERT_EQ(grid->NumHiddenRows(), 0);
        ASSERT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
        EXPECT_EQ(CellsByRealColumn(grid), model.Ungrouped());
        grid->Free();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
