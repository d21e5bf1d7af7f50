// The program's tests start what the program starts, through the program's own routine.
#include "controller/app/program_modules.h"
#include "tests/support/test_modules.h"

void RegisterTestModules() { trelvik::RegisterProgramModules(); }
