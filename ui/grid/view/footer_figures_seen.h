// What the floating footer's figures were last worked out from. The figures are derived, never pushed: where they
// are read (a footer-row cell's text) or painted (the footer panel), the grid compares what they follow now with
// what they were worked out from and works out again only the columns a change touched (every column when the
// rows, hidden rows, merged areas, grouping or the footer's settings moved; a calculation of the program's own at
// any change of the cells, since it may read any column). No operation asks for them. GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Everything a figure follows besides the texts of the cells (whose changes the cell store counts).
struct TFooterInputs {
  std::uint64_t hiddenRowChanges = 0;
  std::uint64_t mergeChanges = 0;
  int rowCount = 0;
  int allColCount = 0;
  int fixedRows = 0;
  int fixedFooters = 0;
  int hiddenRows = 0;
  int headerRowsKept = 0;
  int groupedColumn = -1;
  bool countHidden = false;
  char decimalSeparator = 0;
  char thousandSeparator = 0;
  std::string floatFormat;
  // The calculation kind of each footer-row cell, by real column (0 for none).
  std::vector<std::uint8_t> calcTypes;
  friend bool operator==(const TFooterInputs&, const TFooterInputs&) = default;
};

struct TFooterFiguresSeen {
  // False until worked out, and again while the footer calculates nothing (hidden, another style).
  bool valid = false;
  // The cell store's change count when they were last worked out.
  std::uint64_t cellChanges = 0;
  TFooterInputs inputs;
  // While they are worked out: a read of a footer cell by a calculation (or its handler) reads what stands.
  bool working = false;
};

}  // namespace ui
