// The drop-downs start as any program that uses them starts them (GDI+, the theme library, the Unicode
// window module, the date-time pickers' message).
#include "tests/support/test_modules.h"
#include "ui/dropdown/dropdown_modules.h"

void RegisterTestModules() { ui::RegisterDropDownModules(); }
