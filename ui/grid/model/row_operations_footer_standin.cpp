// Until the floating footer exists: no footer is shown.
#include "ui/grid/model/string_grid.h"

namespace ui {

bool TVxStringGrid::FloatingFooterShown() { return false; }
bool TVxStringGrid::FooterRowShown() { return false; }

}  // namespace ui
