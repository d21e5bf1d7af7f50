/*
 * Splits a byte buffer into lines through a moving position and appends numbers as text.
 */
#include "ui/grid/io/text_stream_lines.h"

#include <algorithm>
#include <charconv>

namespace ui {

std::string_view NextStreamLine(std::string_view bytes, std::size_t& at) {
  const std::size_t from = std::min(at, bytes.size());
  const std::size_t cr = bytes.find('\r', from);
  if (cr == std::string_view::npos) {
    at = bytes.size();
    return bytes.substr(from);
  }
  // For "ab\r\ncd" read from 0, the line is "ab" and at becomes 4. The limit covers a CR that is
  // the last byte.
  at = std::min(cr + 2, bytes.size());
  return bytes.substr(from, cr - from);
}

void AppendDecimal(std::string& bytes, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  bytes.append(digits, end);
}

}  // namespace ui
