// Cell properties that count their destruction, so that a test sees any freed twice or not at all.
#pragma once

#include "ui/grid/core/base_grid.h"

namespace ui::testing {

class CountedProps : public TCellProperties {
 public:
  CountedProps(TBaseGrid* grid, int col, int row, int* destroyed)
      : TCellProperties(grid, col, row), destroyed_(destroyed) {}
  ~CountedProps() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

}  // namespace ui::testing
