// TVxStringGrid: the typing look-up that moves the cell cursor to the first row whose text in the sort column
// starts with what was typed.
#include <string>

#include "framework/rtl/ansicase.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

int TVxStringGrid::SearchSortColumn(const std::string& text) {
  if (RowCount() < 2) return -1;
  int col = FixedCols();
  if (SortSettings()->Show()) {
    if (!SortSettings()->IndexShow) {
      col = SortSettings()->Column;
    } else if (model_->SortIndexes()->Count() > 0) {
      col = model_->SortIndexes()->ColumnAt(0);
    }
  }
  for (int row = FixedRows(); row < RowCount(); ++row) {
    const std::string cell = fw::AnsiUpperCase(StripHTML(GetCellEx(col, row)));
    if (cell.compare(0, text.size(), text) == 0) return row;
  }
  return -1;
}

}  // namespace ui
