// The grid and everything below it start as a program that links the drop-down cell editors starts them
// (the Unicode editors' window support and the date pickers' module included): the grid finds the editors
// through the creators registered at start-up.
#include "tests/support/test_modules.h"
#include "ui/grid/edit/picker_editors.h"

void RegisterTestModules() { ui::RegisterGridPickerModules(); }
