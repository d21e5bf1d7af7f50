// Until their own work lands: no grouped
// column (every node and summary row of a calculation's range is skipped alike), no Unicode edit-button
// editor whose button could be clicked, no search footer and no background picture fixed under the cells.
#include "ui/grid/model/string_grid.h"

namespace ui {

int TVxStringGrid::GroupColumn() { return -1; }

void TVxStringGrid::WideEllipsClick(fw::TObject*) {}

bool TVxStringGrid::SearchFooterVisible() { return false; }

}  // namespace ui
