// The column calculations the floating footer's row shows: sum, average, minimum, maximum, standard
// deviation and the number of distinct values over a range of rows, each reported to FindNotify.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/grid/core/grid_item.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/column_tally.h"
#include "ui/grid/model/distinct_text_count.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// FindNotify's codes: a calculation starts, reads a row, ends.
constexpr int kCalcStart = 0;
constexpr int kCalcRow = 5;
constexpr int kCalcEnd = 2;

}  // namespace

void TGridModel::NormalizeCalcRange(int& fromRow, int& toRow) {
  if (fromRow != -1 && toRow != -1) return;
  fromRow = q.FixedRows();
  toRow = q.RowCount() - q.FixedFooters() - 1;
}

// A range that runs past the shown data rows (the footer row excluded) numbers its rows over every real row,
// hidden ones included.
TGridModel::TCalcRange TGridModel::CalcRange(int fromRow, int toRow) {
  NormalizeCalcRange(fromRow, toRow);
  if (toRow > q.RowCount() - q.FixedFooters() - 1) return TCalcRows<TRealRow>{TRealRow{fromRow}, TRealRow{toRow}};
  return TCalcRows<TDisplRow>{TDisplRow{fromRow}, TDisplRow{toRow}};
}

namespace {

// Each row of the range, of its kind, to visit.
template <class Visit>
void ForEachCalcRow(const TGridModel::TCalcRange& range, Visit visit) {
  std::visit(
      [&visit](const auto& rows) {
        using Row = decltype(rows.First);
        for (int row = rows.First.Index(); row <= rows.Last.Index(); ++row) visit(Row{row});
      },
      range);
}

int FirstRowOf(const TGridModel::TCalcRange& range) {
  return std::visit([](const auto& rows) { return rows.First.Index(); }, range);
}

}  // namespace

// The header rows are no data either, also the one the grid counts as normal while every normal row is gone.
bool TGridModel::IsCalcDataRow(TDisplRow row) {
  if (row.Index() < HeaderRowsKept() || row.Index() >= q.RowCount() - q.FixedFooters()) return false;
  return GroupedColumn().Index() < 0 || !IsGroupRowGraphic(q.GetCellGraphic(0, row.Index()));
}

bool TGridModel::IsCalcDataRow(TRealRow row) {
  const TGridItem* kept = hiddenRows_.FindIdx(row);
  if (kept == nullptr) return IsCalcDataRow(q.DisplOf(row));
  return GroupedColumn().Index() < 0 || !IsGroupRowGraphic(GraphicOfHiddenRow(*kept));
}

auto TGridModel::CalcDataRowTest() {
  const int from = HeaderRowsKept();
  const int end = q.RowCount() - q.FixedFooters();
  const bool grouped = GroupedColumn().Index() >= 0;
  return [this, from, end, grouped](auto row) {
    if constexpr (std::is_same_v<decltype(row), TDisplRow>) {
      if (row.Index() < from || row.Index() >= end) return false;
      if (!grouped) return true;
    }
    return IsCalcDataRow(row);
  };
}

// The number of data rows in the range: what the average and the spread are taken over.
int TGridModel::CalcDataRows(const TCalcRange& range) {
  int rows = 0;
  const auto isDataRow = CalcDataRowTest();
  ForEachCalcRow(range, [&](auto row) { rows += isDataRow(row) ? 1 : 0; });
  return rows;
}

bool TGridModel::CountedFloat(TRealCol col, TDisplRow row, long double& value) {
  if (!IsCalcDataRow(row) || !q.IsBaseCell(col.Index(), row.Index())) return false;
  q.FindNotify(kCalcRow, row.Index());
  try {
    value = q.GetFloats(col.Index(), row.Index());
    return true;
  } catch (const EVxGridError&) {
    // A text that is not a number (a note, "n/a") is no figure: the footer keeps calculating the others.
    return false;
  }
}

// A hidden row's cell is its own: the merged areas lie over the shown rows, and the shown row a hidden one would
// stand at is another row.
bool TGridModel::CountedFloat(TRealCol col, TRealRow row, long double& value) {
  if (!IsCalcDataRow(row)) return false;
  if (!q.IsHiddenRow(row.Index()) && !q.IsBaseCell(col.Index(), q.DisplOf(row).Index())) return false;
  q.FindNotify(kCalcRow, row.Index());
  try {
    value = q.GetRealRowFloats(col.Index(), row.Index());
    return true;
  } catch (const EVxGridError&) {
    return false;
  }
}

std::string TGridModel::CalcText(TRealCol col, TDisplRow row) { return q.GetCellEx(col.Index(), row.Index()); }

std::string TGridModel::CalcText(TRealCol col, TRealRow row) { return q.RealRowText(col.Index(), row.Index()); }

long double TVxStringGrid::CalcColumnSum(int ACol, int FromRow, int ToRow) {
  const TGridModel::TCalcRange rows = model_->CalcRange(FromRow, ToRow);
  long double sum = 0;
  FindNotify(kCalcStart, FirstRowOf(rows));
  ForEachCalcRow(rows, [&](auto row) {
    long double value = 0;
    if (model_->CountedFloat(TRealCol{ACol}, row, value)) sum += value;
  });
  FindNotify(kCalcEnd, -1);
  return sum;
}

// Over the data rows of the range, a row without a figure counting as 0.
long double TVxStringGrid::CalcColumnAverage(int ACol, int FromRow, int ToRow) {
  const int rows = model_->CalcDataRows(model_->CalcRange(FromRow, ToRow));
  if (rows == 0) return 0;
  return CalcColumnSum(ACol, FromRow, ToRow) / rows;
}

// The extreme of the figures the range holds; 0 when it holds none.
long double TGridModel::CalcColumnExtreme(TRealCol col, const TCalcRange& rows, bool largest) {
  long double result = 0;
  bool found = false;
  q.FindNotify(kCalcStart, FirstRowOf(rows));
  ForEachCalcRow(rows, [&](auto row) {
    long double value = 0;
    if (!CountedFloat(col, row, value)) return;
    if (!found || (largest ? value > result : value < result)) result = value;
    found = true;
  });
  q.FindNotify(kCalcEnd, -1);
  return result;
}

long double TVxStringGrid::CalcColumnMin(int ACol, int FromRow, int ToRow) {
  return model_->CalcColumnExtreme(TRealCol{ACol}, model_->CalcRange(FromRow, ToRow), false);
}

long double TVxStringGrid::CalcColumnMax(int ACol, int FromRow, int ToRow) {
  return model_->CalcColumnExtreme(TRealCol{ACol}, model_->CalcRange(FromRow, ToRow), true);
}

// The spread of the very values the average is taken over: every data row of the range, one without a figure
// (a note, a covered part of a merged cell) as 0.
long double TVxStringGrid::CalcColumnStdDev(int ACol, int FromRow, int ToRow) {
  const TGridModel::TCalcRange rows = model_->CalcRange(FromRow, ToRow);
  const int count = model_->CalcDataRows(rows);
  // An empty range has no spread (rather than the square root of 0 / 0).
  if (count == 0) return 0;
  const long double average = CalcColumnAverage(ACol, FromRow, ToRow);
  long double squares = 0;
  FindNotify(kCalcStart, FirstRowOf(rows));
  ForEachCalcRow(rows, [&](auto row) {
    if (!model_->IsCalcDataRow(row)) return;
    long double value = 0;
    model_->CountedFloat(TRealCol{ACol}, row, value);
    const long double deviation = value - average;
    squares += deviation * deviation;
  });
  FindNotify(kCalcEnd, -1);
  return std::sqrt(squares / count);
}

// The texts of the data rows of the range (the hidden ones read from their entries when the range reaches them),
// each value once (distinct_text_count.h).
long double TVxStringGrid::CalcColumnDistinct(int ACol, int FromRow, int ToRow) {
  const TGridModel::TCalcRange rows = model_->CalcRange(FromRow, ToRow);
  TDistinctTextCount values;
  FindNotify(kCalcStart, FirstRowOf(rows));
  ForEachCalcRow(rows, [&](auto row) {
    if (!model_->IsCalcDataRow(row)) return;
    FindNotify(kCalcRow, row.Index());
    values.Add(model_->CalcText(TRealCol{ACol}, row));
  });
  FindNotify(kCalcEnd, -1);
  return values.Count();
}

// The rows are read in blocks: each column's texts of a block are handed to its tally together, which looks at its
// kind once for them and has the distinct count's look-ups wait for memory together. A text the grid stores is
// read in place (nothing changes the store while the rows are read: only the plain grid's texts are read so);
// any other is copied.
void TGridModel::TallyColumns(const TCalcRange& range, std::span<const TTallied> columns) {
  if (columns.empty()) return;
  // Without merged areas a shown cell is its own base, and where the grid shows the texts it stores a column's
  // texts are read in place, uncopied.
  const bool areas = q.MergedAreaCount() > 0;
  constexpr std::size_t kBlockRows = 64;
  struct TBlock {
    bool stored = false;
    std::array<std::string_view, kBlockRows> texts;
    std::array<char, kBlockRows> own{};
    std::array<std::string, kBlockRows> copies;
  };
  std::vector<TBlock> blocks(columns.size());
  for (std::size_t k = 0; k < columns.size(); ++k) blocks[k].stored = !areas && ShowsStoredTexts(columns[k].col);
  std::size_t filled = 0;
  const auto handOver = [&] {
    for (std::size_t k = 0; k < columns.size(); ++k) {
      columns[k].tally->AddMany({blocks[k].texts.data(), filled}, {blocks[k].own.data(), filled});
    }
    filled = 0;
  };
  const auto copied = [&](std::size_t k, std::string text) {
    blocks[k].copies[filled] = std::move(text);
    return std::string_view(blocks[k].copies[filled]);
  };
  const fw::TGridCellStore& cells = q.CellStore();
  const auto readShown = [&](TDisplRow row) {
    cells.Prefetch(row.Index() + 8);
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const int col = columns[k].col.Index();
      TBlock& block = blocks[k];
      block.own[filled] = !areas || q.IsBaseCell(col, row.Index()) ? 1 : 0;
      block.texts[filled] =
          block.stored ? std::string_view(cells.Text(col, row.Index())) : copied(k, CalcText(columns[k].col, row));
    }
  };
  q.FindNotify(kCalcStart, FirstRowOf(range));
  const auto isDataRow = CalcDataRowTest();
  ForEachCalcRow(range, [&](auto row) {
    if (!isDataRow(row)) return;
    q.FindNotify(kCalcRow, row.Index());
    if constexpr (std::is_same_v<decltype(row), TRealRow>) {
      // A hidden row's cell is its own: the merged areas lie over the shown rows.
      if (hiddenRows_.FindIdx(row) != nullptr) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
          blocks[k].own[filled] = 1;
          blocks[k].texts[filled] = copied(k, CalcText(columns[k].col, row));
        }
      } else {
        readShown(q.DisplOf(row));
      }
    } else {
      readShown(row);
    }
    if (++filled == kBlockRows) handOver();
  });
  handOver();
  q.FindNotify(kCalcEnd, -1);
  for (const TTallied& column : columns) column.tally->Gathered();
}

}  // namespace ui
