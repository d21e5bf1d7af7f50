// The string grid's class and everything it declares: most sources of the grid, its pickers and their tests
// start from it.
#pragma once
#include "ui/grid/string_grid.h"
