// The grid's getters of the state its input part keeps: the hover, hints and balloon, the size hint, the
// simulated click and the window's counters.
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// Turns a display cell into plain grid coordinates by its two indexes. Both hover getters go
// through it; HintCell and BalloonCell do the same by hand because they give a TPoint.
fw::TGridCoord CoordOf(TDisplCell cell) { return fw::TGridCoord{cell.Col.Index(), cell.Row.Index()}; }

}  // namespace

fw::TGridCoord TVxStringGrid::HoverButtonCell() const { return CoordOf(input_->HoverButtonCell()); }
fw::TGridCoord TVxStringGrid::HoverURLCell() const { return CoordOf(input_->HoverURLCell()); }
int TVxStringGrid::HoverAnchorIndex() const { return input_->HoverAnchorIndex(); }
// Hands out a reference, not a copy, so a caller that needs the text beyond the current step
// should copy it.
const std::string& TVxStringGrid::HoverAnchor() const { return input_->HoverAnchor(); }
bool TVxStringGrid::SizeHintVisible() const { return input_->SizeHintVisible(); }
std::uint32_t TVxStringGrid::SortTime() const { return input_->SortTime(); }

// The point carries grid indexes, not pixels: column first, row second, so column 2 of row 5 gives
// {2, 5}.
fw::TPoint TVxStringGrid::HintCell() const {
  const TDisplCell cell = input_->HintCell();
  return fw::TPoint{cell.Col.Index(), cell.Row.Index()};
}
fw::TPoint TVxStringGrid::BalloonCell() const {
  const TDisplCell cell = input_->BalloonCell();
  return fw::TPoint{cell.Col.Index(), cell.Row.Index()};
}
const std::string& TVxStringGrid::AnchorHintText() const { return input_->AnchorHintText(); }
HWND TVxStringGrid::BalloonHandle() const { return input_->BalloonHandle(); }

bool TVxStringGrid::SimulatedClick() const { return input_->SimulatedClick(); }
int TVxStringGrid::SynchWidth() const { return input_->SynchWidth(); }
bool TVxStringGrid::BlinkOn() const { return input_->BlinkOn(); }
int TVxStringGrid::TimerTicks() const { return input_->TimerTicks(); }
int TVxStringGrid::PaintCount() const { return input_->PaintCount(); }
bool TVxStringGrid::Panning() const { return input_->Panning(); }
void TVxStringGrid::IgnoreNextSetFocus() { input_->IgnoreNextSetFocus(); }
// The same count that TimerTicks() gives, under the name used for drag scrolling.
int TVxStringGrid::DragScrollCounter() const { return input_->TimerTicks(); }
// Advances that shared count, so TimerTicks() sees the step as well.
void TVxStringGrid::StepDragScrollCounter() { input_->StepTimerTicks(); }

}  // namespace ui
