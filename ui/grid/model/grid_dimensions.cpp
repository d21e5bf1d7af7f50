// Row and column counts, the fixed areas at the four edges, default sizes, word wrap and the current column.
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/row_list_entries.h"
#include "ui/grid/windows/footer_panel.h"

namespace ui {

void TVxStringGrid::SetRowCount(int value) {
  const int oldCount = RowCount();
  const bool rowsPlacedByCaller = model_->TakeRowsPlacedByCaller();
  if (fixedRowAlways_ && RowCount() == TBaseGrid::FixedRows() && model_->SelectionHidden()) RestoreSelection();
  TBaseGrid::SetRowCount(value);
  // Only a footer of the last-row style owns a row, the last one below the header rows: it goes with the count
  // to the new last row (at the end of this). A footer of another style owns none, and the last row is data that
  // stays where it is, whoever changes the count (a paste, a file, a drop, the program). While only the header
  // rows kept fixed are left (every other row filtered out or removed), the last row is a header, which stays
  // where it is too.
  const int headers = model_->HeaderRowsKept();
  const bool footerGoes = !rowsPlacedByCaller && FloatingFooter() && FooterRowShown(*this) && RowCount() != oldCount &&
                          oldCount > headers && RowCount() > headers;
  // Rows the count adds or takes away at the end: the row-index list follows (a caller that places the rows
  // itself keeps the list itself, but for the row the grid keeps when the caller took every row away). The rows
  // a footer that goes up comes over are the ones gone, not its own.
  if (!rowsPlacedByCaller && RowCount() > oldCount) {
    model_->KeepRowIndexesOfNewRows(oldCount, RowNumbers(oldCount, RowCount() - oldCount),
                                    TGridModel::TNewRowPlace::AtEnd);
  } else if (!rowsPlacedByCaller && RowCount() < oldCount) {
    const int firstGone = RowCount() - (footerGoes ? 1 : 0);
    model_->KeepRowIndexesOfRemovedRows(oldCount, RowNumbers(firstGone, oldCount - RowCount()), true);
  } else if (rowsPlacedByCaller) {
    model_->KeepRowIndexOfKeptRow(value);
  }
  const int requestedRows = model_->RequestedFixedRows();
  if (fixedRowAlways_ && requestedRows < RowCount()) TBaseGrid::SetFixedRows(requestedRows);
  model_->NoteRowCount(RowCount());
  dataRowCount_ = RowCount();
  // A count that grows while the growth's layout is held is laid out once, at the hold's end.
  if (!GrowthLayoutHeld() || RowCount() < oldCount) LayOutRowCount();
  if (footerGoes) model_->MoveFooterRows(oldCount, 1);
}

void TVxStringGrid::LayOutRowCount() {
  RepaintFloatingFooter();
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
  UpdateScrollBarsAlways(false);
  if (ScrollType() != ssNormal) UpdateFlatScrollBars();
}

void TGridModel::SetRowCountPlaced(int count) {
  rowsPlacedByCaller_ = true;
  q.SetRowCount(count);
}

void TVxStringGrid::SetFixedRowAlways(bool value) {
  fixedRowAlways_ = value;
  model_->ForgetHeldHeaderRows();
}

void TVxStringGrid::SetWorkRowCount(int count) {
  const int dataRows = dataRowCount_;
  model_->SetRowCountPlaced(count);
  dataRowCount_ = dataRows;
}

void TGridModel::AddRowAboveLast() {
  const int oldCount = q.RowCount();
  q.AddRow();
  // A preview footer owns no row, so the count left the last row where it was: the row added still comes above it,
  // which moves down as a last-row footer's row does.
  if (!FooterRowShown(q) && q.RowCount() != oldCount) MoveFooterRows(oldCount, 1);
}

void TGridModel::AddRowsAboveFooters(int count) {
  const int oldCount = q.RowCount();
  // The floating footer's row goes down with the count by itself.
  const int footers = FooterRowShown(q) ? 0 : FooterRowCount(q);
  q.SetRowCount(oldCount + count);
  if (footers > 0) MoveFooterRows(oldCount, footers);
}

int TGridModel::HeaderRowsKept() const {
  return std::max(q.FixedRows(), q.FixedRowAlways() ? RequestedFixedRows() : 0);
}

void TGridModel::MoveFooterRows(int oldCount, int rows) {
  const int shift = q.RowCount() - oldCount;
  if (shift == 0) return;
  // Rows added at the end come in above the footer rows: the hidden rows behind the first of them (filtered
  // out) stay behind it.
  if (shift > 0 && oldCount - rows >= 0) {
    const std::vector<int> addedBefore(static_cast<std::size_t>(shift), q.DisplToRealRow(oldCount - rows));
    MoveHiddenRowsPastInserted(hiddenRows_, addedBefore);
  }
  // The footer rows that have a row to go to (a count below the footer rows leaves the first ones none) move
  // there as one block, which the cell store follows (an edit's cell in a footer row goes along). The rows they
  // come over have their own cell properties freed first: those would be lost under the footer's.
  const int skipped = std::max({0, rows - oldCount, rows - q.RowCount()});
  const int from = oldCount - rows + skipped;
  const int to = q.RowCount() - rows + skipped;
  const int count = rows - skipped;
  if (count <= 0) return;
  const int cols = q.GetColCountEx();
  for (int row = to; row < to + count; ++row) {
    if (row < from || row >= from + count) q.FreeCellPropsInRect(0, row, cols - 1, row);
  }
  q.CellStore().MoveRowsOnto(from, count, to, cols);
  const int first = std::min(from, to);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, first, cols - 1, std::max(from, to) + count - 1});
}

void TVxStringGrid::SetColCount(int value) {
  TBaseGrid::SetColCount(value);
  const int requestedCols = model_->RequestedFixedCols();
  if (fixedColAlways_ && requestedCols < ColCount()) TBaseGrid::SetFixedCols(requestedCols);
  model_->NoteColCount(ColCount());
  RepaintFloatingFooter();
  SetBounds(Left(), Top(), Width(), Height());
  UpdateHorzScrollBar();
  UpdateVertScrollBar();
  UpdateScrollBarsAlways(false);
}

int TVxStringGrid::FixedRows() const {
  const int fixed = TBaseGrid::FixedRows();
  return fixed == 0 && fixedRowAlways_ ? 1 : fixed;
}

void TVxStringGrid::SetFixedRows(int value) {
  TBaseGrid::SetFixedRows(value >= RowCount() && fixedRowAlways_ ? RowCount() - 1 : value);
  if (!Loading()) model_->RequestFixedRows(value);
}

int TVxStringGrid::FixedCols() const {
  const int fixed = TBaseGrid::FixedCols();
  return fixed == 0 && fixedColAlways_ ? 1 : fixed;
}

void TVxStringGrid::SetFixedCols(int value) {
  TBaseGrid::SetFixedCols(value >= ColCount() && fixedColAlways_ ? ColCount() - 1 : value);
  if (!Loading()) model_->RequestFixedCols(value);
}

void TGridModel::TakeLoadedFixedAreas() {
  RequestFixedRows(q.TBaseGrid::FixedRows());
  RequestFixedCols(q.TBaseGrid::FixedCols());
}

int TVxStringGrid::GetAllColCount() { return ColCount() + NumHiddenColumns(); }

int TVxStringGrid::AllRowCount() { return RowCount() + NumHiddenRows(); }

void TVxStringGrid::SetFixedRightCols(int value) {
  fixedRightCols_ = value;
  Invalidate();
}

void TVxStringGrid::SetFixedFooters(int value) {
  fixedFooters_ = value;
  Invalidate();
}

void TVxStringGrid::SetFixedColWidth(int value) {
  if (Loading() || value == DefaultColWidth()) return;
  for (int col = 0; col < TBaseGrid::FixedCols(); ++col) SetColWidths(col, value);
}

void TVxStringGrid::SetFixedRowHeight(int value) {
  fixedRowHeight_ = value;
  if (Loading()) return;
  if (value == DefaultRowHeight()) {
    SetDefaultRowHeight(value);
    return;
  }
  for (int row = 0; row < TBaseGrid::FixedRows(); ++row) SetRowHeights(row, value);
}

void TVxStringGrid::SetDefaultRowHeight(int value) {
  TBaseGrid::SetDefaultRowHeight(value);
  if (!FloatingFooter()) return;
  FloatingFooter()->SetHeight(value);
  if (FloatingFooter()->Visible() && FooterPanel() != nullptr) FooterPanel()->SetHeight(value);
}

void TVxStringGrid::SetDefaultAlignment(fw::TAlignment value) {
  if (value == defaultAlignment_) return;
  defaultAlignment_ = value;
  Invalidate();
}

void TVxStringGrid::SetWordWrap(bool value) {
  TBaseGrid::SetWordWrap(value);
  gridWordWrap_ = value;
  if (UpdateCount() == 0) Invalidate();
}

void TVxStringGrid::SetIntegralHeight(bool value) {
  integralHeight_ = value;
  SetBounds(Left(), Top(), Width(), Height());
}

void TVxStringGrid::SetCol(int value) {
  TBaseGrid::SetCol(value);
  // Two grids may follow each other: a grid already on the column ends the chain.
  fw::TStringGrid* other = SyncGrid()->Grid();
  if (other == nullptr || other == this || !SyncGrid()->SelectionColumn()) return;
  if (value >= other->ColCount() || other->Col() == value) return;
  if (auto* vx = dynamic_cast<TVxStringGrid*>(other)) {
    vx->SetCol(value);
  } else {
    other->SetCol(value);
  }
}

bool TVxStringGrid::IsFixed(int col, int row) {
  // A shown cell, answered at its area's base cell where that shows.
  const TRealCell base = BaseCellOf(RealOf(TDisplCol{col}), TDisplRow{row});
  const int baseCol = DisplOf(base.Col).Index();
  if (base.Row.Index() >= RowCount() - fixedFooters_) return true;
  if (baseCol >= ColCount() - fixedRightCols_ && baseCol < ColCount()) return true;
  bool fixed = false;
  IsFixedCell(base.Col.Index(), base.Row.Index(), fixed);
  return fixed;
}

}  // namespace ui
