// A seeded generator of what other programs hand the grid: cell-format blocks (the clipboard's and the drop's
// "TVxStringGrid Cells") and whole-grid text streams, both intact and damaged (cut short, counts that do not
// match the cells, sizes that lie, spans that point nowhere, objects the record says were not made, random
// bytes). Each input says what a reader that takes it whole must show afterwards, so a test can tell "fully
// loaded" from "half-changed".
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ui {
class TBaseGrid;
}

namespace ui::testing {

// A cell the input places when it is read whole: its target relative to the reading point and its text.
struct TLandingCell {
  int col = 0;
  int row = 0;
  std::string text;
};

struct TDrawnInput {
  std::vector<std::uint8_t> bytes;
  // Which fault was drawn ("intact", "truncated", ...).
  std::string fault;
  // True when the input must be read whole; false when it may be refused (it need not be: a damage can
  // leave a readable input).
  bool readable = false;
  // Only for a readable input: what lands, last writer wins.
  std::vector<TLandingCell> cells;
  // Only for a readable block: a whole-grid block and its size.
  bool fullGrid = false;
  int colCount = 0;
  int rowCount = 0;
};

// A cell-format block; grid is the owner grid the property records are made with.
TDrawnInput DrawCellBlock(std::mt19937& random, TBaseGrid* grid);
// A whole-grid text stream; the cells land at the reading grid's save range start.
TDrawnInput DrawGridStream(std::mt19937& random);

}  // namespace ui::testing
