// The grid's members that the input part answers, each handing the call to TGridInput (input/grid_input.h),
// where the operation itself is defined: the getters of the hover, hints and balloon, the size hint, the
// simulated click and the window's counters, and the input operations the other concerns ask (the exchange
// part's drag-scroll counter too).
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

fw::TGridCoord CoordOf(TDisplCell cell) { return fw::TGridCoord{cell.Col.Index(), cell.Row.Index()}; }

}  // namespace

fw::TGridCoord TVxStringGrid::HoverButtonCell() const { return CoordOf(input_->HoverButtonCell()); }
fw::TGridCoord TVxStringGrid::HoverURLCell() const { return CoordOf(input_->HoverURLCell()); }

fw::TPoint TVxStringGrid::HintCell() const {
  const TDisplCell cell = input_->HintCell();
  return fw::TPoint{cell.Col.Index(), cell.Row.Index()};
}
fw::TPoint TVxStringGrid::BalloonCell() const {
  const TDisplCell cell = input_->BalloonCell();
  return fw::TPoint{cell.Col.Index(), cell.Row.Index()};
}

void TVxStringGrid::FillBalloonText(NMHDR* header) { input_->FillBalloonText(header); }
bool TVxStringGrid::ControlButtonDown() const { return input_->ControlButtonDown(); }
bool TVxStringGrid::DisjunctRestart() const { return input_->DisjunctRestart(); }
TDisplCol TVxStringGrid::MoveFrom() const { return input_->MoveFromCol(); }
void TVxStringGrid::MouseMove(fw::TShiftState Shift, int X, int Y) { input_->MouseMove(Shift, X, Y); }
bool TVxStringGrid::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  return input_->BaseWheelStep(true, Shift, MousePos);
}
bool TVxStringGrid::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  return input_->BaseWheelStep(false, Shift, MousePos);
}
bool TVxStringGrid::RepaintsHeld() const { return input_->RedrawHeld(); }
void TVxStringGrid::RememberColWidths() { input_->RememberSynchWidths(); }
void TVxStringGrid::NoteUserColumnSizing() { input_->NoteUserColumnSizing(); }
void TVxStringGrid::NoteUserRowSizing() { input_->NoteUserRowSizing(); }
int TVxStringGrid::HoverAnchorIndex() const { return input_->HoverAnchorIndex(); }
const std::string& TVxStringGrid::HoverAnchor() const { return input_->HoverAnchor(); }
bool TVxStringGrid::SizeHintVisible() const { return input_->SizeHintVisible(); }
std::uint32_t TVxStringGrid::SortTime() const { return input_->SortTime(); }
const std::string& TVxStringGrid::AnchorHintText() const { return input_->AnchorHintText(); }
HWND TVxStringGrid::BalloonHandle() const { return input_->BalloonHandle(); }
bool TVxStringGrid::SimulatedClick() const { return input_->SimulatedClick(); }
int TVxStringGrid::SynchWidth() const { return input_->SynchWidth(); }
bool TVxStringGrid::BlinkOn() const { return input_->BlinkOn(); }
int TVxStringGrid::TimerTicks() const { return input_->TimerTicks(); }
int TVxStringGrid::PaintCount() const { return input_->PaintCount(); }
bool TVxStringGrid::Panning() const { return input_->Panning(); }
void TVxStringGrid::IgnoreNextSetFocus() { input_->IgnoreNextSetFocus(); }
int TGridExchange::DragScrollCounter() const { return q.Input().TimerTicks(); }
void TGridExchange::StepDragScrollCounter() { q.Input().StepTimerTicks(); }

}  // namespace ui
