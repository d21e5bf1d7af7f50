// The grid's drop-down cell editors come from this test program's libraries: the grid finds them through
// the creators registered at start-up.
#include "tests/support/test_modules.h"
#include "ui/grid/edit/picker_editors.h"

void RegisterTestModules() { ui::RegisterGridPickerEditors(); }
