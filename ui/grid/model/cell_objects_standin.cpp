// Stand-ins of what the grouping and picker-editor work brings: no automatic group checking, and no colour
// or image picker editor.
// Each is replaced where that work builds the real member.
#include "ui/grid/model/string_grid.h"

namespace ui {

bool TVxStringGrid::GroupingAutoCheckGroup() { return false; }
fw::TWinControl* TVxStringGrid::GetColorDropDownEditor() { return nullptr; }
fw::TWinControl* TVxStringGrid::GetImageDropDownEditor() { return nullptr; }

}  // namespace ui
