// MovedIndex: where an index of one kind (a row's or a column's, real or shown) stands after the item at from
// was taken out and put in again at to; the items between the two places move up or down by one.
#pragma once

#include "ui/grid/core/column_index.h"

namespace ui {

template <class Kind>
TKindedIndex<Kind> MovedIndex(TKindedIndex<Kind> index, TKindedIndex<Kind> from, TKindedIndex<Kind> to) {
  const int i = index.Index();
  if (index == from) return to;
  if (to.Index() < from.Index() && i >= to.Index() && i < from.Index()) return TKindedIndex<Kind>{i + 1};
  if (to.Index() > from.Index() && i > from.Index() && i <= to.Index()) return TKindedIndex<Kind>{i - 1};
  return index;
}

}  // namespace ui
