// The number a cell's text reads as, as a displayed number is read: blanks around it passed over, an empty text
// or a lone "-" as 0, parentheses or a "-" before it making it negative, a currency sign or other characters
// before the digits and the thousand separators dropped, the program's decimal separator its point.
#pragma once

#include <string_view>

namespace ui {

// False where the text is no number (a note, "n/a"); value is then left as it was.
bool ReadCellFloat(std::string_view text, long double& value);

}  // namespace ui
