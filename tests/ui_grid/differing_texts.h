// Every text a grid shows, by row and store column, and the box over the cells whose texts differ between two such
// copies: the cells a step's one change event must name.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

using GridTexts = std::vector<std::vector<std::string>>;  // by row, then by store column

inline GridTexts AllTexts(TVxStringGrid* grid) {
  GridTexts texts(static_cast<std::size_t>(grid->RowCount()));
  for (int row = 0; row < grid->RowCount(); ++row) {
    for (int col = 0; col < grid->GetColCountEx(); ++col) {
      texts[static_cast<std::size_t>(row)].push_back(grid->Cells(col, row));
    }
  }
  return texts;
}

inline std::string RectNamed(const fw::TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

// The smallest rectangle over the cells whose texts differ, a cell outside one copy reading as empty there;
// nothing when every text is the same.
inline std::vector<std::string> BoxOfDiffering(const GridTexts& before, const GridTexts& after) {
  const auto at = [](const GridTexts& texts, std::size_t row, std::size_t col) {
    return row < texts.size() && col < texts[row].size() ? texts[row][col] : std::string();
  };
  fw::TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (std::size_t row = 0; row < std::max(before.size(), after.size()); ++row) {
    const std::size_t cols =
        std::max(row < before.size() ? before[row].size() : 0, row < after.size() ? after[row].size() : 0);
    for (std::size_t col = 0; col < cols; ++col) {
      if (at(before, row, col) == at(after, row, col)) continue;
      box = fw::TRect{std::min(box.Left, static_cast<int>(col)), std::min(box.Top, static_cast<int>(row)),
                      std::max(box.Right, static_cast<int>(col)), std::max(box.Bottom, static_cast<int>(row))};
    }
  }
  if (box.Right < box.Left) return {};
  return {RectNamed(box)};
}

}  // namespace ui::testing
