// Automatic scrolling while something is dragged near the grid's edges: a timer started on entering a
// margin steps the view once after the initial delay and then at the repeat delay.
#include <utility>

#include "framework/messaging/timer.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/model/drag_scroll_options.h"

namespace ui {

namespace {

constexpr int kScrollUp = 1;
constexpr int kScrollDown = 2;
constexpr int kScrollLeft = 4;
constexpr int kScrollRight = 8;

}  // namespace

int TGridPainter::ReplaceDragScrollDirections(int directions) {
  return std::exchange(dragScrollDirections_, directions);
}

void TGridPainter::StopDragScrollTimer() {
  if (dragScrollTimer_ == nullptr) return;
  dragScrollTimer_->SetEnabled(false);
  fw::FreeAndNil(dragScrollTimer_);
}

void TVxStringGrid::DragOver(fw::TObject* Source, int X, int Y, fw::TDragState State, bool& Accept) {
  const TDragScrollOptions* options = DragScrollOptions();
  if (options == nullptr || !options->Active || State == fw::dsDragLeave) {
    painter_->StopDragScrollTimer();
  } else {
    int directions = 0;
    if (Y < options->Margins.TopMargin) directions |= kScrollUp;
    if (Y > Height() - options->Margins.BottomMargin) directions |= kScrollDown;
    if (X < options->Margins.LeftMargin) directions |= kScrollLeft;
    if (X > Width() - options->Margins.RightMargin) directions |= kScrollRight;
    const int previous = painter_->ReplaceDragScrollDirections(directions);
    fw::TTimer*& timer = painter_->DragScrollTimerSlot();
    if (directions == 0) {
      painter_->StopDragScrollTimer();
    } else if (timer == nullptr) {
      // Owned by the grid, so that it never outlives it.
      timer = fw::Create<fw::TTimer>(this);
      timer->OnTimer = [this](fw::TObject* Sender) { DragScrollTimer(Sender); };
      timer->SetInterval(options->Delays.InitialDelay);
      timer->SetEnabled(true);
    } else if (previous != 0) {
      timer->SetInterval(options->Delays.InitialDelay);
    }
  }
  TBaseGrid::DragOver(Source, X, Y, State, Accept);
}

void TVxStringGrid::DragScrollTimer(fw::TObject*) {
  const TDragScrollOptions* options = DragScrollOptions();
  fw::TTimer* const timer = painter_->DragScrollTimerObject();
  if (options == nullptr || !options->Active) {
    // Not freed inside its own tick: the next drag-over or the grid frees it.
    if (timer != nullptr) timer->SetEnabled(false);
    return;
  }
  if (timer != nullptr) timer->SetInterval(options->Delays.RepeatDelay);
  int directions = painter_->DragScrollDirections();
  bool canScroll = true;
  FireEvent(StateBefore(), OnDragScroll, this, TopRow(), LeftCol(), directions, canScroll);
  if (!canScroll) return;
  if ((directions & kScrollUp) != 0 && TopRow() > TBaseGrid::FixedRows()) SetTopRow(TopRow() - 1);
  if ((directions & kScrollDown) != 0 && TopRow() + VisibleRowCount() < RowCount()) SetTopRow(TopRow() + 1);
  if ((directions & kScrollLeft) != 0 && LeftCol() > TBaseGrid::FixedCols()) SetLeftCol(LeftCol() - 1);
  if ((directions & kScrollRight) != 0 && LeftCol() + VisibleColCount() < ColCount()) SetLeftCol(LeftCol() + 1);
}

}  // namespace ui
