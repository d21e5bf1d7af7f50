// The cell store's operations on whole rows: reordering, exchanging, copying, emptying, taking out, putting
// back and deleting rows act on the columns before the limit, and a row's cells at or beyond it stay in that
// row; no object ends in two rows unless a copy put it there.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "framework/controls/grid_row_journal.h"
#include "framework/rtl/exceptions.h"

namespace fw {
namespace {

constexpr int kLimit = 2;
constexpr int kTailCol = 5;
constexpr int kAllColumns = std::numeric_limits<int>::max();

// Gives each row that order names cells far past the columns a test looks at, row by row, so that each line is
// larger than a memory page and lies on pages of its own; then row k takes the line of row order[k]. A pass over
// the lines by where they lie then visits the rows in another order than their own.
void ShuffleLines(TGridCellStore& store, const std::vector<int>& order) {
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    for (int col = 100; col < 200; ++col) store.SetText(col, row, "far");
  }
  store.PermuteRows(0, order, kAllColumns);
}

// Rows 0..3: "r<i>" in column 0, an object in column 1, and in rows 1 and 2 a cell beyond the limit.
struct Fixture {
  TObject objects[4];
  TGridCellStore store;
  Fixture() {
    for (int row = 0; row < 4; ++row) {
      store.SetText(0, row, "r" + std::to_string(row));
      store.SetObject(1, row, &objects[row]);
    }
    store.SetText(kTailCol, 1, "tail1");
    store.SetText(kTailCol, 2, "tail2");
  }
  // What each row holds now: "r<i>" of the content it has and, beyond the limit, its tail.
  std::string Rows() const {
    std::string shown;
    for (int row = 0; row < 5; ++row) {
      shown += store.Text(0, row) + "/" + store.Text(kTailCol, row) + ";";
    }
    return shown;
  }
  // The number of the object column 1 of the row holds, -1 for none.
  int ObjectAt(int row) const {
    for (int i = 0; i < 4; ++i) {
      if (store.Object(1, row) == &objects[i]) return i;
    }
    return -1;
  }
};

TEST(GridCellStoreTest, RowOperationsMoveTheCellsBeforeTheLimitAndLeaveTheRestInItsRow) {
  struct Case {
    const char* name;
    std::function<void(TGridCellStore&)> operation;
    const char* rows;
    std::vector<int> objects;  // the object in column 1 of rows 0..3
  };
  const Case cases[] = {
      {"permute", [](TGridCellStore& s) { s.PermuteRows(0, {2, 0, 3, 1}, kLimit); },
       "r2/;r0/tail1;r3/tail2;r1/;/;", {2, 0, 3, 1}},
      {"exchange", [](TGridCellStore& s) { s.ExchangeRows(1, 3, kLimit); }, "r0/;r3/tail1;r2/tail2;r1/;/;",
       {0, 3, 2, 1}},
      {"copy", [](TGridCellStore& s) { s.CopyRow(0, 2, kLimit); }, "r0/;r1/tail1;r0/tail2;r3/;/;", {0, 1, 0, 3}},
      {"empty", [](TGridCellStore& s) { s.EmptyRow(1, kLimit); }, "r0/;/tail1;r2/tail2;r3/;/;", {0, -1, 2, 3}},
      {"take and put back elsewhere", [](TGridCellStore& s) { s.PutRow(3, s.TakeRow(1, kLimit), kLimit); },
       "r0/;/tail1;r2/tail2;r1/;/;", {0, -1, 2, 1}},
      {"delete two rows", [](TGridCellStore& s) { s.DeleteRows(1, 2); }, "r0/;r3/;/;/;/;", {0, 3, -1, -1}},
      {"move a row", [](TGridCellStore& s) { s.MoveRow(3, 0); }, "r3/;r0/;r1/tail1;r2/tail2;/;", {3, 0, 1, 2}},
      {"rotate", [](TGridCellStore& s) { s.RotateRows(0, 2, 4, kLimit); }, "r2/;r3/tail1;r0/tail2;r1/;/;",
       {2, 3, 0, 1}},
      {"move rows down onto others", [](TGridCellStore& s) { s.MoveRowsOnto(1, 2, 3, kLimit); },
       "r0/;/tail1;/tail2;r1/;r2/;", {0, -1, -1, 1}},
      {"move rows one up onto the row above", [](TGridCellStore& s) { s.MoveRowsOnto(2, 2, 1, kLimit); },
       "r0/;r2/tail1;r3/tail2;/;/;", {0, 2, 3, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.operation(f.store);
    EXPECT_EQ(f.Rows(), c.rows);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(f.ObjectAt(row), c.objects[static_cast<size_t>(row)]) << "row " << row;
  }
}

// A store whose rows hold nothing beyond the limit moves whole rows; a cell that comes to lie beyond it
// afterwards (a column moved there, a row put back wider) must still stay in its row.
TEST(GridCellStoreTest, ACellThatComesToLieBeyondTheLimitLaterStaysInItsRow) {
  struct Case {
    const char* name;
    std::function<void(TGridCellStore&)> widen;
  };
  const Case cases[] = {
      {"column moved past the limit", [](TGridCellStore& s) { s.MoveColumn(1, kTailCol); }},
      {"row put back with a wider cell",
       [](TGridCellStore& s) {
         TGridCellStore::TRowCells cells = s.TakeRow(0, kLimit);
         cells.Set(kTailCol, "t0", nullptr);
         s.PutRow(0, std::move(cells), kTailCol + 1);
       }},
  };
  const std::vector<std::function<void(TGridCellStore&)>> moves = {
      [](TGridCellStore& s) { s.ExchangeRows(0, 1, kLimit); },
      [](TGridCellStore& s) { s.PermuteRows(0, {1, 0}, kLimit); },
      [](TGridCellStore& s) { s.RotateRows(0, 1, 2, kLimit); },
  };
  for (const Case& c : cases) {
    for (size_t m = 0; m < moves.size(); ++m) {
      SCOPED_TRACE(std::string(c.name) + ", move " + std::to_string(m));
      TGridCellStore store;
      store.SetText(0, 0, "r0");
      store.SetText(1, 0, "t0");
      store.SetText(0, 1, "r1");
      store.SetText(1, 1, "t1");
      moves[m](store);  // no cell beyond the limit yet: whole rows move
      moves[m](store);
      c.widen(store);
      const std::string tail0 = store.Text(kTailCol, 0);
      const std::string tail1 = store.Text(kTailCol, 1);
      ASSERT_EQ(tail0, "t0");
      moves[m](store);
      EXPECT_EQ(store.Text(0, 0), "r1");
      EXPECT_EQ(store.Text(0, 1), "r0");
      EXPECT_EQ(store.Text(kTailCol, 0), tail0);
      EXPECT_EQ(store.Text(kTailCol, 1), tail1);
    }
  }
}

TEST(GridCellStoreTest, ColumnsTurnWithinTheirRangeInTheRowsAskedForOnly) {
  TGridCellStore store;
  TObject object;
  for (int col = 0; col < 5; ++col) store.SetText(col, 0, "a" + std::to_string(col));
  store.SetObject(1, 0, &object);
  store.SetText(7, 0, "t");
  store.SetText(1, 1, "b1");  // a sparse row
  store.SetText(3, 1, "b3");
  store.SetText(1, 2, "c1");  // past the rows asked for
  const TGridCellStore::TColumnTurn turn = store.RotateColumns(2, 1, 3, 5);
  EXPECT_TRUE(turn.cameRound);
  EXPECT_TRUE(turn.wentRound);
  const auto row = [&](int r) {
    std::string shown;
    for (int col = 0; col < 8; ++col) shown += store.Text(col, r) + ",";
    return shown;
  };
  EXPECT_EQ(row(0), "a0,a3,a4,a1,a2,,,t,");
  EXPECT_EQ(store.Object(3, 0), &object);
  EXPECT_EQ(store.Object(1, 0), nullptr);
  EXPECT_EQ(row(1), ",b3,,b1,,,,,");
  EXPECT_EQ(row(2), ",c1,,,,,,,");
  // Nothing in columns 5 and 6 of those rows: the turn says so for both sides and changes nothing.
  const TGridCellStore::TColumnTurn empty = store.RotateColumns(2, 5, 6, 7);
  EXPECT_FALSE(empty.cameRound);
  EXPECT_FALSE(empty.wentRound);
  EXPECT_EQ(row(0), "a0,a3,a4,a1,a2,,,t,");
}

// Emptying columns and turning them in one pass leaves the store as emptying each cell and then turning the
// columns (row by row) does: a cell that keeps an object goes round with its text emptied, the others leave their
// rows, cells past the range and rows past the rows asked for stay, the turn says the same of both sides, and the
// first column's texts come out as runs as they were; with the lines in their rows' order or shuffled.
TEST(GridCellStoreTest, ColumnsEmptiedAndTurnedInOnePassEndAsEmptiedThenTurned) {
  TObject objects[3];
  const auto fill = [&](TGridCellStore& store) {
    for (int col = 0; col < 6; ++col) store.SetText(col, 0, "a" + std::to_string(col));
    store.SetObject(2, 0, &objects[0]);  // an object with a text in the emptied columns
    store.SetText(8, 0, "past");
    store.SetText(1, 1, "b1");  // a sparse row, one cell emptied, one turned
    store.SetText(4, 1, "b4");
    store.SetObject(1, 2, &objects[1]);  // an object alone, then the row's cells after it
    store.SetText(3, 2, "c3");
    store.SetText(5, 2, "c5");
    store.SetText(3, 3, "d3");  // nothing in the emptied columns
    store.SetText(0, 4, "e0");  // nothing in the range at all
    store.SetText(1, 5, "f1");  // past the rows asked for
    store.SetObject(2, 5, &objects[2]);
  };
  const auto dump = [&](const TGridCellStore& store) {
    std::string shown;
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 10; ++col) {
        const TObject* object = store.Object(col, row);
        shown += store.Text(col, row);
        for (int k = 0; k < 3; ++k) shown += object == &objects[k] ? "#" + std::to_string(k) : "";
        shown += ",";
      }
      shown += "\n";
    }
    return shown;
  };
  const struct {
    int rowEnd, first, middle, end;
  } cases[] = {{5, 1, 2, 6}, {5, 1, 3, 6}, {3, 2, 4, 9}, {6, 1, 2, 2}, {6, 1, 3, 3}, {5, 3, 4, 6}, {0, 1, 2, 6}};
  const auto shown = [](const std::vector<TGridCellStore::TTextRun>& runs) {
    std::string text;
    for (const auto& run : runs) text += std::to_string(run.row) + ":" + run.text + ",";
    return text;
  };
  const std::vector<int> shuffle = {4, 0, 5, 2, 1, 3};
  for (const auto& c : cases) {
    for (const bool shuffled : {false, true}) {
      SCOPED_TRACE(std::to_string(c.rowEnd) + " " + std::to_string(c.first) + " " + std::to_string(c.middle) + " " +
                   std::to_string(c.end) + (shuffled ? ", lines shuffled" : ""));
      TGridCellStore expected;
      fill(expected);
      if (shuffled) ShuffleLines(expected, shuffle);
      const std::vector<TGridCellStore::TTextRun> runsBefore = expected.TextRuns(c.first, c.rowEnd);
      // Whether the emptied columns hold an object, as the cells one by one say.
      bool objectThere = false;
      for (int row = 0; row < c.rowEnd; ++row) {
        for (int col = c.first; col < c.middle; ++col)
          objectThere = objectThere || expected.Object(col, row) != nullptr;
      }
      EXPECT_EQ(expected.HoldsObject(c.rowEnd, c.first, c.middle), objectThere);
      for (int row = 0; row < c.rowEnd; ++row) {
        for (int col = c.first; col < c.middle; ++col) expected.SetText(col, row, "");
      }
      // The oracle's turn goes row by row, as with a journal kept.
      TGridRowJournal rowByRow(8, 10);
      expected.SetRowJournal(&rowByRow);
      const TGridCellStore::TColumnTurn expectedTurn = expected.RotateColumns(c.rowEnd, c.first, c.middle, c.end);
      expected.SetRowJournal(nullptr);
      TGridCellStore store;
      fill(store);
      if (shuffled) ShuffleLines(store, shuffle);
      std::vector<TGridCellStore::TTextRun> runs;
      const TGridCellStore::TColumnTurn turn = store.EmptyAndRotateColumns(c.rowEnd, c.first, c.middle, c.end, &runs);
      EXPECT_EQ(dump(store), dump(expected));
      EXPECT_EQ(shown(runs), shown(runsBefore));
      if (c.middle < c.end) {
        EXPECT_EQ(turn.cameRound, expectedTurn.cameRound);
        EXPECT_EQ(turn.wentRound, expectedTurn.wentRound);
      }
      // The store knows the columns the turn reached: a later row operation keeps them before its limit.
      store.ExchangeRows(0, 1, c.end);
      expected.ExchangeRows(0, 1, c.end);
      EXPECT_EQ(dump(store), dump(expected));
    }
  }
}

// A column put in with its texts and another column's level changes, both as runs, ends as the plain turn
// followed by each row's text and level written one by one; with a journal kept or not (the pass without one goes
// by where the lines lie, with one row by row, as the oracle's turn), with the lines in their rows' order or
// shuffled, over rows the store did not hold yet, with runs that start late, run past the rows asked for or change
// nothing.
TEST(GridCellStoreTest, AColumnPutInWithRunsEndsAsTheTurnThenEachRowWritten) {
  TObject object;
  const auto fill = [&](TGridCellStore& store) {
    for (int col = 0; col < 4; ++col) store.SetText(col, 0, "a" + std::to_string(col));
    store.SetNodeLevel(0, 0, 2);
    store.SetNodeLevel(0, 1, 1);  // a level alone in its row
    store.SetText(2, 2, "c2");
    store.SetObject(0, 3, &object);
    store.SetNodeLevel(0, 3, 1);
  };
  const auto dump = [&](const TGridCellStore& store) {
    std::string shown;
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 6; ++col) {
        shown += store.Text(col, row) + (store.Object(col, row) != nullptr ? "#" : "") + ":" +
                 std::to_string(store.NodeLevel(col, row)) + ",";
      }
      shown += "\n";
    }
    return shown;
  };
  // The runs spelled out row by row, as the writes one by one take them.
  const auto byRow = [](const auto& runs, int rows, auto none, auto value) {
    std::vector<decltype(none)> values(static_cast<std::size_t>(rows), none);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      for (int row = runs[k].row; row < rows && (k + 1 == runs.size() || row < runs[k + 1].row); ++row) {
        values[static_cast<std::size_t>(row)] = value(runs[k]);
      }
    }
    return values;
  };
  using Text = TGridCellStore::TTextRun;
  using Level = TGridCellStore::TLevelRun;
  const struct {
    const char* name;
    int rowEnd, first, middle, end;
    std::vector<Text> texts;
    std::vector<Level> levels;
  } cases[] = {
      {"texts and levels over every row", 4, 1, 4, 5, {{0, "x"}, {2, ""}, {3, "y"}}, {{0, -1}, {1, 0}, {3, -1}}},
      {"runs that start late and reach rows the store lacks", 7, 1, 4, 5, {{2, "z"}}, {{5, 2}}},
      {"runs past the rows asked for", 3, 1, 4, 5, {{1, "w"}, {5, "far"}}, {{0, -2}, {6, 1}}},
      {"levels alone", 4, 2, 4, 5, {}, {{1, -1}, {2, 0}}},
      {"texts alone", 5, 1, 2, 6, {{0, "t"}}, {}},
  };
  const std::vector<int> shuffle = {2, 0, 3, 1};
  for (const auto& c : cases) {
    for (const auto& [journalKept, shuffled] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
      SCOPED_TRACE(std::string(c.name) + (journalKept ? ", a journal kept" : "") +
                   (shuffled ? ", lines shuffled" : ""));
      TGridCellStore expected;
      fill(expected);
      if (shuffled) ShuffleLines(expected, shuffle);
      {
        TGridRowJournal rowByRow(8, 8);
        expected.SetRowJournal(&rowByRow);
        expected.RotateColumns(c.rowEnd, c.first, c.middle, c.end);
        expected.SetRowJournal(nullptr);
      }
      const auto texts = byRow(c.texts, c.rowEnd, std::string(), [](const Text& run) { return run.text; });
      const auto levels = byRow(c.levels, c.rowEnd, 0, [](const Level& run) { return run.delta; });
      for (int row = 0; row < c.rowEnd; ++row) {
        const auto at = static_cast<std::size_t>(row);
        if (!texts[at].empty()) expected.SetText(c.first, row, texts[at]);
        if (levels[at] != 0) expected.SetNodeLevel(0, row, expected.NodeLevel(0, row) + levels[at]);
      }
      TGridCellStore store;
      fill(store);
      if (shuffled) ShuffleLines(store, shuffle);
      TGridRowJournal journal(8, 8);
      if (journalKept) store.SetRowJournal(&journal);
      store.RotateColumnsIn(c.rowEnd, c.first, c.middle, c.end, TGridCellStore::TColumnComing{c.texts, {0, c.levels}});
      store.SetRowJournal(nullptr);
      EXPECT_EQ(dump(store), dump(expected));
      // The store knows the columns the runs reached: a later row operation keeps them before its limit.
      store.ExchangeRows(0, 5, c.end);
      expected.ExchangeRows(0, 5, c.end);
      EXPECT_EQ(dump(store), dump(expected));
      EXPECT_EQ(store.ObjectCount(0), expected.ObjectCount(0));
    }
  }
  TGridCellStore store;
  fill(store);
  const std::string before = dump(store);
  EXPECT_THROW(store.RotateColumnsIn(4, 1, 4, 5, TGridCellStore::TColumnComing{{{0, "x"}}, {1, {{0, -1}}}}),
               EListError);
  EXPECT_EQ(dump(store), before);
}

TEST(GridCellStoreTest, AnOrderThatIsNoPermutationOrANegativeRowRaisesAndChangesNothing) {
  const std::vector<std::function<void(TGridCellStore&)>> calls = {
      [](TGridCellStore& s) { s.PermuteRows(0, {0, 0, 1}, kLimit); },
      [](TGridCellStore& s) { s.PermuteRows(1, {0, 1}, kLimit); },
      [](TGridCellStore& s) { s.ExchangeRows(-1, 2, kLimit); },
      [](TGridCellStore& s) { s.DeleteRows(-1, 2); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    Fixture f;
    const std::string before = f.Rows();
    EXPECT_THROW(calls[i](f.store), EListError) << "call " << i;
    EXPECT_EQ(f.Rows(), before) << "call " << i;
  }
}

// A row written at once holds what the same texts written one by one leave, whatever the row held before;
// the store then knows its new columns, so a later row operation leaves those beyond the limit in their row.
TEST(GridCellStoreTest, ARowOfTextsWrittenAtOnceEndsAsTheTextsWrittenOneByOne) {
  using Texts = std::vector<TGridCellStore::TColumnText>;
  const std::string longText(40, 'x');
  struct Case {
    const char* name;
    std::function<void(TGridCellStore&)> before;
    Texts texts;
  };
  const Case cases[] = {
      {"an empty row", [](TGridCellStore&) {}, {{0, "a"}, {1, "b"}, {6, "far"}}},
      {"after the row's cells", [](TGridCellStore& s) { s.SetText(0, 1, "kept"); }, {{1, "b"}, {2, longText}}},
      {"over and before the row's cells",
       [](TGridCellStore& s) {
         s.SetText(1, 1, "old");
         s.SetText(3, 1, "kept");
       },
       {{0, "a"}, {1, "new"}, {2, "c"}}},
      {"empty texts clear a cell and make none", [](TGridCellStore& s) { s.SetText(1, 1, "old"); },
       {{0, ""}, {1, ""}, {6, "far"}}},
      {"columns out of order", [](TGridCellStore& s) { s.SetText(0, 1, "old"); }, {{6, "far"}, {0, "a"}, {1, ""}}},
      {"nothing but empty texts", [](TGridCellStore&) {}, {{0, ""}, {4, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TObject object;
    TGridCellStore atOnce;
    TGridCellStore oneByOne;
    for (TGridCellStore* store : {&atOnce, &oneByOne}) {
      c.before(*store);
      store->SetObject(3, 0, &object);
      store->SetText(0, 2, "next");
    }
    atOnce.SetTexts(1, c.texts);
    for (const auto& entry : c.texts) oneByOne.SetText(entry.col, 1, std::string(entry.text));
    for (TGridCellStore* store : {&atOnce, &oneByOne}) store->ExchangeRows(1, 2, kLimit);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(atOnce.Text(col, row), oneByOne.Text(col, row)) << col << "," << row;
        EXPECT_EQ(atOnce.Object(col, row), oneByOne.Object(col, row)) << col << "," << row;
      }
    }
    EXPECT_EQ(atOnce.ObjectCells(), oneByOne.ObjectCells());
  }
  TGridCellStore store;
  store.SetText(0, 0, "kept");
  EXPECT_THROW(store.SetTexts(0, Texts{{1, "a"}, {-1, "b"}}), EListError);
  EXPECT_THROW(store.SetTexts(-1, Texts{{1, "a"}}), EListError);
  EXPECT_EQ(store.Text(0, 0), "kept");
  EXPECT_EQ(store.Text(1, 0), "");
}

// Each followed cell goes wherever its cell's text goes: a mark written into it is looked for after each
// operation, and the store must name the cell that holds it, or none where the operation took it out. The
// followed row, apart from it, goes wherever its cells before the limit go (its text in column 0 or its object
// in column 1, whichever a column operation left), and names no row once both are gone.
// Every operation that moves, copies, takes out or puts back cells, on the fixture's store.
struct Operation {
  const char* name;
  std::function<void(TGridCellStore&)> operation;
};

std::vector<Operation> EveryOperation() {
  return {
      {"move its row down", [](TGridCellStore& s) { s.MoveRow(1, 3); }},
      {"move a row above it", [](TGridCellStore& s) { s.MoveRow(3, 0); }},
      {"move its column", [](TGridCellStore& s) { s.MoveColumn(0, 3); }},
      {"move a column before it", [](TGridCellStore& s) { s.MoveColumn(6, 0); }},
      {"turn columns", [](TGridCellStore& s) { s.RotateColumns(4, 0, 1, 6); }},
      {"turn columns in the rows above it only", [](TGridCellStore& s) { s.RotateColumns(1, 0, 1, 6); }},
      {"empty and turn columns", [](TGridCellStore& s) { s.EmptyAndRotateColumns(4, 0, 1, 7); }},
      {"empty and turn other columns", [](TGridCellStore& s) { s.EmptyAndRotateColumns(4, 1, 3, 7); }},
      {"delete its row", [](TGridCellStore& s) { s.DeleteRow(1); }},
      {"delete a row above it", [](TGridCellStore& s) { s.DeleteRow(0); }},
      {"delete rows around it", [](TGridCellStore& s) { s.DeleteRows(0, 2); }},
      {"delete rows below it", [](TGridCellStore& s) { s.DeleteRows(2, 2); }},
      {"delete its column", [](TGridCellStore& s) { s.DeleteColumn(0); }},
      {"delete a column before it", [](TGridCellStore& s) { s.DeleteColumn(1); }},
      {"permute",
       [](TGridCellStore& s) {
         s.PermuteRows(0, {2, 0, 3, 1}, kLimit);
       }},
      {"permute whole rows",
       [](TGridCellStore& s) {
         s.PermuteRows(1, {3, 1, 2}, 100);
       }},
      {"rotate", [](TGridCellStore& s) { s.RotateRows(0, 2, 4, kLimit); }},
      {"rotate whole rows", [](TGridCellStore& s) { s.RotateRows(0, 1, 4, 100); }},
      {"rotate one row to the front", [](TGridCellStore& s) { s.RotateRows(1, 3, 4, 100); }},
      {"exchange", [](TGridCellStore& s) { s.ExchangeRows(3, 1, kLimit); }},
      {"copy over it", [](TGridCellStore& s) { s.CopyRow(2, 1, kLimit); }},
      {"empty its row", [](TGridCellStore& s) { s.EmptyRow(1, kLimit); }},
      {"take its row out", [](TGridCellStore& s) { s.TakeRow(1, kLimit); }},
      {"take another row out and put it over it", [](TGridCellStore& s) { s.PutRow(1, s.TakeRow(2, kLimit), kLimit); }},
      {"take another row out and put it back", [](TGridCellStore& s) { s.PutRow(2, s.TakeRow(2, kLimit), kLimit); }},
      {"move its row down onto others", [](TGridCellStore& s) { s.MoveRowsOnto(0, 2, 2, kLimit); }},
      {"move rows up onto it", [](TGridCellStore& s) { s.MoveRowsOnto(2, 2, 0, kLimit); }},
      {"move its row one down with the next", [](TGridCellStore& s) { s.MoveRowsOnto(1, 2, 2, kLimit); }},
      {"move its row one up with the next", [](TGridCellStore& s) { s.MoveRowsOnto(1, 2, 0, kLimit); }},
      {"move whole rows below it up", [](TGridCellStore& s) { s.MoveRowsOnto(3, 1, 2, 100); }},
  };
}

TEST(GridCellStoreTest, TheFollowedCellGoesWhereItsTextGoes) {
  // Every followed cell at once, each at a place of its own and marked apart: one before the limit (the row
  // operations move it) and one beyond it (they leave it in its row).
  const TGridCoord starts[] = {TGridCoord{0, 1}, TGridCoord{kTailCol, 1}};
  static_assert(std::size(starts) == TGridCellStore::kFollowedCells);
  const auto mark = [](int place) { return "followed " + std::to_string(place); };
  for (const Operation& c : EveryOperation()) {
    SCOPED_TRACE(c.name);
    Fixture f;
    for (int place = 0; place < TGridCellStore::kFollowedCells; ++place) {
      const TGridCoord start = starts[place];
      f.store.SetText(start.X, start.Y, mark(place));
      f.store.Follow(TGridCellStore::TFollowedCell{place}, start);
    }
    const std::string rowText = f.store.Text(0, 1);
    f.store.FollowRow(1);
    c.operation(f.store);
    std::vector<int> rowsOfTheRow;
    for (int row = 0; row < 8; ++row) {
      bool ofTheRow = false;
      for (int col = 0; col < 8; ++col) {
        ofTheRow = ofTheRow || f.store.Text(col, row) == rowText || f.store.Object(col, row) == &f.objects[1];
      }
      if (ofTheRow) rowsOfTheRow.push_back(row);
    }
    ASSERT_LE(rowsOfTheRow.size(), 1u);
    EXPECT_EQ(f.store.FollowedRow(), rowsOfTheRow.empty() ? -1 : rowsOfTheRow.front());
    for (int place = 0; place < TGridCellStore::kFollowedCells; ++place) {
      SCOPED_TRACE("the cell followed at place " + std::to_string(place));
      std::vector<TGridCoord> marked;
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
          if (f.store.Text(col, row) == mark(place)) marked.push_back(TGridCoord{col, row});
        }
      }
      ASSERT_LE(marked.size(), 1u);
      const TGridCoord expected = marked.empty() ? TGridCoord{-1, -1} : marked.front();
      const TGridCoord followed = f.store.Followed(TGridCellStore::TFollowedCell{place});
      EXPECT_EQ(followed.X, expected.X);
      EXPECT_EQ(followed.Y, expected.Y);
    }
  }
}

// HoldsObject passes over the rows only where a cell of the columns holds an object somewhere: after every
// operation, and after objects were taken out again, it answers as a look at every cell does, for each column and
// for rows above and below the fixture's.
TEST(GridCellStoreTest, WhetherColumnsHoldAnObjectFollowsEveryOperation) {
  std::vector<Operation> operations = EveryOperation();
  operations.push_back({"take the objects out", [](TGridCellStore& s) {
                          for (int row = 0; row < 8; ++row) s.SetObject(1, row, nullptr);
                        }});
  operations.push_back({"take an object out, leave one of the copies", [](TGridCellStore& s) {
                          s.CopyRow(2, 0, kLimit);
                          s.SetObject(1, 2, nullptr);
                        }});
  for (const Operation& c : operations) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // A cell beyond the limit with an object too, and one with an object alone.
    f.store.SetObject(kTailCol, 2, &f.objects[0]);
    f.store.SetObject(kTailCol + 1, 3, &f.objects[1]);
    c.operation(f.store);
    for (const int rowEnd : {1, 3, 100}) {
      for (int col = 0; col < 9; ++col) {
        bool found = false;
        for (int row = 0; row < rowEnd && row < 8; ++row) found = found || f.store.Object(col, row) != nullptr;
        EXPECT_EQ(f.store.HoldsObject(rowEnd, col, col + 1), found) << "column " << col << ", rows before " << rowEnd;
      }
    }
  }
}

}  // namespace
}  // namespace fw
