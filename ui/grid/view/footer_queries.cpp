// What the row operations and the file readers ask of the floating footer and of the fixed footer rows.
#include <algorithm>

#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

bool TVxStringGrid::FloatingFooterShown() { return floatingFooter_ && floatingFooter_->Visible(); }

// Only the fixed-last-row style shows the grid's last row as the footer row.
bool TVxStringGrid::FooterRowShown() { return FloatingFooterShown() && floatingFooter_->FooterStyle() == fsFixedLastRow; }

// The fixed footer rows, the floating footer's row among them, are fixed: no row is added below them and
// no row trades places with them. They never reach into the header rows kept fixed.
int TVxStringGrid::FooterRowCount() {
  const int footers = std::max(FixedFooters(), FooterRowShown() ? 1 : 0);
  return std::clamp(footers, 0, std::max(0, RowCount() - model_->HeaderRowsKept()));
}

int TVxStringGrid::FirstFooterRow() { return RowCount() - FooterRowCount(); }

bool TVxStringGrid::IsFooterRow(int row) { return row >= FirstFooterRow() && row < RowCount(); }

}  // namespace ui
