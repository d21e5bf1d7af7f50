// What travels with a moved column or row: the sort column and sort-index entries, the widths and heights,
// hidden columns and hidden rows, the column order, the floating-footer row and synchronised grids; moves
// from code, from the framework's own header dragging and from an OLE column drop.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/rtl/ole.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class ColRowMovesTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(-3000, -3000, 700, 400);
    grid_ = MakeNamedGrid();
  }
  // 8 columns of widths 40 .. 47 and 6 rows, each cell named by its place.
  TVxStringGrid* MakeNamedGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 640, 300});
    grid->SetColCount(8);
    grid->SetRowCount(6);
    for (int col = 0; col < 8; ++col) {
      grid->SetColWidths(col, 40 + col);
      for (int row = 0; row < 6; ++row) grid->SetCells(col, row, Name(col, row));
    }
    return grid;
  }
  static std::string Name(int col, int row) {
    return std::string(1, static_cast<char>('A' + col)) + std::to_string(row);
  }
  // The header row, one letter per column.
  std::string Header() {
    std::string text;
    for (int col = 0; col < grid_->ColCount(); ++col) text += grid_->Cells(col, 0).substr(0, 1);
    return text;
  }
  std::vector<int> Widths() {
    std::vector<int> widths;
    for (int col = 0; col < grid_->ColCount(); ++col) widths.push_back(grid_->ColWidths(col));
    return widths;
  }

  TVxStringGrid* grid_ = nullptr;
};

TEST_F(ColRowMovesTest, SortColumnAndSortIndexEntriesFollowMovesInBothDirections) {
  struct Case {
    int from, to, sorted, expected;
  };
  const Case cases[] = {
      {2, 5, 5, 4}, {2, 5, 2, 5}, {2, 5, 1, 1}, {2, 5, 6, 6},  // to the right
      {5, 2, 2, 3}, {5, 2, 5, 2}, {5, 2, 6, 6},                // to the left
  };
  for (const Case& c : cases) {
    grid_->SortSettings()->Column = c.sorted;
    HookGrid::ModelOf(*grid_).SortIndexes()->Clear();
    HookGrid::ModelOf(*grid_).SortIndexes()->AddSortColumn(c.sorted, false);
    grid_->MoveColumn(c.from, c.to);
    EXPECT_EQ(grid_->SortSettings()->Column, c.expected) << c.from << "->" << c.to << " sorted " << c.sorted;
    const auto entry = static_cast<std::uint32_t>(HookGrid::ModelOf(*grid_).SortIndexes()->GetItem(0));
    EXPECT_EQ(entry & 0xFFFFu, static_cast<std::uint32_t>(c.expected));
    EXPECT_EQ(entry & 0xFFFF0000u, TSortIndexList::kDescending) << "the direction bits stay";
  }
}

TEST_F(ColRowMovesTest, CodeMovesCarryWidthsOnlyWithEnhancedMovesTheFrameworkDragAlways) {
  const std::vector<int> before = Widths();
  grid_->EnhRowColMove = false;
  grid_->MoveColumn(2, 5);
  EXPECT_EQ(Header(), "ABDEFCGH");
  EXPECT_EQ(Widths(), before) << "widths stay in place";

  grid_->EnhRowColMove = true;
  grid_->MoveColumn(5, 2);
  EXPECT_EQ(Header(), "ABCDEFGH");
  EXPECT_EQ(Widths(), (std::vector<int>{40, 41, 45, 42, 43, 44, 46, 47}));
  EXPECT_EQ(HookGrid::ModelOf(*grid_).ColumnOrder()->GetItem(2), 2) << "the column order follows every move";

  // The framework's own header drag moves the width once, also with enhanced moves on.
  grid_->SetColWidths(2, 42);
  grid_->SetColWidths(3, 43);
  grid_->SetColWidths(4, 44);
  grid_->SetColWidths(5, 45);
  fw::TGridOptions options = grid_->Options();
  options.Include(fw::goColMoving);
  grid_->SetOptions(options);
  const fw::TRect from = grid_->CellRect(2, 0);
  const fw::TRect to = grid_->CellRect(4, 0);
  SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.Left + 10, from.Top + 5));
  SendMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.Left + 10, to.Top + 5));
  SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(to.Left + 10, to.Top + 5));
  EXPECT_EQ(Header(), "ABDECFGH");
  EXPECT_EQ(Widths(), (std::vector<int>{40, 41, 43, 44, 42, 45, 46, 47}));
}

TEST_F(ColRowMovesTest, HiddenColumnsAndHiddenRowsTravel) {
  grid_->HideColumn(6);  // G, real column 6
  grid_->HideRows(4, 4);  // row 4 kept in the hidden-row store
  ASSERT_EQ(grid_->ColCount(), 7);
  grid_->MoveColumn(1, 3);  // B moves behind D
  EXPECT_EQ(Header(), "ACDBEFG") << "the cells read by real column";
  grid_->UnHideColumnsAll();
  grid_->UnhideRows(4, 4);
  EXPECT_EQ(Header(), "ACDBEFGH");
  for (int col = 0; col < 8; ++col) {
    EXPECT_EQ(grid_->Cells(col, 4).substr(0, 1), Header().substr(static_cast<std::size_t>(col), 1)) << col;
  }
}

TEST_F(ColRowMovesTest, RowDropOnTheFooterRowIsIgnoredOtherwiseOnRowMovedSeesTheHeights) {
  grid_->SetRowHeights(1, 30);
  std::vector<int> heightsSeen;
  grid_->OnRowMoved = [&](fw::TObject*, int, int ToIndex) { heightsSeen.push_back(grid_->RowHeights(ToIndex)); };
  grid_->MoveRow(1, 3);
  EXPECT_EQ(grid_->Cells(0, 3), "A1");
  EXPECT_EQ(heightsSeen, std::vector<int>{30});

  grid_->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid_->FloatingFooter()->SetVisible(true);
  const int last = grid_->RowCount() - 1;
  const std::string lastText = grid_->Cells(0, last);
  grid_->MoveRow(2, last);
  EXPECT_EQ(grid_->Cells(0, last), lastText);
  EXPECT_EQ(heightsSeen.size(), 1u) << "no OnRowMoved for the refused drop";
}

// A program removes rows while the user drags the last one by its fixed cell: the dragged row is gone, so
// the drag pictures nothing and the drop moves nothing, and no error reaches the application.
TEST_F(ColRowMovesTest, ARowRemovedByAProgramDuringItsDragIsMovedNowhere) {
  Form()->Show();
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRowMoving});
  std::vector<std::string> errors;
  App().OnException = [&errors](fw::TObject*, fw::Exception& e) { errors.push_back(e.Message()); };
  const fw::TRect from = grid_->CellRect(0, 5);
  const fw::TRect to = grid_->CellRect(0, 1);
  SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.Left + 10, from.Top + 5));
  SendMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.Left + 10, to.Top + 20));
  grid_->RemoveRows(3, 3);
  for (const UINT message : {UINT{WM_MOUSEMOVE}, UINT{WM_LBUTTONUP}}) {
    SendMessageA(grid_->Handle(), message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                 MAKELPARAM(to.Left + 10, to.Top + 5));
  }
  ProcessMessages();
  App().OnException = nullptr;
  EXPECT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(grid_->RowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(grid_->Cells(0, row), Name(0, row)) << row;
}

// The control list names a control's cell by real row, so a row hidden before it changes nothing: the rebuild
// lists the real rows, a row dragged by the mouse takes its control to the real row it lands on, and a removal
// hides the removed row's control and moves the controls below up past it, so that the next removal finds its
// own control.
TEST_F(ColRowMovesTest, TheControlListKeepsRealRowsWithARowHiddenBeforeTheControls) {
  Form()->Show();
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRowMoving});
  auto* upper = Make<fw::TEdit>(fw::TRect{0, 320, 50, 340});
  auto* lower = Make<fw::TEdit>(fw::TRect{60, 320, 110, 340});
  grid_->GetCellProperties(2, 3)->Control = upper;
  grid_->GetCellProperties(2, 5)->Control = lower;
  grid_->HideRows(1, 1);  // the controls' cells now show at rows 2 and 4
  grid_->UpdateCellControls(true);
  TControlList* controls = HookGrid::ModelOf(*grid_).ControlList();
  const auto rowOf = [controls](fw::TControl* control) {
    for (int i = 0; i < controls->Count(); ++i) {
      if (controls->GetItem(i)->Control == control) return controls->GetItem(i)->Row.Index();
    }
    return -1;
  };
  EXPECT_EQ(rowOf(upper), 3);
  EXPECT_EQ(rowOf(lower), 5);

  // The upper control's row is dragged by its fixed cell from shown row 2 to shown row 1, real row 2.
  const fw::TRect from = grid_->CellRect(0, 2);
  const fw::TRect to = grid_->CellRect(0, 1);
  SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.Left + 10, from.Top + 5));
  SendMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.Left + 10, to.Top + 3));
  SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(to.Left + 10, to.Top + 3));
  ProcessMessages();
  ASSERT_EQ(grid_->Cells(3, 1), Name(3, 3)) << "the row moved";
  EXPECT_EQ(rowOf(upper), 2);
  EXPECT_EQ(rowOf(lower), 5);

  grid_->RemoveRows(1, 1);
  EXPECT_FALSE(upper->Visible());
  EXPECT_TRUE(lower->Visible());
  EXPECT_EQ(rowOf(upper), -1);
  EXPECT_EQ(rowOf(lower), 4);
  grid_->RemoveRows(3, 1);  // the lower control's row, real row 4
  EXPECT_FALSE(lower->Visible());
  EXPECT_EQ(controls->Count(), 0);
}

// The user drags a row (column) holding, or landing inside, the merged area of columns 2 .. 3 and rows
// 2 .. 3: the area is split, its cells keeping their texts, where it would be torn apart; a move that shifts
// it whole keeps it, its base where the base row (column) went.
TEST_F(ColRowMovesTest, ADragThatWouldTearAMergedAreaApartSplitsIt) {
  struct Case {
    bool rows;
    int from, to;
    int base;  // the area's first row (column) after the move; -1: split
  };
  const Case cases[] = {
      {true, 1, 3, 1},  {true, 5, 1, 3},  {true, 2, 4, -1}, {true, 3, 1, -1}, {true, 1, 2, -1}, {true, 5, 3, -1},
      {false, 1, 3, 1}, {false, 4, 2, 3}, {false, 3, 5, -1}, {false, 6, 3, -1},
  };
  Form()->Show();
  for (const Case& c : cases) {
    grid_->Free();
    grid_ = MakeNamedGrid();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{c.rows ? fw::goRowMoving : fw::goColMoving});
    grid_->MergeCells(2, 2, 2, 2);
    const fw::TRect from = c.rows ? grid_->CellRect(0, c.from) : grid_->CellRect(c.from, 0);
    const fw::TRect to = c.rows ? grid_->CellRect(0, c.to) : grid_->CellRect(c.to, 0);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.Left + 10, from.Top + 5));
    SendMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.Left + 10, to.Top + 5));
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(to.Left + 10, to.Top + 5));
    ProcessMessages();
    const std::string move = (c.rows ? "row " : "column ") + std::to_string(c.from) + " -> " + std::to_string(c.to);
    ASSERT_EQ(c.rows ? grid_->Cells(0, c.to) : grid_->Cells(c.to, 0), Name(c.rows ? 0 : c.from, c.rows ? c.from : 0))
        << move;
    if (c.base >= 0) {
      const fw::TPoint base = c.rows ? fw::TPoint{2, c.base} : fw::TPoint{c.base, 2};
      EXPECT_EQ(grid_->CellSpan(base.X, base.Y), (fw::TPoint{1, 1})) << move;
      EXPECT_EQ(grid_->BaseCellOf(base.X + 1, base.Y + 1), base) << move;
      continue;
    }
    // Where the line now at i came from.
    const auto origin = [&c](int i) {
      if (i == c.to) return c.from;
      if (c.from < c.to && c.from <= i && i < c.to) return i + 1;
      if (c.to < c.from && c.to < i && i <= c.from) return i - 1;
      return i;
    };
    for (int col = 0; col < grid_->ColCount(); ++col) {
      for (int row = 0; row < grid_->RowCount(); ++row) {
        EXPECT_FALSE(grid_->IsMergedCell(col, row)) << move << ": " << col << ", " << row;
        // Every cell reads its own text: the texts of the area's other cells show again.
        EXPECT_EQ(grid_->Cells(col, row), c.rows ? Name(col, origin(row)) : Name(origin(col), row))
            << move << ": " << col << ", " << row;
      }
    }
  }
}

TEST_F(ColRowMovesTest, TwoGridsSyncedBothWaysMoveOnceEach) {
  auto* other = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  other->SetColCount(8);
  for (int col = 0; col < 8; ++col) other->SetCells(col, 0, Name(col, 0));
  grid_->SyncGrid()->SetGrid(other);
  grid_->SyncGrid()->SetMoveColumn(true);
  grid_->SyncGrid()->SetMoveRow(true);
  other->SyncGrid()->SetGrid(grid_);
  other->SyncGrid()->SetMoveColumn(true);
  other->SyncGrid()->SetMoveRow(true);
  int moves = 0;
  int otherMoves = 0;
  grid_->OnColumnMoved = [&](fw::TObject*, int, int) { ++moves; };
  other->OnColumnMoved = [&](fw::TObject*, int, int) { ++otherMoves; };
  grid_->MoveColumn(1, 4);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(otherMoves, 1);
  EXPECT_EQ(Header(), "ACDEBFGH");
  EXPECT_EQ(other->Cells(4, 0), "B0");
  other->MoveRow(1, 2);
  EXPECT_EQ(grid_->Cells(0, 2), "A1");
  other->Free();
}

TEST_F(ColRowMovesTest, OleColumnDropCarriesWidthAndColumnOrder) {
  auto* target = new TGridDropTarget(grid_);
  const auto ref = fw::ComRef<IDropTarget>::Share(target);
  grid_->EnhRowColMove = false;
  grid_->DragDropSettings()->OleColumnReorder = true;
  const fw::TRect at = grid_->CellRectEx(4, 0);
  target->DropColumn(grid_->ClientToScreen(fw::TPoint{(at.Left + at.Right) / 2, at.Top + 5}), 1);
  EXPECT_EQ(Header(), "ACDEBFGH");
  EXPECT_EQ(grid_->ColWidths(4), 41);
  EXPECT_EQ(grid_->ColWidths(1), 42);
  EXPECT_EQ(HookGrid::ModelOf(*grid_).ColumnOrder()->GetItem(4), 1);
  EXPECT_FALSE(grid_->EnhRowColMove);
}

}  // namespace
}  // namespace ui::testing
