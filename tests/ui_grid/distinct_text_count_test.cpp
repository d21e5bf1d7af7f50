// The distinct count the footer keeps as texts come and go: which texts are one value (letter case aside, as the
// locale's collation and upper-case mapping both find them alike; a zero character tells texts apart), and that
// any order of adding and taking away texts leaves the count a fresh count of the texts standing would give.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ui/grid/model/distinct_text_count.h"

namespace ui::testing::distinct_text_count {
namespace {

TEST(DistinctTextCountTest, TextsAlikeButForLetterCaseAreOneValue) {
  const struct {
    const char* what;
    std::vector<std::string> texts;
    int count;
  } cases[] = {
      {"letter case aside, an empty text one of them", {"a", "A", "", "b"}, 3},
      {"every case form of a word", {"apple", "Apple", "APPLE", "aPPle", "pear"}, 2},
      {"a zero character tells texts apart", {"fig", std::string("fig\0", 4), std::string("FIG\0", 4)}, 2},
      {"letters beyond ASCII by the code page", {"\xE9t\xE9", "\xC9T\xC9", "ete"}, 2},
      {"a third spelling beyond ASCII, and the first again", {"\xE9t\xE9", "\xC9T\xC9", "\xC9t\xE9", "\xE9t\xE9"}, 1},
      {"numbers are texts", {"12", "12.0", "012", "12"}, 3},
  };
  for (const auto& c : cases) {
    TDistinctTextCount count;
    for (const std::string& text : c.texts) count.Add(text);
    EXPECT_EQ(count.Count(), c.count) << c.what;
  }
}

TEST(DistinctTextCountTest, TakingAwayATextNotAddedChangesNothing) {
  TDistinctTextCount count;
  EXPECT_FALSE(count.Remove("a"));
  count.Add("apple");
  EXPECT_FALSE(count.Remove("pear"));
  EXPECT_FALSE(count.Remove("Apple")) << "another form of the value was never added";
  EXPECT_EQ(count.Count(), 1);
  EXPECT_TRUE(count.Remove("apple"));
  EXPECT_EQ(count.Count(), 0);
}

// Many texts over a few hundred values in a table that starts small, short ones and long ones (kept apart from
// the table's entries, their room given back as they go): added and taken away in a random order, the count is
// always the number of values (by upper case) among the texts standing.
TEST(DistinctTextCountTest, AnyOrderOfAddingAndTakingAwayKeepsTheCount) {
  for (const unsigned seed : {1u, 196u, 90210u}) {
    const std::string prefix = seed == 196u ? "a long spelling of the value numbered " : "";
    std::mt19937 random(seed);
    TDistinctTextCount count;
    std::vector<std::string> standing;
    std::map<std::string, int> values;  // by upper case
    const auto upper = [](std::string text) {
      for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      return text;
    };
    for (int step = 0; step < 20000; ++step) {
      const bool add = standing.empty() || std::uniform_int_distribution<int>(0, 99)(random) < 55;
      if (add) {
        std::string text = "w" + prefix + std::to_string(std::uniform_int_distribution<int>(0, 700)(random));
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) text[0] = 'W';
        count.Add(text);
        standing.push_back(text);
        ++values[upper(text)];
      } else {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, standing.size() - 1)(random);
        ASSERT_TRUE(count.Remove(standing[at])) << standing[at];
        if (--values[upper(standing[at])] == 0) values.erase(upper(standing[at]));
        standing[at] = standing.back();
        standing.pop_back();
      }
      ASSERT_EQ(count.Count(), static_cast<int>(values.size())) << "seed " << seed << ", step " << step;
    }
  }
}

// Texts looked up many at a time (past the number looked up together, in a table that grows meanwhile), spellings
// of one value among them: the count a text at a time gives, and every text taken away leaves none.
TEST(DistinctTextCountTest, TextsAddedManyAtATimeCountAsOneAtATime) {
  std::vector<std::string> texts;
  for (int i = 0; i < 5000; ++i) {
    std::string text = "w" + std::to_string(i * 7919 % 1500);
    if (i % 3 == 0) text[0] = 'W';
    texts.push_back(text);
  }
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  TDistinctTextCount one;
  for (const std::string& text : texts) one.Add(text);
  TDistinctTextCount many;
  for (std::size_t from = 0; from < views.size(); from += 1000) many.AddMany({views.data() + from, 1000});
  EXPECT_EQ(one.Count(), 1500);
  EXPECT_EQ(many.Count(), one.Count());
  for (const std::string& text : texts) ASSERT_TRUE(many.Remove(text)) << text;
  EXPECT_EQ(many.Count(), 0);
  EXPECT_FALSE(many.Remove(texts.front()));
}

}  // namespace
}  // namespace ui::testing::distinct_text_count
