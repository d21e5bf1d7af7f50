// The grid's version number: this build's.
#include "ui/grid/model/string_grid.h"

namespace ui {

std::uint32_t TVxStringGrid::VersionAsNumber() { return 0x06000404; }

}  // namespace ui
