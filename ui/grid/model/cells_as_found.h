// The cells of an area as a change found them (their texts, and their looks where a recorder of looks is given):
// once the change is in place, the same record of them is made again, and the cells whose records differ are
// what the change is told over, by one OnCellsChanged, or by none when no cell differs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"

namespace ui {

class TVxStringGrid;

// What records a cell's look as bytes two looks compare by (equal bytes, the same look); the cell block's
// recorder is one (io/cell_look_record.h).
class TCellLooks {
 public:
  virtual ~TCellLooks() = default;
  // Appends the look of the cell at a store column to looks.
  virtual void Append(int col, int row, std::string& looks) = 0;
};

// The columns an area counts: the shown ones (a user's change lands on what the user sees; a hidden column's
// cells are none of the area's), or the store's, hidden ones too (a step on rows or columns moves them all).
enum class TCellColumns : std::uint8_t { Shown, Store };

class TCellsAsFound {
 public:
  // area: inclusive columns (as columns counts them) and rows. The area's cells are those of the store columns
  // behind its columns, as far as the grid reaches. looks: none when texts alone are compared.
  TCellsAsFound(TVxStringGrid& grid, const fw::TRect& area, TCellColumns columns,
                std::unique_ptr<TCellLooks> looks = nullptr);
  ~TCellsAsFound();
  TCellsAsFound(const TCellsAsFound&) = delete;
  TCellsAsFound& operator=(const TCellsAsFound&) = delete;

  // The smallest rectangle (inclusive, store columns) over the area's cells whose text (a merged area's cell:
  // its base's), or, compared with their looks, whose look differs from as found (a look brought in that equals
  // the one the cell held is no change). A cell that was not found (past the grid then) was empty, without
  // properties; one found that the grid no longer reaches is empty now, named where it was found. None when no
  // cell differs.
  std::optional<fw::TRect> Changed();

 private:
  // The area's cells at one moment, row by row: each cell's text, then its look, one after the other in bytes.
  struct TRecord {
    fw::TRect reached;      // the area clipped to the grid; Right < Left or Bottom < Top when no cell was in it
    std::vector<int> cols;  // the store column behind each column of it
    std::string bytes;
    std::vector<std::size_t> ends;  // per cell: where its text ends, where its look ends
  };
  // The one record, made as found and again once the change is in place.
  TRecord Record();

  TVxStringGrid& grid_;
  fw::TRect area_;
  TCellColumns columns_;
  std::unique_ptr<TCellLooks> looks_;
  TRecord found_;
};

}  // namespace ui
