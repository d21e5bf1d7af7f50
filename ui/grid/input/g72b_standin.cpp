// Until the search bar exists: no character is one of its accelerators.
#include "ui/grid/model/string_grid.h"

namespace ui {

bool TVxStringGrid::SearchFooterDialogChar(fw::TMessage&) { return false; }

}  // namespace ui
