#pragma once
// The walk every reader of a date-time format shares: a format is runs of one letter (case does not count) and
// other characters; an 'M' run straight after an hour run is minutes, handed on as 'N'. What each run becomes
// (a printed value, a picker's field) is the reader's.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/rtl/textutils.h"

namespace fw {

struct TDateTimeFormatRun {
  char token;         // upper-cased letter ('N' for minutes) or the character itself
  std::size_t count;  // how many of it stand together
};

// The run that starts at `at`; `lastLetter` carries the walk's last letter from run to run.
inline TDateTimeFormatRun DateTimeFormatRunAt(std::string_view format, std::size_t at, char& lastLetter) {
  char token = static_cast<char>(std::toupper(static_cast<unsigned char>(format[at])));
  std::size_t count = 1;
  while (at + count < format.size() && std::toupper(static_cast<unsigned char>(format[at + count])) == token) ++count;
  if (token >= 'A' && token <= 'Z') {
    if (token == 'M' && lastLetter == 'H') token = 'N';
    lastLetter = token;
  }
  return {token, count};
}

// Whether an hour in the rest of the format is a 12-hour clock.
inline bool DateTimeFormatHasMeridiem(std::string_view rest) {
  const std::string upper = UpperCase(rest);
  return upper.find("AMPM") != std::string::npos || upper.find("AM/PM") != std::string::npos ||
         upper.find("A/P") != std::string::npos;
}

}  // namespace fw
