// MovedIndex: where an index of one kind (a row's or a column's, real or shown) stands after the item at from
// was taken out and put in again at to; the items between the two places move up or down by one. The arithmetic
// is the cell store's own (framework/controls/grid_index_moves.h), given the index's kind.
#pragma once

#include "framework/controls/grid_index_moves.h"
#include "ui/grid/core/column_index.h"

namespace ui {

template <class Kind>
TKindedIndex<Kind> MovedIndex(TKindedIndex<Kind> index, TKindedIndex<Kind> from, TKindedIndex<Kind> to) {
  return TKindedIndex<Kind>{fw::MovedIndex(index.Index(), from.Index(), to.Index())};
}

}  // namespace ui
