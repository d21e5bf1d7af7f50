// The hidden-row store's indices when rows leave the grid. An entry keeps a real row index, so it moves up by
// the number of removed rows that stood before it. Removed display rows need not be neighbours as real rows:
// rows hidden between them (a filter level) stay, and an entry between two removed rows moves up by one only.
#pragma once

#include <algorithm>
#include <vector>

#include "ui/grid/model/grid_item.h"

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

}  // namespace ui
