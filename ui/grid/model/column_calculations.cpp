// The column calculations the floating footer's row shows: sum, average, minimum, maximum, standard
// deviation and the number of distinct values over a range of rows, each reported to FindNotify.
#include <cmath>

#include "framework/classes/stringlist.h"
#include "ui/grid/model/string_grid.h"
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

// A range that runs past the shown data rows (the footer row excluded) numbers its rows over every real
// row, hidden ones included.
bool TGridModel::RangeHasHiddenRows(int toRow) { return toRow > q.RowCount() - q.FixedFooters() - 1; }

bool TGridModel::FooterRowCounts(int row, bool realRows) {
  const int displayRow = realRows ? q.RealToDisplRow(row) : row;
  const bool hidden = realRows && q.IsHiddenRow(row);
  const bool plainRow = !q.RowIsNode(displayRow) && !q.IsSummaryRow(displayRow);
  return plainRow || hidden || q.GroupColumn() < 0;
}

bool TGridModel::CountedFloat(int ACol, int row, bool realRows, long double& value) {
  if (!FooterRowCounts(row, realRows) || !q.IsBaseCell(ACol, realRows ? q.RealToDisplRow(row) : row)) return false;
  q.FindNotify(kCalcRow, row);
  try {
    value = realRows ? q.GetRealRowFloats(ACol, row) : q.GetFloats(ACol, row);
    return true;
  } catch (const EVxGridError&) {
    // A text that is not a number (a note, "n/a") is no figure: the footer keeps calculating the others.
    return false;
  }
}

long double TVxStringGrid::CalcColumnSum(int ACol, int FromRow, int ToRow) {
  model_->NormalizeCalcRange(FromRow, ToRow);
  const bool realRows = model_->RangeHasHiddenRows(ToRow);
  long double sum = 0;
  FindNotify(kCalcStart, FromRow);
  for (int row = FromRow; row <= ToRow; ++row) {
    long double value = 0;
    if (model_->CountedFloat(ACol, row, realRows, value)) sum += value;
  }
  FindNotify(kCalcEnd, -1);
  return sum;
}

long double TVxStringGrid::CalcColumnAverage(int ACol, int FromRow, int ToRow) {
  model_->NormalizeCalcRange(FromRow, ToRow);
  if (ToRow < FromRow) return 0;
  return CalcColumnSum(ACol, FromRow, ToRow) / (ToRow - FromRow + 1);
}

// The extreme of the figures the range holds; 0 when it holds none.
long double TGridModel::CalcColumnExtreme(int ACol, int FromRow, int ToRow, bool largest) {
  NormalizeCalcRange(FromRow, ToRow);
  const bool realRows = RangeHasHiddenRows(ToRow);
  long double result = 0;
  bool found = false;
  q.FindNotify(kCalcStart, FromRow);
  for (int row = FromRow; row <= ToRow; ++row) {
    long double value = 0;
    if (!CountedFloat(ACol, row, realRows, value)) continue;
    if (!found || (largest ? value > result : value < result)) result = value;
    found = true;
  }
  q.FindNotify(kCalcEnd, -1);
  return result;
}

long double TVxStringGrid::CalcColumnMin(int ACol, int FromRow, int ToRow) {
  return model_->CalcColumnExtreme(ACol, FromRow, ToRow, false);
}

long double TVxStringGrid::CalcColumnMax(int ACol, int FromRow, int ToRow) {
  return model_->CalcColumnExtreme(ACol, FromRow, ToRow, true);
}

// The spread of the very values the average is taken over: every row of the range, a row the sum does not
// count (no figure, a node or summary row of a grouped grid) as 0.
long double TVxStringGrid::CalcColumnStdDev(int ACol, int FromRow, int ToRow) {
  model_->NormalizeCalcRange(FromRow, ToRow);
  // An empty range has no spread (rather than the square root of 0 / 0).
  if (ToRow < FromRow) return 0;
  const long double average = CalcColumnAverage(ACol, FromRow, ToRow);
  const bool realRows = model_->RangeHasHiddenRows(ToRow);
  long double squares = 0;
  FindNotify(kCalcStart, FromRow);
  for (int row = FromRow; row <= ToRow; ++row) {
    long double value = 0;
    model_->CountedFloat(ACol, row, realRows, value);
    const long double deviation = value - average;
    squares += deviation * deviation;
  }
  FindNotify(kCalcEnd, -1);
  return std::sqrt(squares / (ToRow - FromRow + 1));
}

long double TVxStringGrid::CalcColumnDistinct(int ACol, int FromRow, int ToRow) {
  model_->NormalizeCalcRange(FromRow, ToRow);
  fw::TStringList values;
  values.SetCaseSensitive(false);
  values.SetDuplicates(fw::dupIgnore);
  values.SetSorted(true);
  FindNotify(kCalcStart, FromRow);
  for (int row = FromRow; row <= ToRow; ++row) {
    FindNotify(kCalcRow, row);
    values.Add(GetCellEx(ACol, row));
  }
  FindNotify(kCalcEnd, -1);
  return values.Count();
}

}  // namespace ui
