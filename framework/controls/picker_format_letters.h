// The framework's date and time format letters (those of FormatDateTime: d, m, y, h, n, s, ampm, t, c, the
// separators "/" and ":" and quoted text) as the date-time picker control's format string (DTM_SETFORMAT:
// d, M, y, h or H, m, s, t, quoted literals). The separators and the long names come from FormatSettings at
// the call. Milliseconds, which the control has no field for, are left out with the character before them.
#pragma once

#include <string>
#include <string_view>

namespace fw {

std::string PickerFormatLetters(std::string_view format);

}  // namespace fw
