// The cell store's record of the texts its writes changed: kept only while a reader follows it, each written
// cell once with the text it held before its first write after the reader's mark, and bounded by the number of
// writes and the bytes of the texts it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/grid_cell_store.h"

namespace fw {
namespace {

// The record's first writes after the mark, as "col,row:before".
std::vector<std::string> FirstWrites(const TGridCellStore& store, std::uint64_t mark) {
  std::vector<std::string> seen;
  for (const TCellTextWrites::TWrite* write : store.TextWrites().FirstWritesAfter([mark](int) { return mark; })) {
    seen.push_back(std::to_string(write->col) + "," + std::to_string(write->row) + ":" + write->before);
  }
  return seen;
}

TEST(CellTextWritesTest, EachWrittenCellOnceWithItsTextBeforeTheFirstWriteAfterTheMark) {
  TGridCellStore store;
  store.SetText(1, 1, "a");
  EXPECT_FALSE(store.TextWrites().Complete()) << "no reader follows the writes yet";
  EXPECT_EQ(FirstWrites(store, 0), std::vector<std::string>{});

  store.ForgetTextWritesUpTo(store.Revision());
  const std::uint64_t mark = store.Revision();
  store.SetText(1, 1, "b");
  store.SetText(1, 1, "c");
  store.SetText(0, 2, "x");
  store.SetText(0, 2, "x");  // its own text: no change
  const TGridCellStore::TColumnText row3[] = {{0, "p"}, {2, "q"}};
  store.SetTexts(3, row3);
  store.SetText(1, 1, "");
  EXPECT_TRUE(store.TextWrites().Complete());
  EXPECT_EQ(FirstWrites(store, mark), (std::vector<std::string>{"0,2:", "0,3:", "1,1:a", "2,3:"}));

  // The writes up to a later mark are taken in and leave the record.
  const std::uint64_t later = store.Revision();
  store.SetText(0, 2, "y");
  store.ForgetTextWritesUpTo(later);
  EXPECT_EQ(FirstWrites(store, 0), std::vector<std::string>{"0,2:x"});

  store.StopRecordingTextWrites();
  store.SetText(0, 2, "z");
  EXPECT_FALSE(store.TextWrites().Complete());
  EXPECT_EQ(FirstWrites(store, 0), std::vector<std::string>{});
}

TEST(CellTextWritesTest, TooManyWritesOrTooLongTextsEndTheRecordUntilTheReaderTakesTheCellsIn) {
  const struct {
    const char* what;
    int writes;
    std::size_t length;
    int rows;  // the writes go round this many cells, each changing its text
  } cases[] = {
      {"more writes than it keeps", static_cast<int>(TCellTextWrites::kMostWrites) + 1, 1, 7},
      {"more bytes of texts before than it keeps", 3, TCellTextWrites::kMostBytes / 2 + 1, 1},
  };
  for (const auto& c : cases) {
    TGridCellStore store;
    store.ForgetTextWritesUpTo(store.Revision());
    for (int i = 0; i <= c.writes; ++i) {
      store.SetText(0, i % c.rows, std::string(c.length, static_cast<char>('a' + i % 2)));
    }
    EXPECT_FALSE(store.TextWrites().Complete()) << c.what;
    EXPECT_EQ(FirstWrites(store, 0), std::vector<std::string>{}) << c.what;
    store.ForgetTextWritesUpTo(store.Revision());
    store.SetText(0, 0, "new");
    EXPECT_TRUE(store.TextWrites().Complete()) << c.what;
    EXPECT_EQ(FirstWrites(store, 0).size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace fw
