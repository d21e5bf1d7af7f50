// The number a cell's text reads as, as a displayed number is read: blanks around it passed over, an empty text
// or a lone "-" as 0, parentheses or a "-" before it making it negative, a currency sign or other characters
// before the digits and the thousand separators dropped, the program's decimal separator its point.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/rtl/formatsettings.h"

namespace ui {

// False where the text is no number (a note, "n/a"); value is then left as it was.
bool ReadCellFloat(std::string_view text, long double& value);

// The largest whole number a double holds with every number below it: 2^53.
constexpr std::int64_t kExactWhole = std::int64_t{1} << 53;

namespace cell_float_text {

// Most cells that hold a number hold a whole one: digits, a "-" before them at most, up to 18 of them. False for
// any other text; magnitude is then of no use.
inline bool ReadWholeDigits(std::string_view text, bool& negative, std::int64_t& magnitude) {
  negative = !text.empty() && text.front() == '-';
  const std::size_t first = negative ? 1 : 0;
  if (text.size() == first || text.size() - first > 18) return false;
  magnitude = 0;
  for (std::size_t at = first; at < text.size(); ++at) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[at])) - '0';
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

// Whether a text of digits reads as those digits: neither separator is a digit or a "-".
inline bool SeparatorsLeaveWholeNumbers() {
  const auto plain = [](char c) { return c != '-' && (c < '0' || c > '9'); };
  return plain(fw::FormatSettings.DecimalSeparator) && plain(fw::FormatSettings.ThousandSeparator);
}

}  // namespace cell_float_text

// A text that spells a whole number (digits, a "-" before them at most) of at most kExactWhole in size, and not
// 0 with a "-", as that integer: ReadCellFloat reads it as the same value. False for any other text, whole is
// then left as it was. Read in place, as the figures read a long column's cells.
inline bool ReadCellWhole(std::string_view text, std::int64_t& whole) {
  bool negative = false;
  std::int64_t magnitude = 0;
  if (!cell_float_text::ReadWholeDigits(text, negative, magnitude) || magnitude > kExactWhole) return false;
  if ((negative && magnitude == 0) || !cell_float_text::SeparatorsLeaveWholeNumbers()) return false;
  whole = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace ui
