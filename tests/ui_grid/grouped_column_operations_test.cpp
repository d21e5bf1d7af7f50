// A grouped grid comes undone whole whatever was done to its columns while it stood: every column operation (a
// move by the program, by a header drag, hiding and showing, inserting, removing, sizing by the border) with
// and without a hidden column, wherever that lies beside the group column. Meanwhile every group header shows
// its value in a shown column; after UnGroup, with every column shown again, each cell is the one it was
// before grouping, its column moved as the operation says, and the group column is back at its place among
// the columns that kept theirs. The same with the header column a fixed one, and after a grouping whose
// change handler raised.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/grouped_columns_model.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class GroupedColumnOperationsTest : public fw::testing::StdControlTest {
 protected:
  static constexpr int kCols = 6;  // the node column, a, grp, c3, d, e
  static constexpr int kGroupCol = 2;
  static constexpr int kDataRows = 6;

  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    Form()->SetBounds(0, 0, 760, 420);
    Form()->Show();
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  // A shown grid, its rows already in the group column's order (grouping sorts nothing), every cell its own
  // text; the column hidden at the start (-1 none) is hidden.
  TVxStringGrid* MakeGroupedGridSource(int hiddenCol, int fixedCols) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 720, 380});
    grid->SetColCount(kCols);
    grid->SetRowCount(kDataRows + 1);
    grid->SetDefaultRowHeight(24);
    for (int col = 0; col < kCols; ++col) grid->SetColWidths(col, 100);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goColMoving, fw::goColSizing});
    const char* names[kCols] = {"", "a", "grp", "c3", "d", "e"};
    const char* groups[kDataRows] = {"A", "A", "B", "B", "B", "C"};
    for (int col = 0; col < kCols; ++col) {
      grid->SetCells(col, 0, names[col]);
      for (int row = 1; row <= kDataRows; ++row) {
        grid->SetCells(col, row, col == kGroupCol ? groups[row - 1] : names[col] + std::to_string(row));
      }
    }
    grid->SetFixedCols(fixedCols);
    grid->Handle();
    if (hiddenCol >= 0) grid->HideColumn(hiddenCol);
    ProcessMessages();
    return grid;
  }

  // The texts each group header row shows in its normal columns (hidden ones left out), joined.
  static std::vector<std::string> GroupValuesShown(TVxStringGrid* grid) {
    std::vector<std::string> headers;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
      if (!grid->RowIsNode(row)) continue;
      std::string shown;
      for (int col = 1; col < grid->ColCount(); ++col) shown += grid->GetRawCellText(grid->RealColIndex(col), row);
      headers.push_back(shown);
    }
    return headers;
  }

  // A drag with the left button from the middle of one header cell to the middle of another (shown columns).
  void DragHeader(TVxStringGrid* grid, int fromDispl, int toDispl) {
    DragBetween(grid, Mid(grid, fromDispl, 0), Mid(grid, toDispl, 0));
    ProcessMessages();
  }
};

TEST_F(GroupedColumnOperationsTest, UnGroupBringsEveryCellBackWhateverWasDoneToTheColumnsMeanwhile) {
  using Operation = std::function<void(TVxStringGrid*, GroupedColumnsModel&)>;
  // What is done while grouped; display columns are turned into real ones as they are before the step.
  const auto programMove = [](int fromDispl, int toDispl) {
    return [fromDispl, toDispl](TVxStringGrid* grid, GroupedColumnsModel& model) {
      model.Move(grid->RealColIndex(fromDispl), grid->RealColIndex(toDispl));
      grid->MoveColumn(fromDispl, toDispl);
    };
  };
  // A fixed column is neither dragged nor a drag's target: the drags keep to the normal columns.
  const auto headerDrag = [this](int fromDispl, int toDispl) {
    return [this, fromDispl, toDispl](TVxStringGrid* grid, GroupedColumnsModel& model) {
      const int from = std::max(fromDispl, grid->FixedCols());
      const int to = std::max(toDispl, grid->FixedCols());
      model.Move(grid->RealColIndex(from), grid->RealColIndex(to));
      DragHeader(grid, from, to);
    };
  };
  const struct {
    const char* Name;
    Operation Do;
  } operations[] = {
      {"a program's move right", programMove(1, 3)},
      {"a program's move right and back",
       [programMove](TVxStringGrid* grid, GroupedColumnsModel& model) {
         programMove(1, 3)(grid, model);
         programMove(3, 1)(grid, model);
       }},
      {"a program's move left", programMove(3, 1)},
      {"a header dragged right", headerDrag(1, 3)},
      {"a header dragged left", headerDrag(3, 1)},
      // The fixed node column stays where it is: a header dropped onto it, or its own dragged, moves nothing.
      {"a header dragged onto the fixed column", [this](TVxStringGrid* grid, GroupedColumnsModel&) { DragHeader(grid, 2, 0); }},
      {"the fixed column's header dragged", [this](TVxStringGrid* grid, GroupedColumnsModel&) { DragHeader(grid, 0, 2); }},
      {"a column hidden and shown again",
       [](TVxStringGrid* grid, GroupedColumnsModel&) {
         const int real = grid->RealColIndex(2);
         grid->HideColumn(real);
         grid->UnHideColumn(real);
       }},
      {"a column inserted before the header column",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Insert(1, 1);
         grid->InsertCols(1, 1);
       }},
      {"a column inserted at the group column's place",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Insert(kGroupCol, 1);
         grid->InsertCols(kGroupCol, 1);
       }},
      {"the header column removed",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Remove(1);
         grid->RemoveCols(1, 1);
       }},
      {"a column after the group's removed",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         model.Remove(3);
         grid->RemoveCols(3, 1);
       }},
      // The column the headers' values stand in dragged to the last shown place and removed: they go on in
      // the shown column before it, not in a hidden one after it.
      {"the values column's header dragged last, then the column removed",
       [headerDrag](TVxStringGrid* grid, GroupedColumnsModel& model) {
         const int last = grid->ColCount() - 1;
         headerDrag(1, last)(grid, model);
         const int real = grid->RealColIndex(last);
         model.Remove(real);
         grid->RemoveCols(real, 1);
       }},
      {"a column sized by its border",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         const fw::TRect header = grid->CellRect(1, 0);
         DragBetween(grid, fw::TPoint{header.Right - 1, header.Top + 8}, fw::TPoint{header.Right + 20, header.Top + 8});
         ProcessMessages();
       }},
  };
  const struct {
    const char* Name;
    int HiddenCol;  // real, before grouping
  } layouts[] = {{"no hidden column", -1},
                 {"the column before the group's hidden (the header column)", 1},
                 {"the column after the group's hidden", 3},
                 {"the last column hidden", 5}};
  // The grid as grouped: the header column (1) a fixed column too; a change handler that raises while the
  // grouping takes its column out (the grid is grouped all the same, and the exception reaches the caller).
  const struct {
    const char* Name;
    int FixedCols;
    bool RaisingHandler;
  } states[] = {{"one fixed column", 1, false},
                {"the header column fixed", 2, false},
                {"a change handler raising while grouping", 1, true}};
  for (const auto& state : states) {
    for (const auto& layout : layouts) {
      for (const auto& operation : operations) {
        SCOPED_TRACE(std::string(state.Name) + ", " + layout.Name + ", " + operation.Name);
        TVxStringGrid* grid = MakeGroupedGridSource(layout.HiddenCol, state.FixedCols);
        GroupedColumnsModel model;
        model.Take(CellsByRealColumn(grid), kGroupCol);
        grid->SortSettings()->AutoSortForGrouping = false;
        if (state.RaisingHandler) {
          grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("raised"); };
          EXPECT_THROW(grid->Group(kGroupCol), fw::Exception);
          grid->OnCellsChanged = nullptr;
        } else {
          grid->Group(kGroupCol);
        }
        ASSERT_EQ(grid->GroupColumn(), kGroupCol);
        operation.Do(grid, model);
        // Grouping writes the values into column 1 as it is: hidden there, they stay hidden.
        if (layout.HiddenCol != 1) {
          EXPECT_EQ(GroupValuesShown(grid), (std::vector<std::string>{"A", "B", "C"}));
        }
        grid->UnGroup();
        grid->UnHideColumnsAll();
        EXPECT_EQ(grid->GroupColumn(), -1);
        EXPECT_EQ(CellsByRealColumn(grid), model.Ungrouped());
        grid->Free();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
