// The grid benchmarks' CSV text: rows x cols cells, each the number row * cols + col, lines ended by CR LF.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

inline std::string NumberCell(int row, int col, int cols) { return std::to_string(row * cols + col); }

inline std::string NumbersCsv(int rows, int cols) {
  std::string text;
  text.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) * 8);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      if (col > 0) text += ',';
      text += NumberCell(row, col, cols);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace bench
