// What the row operations and the file readers ask of the floating footer.
#include "ui/grid/string_grid.h"

namespace ui {

bool TVxStringGrid::FloatingFooterShown() { return floatingFooter_ && floatingFooter_->Visible(); }

// Only the fixed-last-row style shows the grid's last row as the footer row.
bool TVxStringGrid::FooterRowShown() { return FloatingFooterShown() && floatingFooter_->FooterStyle() == fsFixedLastRow; }

}  // namespace ui
