// CellKey: a cell of the disjunct cell selection (SelectedCells) as one number, its real column in the low 16
// bits and its row in the high 16 bits.
#pragma once

#include "ui/grid/core/column_index.h"

namespace ui {

inline int CellKey(TRealCol col, TDisplRow row) {
  return static_cast<int>((static_cast<unsigned>(row.Index()) << 16) | (static_cast<unsigned>(col.Index()) & 0xFFFFu));
}

}  // namespace ui
