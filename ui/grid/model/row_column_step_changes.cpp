#include "ui/grid/model/row_column_step_changes.h"

#include <algorithm>
#include <climits>

#include "ui/grid/core/column_index.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The last row reads the footer's figures into its cells when it is the footer's: read once, so that the cells
// hold them when they are compared.
void ReadStepFooterRow(TVxStringGrid& grid) {
  if (grid.ReserveLastRow && grid.RowCount() > 0) (void)grid.GetCellEx(0, grid.RowCount() - 1);
}

}  // namespace

TRowColumnStepChanges::TRowColumnStepChanges(TVxStringGrid& grid, fw::TGridCellStore& store, int firstRow, int firstCol)
    : grid_(grid),
      store_(store),
      firstRow_(std::max(firstRow, 0)),
      firstCol_(std::max(firstCol, 0)),
      journal_(grid.RowCount(), grid.GetColCountEx()) {
  TGridModel& model = TGridModel::Of(grid);
  if (grid.MergedAreaCount() > 0 || !model.ShowsStoredTexts(TRealCol{0})) {
    // Every cell from the first on while merged areas stand: a move takes one apart wherever it began.
    const bool every = grid.MergedAreaCount() > 0;
    whole_.emplace(grid, fw::TRect{every ? 0 : firstCol_, every ? 0 : firstRow_, INT_MAX, INT_MAX},
                   TCellColumns::Store);
    return;
  }
  ReadStepFooterRow(grid);
  foundCols_ = grid.GetColCountEx();
  if (!model.ShowsStoredTexts(TRealCol{1}) && firstCol_ <= 1 && foundCols_ > 1) {
    countColumn_.emplace();
    for (int row = firstRow_; row < grid.RowCount(); ++row) countColumn_->push_back(grid.GetCellEx(1, row));
  }
  store_.SetRowJournal(&journal_);
  attached_ = true;
}

TRowColumnStepChanges::~TRowColumnStepChanges() {
  if (attached_) store_.SetRowJournal(nullptr);
}

TStepComparisonCost TRowColumnStepChanges::Cost() const { return TStepComparisonCost{journal_.CellsHeld(), compared_}; }

const std::string& TRowColumnStepChanges::Before(int col, int row) {
  static const std::string empty;
  if (row >= journal_.ReachRows() || col >= foundCols_) return empty;
  if (col == 1 && countColumn_) return (*countColumn_)[static_cast<std::size_t>(row - firstRow_)];
  const fw::TGridRowJournal::TNow now = journal_.Now(col, row);
  return now.text != nullptr ? *now.text : store_.Text(now.col, now.row);
}

const std::string& TRowColumnStepChanges::Now(int col, int row) {
  static const std::string empty;
  if (row >= nowRows_ || col >= nowCols_) return empty;
  if (nowStored_ && (col != 1 || nowCountStored_)) return store_.Text(col, row);
  shown_ = grid_.GetCellEx(col, row);
  return shown_;
}

bool TRowColumnStepChanges::Differs(int col, int row) {
  ++compared_;
  const std::string& now = Now(col, row);
  return now != Before(col, row);
}

std::optional<fw::TRect> TRowColumnStepChanges::Changed() {
  if (whole_) return whole_->Changed();
  TGridModel& model = TGridModel::Of(grid_);
  ReadStepFooterRow(grid_);
  nowRows_ = grid_.RowCount();
  nowCols_ = grid_.GetColCountEx();
  nowStored_ = grid_.MergedAreaCount() == 0 && model.ShowsStoredTexts(TRealCol{0});
  nowCountStored_ = model.ShowsStoredTexts(TRealCol{1});
  const int rows = std::max(journal_.ReachRows(), nowRows_);
  const int cols = std::max(foundCols_, nowCols_);
  // The first and last column of a row that differ; none (right < left) when the whole row is alike.
  const auto rowSpan = [&](int row) {
    fw::TRect span{cols, row, firstCol_ - 1, row};
    for (int col = firstCol_; col < cols; ++col) {
      if (Differs(col, row)) {
        span.Left = col;
        break;
      }
    }
    for (int col = cols - 1; col > span.Left; --col) {
      if (Differs(col, row)) {
        span.Right = col;
        break;
      }
    }
    if (span.Left < cols && span.Right < span.Left) span.Right = span.Left;
    return span;
  };
  fw::TRect changed{cols, rows, firstCol_ - 1, firstRow_ - 1};
  for (int row = firstRow_; row < rows; ++row) {
    const fw::TRect span = rowSpan(row);
    if (span.Right < span.Left) continue;
    changed = span;
    break;
  }
  if (changed.Bottom < changed.Top) return std::nullopt;
  for (int row = rows - 1; row > changed.Top; --row) {
    const fw::TRect span = rowSpan(row);
    if (span.Right < span.Left) continue;
    changed = fw::TRect{std::min(changed.Left, span.Left), changed.Top, std::max(changed.Right, span.Right), row};
    break;
  }
  // The columns left and right of those found, over the rows between.
  const auto columnDiffers = [&](int col) {
    // A column no cell of which holds a text, now or as found, differs nowhere.
    if (nowStored_ && journal_.ColumnStayed(col) && (col != 1 || (nowCountStored_ && !countColumn_)) &&
        !store_.ColumnHoldsText(col) && !journal_.HeldTextIn(col)) {
      return false;
    }
    for (int row = changed.Top + 1; row < changed.Bottom; ++row) {
      if (Differs(col, row)) return true;
    }
    return false;
  };
  for (int col = firstCol_; col < changed.Left; ++col) {
    if (columnDiffers(col)) {
      changed.Left = col;
      break;
    }
  }
  for (int col = cols - 1; col > changed.Right; --col) {
    if (columnDiffers(col)) {
      changed.Right = col;
      break;
    }
  }
  return changed;
}

}  // namespace ui
