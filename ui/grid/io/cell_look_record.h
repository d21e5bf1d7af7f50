// A cell's look as the grid's cell block records it (its properties, its graphic and the graphic's object), as
// bytes two looks compare by: equal bytes, the same look. Empty for a cell without properties.
#pragma once

#include <string>

namespace ui {

class TVxStringGrid;

std::string CellLookRecord(TVxStringGrid& grid, int col, int row);

}  // namespace ui
