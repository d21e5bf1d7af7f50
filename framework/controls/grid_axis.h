#pragma once
// One axis of a grid (its columns or its rows): the count, the fixed count, the default and each cell's
// size, the first scrollable cell in view (LeftCol or TopRow), and where each cell lies for a given grid
// line width and client extent. Every cell is followed by one grid line; a hidden cell (size kHidden) takes
// no room, not even its line. Sizes are never below zero otherwise: a negative size given is kept as
// kHidden, a negative default as 0; nor above the axis's largest size, when it has one. Positions add up in
// 64 bits and end at kFarOut: however many cells of whatever size lie before a cell, its start never wraps.
#include <climits>
#include <vector>

namespace fw {

class TGridAxis {
 public:
  TGridAxis(int count, int fixedCount, int defaultSize);

  static constexpr int kHidden = -1;
  // Where a cell lies that starts beyond every client area: far enough out that its size added stays an int.
  static constexpr int kFarOut = 0x3FFFFFFF;

  // Sizes (and the default) given above it are kept at it; INT_MAX, no bound, until set. Sizes already
  // above a new bound come down to it.
  int LargestSize() const { return largest_; }
  void SetLargestSize(int value);

  int Count() const { return static_cast<int>(sizes_.size()); }
  // New cells get the default size; cells that go lose their sizes.
  void SetCount(int value);
  int FixedCount() const { return fixedCount_; }
  void SetFixedCount(int value) { fixedCount_ = value; }
  int DefaultSize() const { return defaultSize_; }
  // Every cell takes the new default size.
  void ResetSizes(int defaultSize);
  // Raises EInvalidGridOperation for an index outside the axis.
  int Size(int index) const;
  void SetSize(int index, int value);
  // The first scrollable cell in view.
  int First() const { return first_; }
  void SetFirst(int value) { first_ = value; }

  // Moves the size at from to to, the sizes between shift by one.
  void Move(int from, int to);
  // Every cell's size, and all of them at once: a list shorter than the axis leaves the sizes after it,
  // a longer one is cut to the count.
  const std::vector<int>& Sizes() const { return sizes_; }
  void SetSizes(const std::vector<int>& sizes);
  // The sizes of cells first .. end - 1 turned as std::rotate turns them: cell middle's goes to first.
  void Rotate(int first, int middle, int end);
  void Delete(int index, int count = 1);
  // Multiplies every size and the default by m / d.
  void Scale(int m, int d);

  // The room a cell takes with its line.
  int Extent(int index, int lineWidth) const;
  // The room of the fixed cells.
  int FixedExtent(int lineWidth) const;
  // Where the cell starts in the client area; kNotInView for a scrollable cell scrolled out before First.
  static constexpr int kNotInView = -0x40000000;
  int Start(int index, int lineWidth) const;
  // The last cell in view, partly or fully; First - 1 when the fixed cells fill the client extent.
  int LastInView(int lineWidth, int clientExtent) const;
  // How many scrollable cells from First are fully in view; at least 1 while there is one to show.
  int FullyVisibleCount(int lineWidth, int clientExtent) const;
  // The smallest First that shows the cell last fully (the cell itself when it alone does not fit).
  int FirstEndingAt(int last, int lineWidth, int clientExtent) const;
  // The largest First that still fills the view: from it on every remaining cell is fully in view.
  int MaxFirst(int lineWidth, int clientExtent) const { return FirstEndingAt(Count() - 1, lineWidth, clientExtent); }
  // The cells in view, partly or fully, fixed ones first; hidden cells are left out.
  std::vector<int> CellsInView(int lineWidth, int clientExtent) const;
  bool InView(int index, int lineWidth, int clientExtent) const;
  // Whether some cell from first to last may be in view (false only when none is).
  bool AnyInView(int first, int last, int lineWidth, int clientExtent) const;
  // The cell under a client position, -1 when there is none.
  int CellAt(int position, int lineWidth, int clientExtent) const;

 private:
  void Check(int index) const;
  int Bounded(int size) const;
  long long Extent64(int index, int lineWidth) const;
  static int Position(long long position);

  std::vector<int> sizes_;
  int fixedCount_;
  int defaultSize_;
  int first_;
  int largest_ = INT_MAX;
};

}  // namespace fw
