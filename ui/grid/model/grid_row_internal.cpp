// TVxStringGrid: the two row steps that hiding and showing rows are made of. Both move whole rows with
// the cells of the hidden columns (the column count is raised by the hidden columns for the duration) and
// keep the last column's width; neither touches the hidden-row store's levels or the row selection flags.
#include <algorithm>
#include <vector>

#include "ui/foundation/flag_scope.h"
#include "ui/grid/model/hidden_row_indices.h"
#include "ui/grid/model/held_exception.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/with_hidden_columns.h"

namespace ui {

void TVxStringGrid::InsertRowsInternal(int row, int count, bool adjust) {
  if (count <= 0) return;
  if (selectionHidden_ || Col() < 0 || Col() >= ColCount() || Row() < 0 || Row() >= RowCount()) RestoreSelection();
  {
    TWithHiddenColumns all(this, NumHiddenColumns());
    rowsPlacedByCaller_ = true;
    SetRowCount(RowCount() + count);
    // Every row below the insertion moves down here, a floating footer's row with them, so it stays last.
    model_->RotateRowCells(TDisplRow{row}, TDisplRow{RowCount() - count}, TDisplRow{RowCount()});
    RotateRowHeights(row, RowCount() - count, RowCount());
    // The new rows are emptied in the store and repainted as one range.
    const int cols = GetColCountEx();
    for (int i = row; i < row + count; ++i) {
      SetRowHeights(i, DefaultRowHeight());
      CellStore().EmptyRow(i, cols);
      DetachRowObjects(i);
    }
    fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, row, cols - 1, row + count - 1});
  }
  if (ShowModified()->Enabled() && row < modifiedRows_->Count()) {
    for (int i = 0; i < count; ++i) modifiedRows_->Insert(row, 0);
  }
  if (row < disabledRows_->Count()) {
    for (int i = 0; i < count; ++i) disabledRows_->Insert(row, 0);
  }
  if (adjust && controlList_->Count() > 0) {
    const int realRow = DisplToRealRow(row);
    for (int i = 0; i < controlList_->Count(); ++i) {
      TControlItem* item = controlList_->GetItem(i);
      if (item->Row >= realRow) item->Row += count;
    }
    UpdateCellControls(false);
  }
  if (!(ComponentState().Contains(fw::csDestroying))) CellsChanged(fw::TRect{0, row, ColCount() - 1, row + count});
}

void TVxStringGrid::RemoveRowsInternal(int row, int count, bool adjust) {
  if (row >= RowCount() || count <= 0) return;
  count = std::min(count, RowCount() - row);
  if (adjust) {
    for (int i = controlList_->Count() - 1; i >= 0; --i) {
      TControlItem* item = controlList_->GetItem(i);
      if (item->Row < row || item->Row >= row + count) continue;
      if (item->Control != nullptr) item->Control->SetVisible(false);
      controlList_->Delete(i);
    }
  }
  // The grid's own moves of the current cell fire the program's changing events; one that raises stops no
  // removal half-way (the removed rows' cell objects are gone already): its exception passes on at the end.
  THeldException held;
  fw::PairedScope disjunctOff([this, disjunctRows = MouseActions()->DisjunctRowSelect()] {
    MouseActions()->SetDisjunctRowSelect(disjunctRows);
  });
  MouseActions()->SetDisjunctRowSelect(false);

  fw::PairedScope update = UpdateLock();
  const int keptRow = Row();
  bool rowSelect = false;
  {
    TWithHiddenColumns all(this, NumHiddenColumns());
    const int keptTop = TopRow();
    fw::TGridOptions options = Options();
    if (options.Contains(fw::goRowSelect)) {
      rowSelect = true;
      if (FixedRows() < RowCount() - 1) SetOptions(options - fw::TGridOptions{fw::goRowSelect});
    }
    if (GridHasNodes() && Row() >= 0 && Row() < RowCount()) {
      held.Run([&] { MoveColRow(FixedCols(), Row(), true, false); });
    }
    std::vector<int> heights = AllRowHeights();

    if (adjust) {
      std::vector<int> removedRealRows;
      for (int i = row; i < row + count; ++i) removedRealRows.push_back(DisplToRealRow(i));
      MoveHiddenRowsPastRemoved(*hiddenRows_, removedRealRows);
    }
    DeleteRowRange(row, count);
    heights.erase(heights.begin() + row, heights.begin() + row + count);

    if (keptRow < RowCount()) {
      held.Run([&] { MoveColRow(Col(), keptRow, true, false); });
      fw::TCustomGrid::SetTopRow(keptTop);
    } else if (RowCount() > FixedRows()) {
      held.Run([&] { MoveColRow(Col(), RowCount() - 1, true, false); });
      if (Row() >= RowCount()) HideSelection();
      selectionHidden_ = false;
    } else {
      HideSelection();
      selectionHidden_ = false;
    }
    SetAllRowHeights(heights);
  }
  update.Close();

  held.Run([&] { CellsChanged(fw::TRect{0, row, ColCount() - 1, row + count}); });
  if (TopRow() >= RowCount() - 1) fw::TCustomGrid::SetTopRow(RowCount() - 1);
  if (Row() >= RowCount() && RowCount() > FixedRows()) {
    {
      const FlagScope moving(internalMove_);
      held.Run([&] { SelectSingleCell(FixedCols(), FixedRows()); });
      if (rowSelect) SetOptions(Options() + fw::TGridOptions{fw::goRowSelect});
    }
    HideSelection();
    selectionHidden_ = false;
  } else if (rowSelect && RowCount() > FixedRows()) {
    SetOptions(Options() + fw::TGridOptions{fw::goRowSelect});
  }
  disjunctOff.Close();
  if (controlList_->Count() > 0) UpdateCellControls(false);
  held.PassOn();
}

}  // namespace ui
