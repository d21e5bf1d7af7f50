#pragma once
// Where a row's or column's index lands when the cell store moves or turns rows or columns: one answer for the
// store and for its journal.

namespace fw {

// Where an index lands when the one at from moves to to (the ones between shift by one towards from).
inline int MovedIndex(int index, int from, int to) {
  if (index == from) return to;
  if (from < to && index > from && index <= to) return index - 1;
  if (to < from && index >= to && index < from) return index + 1;
  return index;
}

// Where an index lands when first .. end - 1 turn as std::rotate turns them, middle coming to first.
inline int TurnedIndex(int index, int first, int middle, int end) {
  if (index < first || index >= end) return index;
  return index >= middle ? first + (index - middle) : index + (end - middle);
}

// The index that lands at index in that turn.
inline int IndexTurnedTo(int index, int first, int middle, int end) {
  if (index < first || index >= end) return index;
  return index - first < end - middle ? middle + (index - first) : index - (end - middle);
}

}  // namespace fw
