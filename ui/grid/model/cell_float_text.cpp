#include "ui/grid/model/cell_float_text.h"

#include <cstdint>
#include <string>

#include "framework/rtl/floattext.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

// Most cells that hold a number hold a whole one: digits, a "-" before them at most. Such a text reads as the
// integer it spells, which for up to 18 digits is exactly the value the full reading gives (both round to the
// nearest double), without the copies that reading makes.
bool ReadWholeDigits(std::string_view text, bool& negative, std::int64_t& magnitude) {
  negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 18) return false;
  magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
  }
  return true;
}

bool ReadWholeNumber(std::string_view text, long double& value) {
  bool negative = false;
  std::int64_t number = 0;
  if (!ReadWholeDigits(text, negative, number)) return false;
  const double magnitude = static_cast<double>(number);
  value = negative ? -magnitude : magnitude;
  return true;
}

bool SeparatorsLeaveWholeNumbers() {
  const auto plain = [](char c) { return c != '-' && (c < '0' || c > '9'); };
  return plain(fw::FormatSettings.DecimalSeparator) && plain(fw::FormatSettings.ThousandSeparator);
}

}  // namespace

bool ReadCellWhole(std::string_view text, std::int64_t& whole) {
  bool negative = false;
  std::int64_t magnitude = 0;
  if (!SeparatorsLeaveWholeNumbers() || !ReadWholeDigits(text, negative, magnitude)) return false;
  if (magnitude > kExactWhole) return false;
  whole = negative ? -magnitude : magnitude;
  return true;
}

bool ReadCellFloat(std::string_view text, long double& value) {
  if (SeparatorsLeaveWholeNumbers() && ReadWholeNumber(text, value)) return true;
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
