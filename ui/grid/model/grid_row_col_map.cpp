#include "ui/grid/model/grid_row_col_map.h"

#include <algorithm>
#include <cstddef>

namespace ui {

int TGridRowColMap::RealToDisplCol(int col) const {
  if (col >= kHideableColumns || hiddenColumnCount_ == 0) return col;
  int hidden = 0;
  for (int i = 0; i < col; ++i) {
    if (columnVisible_[static_cast<std::size_t>(i)] == 0) ++hidden;
  }
  return col - hidden;
}

int TGridRowColMap::DisplToRealCol(int col) const {
  if (col >= kHideableColumns || hiddenColumnCount_ == 0) return col;
  int shown = 0;
  for (int j = 0; j < kHideableColumns; ++j) {
    if (columnVisible_[static_cast<std::size_t>(j)] == 0) continue;
    if (shown == col) return j;
    ++shown;
  }
  return 0;
}

bool TGridRowColMap::IsHiddenColumn(int col) const {
  if (col < 0 || col >= kHideableColumns) return false;
  return columnVisible_[static_cast<std::size_t>(col)] == 0;
}

bool TGridRowColMap::IsColumnVisible(int col) const {
  if (col < 0 || col > kHideableColumns) return true;
  return columnVisible_[static_cast<std::size_t>(col)] != 0;
}

void TGridRowColMap::SetColumnVisible(int col, bool visible) {
  if (col < 0 || col > kHideableColumns) return;
  columnVisible_[static_cast<std::size_t>(col)] = visible ? 1 : 0;
}

// Counted by distinct index, as DisplToRealRow counts them, so that the two maps undo each other: should two
// entries share an index, counting each would put a shown row above the grid.
int TGridRowColMap::HiddenRowsBefore(const std::vector<int>& hidden, int row) {
  return static_cast<int>(std::lower_bound(hidden.begin(), hidden.end(), row) - hidden.begin());
}

int TGridRowColMap::RealToDisplRow(const std::vector<int>& hidden, int row) {
  return row - HiddenRowsBefore(hidden, row);
}

int TGridRowColMap::DisplToRealRow(const std::vector<int>& hidden, int row) {
  if (hidden.empty() || row < 0) return row;
  // The shown row n is real row n + k, k the number of hidden rows before it: with the hidden indices
  // h[0] < h[1] < ..., h[i] lies before it exactly when h[i] - i <= n, and h[i] - i never decreases.
  int below = 0;
  int above = static_cast<int>(hidden.size());
  while (below < above) {
    const int mid = below + (above - below) / 2;
    if (hidden[static_cast<std::size_t>(mid)] - mid <= row) {
      below = mid + 1;
    } else {
      above = mid;
    }
  }
  return row + below;
}

}  // namespace ui
