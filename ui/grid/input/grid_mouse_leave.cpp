// The mouse left the grid: the hover zone, the sizing hover and the hover looks go back to rest.
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/painted_mouse_state.h"

namespace ui {

void TGridInput::CMMouseLeave(fw::TMessage& Message) {
  q.TBaseGrid::WndProc(Message);
  hoverZone_ = 0;
  fixedColSizeHover_ = false;
  fixedRowSizeHover_ = false;
  if (!hoverFrozen_) {
    if (q.HoverFixedCells != hfNone && PaintedMouse().HoveredFixedCell.X >= 0) {
      const fw::TGridCoord previous = PaintedMouse().HoveredFixedCell;
      PaintedMouse().HoveredFixedCell = fw::TGridCoord{-1, -1};
      RepaintCellIfValid(ShownCell(previous));
    }
    if (q.Look() == glListView && IsCellHit(listViewHoverCell_) &&
        q.IsFixed(listViewHoverCell_.Col.Index(), listViewHoverCell_.Row.Index())) {
      RepaintCellIfValid(listViewHoverCell_);
    }
  }
  if (q.HoverRow && q.HoverRowIndex >= 0) {
    const int previous = q.HoverRowIndex;
    q.HoverRowIndex = -1;
    if (previous < q.RowCount()) q.RepaintRow(previous);
  }
}

}  // namespace ui
