// Classifying and cleaning the number texts of the drop-down's numeric edit kinds.
#include "ui/dropdown/base/dropdown_number_text.h"

#include <algorithm>

#include "framework/rtl/formatsettings.h"

namespace ui::dropdown {

namespace {

bool IsNumberDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexLetter(char c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

int ClassifyNumber(std::string_view S) {
  if (S.empty()) return ncOther;
  const char thousands = fw::FormatSettings.ThousandSeparator;
  bool integer = true;
  bool decimal = true;
  bool hexadecimal = true;
  // Starting at -1 lets a separator stand after a single digit. With "," as thousands separator,
  // "1,234" has it at position 2, and 2 - (-1) = 3 passes; ",5" gives 1 - (-1) = 2 and is no
  // decimal.
  int previousSeparator = -1;
  for (size_t i = 0; i < S.size(); ++i) {
    const char c = S[i];
    const int position = static_cast<int>(i) + 1;
    if (c != '-' && !IsNumberDigit(c)) integer = false;
    if (c != ',' && c != '-' && c != '.' && !IsNumberDigit(c)) decimal = false;
    if (c == thousands) {
      if (position - previousSeparator < 3) decimal = false;
      previousSeparator = position;
    }
    if (c != '-' && !IsNumberDigit(c) && !IsHexLetter(c)) hexadecimal = false;
  }
  int result = ncOther;
  // A plain digit string passes all three tests, so the narrowest class has to win: "12" is an
  // integer, "1A" hexadecimal, "1.5" decimal.
  if (hexadecimal && !integer) {
    result = ncHexadecimal;
  } else if (integer) {
    result = ncInteger;
  } else if (decimal) {
    result = ncDecimal;
  }
  // These counts override any class found above, so "1-2-3" ends as ncOther although it holds only
  // digits and minus signs.
  const auto minus = std::count(S.begin(), S.end(), '-');
  const auto separators = std::count(S.begin(), S.end(), fw::FormatSettings.DecimalSeparator);
  if (minus > 1 || separators > 1) result = ncOther;
  return result;
}

std::string StripThousandSeparators(std::string_view S) {
  std::string result(S);
  std::erase(result, fw::FormatSettings.ThousandSeparator);
  return result;
}

}  // namespace ui::dropdown
