// The cell store's journal: after any run of operations on rows, columns and cells, every cell the run found
// reads back its text as found, either where the journal says the cell is now (in its own column where the
// journal says the column stayed) or from the text the journal holds because the run wrote over it or took it out; and
// the store's count of texts by column follows every operation (down to the last text of a column emptied cell by
// cell). The oracle is a copy of every found cell's text made before the run.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "framework/controls/grid_row_journal.h"

namespace fw {
namespace {

constexpr int kRows = 8;
constexpr int kCols = 5;
// Where the store may hold cells: past the found ones too (a row or column beyond the grid's count).
constexpr int kStoreRows = 12;
constexpr int kStoreCols = 8;

// Rows 0 .. kRows - 1 hold "<col>.<row>" except a few empty cells; row 9 and column 6 hold cells past the found
// ones, which the run may bring in; one cell holds only an object.
void FillJournalStore(TGridCellStore& store, TObject& object) {
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      if ((row + col) % 4 == 3) continue;
      store.SetText(col, row, std::to_string(col) + "." + std::to_string(row));
    }
    if (row % 3 == 0) store.SetText(6, row, "past" + std::to_string(row));
  }
  store.SetText(1, 9, "below");
  store.SetObject(2, 3, &object);
}

using Run = std::function<void(TGridCellStore&)>;

struct JournalCase {
  const char* name;
  Run run;
};

std::vector<JournalCase> JournalCases() {
  return {
      {"a row moved down and another up",
       [](TGridCellStore& s) {
         s.MoveRow(1, 6);
         s.MoveRow(7, 0);
       }},
      {"rows turned, one row to the front", [](TGridCellStore& s) { s.RotateRows(2, 9, 10, kStoreCols); }},
      {"rows turned with cells past the limit staying", [](TGridCellStore& s) { s.RotateRows(0, 3, 7, 4); }},
      {"rows permuted past the found ones",
       [](TGridCellStore& s) {
         s.PermuteRows(2, {9, 2, 3, 4, 5, 6, 7, 8}, kStoreCols);
       }},
      {"rows exchanged many times over",
       [](TGridCellStore& s) {
         s.ExchangeRows(0, 5, kStoreCols);
         s.ExchangeRows(5, 2, kStoreCols);
         s.ExchangeRows(0, 5, kStoreCols);
         s.ExchangeRows(1, 9, 3);
       }},
      {"rows deleted, then rows written where they were",
       [](TGridCellStore& s) {
         s.DeleteRows(2, 3);
         s.SetText(0, 2, "new");
         s.DeleteRow(0);
         s.SetText(4, 6, "at the end");
       }},
      {"a column deleted and one moved, then written",
       [](TGridCellStore& s) {
         s.DeleteColumn(1);
         s.MoveColumn(0, 3);
         s.SetText(3, 4, "moved over");
         s.SetText(0, 0, "");
       }},
      {"columns turned in the first rows", [](TGridCellStore& s) { (void)s.RotateColumns(5, 1, 3, 6); }},
      {"columns emptied and turned, then written",
       [](TGridCellStore& s) {
         (void)s.EmptyAndRotateColumns(kStoreRows, 1, 2, 7);
         s.SetText(6, 0, "after the turn");
         s.MoveRow(0, 4);
       }},
      {"texts written twice, rows moving between",
       [](TGridCellStore& s) {
         s.SetText(2, 2, "first");
         s.MoveRow(2, 5);
         s.SetText(2, 5, "second");
         const TGridCellStore::TColumnText texts[] = {{0, "a"}, {3, "b"}};
         s.SetTexts(8, texts);
         s.SetTexts(1, texts);
       }},
      {"a row taken out and put back elsewhere",
       [](TGridCellStore& s) {
         TGridCellStore::TRowCells taken = s.TakeRow(2, kStoreCols);
         s.DeleteRow(2);
         s.PutRow(5, std::move(taken), kStoreCols);
       }},
      {"rows copied, emptied and moved onto others",
       [](TGridCellStore& s) {
         s.CopyRow(1, 4, 3);
         s.EmptyRow(6, kStoreCols);
         s.MoveRowsOnto(5, 2, 0, kStoreCols);
       }},
      {"everything after a column moved",
       [](TGridCellStore& s) {
         s.MoveColumn(4, 0);
         s.RotateRows(1, 2, 8, kStoreCols);
         s.DeleteRows(3, 2);
         s.SetText(2, 1, "late");
         (void)s.EmptyAndRotateColumns(4, 0, 1, 5);
       }},
  };
}

TEST(GridRowJournalTest, EveryFoundCellReadsItsTextAsFoundAfterTheRun) {
  for (const JournalCase& c : JournalCases()) {
    SCOPED_TRACE(c.name);
    TObject object;
    TGridCellStore store;
    FillJournalStore(store, object);
    std::vector<std::vector<std::string>> found(kRows);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) found[static_cast<std::size_t>(row)].push_back(store.Text(col, row));
    }
    TGridRowJournal journal(kRows, kCols);
    store.SetRowJournal(&journal);
    c.run(store);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        const TGridRowJournal::TNow now = journal.Now(col, row);
        const std::string text = now.text != nullptr ? *now.text : store.Text(now.col, now.row);
        EXPECT_EQ(text, found[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
            << "found at " << col << ", " << row;
        // A column the journal says stayed is read in its own column.
        if (now.text == nullptr && journal.ColumnStayed(col)) {
          EXPECT_EQ(now.col, col) << "row " << row;
        }
      }
    }
    store.SetRowJournal(nullptr);
  }
}

TEST(GridRowJournalTest, TheCountOfTextsByColumnFollowsEveryOperation) {
  for (const JournalCase& c : JournalCases()) {
    SCOPED_TRACE(c.name);
    TObject object;
    TGridCellStore store;
    FillJournalStore(store, object);
    c.run(store);
    // Then every cell emptied one by one: the count says whether a text is left in the column at each write.
    const auto holds = [&store](int col) {
      for (int row = 0; row < kStoreRows; ++row) {
        if (!store.Text(col, row).empty()) return true;
      }
      return false;
    };
    for (int col = 0; col < kStoreCols + 1; ++col) {
      EXPECT_EQ(store.ColumnHoldsText(col), holds(col)) << "column " << col;
      for (int row = 0; row < kStoreRows; ++row) {
        store.SetText(col, row, "");
        EXPECT_EQ(store.ColumnHoldsText(col), holds(col)) << "column " << col << " emptied to row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace fw
