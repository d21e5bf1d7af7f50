// TEMPORARY until the flat scroll-bar layer is merged.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::SyncFlatVScrollBar() {}
void TVxStringGrid::SyncFlatHScrollBar() {}
void TVxStringGrid::FlatShowScrollBar(int, bool) {}

}  // namespace ui
