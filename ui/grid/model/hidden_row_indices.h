// The hidden-row store's indices when rows leave, enter or move in the grid. An entry keeps a real row index, so
// it moves up by the number of removed rows that stood before it, down by the number of new rows put in before
// it, and with its row's neighbours when shown rows move. Removed display rows need not be neighbours as real
// rows: rows hidden between them (a filter level) stay, and an entry between two removed rows moves up by one
// only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/grid/core/grid_item.h"

namespace ui {

// Whether rows put into the grid move the hidden rows' real indices: new rows do (Follow); rows that are hidden
// ones shown again take back real indices of their own (Stay).
enum class THiddenIndices { Stay, Follow };

// removedRealRows: the real indices of the removed rows, ascending.
inline void MoveHiddenRowsPastRemoved(TGridItems& store, const std::vector<int>& removedRealRows) {
  for (int i = 0; i < store.Count(); ++i) {
    TGridItem* item = store.Item(i);
    const auto before = std::lower_bound(removedRealRows.begin(), removedRealRows.end(), item->Idx()) -
                        removedRealRows.begin();
    if (before > 0) item->SetIdx(item->Idx() - static_cast<int>(before));
  }
}

// The same when rows come into the grid: insertedBefore holds, for each new row, the real index of the row it
// goes in front of (ascending; the real row count for rows added at the end). An entry at or after such a row
// moves down past the new rows; the hidden rows right after a shown row stay with that row, above the new ones.
inline void MoveHiddenRowsPastInserted(TGridItems& store, const std::vector<int>& insertedBefore) {
  for (int i = 0; i < store.Count(); ++i) {
    TGridItem* item = store.Item(i);
    const auto before = std::upper_bound(insertedBefore.begin(), insertedBefore.end(), item->Idx()) -
                        insertedBefore.begin();
    if (before > 0) item->SetIdx(item->Idx() + static_cast<int>(before));
  }
}

// A shown row moved to another place takes the hidden rows right after it along: the real rows first .. last - 1
// turn as std::rotate turns them, row middle becoming row first. Real indices of the rows outside stay.
struct TRealRowTurn {
  int first = 0;
  int middle = 0;
  int last = 0;
  int Moved(int real) const {
    if (real < first || real >= last) return real;
    return real < middle ? real + (last - middle) : real - (middle - first);
  }
};

inline void TurnHiddenRows(TGridItems& store, const TRealRowTurn& turn) {
  for (int i = 0; i < store.Count(); ++i) {
    TGridItem* item = store.Item(i);
    const int moved = turn.Moved(item->Idx());
    if (moved != item->Idx()) item->SetIdx(moved);
  }
}

// The store's entries by real row, ascending, each real row below rowLimit once (its first entry, as a look-up of
// the row finds it): one pass and a sort, where a look-up per real row would walk the store each time.
inline std::vector<const TGridItem*> KeptRowsInRowOrder(const TGridItems& store, int rowLimit) {
  std::vector<const TGridItem*> kept;
  kept.reserve(static_cast<std::size_t>(store.Count()));
  for (int i = 0; i < store.Count(); ++i) {
    const TGridItem* item = store.Item(i);
    if (item->Idx() >= 0 && item->Idx() < rowLimit) kept.push_back(item);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
  kept.erase(std::unique(kept.begin(), kept.end(),
                         [](const TGridItem* a, const TGridItem* b) { return a->Idx() == b->Idx(); }),
             kept.end());
  return kept;
}

}  // namespace ui
