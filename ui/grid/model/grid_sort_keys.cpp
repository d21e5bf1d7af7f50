// The row comparisons of a sort over keys read once per cell: the same results as comparing the cells one by
// one, with OnGetFormat asked once per column and each cell's text read once.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "ui/grid/model/ordered_word.h"
#include "ui/grid/model/sort_keys.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

TRowSortKeys::TRowSortKeys(TVxStringGrid* grid, TDisplRow lo, TDisplRow hi)
    : grid_(grid),
      lo_(lo.Index()),
      count_(hi.Index() >= lo.Index() ? hi.Index() - lo.Index() + 1 : 0),
      lastCol_(grid->ColCount() - 2) {}

const TSortCellKey& TRowSortKeys::Key(TColumnKeys& column, TRealCol col, TDisplRow row) {
  if (column.slots.empty()) column.slots.assign(static_cast<std::size_t>(count_), -1);
  std::int32_t& slot = column.slots[static_cast<std::size_t>(row.Index() - lo_)];
  if (slot >= 0) return column.At(static_cast<std::size_t>(slot));
  if (column.count == column.blocks.size() * kBlockKeys)
    column.blocks.push_back(std::make_unique<TSortCellKey[]>(kBlockKeys));
  TSortCellKey& key = column.At(column.count);
  TSortKeyReader(grid_, col, column.format).Read(row, key);
  slot = static_cast<std::int32_t>(column.count++);
  return key;
}

TRowSortKeys::TColumnKeys& TRowSortKeys::ColumnOf(TRealCol col) {
  auto found = columns_.find(col.Index());
  if (found == columns_.end()) {
    TColumnKeys column;
    column.format = TSortKeyReader::FormatOf(grid_, col);
    found = columns_.emplace(col.Index(), std::move(column)).first;
  }
  return found->second;
}

int TRowSortKeys::CompareCells(TRealCol col, TDisplRow row1, TDisplRow row2, bool descending) {
  TColumnKeys& column = ColumnOf(col);
  const TSortCellKey& key1 = Key(column, col, row1);
  const TSortCellKey& key2 = Key(column, col, row2);
  return CompareSortKeys(grid_, col, column.format, key1, row1, key2, row2, descending);
}

int TRowSortKeys::CompareFull(TRealCol col, TDisplRow row1, TDisplRow row2) {
  // Ties go on to every following column, in the same direction.
  const bool descending = grid_->SortSettings()->Direction == sdDescending;
  for (int at = col.Index();; ++at) {
    const TRealCol compared{at};
    const int result = grid_->IsIgnoredColumn(at) ? 0 : CompareCells(compared, row1, row2, descending);
    if (result != 0 || !grid_->SortSettings()->Full || at > lastCol_) return result;
  }
}

int TRowSortKeys::CompareFullAfter(TRealCol col, TDisplRow row1, TDisplRow row2) {
  if (!grid_->SortSettings()->Full || col.Index() > lastCol_) return 0;
  return CompareFull(TRealCol{col.Index() + 1}, row1, row2);
}

bool TRowSortKeys::PlainNumbers(TRealCol col, std::vector<long double>& numbers) {
  numbers.clear();
  if (count_ == 0) return false;
  TColumnKeys& column = ColumnOf(col);
  const TSortStyle style = column.format.style;
  if (style != ssAuto && style != ssNumber && style != ssGroupedNumber && style != ssNumberOrText &&
      style != ssNumberOrTextNoCase) {
    return false;
  }
  // ssNumber and ssGroupedNumber compare every cell as a number; the automatic and number-or-text styles
  // only cells that read as numbers.
  const bool mustLookNumeric = style != ssNumber && style != ssGroupedNumber;
  // A column of plain number texts is read straight into the numbers, without a full key per cell.
  const TSortKeyReader reader(grid_, col, column.format);
  if (reader.ReadsPlainNumbers()) {
    numbers.resize(static_cast<std::size_t>(count_));
    int row = lo_;
    while (row < lo_ + count_ && reader.ReadPlainNumber(TDisplRow{row}, numbers[static_cast<std::size_t>(row - lo_)])) {
      ++row;
    }
    if (row == lo_ + count_) return true;
    numbers.clear();
  }
  numbers.reserve(static_cast<std::size_t>(count_));
  for (int row = lo_; row < lo_ + count_; ++row) {
    const TSortCellKey& key = Key(column, col, TDisplRow{row});
    if ((style == ssAuto && key.checkBox) || (mustLookNumeric && !key.numeric) || !key.numberRead || key.numberEmpty) {
      numbers.clear();
      return false;
    }
    numbers.push_back(key.number);
  }
  return true;
}

bool TRowSortKeys::PlainNumbersOfRows(TRealCol col, const std::vector<int>& rows, std::vector<long double>& numbers) {
  numbers.clear();
  const TSortKeyReader reader(grid_, col, ColumnOf(col).format);
  if (!reader.ReadsPlainNumbers()) return false;
  // The rows are read in their order in the grid: rows given in a sorted order lie all over the store. Each
  // row of the range is given once at most.
  std::vector<std::int32_t> given(static_cast<std::size_t>(count_), -1);  // by row from lo: its place in rows
  for (std::size_t k = 0; k < rows.size(); ++k) {
    given[static_cast<std::size_t>(rows[k] - lo_)] = static_cast<std::int32_t>(k);
  }
  numbers.resize(rows.size());
  for (int row = lo_; row < lo_ + count_; ++row) {
    const std::int32_t k = given[static_cast<std::size_t>(row - lo_)];
    if (k >= 0 && !reader.ReadPlainNumber(TDisplRow{row}, numbers[static_cast<std::size_t>(k)])) {
      numbers.clear();
      return false;
    }
  }
  return true;
}

void TShortSortText::Assign(std::string_view text) {
  head = OrderedWord(text, 0);
  tail = OrderedWord(text, 8) | text.size();
}

bool TRowSortKeys::PlainShortTexts(TRealCol col, std::vector<TShortSortText>& texts) {
  std::vector<long double> none;
  return PlainShortTexts(col, texts, TRealCol{-1}, none);
}

bool TRowSortKeys::PlainShortTexts(TRealCol col, std::vector<TShortSortText>& texts, TRealCol alongside,
                                   std::vector<long double>& alongsideNumbers) {
  texts.clear();
  alongsideNumbers.clear();
  if (count_ == 0) return false;
  const TSortSettings* sort = grid_->SortSettings();
  TColumnKeys& column = ColumnOf(col);
  const TSortStyle style = column.format.style;
  if (style != ssAuto && style != ssText && style != ssTextSame && style != ssTextNoCase) return false;
  // The automatic style compares a column of plain texts as ssTextNoCase with IgnoreCase, else as ssText.
  const bool folded = style == ssTextNoCase || (style == ssAuto && sort->IgnoreCase);
  // A column of plain stored texts is read straight into the texts, without a full key per cell.
  const TSortKeyReader reader(grid_, col, column.format);
  if (reader.ReadsStoredTexts()) {
    std::optional<TSortKeyReader> next;
    if (alongside.Index() >= 0) next.emplace(grid_, alongside, ColumnOf(alongside).format);
    bool withNext = next && next->ReadsPlainNumbers();
    if (withNext) alongsideNumbers.resize(static_cast<std::size_t>(count_));
    texts.resize(static_cast<std::size_t>(count_));
    int row = lo_;
    for (; row < lo_ + count_; ++row) {
      const auto at = static_cast<std::size_t>(row - lo_);
      if (!reader.ReadPlainShortText(TDisplRow{row}, folded, texts[at])) break;
      if (withNext && !next->ReadPlainNumber(TDisplRow{row}, alongsideNumbers[at])) {
        withNext = false;
        alongsideNumbers.clear();
      }
    }
    if (row == lo_ + count_) return true;
    texts.clear();
    alongsideNumbers.clear();
  }
  texts.reserve(static_cast<std::size_t>(count_));
  for (int row = lo_; row < lo_ + count_; ++row) {
    const TSortCellKey& key = Key(column, col, TDisplRow{row});
    const std::string& text = folded ? key.folded : key.text;
    const bool automaticText = style != ssAuto || (!key.checkBox && !key.numeric && !key.dateLike);
    if (!automaticText || text.size() > TShortSortText::kMaxLength || (sort->IgnoreBlanks && key.text.empty())) {
      texts.clear();
      return false;
    }
    texts.emplace_back().Assign(text);
  }
  return true;
}

int TRowSortKeys::CompareIndexed(int depth, TDisplRow row1, TDisplRow row2) {
  TSortIndexList* indexes = TGridModel::Of(*grid_).SortIndexes();
  const int last = indexes->Count() - 1;
  for (;;) {
    const auto entry = static_cast<std::uint32_t>(indexes->GetItem(depth));
    const bool descending = (entry & TSortIndexList::kDescending) != 0;
    const TRealCol col{static_cast<int>(entry & ~TSortIndexList::kDescending)};
    const int result = grid_->IsIgnoredColumn(col.Index()) ? 0 : CompareCells(col, row1, row2, descending);
    if (result == 0 && grid_->SortSettings()->Full && depth < last) {
      ++depth;
      continue;
    }
    return descending ? -result : result;
  }
}

}  // namespace ui
