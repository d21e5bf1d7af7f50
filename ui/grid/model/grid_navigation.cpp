// TVxStringGrid: moving the current cell with its notifications, the top row, scrolling a cell into view
// and hiding the selection outside the grid while rows change.
#include <algorithm>
#include <utility>

#include "ui/foundation/fire_event.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::SetTopRow(int row) {
  if (row >= FixedRows() && row <= RowCount() - 1) fw::TCustomGrid::SetTopRow(row);
}

void TVxStringGrid::SetRow(int row) {
  if (Col() < 0 || Col() >= ColCount()) {
    MoveToCell(FixedCols(), row);
    // A grid that shows its node column only refuses every cell: the column still comes inside, unasked.
    if (Col() < 0 || Col() >= ColCount()) {
      const fw::PairedScope moving = model_->InternalMoveRun();
      MoveToCell(FixedCols(), row);
    }
  }
  fw::TCustomGrid::SetRow(row);
  if (Row() != model_->LastUpdateRow().Index() && OnRowUpdate) {
    // The row is reported whether the handler returns or raises: the next report starts from it.
    FireEvent(Finished([this] { model_->NoteUpdateRow(TDisplRow{Row()}); }), OnRowUpdate, this,
              model_->LastUpdateRow().Index(), Row());
  }
  if (MouseActions()->DisjunctRowSelect()) SelectionToRowSelect(false);
  fw::TStringGrid* synced = SyncGrid()->Grid();
  if (synced != nullptr && SyncGrid()->SelectionRow() && Row() < synced->RowCount()) synced->SetRow(Row());
  if (row == RowCount() - 1 && SearchFooterVisible(*this)) ScrollAboveSearchFooter();
}

void TGridModel::TellSelectedRowUpdate(TDisplRow row) {
  const TDisplRow previous = LastUpdateRow();
  if (row == previous) return;
  NoteUpdateRow(row);
  FireEvent(Completed(), q.OnRowUpdate, &q, previous.Index(), row.Index());
}

void TVxStringGrid::ScrollInView(int col, int row) {
  if (col >= ColCount() || row >= RowCount()) return;
  const int visibleCols = VisibleColCount();
  const int visibleRows = VisibleRowCount();
  int left = LeftCol();
  int top = TopRow();
  if (col < LeftCol() || col >= LeftCol() + visibleCols) {
    MoveColRow(col, Row(), true, false);
    left = std::max(col - visibleCols / 2, FixedCols());
  }
  if (row < TopRow() || row >= TopRow() + visibleRows) {
    SetRow(row);
    top = std::max(row - visibleRows / 2, FixedRows());
  }
  if (left > ColCount() - visibleCols + 1) left = ColCount() + 1 - visibleCols;
  if (FixedCols() + visibleCols < ColCount()) SetLeftCol(left);
  if (top > RowCount() - visibleRows + 1) top = RowCount() + 1 - visibleRows;
  if (FixedRows() + visibleRows >= RowCount()) return;
  SetTopRow(top);
  model_->ScrollRowAboveSearchFooter(TDisplRow{row});
}

void TVxStringGrid::HideSelection() {
  model_->SaveSelection(Selection());
  SelectSingleCell(ColCount(), RowCount());
  model_->MarkSelectionHidden();
}

void TGridModel::ParkSelection() {
  q.HideSelection();
  ForgetSelectionHidden();
}

void TGridModel::ShowSelectionAt(const fw::TGridRect& range) {
  q.SetSelection(range);
  ForgetSelectionHidden();
}

fw::PairedScope TGridModel::InternalMoveRun() {
  return fw::PairedScope([this, previous = std::exchange(internalMove_, true)] { internalMove_ = previous; });
}

void TVxStringGrid::RestoreSelection() {
  model_->ForgetSelectionHidden();
  fw::TGridRect target = model_->SavedSelection();
  const int firstRow = FixedRowAlways() && RowCount() <= FixedRows() ? 0 : FixedRows();
  const int firstCol = FixedColAlways() && ColCount() <= FixedCols() ? 0 : FixedCols();
  // A selection kept while every normal row was gone may lie on a header row the grid held meanwhile: once the
  // header rows are fixed again, that is no place for the current cell either.
  if (target.Top >= RowCount() || target.Left >= ColCount() || target.Top < firstRow || target.Left < firstCol) {
    target = fw::TGridRect{firstCol, firstRow, firstCol, firstRow};
  }
  // A changing handler that raises stops the move it was asked about, not the return: the exception gets
  // through once the current cell is back in the grid.
  THeldException held;
  held.Run([this, &target] { SetSelection(target); });
  // A grid that shows its node column only has no cell a user may choose, and a handler that refused or raised
  // chose none either: rather than stay outside the grid, the current cell is put back without asking, as a
  // change of the grid's structure puts it.
  const bool outside = Col() < 0 || Col() >= ColCount() || Row() < 0 || Row() >= RowCount();
  if (outside && target.Left >= 0 && target.Left < ColCount() && target.Top >= 0 && target.Top < RowCount()) {
    const fw::PairedScope moving = model_->InternalMoveRun();
    SetSelection(target);
  }
  held.PassOn();
}

}  // namespace ui
