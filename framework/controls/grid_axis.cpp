/*
 * Keeps one size per cell and works out every position by adding sizes up on demand, so a lookup
 * takes time in proportion to the cells it passes. The layout runs through the fixed cells from 0,
 * then jumps to first_ and goes on from there; scrollable cells before first_ take no part. Sums
 * are kept in 64 bits by Extent64 and cut to an int by Position. Changing the count or deleting
 * cells leaves fixedCount_ and first_ as they were, so the caller must keep both within the count.
 */
#include "framework/controls/grid_axis.h"

#include <windows.h>

#include <algorithm>

#include "framework/controls/grid_types.h"

namespace fw {

TGridAxis::TGridAxis(int count, int fixedCount, int defaultSize)
    : sizes_(static_cast<size_t>(count), defaultSize),
      fixedCount_(fixedCount),
      defaultSize_(defaultSize),
      first_(fixedCount) {}

void TGridAxis::SetCount(int value) { sizes_.resize(static_cast<size_t>(value), defaultSize_); }

int TGridAxis::Bounded(int size) const { return std::clamp(size, kHidden, largest_); }

void TGridAxis::SetLargestSize(int value) {
  // Never negative, so the low bound of the clamps in Bounded and ResetSizes cannot pass the high
  // one.
  largest_ = std::max(value, 0);
  defaultSize_ = std::min(defaultSize_, largest_);
  for (int& size : sizes_) size = Bounded(size);
}

void TGridAxis::ResetSizes(int defaultSize) {
  defaultSize_ = std::clamp(defaultSize, 0, largest_);
  std::fill(sizes_.begin(), sizes_.end(), defaultSize_);
}

void TGridAxis::Check(int index) const {
  if (index < 0 || index >= Count()) throw EInvalidGridOperation("Grid index out of range");
}

int TGridAxis::Size(int index) const {
  Check(index);
  return sizes_[static_cast<size_t>(index)];
}

void TGridAxis::SetSize(int index, int value) {
  Check(index);
  sizes_[static_cast<size_t>(index)] = Bounded(value);
}

void TGridAxis::SetSizes(const std::vector<int>& sizes) {
  std::transform(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(std::min(sizes.size(), sizes_.size())),
                 sizes_.begin(), [this](int size) { return Bounded(size); });
}

void TGridAxis::Rotate(int first, int middle, int end) {
  // An empty part on either side turns nothing, and returns before the indexes are checked.
  if (first >= middle || middle >= end) return;
  Check(first);
  Check(end - 1);
  const auto begin = sizes_.begin();
  std::rotate(begin + first, begin + middle, begin + end);
}

void TGridAxis::Move(int from, int to) {
  Check(from);
  Check(to);
  const auto begin = sizes_.begin();
  if (from < to) {
    // Sizes a b c d with from 0 and to 2 become b c a d.
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  } else if (to < from) {
    std::rotate(begin + to, begin + from, begin + from + 1);
  }
}

void TGridAxis::Delete(int index, int count) {
  Check(index);
  Check(index + count - 1);
  sizes_.erase(sizes_.begin() + index, sizes_.begin() + index + count);
}

void TGridAxis::Scale(int m, int d) {
  // MulDiv gives -1 for a result beyond an int: such a size is at the bound, not hidden.
  const auto scaled = [this, m, d](int size) {
    // MulDiv rounds to the nearest: 25 by 3 / 2 gives 38.
    const int result = MulDiv(size, m, d);
    return result < 0 ? largest_ : std::min(result, largest_);
  };
  defaultSize_ = scaled(defaultSize_);
  // Hidden cells are left out, as a negative result would be taken for an overflow and show them
  // at the largest size.
  for (int& size : sizes_) size = size < 0 ? kHidden : scaled(size);
}

long long TGridAxis::Extent64(int index, int lineWidth) const {
  const int size = sizes_[static_cast<size_t>(index)];
  return size < 0 ? 0 : static_cast<long long>(size) + lineWidth;
}

int TGridAxis::Position(long long position) { return static_cast<int>(std::min<long long>(position, kFarOut)); }

int TGridAxis::Extent(int index, int lineWidth) const { return Position(Extent64(index, lineWidth)); }

int TGridAxis::FixedExtent(int lineWidth) const {
  long long extent = 0;
  for (int i = 0; i < fixedCount_; ++i) extent += Extent64(i, lineWidth);
  return Position(extent);
}

int TGridAxis::Start(int index, int lineWidth) const {
  if (index < fixedCount_) {
    long long start = 0;
    for (int i = 0; i < index; ++i) start += Extent64(i, lineWidth);
    return Position(start);
  }
  if (index < first_) return kNotInView;
  long long start = FixedExtent(lineWidth);
  for (int i = first_; i < index; ++i) start += Extent64(i, lineWidth);
  return Position(start);
}

// Passes cells until one reaches the client extent. With 21 for the fixed cells, extents of 51 and
// a client extent of 100, positions run 21, 72, 123, so the second scrollable cell is the last. It
// may be a hidden one.
int TGridAxis::LastInView(int lineWidth, int clientExtent) const {
  long long position = FixedExtent(lineWidth);
  int index = first_;
  while (index < Count() && position < clientExtent) position += Extent64(index++, lineWidth);
  return index - 1;
}

// A cell counts only when its grid line fits too; hidden cells take no room and are counted.
int TGridAxis::FullyVisibleCount(int lineWidth, int clientExtent) const {
  long long position = FixedExtent(lineWidth);
  int count = 0;
  for (int i = first_; i < Count() && position + Extent64(i, lineWidth) <= clientExtent; ++i) {
    position += Extent64(i, lineWidth);
    ++count;
  }
  return count == 0 && first_ < Count() ? 1 : count;
}

// Goes back from last while the cells still fit. With room 120 and extents of 51, last 9 gives 8,
// as a third cell would need 153.
int TGridAxis::FirstEndingAt(int last, int lineWidth, int clientExtent) const {
  const long long room = static_cast<long long>(clientExtent) - FixedExtent(lineWidth);
  int first = last;
  long long used = Extent64(first, lineWidth);
  while (first - 1 >= fixedCount_ && used + Extent64(first - 1, lineWidth) <= room)
    used += Extent64(--first, lineWidth);
  return std::max(first, fixedCount_);
}

std::vector<int> TGridAxis::CellsInView(int lineWidth, int clientExtent) const {
  std::vector<int> cells;
  for (int i = 0; i < fixedCount_; ++i) {
    if (InView(i, lineWidth, clientExtent)) cells.push_back(i);
  }
  const int last = LastInView(lineWidth, clientExtent);
  for (int i = first_; i <= last; ++i) {
    if (sizes_[static_cast<size_t>(i)] >= 0) cells.push_back(i);
  }
  return cells;
}

bool TGridAxis::InView(int index, int lineWidth, int clientExtent) const {
  if (index < 0 || index >= Count() || sizes_[static_cast<size_t>(index)] < 0) return false;
  if (index < fixedCount_) return Start(index, lineWidth) < clientExtent;
  return index >= first_ && index <= LastInView(lineWidth, clientExtent);
}

bool TGridAxis::AnyInView(int first, int last, int lineWidth, int clientExtent) const {
  for (int i = std::max(first, 0); i <= last && i < fixedCount_; ++i) {
    if (InView(i, lineWidth, clientExtent)) return true;
  }
  // Hidden sizes are not looked at here, so a range of hidden cells can still give true.
  const int low = std::max(first, first_);
  return low <= last && low <= LastInView(lineWidth, clientExtent);
}

// A grid line belongs to the cell before it: with size 20 and line width 1, position 20 is still
// cell 0 and 21 the next. A hidden cell adds nothing to start and is never returned.
int TGridAxis::CellAt(int position, int lineWidth, int clientExtent) const {
  if (position < 0 || position >= clientExtent) return -1;
  long long start = 0;
  for (int i = 0; i < fixedCount_; ++i) {
    start += Extent64(i, lineWidth);
    if (position < start) return i;
  }
  for (int i = first_; i < Count(); ++i) {
    start += Extent64(i, lineWidth);
    if (position < start) return i;
  }
  return -1;
}

}  // namespace fw
