/*
 * Converts between column letters and numbers counted from 1, and parses addresses with "$" marks
 * into a TSheetRange. DecodeSheetAddress strips the leading "$" of a corner and DecodeCorner
 * splits the rest at the next one. A part that cannot be read becomes -1 while the others keep
 * their values.
 */
#include "ui/grid/io/spreadsheet_address.h"

#include <cstdint>
#include <string>

#include "framework/rtl/intconv.h"

namespace ui {
namespace {

// "B$3" (the corner without its leading "$"): column letters before the "$", the row after it.
void DecodeCorner(std::string_view corner, int& col, int& row) {
  const size_t dollar = corner.find('$');
  col = ColumnNumber(corner.substr(0, dollar));
  row = dollar == std::string_view::npos ? -1 : fw::StrToIntDef(corner.substr(dollar + 1), -1);
}

std::string_view WithoutLeadingDollar(std::string_view text) {
  return !text.empty() && text[0] == '$' ? text.substr(1) : text;
}

}  // namespace

int ColumnNumber(std::string_view letters) {
  // Six letters keep the sum within a 32-bit int: "ZZZZZZ" is 321272406, and a seventh letter
  // could overflow.
  if (letters.empty() || letters.size() > 6) return -1;
  int number = 0;
  for (char c : letters) {
    if (c < 'A' || c > 'Z') return -1;
    // "AB" gives 1 * 26 + 2 = 28.
    number = number * 26 + (c - 'A' + 1);
  }
  return number;
}

std::string ColumnLetters(int column) {
  std::string letters;
  // The letters have no zero digit, hence the - 1: 28 gives 'B', then 27 / 26 = 1 gives 'A', and
  // 26 is "Z". Zero or less gives an empty string.
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters;
}

TSheetRange DecodeSheetAddress(std::string_view address) {
  TSheetRange range;
  const size_t colon = address.find(':');
  if (colon != std::string_view::npos) {
    const std::string_view first = WithoutLeadingDollar(address.substr(0, colon));
    const std::string_view last = WithoutLeadingDollar(address.substr(colon + 1, 255));
    if (first.find('$') == std::string_view::npos) {
      // Whole rows: "$1:$5".
      range.FirstRow = fw::StrToIntDef(first, -1);
      range.LastRow = fw::StrToIntDef(last, -1);
      range.FirstCol = 1;
      range.LastCol = 256;
    } else {
      DecodeCorner(first, range.FirstCol, range.FirstRow);
      DecodeCorner(last, range.LastCol, range.LastRow);
    }
    return range;
  }
  range.SingleCell = true;
  if (address.find('$') == std::string_view::npos) {
    range.FirstCol = range.FirstRow = range.LastCol = range.LastRow = 1;
    return range;
  }
  // "$B$3" becomes column 2, row 3, copied to both ends of the range.
  DecodeCorner(WithoutLeadingDollar(address), range.FirstCol, range.FirstRow);
  range.LastCol = range.FirstCol;
  range.LastRow = range.FirstRow;
  return range;
}

}  // namespace ui
