// The two kinds of column index inside the grid, and of row index. A real column counts hidden columns and
// addresses the cell store (texts, properties, graphics, every event); a display column counts shown columns
// only and is what the framework, the geometry, painting and the mouse use. Rows the other way round: a
// hidden row leaves the cell store, so a display row is a row of the grid and of the store, and a real row
// counts the hidden rows too (what the row lists keep). The grid's helpers that take one kind take it as one
// of these types, so that passing the other is a compile error; TVxStringGrid::RealOf and
// TVxStringGrid::DisplOf are the only conversions. The raw index leaves a type only through Index(), at the
// framework and public-member boundaries, where the name of the receiving parameter says its kind.
#pragma once

#include "ui/foundation/kinded_index.h"

namespace ui {

using TRealCol = TKindedIndex<struct RealColumnKind>;
using TDisplCol = TKindedIndex<struct DisplayColumnKind>;
using TRealRow = TKindedIndex<struct RealRowKind>;
using TDisplRow = TKindedIndex<struct DisplayRowKind>;

// A cell of the store: a real column and a row of the grid.
struct TRealCell {
  TRealCol Col{-1};
  TDisplRow Row{-1};
  friend constexpr bool operator==(const TRealCell&, const TRealCell&) = default;
};

// A shown cell: a display column and a row of the grid.
struct TDisplCell {
  TDisplCol Col{-1};
  TDisplRow Row{-1};
  friend constexpr bool operator==(const TDisplCell&, const TDisplCell&) = default;
};

}  // namespace ui
