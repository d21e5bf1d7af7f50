// The cells of a rectangle as a change of the user's found them (their texts, and their looks): once
// the change is in place, the cells that differ from them are what the change is told over, by one
// OnCellsChanged, or by none when no cell differs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"

namespace ui {

class TVxStringGrid;

// What a change of cells is: of their texts alone, or of their texts and looks (properties, graphic, its object).
enum class TCellsCompared : std::uint8_t { Texts, TextsAndLooks };

class TCellsAsFound {
 public:
  // area: inclusive store columns and rows; the part of it outside the grid is left out.
  TCellsAsFound(TVxStringGrid& grid, const fw::TRect& area, TCellsCompared compared);
  // The smallest rectangle (inclusive, store columns) over the cells of area, as far as the grid now reaches,
  // whose text (a merged area's cell: its base's), or, compared with their looks, whose look differs from as
  // found (a look brought in that equals the one the cell held is no change). A cell that was not found (past
  // the grid or the area found) was empty, without properties. None when no cell differs.
  std::optional<fw::TRect> Changed(const fw::TRect& area) const;

 private:
  TVxStringGrid& grid_;
  TCellsCompared compared_;
  fw::TRect found_;                 // inclusive; Right < Left when nothing was found
  std::vector<std::string> texts_;  // row by row
  std::vector<std::string> looks_;  // CellLookRecord, compared with looks
};

}  // namespace ui
