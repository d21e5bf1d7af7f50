// The footers' rows and the search bar's visibility, from the settings and the grid's counts.
#include "ui/grid/model/grid_footers.h"

#include <algorithm>

#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui {

bool FloatingFooterShown(TVxStringGrid& grid) { return grid.FloatingFooter() && grid.FloatingFooter()->Visible(); }

// Only the fixed-last-row style shows the grid's last row as the footer row.
bool FooterRowShown(TVxStringGrid& grid) {
  return FloatingFooterShown(grid) && grid.FloatingFooter()->FooterStyle() == fsFixedLastRow;
}

// The fixed footer rows, the floating footer's row among them, are fixed: no row is added below them and
// no row trades places with them. They never reach into the header rows kept fixed.
int FooterRowCount(TVxStringGrid& grid) {
  const int footers = std::max(grid.FixedFooters(), FooterRowShown(grid) ? 1 : 0);
  return std::clamp(footers, 0, std::max(0, grid.RowCount() - TGridModel::Of(grid).HeaderRowsKept()));
}

int FirstFooterRow(TVxStringGrid& grid) { return grid.RowCount() - FooterRowCount(grid); }

bool IsFooterRow(TVxStringGrid& grid, int row) { return row >= FirstFooterRow(grid) && row < grid.RowCount(); }

bool SearchFooterVisible(TVxStringGrid& grid) {
  return grid.SearchFooter() != nullptr && grid.SearchFooter()->Visible();
}

}  // namespace ui
