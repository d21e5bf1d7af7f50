/*
 * Translates column and row indices between the real numbering, which counts the hidden ones, and
 * the display numbering, which skips them. Column answers come from a visibility table held beside
 * a separate count of hidden columns, and the index maps skip the table while that count is zero.
 * The row maps keep no state: they search the sorted list of hidden rows the caller passes.
 */
#include "ui/grid/model/grid_row_col_map.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace ui {

int TGridRowColMap::RealToDisplCol(int col) const {
  if (col >= kHideableColumns || hiddenColumnCount_ == 0) return col;
  int hidden = 0;
  for (int i = 0; i < col; ++i) {
    if (columnVisible_[static_cast<std::size_t>(i)] == 0) ++hidden;
  }
  // A hidden column gets the place of the next shown one: with column 1 hidden, real 1 and real 2
  // both give 1.
  return col - hidden;
}

int TGridRowColMap::DisplToRealCol(int col) const {
  if (col >= kHideableColumns || hiddenColumnCount_ == 0) return col;
  int shown = 0;
  for (int j = 0; j < kHideableColumns; ++j) {
    if (columnVisible_[static_cast<std::size_t>(j)] == 0) continue;
    // With columns 1 and 2 hidden, display column 1 stops at real column 3.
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

std::int16_t TGridRowColMap::KeptForm(int width) {
  // The clamp comes before the cast, so 40000 is kept as 32767 instead of turning negative.
  return static_cast<std::int16_t>(std::clamp<int>(width, -1, std::numeric_limits<std::int16_t>::max()));
}

int TGridRowColMap::KeptWidth(int col) const {
  return InTable(col) ? hiddenColumnWidths_[static_cast<std::size_t>(col)] : 0;
}

void TGridRowColMap::KeepWidth(int col, int width) {
  if (InTable(col)) hiddenColumnWidths_[static_cast<std::size_t>(col)] = KeptForm(width);
}

void TGridRowColMap::HideColumn(int col, int width) {
  if (!InTable(col)) return;
  hiddenColumnWidths_[static_cast<std::size_t>(col)] = KeptForm(width);
  columnVisible_[static_cast<std::size_t>(col)] = 0;
  // Each call adds one, so the column must be shown when it comes here.
  ++hiddenColumnCount_;
}

int TGridRowColMap::ShowColumn(int col) {
  if (!InTable(col)) return 0;
  --hiddenColumnCount_;
  columnVisible_[static_cast<std::size_t>(col)] = 1;
  return hiddenColumnWidths_[static_cast<std::size_t>(col)];
}

int TGridRowColMap::HiddenAmong(int col, int count) const {
  int hidden = 0;
  for (int i = std::max(col, 0); i < col + count && i < kVisibilityEntries; ++i) {
    if (columnVisible_[static_cast<std::size_t>(i)] == 0) ++hidden;
  }
  return hidden;
}

// The count to take off has to be read with HiddenAmong before the entries shift, as shifting
// overwrites what it reads.
void TGridRowColMap::ForgetHidden(int count) { hiddenColumnCount_ -= count; }

void TGridRowColMap::TakeColumnEntry(int to, int from) {
  if (!InTable(to)) return;
  if (!InTable(from)) {
    ClearColumnEntry(to);
    return;
  }
  // Only the entry is copied; the hidden count stays as it was.
  columnVisible_[static_cast<std::size_t>(to)] = columnVisible_[static_cast<std::size_t>(from)];
  hiddenColumnWidths_[static_cast<std::size_t>(to)] = hiddenColumnWidths_[static_cast<std::size_t>(from)];
}

void TGridRowColMap::ClearColumnEntry(int col) {
  if (!InTable(col)) return;
  columnVisible_[static_cast<std::size_t>(col)] = 1;
  hiddenColumnWidths_[static_cast<std::size_t>(col)] = 0;
}

void TGridRowColMap::MoveColumnEntry(int from, int to, int entries) {
  entries = std::min(entries, kVisibilityEntries);
  if (from < 0 || to < 0 || from >= entries || to >= entries || from == to) return;
  // Both tables turn the same way, so a width stays with its column. Moving 1 to 3 makes a b c d
  // into a c d b; moving 3 to 1 makes it a d b c.
  const auto move = [&](auto& table) {
    const auto first = table.begin();
    if (from < to) {
      std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
      std::rotate(first + to, first + from, first + from + 1);
    }
  };
  move(columnVisible_);
  move(hiddenColumnWidths_);
}

// Counted by distinct index, as DisplToRealRow counts them, so that the two maps undo each other: should two
// entries share an index, counting each would put a shown row above the grid.
int TGridRowColMap::HiddenRowsBefore(const std::vector<int>& hidden, int row) {
  // Only indices strictly below the row count, so a hidden row maps to the display place of the
  // next shown row.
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
    // With rows 2, 3 and 7 hidden, h[i] - i is 2, 2, 5; display row 4 has two of them before it
    // and is real row 6.
    if (hidden[static_cast<std::size_t>(mid)] - mid <= row) {
      below = mid + 1;
    } else {
      above = mid;
    }
  }
  return row + below;
}

}  // namespace ui
