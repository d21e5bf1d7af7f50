// Finding a row by the start of its text in the column the grid is sorted on (typing into a sorted grid).
#include <cctype>

#include "ui/grid/model/int_list.h"
#include "ui/grid/model/sort_settings.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

int TVxStringGrid::SearchSortColumn(const std::string& text) {
  if (RowCount() < 2) return -1;
  int col = FixedCols();
  if (SortSettings()->Show()) {
    if (!SortSettings()->IndexShow) {
      col = SortSettings()->Column;
    } else if (SortIndexes()->Count() > 0) {
      col = SortIndexes()->ColumnAt(0);
    }
  }
  if (col < 0 || col >= ColCount()) return -1;
  for (int row = FixedRows(); row < RowCount(); ++row) {
    std::string cell = GetStrippedCell(col, row);
    if (cell.size() < text.size()) continue;
    cell.resize(text.size());
    for (char& c : cell) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (cell == text) return row;
  }
  return -1;
}

}  // namespace ui
