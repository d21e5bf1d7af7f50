#pragma once
// Where the caret of a date picker goes after a typed digit: nowhere, on to the next field, or into the
// time companion once the last date field changed. The last field is the display format's last letter
// (d, M or y in either case); with the system's format (empty) the year counts as the last field.
#include <cstdint>
#include <string>

namespace ui {

struct TDateParts {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day = 0;
};

enum class TDateAutoTabStep { None, NextField, Companion };

TDateAutoTabStep DateAutoTabStep(const std::string& Format, const TDateParts& Before, const TDateParts& After);

}  // namespace ui
