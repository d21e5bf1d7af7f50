// The grid's members that the input part answers, each handing the call to TGridInput (input/grid_input.h),
// where the operation itself is defined: the wheel's message, and the input operations the other concerns ask
// (the exchange part's drag-scroll counter too).
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

UINT TVxStringGrid::WheelMessage() const { return input_->WheelMessage(); }

void TVxStringGrid::MouseMove(fw::TShiftState Shift, int X, int Y) { input_->MouseMove(Shift, X, Y); }
bool TVxStringGrid::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  return input_->BaseWheelStep(true, Shift, MousePos);
}
bool TVxStringGrid::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  return input_->BaseWheelStep(false, Shift, MousePos);
}
bool TVxStringGrid::RepaintsHeld() const { return input_->RedrawHeld(); }
void TVxStringGrid::RememberColWidths() { input_->RememberSynchWidths(); }
int TGridExchange::DragScrollCounter() const { return q.Input().TimerTicks(); }
void TGridExchange::StepDragScrollCounter() { q.Input().StepTimerTicks(); }

}  // namespace ui
