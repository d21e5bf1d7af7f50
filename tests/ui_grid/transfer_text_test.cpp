// The text that leaves and enters the grid: the byte form 16-bit text takes through the delimited-text reader
// and writer gives every 16-bit unit back and leaves every character below 128 as it is; a cell takes the
// characters as 8-bit text where the system code page holds them all, else encoded.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/io/transfer_text.h"

namespace ui::testing {
namespace {

TEST(TransferTextTest, TheByteFormGivesBackEveryUnitAndKeepsTheDelimitersAlone) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 2000; ++round) {
    std::wstring text;
    for (int i = static_cast<int>(random() % 12); i > 0; --i) {
      // Mostly anywhere in the 16-bit range (lone surrogates and zero included), often below 128.
      text += static_cast<wchar_t>(random() % 3 == 0 ? random() % 128 : random() % 65536);
    }
    const std::string bytes = ByteFormOf(text);
    ASSERT_EQ(TextOfByteForm(bytes), text) << "round " << round;
    // A byte below 128 stands only for that character.
    std::size_t low = 0;
    for (const char b : bytes) low += static_cast<unsigned char>(b) < 0x80 ? 1 : 0;
    std::size_t lowUnits = 0;
    for (const wchar_t c : text) lowUnits += static_cast<unsigned>(c) < 0x80 ? 1 : 0;
    ASSERT_EQ(low, lowUnits) << "round " << round;
  }
  // Bytes that are no unit's read as the replacement character, one per byte.
  EXPECT_EQ(TextOfByteForm("a\xE0" "b\x80"), std::wstring(L"a\xFFFD" L"b\xFFFD"));
}

TEST(TransferTextTest, ACellHoldsTheCharactersAsEightBitTextWhereTheCodePageHoldsThem) {
  ASSERT_EQ(WidenText(NarrowText(L"caf\x00E9")), L"caf\x00E9") << "the system code page holds e-acute";
  struct Case {
    std::wstring characters;
    bool eightBit;
  };
  const Case cases[] = {
      {L"", true},
      {L"plain\t\"text\"\r\n", true},
      {L"caf\x00E9", true},
      {L"\x0391\x03BB\x03C6\x03B1", false},
      {L"\x6F22\x5B57", false},
      {L"\xD83D\xDE00", false},
      {L"a\xD800", false},              // a lone surrogate
      {L"\x0101", false},               // has a best fit ("a") in the code page, which is not the character
  };
  for (const Case& c : cases) {
    const std::string cell = CellTextOf(c.characters);
    EXPECT_EQ(CellCharacters(cell), c.characters);
    // The same cell text from the characters' byte form, as a paste takes them.
    EXPECT_EQ(CellTextOfByteForm(ByteFormOf(c.characters)), cell);
    EXPECT_EQ(cell.starts_with("|\\"), !c.eightBit) << cell;
    if (c.eightBit) {
      EXPECT_EQ(cell, NarrowText(c.characters));
    }
  }
}

}  // namespace
}  // namespace ui::testing
