// Checks of what the grid answers against what its window shows, run after every action of a scenario: they
// find a grid that a stopped operation left half-way (an editor it believes open while none shows, a filter
// neither on nor off, a lock that keeps the window from painting).
#pragma once

#include <string>

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

// Whether the grid's "editing" answers (Editing, EditorMode) agree with an editor window shown over the grid;
// empty when they do, else what differs.
std::string EditingAnswerProblem(TVxStringGrid& grid);

// Whether the "filter active" answer agrees with the hide levels the rows were hidden at (the model counts
// the levels it expects); empty when it does.
std::string FilterAnswerProblem(const TVxStringGrid& grid, int modelHideLevels, bool nodesLevel);

// Whether the window paints again: the whole window invalidated and updated at once runs a paint pass (a paint
// that a handler's exception stopped counts too). Empty when it paints.
std::string RepaintProblem(TVxStringGrid& grid);

}  // namespace ui::scenarios
