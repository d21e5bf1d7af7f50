// The footer's tallies as a long column's cells come in many at a time and leave one by one: whole numbers add
// exactly (also past what one integer holds), a whole text is read as the figures read every number, and a block
// of cells leaves the figures a cell at a time gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/format_scope.h"
#include "ui/grid/model/cell_float_text.h"
#include "ui/grid/model/column_tally.h"

namespace ui::testing::column_tally {
namespace {

constexpr std::uint8_t kTalliedKinds[] = {fcSum, fcAverage, fcMinimum, fcMaximum, fcDistinct, fcStdDev};

std::vector<std::string_view> Views(const std::vector<std::string>& texts) {
  return std::vector<std::string_view>(texts.begin(), texts.end());
}

long double FigureOf(std::uint8_t kind, const std::vector<std::string>& texts) {
  TColumnTally tally;
  tally.Reset(kind, texts.size());
  for (const std::string& text : texts) tally.Add(text, true);
  tally.Gathered();
  return tally.Figure();
}

TEST(CellFloatTextTest, AWholeTextReadsAsTheNumberTheFullReadingGives) {
  const struct {
    const char* text;
    bool whole;
    std::int64_t value;
  } cases[] = {
      {"0", true, 0},
      {"123", true, 123},
      {"-45", true, -45},
      {"007", true, 7},
      {"9007199254740992", true, kExactWhole},
      {"-9007199254740992", true, -kExactWhole},
      {"9007199254740993", false, 0},  // a double does not hold it: read as the full reading rounds it
      {"-0", false, 0},                // a negative zero, as the full reading gives it
      {"", false, 0},
      {"-", false, 0},
      {"1.5", false, 0},
      {" 12", false, 0},
      {"12a", false, 0},
      {"+5", false, 0},
      {"1,000", false, 0},
  };
  for (const auto& c : cases) {
    std::int64_t whole = 0;
    ASSERT_EQ(ReadCellWhole(c.text, whole), c.whole) << c.text;
    if (!c.whole) continue;
    EXPECT_EQ(whole, c.value) << c.text;
    long double read = 0;
    ASSERT_TRUE(ReadCellFloat(c.text, read)) << c.text;
    EXPECT_EQ(read, static_cast<long double>(c.value)) << c.text;
  }
  // A separator that is a digit or a "-" leaves no text of digits a plain whole number.
  const FormatScope minusThousands('.', '-');
  std::int64_t whole = 0;
  EXPECT_FALSE(ReadCellWhole("-12", whole));
}

TEST(ColumnTallyTest, FiguresOfWholeAndOtherNumbers) {
  const std::string big = std::to_string(kExactWhole);
  // Past 1024 of them the integer's sum would overflow: what it held goes on in the compensated sum.
  const std::vector<std::string> many(1100, big);
  const struct {
    const char* what;
    std::uint8_t kind;
    std::vector<std::string> texts;
    long double figure;
  } cases[] = {
      {"whole numbers past an integer's reach", fcSum, many, 1100.0L * static_cast<long double>(kExactWhole)},
      {"their average", fcAverage, many, static_cast<long double>(kExactWhole)},
      {"whole and other numbers", fcSum, {"3", "0.5", "-7", "n/a", "2.25"}, -1.25L},
      {"an average over every row", fcAverage, {"3", "0.5", "-7", "n/a", "2.25"}, -0.25L},
      {"the smallest of whole and other numbers", fcMinimum, {"3", "-2.5", "7", "n/a"}, -2.5L},
      {"the largest", fcMaximum, {"3", "-2.5", "7", "n/a"}, 7.0L},
      {"a spread of whole numbers", fcStdDev, {"2", "4", "4", "4", "5", "5", "7", "9"}, 2.0L},
      {"a spread shifted past 2^31 from the first", fcStdDev, {"0", "4294967296"}, 2147483648.0L},
      {"a spread after a first number not whole", fcStdDev, {"0.5", "2.5", "0.5", "2.5"}, 1.0L},
      {"a row without a number counts as 0", fcStdDev, {"n/a", "4"}, 2.0L},
  };
  for (const auto& c : cases) EXPECT_EQ(FigureOf(c.kind, c.texts), c.figure) << c.what;
}

// Every whole number taken away again, but for one: exactly that one is left, however far the sums went.
TEST(ColumnTallyTest, TakingWholeNumbersAwayLeavesTheOthersExactly) {
  const std::string big = std::to_string(kExactWhole);
  for (const std::uint8_t kind : {fcSum, fcStdDev}) {
    TColumnTally tally;
    tally.Reset(kind, 0);
    tally.Add("5", true);
    for (int i = 0; i < 1100; ++i) tally.Add(i % 2 == 0 ? big : "-" + big, true);
    tally.Gathered();
    for (int i = 0; i < 1100; ++i) ASSERT_TRUE(tally.Remove(i % 2 == 0 ? big : "-" + big, true));
    EXPECT_EQ(tally.Figure(), kind == fcSum ? 5.0L : 0.0L) << static_cast<int>(kind);
  }
}

// The first figure comes from the numbers as they came; the changes after it take the extreme away and bring new
// ones, and a number that was never the extreme leaves it as it was.
TEST(ColumnTallyTest, TheExtremesFollowChangesAfterTheFirstFigure) {
  for (const bool largest : {false, true}) {
    TColumnTally tally;
    tally.Reset(largest ? fcMaximum : fcMinimum, 0);
    for (const char* text : {"5", "-3", "12", "n/a", "7", "-3"}) tally.Add(text, true);
    tally.Gathered();
    EXPECT_EQ(tally.Figure(), largest ? 12.0L : -3.0L);
    ASSERT_TRUE(tally.Remove("7", true));
    EXPECT_EQ(tally.Figure(), largest ? 12.0L : -3.0L) << "a number never the extreme left";
    ASSERT_TRUE(tally.Remove(largest ? "12" : "-3", true));
    EXPECT_EQ(tally.Figure(), largest ? 5.0L : -3.0L) << "one of two equal extremes left";
    ASSERT_TRUE(tally.Remove(largest ? "5" : "-3", true));
    EXPECT_EQ(tally.Figure(), largest ? -3.0L : 5.0L);
    tally.Add(largest ? "40" : "-40", true);
    EXPECT_EQ(tally.Figure(), largest ? 40.0L : -40.0L);
  }
}

// A column's cells handed over in blocks of any size, some without a number of their own (a merged area's part),
// give the figures the cells added one by one give.
TEST(ColumnTallyTest, CellsAddedManyAtATimeGiveTheFiguresOfOneAtATime) {
  std::vector<std::string> texts;
  std::vector<char> own;
  for (int i = 0; i < 700; ++i) {
    const int n = (i * 7919) % 263;
    texts.push_back(i % 11 == 0   ? "N" + std::to_string(n)
                    : i % 13 == 0 ? std::to_string(n) + ".5"
                                  : std::to_string(n - 100));
    if (i % 17 == 0) texts.back() = "n" + std::to_string(n);
    own.push_back(i % 23 == 0 ? 0 : 1);
  }
  const std::vector<std::string_view> views = Views(texts);
  for (const std::uint8_t kind : kTalliedKinds) {
    TColumnTally one;
    one.Reset(kind, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) one.Add(texts[i], own[i] != 0);
    one.Gathered();
    for (const std::size_t block :
         {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{700}}) {
      TColumnTally many;
      many.Reset(kind, texts.size());
      for (std::size_t from = 0; from < views.size(); from += block) {
        const std::size_t count = std::min(block, views.size() - from);
        many.AddMany({views.data() + from, count}, {own.data() + from, count});
      }
      many.Gathered();
      EXPECT_EQ(many.Figure(), one.Figure()) << "kind " << static_cast<int>(kind) << ", blocks of " << block;
    }
  }
}

}  // namespace
}  // namespace ui::testing::column_tally
