// The shown cells of a grid: whether a cell of the shown columns and the rows lies inside them, and the
// rectangle a shown cell takes.
#pragma once

#include "framework/graphics/geometry.h"
#include "ui/grid/core/column_index.h"

namespace ui {

class TVxStringGrid;

// Whether a shown cell is within the shown columns and the rows.
bool IsShownCell(const TVxStringGrid& grid, const TDisplCell& cell);
// The rectangle a shown cell takes (its whole merged area).
fw::TRect CellAreaRect(TVxStringGrid& grid, TDisplCol col, TDisplRow row);

}  // namespace ui
