// TVxStringGrid: the row-index list kept in step with the rows. Each row's entry (its place before sorting) goes
// with the row wherever it goes: into its hidden-row entry while it is hidden and back with it, along with a
// moved row, out with a removed row (the entries after it close the gap), and a new row gets the place right
// after the row above it, or after every row but the footer rows when it comes below them all. So UnSort puts
// every row back in the order it had before sorting, the hidden rows among them, whatever was hidden, shown,
// inserted or removed since. A list the program filled with another count than the grid's rows is left alone,
// as every sort refills it; so is the empty list before the first sort, also once every row has left the grid.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "framework/classes/updatescope.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/row_list_entries.h"

namespace ui {

namespace {

constexpr std::int32_t kNoRowEntry = TGridItem::kNoRowIndex;

// How many of the sorted values lie below the value.
int CountBelow(const std::vector<std::int32_t>& sorted, std::int32_t value) {
  return static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

}  // namespace

void TVxStringGrid::InitRowIndexes() {
  // Each row's place is its real row: the rows hidden now take their places among the shown ones.
  std::vector<std::int32_t> entries(static_cast<std::size_t>(RowCount()));
  for (int row = 0; row < RowCount(); ++row) entries[static_cast<std::size_t>(row)] = DisplToRealRow(row);
  RowIndexes()->SetValues(entries);
  TGridItems& hiddenRows = model_->HiddenRows();
  for (int i = 0; i < hiddenRows.Count(); ++i) hiddenRows.Item(i)->SetRowIndex(hiddenRows.Item(i)->Idx());
  model_->SetRowsSorted(false);
}

void TGridModel::FollowRowMoveInRowIndexes(int from, int to) {
  // Unsorted, the order a move leaves is the one UnSort goes back to; sorted, the row's place goes with it.
  TIntList* rowIndexes = q.RowIndexes();
  if (rowIndexes->Count() != q.RowCount()) return;
  if (RowsSorted()) {
    if (from < 0 || to < 0 || from >= q.RowCount() || to >= q.RowCount()) return;
    std::vector<std::int32_t> entries = rowIndexes->Values();
    const std::int32_t moved = entries[static_cast<std::size_t>(from)];
    entries.erase(entries.begin() + from);
    entries.insert(entries.begin() + to, moved);
    rowIndexes->SetValues(entries);
  } else {
    q.InitRowIndexes();
  }
}

void TGridModel::RealRowEntries(std::vector<std::int32_t>& entries) const {
  const std::vector<int>& hidden = hiddenRows_.DistinctIndices();
  const int total = q.RowCount() + static_cast<int>(hidden.size());
  entries.assign(static_cast<std::size_t>(total), kNoRowEntry);
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    const TGridItem* item = hiddenRows_.Item(i);
    if (item->Idx() >= 0 && item->Idx() < total) entries[static_cast<std::size_t>(item->Idx())] = item->RowIndex();
  }
  // The shown rows fill the real rows the hidden ones leave, in order.
  const TIntList* list = q.RowIndexes();
  int row = 0;
  std::size_t h = 0;
  for (int real = 0; real < total && row < q.RowCount(); ++real) {
    if (h < hidden.size() && hidden[h] == real) {
      ++h;
      continue;
    }
    entries[static_cast<std::size_t>(real)] = row < list->Count() ? list->GetItem(row) : kNoRowEntry;
    ++row;
  }
}

bool TGridModel::EmptyListInStep() const {
  // An empty list matches a grid whose rows are all hidden by its count alone: it is in step only when every
  // hidden row took its place along. Rows hidden before any sort filled the list carry none, and a list made of
  // the new rows' places alone would pass for one in step, so that the next sort kept it and UnSort could not
  // put the hidden rows back; left empty, the next sort fills it from the rows' order as it stands.
  if (q.RowIndexes()->Count() > 0) return true;
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    if (hiddenRows_.Item(i)->RowIndex() == kNoRowEntry) return false;
  }
  return true;
}

void TGridModel::KeepRowIndexesOfNewRows(int countBefore, const std::vector<int>& added, TNewRowPlace place) {
  TIntList* list = q.RowIndexes();
  if (added.empty() || list->Count() != countBefore || !EmptyListInStep()) return;
  // A place held for each new row; rows shown again fill theirs from their hidden-row entries.
  {
    auto entries = rowLists_.Take();
    entries->reserve(static_cast<std::size_t>(countBefore) + added.size());
    int from = 0;
    std::size_t k = 0;
    const int count = countBefore + static_cast<int>(added.size());
    for (int row = 0; row < count; ++row) {
      if (k < added.size() && added[k] == row) {
        entries->push_back(kNoRowEntry);
        ++k;
      } else if (from < countBefore) {
        entries->push_back(list->GetItem(from++));
      }
    }
    list->SetValues(*entries);
  }
  if (place == TNewRowPlace::ShownAgain) return;

  // A new row comes right after the row above it (the nearest with an entry): each entry past such a row's moves
  // on by the new rows put before it, and the new rows after one row take the places after it in their order.
  auto realLease = rowLists_.Take();
  std::vector<std::int32_t>& real = *realLease;
  RealRowEntries(real);
  std::vector<bool> isNew(real.size(), false);
  std::vector<int> newReal;
  newReal.reserve(added.size());
  for (const int row : added) {
    const int r = q.DisplToRealRow(row);
    if (r < 0 || r >= static_cast<int>(real.size())) continue;
    isNew[static_cast<std::size_t>(r)] = true;
    newReal.push_back(r);
  }
  // The footer rows stay below every other row: a row inserted with none but new rows and footer rows below it
  // is added at the end as much as one the count adds, and comes after every row but the footer rows.
  const int footerReal = FooterRowCount(q) > 0 ? q.DisplToRealRow(FirstFooterRow(q)) : static_cast<int>(real.size());
  std::int32_t last = -1;
  std::int32_t lastAboveFooters = -1;
  for (std::size_t r = 0; r < real.size(); ++r) {
    if (isNew[r] || real[r] == kNoRowEntry) continue;
    last = std::max(last, real[r]);
    if (static_cast<int>(r) < footerReal) lastAboveFooters = std::max(lastAboveFooters, real[r]);
  }
  // One pass each way, so that a block of many new rows costs no more than the rows: the last row above the
  // footers that keeps an entry (a new row below it is at the end), and the entry of the nearest such row above
  // each row.
  const auto keepsEntry = [&](std::size_t r) { return !isNew[r] && real[r] != kNoRowEntry; };
  int lastKept = -1;
  for (int r = 0; r < std::min(footerReal, static_cast<int>(real.size())); ++r) {
    if (keepsEntry(static_cast<std::size_t>(r))) lastKept = r;
  }
  auto entryAboveLease = rowLists_.Take();
  std::vector<std::int32_t>& entryAbove = *entryAboveLease;
  entryAbove.assign(real.size(), -1);
  for (std::size_t r = 1; r < real.size(); ++r) entryAbove[r] = keepsEntry(r - 1) ? real[r - 1] : entryAbove[r - 1];
  std::vector<std::int32_t> anchors;
  anchors.reserve(newReal.size());
  for (const int r : newReal) {
    if (place == TNewRowPlace::AtEnd) {
      anchors.push_back(last);
    } else if (r > lastKept) {
      anchors.push_back(lastAboveFooters);
    } else {
      anchors.push_back(entryAbove[static_cast<std::size_t>(r)]);
    }
  }
  std::vector<std::int32_t> sortedAnchors = anchors;
  std::sort(sortedAnchors.begin(), sortedAnchors.end());
  const auto moved = [&sortedAnchors](std::int32_t entry) { return entry + CountBelow(sortedAnchors, entry); };
  for (std::size_t r = 0; r < real.size(); ++r) {
    if (!isNew[r] && real[r] != kNoRowEntry) real[r] = moved(real[r]);
  }
  std::map<std::int32_t, int> rankAfter;
  for (std::size_t j = 0; j < newReal.size(); ++j) {
    const std::int32_t anchor = anchors[j];
    const int rank = rankAfter[anchor]++;
    real[static_cast<std::size_t>(newReal[j])] = (anchor < 0 ? -1 : moved(anchor)) + 1 + rank;
  }
  WriteRealRowEntries(real);
}

void TGridModel::WriteRealRowEntries(const std::vector<std::int32_t>& entries) {
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    if (item->Idx() >= 0 && item->Idx() < static_cast<int>(entries.size())) {
      item->SetRowIndex(entries[static_cast<std::size_t>(item->Idx())]);
    }
  }
  const std::vector<int>& hidden = hiddenRows_.DistinctIndices();
  auto shownLease = rowLists_.Take();
  std::vector<std::int32_t>& shown = *shownLease;
  shown.reserve(static_cast<std::size_t>(q.RowCount()));
  std::size_t h = 0;
  for (int real = 0; real < static_cast<int>(entries.size()); ++real) {
    if (h < hidden.size() && hidden[h] == real) {
      ++h;
      continue;
    }
    shown.push_back(entries[static_cast<std::size_t>(real)]);
  }
  if (static_cast<int>(shown.size()) == q.RowCount()) q.RowIndexes()->SetValues(shown);
}

void TGridModel::KeepRowIndexesOfRemovedRows(int countBefore, const std::vector<int>& gone, bool rowsGone) {
  TIntList* list = q.RowIndexes();
  if (gone.empty() || list->Count() != countBefore) return;
  auto entriesLease = rowLists_.Take();
  std::vector<std::int32_t>& entries = *entriesLease;
  entries.reserve(static_cast<std::size_t>(countBefore));
  std::vector<std::int32_t> removed;
  std::size_t k = 0;
  for (int row = 0; row < countBefore; ++row) {
    const std::int32_t entry = list->GetItem(row);
    if (k < gone.size() && gone[k] == row) {
      ++k;
      if (entry != kNoRowEntry) removed.push_back(entry);
      continue;
    }
    entries.push_back(entry);
  }
  // Rows that leave the grid for good leave no gap: the places after theirs move up.
  if (rowsGone && !removed.empty()) {
    std::sort(removed.begin(), removed.end());
    for (std::int32_t& entry : entries) {
      if (entry != kNoRowEntry) entry -= CountBelow(removed, entry);
    }
    for (int i = 0; i < hiddenRows_.Count(); ++i) {
      TGridItem* item = hiddenRows_.Item(i);
      if (item->RowIndex() != kNoRowEntry) item->SetRowIndex(item->RowIndex() - CountBelow(removed, item->RowIndex()));
    }
  }
  list->SetValues(entries);
}

void TGridModel::KeepRowIndexesOfRestoredRows(int countBefore, const std::vector<int>& order) {
  TIntList* list = q.RowIndexes();
  if (list->Count() != countBefore) return;
  // order[row]: the grid row that comes to the row, -1 for a row an entry comes back to (filled as it does).
  const std::vector<std::int32_t> old = list->Values();
  std::vector<std::int32_t> entries(order.size(), kNoRowEntry);
  for (std::size_t row = 0; row < order.size(); ++row) {
    if (order[row] >= 0 && order[row] < countBefore) entries[row] = old[static_cast<std::size_t>(order[row])];
  }
  list->SetValues(entries);
}

void TGridModel::KeepRowIndexOfKeptRow(int countPlaced) {
  const int placed = std::max(countPlaced, 0);
  if (q.RowCount() <= placed) return;
  KeepRowIndexesOfNewRows(placed, RowNumbers(placed, q.RowCount() - placed), TNewRowPlace::AtEnd);
}

void TGridModel::TakeRowIndexIntoItem(TDisplRow row, TGridItem* item) {
  const TIntList* list = q.RowIndexes();
  item->SetRowIndex(row.Index() < list->Count() ? list->GetItem(row.Index()) : kNoRowEntry);
}

void TGridModel::GiveRowIndexBackToRow(const TGridItem* item, TDisplRow row) {
  TIntList* list = q.RowIndexes();
  if (row.Index() < list->Count() && item->RowIndex() != kNoRowEntry) list->PutValue(row.Index(), item->RowIndex());
}

bool TGridModel::UnsortsShownRowsOnly() const {
  if (q.NumHiddenRows() > 0) return false;
  const TIntList* list = q.RowIndexes();
  for (int row = 0; row < list->Count(); ++row) {
    if (list->GetItem(row) == kNoRowEntry) return false;
  }
  return true;
}

std::vector<int> TGridModel::UnsortedRealOrder() const {
  std::vector<std::int32_t> entries;
  RealRowEntries(entries);
  // A row without an entry stays right after the row above it.
  for (std::size_t r = 0; r < entries.size(); ++r) {
    if (entries[r] == kNoRowEntry) entries[r] = r > 0 ? entries[r - 1] : kNoRowEntry;
  }
  // The header and footer rows keep their places; the others fill the places between in the order of entries.
  std::vector<bool> fixed(entries.size(), false);
  const auto pin = [&](int row) {
    const int real = q.DisplToRealRow(row);
    if (real >= 0 && real < static_cast<int>(fixed.size())) fixed[static_cast<std::size_t>(real)] = true;
  };
  for (int row = 0; row < q.FixedRows() && row < q.RowCount(); ++row) pin(row);
  for (int row = std::max(q.FixedRows(), FirstFooterRow(q)); row < q.RowCount(); ++row) pin(row);
  std::vector<int> moving;
  for (int real = 0; real < static_cast<int>(entries.size()); ++real) {
    if (!fixed[static_cast<std::size_t>(real)]) moving.push_back(real);
  }
  std::stable_sort(moving.begin(), moving.end(), [&entries](int a, int b) {
    return entries[static_cast<std::size_t>(a)] < entries[static_cast<std::size_t>(b)];
  });
  std::vector<int> order(entries.size());
  std::size_t next = 0;
  for (std::size_t place = 0; place < order.size(); ++place) {
    order[place] = fixed[place] ? static_cast<int>(place) : moving[next++];
  }
  return order;
}

void TGridModel::UnsortRealRows() {
  const std::vector<int> realOrder = UnsortedRealOrder();
  const std::vector<int> hidden = hiddenRows_.DistinctIndices();
  // The shown rows' new order, and every real row's new place.
  std::vector<int> shownOrder;
  shownOrder.reserve(static_cast<std::size_t>(q.RowCount()));
  std::vector<int> placeOf(realOrder.size());
  for (std::size_t place = 0; place < realOrder.size(); ++place) {
    const int real = realOrder[place];
    placeOf[static_cast<std::size_t>(real)] = static_cast<int>(place);
    const auto before = std::lower_bound(hidden.begin(), hidden.end(), real);
    if (before != hidden.end() && *before == real) continue;
    shownOrder.push_back(real - static_cast<int>(before - hidden.begin()));
  }
  ApplyRowOrder(TDisplRow{0}, shownOrder);
  // The hidden rows take their places among them, the store in the order of its rows again.
  {
    const fw::UpdateScope<TGridItems> update(hiddenRows_);
    std::vector<TGridItem*> items;
    for (int i = 0; i < hiddenRows_.Count(); ++i) items.push_back(hiddenRows_.Item(i));
    for (TGridItem* item : items) {
      if (item->Idx() >= 0 && item->Idx() < static_cast<int>(placeOf.size())) {
        item->SetIdx(placeOf[static_cast<std::size_t>(item->Idx())]);
      }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      if (items[static_cast<std::size_t>(i)]->Index() != i) items[static_cast<std::size_t>(i)]->SetIndex(i);
    }
  }
}

}  // namespace ui
