// Until their own work lands: no drag auto-scroll settings (dragging never scrolls the grid), no summary
// rows and no grouped column (every row of a calculation's range counts), no Unicode edit-button
// editor whose button could be clicked, and no search footer.
#include "ui/grid/model/string_grid.h"

namespace ui {

TDragScrollOptions* TVxStringGrid::DragScrollOptions() { return nullptr; }

bool TVxStringGrid::IsSummaryRow(int) { return false; }

int TVxStringGrid::GroupColumn() { return -1; }

void TVxStringGrid::WideEllipsClick(fw::TObject*) {}

bool TVxStringGrid::SearchFooterVisible() { return false; }

}  // namespace ui
