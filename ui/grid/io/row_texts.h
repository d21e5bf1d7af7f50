// Texts read from a file or a stream for the cells of one row after another, gathered and handed on a row at a time
// to a write of a row's texts (TGridExchange::LoadRowTexts, TBaseGrid::SetRawRowTexts), which a plain grid takes in
// one step where writing them one by one would grow the row's cells one at a time.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "ui/grid/core/column_index.h"

namespace ui {

class TRowTexts {
 public:
  using TWrite = std::function<void(TDisplRow, std::span<const fw::TGridCellStore::TColumnText>)>;
  explicit TRowTexts(TWrite write) : write_(std::move(write)) {}
  // A text for the cell (col, row) of the store, loaded after the texts added before it; the row's texts before
  // another row's are loaded first. The text must last until its row is loaded: one made for the purpose is kept
  // in a string from Held.
  void Add(TDisplRow row, TRealCol col, std::string_view text);
  // A string for a text of the row that lasts until the row is loaded.
  std::string& Held(TDisplRow row);
  // Hands on the texts gathered.
  void Load();

 private:
  void Begin(TDisplRow row);
  TWrite write_;
  TDisplRow row_{-1};
  std::vector<fw::TGridCellStore::TColumnText> texts_;
  std::deque<std::string> held_;
  std::size_t heldUsed_ = 0;
};

}  // namespace ui
