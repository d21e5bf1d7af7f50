// Exchanging two rows (sorting): the row index list, the cells (one column's with a single-column sort), the
// row heights, the row selection and modified marks follow.
#include <cstdint>

#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::SwapRows(int row1, int row2) {
  // The footer rows are fixed: they trade places with no row (a sort runs without them).
  if (IsFooterRow(*this, row1) || IsFooterRow(*this, row2)) return;
  model_->EndEditBeforeRowsChange();
  TIntList* rowIndexes = RowIndexes();
  if (row1 >= 0 && row2 >= 0 && row1 < rowIndexes->Count() && row2 < rowIndexes->Count()) {
    const std::int32_t index1 = rowIndexes->GetItem(row1);
    rowIndexes->SetItem(row1, rowIndexes->GetItem(row2));
    rowIndexes->SetItem(row2, index1);
  }
  // Sorting a single column exchanges that column's cells only: the texts of their base cells and the slots.
  const int sortColumn = SortSettings()->Column;
  if (SortSettings()->SingleColumn && sortColumn >= 0) {
    const fw::TPoint base1 = BaseCellOf(sortColumn, row1);
    const fw::TPoint base2 = BaseCellOf(sortColumn, row2);
    const std::string text1 = GetRawCellText(base1.X, base1.Y);
    SetRawCellText(base1.X, base1.Y, GetRawCellText(base2.X, base2.Y));
    SetRawCellText(base2.X, base2.Y, text1);
    fw::TObject* object1 = GetRawCellObject(TRealCol{sortColumn}, TDisplRow{row1});
    SetRawCellObject(sortColumn, row1, GetRawCellObject(TRealCol{sortColumn}, TDisplRow{row2}));
    SetRawCellObject(sortColumn, row2, object1);
    return;
  }
  // Every real column is exchanged, so that the cells of hidden columns stay with their rows.
  const int cols = GetColCountEx();
  CellStore().ExchangeRows(row1, row2, cols);
  fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, row1, cols - 1, row1});
  fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, row2, cols - 1, row2});
  const int height1 = RowHeights(row1);
  const int height2 = RowHeights(row2);
  if (height1 != height2) {
    SetRowHeights(row1, height2);
    SetRowHeights(row2, height1);
  }

  if (MouseActions()->DisjunctRowSelect() && Navigation()->MoveRowOnSort()) {
    const int key1 = NumHiddenRows() == 0 ? row1 : RealRowIndex(row1);
    const int key2 = NumHiddenRows() == 0 ? row2 : RealRowIndex(row2);
    const bool selected1 = GetRowSelect(key1);
    const bool selected2 = GetRowSelect(key2);
    SetRowSelect(key1, selected2);
    SetRowSelect(key2, selected1);
  }
  if (ShowModified()->Enabled()) {
    const bool modified1 = GetRowModified(row1);
    const bool modified2 = GetRowModified(row2);
    SetRowModified(row1, modified2);
    SetRowModified(row2, modified1);
  }
}

}  // namespace ui
