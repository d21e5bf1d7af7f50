// A grouped grid comes undone whole whatever was done to its columns while it stood: every column operation (a
// move by the program, by a header drag, hiding and showing, inserting, removing, sizing by the border, a header
// click that sorts within the groups) with and without a hidden column, wherever that lies beside the group
// column, beside a node the program added and a floating footer, then UnGroup and every column shown again: each
// cell is the one it was before grouping, its column moved as the operation says, and the group column back at
// its place among the columns that kept theirs. The same without a fixed column (the node column stays first
// all the same), with the header column a fixed one, and after a grouping whose change handler raised.
// Meanwhile every group header shows its value in a shown column.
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
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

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
    // A header click sorts: every column is in order already, so a sort within the groups moves no row.
    grid->SortSettings()->SetShow(true);
    const char* names[kCols] = {"", "a", "grp", "c3", "d", "e"};
    const char* groups[kDataRows] = {"x", "x", "y", "y", "y", "z"};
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

  // A drag of the right border of display column 1's header by dx pixels.
  void DragBorder(TVxStringGrid* grid, int dx) {
    const fw::TRect header = grid->CellRect(1, 0);
    DragBetween(grid, fw::TPoint{header.Right - 1, header.Top + 8}, fw::TPoint{header.Right - 1 + dx, header.Top + 8});
    ProcessMessages();
  }

  // The texts each group header row shows in its shown columns (the node column holds marks, no texts), joined.
  static std::vector<std::string> GroupValuesShown(TVxStringGrid* grid) {
    std::vector<std::string> headers;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
      if (!grid->RowIsNode(row)) continue;
      std::string shown;
      for (int col = 0; col < grid->ColCount(); ++col) shown += grid->GetRawCellText(grid->RealColIndex(col), row);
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
    bool LeavesAColumnShown = true;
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
      // The node column stays where it is, fixed or not: a header dropped onto it, or its own dragged, moves
      // nothing; the same with the enhanced move.
      {"a header dragged onto the node column",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) { DragHeader(grid, 2, 0); }},
      {"the node column's header dragged",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) { DragHeader(grid, 0, 2); }},
      {"a header dragged onto the node column, enhanced",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         grid->EnhRowColMove = true;
         DragHeader(grid, 2, 0);
       }},
      {"the node column's header dragged, enhanced",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         grid->EnhRowColMove = true;
         DragHeader(grid, 0, 2);
       }},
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
      // Every other column hidden, the one left shown holding the values removed: they go on in a hidden column
      // rather than nowhere, and ungrouping brings them back. A grid shows one column at least: an empty one
      // comes last in place of the removed one.
      {"every column but the values column hidden, then that column removed",
       [](TVxStringGrid* grid, GroupedColumnsModel& model) {
         for (int real = grid->ColCount() + grid->NumHiddenColumns() - 1; real >= 0; --real) {
           if (real != 1) grid->HideColumn(real);
         }
         const bool lastShown = grid->ColCount() == 1 && !grid->IsHiddenColumn(1);
         model.Remove(1);
         grid->RemoveCols(1, 1);
         if (lastShown) model.Insert(static_cast<int>(model.cols.size()), 1);
       },
       false},
      // Without fixed columns the header column may go first, and then go: the values go on in its heir.
      {"the header column moved first and removed",
       [programMove](TVxStringGrid* grid, GroupedColumnsModel& model) {
         grid->SetFixedCols(0);
         programMove(1, 0)(grid, model);
         model.Remove(0);
         grid->RemoveCols(0, 1);
       }},
      {"a column sized by its border", [this](TVxStringGrid* grid, GroupedColumnsModel&) { DragBorder(grid, 20); }},
      {"a column narrowed by its border", [this](TVxStringGrid* grid, GroupedColumnsModel&) { DragBorder(grid, -30); }},
      {"a header clicked",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         const fw::TPoint mid = Mid(grid, 1, 0);
         Click(grid, mid.X, mid.Y);
         ProcessMessages();
       }},
      {"a border double-clicked",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         const fw::TRect header = grid->CellRect(1, 0);
         const int x = header.Right - 1, y = header.Top + 8;
         Click(grid, x, y);
         SendMessageA(grid->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(x, y));
         Release(grid, x, y);
         ProcessMessages();
       }},
      {"a row sized by its border",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         AddOption(grid, fw::goRowSizing);
         const fw::TRect cell = grid->CellRect(0, 2);
         DragBetween(grid, fw::TPoint{cell.Left + 8, cell.Bottom - 1}, fw::TPoint{cell.Left + 8, cell.Bottom + 14});
         ProcessMessages();
       }},
      {"a header pressed and let go over the next",
       [this](TVxStringGrid* grid, GroupedColumnsModel&) {
         grid->SetOptions(grid->Options() - fw::TGridOptions{fw::goColMoving});
         DragHeader(grid, 1, 2);
       }},
  };
  // What else the grid holds while grouped: a node the program added over the last row of group y, spanning
  // beyond it (its rows and the next group's header after grouping), or a floating footer.
  const struct {
    const char* Name;
    std::function<void(TVxStringGrid*)> Make;
  } extras[] = {{"", [](TVxStringGrid*) {}},
                {", a node over group y's last row", [](TVxStringGrid* grid) { grid->AddNode(5, 3); }},
                {", a floating footer", [](TVxStringGrid* grid) { grid->FloatingFooter()->SetVisible(true); }}};
  const struct {
    const char* Name;
    int HiddenCol;  // real, before grouping
  } layouts[] = {{"no hidden column", -1},
                 {"the column before the group's hidden (the header column)", 1},
                 {"the column after the group's hidden", 3},
                 {"the last column hidden", 5}};
  // The grid as grouped: no fixed column (the node column a normal one), the header column (1) a fixed column
  // too; a change handler that raises while the grouping takes its column out (the grid is grouped all the
  // same, and the exception reaches the caller).
  const struct {
    const char* Name;
    int FixedCols;
    bool RaisingHandler;
    bool WithExtras;
  } states[] = {{"one fixed column", 1, false, true},
                {"no fixed column", 0, false, true},
                {"the header column fixed", 2, false, false},
                {"a change handler raising while grouping", 1, true, false}};
  for (const auto& state : states) {
    for (const auto& layout : layouts) {
      for (const auto& extra : extras) {
        // The node and the footer beside the plain groupings only.
        if (!state.WithExtras && extra.Name[0] != '\0') continue;
        for (const auto& operation : operations) {
          SCOPED_TRACE(std::string(state.Name) + ", " + layout.Name + extra.Name + ", " + operation.Name);
          TVxStringGrid* grid = MakeGroupedGridSource(layout.HiddenCol, state.FixedCols);
          extra.Make(grid);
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
          ASSERT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), kGroupCol);
          operation.Do(grid, model);
          // Grouping writes the values into column 1 as it is: hidden there, they stay hidden. A node the
          // program added is a node row of its own.
          if (layout.HiddenCol != 1 && extra.Name[0] == '\0' && operation.LeavesAColumnShown) {
            EXPECT_EQ(GroupValuesShown(grid), (std::vector<std::string>{"x", "y", "z"}));
          }
          grid->UnGroup();
          grid->UnHideColumnsAll();
          EXPECT_EQ(HookGrid::ModelOf(*grid).GroupedColumn().Index(), -1);
          EXPECT_EQ(CellsByRealColumn(grid), model.Ungrouped());
          grid->Free();
        }
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
