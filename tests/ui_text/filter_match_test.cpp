/*
 * Matches filter conditions against text values: wildcards, comparisons, chains with groups, and
 * then the helpers that handle quotes, parentheses, numbers and dates. Tables of cases go through
 * ExpectAll, which matches each condition both directly and as a condition object read beforehand.
 * How numbers and dates are read depends on the separators and date order in force, so a
 * FormatScope stands before the conditions that need them.
 */
#include "ui/foundation/filter_match.h"

#include <gtest/gtest.h>

#include "tests/support/format_scope.h"

using namespace ui;

namespace {

struct Case {
  const char* condition;
  const char* value;
  bool expected;
};

// A mismatch is recorded without stopping the loop, so one run shows every failing row. The case
// flag holds for the whole table, so rows that ignore case need a call of their own.
void ExpectAll(std::initializer_list<Case> cases, bool caseSensitive) {
  for (const Case& c : cases) {
    EXPECT_EQ(MatchFilterCondition(c.condition, c.value, caseSensitive), c.expected)
        << "condition [" << c.condition << "] value [" << c.value << "]";
    // The condition read once gives the same answer.
    EXPECT_EQ(TFilterCondition(c.condition, caseSensitive).Matches(c.value), c.expected)
        << "read once: condition [" << c.condition << "] value [" << c.value << "]";
  }
}

}  // namespace

TEST(FilterWildcards, StarsMarksNegationAndQuotes) {
  FormatScope format('.', ',');
  // A star may have to give up its first fit: "a*c" on "abcbc" meets a c at the third character,
  // but "bc" is left over, so the match must go on to the last c. Blanks around an unquoted
  // operand are dropped, while those inside quotes count.
  ExpectAll({{"=abc", "abc", true},     {"abc", "abd", false},     {"", "", true},
             {"", "x", false},          {"a*", "abc", true},       {"a*", "a", true},
             {"a*", "bac", false},      {"*", "anything", true},   {"*", "", true},
             {"a?c", "abc", true},      {"a?c", "ac", false},      {"*b*d", "abcd", true},
             {"!a*", "bcd", true},      {"!a*", "abc", false},     {"\"a b\"", "a b", true},
             {" a ", "a", true},        {"a**c", "abxc", true},    {"?", "", false},
             {"*71", "12371", true},    {"*71", "71", true},       {"*71", "7", false},
             {"*71", "17", false},      {"a*c", "abcbc", true},    {"a*c", "abcb", false},
             {"*\"c d\"", "ab c d", true}, {"*\"c d\"", "c dx", false}},
            true);
  EXPECT_TRUE(MatchFilterCondition("A*", "abc", false));
  EXPECT_FALSE(MatchFilterCondition("A*", "abc", true));
}

TEST(FilterComparisons, NumbersDatesThenBytes) {
  FormatScope format('.', ',', '/', "dd/mm/yyyy");
  // Several rows would turn out the other way by bytes. "9.5" sorts after "10" as text but is the
  // smaller number, and "15/03/2019" sorts after "01/02/2020" although 15 March 2019 is the
  // earlier day.
  ExpectAll({{">10", "9.5", false},         {">10", "10.5", true},      {">=10", "10", true},
             {">10", "10", false},          {"<10", "9", true},         {"<=10", "10", true},
             {">9", "10", true},            {">b", "c", true},          {">b", "a", false},
             {"<b", "a", true},             {">1,000", "999", false},   {">1,000", "1,001", true},
             {">01/02/2020", "15/03/2019", false},                      {">01/02/2020", "15/03/2021", true},
             {"<01/02/2020 10:00", "01/02/2020 09:30", true},            {">=\"b c\"", "b d", true}},
            true);
  // Upper-cased by the locale when not case-sensitive: >B on c compares C with B.
  EXPECT_TRUE(MatchFilterCondition(">B", "c", false));
  EXPECT_TRUE(MatchFilterCondition(">B", "c", true)) << "byte order: c sorts after B either way";
  EXPECT_TRUE(MatchFilterCondition(">b", "C", false)) << "C sorts after B once upper-cased";
  EXPECT_FALSE(MatchFilterCondition(">b", "C", true)) << "by bytes C sorts before b";

  // From here the comma is the decimal sign and the point groups thousands, so the last check
  // compares 1499.9 with 1500.
  FormatScope european(',', '.', '/', "dd/mm/yyyy");
  EXPECT_TRUE(MatchFilterCondition(">1,5", "2", true));
  EXPECT_FALSE(MatchFilterCondition(">1.500", "1.499,9", true));
}

TEST(FilterChains, LeftToRightWithGroups) {
  FormatScope format('.', ',');
  // No operator binds tighter than another: "a|b&c" on "a" would be true if & went first. A group
  // left open ends with the text, and a missing operand matches only the empty value, so "x|(a|"
  // accepts "a" but "x|(a&" does not. Quotes around comparisons still leave a chain, yet "a|b" in
  // quotes is plain text.
  ExpectAll({{"a|b&c", "a", false},        // (a or b) and c
             {"a|b&c", "c", false},        // (false or false) and true
             {"a|b", "b", true},           {"a;b", "b", true},         {"a^b", "b", true},
             {"a&b", "a", false},          {"(a|b)&c", "a", false},    {"(a|b)&*", "a", true},
             {"a&(b|c)", "a", false},      {"a*&(*b|*c)", "ab", true}, {"((a))", "a", true},
             {">1&<5", "3", true},         {">1&<5", "7", false},      {"\">1&<5\"", "3", true},
             {"\">1&<5\"", "7", false},    {"\">1^<5\"", "7", true},   {"\"a|b\"", "a|b", true},
             {"(a", "a", true},            {"(a", "b", false},         {"((", "", true},
             {"x|(a|", "a", true}, {"x|(a&", "a", false},         {"(((a|b", "b", true}},
            true);
  // Without case: every operand of the chain and its groups, and the value, upper-cased.
  ExpectAll({{"A|b&C", "c", false}, {"a*&(*B|*c)", "Ab", true}, {"(x|B)&*", "b", true}, {"!A*", "abc", false}},
            false);
}

TEST(FilterHelpers, QuotesParenthesesAndNumbers) {
  int position = 0;
  // The quoted part fills the first five characters, so the bar is the sixth: positions count from
  // one. The search reports -1 when nothing is found, whereas MatchingParenPosition reports 0.
  EXPECT_EQ(FindCharOutsideQuotes("&|", "\"a&b\"|c", position), '|');
  EXPECT_EQ(position, 6);
  EXPECT_EQ(FindCharOutsideQuotes("&", "\"a&b\"", position), '\0');
  EXPECT_EQ(position, -1);
  EXPECT_EQ(RemoveBlanksOutsideQuotes(" a b \" c d \" e"), "ab\" c d \"e");
  EXPECT_EQ(MatchingParenPosition("(a(b)c)d"), 7);
  EXPECT_EQ(MatchingParenPosition("(a(b"), 0);
  EXPECT_EQ(MatchingParenPosition(")"), 0);
  FormatScope european(',', '.');
  EXPECT_EQ(NormalizeNumberText("1.234.567,89"), "1234567.89");
}

TEST(FilterDates, ShortDateOrderTimesAndImpossibleValues) {
  FormatScope format('.', ',', '-', "yyyy-mm-dd");
  fw::TDateTime dt = 0;
  EXPECT_TRUE(ParseFilterDateTime("2021-03-15", dt));
  EXPECT_EQ(dt, fw::EncodeDate(2021, 3, 15));
  EXPECT_TRUE(ParseFilterDateTime("21-3-5 7:08:09", dt));
  EXPECT_EQ(dt, fw::EncodeDate(21, 3, 5) + fw::EncodeTime(7, 8, 9, 0)) << "the year is taken as written";
  EXPECT_TRUE(ParseFilterDateTime("2021-03-15 23:59", dt));
  EXPECT_EQ(dt, fw::EncodeDate(2021, 3, 15) + fw::EncodeTime(23, 59, 0, 0));
  // Each text breaks one rule, such as a month of 13, 30 February, an hour of 24 or a time without
  // minutes. A lone number is no date either.
  for (const char* bad : {"2021-13-01", "2021-02-30", "2021-01-32", "2021-01", "x-1-1", "2021-01-01 24:00",
                          "2021-01-01 10", "2021-01-01 10:60", "2021-01-01 10:00:60", "2021-01-01 a:00", "15"}) {
    EXPECT_FALSE(ParseFilterDateTime(bad, dt)) << bad;
  }
  // The same reader now takes the month first; read day first, 12/31 would have no valid month.
  FormatScope american('.', ',', '/', "m/d/yyyy");
  EXPECT_TRUE(ParseFilterDateTime("12/31/1999", dt));
  EXPECT_EQ(dt, fw::EncodeDate(1999, 12, 31));
}
