// Until the change reports land: nothing follows a bulk change of the cells (no footer update).
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::CellsChangedUpdate() {}

}  // namespace ui
