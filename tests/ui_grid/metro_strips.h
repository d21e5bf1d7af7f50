// The grid's metro strips as a user meets them: its child controls of the strip class, by direction.
#pragma once

#include "ui/grid/string_grid.h"
#include "ui/grid/windows/scroll_control.h"

namespace ui::testing {

// The strip of the direction among the grid's children; nullptr for none.
inline TScrollControl* MetroStrip(TVxStringGrid& grid, TScrollDirection direction) {
  for (int i = 0; i < grid.ControlCount(); ++i) {
    auto* strip = dynamic_cast<TScrollControl*>(grid.Controls(i));
    if (strip != nullptr && strip->Direction == direction) return strip;
  }
  return nullptr;
}

}  // namespace ui::testing
