// The grid as its tests reach it: a derived grid names the hooks the grid keeps for its own parts (the mouse
// state, the hints, the drag, the row steps) and the parts' accessors, as any derived grid may.
#pragma once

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
  // The mouse state and the hints
  using TVxStringGrid::AnchorHintText;
  using TVxStringGrid::BalloonCell;
  using TVxStringGrid::CellScrollBarCell;
  using TVxStringGrid::FinishingColSizing;
  using TVxStringGrid::FinishingRowSizing;
  using TVxStringGrid::FixedCellPressed;
  using TVxStringGrid::FixedDropDownPressed;
  using TVxStringGrid::HintCell;
  using TVxStringGrid::HoverAnchor;
  using TVxStringGrid::HoverAnchorIndex;
  using TVxStringGrid::HoverButtonCell;
  using TVxStringGrid::HoveredFixedCell;
  using TVxStringGrid::HoverURLCell;
  using TVxStringGrid::IntelliPanAnchor;
  using TVxStringGrid::SimulatedClick;
  using TVxStringGrid::SizeHintVisible;
  using TVxStringGrid::SizingCol;
  using TVxStringGrid::SizingOldSize;
  using TVxStringGrid::SizingRow;
  // The cell controls and the editors' request
  using TVxStringGrid::CaretPositionRequest;
  using TVxStringGrid::ControlCell;
  // Rows
  using TVxStringGrid::AppendEmptyRow;
  using TVxStringGrid::KeepCellObjects;
  using TVxStringGrid::RealRowHiddenItem;
};

}  // namespace ui::testing
