// The grid as its tests reach it: a derived grid names the hooks the grid keeps for its own parts (the drag,
// the row steps) and the parts' accessors (the mouse state and the hints are the input part's), as any derived
// grid may.
#pragma once

#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui::testing {

class HookGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::Input;
  using TVxStringGrid::Painter;
  // The painting part of any grid, reached as a derived grid reaches its own.
  static TGridPainter& PainterOf(TVxStringGrid& grid) { return (grid.*&HookGrid::Painter)(); }
  using TVxStringGrid::Model;
  // The model part of any grid (one made as a plain TVxStringGrid too), as a derived grid reaches it.
  static TGridModel& ModelOf(TVxStringGrid& grid) { return (grid.*(&HookGrid::Model))(); }
};

}  // namespace ui::testing
