// The number a cell's text reads as, as a displayed number is read: blanks around it passed over, an empty text
// or a lone "-" as 0, parentheses or a "-" before it making it negative, a currency sign or other characters
// before the digits and the thousand separators dropped, the program's decimal separator its point.
#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// False where the text is no number (a note, "n/a"); value is then left as it was.
bool ReadCellFloat(std::string_view text, long double& value);

// The largest whole number a double holds with every number below it: 2^53.
constexpr std::int64_t kExactWhole = std::int64_t{1} << 53;
// A text that spells a whole number (digits, a "-" before them at most) of at most kExactWhole in size, as that
// integer: ReadCellFloat reads it as the same number. False for any other text, whole is then left as it was.
bool ReadCellWhole(std::string_view text, std::int64_t& whole);

}  // namespace ui
