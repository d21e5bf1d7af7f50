// Rounding, integer and float conversion, and Format: the exact helpers everyone relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/sysutils.h"

using namespace fw;

// A half goes to the even integer beside it, so 2.5 gives 2 and 3.5 gives 4, and anything off the
// half goes to the nearest, so 2.5001 gives 3. Taking the floor of value + 0.5 would fail here: it
// gives 3 for 2.5 and -3 for -3.5. 1e15 + 0.5 is still exact in a double, so it is a true half as
// well.
TEST(Round, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    std::int64_t rounded;
  } cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},    {1.5, 2},  {-0.5, 0},
               {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {0.0, 0},   {1e15 + 0.5, 1000000000000000}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << c.value;
}

// Quotients drop their fraction and the remainder takes the sign of the dividend, so the two fit
// together: -7 is -3 * 2 + -1.
TEST(Round, TruncAndDivisionGoTowardsZero) {
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Div(7, 2), 3);
  EXPECT_EQ(Div(-7, 2), -3);
  EXPECT_EQ(Mod(-7, 2), -1);
  // In C++ the plain % is undefined for this pair, because the matching quotient does not fit in
  // 64 bits. The remainder itself is simply 0, so Mod has to answer without raising.
  EXPECT_EQ(Mod(INT64_MIN, -1), 0);
  EXPECT_THROW(Div(1, 0), EDivByZero);
  // The true quotient is 9223372036854775808, one more than INT64_MAX, so it raises instead of
  // wrapping.
  EXPECT_THROW(Div(INT64_MIN, -1), EIntError);
  // NaN has no integer value and 1e300 is far beyond 64 bits. Converting either with a plain cast
  // would be undefined, so both must raise.
  EXPECT_THROW(Round(std::nan("")), EInvalidOp);
  EXPECT_THROW(Trunc(1e300), EInvalidOp);
}

// Leading blanks, a sign and the prefixes $, 0x and x are accepted. Decimal texts must fit the
// signed range, but hexadecimal ones may fill all 32 bits, so $FFFFFFFF is the bit pattern of -1.
TEST(IntegerText, ConvertsAndRejects) {
  const struct {
    const char* text;
    std::int32_t value;
  } good[] = {{"0", 0},
              {"-17", -17},
              {"+5", 5},
              {"  42", 42},
              {"$1F", 31},
              {"0x1f", 31},
              {"x10", 16},
              {"$FFFFFFFF", -1},
              {"2147483647", INT32_MAX},
              {"-2147483648", INT32_MIN},
              {"-$10", -16},
              {"999999999", 999999999},
              {"007", 7}};
  for (const auto& c : good) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

  // Each text fails for its own reason: a trailing blank is refused although leading ones are not,
  // $ has no digits, and $100000000 needs a 33rd bit. None of them spells -7, so getting -7 back
  // shows that the default was used.
  for (const char* text : {"", " ", "12a", "1.5", "42 ", "2147483648", "-2147483649", "$", "$100000000", "abc"}) {
    EXPECT_EQ(StrToIntDef(text, -7), -7) << text;
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& e) {
      // The message quotes the text exactly as it was passed, blanks included.
      EXPECT_EQ(e.Message(), Format("'%s' is not a valid integer value", text));
    }
  }
  EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  // The first two are one past each end of the range. The third is ten times INT64_MAX, which
  // catches a check that looks only at the last digit added, and the fourth has 17 hexadecimal
  // digits.
  for (const char* text :
       {"9223372036854775808", "-9223372036854775809", "92233720368547758070", "$10000000000000000"}) {
    EXPECT_EQ(StrToInt64Def(text, -7), -7) << text;
  }
  EXPECT_EQ(IntToStr(-12345), "-12345");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  // The digit count is a minimum and cuts nothing off. The argument's type sets the width of a
  // negative number: 8 digits for 32 bits here, 16 for the 64-bit value below.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(std::int64_t{-1}, 2), "FFFFFFFFFFFFFFFF");
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads 0.3. A number with 15 digits
// before the point stays plain, one with 16 is rounded and gets an exponent, and small numbers
// change over between 0.0001 and 0.00001.
TEST(FloatText, ShortestGeneralWithFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},
               {0.1, "0.1"},
               {1.0 / 3, "0.333333333333333"},
               {2.0 / 3, "0.666666666666667"},
               {-1.5, "-1.5"},
               {100, "100"},
               {0.1 + 0.2, "0.3"},
               {123456789012345.0, "123456789012345"},
               {1234567890123456.0, "1.23456789012346E15"},
               {1e20, "1E20"},
               {0.0001, "0.0001"},
               {0.00001, "1E-5"},
               {1.5e-10, "1.5E-10"}};
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
}

// Halves go away from zero here, unlike in Round: 2.5 becomes 3. The stored binary value decides,
// so 2.675, held as slightly less, gives 2.67 while the exact 0.125 gives 0.13. A negative number
// that rounds to zero loses its sign.
TEST(FloatText, FixedDecimalsRoundHalfAwayFromZero) {
  const struct {
    double value;
    TFloatFormat format;
    int digits;
    const char* text;
  } cases[] = {{0.125, ffFixed, 2, "0.13"},   {-0.125, ffFixed, 2, "-0.13"}, {2.675, ffFixed, 2, "2.67"},
               {0.5, ffFixed, 0, "1"},        {1.5, ffFixed, 0, "2"},        {2.5, ffFixed, 0, "3"},
               {0.004, ffFixed, 2, "0.00"},   {-0.004, ffFixed, 2, "0.00"},  {9.999, ffFixed, 2, "10.00"},
               {1234567.891, ffNumber, 2, "1,234,567.89"}, {-1000, ffNumber, 0, "-1,000"}};
  for (const auto& c : cases) EXPECT_EQ(FloatToStrF(c.value, c.format, 15, c.digits), c.text) << c.value;
  // The 3 before the last argument counts significant digits, and the last argument is the least
  // number of exponent digits: 3 gives E+004, 0 gives E-4.
  EXPECT_EQ(FloatToStrF(12345.678, ffExponent, 3, 3), "1.23E+004");
  EXPECT_EQ(FloatToStrF(-0.00012, ffExponent, 2, 0), "-1.2E-4");
}

TEST(FloatText, UsesTheDecimalSeparatorBothWays) {
  // The settings are shared and outlive this test, so the copy has to be captured before the
  // separator is first changed.
  const PairedScope restore([saved = FormatSettings] { FormatSettings = saved; });
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(1.25), "1,25");
  // 2.25 is exact in binary, so this is a true half; rounding to even would give 2,2.
  EXPECT_EQ(Format("%.1f", 2.25), "2,3");
  EXPECT_DOUBLE_EQ(StrToFloat(" 1,5 "), 1.5);
  // Only the current separator is accepted; the point does not work as a second one.
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  FormatSettings.DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(StrToFloat("-2.5e3"), -2500);
  // FloatToStr writes INF for infinity, but the way back does not accept it as a number.
  EXPECT_DOUBLE_EQ(StrToFloatDef("inf", 7), 7);
  EXPECT_DOUBLE_EQ(StrToFloatDef("", 7), 7);
}

TEST(Format, FrameworkSemantics) {
  // The address is only printed, not read through, so it need not point at anything.
  void* pointer = reinterpret_cast<void*>(std::uintptr_t{0xABC});
  const struct {
    std::string actual;
    const char* expected;
  } cases[] = {
      {Format("%d", 42), "42"},
      {Format("%d", -42), "-42"},
      {Format("%5d|%-5d|", 42, 42), "   42|42   |"},
      {Format("%.3d", 7), "007"},
      {Format("%.3d", -7), "-007"},
      {Format("%02d", 5), " 5"},
      {Format("%.02d/%.02d/%.02d", 1, 2, 3), "01/02/03"},
      {Format("%x", 255), "FF"},
      {Format("%X-%s:%s", 0x1a2b, "a", std::string("b")), "1A2B-a:b"},
      {Format("0x%.08X", 0x1234), "0x00001234"},
      {Format("%x", -1), "FFFFFFFF"},
      {Format("%u", -1), "4294967295"},
      {Format("%d", 4294967295u), "4294967295"},
      {Format("%s", "text"), "text"},
      {Format("%.2s|%6s", "text", "ab"), "te|    ab"},
      {Format("%.2f", 3.14159), "3.14"},
      {Format("%f", 2.0), "2.00"},
      {Format("%.0f%%", 99.5), "100%"},
      {Format("%.1n", 12345.67), "12,345.7"},
      {Format("%e", 1234.5), "1.23450000000000E+003"},
      {Format("%g", 0.5), "0.5"},
      {Format("%1:s %0:s", "a", "b"), "b a"},
      {Format("%*d|%.*d", 4, 1, 3, 2), "   1|002"},
      {Format("%s", 'x'), "x"},
      {Format("%p", pointer), sizeof(void*) == 8 ? "0000000000000ABC" : "00000ABC"},
      {Format("100%%"), "100%"},
      {Format("%d %s", {7, "x"}), "7 x"},
  };
  // The Format calls ran while the table was being built, so one that raises ends the test before
  // any row is compared.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Arguments are not converted to suit the specifier: an integer is refused for %f just as a
// fraction is for %d.
TEST(Format, WrongOrMissingArgumentsRaise) {
  EXPECT_THROW(Format("%d", 1.5), EConvertError);
  EXPECT_THROW(Format("%f", 1), EConvertError);
  EXPECT_THROW(Format("%s", 1), EConvertError);
  EXPECT_THROW(Format("%q", 1), EConvertError);
  EXPECT_THROW(Format("%", 1), EConvertError);
  try {
    // The first %d takes the 1, so the second finds nothing left and is the one named in the
    // message.
    Format("%d %d", 1);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "No argument for format '%d'");
  }
}

TEST(TextHelpers, OneBasedAndCaseRules) {
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("x", "hello"), 0);
  // An empty text counts as not found, so 0 has the same meaning in every case.
  EXPECT_EQ(Pos("", "hello"), 0);
  EXPECT_EQ(Copy("hello", 2, 3), "ell");
  // A start below 1 is taken as 1 and the count stays whole, so this gives two characters, not
  // one.
  EXPECT_EQ(Copy("hello", 0, 2), "he");
  EXPECT_EQ(Copy("hello", 4, 100), "lo");
  EXPECT_EQ(Copy("hello", 9, 1), "");
  std::string s = "hello";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "hlo");
  Insert("XY", s, 2);
  EXPECT_EQ(s, "hXYlo");
  EXPECT_EQ(Trim("\t a b \r\n"), "a b");
  EXPECT_TRUE(SameText("Abc", "aBC"));
  EXPECT_FALSE(SameText("abc", "abcd"));
  EXPECT_FALSE(SameText("a[", "A{"));          // one bit apart, but not a letter's two cases
  EXPECT_FALSE(SameText("\xe4", "\xc4"));     // letters beyond ASCII are compared as they are
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_EQ(StringReplace("a-A-a", "a", "x", rfReplaceAll | rfIgnoreCase), "x-x-x");
  EXPECT_EQ(StringReplace("a-a", "a", "x", 0), "x-a");
  EXPECT_EQ(ExtractFilePath("C:\\dir\\file.ini"), "C:\\dir\\");
  EXPECT_EQ(ExtractFileName("C:\\dir\\file.ini"), "file.ini");
  // The dot belongs to the directory, so the file has no extension.
  EXPECT_EQ(ExtractFileExt("C:\\d.x\\file"), "");
  EXPECT_EQ(ChangeFileExt("C:\\dir\\file.ini", ".bak"), "C:\\dir\\file.bak");
  EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\dir"), "C:\\dir\\");
}

// Sorting by collation keys must give the order the collation's own comparisons give, for every pair: the
// blank text, case, accents, punctuation the collation weighs apart (hyphens, apostrophes), characters it
// ignores, letters that sort as two, numbers as texts, and texts whose keys outgrow the first guess of a
// few bytes per character.
TEST(TextHelpers, SortKeysOrderTextsAsTheCollationComparesThem) {
  // One text holds a zero byte and needs its explicit length. The literal with \xad is split
  // because the b after it would otherwise be read as another hexadecimal digit. Two of the long
  // texts differ only in their last character, so a key cut short would make them equal.
  const std::vector<std::string> texts = {
      "", " ", "a", "A", "b", "B", "ab", "a b", "a-b", "-ab", "a'b", "co-op", "coop", "Co-op", "1", "10", "2",
      "-1", "1.5", "1,5", "01", "\xe9", "\xc9", "e", "E", "\xdf", "ss", "SS", "\xe6", "ae", "\xad", "a\xad" "b",
      std::string("a\0b", 3), "a\tb", "x=\"x\"", "~", "_", "\xff", std::string(100, '\x8c'),
      std::string(100, '\x9c'), std::string(99, '\x8c') + "\x9c"};
  // Only the sign of a comparison has a meaning, so -3 and -1 must count as the same answer.
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  for (const bool ignoreCase : {true, false}) {
    std::vector<std::string> keys;
    for (const std::string& text : texts) {
      // The key is appended to what the string already holds, so the six bytes of the prefix have
      // to remain and the returned length counts only the new ones.
      std::string key = "prefix";
      const std::size_t length = AppendAnsiSortKey(text, ignoreCase, key);
      ASSERT_EQ(key.size(), 6 + length);
      ASSERT_GT(length, 0U);
      keys.push_back(key.substr(6));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (std::size_t j = 0; j < texts.size(); ++j) {
        // Both orders of each pair are compared, and each text with itself, so an uneven or
        // never-equal result shows up too. std::string compares bytes as unsigned, which is the
        // order the keys need.
        const int compared = ignoreCase ? AnsiCompareText(texts[i], texts[j]) : AnsiCompareStr(texts[i], texts[j]);
        EXPECT_EQ(sign(keys[i].compare(keys[j])), sign(compared))
            << (ignoreCase ? "ignoring case: " : "with case: ") << i << " vs " << j;
      }
    }
  }
}
