// The shown cells of a grid.
#include "ui/grid/model/shown_cells.h"

#include "ui/grid/string_grid.h"

namespace ui {

// Both indexes count from 0: in a grid of 5 columns, column 4 passes while 5 and -1 do not.
bool IsShownCell(const TVxStringGrid& grid, const TDisplCell& cell) {
  return cell.Col.Index() >= 0 && cell.Col.Index() < grid.ColCount() && cell.Row.Index() >= 0 &&
         cell.Row.Index() < grid.RowCount();
}

fw::TRect CellAreaRect(TVxStringGrid& grid, TDisplCol col, TDisplRow row) {
  return grid.CellRectEx(col.Index(), row.Index());
}

}  // namespace ui
