// The grid's per-row lists (the row selection flags, the modified and disabled rows) when rows come or go at
// many places at once: each list changes in one pass, as it would row by row from the top. An entry stands for
// the row of its index; a list may be shorter than the grid, and rows past its end have no entry.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/classes/list.h"
#include "ui/grid/core/column_index.h"

namespace ui {

// The shown rows first .. first + count - 1.
inline std::vector<TDisplRow> RowBlock(TDisplRow first, int count) {
  std::vector<TDisplRow> rows;
  rows.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) rows.emplace_back(first.Index() + i);
  return rows;
}

// The row numbers first .. first + count - 1.
inline std::vector<int> RowNumbers(int first, int count) {
  std::vector<int> rows(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = first + i;
  return rows;
}

// before: rows of the grid before the insertion, ascending; a null entry goes in before each one that lies
// inside the list (a row named twice gets two). No change notice (as an insertion into the lists gives none).
inline void InsertNullEntries(fw::TList& list, const std::vector<TDisplRow>& before) {
  const int oldCount = list.Count();
  std::size_t inside = 0;
  while (inside < before.size() && before[inside].Index() >= 0 && before[inside].Index() < oldCount) ++inside;
  if (inside == 0) return;
  list.SetCount(oldCount + static_cast<int>(inside));
  // From the end: each entry moves down past the new ones before it, once.
  int to = list.Count() - 1;
  for (int from = oldCount - 1; inside > 0; --from) {
    while (inside > 0 && before[inside - 1].Index() > from) {
      list.SetItems(to--, nullptr);
      --inside;
    }
    if (from < 0) break;
    list.SetItems(to--, list.Items(from));
  }
}

// gone: rows before the removal (the list's own kind of index: shown rows, or real rows for a list kept by real
// row), ascending, each once; the entries of those inside the list go.
template <class Row>
void DeleteEntries(fw::TList& list, const std::vector<Row>& gone) {
  const int oldCount = list.Count();
  std::size_t k = 0;
  int to = gone.empty() ? oldCount : gone.front().Index();
  if (to < 0 || to >= oldCount) return;
  for (int from = to; from < oldCount; ++from) {
    if (k < gone.size() && gone[k].Index() == from) {
      ++k;
      continue;
    }
    list.SetItems(to++, list.Items(from));
  }
  list.SetCount(to);
}

}  // namespace ui
