/*
 * Batches cell texts by row and writes a batch when the row changes, so the last row needs a
 * closing Load.
 */
#include "ui/grid/io/row_texts.h"

namespace ui {

void TRowTexts::Begin(TDisplRow row) {
  if (row == row_) return;
  Load();
  row_ = row;
}

void TRowTexts::Add(TDisplRow row, TRealCol col, std::string_view text) {
  Begin(row);
  texts_.push_back(fw::TGridCellStore::TColumnText{col.Index(), text});
}

std::string& TRowTexts::Held(TDisplRow row) {
  Begin(row);
  // Strings are reused from row to row; growing a deque at its end keeps references to the earlier
  // ones valid.
  if (heldUsed_ == held_.size()) held_.emplace_back();
  return held_[heldUsed_++];
}

void TRowTexts::Load() {
  if (!texts_.empty()) write_(row_, texts_);
  texts_.clear();
  heldUsed_ = 0;
}

}  // namespace ui
