// What a footer figure of one column is worked out from, kept as the column's data rows come and go: each data
// row's cell is added once (its text as the figures read it), and a cell whose text changed is taken away with
// its old text and added with its new one, so a figure follows a change of one cell at the cost of that cell.
// Sums add whole numbers exactly and the others in compensated arithmetic, so taking a number away leaves what
// adding the others alone gives; the extremes keep the numbers in a heap, a number taken away waiting in a second
// heap until it comes to the top of the first; the distinct count keeps its texts by value
// (distinct_text_count.h). Each lies in a few blocks, so a tally of many rows is made without a block per row, and
// worked out anew in the blocks it has. The figures are those of the column calculations
// (model/column_calculations.cpp) over the same rows: the sum, the minimum and the maximum over the numbers (0
// without any), the average and the spread over every data row (a cell without a number as 0), the number of
// data rows, the distinct texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// A sum whose whole numbers add exactly, in an integer (which hands what it holds to the compensated sum where
// another would overflow it), the others compensated: most cells hold whole numbers, which add without rounding
// and without the compensation's steps.
class TNumberSum {
 public:
  void AddWhole(std::int64_t whole) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(whole_, whole, &sum)) [[unlikely]] {
      Spill(whole);
      return;
    }
    whole_ = sum;
  }
  void Add(long double value) { rest_.Add(value); }
  long double Value() const;

 private:
  // The integer's sum goes to the compensated sum, the whole number takes its place.
  void Spill(std::int64_t whole);

  std::int64_t whole_ = 0;
  TCompensatedSum rest_;
};

// The smallest (or largest) of the numbers added and not taken away again; 0 without any.
class TExtremeNumbers {
 public:
  // No number, the smallest (or largest) to keep; the room taken stays for the next numbers.
  void Reset(bool largest);
  void Reserve(std::size_t numbers) { held_.reserve(numbers); }
  // Numbers added before Gathered() wait unordered.
  void Add(double number) {
    held_.push_back(number);
    if (gathered_) Ordered();
  }
  // The number must be one added.
  void Remove(double number);
  void Gathered();
  double Extreme() const { return held_.empty() ? 0 : held_.front(); }

 private:
  bool Before(double a, double b) const { return largest_ ? a < b : a > b; }
  // The number added last takes its place in the heap.
  void Ordered();
  // The numbers taken away that stand at the top leave both heaps; when they are many, the heaps are made anew.
  void Settle();

  bool largest_ = false;
  bool gathered_ = false;
  std::vector<double> held_;
  std::vector<double> gone_;
};

class TColumnTally {
 public:
  // No row, for a column whose footer calculates kind, over about rows data rows. The room the last rows took
  // stays: a block's first touch of its pages costs more than filling it.
  void Reset(std::uint8_t kind, std::size_t rows);
  // Whether a figure of the kind reads the cells' texts (the count and the program's own calculation do not).
  static bool ReadsTexts(std::uint8_t kind);

  std::uint8_t Kind() const { return kind_; }
  // A data row's cell: its text as the figures read it, and whether it may hold a number of its own (the part of
  // a merged cell its area covers holds none).
  void Add(std::string_view text, bool own);
  // As Add for the cells of consecutive data rows (own[i] of texts[i]): the kind is looked at once for them all.
  void AddMany(std::span<const std::string_view> texts, std::span<const char> own);
  // The cell added with that text leaves; false when no such cell was added (nothing changes then).
  bool Remove(std::string_view text, bool own);
  // Every data row was added: what the first adds gathered is put in order.
  void Gathered();
  long double Figure() const;

 private:
  // A cell's number added to (sign 1) or taken away from (sign -1) the sum, or the spread's values (a cell
  // without a number adds 0 to them).
  void AddToSum(std::string_view text, bool own, int sign);
  void AddToSpread(std::string_view text, bool own, int sign);
  // The number a cell gives the extremes; false for a cell without one.
  static bool ExtremeNumberOf(std::string_view text, bool own, double& number);

  std::uint8_t kind_ = fcNone;
  int rows_ = 0;
  TNumberSum sum_;
  // The spread's values shifted by the first one, which keeps their squares small where they lie close together;
  // a whole first one shifts the whole ones that follow as an integer.
  bool shifted_ = false;
  long double shift_ = 0;
  bool wholeShift_ = false;
  std::int64_t shiftWhole_ = 0;
  TNumberSum shiftedSum_;
  TNumberSum shiftedSquares_;
  TExtremeNumbers extremes_;
  TDistinctTextCount texts_;
};

}  // namespace ui
