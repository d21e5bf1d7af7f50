// What the floating footer's figures were last worked out from. The figures are derived, never pushed: where they
// are read (a footer-row cell's text) or painted (the footer panel), the grid compares what they follow now with
// what they were worked out from and follows only what changed: each column keeps a tally of its data rows
// (model/column_tally.h), and a cell whose text a write changed moves its one entry, the cell store's record of
// its writes telling the text it held before (framework/controls/cell_text_writes.h). A column is worked out
// anew from its rows where that record cannot tell (a column whose shown texts are not those stored, any column
// right of a written one while merged areas stand), every column when anything of TFooterInputs moved (the one
// list of what the figures follow besides the cells' texts) or the record overflowed; a calculation of the
// program's own at any change of the cells, since it may read any column. No operation asks for them. GUI thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/grid/model/column_tally.h"

namespace ui {

// Everything a figure follows besides the texts of the cells (whose revisions the cell store numbers); filled,
// field by field, by TVxStringGrid::FooterInputs (footer_row.cpp).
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

// A footer column's tally and the cell store's revision up to which it took the cells in.
struct TFooterColumnTally {
  TColumnTally tally;
  std::uint64_t takenAt = 0;
};

struct TFooterFiguresSeen {
  // False until worked out, and again while the footer calculates nothing (hidden, another style).
  bool valid = false;
  // The cell store's revision when they were last worked out.
  std::uint64_t cellRevision = 0;
  TFooterInputs inputs;
  // While they are worked out: a read of a footer cell by a calculation (or its handler) reads what stands.
  bool working = false;
  // By real column; a column whose kind reads no texts has an empty tally.
  std::vector<TFooterColumnTally> columns;
};

}  // namespace ui
