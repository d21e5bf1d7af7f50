// TVxStringGrid: the merged-columns list. Each listed column's cells merge vertically wherever neighbouring
// normal rows hold the same text; the first listed column is the main column, and the others never merge
// across a boundary of its merges.
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::SplitColumnCells(int col) {
  int row = 0;
  while (row < RowCount() - FixedFooters() - 1) {
    if (SpansRows(col, row)) {
      const int span = CellSpan(col, row).Y;
      UnmergeCells(col, row);
      row += span + 1;
    } else {
      ++row;
    }
  }
}

void TVxStringGrid::MergeColumnCells(int col, bool mainColumn) {
  int start = FixedRows();
  int length = 1;
  const auto close = [&] {
    if (length > 1) MergeCells(col, start, 1, length);
  };
  for (int row = FixedRows() + 1; row <= RowCount() - FixedFooters() - 1; ++row) {
    if (GetCellEx(col, row) != GetCellEx(col, row - 1) || (!mainColumn && !RowsInSameMerge(row, row - 1))) {
      close();
      start = row;
      length = 1;
    } else {
      ++length;
    }
  }
  close();
}

void TVxStringGrid::SplitAllCells() {
  // The merged areas lie in the store: every real column's, a hidden column's and those after it too.
  for (int col = 0; col < GetColCountEx(); ++col) SplitColumnCells(col);
}

void TVxStringGrid::RemergeColumns() {
  const TIntList* merged = model_->MergedColumns();
  for (int i = 0; i < merged->Count(); ++i) MergeColumnCells(merged->GetItem(i), i == 0);
}

void TVxStringGrid::MergedColumnsChanged(TIntList*) {
  SplitAllCells();
  RemergeColumns();
}

}  // namespace ui
