// The drop-downs start as any program that uses them starts them (GDI+, the theme library, the Unicode
// window module, the date-time pickers' message), with the string grid that the grid drop-down embeds.
#include "tests/support/test_modules.h"
#include "ui/grid/core/grid_unit.h"

void RegisterTestModules() { ui::RegisterGridModules(); }
