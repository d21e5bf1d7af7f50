// The selection as tab-separated text (what a drag of cells carries).
#include <string>
#include <vector>

#include "ui/foundation/text_utils.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/string_grid.h"

namespace ui {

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
      RichCellAsPlainText(realCol.Index(), rows[i], cell);
      if (LineCount(cell, Multilinecells) > 1 && CopyLineBreaks) EncodeCellLineBreaks(cell);
      text += cell;
      if (col < range.Right) text += '\t';
    }
  }
}

}  // namespace ui
