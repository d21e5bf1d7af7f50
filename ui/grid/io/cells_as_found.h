// The cells of an area as a change of the user's found them (their texts, and their looks): once the change is
// in place, the same record of them is made again, and the cells whose records differ are what the change is
// told over, by one OnCellsChanged, or by none when no cell differs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"

namespace ui {

class TCellLookRecorder;
class TVxStringGrid;

// What a change of cells is: of their texts alone, or of their texts and looks (properties, graphic, its object).
enum class TCellsCompared : std::uint8_t { Texts, TextsAndLooks };

class TCellsAsFound {
 public:
  // shown: inclusive shown columns and rows. The area's cells are those of the store columns behind the shown
  // ones (a hidden column's cells are none of them), as far as the grid reaches.
  TCellsAsFound(TVxStringGrid& grid, const fw::TRect& shown, TCellsCompared compared);
  ~TCellsAsFound();
  TCellsAsFound(const TCellsAsFound&) = delete;
  TCellsAsFound& operator=(const TCellsAsFound&) = delete;

  // The smallest rectangle (inclusive, store columns) over the area's cells, as far as the grid now reaches,
  // whose text (a merged area's cell: its base's), or, compared with their looks, whose look differs from as
  // found (a look brought in that equals the one the cell held is no change). A cell that was not found (past
  // the grid then) was empty, without properties. None when no cell differs.
  std::optional<fw::TRect> Changed();

 private:
  // The area's cells at one moment, row by row: each cell's text, then its look, one after the other in bytes.
  struct TRecord {
    fw::TRect shown;        // clipped to the grid; Right < Left or Bottom < Top when no cell was in it
    std::vector<int> cols;  // the store column behind each shown column of it
    std::string bytes;
    std::vector<std::size_t> ends;  // per cell: where its text ends, where its look ends
  };
  // The one record, made as found and again once the change is in place.
  TRecord Record();

  TVxStringGrid& grid_;
  fw::TRect area_;
  std::unique_ptr<TCellLookRecorder> looks_;  // none when texts alone are compared
  TRecord found_;
};

}  // namespace ui
