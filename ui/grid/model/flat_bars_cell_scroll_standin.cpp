// TEMPORARY until the flat scroll-bar layer and the in-cell scroll bars are merged.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::SyncFlatVScrollBar() {}
void TVxStringGrid::SyncFlatHScrollBar() {}
void TVxStringGrid::FlatShowScrollBar(int, bool) {}

}  // namespace ui
