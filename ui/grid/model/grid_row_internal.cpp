// TVxStringGrid: the row steps that inserting, removing, hiding and showing rows are made of, for one block of
// rows or for rows at many places at once (grouping's header and summary rows). Every row moves once, with the
// cells of the hidden columns (the column count is raised by the hidden columns for the duration), and the last
// column's width is kept; neither step touches the hidden-row store's levels or the row selection flags, which
// the insertion and removal around them (InsertRows, RemoveRows and the model's row-set forms) keep in step.
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/foundation/flag_scope.h"
#include "ui/grid/model/hidden_row_indices.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/row_list_entries.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/with_hidden_columns.h"

namespace ui {
namespace {

bool IsOneBlock(const std::vector<int>& rows) {
  return rows.back() - rows.front() + 1 == static_cast<int>(rows.size());
}

}  // namespace

void TVxStringGrid::InsertRowsInternal(int row, int count, bool adjust) {
  if (count <= 0) return;
  model_->InsertRowSet(std::vector<TDisplRow>(static_cast<std::size_t>(count), TDisplRow{row}), adjust,
                       THiddenIndices::Stay);
}

void TVxStringGrid::RemoveRowsInternal(int row, int count, bool adjust) {
  if (row >= RowCount() || count <= 0) return;
  model_->RemoveRowSet(RowBlock(TDisplRow{row}, std::min(count, RowCount() - row)), adjust, false);
}

void TGridModel::InsertRowSet(const std::vector<TDisplRow>& before, bool adjust, THiddenIndices hidden) {
  if (before.empty()) return;
  // The rows from the first new one on move down: the cells there are those the insertion may change.
  RunRowColumnStep(before.front(), TRealCol{0}, [&] {
    // A handler of the current cell's return that raises stops no insertion: callers put rows' cells into the new
    // rows right after it (rows shown again, a group's header), which must be there. The exception gets through
    // once the rows are in.
    THeldException held;
    if (SelectionHidden() || q.Col() < 0 || q.Col() >= q.ColCount() || q.Row() < 0 || q.Row() >= q.RowCount()) {
      held.Run([this] { q.RestoreSelection(); });
    }
    // Taken while the maps still describe the grid as it was.
    const std::vector<int> insertedBefore =
        hidden == THiddenIndices::Follow ? RealRowsInsertedBefore(before) : std::vector<int>();
    const int count = static_cast<int>(before.size());
    // Where each new row lands: past the rows inserted before it.
    std::vector<int> added(before.size());
    for (int k = 0; k < count; ++k) {
      added[static_cast<std::size_t>(k)] = before[static_cast<std::size_t>(k)].Index() + k;
    }
    const int first = added.front();
    const int oldCount = q.RowCount();
    {
      TWithHiddenColumns all(&q, q.NumHiddenColumns());
      SetRowCountPlaced(oldCount + count);
      const int newCount = q.RowCount();
      // Every row below an insertion moves down here, a floating footer's row with them, so it stays last; the
      // new rows take the empty rows the count added.
      if (IsOneBlock(added)) {
        RotateRowCells(TDisplRow{first}, TDisplRow{newCount - count}, TDisplRow{newCount});
        q.RotateRowHeights(first, newCount - count, newCount);
      } else {
        const std::vector<int>& heights = q.AllRowHeights();
        auto newHeightsLease = rowLists_.Take();
        std::vector<int>& newHeights = *newHeightsLease;
        newHeights.assign(heights.begin(), heights.end());
        auto orderLease = rowLists_.Take();
        std::vector<int>& order = *orderLease;
        order.reserve(static_cast<std::size_t>(newCount - first));
        int source = first;
        int spare = oldCount;
        std::size_t k = 0;
        for (int target = first; target < newCount; ++target) {
          int from = 0;
          if (k < added.size() && added[k] == target) {
            from = spare++;
            ++k;
          } else {
            from = source++;
          }
          order.push_back(from);
          newHeights[static_cast<std::size_t>(target)] = heights[static_cast<std::size_t>(from)];
        }
        PermuteRowCells(TDisplRow{first}, order);
        q.SetAllRowHeights(newHeights);
      }
      // The new rows are emptied in the store and repainted as one range.
      const int cols = q.GetColCountEx();
      for (const int row : added) {
        q.SetRowHeights(row, q.DefaultRowHeight());
        q.CellStore().EmptyRow(row, cols);
        q.DetachRowObjects(row);
      }
      q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, first, cols - 1, added.back()});
    }
    // Every hidden row keeps its place among the others, the new rows counted.
    if (!insertedBefore.empty()) MoveHiddenRowsPastInserted(hiddenRows_, insertedBefore);
    KeepRowIndexesOfNewRows(oldCount, added,
                            hidden == THiddenIndices::Follow ? TNewRowPlace::AfterRowAbove : TNewRowPlace::ShownAgain);
    // The row lists take an entry for each new row that lands inside them.
    if (q.ShowModified()->Enabled()) InsertNullEntries(*ModifiedRows(), before);
    InsertNullEntries(*DisabledRows(), before);
    if (adjust && ControlList()->Count() > 0) {
      // Block by block, as the rows came: a control at or below a block's real row moves down past it.
      for (std::size_t k = 0; k < added.size();) {
        std::size_t end = k + 1;
        while (end < added.size() && before[end] == before[k]) ++end;
        const int realRow = q.DisplToRealRow(added[k]);
        const int blockSize = static_cast<int>(end - k);
        for (int i = 0; i < ControlList()->Count(); ++i) {
          TControlItem* item = ControlList()->GetItem(i);
          if (item->Row.Index() >= realRow) item->Row = TRealRow{item->Row.Index() + blockSize};
        }
        k = end;
      }
      q.UpdateCellControls(false);
    }
    held.PassOn();
  });
}

void TGridModel::RemoveRowSet(const std::vector<TDisplRow>& gone, bool adjust, bool nodesMet) {
  if (gone.empty()) return;
  // The rows from the first removed one on move up: the cells there are those the removal may change.
  RunRowColumnStep(gone.front(), TRealCol{0}, [&] {
    std::vector<int> rows;
    rows.reserve(gone.size());
    for (const TDisplRow row : gone) rows.push_back(row.Index());
    const int first = rows.front();
    const int count = static_cast<int>(rows.size());
    KeepRowIndexesOfRemovedRows(q.RowCount(), rows, adjust);
    std::vector<int> removedRealRows;
    if (adjust) {
      removedRealRows.reserve(rows.size());
      for (const TDisplRow row : gone) removedRealRows.push_back(q.RealOf(row).Index());
      // The removed rows' controls are hidden and leave the list; the controls below move up past them, as the
      // hidden rows' entries do.
      for (int i = ControlList()->Count() - 1; i >= 0; --i) {
        TControlItem* item = ControlList()->GetItem(i);
        const int realRow = item->Row.Index();
        const auto before = std::lower_bound(removedRealRows.begin(), removedRealRows.end(), realRow);
        if (before != removedRealRows.end() && *before == realRow) {
          if (item->Control != nullptr) item->Control->SetVisible(false);
          ControlList()->Delete(i);
        } else {
          item->Row = TRealRow{realRow - static_cast<int>(before - removedRealRows.begin())};
        }
      }
    }
    // The grid's own moves of the current cell fire the program's changing events; one that raises stops no
    // removal half-way (the removed rows' cell objects are gone already): its exception passes on at the end.
    THeldException held;
    fw::PairedScope disjunctOff([this, disjunctRows = q.MouseActions()->DisjunctRowSelect()] {
      q.MouseActions()->SetDisjunctRowSelect(disjunctRows);
    });
    q.MouseActions()->SetDisjunctRowSelect(false);

    fw::PairedScope update = q.UpdateLock();
    const int keptRow = q.Row();
    bool rowSelect = false;
    {
      TWithHiddenColumns all(&q, q.NumHiddenColumns());
      const int keptTop = q.TopRow();
      fw::TGridOptions options = q.Options();
      if (options.Contains(fw::goRowSelect)) {
        rowSelect = true;
        if (q.FixedRows() < q.RowCount() - 1) q.SetOptions(options - fw::TGridOptions{fw::goRowSelect});
      }
      if ((q.GridHasNodes() || nodesMet) && q.Row() >= 0 && q.Row() < q.RowCount()) {
        held.Run([&] { q.MoveColRow(q.FixedCols(), q.Row(), true, false); });
      }
      auto heightsLease = rowLists_.Take();
      std::vector<int>& heights = *heightsLease;
      heights.assign(q.AllRowHeights().begin(), q.AllRowHeights().end());

      if (adjust) MoveHiddenRowsPastRemoved(hiddenRows_, removedRealRows);
      const int rowsLeft = q.RowCount() - count;
      if (IsOneBlock(rows)) {
        q.DeleteRowRange(first, count);
        heights.erase(heights.begin() + first, heights.begin() + first + count);
      } else {
        // The rows that stay move up in order, each once, and the removed ones go from the end together.
        const int oldCount = q.RowCount();
        auto orderLease = rowLists_.Take();
        std::vector<int>& order = *orderLease;
        order.reserve(static_cast<std::size_t>(oldCount - first));
        // The heights in the rows' new order: the kept rows' first, then the removed ones'.
        auto turnedLease = rowLists_.Take();
        std::vector<int>& turned = *turnedLease;
        turned.reserve(heights.size());
        turned.assign(heights.begin(), heights.begin() + first);
        std::size_t k = 0;
        for (int row = first; row < oldCount; ++row) {
          if (k < rows.size() && rows[k] == row) {
            ++k;
            continue;
          }
          order.push_back(row);
          turned.push_back(heights[static_cast<std::size_t>(row)]);
        }
        order.insert(order.end(), rows.begin(), rows.end());
        const std::size_t kept = turned.size();
        // Whole rows move, their cells past the columns too, as the deletion of each row would move them; so do
        // their heights, before the deletion, which places the view by them.
        q.CellStore().PermuteRows(first, order, std::numeric_limits<int>::max());
        for (const int row : rows) turned.push_back(heights[static_cast<std::size_t>(row)]);
        q.SetAllRowHeights(turned);
        q.DeleteRowRange(oldCount - count, count);
        turned.resize(kept);
        heights.swap(turned);
      }
      // Every row gone, the grid keeps one: it comes after the rows hidden meanwhile.
      KeepRowIndexOfKeptRow(rowsLeft);

      if (keptRow < q.RowCount()) {
        held.Run([&] { q.MoveColRow(q.Col(), keptRow, true, false); });
        q.fw::TCustomGrid::SetTopRow(keptTop);
      } else if (q.RowCount() > q.FixedRows()) {
        held.Run([&] { q.MoveColRow(q.Col(), q.RowCount() - 1, true, false); });
        if (q.Row() >= q.RowCount()) q.HideSelection();
        ForgetSelectionHidden();
      } else {
        ParkSelection();
      }
      q.SetAllRowHeights(heights);
    }
    update.Close();

    if (q.TopRow() >= q.RowCount() - 1) q.fw::TCustomGrid::SetTopRow(q.RowCount() - 1);
    if (q.Row() >= q.RowCount() && q.RowCount() > q.FixedRows()) {
      {
        const fw::PairedScope moving = InternalMoveRun();
        held.Run([&] { q.SelectSingleCell(q.FixedCols(), q.FixedRows()); });
        if (rowSelect) q.SetOptions(q.Options() + fw::TGridOptions{fw::goRowSelect});
      }
      ParkSelection();
    } else if (rowSelect && q.RowCount() > q.FixedRows()) {
      q.SetOptions(q.Options() + fw::TGridOptions{fw::goRowSelect});
    }
    disjunctOff.Close();
    if (ControlList()->Count() > 0) q.UpdateCellControls(false);
    held.PassOn();
  });
}

}  // namespace ui
