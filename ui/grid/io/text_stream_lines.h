// The line routines of the grid's text streams: 8-bit lines, each ended by CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Appends the line end, CR and LF.
inline void EndStreamLine(std::string& bytes) { bytes += "\r\n"; }
// The line at at: the bytes up to the next CR or the end (the CR not included); at moves past the CR and the byte
// after it (its LF).
std::string_view NextStreamLine(std::string_view bytes, std::size_t& at);
// Appends the decimal of a number.
void AppendDecimal(std::string& bytes, long long value);

}  // namespace ui
