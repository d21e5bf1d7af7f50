// For an operation that copies whole rows: ColCount raised by the hidden columns, so that their cells
// travel with the rows, and lowered again at the end (or at Restore), keeping the last shown column's width.
#pragma once

#include "framework/controls/custom_grid.h"

namespace ui {

class TWithHiddenColumns {
 public:
  TWithHiddenColumns(fw::TCustomGrid* grid, int hidden)
      : grid_(grid), hidden_(hidden), lastWidth_(grid->ColWidths(grid->ColCount() - 1)) {
    if (hidden_ > 0) grid_->SetColCount(grid_->ColCount() + hidden_);
  }
  ~TWithHiddenColumns() { Restore(); }
  TWithHiddenColumns(const TWithHiddenColumns&) = delete;
  TWithHiddenColumns& operator=(const TWithHiddenColumns&) = delete;

  void Restore() {
    if (restored_) return;
    restored_ = true;
    if (hidden_ > 0) grid_->SetColCount(grid_->ColCount() - hidden_);
    grid_->SetColWidths(grid_->ColCount() - 1, lastWidth_);
  }

 private:
  fw::TCustomGrid* grid_;
  int hidden_;
  int lastWidth_;
  bool restored_ = false;
};

}  // namespace ui
