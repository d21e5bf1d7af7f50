// The grid's drop-down cell editors and everything below them start as a program that links them starts
// them: the grid finds the editors through the creators registered at start-up.
#include "tests/support/test_modules.h"
#include "ui/grid/edit/picker_editors.h"

void RegisterTestModules() { ui::RegisterGridPickerModules(); }
