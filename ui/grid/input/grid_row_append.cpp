// Appending a normal row with its events, and the rows and columns the advance walks between.
#include <algorithm>

#include "ui/foundation/fire_event.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::AppendRow() {
  bool canAdd = true;
  CanAddRow(canAdd);
  if (!canAdd) return;
  const int allCols = ColCount() + NumHiddenColumns();
  // With no normal row left the current cell is parked outside the grid: it goes back onto the added row.
  const bool parked = Col() < 0 || Col() >= ColCount() || Row() < 0 || Row() >= RowCount();
  // The floating footer's row is the last one below the header rows: while only the header rows kept fixed are
  // left (every other row filtered out), the row is added after them.
  const bool footer = FloatingFooter()->Visible() && RowCount() > model_->HeaderRowsKept();
  if (footer) {
    // The footer row's own texts, cell by cell: read and written back through a merged area's base, a
    // covered cell's text would land in the base.
    std::vector<std::string> kept;
    for (int col = 0; col < allCols; ++col) kept.push_back(GetRawCellText(col, RowCount() - 1));
    model_->AddRowAboveLast();
    const int cleared = RowCount() - 2;
    for (int col = 0; col < allCols; ++col) SetCells(col, cleared, "");
    FreeCellPropsInRect(0, cleared, allCols - 1, cleared);
    for (int col = 0; col < allCols; ++col) SetRawCellText(col, RowCount() - 1, kept[static_cast<size_t>(col)]);
  } else {
    AddRow();
    const int added = FirstFooterRow(*this) - 1;
    for (int col = 0; col < allCols; ++col) SetCells(col, added, "");
    FreeCellPropsInRect(0, added, allCols - 1, added);
  }
  if (parked && RowCount() > FixedRows())
    RestoreSelection();
  else if (footer || FixedFooters() > 0)
    SetRow(Row() + 1);
  FireEvent(Completed(), OnAutoAddRow, this, RowCount() - FixedFooters() - 1);
}

bool TVxStringGrid::IsLastRow() {
  return Row() + 1 == RowCount() - FixedFooters() || (FloatingFooter()->Visible() && Row() + 2 == RowCount());
}

int TVxStringGrid::FirstAdvanceCol() {
  // The node column (real column 0) is passed over where it shows first, unless it is the only column shown.
  const bool nodeColumnFirst = GridHasNodes() && RealOf(TDisplCol{0}) == TRealCol{0};
  const int first = FixedCols() == 0 && nodeColumnFirst ? 1 : FixedCols();
  return std::min(first, std::max(0, ColCount() - 1));
}

int TVxStringGrid::VisibleFixedRightCols() {
  if (NumHiddenColumns() == 0) return FixedRightCols();
  const int allCols = ColCount() + NumHiddenColumns();
  int shown = 0;
  for (int col = allCols - FixedRightCols(); col < allCols; ++col) {
    if (!IsHiddenColumn(col)) ++shown;
  }
  return shown;
}

void TVxStringGrid::GotoFirstRow() { SetRow(FixedRows()); }

}  // namespace ui
