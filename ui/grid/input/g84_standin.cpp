// Until the transparent fixed-cell editors exist: no fixed-cell editor is ever open, and none is shown.
#include "ui/grid/model/string_grid.h"

namespace ui {

bool TVxStringGrid::CommitFixedCellEditor() { return true; }

void TVxStringGrid::ShowFixedCellEditor(TGridFixedCellEditor, const fw::TRect&, const std::string&, int, int) {}

}  // namespace ui
