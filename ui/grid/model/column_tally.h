// What a footer figure of one column is worked out from, kept as the column's data rows come and go: each data
// row's cell is added once (its text as the figures read it), and a cell whose text changed is taken away with
// its old text and added with its new one, so a figure follows a change of one cell at the cost of that cell.
// Sums run in compensated arithmetic, so taking a number away leaves what adding the others alone gives; the
// extremes count each number's cells in an ordered map; the distinct count keeps its texts by value
// (distinct_text_count.h). The figures are those of the column calculations (model/column_calculations.cpp) over
// the same rows: the sum, the minimum and the maximum over the numbers (0 without any), the average and the
// spread over every data row (a cell without a number as 0), the number of data rows, the distinct texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "ui/grid/model/distinct_text_count.h"

namespace ui {

// The calculation kinds of a footer cell (its properties' CalcType).
enum TFooterCalc : std::uint8_t {
  fcNone = 0, fcSum = 1, fcAverage = 2, fcCount = 3, fcMinimum = 4, fcMaximum = 5, fcCustom = 7, fcDistinct = 8,
  fcStdDev = 9,
};

// A sum that keeps the rounding error of its additions apart (Neumaier's), so that adding a number and taking it
// away again leaves the sum as it was but for a last bit.
class TCompensatedSum {
 public:
  void Add(long double value);
  long double Value() const { return sum_ + error_; }

 private:
  long double sum_ = 0;
  long double error_ = 0;
};

class TColumnTally {
 public:
  TColumnTally() = default;
  // A tally for a column whose footer calculates kind, over about rows data rows.
  TColumnTally(std::uint8_t kind, std::size_t rows);
  // Whether a figure of the kind reads the cells' texts (the count and the program's own calculation do not).
  static bool ReadsTexts(std::uint8_t kind);

  std::uint8_t Kind() const { return kind_; }
  // A data row's cell: its text as the figures read it, and whether it may hold a number of its own (the part of
  // a merged cell its area covers holds none).
  void Add(std::string_view text, bool own);
  // The cell added with that text leaves; false when no such cell was added (nothing changes then).
  bool Remove(std::string_view text, bool own);
  // Every data row was added: what the first adds gathered is put in order.
  void Gathered();
  long double Figure() const;

 private:
  // The number the text adds, if any: it adds 0 to the spread's values where it holds none.
  static bool NumberOf(std::string_view text, bool own, long double& value);
  void AddNumber(long double value, int sign);

  std::uint8_t kind_ = fcNone;
  int rows_ = 0;
  TCompensatedSum sum_;
  // The spread's values shifted by the first one, which keeps their squares small where they lie close together.
  bool shifted_ = false;
  long double shift_ = 0;
  TCompensatedSum shiftedSum_;
  TCompensatedSum shiftedSquares_;
  // The extremes: each number with how many cells hold it; while the rows are first added, gathered unordered.
  std::map<long double, int> numbers_;
  std::vector<long double> gathering_;
  bool gathered_ = false;
  TDistinctTextCount texts_;
};

}  // namespace ui
