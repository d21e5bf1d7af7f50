// The grid's members that the input part answers, each handing the call to TGridInput (input/grid_input.h),
// where the operation itself is defined: the mouse state the painters show, the size hint, the blink phase,
// the wheel's message, and the input operations the other concerns ask (the exchange part's drag-scroll counter too).
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

fw::TGridCoord CoordOf(TDisplCell cell) { return fw::TGridCoord{cell.Col.Index(), cell.Row.Index()}; }

}  // namespace

fw::TGridCoord TVxStringGrid::HoverButtonCell() const { return CoordOf(input_->HoverButtonCell()); }
fw::TGridCoord TVxStringGrid::HoverURLCell() const { return CoordOf(input_->HoverURLCell()); }
fw::TGridCoord TVxStringGrid::HoveredFixedCell() const { return input_->HoveredFixedCell(); }
bool TVxStringGrid::FixedCellPressed() const { return input_->FixedCellPressed(); }
bool TVxStringGrid::FixedDropDownPressed() const { return input_->FixedDropDownPressed(); }
fw::TPoint TVxStringGrid::IntelliPanAnchor() const { return input_->IntelliPanAnchor(); }
TRealCell TVxStringGrid::CellScrollBarCell() const { return input_->CellScrollBarCell(); }
UINT TVxStringGrid::WheelMessage() const { return input_->WheelMessage(); }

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
void TVxStringGrid::FinishUserColumnSizing() { input_->FinishUserColumnSizing(); }
void TVxStringGrid::FinishUserRowSizing() { input_->FinishUserRowSizing(); }
int TVxStringGrid::HoverAnchorIndex() const { return input_->HoverAnchorIndex(); }
bool TVxStringGrid::BlinkOn() const { return input_->BlinkOn(); }
void TVxStringGrid::IgnoreNextSetFocus() { input_->IgnoreNextSetFocus(); }
int TGridExchange::DragScrollCounter() const { return q.Input().TimerTicks(); }
void TGridExchange::StepDragScrollCounter() { q.Input().StepTimerTicks(); }

}  // namespace ui
