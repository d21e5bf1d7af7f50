// The string grid's disjunct selections with their errors, events and order, highlighting round trips,
// the top row, scrolling into view, and hiding and restoring the selection.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

using SelectionTest = fw::testing::StdControlTest;

std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const EVxGridError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(SelectionTest, IndicesOutsideTheGridRaiseTheirMessagesAndChangeNothing) {
  auto* grid = Make<TVxStringGrid>();
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->HideRows(8, 9);  // hidden rows still count as rows
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"get row -1", [&] { grid->GetRowSelect(-1); }, "Invalid row -1 accessed"},
      {"get row 10", [&] { grid->GetRowSelect(10); }, "Invalid row 10 accessed"},
      {"get row 9", [&] { grid->GetRowSelect(9); }, "(no error)"},
      {"set row -1", [&] { grid->SetRowSelect(-1, true); }, "Invalid row accessed"},
      {"set row 10", [&] { grid->SetRowSelect(10, true); }, "Invalid row accessed"},
      {"get column -1", [&] { grid->GetColSelect(-1); }, "Invalid column accessed"},
      {"get column 5", [&] { grid->GetColSelect(5); }, "Invalid column accessed"},
      {"set column 5", [&] { grid->SetColSelect(5, true); }, "Invalid column accessed"},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.call), c.message) << c.what;
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->Count(), 0);
  EXPECT_EQ(grid->GetRowSelectCount(), 0);
}

TEST_F(SelectionTest, DisjunctRowsKeepTheirOrderAndAskBeforeEachChange) {
  auto* grid = Make<TVxStringGrid>();
  grid->MouseActions()->SetDisjunctRowSelect(true);
  std::vector<std::string> events;
  bool allow = true;
  grid->OnRowDisjunctSelect = [&](fw::TObject*, int row, bool state, bool& Allow) {
    events.push_back("ask " + std::to_string(row) + (state ? "+" : "-"));
    Allow = allow;
  };
  grid->OnRowDisjunctSelected = [&](fw::TObject*, int row) { events.push_back("done " + std::to_string(row)); };

  // A row beyond the flags is asked even when it is deselected.
  grid->SetRowSelect(7, false);
  EXPECT_EQ(events, (std::vector<std::string>{"ask 7-", "done 7"}));
  events.clear();

  for (int row : {5, 2, 8}) grid->SetRowSelect(row, true);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "5,2,8");
  EXPECT_EQ(grid->GetRowSelectCount(), 3);
  EXPECT_TRUE(grid->GetRowSelect(2));
  EXPECT_FALSE(grid->GetRowSelect(3));
  // Selecting a selected row again is not asked, and the list keeps the row once.
  events.clear();
  grid->SetRowSelect(5, true);
  EXPECT_EQ(events, (std::vector<std::string>{"done 5"}));
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "5,2,8");

  // A refusal changes nothing and the second event stays silent.
  allow = false;
  events.clear();
  grid->SetRowSelect(3, true);
  grid->SetRowSelect(2, false);
  EXPECT_EQ(events, (std::vector<std::string>{"ask 3+", "ask 2-"}));
  EXPECT_FALSE(grid->GetRowSelect(3));
  EXPECT_TRUE(grid->GetRowSelect(2));

  allow = true;
  grid->SetRowSelect(2, false);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "5,8");
  grid->ClearRowSelect();
  EXPECT_EQ(grid->GetRowSelectCount(), 0);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->Count(), 0);

  // Without disjunct selection the selected range answers, in either order.
  grid->MouseActions()->SetDisjunctRowSelect(false);
  grid->SetSelection(fw::TGridRect{1, 6, 2, 3});
  EXPECT_TRUE(grid->GetRowSelect(4));
  EXPECT_FALSE(grid->GetRowSelect(7));
  EXPECT_EQ(grid->GetRowSelectCount(), 4);
}

// With every shown normal row removed the current cell is parked past the rows, where the keys that scroll a
// row-select grid sideways leave it. The keys that mark the current row mark none there: no event names a row the grid
// lacks, and the rows that come back later (shown again, or added in that place) come back unmarked.
TEST_F(SelectionTest, KeysOnACurrentCellParkedPastTheRowsMarkNoRow) {
  const struct {
    const char* what;
    bool hideSome;
    bool persistent;
  } cases[] = {
      {"only the header left", false, false},
      {"hidden rows left", true, false},
      {"hidden rows left, persistent marks", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* grid = Make<TVxStringGrid>();
    grid->SetFixedRowAlways(true);  // the header row stays a header without normal rows
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goRowSelect});  // Left and Right leave the row
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->MouseActions()->SetRowSelectPersistent(c.persistent);
    std::vector<std::string> outside;
    grid->OnRowDisjunctSelect = [&](fw::TObject*, int row, bool, bool&) {
      const int rows = grid->RowCount() + (c.persistent ? grid->NumHiddenRows() : 0);
      if (row < 0 || row >= rows) outside.push_back(std::to_string(row) + " of " + std::to_string(rows));
    };
    if (c.hideSome) grid->HideRows(6, 9);
    const int shown = grid->RowCount();
    grid->RemoveRowsEx(1, shown - 1);
    ASSERT_EQ(grid->RowCount(), 1);
    ASSERT_GE(grid->Row(), grid->RowCount());
    for (const WORD key : {VK_RIGHT, VK_LEFT, VK_SPACE}) {
      SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
      SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    }
    EXPECT_TRUE(outside.empty()) << "OnRowDisjunctSelect named row " << outside.front();
    EXPECT_EQ(grid->GetRowSelectCount(), 0);
    EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->Count(), 0);

    if (c.hideSome) {
      grid->UnhideRows(1, grid->RowCount() + grid->NumHiddenRows() - 1);
    } else {
      grid->SetRowCount(3);
    }
    ASSERT_GT(grid->RowCount(), 1);
    for (int row = 1; row < grid->RowCount(); ++row) {
      EXPECT_FALSE(HookGrid::ModelOf(*grid).ShownRowSelected(TDisplRow{row})) << "row " << row;
    }
    grid->Free();
  }
}

// A mark past the rows would fall on a row added there later: a grid with only its fixed rows refuses it too.
TEST_F(SelectionTest, AGridWithOnlyItsFixedRowsRefusesAMarkPastThem) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetFixedRowAlways(true);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->SetRowCount(1);
  ASSERT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(MessageOf([&] { grid->SetRowSelect(1, true); }), "Invalid row accessed");
  EXPECT_EQ(MessageOf([&] { grid->SetRowSelect(0, true); }), "(no error)");
  grid->SetRowCount(3);
  EXPECT_FALSE(grid->GetRowSelect(1));
  EXPECT_EQ(grid->GetRowSelectCount(), 1);
}

TEST_F(SelectionTest, RangeTurnsIntoRowAndColumnFlags) {
  auto* grid = Make<TVxStringGrid>();
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->SetRowSelect(8, true);
  grid->SetSelection(fw::TGridRect{2, 3, 3, 4});
  grid->SelectionToRowSelect(false);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "8,3,4");
  grid->SelectionToRowSelect(true);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "3,4");

  grid->SetColSelect(1, true);
  grid->SelectionToColSelect(false);
  EXPECT_TRUE(grid->GetColSelect(1));
  EXPECT_TRUE(grid->GetColSelect(2));
  EXPECT_TRUE(grid->GetColSelect(3));
  grid->SelectionToColSelect(true);
  EXPECT_FALSE(grid->GetColSelect(1));
  grid->ClearColSelect();
  EXPECT_FALSE(grid->GetColSelect(2));
}

TEST_F(SelectionTest, RowMarks) {
  auto* grid = Make<TVxStringGrid>();
  EXPECT_FALSE(grid->GetRowModified(4));
  grid->SetRowModified(4, true);
  EXPECT_TRUE(grid->GetRowModified(4));
  EXPECT_FALSE(grid->GetRowModified(3));
  EXPECT_EQ(HookGrid::ModelOf(*grid).ModifiedRows()->CommaText(), "0,0,0,0,1");
  grid->SetRowModified(4, false);
  EXPECT_FALSE(grid->GetRowModified(4));
  EXPECT_TRUE(grid->GetRowEnabled(2));
  HookGrid::ModelOf(*grid).DisabledRows()->Add(0);
  HookGrid::ModelOf(*grid).DisabledRows()->Add(1);
  EXPECT_FALSE(grid->GetRowEnabled(1));
  EXPECT_TRUE(grid->GetRowEnabled(0));
  EXPECT_TRUE(grid->GetRowEnabled(5));
}

TEST_F(SelectionTest, HighlightRoundTripsReachHiddenColumns) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetCells(2, 3, "xABy");
  grid->SetCells(4, 5, "ab ab");
  grid->SetCells(3, 0, "Tab");
  grid->HideColumn(4);

  grid->HighlightInGrid(false, false, "ab");
  EXPECT_EQ(grid->GetRawCellText(2, 3), "x<hi>AB</hi>y");
  EXPECT_EQ(grid->GetRawCellText(4, 5), "<hi>ab</hi> <hi>ab</hi>");
  EXPECT_EQ(grid->GetRawCellText(3, 0), "Tab");  // fixed row left out
  grid->UnHighlightInGrid(false);
  EXPECT_EQ(grid->GetRawCellText(2, 3), "xABy");
  EXPECT_EQ(grid->GetRawCellText(4, 5), "ab ab");

  grid->HighlightInGrid(true, true, "ab");
  EXPECT_EQ(grid->GetRawCellText(2, 3), "xABy");  // case sensitive
  EXPECT_EQ(grid->GetRawCellText(3, 0), "T<hi>ab</hi>");
  EXPECT_EQ(grid->GetRawCellText(4, 5), "<hi>ab</hi> <hi>ab</hi>");
  grid->UnHighlightInGrid(true);
  EXPECT_EQ(grid->GetRawCellText(3, 0), "Tab");
  EXPECT_EQ(grid->GetRawCellText(4, 5), "ab ab");

  grid->HighlightInColumn(false, false, 2, "b");
  EXPECT_EQ(grid->GetRawCellText(2, 3), "xA<hi>B</hi>y");
  grid->UnHighlightInColumn(false, 2);
  EXPECT_EQ(grid->GetRawCellText(2, 3), "xABy");

  // A merged area is marked once, in its base cell.
  grid->SetCells(1, 7, "ab");
  grid->MergeCells(1, 7, 2, 1);
  grid->HighlightInRange("a", "m", false, 1, 7, 2, 7);
  EXPECT_EQ(grid->GetRawCellText(1, 7), "<m>a</m>b");
  grid->UnHighlightInRange("m", 1, 7, 2, 7);
  EXPECT_EQ(grid->GetRawCellText(1, 7), "ab");

  // Markup beside "<" and ">" that are text comes back byte for byte; a cell without a match keeps its own
  // text, not the one a display-text handler shows.
  grid->SetCells(1, 2, "<b>Total</b> > 5");
  grid->SetCells(1, 3, "<i>></i>");
  grid->SetCells(1, 4, "5 < &lt; 6");
  grid->SetCells(1, 5, "none");
  grid->OnGetDisplText = [](fw::TObject*, int, int row, std::string& text) {
    if (row == 5) text += " shown";
  };
  grid->HighlightInGrid(false, true, ">");
  EXPECT_EQ(grid->GetRawCellText(1, 2), "<b>Total</b> <hi>&gt;</hi> 5");
  EXPECT_EQ(grid->GetRawCellText(1, 3), "<i><hi>&gt;</i></hi>");
  EXPECT_EQ(grid->GetRawCellText(1, 4), "5 < &lt; 6");  // its own escape would come back as "<": no marks
  grid->UnHighlightInGrid(false);
  EXPECT_EQ(grid->GetRawCellText(4, 5), "ab ab");
  EXPECT_EQ(grid->GetRawCellText(1, 2), "<b>Total</b> > 5");
  EXPECT_EQ(grid->GetRawCellText(1, 3), "<i>></i>");
  EXPECT_EQ(grid->GetRawCellText(1, 4), "5 < &lt; 6");
  EXPECT_EQ(grid->GetRawCellText(1, 5), "none");
}

TEST_F(SelectionTest, TopRowScrollingAndTheHiddenSelection) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowCount(60);
  grid->SetColCount(20);
  ProcessMessages();

  grid->SetTopRow(5);
  ASSERT_EQ(grid->TopRow(), 5);
  for (int row : {0, -1, 60, 100}) {
    grid->SetTopRow(row);
    EXPECT_EQ(grid->GetTopRow(), 5) << row;
  }

  // A cell in view changes neither the current cell nor the view.
  grid->MoveToCell(2, 7);
  const int top = grid->TopRow();
  const int left = grid->LeftCol();
  grid->ScrollInView(3, 8);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 7);
  EXPECT_EQ(grid->TopRow(), top);
  EXPECT_EQ(grid->LeftCol(), left);
  // A cell out of view becomes current and comes into view.
  grid->ScrollInView(15, 40);
  EXPECT_EQ(grid->Row(), 40);
  EXPECT_EQ(grid->Col(), 15);
  EXPECT_LE(grid->TopRow(), 40);
  EXPECT_GT(grid->TopRow() + grid->VisibleRowCount(), 40);
  EXPECT_LE(grid->LeftCol(), 15);
  EXPECT_GT(grid->LeftCol() + grid->VisibleColCount(), 15);
  grid->ScrollInView(20, 3);  // beyond the columns: nothing
  EXPECT_EQ(grid->Row(), 40);

  grid->SetSelection(fw::TGridRect{2, 3, 4, 6});
  grid->HideSelection();
  EXPECT_TRUE(HookGrid::ModelOf(*grid).SelectionHidden());
  EXPECT_EQ(grid->Selection().Left, 20);
  EXPECT_EQ(grid->Selection().Top, 60);
  grid->RestoreSelection();
  EXPECT_FALSE(HookGrid::ModelOf(*grid).SelectionHidden());
  EXPECT_EQ(grid->Selection().Left, 2);
  EXPECT_EQ(grid->Selection().Top, 3);
  EXPECT_EQ(grid->Selection().Right, 4);
  EXPECT_EQ(grid->Selection().Bottom, 6);

  // A remembered range that no longer lies in the grid gives the first normal cell.
  grid->SetSelection(fw::TGridRect{2, 50, 2, 50});
  grid->HideSelection();
  grid->SetRowCount(30);
  grid->RestoreSelection();
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(SelectionTest, SetRowReportsRowChangesOnceAndFollowsWithTheRowFlags) {
  auto* grid = Make<TVxStringGrid>();
  std::vector<std::pair<int, int>> reports;
  grid->OnRowUpdate = [&](fw::TObject*, int oldRow, int newRow) { reports.emplace_back(oldRow, newRow); };
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->SetRow(3);
  grid->SetRow(3);
  grid->SetRow(6);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{-1, 3}, {3, 6}}));  // no row reported before: -1
  EXPECT_EQ(grid->Row(), 6);
  // The rows the current row passed stay selected: only the range's rows are written.
  EXPECT_EQ(HookGrid::ModelOf(*grid).SelectedRows()->CommaText(), "3,6");
}

}  // namespace
}  // namespace ui::testing
