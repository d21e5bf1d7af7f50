// The mouse left the grid: the hover zone, the sizing hover and the hover looks go back to rest.
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::CMMouseLeave(fw::TMessage& Message) {
  TBaseGrid::WndProc(Message);
  input_->hoverZone_ = 0;
  input_->fixedColSizeHover_ = false;
  input_->fixedRowSizeHover_ = false;
  if (!input_->hoverFrozen_) {
    if (HoverFixedCells != hfNone && HoveredFixedCell.X >= 0) {
      const fw::TGridCoord previous = HoveredFixedCell;
      HoveredFixedCell = fw::TGridCoord{-1, -1};
      input_->RepaintCellIfValid(previous);
    }
    if (Look() == glListView && input_->listViewHoverCell_.X >= 0 && input_->listViewHoverCell_.Y >= 0 &&
        IsFixed(input_->listViewHoverCell_.X, input_->listViewHoverCell_.Y)) {
      input_->RepaintCellIfValid(input_->listViewHoverCell_);
    }
  }
  if (HoverRow && HoverRowIndex >= 0) {
    const int previous = HoverRowIndex;
    HoverRowIndex = -1;
    if (previous < RowCount()) RepaintRow(previous);
  }
}

}  // namespace ui
