// TVxStringGrid: sorting rows in place (one column, the sort-index list, or inside node groups), the row
// exchange a sort makes, and putting the rows back in their order before sorting.
//
// A sort works in three scratch rows past the data rows (the pivot is copied into the middle one). Those
// rows only borrow the cell objects of the rows they copy, so they are emptied without freeing anything
// before they go. A sort that raises puts every row back, takes the scratch rows and the widened columns
// away and then raises on: the grid is as it was before.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid/model/string_grid.h"
#include "ui/grid/model/with_hidden_columns.h"

namespace ui {

namespace {

// Column 0 (texts and slots) taken aside while the other columns sort, and put back.
class TColumnZeroAside {
 public:
  TColumnZeroAside(TVxStringGrid* grid, bool active) : grid_(grid) {
    if (!active) return;
    for (int row = 0; row < grid->RowCount(); ++row) {
      cells_.emplace_back(grid->GetRawCellText(0, row), grid->GetRawCellObject(0, row));
    }
  }
  void PutBack() {
    for (int row = 0; row < static_cast<int>(cells_.size()); ++row) {
      grid_->SetRawCellText(0, row, cells_[row].first);
      grid_->SetRawCellObject(0, row, cells_[row].second);
    }
    cells_.clear();
  }

 private:
  TVxStringGrid* grid_;
  std::vector<std::pair<std::string, fw::TObject*>> cells_;
};

}  // namespace

void TVxStringGrid::InitRowIndexes() {
  rowIndexes_->Clear();
  for (int row = 0; row < RowCount(); ++row) rowIndexes_->Add(row);
}

void TVxStringGrid::QSort() { RunSort(TSortKind::Plain); }

void TVxStringGrid::QSortIndexed() { RunSort(TSortKind::Indexed); }

void TVxStringGrid::QSortGroup() { RunSort(TSortKind::NodeGroups); }

void TVxStringGrid::QSortGroupIndexed() { RunSort(TSortKind::NodeGroupsIndexed); }

void TVxStringGrid::SetWorkRowCount(int count) {
  const int dataRows = dataRowCount_;
  rowsPlacedByCaller_ = true;
  SetRowCount(count);
  dataRowCount_ = dataRows;
}

void TVxStringGrid::ClearWorkRows(int first, int last) {
  for (int row = first; row <= last; ++row) EmptyRowSlots(row);
}

void TVxStringGrid::CopyPivotRow(int from, int to) {
  if (!OnGetDisplText) {
    CopyRowCells(from, to);
    return;
  }
  // The display texts, so that the pivot (read as stored) compares as the row it stands for.
  const bool display = sortSettings_->SortOnVirtualCells;
  const int cols = GetColCountEx();
  for (int col = 0; col < cols; ++col) {
    SetRawCellText(col, to, display ? GetCellEx(col, from) : GetRawCellText(col, from));
    SetRawCellObject(col, to, GetRawCellObject(col, from));
  }
}

void TVxStringGrid::RunSort(TSortKind kind) {
  TSortSettings* sort = sortSettings_.get();
  const bool plain = kind == TSortKind::Plain;
  const bool byIndex = kind == TSortKind::Indexed || kind == TSortKind::NodeGroupsIndexed;
  const bool groups = kind == TSortKind::NodeGroups || kind == TSortKind::NodeGroupsIndexed;
  if (byIndex && sortIndexes_->Count() == 0) throw EVxGridError("No indexes specified for indexed sort");
  if (!byIndex && sort->Column < 0) return;
  // An open editor writes its value back before the rows move: its cell would be another row's after.
  HideCellEditor();
  if (rowIndexes_->Count() != RowCount()) InitRowIndexes();
  if (plain) sortIndexes_->Clear();

  TColumnZeroAside column0(this, sort->NormalCellsOnly && FixedCols() > 0);
  const int topRow = TopRow();
  fw::PairedScope update = UpdateLock();
  const bool footerVisible = floatingFooter_->Visible();
  const int fixedFooters = FixedFooters();
  // The floating footer keeps the grid's last row for itself: shown while the work rows come and go, it would
  // carry the last data row away with it (node groups too).
  if (footerVisible) floatingFooter_->SetVisible(false);

  const int count = RowCount();
  const int oldRow = Row();
  // The row indices count from the identity while sorting, so that a failed sort can undo its exchanges.
  std::vector<std::int32_t> indexes(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    indexes[static_cast<std::size_t>(row)] = rowIndexes_->GetItem(row);
    rowIndexes_->SetItem(row, row);
  }
  bool workRows = false;
  try {
    const bool staleRows = largestRowCount_ - NumHiddenRows() > count;
    SetWorkRowCount(count + 3);
    workRows = true;
    if (staleRows) ClearWorkRows(count, count + 2);
    TWithHiddenColumns widened(this, NumHiddenColumns());
    trackedRow_ = oldRow;
    if (Navigation()->MoveRowOnSort()) SetRow(plain ? count - 1 : count);

    const int last = count - 1 - fixedFooters;
    try {
      sortTarget_ = sort->Direction == sdAscending ? 1 : -1;
      if (groups) {
        SortNodeGroups(byIndex);
      } else if (plain) {
        if (FixedRows() < last) QuickSortRows(sort->Column, FixedRows(), last);
      } else if (FixedRows() < last) {
        QuickSortRowsIndexed(0, FixedRows(), last);
      }
    } catch (...) {
      // Every exchange made so far is undone through the row indices.
      try {
        unsortWork_->Clear();
        for (int row = 0; row < count; ++row) unsortWork_->Add(rowIndexes_->GetItem(row));
        QuickSortRowIndexes(0, count - 1);
      } catch (...) {
      }
      throw;
    }

    ClearWorkRows(count, count + 2);
    if (!plain || !MouseActions()->DisjunctRowSelect()) {
      if (Navigation()->MoveRowOnSort()) {
        SetRow(trackedRow_);
        lastUpdateRow_ = -1;
      } else {
        SetRow(oldRow);
      }
    }
    widened.Restore();
    SetRowCount(count);
    workRows = false;
    for (int row = 0; row < count; ++row) {
      rowIndexes_->SetItem(row, indexes[static_cast<std::size_t>(rowIndexes_->GetItem(row))]);
    }
    if (plain && OnRowUpdate && !Navigation()->MoveRowOnSort()) OnRowUpdate(this, oldRow, Row());
  } catch (...) {
    if (workRows) {
      ClearWorkRows(count, RowCount() - 1);
      SetRowCount(count);
    }
    for (int row = 0; row < count && row < rowIndexes_->Count(); ++row) {
      rowIndexes_->SetItem(row, indexes[static_cast<std::size_t>(row)]);
    }
    if (Row() != oldRow && oldRow < RowCount()) SetRow(oldRow);
    column0.PutBack();
    if (Navigation()->KeepScrollOnSort()) SetTopRow(topRow);
    if (footerVisible) floatingFooter_->SetVisible(true);
    SetFixedFooters(fixedFooters);
    update.Close();
    throw;
  }
  column0.PutBack();
  if (Navigation()->KeepScrollOnSort()) SetTopRow(topRow);
  if (footerVisible) floatingFooter_->SetVisible(true);
  SetFixedFooters(fixedFooters);
  update.Close();
  if (!groups && floatingFooter_->Visible()) RepaintFloatingFooter();
  if (plain && SearchFooterVisible()) Invalidate();
}

void TVxStringGrid::QuickSortRows(int col, int lo, int hi) {
  int i = lo;
  int j = hi;
  const int pivot = static_cast<int>((static_cast<unsigned>(lo) + static_cast<unsigned>(hi)) >> 1);
  const int p = RowCount() - 2;
  CopyPivotRow(pivot, p);
  do {
    while (CompareRowsFull(col, p, i) == sortTarget_ && i < hi) ++i;
    while (CompareRowsFull(col, j, p) == sortTarget_ && j > lo) --j;
    if (i <= j) {
      if (i != j && CompareRowsFull(col, i, j) != 0) SwapRows(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) QuickSortRows(col, lo, j);
  if (i < hi) QuickSortRows(col, i, hi);
}

void TVxStringGrid::QuickSortRowsIndexed(int depth, int lo, int hi) {
  int i = lo;
  int j = hi;
  const int pivot = static_cast<int>((static_cast<unsigned>(lo) + static_cast<unsigned>(hi)) >> 1);
  const int p = RowCount() - 2;
  CopyPivotRow(pivot, p);
  do {
    while (CompareRowsIndexed(depth, p, i) == 1 && i < hi) ++i;
    while (CompareRowsIndexed(depth, j, p) == 1 && j > lo) --j;
    if (i <= j) {
      if (i != j) SwapRows(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) QuickSortRowsIndexed(depth, lo, j);
  if (i < hi) QuickSortRowsIndexed(depth, i, hi);
}

void TVxStringGrid::QuickSortRowIndexes(int lo, int hi) {
  TIntList* w = unsortWork_.get();
  int i = lo;
  int j = hi;
  const std::int32_t pivot = w->GetItem((lo + hi) / 2);
  do {
    while (w->GetItem(i) < pivot && i < hi) ++i;
    while (w->GetItem(j) > pivot && j > lo) --j;
    if (i <= j) {
      const std::int32_t wi = w->GetItem(i);
      const std::int32_t wj = w->GetItem(j);
      if (i != j && wi != wj) {
        SwapRows(i, j);
        w->SetItem(i, wj);
        w->SetItem(j, wi);
      }
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) QuickSortRowIndexes(lo, j);
  if (i < hi) QuickSortRowIndexes(i, hi);
}

void TVxStringGrid::SortRangeIndexed(int lo, int hi) {
  const int count = RowCount();
  SetWorkRowCount(count + 3);
  try {
    TWithHiddenColumns widened(this, NumHiddenColumns());
    QuickSortRowsIndexed(0, lo, hi);
  } catch (...) {
    ClearWorkRows(count, count + 2);
    SetWorkRowCount(count);
    throw;
  }
  ClearWorkRows(count, count + 2);
  SetWorkRowCount(count);
}

void TVxStringGrid::SortNodeGroups(bool indexed) {
  // The data rows end before the three work rows of the frame.
  const int last = RowCount() - 4 - FixedFooters();
  int deepest = 0;
  for (int row = FixedRows(); row <= last; ++row) {
    if (RowIsNode(row)) deepest = std::max(deepest, GetNodeLevel(row));
  }
  for (int row = FixedRows(); row <= last; ++row) {
    if (!RowIsNode(row) || IsNodeContracted(row) || GetNodeLevel(row) != deepest) continue;
    // A span counts the node's rows as they were made; rows a filter hid since then are not in the grid, so
    // the range ends at the last data row at the latest (never in the footer or the work rows).
    const int end = std::min(row + NodeSpanOf(row) - 1, last);
    if (end - row < 2) continue;
    if (indexed) {
      SortRangeIndexed(row + 1, end);
    } else {
      QuickSortRows(sortSettings_->Column, row + 1, end);
    }
  }
}

void TVxStringGrid::UnSort() {
  // A list that no longer covers every row cannot tell where the rows were.
  if (rowIndexes_->Count() != RowCount() || RowCount() == 0) return;
  HideCellEditor();
  unsortWork_->Clear();
  for (int row = 0; row < rowIndexes_->Count(); ++row) unsortWork_->Add(rowIndexes_->GetItem(row));
  TColumnZeroAside column0(this, sortSettings_->NormalCellsOnly && FixedCols() > 0);
  fw::PairedScope update = UpdateLock();
  try {
    TWithHiddenColumns widened(this, NumHiddenColumns());
    QuickSortRowIndexes(0, RowCount() - 1);
  } catch (...) {
    column0.PutBack();
    update.Close();
    throw;
  }
  column0.PutBack();
  update.Close();
}

}  // namespace ui
