// TVxStringGrid: hidden rows. A hidden row leaves the grid: its texts, cell objects (over every real
// column) and height move into an entry of the hidden-row store and RowCount shrinks. HideRows keeps the
// store ordered by real index outside the hide levels; HideRowList opens a new level that UnhideLastLevel
// undoes, so stacked levels come back in reverse order.
#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "framework/classes/updatescope.h"
#include "framework/controls/control.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TGridModel::MoveRowToItem(TDisplRow storeRow, TGridItem* item) {
  const int row = storeRow.Index();
  const int cols = q.GetColCountEx();
  TakeRowIndexIntoItem(storeRow, item);
  item->PutCells(q.CellStore().TakeRow(row, cols), cols);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, row, cols - 1, row});
  item->SetHeight(row < q.RowCount() ? q.RowHeights(row) : q.DefaultRowHeight());
}

void TGridModel::MoveItemToRow(TGridItem* item, TDisplRow storeRow) {
  const int row = storeRow.Index();
  const int cols = item->CellCount();
  GiveRowIndexBackToRow(item, storeRow);
  q.CellStore().PutRow(row, item->TakeCells(), cols);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, row, cols - 1, row});
  if (row < q.RowCount()) q.SetRowHeights(row, item->Height());
}

void TGridModel::CopyRowCells(TDisplRow from, TDisplRow to) {
  const int cols = q.GetColCountEx();
  q.CellStore().CopyRow(from.Index(), to.Index(), cols);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, to.Index(), cols - 1, to.Index()});
}

void TGridModel::EmptyRowSlots(TDisplRow row) {
  const int cols = q.GetColCountEx();
  q.CellStore().EmptyRow(row.Index(), cols);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, row.Index(), cols - 1, row.Index()});
}

void TGridModel::PermuteRowCells(TDisplRow firstRow, const std::vector<int>& order) {
  if (order.empty()) return;
  const int first = firstRow.Index();
  const int cols = q.GetColCountEx();
  q.CellStore().PermuteRows(first, order, cols);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, first, cols - 1, first + static_cast<int>(order.size()) - 1});
}

void TGridModel::RotateRowCells(TDisplRow firstRow, TDisplRow middleRow, TDisplRow endRow) {
  const int first = firstRow.Index();
  const int middle = middleRow.Index();
  const int end = endRow.Index();
  if (first >= middle || middle >= end) return;
  const int cols = q.GetColCountEx();
  q.CellStore().RotateRows(first, middle, end, cols);
  q.fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, first, cols - 1, end - 1});
}

int TGridModel::HiddenRowsBefore(TRealRow row) const {
  return TGridRowColMap::HiddenRowsBefore(hiddenRows_.DistinctIndices(), row.Index());
}

int TGridModel::RealRowInFrontOf(int shown) const { return q.DisplToRealRow(std::min(shown, q.RowCount())); }

TRealRowTurn TGridModel::RowMoveTurn(TDisplRow from, TDisplRow to) const {
  const int fromIndex = from.Index();
  const int toIndex = to.Index();
  // The moved block: the row and the hidden rows up to the next shown row.
  const int first = RealRowInFrontOf(fromIndex);
  const int end = RealRowInFrontOf(fromIndex + 1);
  if (toIndex > fromIndex) return TRealRowTurn{first, end, RealRowInFrontOf(toIndex + 1)};
  return TRealRowTurn{RealRowInFrontOf(toIndex), first, end};
}

std::vector<int> TGridModel::RealRowsInsertedBefore(const std::vector<TDisplRow>& before) const {
  std::vector<int> real;
  real.reserve(before.size());
  for (const TDisplRow row : before) real.push_back(RealRowInFrontOf(row.Index()));
  return real;
}

int TVxStringGrid::RealToDisplRow(int row) const { return row - model_->HiddenRowsBefore(TRealRow{row}); }

int TVxStringGrid::DisplToRealRow(int row) const {
  const TGridItems& hiddenRows = model_->HiddenRows();
  if (hiddenRows.Count() == 0 || row < 0) return row;
  return TGridRowColMap::DisplToRealRow(hiddenRows.DistinctIndices(), row);
}

bool TVxStringGrid::IsHiddenRow(int row) const {
  const std::vector<int>& hidden = model_->HiddenRows().DistinctIndices();
  return std::binary_search(hidden.begin(), hidden.end(), row);
}

TGridItem* TGridModel::RealRowHiddenItem(TRealRow realRow) { return hiddenRows_.FindIdx(realRow); }

bool TVxStringGrid::IsHiddenRowListed(int row, std::unique_ptr<TIntList>& list) const {
  if (!list) {
    list = std::make_unique<TIntList>(0, 0);
    const TGridItems& hiddenRows = model_->HiddenRows();
    for (int i = 0; i < hiddenRows.Count(); ++i) list->Add(hiddenRows.Item(i)->Idx());
  }
  return list->HasValue(row);
}

void TGridModel::EndEditBeforeRowsChange() {
  q.EndEditForProgram();
}

void TVxStringGrid::HideRows(int first, int last) { model_->HideRowBlock(first, last, true); }

void TGridModel::HideRowBlock(int first, int last, bool byProgram) {
  EndEditBeforeRowsChange();
  // Only rows there are: a block reaching past the last real row ends there.
  last = std::min(last, q.RowCount() + q.NumHiddenRows() - 1);
  if (last < first) return;
  int already = 0;
  int place = 0;
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    const int idx = item->Idx();
    if (idx >= first && idx <= last) {
      ++already;
      // A row a level hides already is held outside the levels from now on: undoing the level leaves it hidden,
      // and showing the block again tests it against the filter then.
      item->SetLevel(TGridItem::kOutsideLevels);
      if (byProgram) item->SetHiddenByProgram(true);
    }
    if (idx < first) place = i + 1;
  }
  if (already == last - first + 1) return;
  const int shownAt = q.DisplOf(TRealRow{first}).Index();
  // The rows from the block's first shown one on move up.
  RunRowColumnStep(TDisplRow{shownAt}, TRealCol{0}, [&] {
    // Looked up before the row's cells leave the grid.
    fw::TControl* control = q.GetCellControl(1, shownAt);

    // The range's rows still shown stand together from shownAt on: rows of it hidden already (by a filter level
    // or a contracted sub-node) are not in the grid, so the next shown one is the one after those taken.
    std::vector<int> newlyHidden;
    {
      const std::vector<int>& hiddenBefore = hiddenRows_.DistinctIndices();
      for (int v = first; v <= last; ++v) {
        if (!std::binary_search(hiddenBefore.begin(), hiddenBefore.end(), v)) newlyHidden.push_back(v);
      }
    }
    // The entries go into the store at their place together: the entries after them move once.
    const int added = static_cast<int>(newlyHidden.size());
    hiddenRows_.InsertItems(place, added);
    for (int k = 0; k < added; ++k) {
      TGridItem* item = hiddenRows_.Item(place + k);
      MoveRowToItem(TDisplRow{shownAt + k}, item);
      item->SetIdx(newlyHidden[static_cast<std::size_t>(k)]);
      item->SetLevel(TGridItem::kOutsideLevels);
      item->SetHiddenByProgram(byProgram);
    }
    if (control != nullptr) control->SetVisible(false);
    if (q.RowCount() - added - q.FixedFooters() <= q.TBaseGrid::FixedRows()) HoldHeaderRows();
    q.RemoveRowsInternal(shownAt, added, false);
    q.UpdateCellControls(false);
  });
}

void TVxStringGrid::UnhideRows(int first, int last) {
  model_->EndEditBeforeRowsChange();
  model_->ShowHiddenRowBlock(first, last);
}

void TGridModel::ShowHiddenRowBlock(int first, int last) {
  const bool modifiedShown = q.ShowModified()->Enabled();
  q.ShowModified()->SetEnabled(false);
  fw::PairedScope modifiedBack([this, modifiedShown] { q.ShowModified()->SetEnabled(modifiedShown); });
  // Every entry of the block hidden outside the filter levels gets a row of its own, in the order of the indices;
  // a filter's entries stay, so the block's rows need not come back side by side.
  std::vector<TGridItem*> entries;
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    const bool outsideFilters = item->Level() == TGridItem::kOutsideLevels || InNodesLevel(*item);
    if (item->Idx() >= first && item->Idx() <= last && outsideFilters) entries.push_back(item);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
  const int count = static_cast<int>(entries.size());
  // The rows from the first entry's place on move down.
  const TDisplRow firstShown{count > 0 ? q.RealToDisplRow(entries.front()->Idx()) : q.RowCount()};
  RunRowColumnStep(firstShown, TRealCol{0}, [&] {
    std::vector<int> shownAt;
    if (count > 0) {
      // Each entry's row once the entries before it are back.
      for (int k = 0; k < count; ++k) {
        shownAt.push_back(q.RealToDisplRow(entries[static_cast<std::size_t>(k)]->Idx()) + k);
      }
      // The rows take their entries whatever an insertion's change notice does: a handler that raises there must
      // not leave the rows empty and their entries in the store. Rows that come back side by side come in at once.
      std::exception_ptr raised;
      for (int k = 0; k < count;) {
        int end = k + 1;
        while (end < count &&
               shownAt[static_cast<std::size_t>(end)] == shownAt[static_cast<std::size_t>(end - 1)] + 1) {
          ++end;
        }
        try {
          q.InsertRowsInternal(shownAt[static_cast<std::size_t>(k)], end - k, false);
        } catch (...) {
          if (!raised) raised = std::current_exception();
        }
        for (; k < end; ++k) {
          MoveItemToRow(entries[static_cast<std::size_t>(k)], TDisplRow{shownAt[static_cast<std::size_t>(k)]});
        }
      }
      // HideRows took the control of the block's first row out of view: it comes back on that row's cell.
      const int at = shownAt.front();
      if (fw::TControl* control = q.GetCellControl(1, at)) {
        const fw::TRect cell = q.CellRect(1, at);
        control->SetBounds(cell.Left, cell.Top, cell.Width(), cell.Height());
        control->SetVisible(true);
      }
      std::sort(entries.begin(), entries.end());
      hiddenRows_.DeleteIf([&entries](fw::TCollectionItem* item) {
        return std::binary_search(entries.begin(), entries.end(), static_cast<TGridItem*>(item));
      });
      if (raised) std::rethrow_exception(raised);
    }
    modifiedBack.Close();
    FilterRowsShownAgain(shownAt);
    // Normal rows are back: the header rows held fixed while none was shown go back to the program's setting,
    // unless a filter level still holds them.
    if (q.HideLevel() == 0) EndFilterHeaderRows();
    q.UpdateCellControls(false);
  });
}

void TGridModel::FilterRowsShownAgain(const std::vector<int>& rows) {
  if (!filterActive_ || rows.empty()) return;
  // The filter's level is the newest one but the nodes' (contracted all at once after it).
  const int level = hideLevel_ - 1 == contractAllLevel_ ? hideLevel_ - 2 : hideLevel_ - 1;
  if (level < 0) return;
  TIntList failing(0, 0);
  for (const int row : rows) {
    if (row < q.FixedRows() || row >= q.RowCount() - q.FixedFooters()) continue;
    const TCellType kind = q.FilterNormalCellsOnly ? q.GetCellType(0, row) : ctEmpty;
    if (kind != ctNode && kind != ctSummary && !q.MatchFilter(row)) failing.Add(row);
  }
  if (failing.Count() > 0) HideRowListInLevel(failing, level, false);
}

void TVxStringGrid::HideRowList(const TIntList& rows) { model_->HideRowListInLevel(rows, HideLevel(), true); }

void TGridModel::HideRowListInLevel(const TIntList& rows, int level, bool opensLevel) {
  EndEditBeforeRowsChange();
  // One repaint at the end, not one per row moved.
  const fw::PairedScope update = q.UpdateLock();
  const int oldCount = q.RowCount();
  const std::vector<int> heights = q.AllRowHeights();

  // Each entry keeps its row's real index, as HideRows' do: rows hidden before (a contracted node, an earlier
  // level) lie between the listed ones, and the maps, the node's expansion and the level's undoing all count
  // real rows. The indices are taken before the first entry joins the store.
  std::vector<int> realRows;
  realRows.reserve(static_cast<std::size_t>(rows.Count()));
  for (int i = 0; i < rows.Count(); ++i) realRows.push_back(q.RealOf(TDisplRow{rows.GetItem(i)}).Index());
  {
    const fw::UpdateScope<TGridItems> update(hiddenRows_);
    for (int i = 0; i < rows.Count(); ++i) {
      TGridItem* item = hiddenRows_.AddItem();
      MoveRowToItem(TDisplRow{rows.GetItem(i)}, item);
      item->SetIdx(realRows[static_cast<std::size_t>(i)]);
      item->SetLevel(level);
    }
  }
  KeepRowIndexesOfRemovedRows(oldCount, rows.Values(), false);
  if (opensLevel) ++hideLevel_;

  // The rows not listed move up in order with their heights; the slots they leave behind are emptied, so
  // that every cell object sits either in one grid cell or in one store entry.
  int listed = 0;
  std::vector<int> keptHeights;
  keptHeights.reserve(heights.size());
  std::vector<int> order;
  order.reserve(heights.size());
  std::vector<int> left;
  for (int row = 0; row < oldCount; ++row) {
    if (listed < rows.Count() && rows.GetItem(listed) == row) {
      ++listed;
      left.push_back(row);
      continue;
    }
    order.push_back(row);
    keptHeights.push_back(heights[static_cast<std::size_t>(row)]);
  }
  const int to = static_cast<int>(order.size());
  order.insert(order.end(), left.begin(), left.end());
  PermuteRowCells(TDisplRow{0}, order);
  for (int row = to; row < oldCount; ++row) EmptyRowSlots(TDisplRow{row});
  // The header rows are remembered as the program asked for them, for the level's end: while every normal row
  // is gone the framework counts one of them fewer, and giving that count back when the level closes would make
  // the last header row a normal row, which the next filter then tests and may hide.
  if (opensLevel) KeepFilterHeaderRows(HeaderRowsKept());
  if (oldCount - rows.Count() - q.FixedFooters() <= q.TBaseGrid::FixedRows()) HoldHeaderRows();
  SetRowCountPlaced(oldCount - rows.Count());
  q.SetAllRowHeights(keptHeights);
  q.UpdateCellControls(false);
}

void TVxStringGrid::UnhideLastLevel() {
  // Without an open level there is nothing to undo (the store's level-0 rows belong to node contraction).
  if (HideLevel() <= 0) return;
  model_->EndEditBeforeRowsChange();
  // The level comes back whole whatever a handler of the moves does (the top row's change, the selection's):
  // rows shown again while their entries stayed in the store would hold each cell object twice. The first
  // exception gets through once the store is in step with the grid.
  THeldException held;
  const fw::PairedScope update = UpdateLock();
  const int level = HideLevel() - 1;
  if (Row() >= RowCount()) held.Run([this] { SelectSingleCell(FixedCols(), FixedRows()); });

  // The level's entries come back, all at once, each at its real row among the rows that stay hidden; a row
  // under a contracted node stays hidden with the node's other rows, outside the levels from now on.
  const std::vector<std::pair<int, int>> contracted = model_->ContractedRealSpans();
  const auto underContractedNode = [&contracted](int idx) {
    return std::any_of(contracted.begin(), contracted.end(),
                       [idx](const std::pair<int, int>& span) { return idx >= span.first && idx <= span.second; });
  };
  std::vector<TGridItem*> back;
  TGridItems& hiddenRows = model_->HiddenRows();
  for (int i = 0; i < hiddenRows.Count(); ++i) {
    TGridItem* item = hiddenRows.Item(i);
    if (item->Level() != level) continue;
    if (underContractedNode(item->Idx())) {
      item->SetLevel(TGridItem::kOutsideLevels);
    } else {
      back.push_back(item);
    }
  }
  held.Run([this, &back] { model_->RestoreHiddenEntries(std::move(back)); });
  hiddenRows.DeleteIf([level](fw::TCollectionItem* item) { return static_cast<TGridItem*>(item)->Level() == level; });
  // A current cell parked outside while only header rows were shown could not be put back before the rows
  // came: it goes back now.
  if ((Col() < 0 || Col() >= ColCount() || Row() < 0 || Row() >= RowCount()) && RowCount() > FixedRows()) {
    held.Run([this] { RestoreSelection(); });
  }
  held.Run([this] { UpdateCellControls(false); });
  held.PassOn();
}

void TGridModel::RestoreHiddenEntries(std::vector<TGridItem*> entries) {
  if (entries.empty()) return;
  // A level's entries joined the store in the order of their rows: mostly there is nothing to sort.
  const auto byIdx = [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); };
  if (!std::is_sorted(entries.begin(), entries.end(), byIdx)) std::stable_sort(entries.begin(), entries.end(), byIdx);
  // The real rows that stay hidden: an entry's row is its real index less those before it. None stays when
  // every entry of the store comes back.
  std::vector<int> staying;
  if (entries.size() < static_cast<std::size_t>(hiddenRows_.Count())) {
    std::vector<const TGridItem*> leaving(entries.begin(), entries.end());
    const std::less<const TGridItem*> byAddress;
    std::sort(leaving.begin(), leaving.end(), byAddress);
    for (int i = 0; i < hiddenRows_.Count(); ++i) {
      const TGridItem* item = hiddenRows_.Item(i);
      if (!std::binary_search(leaving.begin(), leaving.end(), item, byAddress)) staying.push_back(item->Idx());
    }
    std::sort(staying.begin(), staying.end());
  }
  const int oldCount = q.RowCount();
  const int count = static_cast<int>(entries.size());
  const int newCount = oldCount + count;
  // Each entry's row, moved down past an entry placed before it and up so that all fit.
  std::vector<int> targets(entries.size());
  int previous = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int idx = entries[i]->Idx();
    const auto hiddenBefore = std::lower_bound(staying.begin(), staying.end(), idx) - staying.begin();
    previous = std::max(idx - static_cast<int>(hiddenBefore), previous + 1);
    targets[i] = previous;
  }
  int next = newCount;
  for (std::size_t i = entries.size(); i-- > 0;) {
    next = std::min(targets[i], next - 1);
    targets[i] = next;
  }

  // Every entry is moved into its row whatever a handler of the count's change does; its exception gets through
  // at the end.
  THeldException held;
  const std::vector<int> heights = q.AllRowHeights();
  held.Run([this, newCount] { SetRowCountPlaced(newCount); });
  std::vector<int> newHeights = q.AllRowHeights();
  newHeights.resize(static_cast<std::size_t>(newCount), q.DefaultRowHeight());

  // Refilled from the bottom: a row takes its entry or the next grid row from above, so every row and
  // every entry lands in exactly one slot.
  // The grid's rows move as one permutation; an entry's row takes one of the rows past the old count and
  // is emptied before the entry fills it.
  std::vector<int> order(static_cast<std::size_t>(newCount), -1);
  int source = oldCount - 1;
  int entry = count - 1;
  for (int target = newCount - 1; target >= 0; --target) {
    if (entry >= 0 && targets[static_cast<std::size_t>(entry)] == target) {
      --entry;
    } else {
      order[static_cast<std::size_t>(target)] = source;
      if (source < target) newHeights[static_cast<std::size_t>(target)] = heights[static_cast<std::size_t>(source)];
      --source;
    }
  }
  held.Run([this, &newHeights] { q.SetAllRowHeights(newHeights); });
  KeepRowIndexesOfRestoredRows(oldCount, order);
  int spare = oldCount;
  for (int& row : order) {
    if (row < 0) row = spare++;
  }
  PermuteRowCells(TDisplRow{0}, order);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The cells of the entries ahead are on their way while this one is put back.
    if (i + 8 < entries.size()) entries[i + 8]->PrefetchCells();
    EmptyRowSlots(TDisplRow{targets[i]});
    held.Run([this, &entries, &targets, i] { MoveItemToRow(entries[i], TDisplRow{targets[i]}); });
  }
  held.PassOn();
}

void TGridModel::ReturnHiddenRowObjects() {
  const int first = std::max(q.RowCount(), LargestRowCount());
  for (int i = 0; i < hiddenRows_.Count(); ++i) MoveItemToRow(hiddenRows_.Item(i), TDisplRow{first + i});
  hiddenRows_.Clear();
}

}  // namespace ui
