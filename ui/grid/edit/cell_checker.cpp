/*
 * Gives the base checker's two answers: the value comes back unchanged, whatever the cell.
 */
#include "ui/grid/edit/cell_checker.h"

namespace ui {

std::string TVxStringGridCheck::Correct(int, int, const std::string& Value) { return Value; }

std::string TVxStringGridCheck::MarkError(int, int, const std::string& Value) { return Value; }

}  // namespace ui
