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

int TGridPainter::ReplaceDragScrollDirections(int directions) { return std::exchange(dragScrollDirections_, directions); }

void TVxStringGrid::StopDragScrollTimer() {
  if (dragScrollTimer_ == nullptr) return;
  dragScrollTimer_->SetEnabled(false);
  fw::FreeAndNil(dragScrollTimer_);
}

void TVxStringGrid::DragOver(fw::TObject* Source, int X, int Y, fw::TDragState State, bool& Accept) {
  const TDragScrollOptions* options = DragScrollOptions();
  if (options == nullptr || !options->Active || State == fw::dsDragLeave) {
    StopDragScrollTimer();
  } else {
    int directions = 0;
    if (Y < options->Margins.TopMargin) directions |= kScrollUp;
    if (Y > Height() - options->Margins.BottomMargin) directions |= kScrollDown;
    if (X < options->Margins.LeftMargin) directions |= kScrollLeft;
    if (X > Width() - options->Margins.RightMargin) directions |= kScrollRight;
    const int previous = painter_->ReplaceDragScrollDirections(directions);
    if (directions == 0) {
      StopDragScrollTimer();
    } else if (dragScrollTimer_ == nullptr) {
      // Owned by the grid, so that it never outlives it.
      dragScrollTimer_ = fw::Create<fw::TTimer>(this);
      dragScrollTimer_->OnTimer = [this](fw::TObject* Sender) { DragScrollTimer(Sender); };
      dragScrollTimer_->SetInterval(options->Delays.InitialDelay);
      dragScrollTimer_->SetEnabled(true);
    } else if (previous != 0) {
      dragScrollTimer_->SetInterval(options->Delays.InitialDelay);
    }
  }
  TBaseGrid::DragOver(Source, X, Y, State, Accept);
}

void TVxStringGrid::DragScrollTimer(fw::TObject*) {
  const TDragScrollOptions* options = DragScrollOptions();
  if (options == nullptr || !options->Active) {
    // Not freed inside its own tick: the next drag-over or the grid frees it.
    if (dragScrollTimer_ != nullptr) dragScrollTimer_->SetEnabled(false);
    return;
  }
  if (dragScrollTimer_ != nullptr) dragScrollTimer_->SetInterval(options->Delays.RepeatDelay);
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
