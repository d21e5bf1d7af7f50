// TVxStringGrid: inserting, removing and moving columns. Columns are real columns: the cells, widths and
// visibility flags of hidden columns move with them, and no cell object is left in two slots.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/moved_index.h"
#include "ui/grid/model/with_hidden_columns.h"

namespace ui {
namespace {

// Hidden rows keep one text and object per real column: columns put into or taken out of the grid are put
// into or taken out of every hidden row too, so that a row shown again has its cells in their columns.
void InsertHiddenRowColumns(TGridItems* rows, TRealCol realCol, int count) {
  for (int i = 0; i < rows->Count(); ++i) {
    // A row kept with fewer columns has nothing at or after col to move.
    rows->Item(i)->InsertCells(realCol, count);
  }
}

// The text the runs give the last row, which they then give none (nor any row past it): its write goes through
// the grid, which brings a floating footer up to date.
std::string TakeLastRowText(std::vector<fw::TGridCellStore::TTextRun>& runs, int last) {
  std::erase_if(runs, [last](const fw::TGridCellStore::TTextRun& run) { return run.row > last; });
  if (runs.empty()) return {};
  if (runs.back().row == last) return std::exchange(runs.back().text, std::string());
  std::string text = runs.back().text;
  runs.push_back(fw::TGridCellStore::TTextRun{last, std::string()});
  return text;
}

// The removed cells' properties are freed as the grid frees its own cells': through a slot past every row in
// use, which is emptied again.
void RemoveHiddenRowColumns(TVxStringGrid& grid, TGridItems* rows, TRealCol realCol, int count) {
  const int col = realCol.Index();
  const int scratch = std::max(grid.RowCount(), TGridModel::Of(grid).LargestRowCount()) + rows->Count();
  for (int i = 0; i < rows->Count(); ++i) {
    TGridItem* texts = rows->Item(i);
    for (int k = 0; k < count && col < texts->CellCount(); ++k) {
      fw::TObject* object = texts->CellObject(realCol);
      texts->DeleteCell(realCol);
      if (dynamic_cast<TCellProperties*>(object) == nullptr) continue;
      grid.SetRawCellObject(col, scratch, object);
      grid.RemoveCellGraphic(col, scratch);
      grid.ReplaceCellProperties(col, scratch, nullptr);
      grid.SetRawCellObject(col, scratch, nullptr);
    }
  }
}

}  // namespace

fw::TGridCellStore::TColumnTurn TGridModel::RotateColumnCells(TRealCol first, TRealCol middle, TRealCol end,
                                                              fw::TGridCellStore::TColumnComing coming) {
  const fw::TGridCellStore::TColumnTurn turn =
      coming.empty()
          ? q.CellStore().RotateColumns(q.RowCount(), first.Index(), middle.Index(), end.Index())
          : q.CellStore().RotateColumnsIn(q.RowCount(), first.Index(), middle.Index(), end.Index(), std::move(coming));
  q.Invalidate();
  return turn;
}

fw::TGridCellStore::TColumnTurn TGridModel::EmptyAndRotateColumnCells(
    TRealCol first, TRealCol middle, TRealCol end, std::vector<fw::TGridCellStore::TTextRun>* runsOfFirst,
    const fw::TGridCellStore::TLevelChange* levels) {
  const fw::TGridCellStore::TColumnTurn turn = q.CellStore().EmptyAndRotateColumns(
      q.RowCount(), first.Index(), middle.Index(), end.Index(), runsOfFirst, levels);
  q.Invalidate();
  return turn;
}

void TGridModel::FollowGroupColumnsMove(TRealCol from, TRealCol to) {
  if (groupColumn_.Index() < 1) return;
  // A column that crosses the grouped column's place changes sides: the place keeps its neighbours among the
  // columns that stay.
  int place = groupColumn_.Index();
  if (place > from.Index()) place = std::max(1, place - 1);
  if (place >= to.Index()) ++place;
  groupColumn_ = TRealCol{place};
  if (groupValuesCol_.Index() >= 0) groupValuesCol_ = MovedIndex(groupValuesCol_, from, to);
}

void TGridModel::FollowGroupColumnsInsertion(int col, int count) {
  if (groupColumn_.Index() >= 1 && groupColumn_.Index() >= col) groupColumn_ = TRealCol{groupColumn_.Index() + count};
  if (groupColumn_.Index() >= 1 && groupValuesCol_.Index() >= col) {
    groupValuesCol_ = TRealCol{groupValuesCol_.Index() + count};
  }
}

void TGridModel::FollowGroupColumnsRemoval(int col, int count, int all) {
  if (groupColumn_.Index() < 1) return;
  FollowGroupValuesRemoval(col, count, all);
  if (groupColumn_.Index() > col) groupColumn_ = TRealCol{std::max({1, col, groupColumn_.Index() - count})};
}

void TGridModel::FollowGroupValuesRemoval(int col, int count, int all) {
  const int values = groupValuesCol_.Index();
  if (values < col) return;
  if (values >= col + count) {
    groupValuesCol_ = TRealCol{values - count};
    return;
  }
  // The column of the groups' values goes: the values go on in the shown column that comes into its place, the
  // first after the removed ones, or the last before them (the first column too: header rows hold nothing else
  // that ungrouping keeps, and the node marks are no texts). A hidden column is passed over, the headers would
  // show no value there; but with no other column shown the nearest hidden one keeps them for the ungrouping.
  const auto nearest = [&](bool shownOnly) {
    int heir = col + count;
    while (heir < all && shownOnly && q.IsHiddenColumn(heir)) ++heir;
    if (heir >= all) {
      heir = col - 1;
      while (heir >= 0 && shownOnly && q.IsHiddenColumn(heir)) --heir;
    }
    return heir;
  };
  int heir = nearest(true);
  if (heir < 0) heir = nearest(false);
  if (heir < 0) {
    groupValuesCol_ = TRealCol{-1};
    return;
  }
  // The node marks are in the column that comes first once the removed ones are gone.
  CopyGroupValues(TRealCol{values}, TRealCol{heir}, TRealCol{col == 0 ? count : 0});
  groupValuesCol_ = TRealCol{heir < col ? heir : heir - count};
}

void TVxStringGrid::InsertCols(int col, int count) { InsertColumnsWith(col, count, {}); }

void TVxStringGrid::InsertColumnsWith(int col, int count, fw::TGridCellStore::TColumnComing coming) {
  if (count <= 0) return;
  // An open editor writes its value back before the columns shift: its cell would be another column's after.
  HideCellEditor();
  // What frees the cells' properties clears their levels too: it must know of a level raised.
  NoteLevelsRaised(coming.levels);
  model_->RunRowColumnStep(TDisplRow{0}, TRealCol{col}, [&] {
    // The column a grouping took out keeps its place between the same neighbours: columns inserted before it
    // move it right.
    model_->FollowGroupColumnsInsertion(col, count);
    SetColCount(ColCount() + count);
    {
      TWithHiddenColumns all(this, rowColMap_->HiddenColumnCount());
      const int shown = ColCount() - rowColMap_->HiddenColumnCount();
      // The columns from col on move right by count; the count columns that come round to col are emptied below.
      // The first one's texts come in with the turn when it brings no text or object round with it; else they are
      // written once it is emptied. The last row's is written apart: its write updates a floating footer.
      const int last = RowCount() - 1;
      const std::string lastText = TakeLastRowText(coming.texts, last);
      const int roundFrom = ColCount() - count;
      const bool withTurn = !coming.empty() && col + count < ColCount() && !CellStore().ColumnHoldsText(roundFrom) &&
                            !CellStore().ColumnHoldsObject(roundFrom);
      fw::TGridCellStore::TColumnComing after = withTurn ? fw::TGridCellStore::TColumnComing() : std::move(coming);
      const bool cellsCameRound =
          col + count >= ColCount() ||
          model_
              ->RotateColumnCells(TRealCol{col}, TRealCol{roundFrom}, TRealCol{ColCount()},
                                  withTurn ? std::move(coming) : fw::TGridCellStore::TColumnComing())
              .cameRound;
      for (int i = ColCount() - 1; i >= col + count; --i) {
        if (i < shown) SetColWidths(i, ColWidths(i - count));
        rowColMap_->TakeColumnEntry(i, i - count);
      }
      for (int i = col; i < col + count; ++i) {
        if (i < shown) SetColWidths(i, DefaultColWidth());
        rowColMap_->ClearColumnEntry(i);
        if (cellsCameRound) {
          DetachColumnObjects(i);
        } else {
          // Nothing came round into the column; the last row's write still updates a floating footer.
          SetRawCellObject(i, last, nullptr);
          SetCellEx(i, last, i == col ? lastText : std::string());
        }
      }
      CellStore().PutColumnComing(RowCount(), col, after);
      if (cellsCameRound && !lastText.empty()) SetCellEx(col, last, lastText);
    }
    InsertHiddenRowColumns(&model_->HiddenRows(), TRealCol{col}, count);
  });
}

void TVxStringGrid::RemoveCols(int col, int count) { RemoveColumnsTaking(col, count, nullptr); }

void TVxStringGrid::RemoveColumnsTaking(int col, int count, std::vector<fw::TGridCellStore::TTextRun>* runsOfFirst,
                                        const fw::TGridCellStore::TLevelChange* levels) {
  const int all = ColCount() + rowColMap_->HiddenColumnCount();
  if (col + count > all) count = all - col;
  if (col < 0 || count <= 0) return;
  // The edit ends first, as a removal of rows ends it: a value waiting for its check is told while its cell is
  // still there.
  EndEditForProgram();
  // While grouped, the groups' values may go to a column before the removed ones.
  const bool grouped = model_->GroupedColumn().Index() >= 1;
  model_->RunRowColumnStep(TDisplRow{0}, TRealCol{grouped ? 0 : col}, [&] {
    model_->CountNodeMarksOfRemovedColumns(TRealCol{col}, count);
    // ... and columns removed before it move it left (never onto column 0, which ungrouping leaves alone).
    model_->FollowGroupColumnsRemoval(col, count, all);
    // The columns go whatever the clearing does: a derived grid's clearing that raises must not leave them
    // emptied and still in the grid. Its exception goes on to the caller once they are gone.
    std::exception_ptr clearError;
    // Columns whose cells hold no object have their texts emptied by the turn itself: the clearing would only
    // bring the footer row up to date, which the removal's own notice does, and the turn repaints the whole grid.
    const bool emptiedByTurn = !IncludeHiddenColumns && col > 0 && !ComponentState().Contains(fw::csDestroying) &&
                               !CellStore().HoldsObject(RowCount(), col, col + count);
    // The first column's runs are read by the turn that empties it, else before the clearing.
    if (runsOfFirst != nullptr && !emptiedByTurn) *runsOfFirst = CellStore().TextRuns(col, RowCount());
    try {
      // The clearing is part of the removal, told with it.
      const FlagScope toldByRemoval = model_->SuppressCellsChangedWhileClearing();
      if (!emptiedByTurn) ClearCols(col, count);
    } catch (...) {
      clearError = std::current_exception();
    }
    RemoveHiddenRowColumns(*this, &model_->HiddenRows(), TRealCol{col}, count);
    const int hiddenRemoved = rowColMap_->HiddenAmong(col, count);
    {
      TWithHiddenColumns withHidden(this, rowColMap_->HiddenColumnCount());
      const int total = ColCount();
      // The columns after the removed ones move left by count; the removed ones come round to the end, where
      // they are emptied (the clearing emptied them already unless a derived grid's kept something).
      bool cellsWentRound = col + count >= total;
      if (levels != nullptr) NoteLevelsRaised(*levels);
      if (emptiedByTurn) {
        const TRealCol end{std::max(total, col + count)};
        cellsWentRound =
            model_->EmptyAndRotateColumnCells(TRealCol{col}, TRealCol{col + count}, end, runsOfFirst, levels)
                .wentRound ||
            cellsWentRound;
      } else {
        if (!cellsWentRound) {
          cellsWentRound = model_->RotateColumnCells(TRealCol{col}, TRealCol{col + count}, TRealCol{total}).wentRound;
        }
        if (levels != nullptr) CellStore().ChangeLevels(RowCount(), *levels);
      }
      for (int i = col; i < total; ++i) {
        if (i + count < total) {
          SetColWidths(i, ColWidths(i + count));
        } else if (cellsWentRound) {
          DetachColumnObjects(i);
        } else {
          // Nothing went round into the column; the last row's write still updates a floating footer.
          SetRawCellObject(i, RowCount() - 1, nullptr);
          SetCellEx(i, RowCount() - 1, "");
        }
        if (i + count < total) {
          rowColMap_->TakeColumnEntry(i, i + count);
        } else {
          rowColMap_->ClearColumnEntry(i);
        }
      }
    }
    // A removed hidden column leaves the hidden count with it; the shown ones leave ColCount.
    rowColMap_->ForgetHidden(hiddenRemoved);
    SetColCount(ColCount() - (count - hiddenRemoved));
    if (clearError) std::rethrow_exception(clearError);
  });
}

}  // namespace ui
