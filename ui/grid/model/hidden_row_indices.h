// The hidden-row store's indices when rows leave the grid. An entry keeps a real row index, so it moves up by
// the number of removed rows that stood before it. Removed display rows need not be neighbours as real rows:
// rows hidden between them (a filter level) stay, and an entry between two removed rows moves up by one only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/grid/core/grid_item.h"

namespace ui {

// removedRealRows: the real indices of the removed rows, ascending.
inline void MoveHiddenRowsPastRemoved(TGridItems& store, const std::vector<int>& removedRealRows) {
  for (int i = 0; i < store.Count(); ++i) {
    TGridItem* item = store.Item(i);
    const auto before = std::lower_bound(removedRealRows.begin(), removedRealRows.end(), item->Idx()) -
                        removedRealRows.begin();
    if (before > 0) item->SetIdx(item->Idx() - static_cast<int>(before));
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
  std::stable_sort(kept.begin(), kept.end(), [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
  kept.erase(std::unique(kept.begin(), kept.end(), [](const TGridItem* a, const TGridItem* b) { return a->Idx() == b->Idx(); }),
             kept.end());
  return kept;
}

}  // namespace ui
