// What travels with a column or row that changes place: the column-order list, the sizes (enhanced moves
// only, or the framework's own move, which carries them itself), the hidden-column tables, the texts of
// hidden rows, the sort column and sort-index entries, the current column, the footer and the synchronised
// grid. A merged area the move would tear apart is split before the cells move.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/grid/model/hidden_row_indices.h"
#include "ui/grid/model/moved_index.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// The value at from taken out and put in again at to, the ones between shifting by one; the values are kept
// by the index's kind.
template <class Values, class Kind>
void MoveEntry(Values& values, TKindedIndex<Kind> movedFrom, TKindedIndex<Kind> movedTo) {
  const int from = movedFrom.Index();
  const int to = movedTo.Index();
  const int count = static_cast<int>(values.size());
  if (from < 0 || to < 0 || from >= count || to >= count || from == to) return;
  auto first = values.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

// A hidden row's cell at from taken out and put in again at to, the ones between shifting by one. A row kept
// while the grid had fewer columns holds no cells for the columns added since: it takes empty ones up to the
// farther of the two places, so that its cells cross them as a shown row's do.
void MoveHiddenCell(TGridItem& item, TRealCol from, TRealCol to) {
  const int count = std::max(item.CellCount(), std::max(from.Index(), to.Index()) + 1);
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int c = 0; c < count; ++c) order[static_cast<std::size_t>(c)] = c;
  MoveEntry(order, from, to);
  const fw::TGridCellStore::TRowCells cells = item.TakeCells();
  fw::TGridCellStore::TRowCells moved;
  for (int c = 0; c < count; ++c) {
    const int source = order[static_cast<std::size_t>(c)];
    moved.Set(c, cells.Text(source), cells.Object(source));
  }
  item.PutCells(std::move(moved), count);
}

// The row heights as a move of the row at from to to leaves them (the rows between shifting by one).
void CarryRowHeights(TVxStringGrid& grid, TDisplRow from, TDisplRow to) {
  std::vector<int> heights(static_cast<std::size_t>(grid.RowCount()));
  for (int row = 0; row < grid.RowCount(); ++row) heights[static_cast<std::size_t>(row)] = grid.RowHeights(row);
  MoveEntry(heights, from, to);
  for (int row = std::min(from.Index(), to.Index()); row <= std::max(from.Index(), to.Index()); ++row) {
    grid.SetRowHeights(row, heights[static_cast<std::size_t>(row)]);
  }
}

}  // namespace

int TVxStringGrid::FirstMovableCol() const {
  const int fixed = FixedCols();
  return fixed == 0 && NodeCount() > 0 && !IsHiddenColumn(0) ? 1 : fixed;
}

void TVxStringGrid::MoveColumn(int fromIndex, int toIndex) {
  model_->CompleteColumnOrder();
  CheckCol(fromIndex);
  CheckCol(toIndex);
  if (fromIndex == toIndex) return;
  // The cells move under an open editor: it is closed first, its value written into the cell it edits.
  HideCellEditor();
  const TRealCol fromReal = RealOf(TDisplCol{fromIndex});
  const TRealCol toReal = RealOf(TDisplCol{toIndex});
  {
    // The widths stay in place unless the enhanced move takes them along (ColumnMoved).
    const FlagScope direct = input_->DirectMoveRun();
    ColumnMoved(fromIndex, toIndex);
  }
  ColWidthsChanged();
  // The store's cells moved between the real columns behind the shown ones, and the controls with them.
  for (int i = 0; i < model_->ControlList()->Count(); ++i) {
    TControlItem* item = model_->ControlList()->GetItem(i);
    item->Col = MovedIndex(item->Col, fromReal, toReal);
  }
  UpdateCellControls(false);
}

// The other grid of a synchronised pair moves the same column, by its real place: the two may hide different
// columns, and a shown place would name another one there. A column it hides moves with every column shown
// for the moment.
void TGridInput::FollowColumnMove(TRealCol from, TRealCol to, TDisplCol displFrom, TDisplCol displTo) {
  const int all = q.GetColCountEx();
  if (from.Index() >= all || to.Index() >= all) {
    q.MoveColumn(displFrom.Index(), displTo.Index());
    return;
  }
  if (!q.IsHiddenColumn(from.Index()) && !q.IsHiddenColumn(to.Index())) {
    q.MoveColumn(q.DisplOf(from).Index(), q.DisplOf(to).Index());
    return;
  }
  std::vector<int> hidden;
  for (int col = 0; col < all; ++col) {
    if (q.IsHiddenColumn(col)) hidden.push_back(MovedIndex(TRealCol{col}, from, to).Index());
  }
  q.UnHideColumnsAll();
  q.MoveColumn(from.Index(), to.Index());
  for (const int col : hidden) q.HideColumn(col);
}

void TGridInput::FollowColumnMoveOfSynchWidths(TRealCol from, TRealCol to, bool withTheColumns) {
  const std::vector<int> before = synchColWidths_;
  MoveEntry(synchColWidths_, from, to);
  if (withTheColumns) return;
  // The shown places keep their widths: the n-th shown column now takes what the n-th shown one had before
  // (a column now at r stood at the place the reverse move gives).
  const int all = q.GetColCountEx();
  std::vector<int> hiddenBefore;
  for (int col = 0; col < all; ++col) {
    if (q.IsHiddenColumn(col)) hiddenBefore.push_back(MovedIndex(TRealCol{col}, to, from).Index());
  }
  std::vector<int> shownBefore;
  for (int col = 0; col < all; ++col) {
    if (std::find(hiddenBefore.begin(), hiddenBefore.end(), col) == hiddenBefore.end()) shownBefore.push_back(col);
  }
  const int count = static_cast<int>(before.size());
  std::size_t place = 0;
  for (int col = 0; col < all && place < shownBefore.size(); ++col) {
    if (q.IsHiddenColumn(col)) continue;
    const int had = shownBefore[place++];
    if (col < count && had < count) {
      synchColWidths_[static_cast<std::size_t>(col)] = before[static_cast<std::size_t>(had)];
    }
  }
}

void TVxStringGrid::MoveRow(int fromIndex, int toIndex) {
  CheckRow(fromIndex);
  CheckRow(toIndex);
  if (fromIndex == toIndex) return;
  // The footer rows are fixed: none leaves its place, and no row takes one.
  if (IsFooterRow(*this, fromIndex) || IsFooterRow(*this, toIndex)) return;
  // An open editor writes its value back before the rows move: its cell would be another row's after.
  HideCellEditor();
  // The controls are kept by real row: they move as the real rows turn (a hidden row's with its row).
  const TRealRowTurn turn = model_->RowMoveTurn(TDisplRow{fromIndex}, TDisplRow{toIndex});
  {
    const FlagScope direct = input_->DirectMoveRun();
    RowMoved(fromIndex, toIndex);
  }
  RowHeightsChanged();
  for (int i = 0; i < model_->ControlList()->Count(); ++i) {
    TControlItem* item = model_->ControlList()->GetItem(i);
    item->Row = TRealRow{turn.Moved(item->Row.Index())};
  }
  UpdateCellControls(false);
}

void TVxStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
  const TDisplCol displFrom{FromIndex};
  const TDisplCol displTo{ToIndex};
  const TRealCol from = RealOf(displFrom);
  const TRealCol to = RealOf(displTo);
  const int fromReal = from.Index();
  const int toReal = to.Index();
  // The cells move in the store between the real columns: an area the move would tear apart is split first.
  SplitAreasTornByMove(from, to);
  // A move the framework's own drag makes may be the first: the order from before it is recorded then, and
  // columns added since the list was filled are entered before they move.
  model_->CompleteColumnOrder();
  const int orderCount = model_->ColumnOrder()->Count();
  if (fromReal >= 0 && toReal >= 0 && fromReal < orderCount && toReal < orderCount) {
    const int entry = model_->ColumnOrder()->GetItem(fromReal);
    model_->ColumnOrder()->Delete(fromReal);
    model_->ColumnOrder()->Insert(toReal, entry);
  }
  if (EnhRowColMove) {
    // The framework's own move has carried the widths already.
    if (input_->DirectMove()) {
      std::vector<int> widths(static_cast<std::size_t>(ColCount()));
      for (int col = 0; col < ColCount(); ++col) widths[static_cast<std::size_t>(col)] = ColWidths(col);
      MoveEntry(widths, displFrom, displTo);
      for (int col = std::min(FromIndex, ToIndex); col <= std::max(FromIndex, ToIndex); ++col) {
        SetColWidths(col, widths[static_cast<std::size_t>(col)]);
      }
    }
    input_->NoteMovedInRelease();
  }
  // The cells move between real columns, so the hidden-column tables go with them whoever moves: left in
  // place, they would hide another column's cells.
  if (rowColMap_->HiddenColumnCount() > 0) {
    rowColMap_->MoveColumnEntry(from.Index(), to.Index(), ColCount() + rowColMap_->HiddenColumnCount());
  }
  // The widths went with the column in an enhanced move and in the framework's own drag.
  input_->FollowColumnMoveOfSynchWidths(from, to, EnhRowColMove || !input_->DirectMove());
  // The framework's notice fires OnColumnMoved: a handler that raises there leaves no hidden row, sort
  // setting or current cell behind the moved column; its exception passes on once they follow.
  THeldException held;
  held.Run([&] {
    if (rowColMap_->HiddenColumnCount() > 0) {
      TBaseGrid::ColumnMoved(fromReal, toReal);
    } else {
      TBaseGrid::ColumnMoved(FromIndex, ToIndex);
    }
  });
  const int allColumns = GetAllColCount();
  const bool inGrid = fromReal >= 0 && toReal >= 0 && fromReal < allColumns && toReal < allColumns;
  for (int i = 0; i < model_->HiddenRows().Count(); ++i) {
    TGridItem* item = model_->HiddenRows().Item(i);
    // A row without cells at either place has nothing the move carries.
    if (inGrid && std::min(fromReal, toReal) < item->CellCount()) MoveHiddenCell(*item, from, to);
  }
  TSortSettings* sort = SortSettings();
  sort->Column = MovedIndex(TRealCol{sort->Column}, from, to).Index();
  model_->FollowGroupColumnsMove(from, to);
  TSortIndexList* indexes = model_->SortIndexes();
  for (int i = 0; i < indexes->Count(); ++i) {
    const auto entry = static_cast<std::uint32_t>(indexes->GetItem(i));
    const auto col = static_cast<int>(entry & 0xFFFFu);
    const int moved = MovedIndex(TRealCol{col}, from, to).Index();
    if (moved != col) {
      const std::uint32_t column = static_cast<std::uint32_t>(moved) & 0xFFFFu;
      indexes->SetItem(i, static_cast<std::int32_t>((entry & 0xFFFF0000u) | column));
    }
  }
  const int currentCol = MovedIndex(CurrentDisplCol(), displFrom, displTo).Index();
  // A current row parked outside the grid (no normal row left) keeps the cell where it is.
  if (currentCol != Col() && currentCol >= FixedCols() && currentCol < ColCount() && Row() >= 0 &&
      Row() < RowCount()) {
    // The current cell follows its column without asking SelectCell: nothing was chosen anew.
    const FlagScope simulated = input_->SimulatedClickRun();
    MoveColRow(currentCol, Row(), true, false);
  }
  if (FloatingFooter()->Visible()) RepaintFloatingFooter();
  auto* other = dynamic_cast<TVxStringGrid*>(SyncGrid()->Grid());
  if (other != nullptr && other != this && SyncGrid()->MoveColumn() && !input_->SyncMoving()) {
    const FlagScope forwarding = other->input_->SyncMoveRun();
    other->input_->FollowColumnMove(from, to, displFrom, displTo);
  }
  held.PassOn();
}

void TVxStringGrid::RowMoved(int FromIndex, int ToIndex) {
  const TDisplRow from{FromIndex};
  const TDisplRow to{ToIndex};
  // A drag from or onto a footer row (the floating footer's among them) moves nothing: the framework's own drag
  // has moved the heights already, and they go back.
  if (IsFooterRow(*this, FromIndex) || IsFooterRow(*this, ToIndex)) {
    if (!input_->DirectMove()) CarryRowHeights(*this, to, from);
    return;
  }
  SplitAreasTornByMove(from, to);
  const fw::TMovedEvent rowMoved = OnRowMoved;
  OnRowMoved = nullptr;
  // The hidden rows right after the moved row go with it; the others keep their places among the shown rows.
  const TRealRowTurn turn = model_->RowMoveTurn(from, to);
  try {
    TBaseGrid::RowMoved(FromIndex, ToIndex);
    TurnHiddenRows(model_->HiddenRows(), turn);
    model_->FollowRowMoveInRowIndexes(FromIndex, ToIndex);
    if (EnhRowColMove) {
      if (input_->DirectMove()) CarryRowHeights(*this, from, to);
      input_->NoteMovedInRelease();
    }
  } catch (...) {
    OnRowMoved = rowMoved;
    throw;
  }
  OnRowMoved = rowMoved;
  FireEvent(Completed(), OnRowMoved, this, FromIndex, ToIndex);
  auto* other = dynamic_cast<TVxStringGrid*>(SyncGrid()->Grid());
  if (other != nullptr && other != this && SyncGrid()->MoveRow() && !input_->SyncMoving()) {
    const FlagScope forwarding = other->input_->SyncMoveRun();
    other->MoveRow(FromIndex, ToIndex);
  }
}

}  // namespace ui
