// Until their own work lands: no drag auto-scroll settings (dragging never scrolls the grid), no grouped
// column (every row of a calculation's range counts), no Unicode edit-button editor whose button could be
// clicked, no search footer and no background picture fixed under the cells.
#include "ui/grid/model/string_grid.h"

namespace ui {

TDragScrollOptions* TVxStringGrid::DragScrollOptions() { return nullptr; }

int TVxStringGrid::GroupColumn() { return -1; }

void TVxStringGrid::WideEllipsClick(fw::TObject*) {}

bool TVxStringGrid::SearchFooterVisible() { return false; }

fw::TGridRect TVxStringGrid::FixedBackgroundCells() { return fw::TGridRect{-1, -1, -1, -1}; }

}  // namespace ui
