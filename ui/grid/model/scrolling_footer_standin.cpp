// Until their own work lands: no drag auto-scroll settings (dragging never scrolls the grid), no Unicode
// edit-button editor whose button could be clicked and no background picture fixed under the cells.
#include "ui/grid/model/string_grid.h"

namespace ui {

TDragScrollOptions* TVxStringGrid::DragScrollOptions() { return nullptr; }

void TVxStringGrid::WideEllipsClick(fw::TObject*) {}

}  // namespace ui
