// TVxStringGrid: exchanging two rows (sorting), the selection test of painting and the mouse, and the
// selection as tab-separated text.
#include <cstdint>
#include <vector>

#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::SwapRows(int row1, int row2) {
  EndEditBeforeRowsChange();
  if (row1 >= 0 && row2 >= 0 && row1 < RowIndexes()->Count() && row2 < RowIndexes()->Count()) {
    const std::int32_t index1 = RowIndexes()->GetItem(row1);
    RowIndexes()->SetItem(row1, RowIndexes()->GetItem(row2));
    RowIndexes()->SetItem(row2, index1);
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
  // The row a sort keeps track of follows its content.
  SortFollowsSwap(TDisplRow{row1}, TDisplRow{row2});
}

void TVxStringGrid::RepaintDisjunctCell(int key) {
  const auto key32 = static_cast<std::uint32_t>(key);
  const TDisplCol shown = DisplOf(TRealCol{static_cast<int>(key32 & 0xFFFFu)});
  const int row = static_cast<int>(key32 >> 16);
  if (shown.Index() >= 0 && shown.Index() < ColCount() && row < RowCount()) RepaintCell(shown.Index(), row);
}

bool TVxStringGrid::IsSelected(int col, int row) {
  if (row < FixedRows() || col < FixedCols()) return false;
  if (MouseActions()->DisjunctCellSelect()) return SelectedCells()->HasValue(DisjunctCellKey(TDisplCol{col}, TDisplRow{row}));
  if (MouseActions()->DisjunctRowSelect()) {
    return ShownRowSelected(TDisplRow{row});
  }
  if (MouseActions()->DisjunctColSelect()) return GetColSelect(col);
  const fw::TGridRect range = GetSelection();
  return col >= range.Left && col <= range.Right && row >= range.Top && row <= range.Bottom;
}

void TVxStringGrid::GetSelectionAsText(std::string& text) {
  fw::TGridRect range = GetSelection();
  // Whole rows drag every column, the fixed ones too, so that they land where they were taken from.
  if (Options().Contains(fw::goRowSelect) && DragDropSettings()->OleEntireRows) {
    range.Left = 0;
    range.Right = ColCount() - 1;
  }
  std::vector<int> rows;
  if (MouseActions()->DisjunctRowSelect()) {
    for (int row = FixedRows(); row < RowCount(); ++row) {
      if (ShownRowSelected(TDisplRow{row})) rows.push_back(row);
    }
  } else {
    for (int row = range.Top; row <= range.Bottom; ++row) rows.push_back(row);
  }
  text.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += "\r\n";
    for (int col = range.Left; col <= range.Right; ++col) {
      // The selection is shown columns; the text is the cell's at its real column.
      const TRealCol realCol = RealOf(TDisplCol{col});
      std::string cell = GetCellEx(realCol, TDisplRow{rows[i]});
      // A rich-text cell goes as the plain text the rich-text control shows.
      if (cell.find("{\\") != std::string::npos) {
        if (TVxRichEdit* renderer = GetRichRenderer()) {
          LoadCellIntoRichEdit(realCol.Index(), rows[i], renderer);
          cell = renderer->Text();
        }
      }
      if (LineCount(cell, Multilinecells) > 1 && CopyLineBreaks) EncodeCellLineBreaks(cell);
      text += cell;
      if (col < range.Right) text += '\t';
    }
  }
}

}  // namespace ui
