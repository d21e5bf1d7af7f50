// Until the editors and the focus window exist: hiding the editor and moving the focus window do
// nothing; the version number is this build's.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::HideCellEditor() {}
void TVxStringGrid::MoveFocusWindow() {}
std::uint32_t TVxStringGrid::VersionAsNumber() { return 0x06000404; }

}  // namespace ui
