// The text controls start as a program that uses the drop-downs starts them (the Unicode window module among
// them).
#include "tests/support/test_modules.h"
#include "ui/dropdown/dropdown_modules.h"

void RegisterTestModules() { ui::RegisterDropDownModules(); }
