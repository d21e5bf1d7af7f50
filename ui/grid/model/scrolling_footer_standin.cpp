// Until its own work lands: no Unicode edit-button editor whose button could be clicked.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::WideEllipsClick(fw::TObject*) {}

}  // namespace ui
