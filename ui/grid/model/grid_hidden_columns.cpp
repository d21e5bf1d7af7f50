// TVxStringGrid: hidden columns. A hidden column keeps its cells in the store at its real index while
// ColCount shrinks by one; the shown columns keep their order, and the visibility table maps real columns
// to display columns and back. Its width is kept (16 bits) until it is shown again.
#include <cstdint>
#include <exception>

#include "ui/grid/model/string_grid.h"

namespace ui {
namespace {

constexpr int kHideableColumns = 512;

// An open editor written back before columns change; what a handler raised there, to be passed on after.
std::exception_ptr WriteBackKeepingTheRaise(TVxStringGrid& grid) {
  try {
    grid.HideCellEditor();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

int TVxStringGrid::RealToDisplCol(int col) const {
  if (col >= kHideableColumns || hiddenColumnCount_ == 0) return col;
  int hidden = 0;
  for (int i = 0; i < col; ++i) {
    if (columnVisible_[static_cast<std::size_t>(i)] == 0) ++hidden;
  }
  return col - hidden;
}

int TVxStringGrid::DisplToRealCol(int col) const {
  if (col >= kHideableColumns || hiddenColumnCount_ == 0) return col;
  int shown = 0;
  for (int j = 0; j < kHideableColumns; ++j) {
    if (columnVisible_[static_cast<std::size_t>(j)] == 0) continue;
    if (shown == col) return j;
    ++shown;
  }
  return 0;
}

bool TVxStringGrid::IsHiddenColumn(int col) const {
  if (col < 0 || col >= kHideableColumns) return false;
  return columnVisible_[static_cast<std::size_t>(col)] == 0;
}

bool TVxStringGrid::IsColumnVisible(int col) const {
  if (col < 0 || col > kHideableColumns) return true;
  return columnVisible_[static_cast<std::size_t>(col)] != 0;
}

void TVxStringGrid::SetColumnVisible(int col, bool visible) {
  if (col < 0 || col > kHideableColumns) return;
  columnVisible_[static_cast<std::size_t>(col)] = visible ? 1 : 0;
}

void TVxStringGrid::HideColumns(int first, int last) {
  // The columns are hidden whatever the editor's write-back notice does: a handler that raises there gets its
  // exception through once they are.
  const std::exception_ptr raised = WriteBackKeepingTheRaise(*this);
  for (int i = first; i <= last; ++i) {
    if (i < 0 || i >= kHideableColumns || IsHiddenColumn(i)) continue;
    if (i >= ColCount() + hiddenColumnCount_ || ColCount() <= 1) continue;
    const int p = RealToDisplCol(i);
    hiddenColumnWidths_[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(ColWidths(p));
    for (int k = p; k <= ColCount() - 2; ++k) SetColWidths(k, ColWidths(k + 1));
    ++hiddenColumnCount_;
    columnVisible_[static_cast<std::size_t>(i)] = 0;
    // A selection parked outside the grid (no normal row left) has no row to move on: the column count's
    // own change keeps its column inside.
    if (Col() == ColCount() - 1 && Row() >= 0 && Row() < RowCount()) MoveColRow(Col() - 1, Row(), true, false);
    fw::TCustomGrid::SetColCount(ColCount() - 1);
  }
  Invalidate();
  if (raised) std::rethrow_exception(raised);
}

void TVxStringGrid::UnHideColumns(int first, int last) {
  // As for hiding: the columns come back whatever the write-back notice does.
  const std::exception_ptr raised = WriteBackKeepingTheRaise(*this);
  for (int i = first; i <= last; ++i) {
    if (!IsHiddenColumn(i)) continue;
    --hiddenColumnCount_;
    columnVisible_[static_cast<std::size_t>(i)] = 1;
    fw::TCustomGrid::SetColCount(ColCount() + 1);
    for (int k = ColCount() - 1; k >= RealToDisplCol(i + 1) && k >= 1; --k) SetColWidths(k, ColWidths(k - 1));
    SetColWidths(RealToDisplCol(i), hiddenColumnWidths_[static_cast<std::size_t>(i)]);
  }
  Invalidate();
  if (raised) std::rethrow_exception(raised);
}

}  // namespace ui
