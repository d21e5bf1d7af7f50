// Stand-ins of what the picker-editor work brings: no colour or image picker editor.
// Each is replaced where that work builds the real member.
#include "ui/grid/model/string_grid.h"

namespace ui {

fw::TWinControl* TVxStringGrid::GetColorDropDownEditor() { return nullptr; }
fw::TWinControl* TVxStringGrid::GetImageDropDownEditor() { return nullptr; }

}  // namespace ui
