// The input part's life: made by the grid's constructor, freed after the grid's destructor ran; and the
// mouse state the painters show, read through the grid.
#include "ui/grid/input/grid_input.h"

#include "ui/grid/string_grid.h"

namespace ui {

TGridInput* MakeGridInput(TVxStringGrid& grid) { return new TGridInput(grid); }

void TGridInputDelete::operator()(TGridInput* input) const { delete input; }

void TGridInput::FrameworkPress(fw::TMessage& Message) {
  q.TBaseGrid::WndProc(Message);
  TakeFrameworkSizing();
}

void TGridInput::TakeFrameworkSizing() {
  // The framework sizes the border nearest the press. Beside a column (row) narrower than the sizing reach that
  // need not be the border of the cell a few pixels left of (above) the point, nor any cell's at the grid's
  // edge: the sizing's reports, its end and its sizes follow the cell whose border the framework took.
  const fw::TGridState state = q.GridState();
  if (state == fw::gsColSizing) {
    sizeCell_.Col = TDisplCol{q.SizingIndex()};
    if (sizeCell_.Row.Index() < 0) sizeCell_.Row = TDisplRow{0};
    sizeCellExtent_.X = q.ColWidths(sizeCell_.Col.Index());
    sizeGrabOffset_.X = mouseDownPos_.X - q.CellRect(sizeCell_.Col.Index(), 0).Right;
  } else if (state == fw::gsRowSizing) {
    sizeCell_.Row = TDisplRow{q.SizingIndex()};
    if (sizeCell_.Col.Index() < 0) sizeCell_.Col = TDisplCol{0};
    sizeCellExtent_.Y = q.RowHeights(sizeCell_.Row.Index());
    sizeGrabOffset_.Y = mouseDownPos_.Y - q.CellRect(0, sizeCell_.Row.Index()).Bottom;
  }
}

}  // namespace ui
