// A sort with MoveRowOnSort keeps the current row's content current, wherever the sort takes it: every sort
// kind, on a grid that moves its rows in one pass and on one that is given every exchange. An edit open in
// that row when the program sorts is ended into its cell first; the value goes with its row, and an Escape
// after the sort puts nothing back. The oracle orders the rows' keys by their values itself.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui_grid/cell_editor_fixture.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// Rows 1..8 under a header row: the key in column 0, two values sorted by, a text typed over in column 3.
constexpr int kSortedRows = 8;
constexpr int kFirstValues[kSortedRows] = {3, 2, 1, 3, 1, 2, 3, 1};
constexpr int kSecondValues[kSortedRows] = {5, 7, 6, 4, 8, 2, 1, 3};
constexpr int kCurrentRow = 3;
constexpr int kTypedCol = 3;

std::string SortedRowKey(int k) { return "k" + std::to_string(k + 1); }

// Every exchange of a sort goes through SwapRows, as a derived grid's would.
class ExchangingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  void SwapRows(int row1, int row2) override { TVxStringGrid::SwapRows(row1, row2); }
};

// A sort kind: its settings, the sort, and the keys of rows 1..8 as it orders them (the oracle: the data rows'
// numbers 0..7 ordered by their values).
struct SortKind {
  const char* name;
  std::function<void(TVxStringGrid&)> setUp;
  std::function<void(TVxStringGrid&)> sort;
  std::function<std::vector<int>()> order;
};

// The data rows first .. last - 1 (numbers 0..7) ordered by less, stably.
std::vector<int> OrderedStably(std::vector<int> rows, int first, int last, const std::function<bool(int, int)>& less) {
  std::stable_sort(rows.begin() + first, rows.begin() + last, less);
  return rows;
}

std::vector<int> DataRowsInPlace() {
  std::vector<int> rows(kSortedRows);
  for (int k = 0; k < kSortedRows; ++k) rows[static_cast<size_t>(k)] = k;
  return rows;
}

std::vector<SortKind> SortKinds() {
  const auto byFirstThenSecond = [](int a, int b) {
    return kFirstValues[a] != kFirstValues[b] ? kFirstValues[a] < kFirstValues[b] : kSecondValues[a] < kSecondValues[b];
  };
  const auto plain = [](TVxStringGrid& g) { g.QSort(); };
  return {
      {"one column, ties by the next", [](TVxStringGrid&) {}, plain,
       [=] { return OrderedStably(DataRowsInPlace(), 0, kSortedRows, byFirstThenSecond); }},
      {"one column descending, ties in their order",
       [](TVxStringGrid& g) {
         g.SortSettings()->Full = false;
         g.SortSettings()->Direction = sdDescending;
       },
       plain,
       [] {
         return OrderedStably(DataRowsInPlace(), 0, kSortedRows,
                              [](int a, int b) { return kFirstValues[a] > kFirstValues[b]; });
       }},
      // Only the sorted column's cells change places: every row keeps its key.
      {"the sorted column's cells alone", [](TVxStringGrid& g) { g.SortSettings()->SingleColumn = true; }, plain,
       [] { return DataRowsInPlace(); }},
      {"the sort index over two columns",
       [](TVxStringGrid& g) {
         HookGrid::ModelOf(g).SortIndexes()->AddSortColumn(1, false);
         HookGrid::ModelOf(g).SortIndexes()->AddSortColumn(2, true);
       },
       [](TVxStringGrid& g) { g.QSortIndexed(); },
       [] {
         return OrderedStably(DataRowsInPlace(), 0, kSortedRows, [](int a, int b) {
           return kFirstValues[a] != kFirstValues[b] ? kFirstValues[a] > kFirstValues[b]
                                                     : kSecondValues[a] < kSecondValues[b];
         });
       }},
      // Two nodes, at data rows 0 and 4, each over the three rows after it: each node's rows sort among themselves.
      {"the rows of each node",
       [](TVxStringGrid& g) {
         g.AddNode(1, 4);
         g.AddNode(5, 4);
       },
       [](TVxStringGrid& g) { g.QSortGroup(); },
       [=] {
         return OrderedStably(OrderedStably(DataRowsInPlace(), 1, 4, byFirstThenSecond), 5, 8, byFirstThenSecond);
       }},
      {"the program's compare",
       [](TVxStringGrid& g) {
         g.OnGetFormat = [](fw::TObject*, int, TSortStyle& style, std::string&, std::string&) { style = ssRawCompare; };
         g.OnRawCompare = [&g](fw::TObject*, int, int row1, int row2, int& res) {
           const int a = std::stoi(g.GetRawCellText(2, row1));
           const int b = std::stoi(g.GetRawCellText(2, row2));
           res = (a > b) - (a < b);
         };
       },
       plain,
       [] {
         return OrderedStably(DataRowsInPlace(), 0, kSortedRows,
                              [](int a, int b) { return kSecondValues[a] < kSecondValues[b]; });
       }},
  };
}

class SortKeepsCurrentRowTest : public ShownCellEditorTest {
 protected:
  template <class Grid>
  TVxStringGrid* MakeSortedGrid(const SortKind& kind) {
    grid_->SetVisible(false);
    auto* grid = Make<Grid>(fw::TRect{0, 0, 380, 260});
    grid->SetColCount(4);
    grid->SetRowCount(kSortedRows + 1);
    grid->SetFixedCols(0);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->Navigation()->SetMoveRowOnSort(true);
    grid->SortSettings()->Column = 1;
    for (int k = 0; k < kSortedRows; ++k) {
      grid->SetCells(0, k + 1, SortedRowKey(k));
      grid->SetCells(1, k + 1, std::to_string(kFirstValues[k]));
      grid->SetCells(2, k + 1, std::to_string(kSecondValues[k]));
      grid->SetCells(kTypedCol, k + 1, "t" + std::to_string(k + 1));
    }
    kind.setUp(*grid);
    return grid;
  }

  void TypeSortAndEscape(TVxStringGrid* grid, const SortKind& kind) {
    SetForegroundWindow(Form()->Handle());
    grid->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid->Handle()));
    grid->MoveToCell(kTypedCol, kCurrentRow);
    Keys().Settle();
    Keys().Type("x");
    ASSERT_TRUE(grid->Editing());
    kind.sort(*grid);
    Keys().Settle();
    EXPECT_FALSE(grid->Editing());
    Keys().Press(VK_ESCAPE);
    Keys().Settle();
  }

  void ExpectFollowed(TVxStringGrid* grid, const SortKind& kind) {
    const std::vector<int> order = kind.order();
    std::string keys;
    std::string expectedKeys;
    std::string typed;
    std::string expectedTyped;
    for (int place = 0; place < kSortedRows; ++place) {
      const int k = order[static_cast<size_t>(place)];
      expectedKeys += SortedRowKey(k) + ",";
      expectedTyped += (k == kCurrentRow - 1 ? "x" : "t" + std::to_string(k + 1)) + ",";
      keys += grid->GetRawCellText(0, place + 1) + ",";
      typed += grid->GetRawCellText(kTypedCol, place + 1) + ",";
    }
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(typed, expectedTyped);
    const auto at = std::find(order.begin(), order.end(), kCurrentRow - 1);
    EXPECT_EQ(grid->Row(), static_cast<int>(at - order.begin()) + 1)
        << "the current row's key " << SortedRowKey(kCurrentRow - 1);
  }
};

TEST_F(SortKeepsCurrentRowTest, TheCurrentRowAndTheEditsValueGoWhereTheSortTakesTheRow) {
  for (const SortKind& kind : SortKinds()) {
    for (const bool exchanges : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (exchanges ? ", every exchange through SwapRows" : ", in one pass"));
      TVxStringGrid* grid = exchanges ? MakeSortedGrid<ExchangingGrid>(kind) : MakeSortedGrid<TVxStringGrid>(kind);
      ASSERT_NO_FATAL_FAILURE(TypeSortAndEscape(grid, kind));
      ExpectFollowed(grid, kind);
      grid->Free();
    }
  }
}

}  // namespace
}  // namespace ui::testing
