// Until the focus window exists: there is no focus window to hide.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::HideFocusWindow() {}

}  // namespace ui
