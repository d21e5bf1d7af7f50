// TVxStringGrid: sorting rows in place (one column, the sort-index list, or inside node groups), the row
// exchange a sort makes, and putting the rows back in their order before sorting.
//
// A sort reads each compared cell once (TRowSortKeys), orders the row numbers with a stable sort and then
// moves the rows once, each exchange putting one row in its place for good; rows that compare equal keep
// their order. The three scratch rows past the data rows stay part of the frame. A sort that raises while
// it compares or moves the rows puts every row back, takes the scratch rows and the widened columns away and
// then raises on: the grid is as it was before, and no sort is recorded. Once every row is in its place the
// sort stands: a handler that raises after (the current row's return, the row update) leaves the rows sorted,
// each with its place from before the sort for UnSort.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <numeric>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/model/sort_keys.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/with_hidden_columns.h"

namespace ui {

namespace {

// The runs of the sorted order (from, to: positions in it) whose rows tie in the sorted column, and how many
// rows they hold together.
struct TTieRuns {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t rows = 0;
};

// The rows lo, lo + 1, ... in the sorted order of their keys alone (compare gives -1, 0 or 1 as CompareCells
// does for their cells), written to order, with the runs that tie; OrderTies then orders each run. The entries
// carry the keys, so that the comparisons read nothing else.
template <class Key, class Compare>
TTieRuns OrderByKeys(int lo, const std::vector<Key>& keys, int target, Compare compare, std::vector<int>& order) {
  struct TEntry {
    Key key;
    int row;
  };
  std::vector<TEntry> entries(keys.size());
  for (std::size_t k = 0; k < entries.size(); ++k) entries[k] = TEntry{keys[k], lo + static_cast<int>(k)};
  // Entries that tie keep their order by their rows: the order a stable sort gives, sorted in place.
  std::sort(entries.begin(), entries.end(), [&](const TEntry& a, const TEntry& b) {
    const int compared = compare(a.key, b.key);
    return compared == 0 ? a.row < b.row : compared == -target;
  });
  TTieRuns ties;
  for (std::size_t k = 0; k < entries.size();) {
    std::size_t end = k + 1;
    while (end < entries.size() && compare(entries[k].key, entries[end].key) == 0) ++end;
    if (end - k > 1) {
      ties.runs.emplace_back(k, end);
      ties.rows += end - k;
    }
    k = end;
  }
  for (std::size_t k = 0; k < entries.size(); ++k) order[k] = entries[k].row;
  return ties;
}

// The rows lo, lo + 1, ... in the sorted order of their texts when the texts are few against the rows (a
// column of groups): each distinct text is found once in a table, the distinct texts are sorted, and the rows
// are counted out to their texts' places in their own order, which is the order OrderByKeys gives. False, with
// nothing written, when the column holds more distinct texts than that.
bool OrderByFewTexts(int lo, const std::vector<TShortSortText>& texts, int target, std::vector<int>& order,
                     TTieRuns& ties) {
  const std::size_t limit = std::max<std::size_t>(64, texts.size() / 16);
  std::size_t capacity = 128;
  while (capacity < 2 * limit) capacity *= 2;
  const int shift = 64 - std::countr_zero(capacity);
  std::vector<std::int32_t> table(capacity, -1);  // the distinct texts' numbers, by their hashes
  std::vector<TShortSortText> distinct;
  std::vector<std::uint32_t> textOf(texts.size());  // by row from lo: the number of its distinct text
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const TShortSortText& text = texts[k];
    const std::uint64_t hash = (text.head ^ (text.tail * 0x9E3779B97F4A7C15ULL)) * 0xC2B2AE3D27D4EB4FULL;
    auto at = static_cast<std::size_t>(hash >> shift);
    while (table[at] >= 0 && distinct[static_cast<std::size_t>(table[at])].Compare(text) != 0) {
      at = (at + 1) & (capacity - 1);
    }
    if (table[at] < 0) {
      if (distinct.size() == limit) return false;
      table[at] = static_cast<std::int32_t>(distinct.size());
      distinct.push_back(text);
    }
    textOf[k] = static_cast<std::uint32_t>(table[at]);
  }
  // Where each distinct text's rows start in the order.
  std::vector<std::uint32_t> sorted(distinct.size());
  std::iota(sorted.begin(), sorted.end(), 0U);
  std::sort(sorted.begin(), sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return distinct[a].Compare(distinct[b]) == -target; });
  std::vector<std::size_t> rowsOf(distinct.size(), 0);
  for (const std::uint32_t text : textOf) ++rowsOf[text];
  std::vector<std::size_t> start(distinct.size());
  std::size_t next = 0;
  for (const std::uint32_t text : sorted) {
    start[text] = next;
    if (rowsOf[text] > 1) {
      ties.runs.emplace_back(next, next + rowsOf[text]);
      ties.rows += rowsOf[text];
    }
    next += rowsOf[text];
  }
  for (std::size_t k = 0; k < texts.size(); ++k) order[start[textOf[k]]++] = lo + static_cast<int>(k);
  return true;
}

// Whether a tie in col goes on to the next column.
bool NextColumnCompared(TVxStringGrid& grid, TRealCol col) {
  const int next = col.Index() + 1;
  return grid.SortSettings()->Full && next < grid.ColCount() && !grid.IsIgnoredColumn(next);
}

// Orders each run by the next column's numbers, read for the runs' rows alone (or taken from every row's numbers
// read before, by row from lo, when there are), when that column's keys are plain numbers there; a tie goes on to
// the columns after it, and rows that tie in all keep their order.
bool OrderTiesByNumbers(TRowSortKeys& keys, TRealCol next, int lo, int target, const TTieRuns& ties,
                        const std::vector<long double>& nextNumbers, std::vector<int>& order) {
  std::vector<int> rows;
  rows.reserve(ties.rows);
  for (const auto& [from, to] : ties.runs) {
    rows.insert(rows.end(), order.begin() + static_cast<std::ptrdiff_t>(from),
                order.begin() + static_cast<std::ptrdiff_t>(to));
  }
  std::vector<long double> numbers;
  if (!nextNumbers.empty()) {
    numbers.reserve(rows.size());
    for (const int row : rows) numbers.push_back(nextNumbers[static_cast<std::size_t>(row - lo)]);
  } else if (!keys.PlainNumbersOfRows(next, rows, numbers)) {
    return false;
  }
  struct TEntry {
    long double number;
    int row;
  };
  std::vector<TEntry> run;
  std::size_t at = 0;
  for (const auto& [from, to] : ties.runs) {
    run.clear();
    for (std::size_t k = from; k < to; ++k, ++at) run.push_back(TEntry{numbers[at], rows[at]});
    std::sort(run.begin(), run.end(), [&](const TEntry& a, const TEntry& b) {
      int result = a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
      if (result == 0) result = keys.CompareFullAfter(next, TDisplRow{a.row}, TDisplRow{b.row});
      return result == 0 ? a.row < b.row : result == -target;
    });
    for (std::size_t k = from; k < to; ++k) order[k] = run[k - from].row;
  }
  return true;
}

// Orders each run of rows that tie in col by the columns after it, as a full sort does. When most rows tie (a
// sort for grouping: a few values over many rows), the next column's keys are read once for every row and
// compared in place when they are plain, rather than looked up for each comparison.
void OrderTies(TVxStringGrid& grid, TRowSortKeys& keys, TRealCol col, int lo, int target, const TTieRuns& ties,
               std::vector<int>& order, const std::vector<long double>& nextNumbers = {}) {
  if (ties.runs.empty()) return;
  const auto orderRuns = [&](const auto& compareRows) {
    for (const auto& [from, to] : ties.runs) {
      std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(to),
                       [&](int a, int b) { return compareRows(a, b) == -target; });
    }
  };
  const TRealCol next{col.Index() + 1};
  const bool nextCompared = NextColumnCompared(grid, col);
  if (nextCompared && OrderTiesByNumbers(keys, next, lo, target, ties, nextNumbers, order)) return;
  if (2 * ties.rows >= order.size() && nextCompared) {
    const auto after = [&](int a, int b) { return keys.CompareFullAfter(next, TDisplRow{a}, TDisplRow{b}); };
    const auto at = [lo](int row) { return static_cast<std::size_t>(row - lo); };
    std::vector<long double> numbers;
    if (keys.PlainNumbers(next, numbers)) {
      orderRuns([&](int a, int b) {
        const long double x = numbers[at(a)];
        const long double y = numbers[at(b)];
        return x < y ? -1 : (y < x ? 1 : after(a, b));
      });
      return;
    }
    std::vector<TShortSortText> texts;
    if (keys.PlainShortTexts(next, texts)) {
      orderRuns([&](int a, int b) {
        const int result = texts[at(a)].Compare(texts[at(b)]);
        return result != 0 ? result : after(a, b);
      });
      return;
    }
  }
  orderRuns([&](int a, int b) { return keys.CompareFullAfter(col, TDisplRow{a}, TDisplRow{b}); });
}

// The rows lo, lo + 1, ... ordered by their values, when the values name each number of a run once (the row
// indices a sort left): each row goes straight to its value's place, without a sort. False, with the order
// empty, otherwise.
bool OrderOfDistinctRun(int lo, const std::vector<std::int32_t>& values, std::vector<int>& order) {
  order.clear();
  if (values.empty()) return false;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (static_cast<std::int64_t>(*high) - *low + 1 != static_cast<std::int64_t>(values.size())) return false;
  order.assign(values.size(), -1);
  for (std::size_t k = 0; k < values.size(); ++k) {
    int& place = order[static_cast<std::size_t>(values[k] - *low)];
    if (place != -1) {
      order.clear();
      return false;
    }
    place = lo + static_cast<int>(k);
  }
  return true;
}

// Column 0 (texts and slots) taken aside while the other columns sort, and put back.
class TColumnZeroAside {
 public:
  TColumnZeroAside(TVxStringGrid* grid, bool active) : grid_(grid) {
    if (!active) return;
    for (int row = 0; row < grid->RowCount(); ++row) {
      cells_.emplace_back(grid->GetRawCellText(0, row), grid->GetRawCellObject(TRealCol{0}, TDisplRow{row}));
    }
  }
  void PutBack() {
    for (int row = 0; row < static_cast<int>(cells_.size()); ++row) {
      grid_->SetRawCellText(0, row, cells_[row].first);
      grid_->SetRawCellObject(0, row, cells_[row].second);
    }
    cells_.clear();
  }

 private:
  TVxStringGrid* grid_;
  std::vector<std::pair<std::string, fw::TObject*>> cells_;
};

}  // namespace

void TGridModel::TakeUnsortOrder(int count) {
  unsortWork_->Clear();
  for (int row = 0; row < count; ++row) unsortWork_->Add(q.RowIndexes()->GetItem(row));
}

void TGridModel::SetWorkRowCount(int count) {
  q.SetWorkRowCount(count);
}

void TGridModel::ClearWorkRows(TDisplRow first, TDisplRow last) {
  for (int row = first.Index(); row <= last.Index(); ++row) EmptyRowSlots(TDisplRow{row});
}

bool TGridModel::RowOrderAppliesInOnePass(TDisplRow firstRow, int count) {
  const int first = firstRow.Index();
  if (typeid(q) != typeid(TVxStringGrid) || first < 0 || first + count > q.RowIndexes()->Count() ||
      q.RowIndexes()->OnChange) {
    return false;
  }
  if ((q.SortSettings()->SingleColumn && q.SortSettings()->Column >= 0) ||
      (q.MouseActions()->DisjunctRowSelect() && q.Navigation()->MoveRowOnSort()) || q.ShowModified()->Enabled()) {
    return false;
  }
  // Exchanges of rows of one height change no height.
  for (int row = first + 1; row < first + count; ++row) {
    if (q.RowHeights(row) != q.RowHeights(first)) return false;
  }
  return true;
}

void TGridModel::ApplyRowOrder(TDisplRow firstRow, const std::vector<int>& order) {
  const int first = firstRow.Index();
  if (RowOrderAppliesInOnePass(firstRow, static_cast<int>(order.size()))) {
    // What the exchanges would do, done once: the row indices and the cells go to their places.
    std::vector<std::int32_t> indexes(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) indexes[k] = q.RowIndexes()->GetItem(order[k]);
    for (std::size_t k = 0; k < order.size(); ++k) q.RowIndexes()->SetItem(first + static_cast<int>(k), indexes[k]);
    PermuteRowCells(firstRow, order);
    return;
  }
  // holds[p]: whose content position p has now; at[c]: where content c is now (both from first).
  const int count = static_cast<int>(order.size());
  std::vector<int> holds(order.size());
  std::iota(holds.begin(), holds.end(), 0);
  std::vector<int> at = holds;
  for (int k = 0; k < count; ++k) {
    const int content = order[static_cast<std::size_t>(k)] - first;
    const int p = at[static_cast<std::size_t>(content)];
    if (p == k) continue;
    q.SwapRows(first + k, first + p);
    const int displaced = holds[static_cast<std::size_t>(k)];
    holds[static_cast<std::size_t>(k)] = content;
    at[static_cast<std::size_t>(content)] = k;
    holds[static_cast<std::size_t>(p)] = displaced;
    at[static_cast<std::size_t>(displaced)] = p;
  }
}

void TGridModel::RunSort(TSortKind kind) {
  TSortSettings* sort = q.SortSettings();
  const bool plain = kind == TSortKind::Plain;
  const bool byIndex = kind == TSortKind::Indexed || kind == TSortKind::NodeGroupsIndexed;
  const bool groups = kind == TSortKind::NodeGroups || kind == TSortKind::NodeGroupsIndexed;
  if (byIndex && SortIndexes()->Count() == 0) throw EVxGridError("No indexes specified for indexed sort");
  if (!byIndex && sort->Column < 0) return;
  // An open editor writes its value back before the rows move: its cell would be another row's after. A
  // check its cell never came to (a node column's cell refuses being selected) is made and ends with it: Escape
  // would otherwise put the old text into the row that comes to its place.
  q.EndEditForProgram();
  if (q.RowIndexes()->Count() != q.RowCount()) q.InitRowIndexes();
  if (plain) SortIndexes()->Clear();

  TColumnZeroAside column0(&q, sort->NormalCellsOnly && q.FixedCols() > 0);
  const int topRow = q.TopRow();
  fw::PairedScope update = q.UpdateLock();
  const bool footerVisible = q.FloatingFooter()->Visible();
  const int fixedFooters = q.FixedFooters();
  // The floating footer keeps the grid's last row for itself: shown while the work rows come and go, it would
  // carry the last data row away with it (node groups too).
  if (footerVisible) q.FloatingFooter()->SetVisible(false);

  const int count = q.RowCount();
  const int oldRow = q.Row();
  // The current row's content, wherever the exchanges and permutations of the sort (or a handler's own row
  // moves) take it: the cell store follows it as it moves the cells.
  q.CellStore().FollowRow(oldRow);
  const fw::PairedScope followed([this] { q.CellStore().FollowRow(-1); });
  // The row indices count from the identity while sorting, so that a failed sort can undo its exchanges.
  std::vector<std::int32_t> indexes(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    indexes[static_cast<std::size_t>(row)] = q.RowIndexes()->GetItem(row);
    q.RowIndexes()->SetItem(row, row);
  }
  bool workRows = false;
  bool rowsStand = false;
  try {
    const bool staleRows = LargestRowCount() - q.NumHiddenRows() > count;
    // Growing the grid may scroll (a grid of only its header rows gets its fixed rows back), and a scroll
    // handler that raises there leaves the work rows added.
    workRows = true;
    SetWorkRowCount(count + 3);
    if (staleRows) ClearWorkRows(TDisplRow{count}, TDisplRow{count + 2});
    TWithHiddenColumns widened(&q, q.NumHiddenColumns());
    if (q.Navigation()->MoveRowOnSort()) q.SetRow(plain ? count - 1 : count);

    const int last = count - 1 - fixedFooters;
    try {
      sortTarget_ = sort->Direction == sdAscending ? 1 : -1;
      if (groups) {
        SortNodeGroups(byIndex, TDisplRow{last});
      } else if (plain) {
        if (q.FixedRows() < last) QuickSortRows(TRealCol{sort->Column}, TDisplRow{q.FixedRows()}, TDisplRow{last});
      } else if (q.FixedRows() < last) {
        QuickSortRowsIndexed(0, TDisplRow{q.FixedRows()}, TDisplRow{last});
      }
    } catch (...) {
      // Every exchange made so far is undone through the row indices.
      try {
        TakeUnsortOrder(count);
        QuickSortRowIndexes(TDisplRow{0}, TDisplRow{count - 1});
      } catch (...) {
      }
      throw;
    }

    // The rows stand sorted from here on, each with its place from before the sort, whatever a handler the
    // current row's return or the row update calls does.
    for (int row = 0; row < count; ++row) {
      q.RowIndexes()->SetItem(row, indexes[static_cast<std::size_t>(q.RowIndexes()->GetItem(row))]);
    }
    rowsSorted_ = true;
    rowsStand = true;
    ClearWorkRows(TDisplRow{count}, TDisplRow{count + 2});
    if (!plain || !q.MouseActions()->DisjunctRowSelect()) {
      if (q.Navigation()->MoveRowOnSort()) {
        const int kept = q.CellStore().FollowedRow();
        q.SetRow(kept >= 0 ? kept : oldRow);
        ForgetLastUpdateRow();
      } else {
        q.SetRow(oldRow);
      }
    }
    widened.Restore();
    q.SetRowCount(count);
    workRows = false;
    if (plain && !q.Navigation()->MoveRowOnSort()) FireEvent(Completed(), q.OnRowUpdate, &q, oldRow, q.Row());
  } catch (...) {
    if (workRows) {
      ClearWorkRows(TDisplRow{count}, TDisplRow{q.RowCount() - 1});
      q.SetRowCount(count);
    }
    for (int row = 0; row < count && row < q.RowIndexes()->Count() && !rowsStand; ++row) {
      q.RowIndexes()->SetItem(row, indexes[static_cast<std::size_t>(row)]);
    }
    // The handler's exception is the one that goes on: one out of the row's return is dropped, so that the
    // frame below is still put back.
    try {
      if (q.Row() != oldRow && oldRow < q.RowCount()) q.SetRow(oldRow);
    } catch (...) {
    }
    column0.PutBack();
    if (q.Navigation()->KeepScrollOnSort()) q.SetTopRow(topRow);
    if (footerVisible) q.FloatingFooter()->SetVisible(true);
    q.SetFixedFooters(fixedFooters);
    update.Close();
    throw;
  }
  column0.PutBack();
  if (q.Navigation()->KeepScrollOnSort()) q.SetTopRow(topRow);
  if (footerVisible) q.FloatingFooter()->SetVisible(true);
  q.SetFixedFooters(fixedFooters);
  update.Close();
  if (q.FloatingFooter()->Visible() && !groups) q.RepaintFloatingFooter();
  if (plain && SearchFooterVisible(q)) q.Invalidate();
}

void TGridModel::QuickSortRows(TRealCol col, TDisplRow loRow, TDisplRow hiRow) {
  const int lo = loRow.Index();
  const int hi = hiRow.Index();
  if (lo >= hi) return;
  TRowSortKeys keys(&q, TDisplRow{lo}, TDisplRow{hi});
  const int target = sortTarget_;
  std::vector<int> order(static_cast<std::size_t>(hi - lo + 1));
  std::vector<long double> numbers;
  std::vector<TShortSortText> texts;
  // A column of texts whose ties go on to the next column has that column's numbers read in the same pass, while
  // each row's cells are at hand, unless a format handler would be asked for that column before the ties ask.
  std::vector<long double> nextNumbers;
  const TRealCol alongside{NextColumnCompared(q, col) && !q.OnGetFormat ? col.Index() + 1 : -1};
  const bool compared = !q.IsIgnoredColumn(col.Index());
  if (compared && keys.PlainNumbers(col, numbers)) {
    const auto compareNumbers = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    // Numbers that a double holds exactly (whole numbers up to 2^53, most of all) order as their doubles,
    // which are smaller and quicker to compare.
    std::vector<double> doubles(numbers.begin(), numbers.end());
    bool exact = true;
    for (std::size_t k = 0; exact && k < numbers.size(); ++k) {
      exact = static_cast<long double>(doubles[k]) == numbers[k];
    }
    const TTieRuns ties = exact ? OrderByKeys(lo, doubles, target, compareNumbers, order)
                                : OrderByKeys(lo, numbers, target, compareNumbers, order);
    OrderTies(q, keys, col, lo, target, ties, order);
  } else if (compared && keys.PlainShortTexts(col, texts, alongside, nextNumbers)) {
    TTieRuns ties;
    if (!OrderByFewTexts(lo, texts, target, order, ties)) {
      const auto compare = [](const TShortSortText& a, const TShortSortText& b) { return a.Compare(b); };
      ties = OrderByKeys(lo, texts, target, compare, order);
    }
    OrderTies(q, keys, col, lo, target, ties, order, nextNumbers);
  } else {
    std::iota(order.begin(), order.end(), lo);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys.CompareFull(col, TDisplRow{a}, TDisplRow{b}) == -target; });
  }
  ApplyRowOrder(loRow, order);
}

void TGridModel::QuickSortRowsIndexed(int depth, TDisplRow loRow, TDisplRow hiRow) {
  const int lo = loRow.Index();
  const int hi = hiRow.Index();
  if (lo >= hi) return;
  TRowSortKeys keys(&q, TDisplRow{lo}, TDisplRow{hi});
  std::vector<int> order(static_cast<std::size_t>(hi - lo + 1));
  std::iota(order.begin(), order.end(), lo);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys.CompareIndexed(depth, TDisplRow{a}, TDisplRow{b}) == -1;
  });
  ApplyRowOrder(loRow, order);
}

void TGridModel::QuickSortRowIndexes(TDisplRow loRow, TDisplRow hiRow) {
  const int lo = loRow.Index();
  const int hi = hiRow.Index();
  if (lo >= hi) return;
  TIntList* w = unsortWork_.get();
  std::vector<std::int32_t> values(static_cast<std::size_t>(hi - lo + 1));
  for (int row = lo; row <= hi; ++row) values[static_cast<std::size_t>(row - lo)] = w->GetItem(row);
  std::vector<int> order;
  if (!OrderOfDistinctRun(lo, values, order)) {
    order.resize(values.size());
    std::iota(order.begin(), order.end(), lo);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return values[static_cast<std::size_t>(a - lo)] < values[static_cast<std::size_t>(b - lo)];
    });
  }
  ApplyRowOrder(loRow, order);
  for (int row = lo; row <= hi; ++row) {
    w->SetItem(row, values[static_cast<std::size_t>(order[static_cast<std::size_t>(row - lo)] - lo)]);
  }
}

void TGridModel::SortRangeIndexed(TDisplRow lo, TDisplRow hi) {
  const int count = q.RowCount();
  SetWorkRowCount(count + 3);
  try {
    TWithHiddenColumns widened(&q, q.NumHiddenColumns());
    QuickSortRowsIndexed(0, lo, hi);
  } catch (...) {
    ClearWorkRows(TDisplRow{count}, TDisplRow{count + 2});
    SetWorkRowCount(count);
    throw;
  }
  ClearWorkRows(TDisplRow{count}, TDisplRow{count + 2});
  SetWorkRowCount(count);
}

void TGridModel::SortNodeGroups(bool indexed, TDisplRow lastDataRow) {
  // The data rows end where the sort found them ending, before its three work rows and the footer rows (which a
  // floating footer, hidden meanwhile, no longer counts as fixed).
  const int last = lastDataRow.Index();
  int deepest = 0;
  for (int row = q.FixedRows(); row <= last; ++row) {
    if (q.RowIsNode(row)) deepest = std::max(deepest, q.GetNodeLevel(row));
  }
  for (int row = q.FixedRows(); row <= last; ++row) {
    if (!q.RowIsNode(row) || q.IsNodeContracted(row) || q.GetNodeLevel(row) != deepest) continue;
    // A span counts the node's real rows, some of which a filter or the program may hide: the range is the node's
    // rows still shown (never a row below the node), ending at the last data row at the latest (never in the
    // footer or the work rows). A node of the deepest level holds no node: the next node row ends it, also where
    // the span reaches further (a program's node whose rows a grouping sorted apart, the next group's header
    // below it).
    if (q.NodeSpanOf(row) < 3) continue;
    const int realEnd = NodeRealEnd(TDisplRow{row});
    int end = row;
    while (end < last && !q.RowIsNode(end + 1) && q.DisplToRealRow(end + 1) < realEnd) ++end;
    if (end - row < 2) continue;
    if (indexed) {
      SortRangeIndexed(TDisplRow{row + 1}, TDisplRow{end});
    } else {
      QuickSortRows(TRealCol{q.SortSettings()->Column}, TDisplRow{row + 1}, TDisplRow{end});
    }
  }
}

void TVxStringGrid::UnSort() {
  // A list that no longer covers every row cannot tell where the rows were.
  if (RowIndexes()->Count() != RowCount() || RowCount() == 0) return;
  // As before a sort: the edit ends before the rows go back.
  EndEditForProgram();
  model_->TakeUnsortOrder(RowIndexes()->Count());
  model_->SetRowsSorted(false);
  TColumnZeroAside column0(this, SortSettings()->NormalCellsOnly && FixedCols() > 0);
  fw::PairedScope update = UpdateLock();
  try {
    TWithHiddenColumns widened(this, NumHiddenColumns());
    // The header and footer rows stay where they are, as a sort leaves them.
    if (model_->UnsortsShownRowsOnly()) {
      model_->QuickSortRowIndexes(TDisplRow{FixedRows()}, TDisplRow{FirstFooterRow(*this) - 1});
    } else {
      model_->UnsortRealRows();
    }
  } catch (...) {
    column0.PutBack();
    update.Close();
    throw;
  }
  column0.PutBack();
  update.Close();
}

}  // namespace ui
