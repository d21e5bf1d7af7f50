// The mouse left the grid: the hover zone, the sizing hover and the hover looks go back to rest.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::CMMouseLeave(fw::TMessage& Message) {
  TBaseGrid::WndProc(Message);
  hoverZone_ = 0;
  fixedColSizeHover_ = false;
  fixedRowSizeHover_ = false;
  if (!hoverFrozen_) {
    if (HoverFixedCells != hfNone && HoveredFixedCell.X >= 0) {
      const fw::TGridCoord previous = HoveredFixedCell;
      HoveredFixedCell = fw::TGridCoord{-1, -1};
      RepaintCellIfValid(previous);
    }
    if (Look() == glListView && listViewHoverCell_.X >= 0 && listViewHoverCell_.Y >= 0 &&
        IsFixed(listViewHoverCell_.X, listViewHoverCell_.Y)) {
      RepaintCellIfValid(listViewHoverCell_);
    }
  }
  if (HoverRow && HoverRowIndex >= 0) {
    const int previous = HoverRowIndex;
    HoverRowIndex = -1;
    if (previous < RowCount()) RepaintRow(previous);
  }
}

}  // namespace ui
