#include "ui/grid/model/cell_float_text.h"

#include <cstdint>
#include <string>

#include "framework/rtl/floattext.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

// A whole number's text reads as the integer it spells, which for up to 18 digits is exactly the value the full
// reading gives (both round to the nearest double), without the copies that reading makes.
bool ReadWholeNumber(std::string_view text, long double& value) {
  bool negative = false;
  std::int64_t number = 0;
  if (!cell_float_text::ReadWholeDigits(text, negative, number)) return false;
  const double magnitude = static_cast<double>(number);
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool ReadCellFloat(std::string_view text, long double& value) {
  if (cell_float_text::SeparatorsLeaveWholeNumbers() && ReadWholeNumber(text, value)) return true;
  const std::string trimmed = fw::Trim(text);
  if (trimmed.empty() || trimmed == "-") {
    value = 0;
    return true;
  }
  std::string plain;
  StripNumberFormatting(trimmed, plain);
  // The plain text has "." for its decimal point whatever the separators are.
  for (char& ch : plain) {
    if (ch == '.') ch = fw::FormatSettings.DecimalSeparator;
  }
  double read = 0;
  if (plain.empty() || !fw::TryStrToFloat(plain, read)) return false;
  value = read;
  return true;
}

}  // namespace ui
