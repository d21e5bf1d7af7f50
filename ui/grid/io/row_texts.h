// Texts read from a file or a stream for the cells of one row after another, gathered and loaded a row at a time:
// a plain grid without a load handler takes each row's texts in one write (TGridExchange::LoadRowTexts), where
// loading them one by one would grow the row's cells one at a time.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "ui/grid/core/column_index.h"

namespace ui {

class TGridExchange;

class TRowTexts {
 public:
  explicit TRowTexts(TGridExchange& exchange) : exchange_(exchange) {}
  // A text for the cell (col, row) of the store, loaded after the texts added before it; the row's texts before
  // another row's are loaded first. The text must last until its row is loaded: one made for the purpose is kept
  // in a string from Held.
  void Add(TDisplRow row, TRealCol col, std::string_view text);
  // A string for a text of the row that lasts until the row is loaded.
  std::string& Held(TDisplRow row);
  // Loads the texts gathered.
  void Load();

 private:
  void Begin(TDisplRow row);
  TGridExchange& exchange_;
  TDisplRow row_{-1};
  std::vector<fw::TGridCellStore::TColumnText> texts_;
  std::deque<std::string> held_;
  std::size_t heldUsed_ = 0;
};

}  // namespace ui
