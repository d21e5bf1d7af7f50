// TVxStringGrid: hidden columns. A hidden column keeps its cells in the store at its real index while
// ColCount shrinks by one; the shown columns keep their order, and the visibility table maps real columns
// to display columns and back (TGridRowColMap). Its width is kept (16 signed bits, every width a column
// takes) until it is shown again.
#include <cstdint>

#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/string_grid.h"

namespace ui {
namespace {

constexpr int kHideableColumns = TGridRowColMap::kHideableColumns;

}  // namespace

int TGridModel::ReportedCol(int displCol) const {
  if (displCol < 0) return displCol;
  if (displCol >= q.ColCount()) return displCol + q.NumHiddenColumns();
  return q.DisplToRealCol(displCol);
}

int TVxStringGrid::ColumnWidthOf(TRealCol col) {
  return IsHiddenColumn(col.Index()) ? rowColMap_->KeptWidth(col.Index()) : ColWidths(DisplOf(col).Index());
}

void TVxStringGrid::SetColumnWidthOf(TRealCol col, int width) {
  if (IsHiddenColumn(col.Index())) {
    rowColMap_->KeepWidth(col.Index(), width);
  } else if (width != ColWidths(DisplOf(col).Index())) {
    SetColWidths(DisplOf(col).Index(), width);
  }
}

int TVxStringGrid::GetColCountEx() { return ColCount() + rowColMap_->HiddenColumnCount(); }

void TVxStringGrid::UnHideColumnsAll() { UnHideColumns(0, ColCount() + rowColMap_->HiddenColumnCount()); }

void TVxStringGrid::HideColumns(int first, int last) {
  // The columns are hidden whatever the editor's write-back notice or the current cell's move off a hidden
  // column does: a handler that raises there gets its exception through once they are.
  THeldException held;
  held.Run([this] { HideCellEditor(); });
  for (int i = first; i <= last; ++i) {
    if (i < 0 || i >= kHideableColumns || IsHiddenColumn(i)) continue;
    if (i >= ColCount() + rowColMap_->HiddenColumnCount() || ColCount() <= 1) continue;
    const int p = RealToDisplCol(i);
    const int width = ColWidths(p);
    // A width change may scroll the grid, whose top-left notice may raise: each column still takes its width.
    for (int k = p; k <= ColCount() - 2; ++k) held.Run([this, k] { SetColWidths(k, ColWidths(k + 1)); });
    rowColMap_->HideColumn(i, width);
    // A selection parked outside the grid (no normal row left) has no row to move on: the column count's
    // own change keeps its column inside.
    if (Col() == ColCount() - 1 && Row() >= 0 && Row() < RowCount()) {
      held.Run([this] { MoveColRow(Col() - 1, Row(), true, false); });
    }
    held.Run([this] { fw::TCustomGrid::SetColCount(ColCount() - 1); });
  }
  Invalidate();
  held.PassOn();
}

void TVxStringGrid::UnHideColumns(int first, int last) {
  // As for hiding: the columns come back whatever the write-back notice does.
  THeldException held;
  held.Run([this] { HideCellEditor(); });
  for (int i = first; i <= last; ++i) {
    if (!IsHiddenColumn(i)) continue;
    const int width = rowColMap_->ShowColumn(i);
    fw::TCustomGrid::SetColCount(ColCount() + 1);
    for (int k = ColCount() - 1; k >= RealToDisplCol(i + 1) && k >= 1; --k) SetColWidths(k, ColWidths(k - 1));
    SetColWidths(RealToDisplCol(i), width);
  }
  Invalidate();
  held.PassOn();
}

}  // namespace ui
