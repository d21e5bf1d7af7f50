// The two kinds of column index inside the grid. A real column counts hidden columns and addresses the
// cell store (texts, properties, graphics, every event); a display column counts shown columns only and
// is what the framework, the geometry, painting and the mouse use. The grid's helpers that take one kind
// take it as one of these types, so that passing the other is a compile error; TVxStringGrid::RealOf and
// TVxStringGrid::DisplOf are the only conversions. The raw index leaves a type only through Index(), at
// the framework and public-member boundaries, where the name of the receiving parameter says its kind.
#pragma once

namespace ui {

class TRealCol {
 public:
  constexpr explicit TRealCol(int index) : index_(index) {}
  constexpr int Index() const { return index_; }
  friend constexpr bool operator==(TRealCol, TRealCol) = default;

 private:
  int index_;
};

class TDisplCol {
 public:
  constexpr explicit TDisplCol(int index) : index_(index) {}
  constexpr int Index() const { return index_; }
  friend constexpr bool operator==(TDisplCol, TDisplCol) = default;

 private:
  int index_;
};

// A cell of the store: a real column and a row of the grid.
struct TRealCell {
  TRealCol Col{-1};
  int Row = -1;
  friend constexpr bool operator==(const TRealCell&, const TRealCell&) = default;
};

}  // namespace ui
