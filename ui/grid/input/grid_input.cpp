// The input part's life: made by the grid's constructor, freed after the grid's destructor ran; and the
// mouse state the painters show, read through the grid.
#include "ui/grid/input/grid_input.h"

#include "ui/grid/string_grid.h"

namespace ui {

TGridInput* MakeGridInput(TVxStringGrid& grid) { return new TGridInput(grid); }

void TGridInputDelete::operator()(TGridInput* input) const { delete input; }

void TGridInput::FrameworkPress(fw::TMessage& Message) { q.TBaseGrid::WndProc(Message); }

bool TVxStringGrid::ControlButtonDown() const { return input_->ControlButtonDown(); }
bool TVxStringGrid::DisjunctRestart() const { return input_->DisjunctRestart(); }
TDisplCol TVxStringGrid::MoveFrom() const { return input_->MoveFromCol(); }

}  // namespace ui
