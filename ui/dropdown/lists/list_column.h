// A column of a list drop-down (the multi-column and the grid drop-down): the index of its drop-down
// column, which is also the line of every item it shows. The list's grid need not show it at that index:
// the grid drop-down's string grid hides and moves columns. TListColumnPlaces, given by the owner of the
// grid, is the only way from a list column to a column of the grid.
#pragma once

#include <functional>
#include <optional>

#include "framework/controls/string_grid.h"
#include "ui/foundation/kinded_index.h"

namespace ui {

using TListColumn = TKindedIndex<struct ListColumnKind>;

// The grid column a list column shows in; none while the grid does not show it.
using TListColumnPlaces = std::function<std::optional<int>(TListColumn)>;

// A grid that shows every list column at the grid column of its own index, as far as it has columns.
inline TListColumnPlaces OwnIndexPlaces(const fw::TStringGrid& Grid) {
  return [&Grid](TListColumn Column) -> std::optional<int> {
    if (Column.Index() < 0 || Column.Index() >= Grid.ColCount()) return std::nullopt;
    return Column.Index();
  };
}

}  // namespace ui
