// Eight bytes of a text as one number that orders as the bytes do (the first byte highest), zeros past the
// text's end: two texts' first bytes compare by one number comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ui {

inline std::uint64_t OrderedWord(std::string_view text, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = from; i < from + 8; ++i) {
    word = (word << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
  }
  return word;
}

}  // namespace ui
