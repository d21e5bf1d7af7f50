// The painting part's life: made by the grid's constructor, freed after the grid's destructor ran.
#include "ui/grid/view/grid_painter.h"

#include "ui/grid/string_grid.h"

namespace ui {

TGridPainter* MakeGridPainter(TVxStringGrid& grid) { return new TGridPainter(grid); }

void TGridPainterDelete::operator()(TGridPainter* painter) const { delete painter; }

}  // namespace ui
