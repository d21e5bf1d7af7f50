/*
 * Keeps running totals for one footer column and turns them into its figure. Reset picks the kind,
 * and AddMany sends the cells to the accumulator that kind uses, if any: a sum, a pair of heaps, a
 * set of texts, or sums of shifted values and their squares. For the extremes, Gathered must run
 * after the first adds and before a removal or a reading. Remove undoes an addition in the same
 * accumulator, and Figure works the result out from it and the row count.
 */
#include "ui/grid/model/column_tally.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "ui/grid/model/cell_float_text.h"

namespace ui {

namespace {

// Whole values shifted by a whole first one add their squares exactly below this size; the others as the
// compensated sums take them.
constexpr std::int64_t kSquaredWhole = std::int64_t{1} << 31;

}  // namespace

void TCompensatedSum::Add(long double value) {
  const long double sum = sum_ + value;
  // The part lost to rounding is recovered from the operand of larger size. Adding 1 to 1e40
  // leaves sum_ at 1e40 and puts 1 in error_; taking 1e40 away then still gives 1.
  error_ += std::fabs(sum_) >= std::fabs(value) ? (sum_ - sum) + value : (value - sum) + sum_;
  sum_ = sum;
}

void TNumberSum::Spill(std::int64_t whole) {
  // The overflowing addition left whole_ untouched, so its old sum moves over before the new
  // number replaces it.
  rest_.Add(static_cast<long double>(whole_));
  whole_ = whole;
}

long double TNumberSum::Value() const {
  // A copy takes the integer part, so reading the value changes nothing and later whole numbers
  // still add exactly.
  TCompensatedSum all = rest_;
  all.Add(static_cast<long double>(whole_));
  return all.Value();
}

void TExtremeNumbers::Ordered() {
  // push_heap needs all but the last number to be a heap already, which holds only once Gathered()
  // has run.
  std::push_heap(held_.begin(), held_.end(), [this](double a, double b) { return Before(a, b); });
  Settle();
}

void TExtremeNumbers::Remove(double number) {
  gone_.push_back(number);
  std::push_heap(gone_.begin(), gone_.end(), [this](double a, double b) { return Before(a, b); });
  Settle();
}

void TExtremeNumbers::Gathered() {
  gathered_ = true;
  std::make_heap(held_.begin(), held_.end(), [this](double a, double b) { return Before(a, b); });
}

void TExtremeNumbers::Settle() {
  const auto before = [this](double a, double b) { return Before(a, b); };
  // Each turn drops one equal pair, so duplicates survive. For a minimum over 2, 5 and 7, taking 5
  // away only queues it; taking 2 away then drops 2 and 5 from both heaps and leaves 7.
  while (!gone_.empty() && !held_.empty() && gone_.front() == held_.front()) {
    std::pop_heap(held_.begin(), held_.end(), before);
    held_.pop_back();
    std::pop_heap(gone_.begin(), gone_.end(), before);
    gone_.pop_back();
  }
  // Rebuilding waits for 1024 queued numbers that are also a quarter of those held, which spreads
  // its cost over many removals.
  if (gone_.size() < 1024 || gone_.size() * 4 < held_.size()) return;
  // What is held less what is gone, both in order.
  std::sort(held_.begin(), held_.end());
  std::sort(gone_.begin(), gone_.end());
  std::vector<double> kept;
  kept.reserve(held_.size() - gone_.size());
  // set_difference needs both ranges ascending, whichever extreme is kept, and respects repeats:
  // three 4s less one leave two.
  std::set_difference(held_.begin(), held_.end(), gone_.begin(), gone_.end(), std::back_inserter(kept));
  held_ = std::move(kept);
  gone_.clear();
  std::make_heap(held_.begin(), held_.end(), before);
}

void TExtremeNumbers::Reset(bool largest) {
  largest_ = largest;
  gathered_ = false;
  held_.clear();
  gone_.clear();
}

void TColumnTally::Reset(std::uint8_t kind, std::size_t rows) {
  kind_ = kind;
  rows_ = 0;
  sum_ = TNumberSum();
  shifted_ = false;
  shift_ = 0;
  wholeShift_ = false;
  shiftWhole_ = 0;
  shiftedSum_ = TNumberSum();
  shiftedSquares_ = TNumberSum();
  extremes_.Reset(kind == fcMaximum);
  texts_.Clear();
  if (kind_ == fcDistinct) texts_.Reserve(rows);
  if (kind_ == fcMinimum || kind_ == fcMaximum) extremes_.Reserve(rows);
}

bool TColumnTally::ReadsTexts(std::uint8_t kind) {
  switch (kind) {
    case fcSum:
    case fcAverage:
    case fcMinimum:
    case fcMaximum:
    case fcDistinct:
    case fcStdDev: return true;
    default: return false;
  }
}

void TColumnTally::AddToSum(std::string_view text, bool own, int sign) {
  if (!own) return;
  std::int64_t whole = 0;
  long double value = 0;
  if (ReadCellWhole(text, whole)) {
    sum_.AddWhole(sign * whole);
  } else if (ReadCellFloat(text, value)) {
    sum_.Add(sign * value);
  }
}

void TColumnTally::AddToSpread(std::string_view text, bool own, int sign) {
  // A cell without a number is a whole 0.
  std::int64_t whole = 0;
  long double value = 0;
  const bool isWhole = !own || ReadCellWhole(text, whole) || !ReadCellFloat(text, value);
  // The first value fixes the shift until Reset, even if its cell is later removed, because both
  // sums are relative to it.
  if (!shifted_) {
    shifted_ = true;
    wholeShift_ = isWhole;
    shiftWhole_ = whole;
    shift_ = isWhole ? static_cast<long double>(whole) : value;
  }
  if (isWhole && wholeShift_) {
    const std::int64_t shifted = whole - shiftWhole_;
    // Below this bound a square stays under 2^62 and fits the integer.
    if (shifted > -kSquaredWhole && shifted < kSquaredWhole) {
      shiftedSum_.AddWhole(sign * shifted);
      shiftedSquares_.AddWhole(sign * shifted * shifted);
      return;
    }
  }
  const long double shifted = (isWhole ? static_cast<long double>(whole) : value) - shift_;
  shiftedSum_.Add(sign * shifted);
  shiftedSquares_.Add(sign * shifted * shifted);
}

void TColumnTally::Add(std::string_view text, bool own) {
  const char owns = own ? 1 : 0;
  AddMany({&text, 1}, {&owns, 1});
}

bool TColumnTally::ExtremeNumberOf(std::string_view text, bool own, double& number) {
  if (!own) return false;
  std::int64_t whole = 0;
  long double value = 0;
  if (ReadCellWhole(text, whole)) {
    // Adding and removing convert to double alike, so a removed number compares equal to the one
    // held.
    number = static_cast<double>(whole);
  } else if (ReadCellFloat(text, value)) {
    number = static_cast<double>(value);
  } else {
    return false;
  }
  return true;
}

// Each kind's loop reads whole numbers in place and adds them as integers; any other text takes the general way.
void TColumnTally::AddMany(std::span<const std::string_view> texts, std::span<const char> own) {
  rows_ += static_cast<int>(texts.size());
  switch (kind_) {
    case fcDistinct: texts_.AddMany(texts); break;
    case fcMinimum:
    case fcMaximum:
      for (std::size_t i = 0; i < texts.size(); ++i) {
        std::int64_t whole = 0;
        double number = 0;
        if (own[i] != 0 && ReadCellWhole(texts[i], whole)) {
          extremes_.Add(static_cast<double>(whole));
        } else if (ExtremeNumberOf(texts[i], own[i] != 0, number)) {
          extremes_.Add(number);
        }
      }
      break;
    case fcSum:
    case fcAverage:
      for (std::size_t i = 0; i < texts.size(); ++i) {
        std::int64_t whole = 0;
        if (own[i] != 0 && ReadCellWhole(texts[i], whole)) {
          sum_.AddWhole(whole);
        } else {
          AddToSum(texts[i], own[i] != 0, 1);
        }
      }
      break;
    case fcStdDev:
      for (std::size_t i = 0; i < texts.size(); ++i) {
        // A cell without a number is a whole 0.
        std::int64_t whole = 0;
        // The first cell fails this test and goes through AddToSpread, which sets the shift.
        if (shifted_ && wholeShift_ && (own[i] == 0 || ReadCellWhole(texts[i], whole))) {
          const std::int64_t shifted = whole - shiftWhole_;
          if (shifted > -kSquaredWhole && shifted < kSquaredWhole) {
            shiftedSum_.AddWhole(shifted);
            shiftedSquares_.AddWhole(shifted * shifted);
            continue;
          }
        }
        AddToSpread(texts[i], own[i] != 0, 1);
      }
      break;
    default: break;
  }
}

bool TColumnTally::Remove(std::string_view text, bool own) {
  switch (kind_) {
    case fcDistinct:
      // Only the distinct count can tell that a text was never added; the other kinds rely on the
      // caller passing the old text and own flag.
      if (!texts_.Remove(text)) return false;
      break;
    case fcMinimum:
    case fcMaximum: {
      double number = 0;
      if (ExtremeNumberOf(text, own, number)) extremes_.Remove(number);
      break;
    }
    case fcSum:
    case fcAverage: AddToSum(text, own, -1); break;
    case fcStdDev: AddToSpread(text, own, -1); break;
    default: break;
  }
  --rows_;
  return true;
}

void TColumnTally::Gathered() { extremes_.Gathered(); }

long double TColumnTally::Figure() const {
  switch (kind_) {
    case fcSum: return sum_.Value();
    // Rows without a number still count in the divisor: 4, a word and 8 average 12 / 3 = 4.
    case fcAverage: return rows_ > 0 ? sum_.Value() / rows_ : 0;
    case fcMinimum:
    case fcMaximum: return extremes_.Extreme();
    case fcDistinct: return texts_.Count();
    case fcStdDev: {
      if (rows_ == 0) return 0;
      // Over every data row, a row without a number adding 0 (shifted like the others).
      const long double mean = shiftedSum_.Value() / rows_;
      // The mean of the squares less the square of the mean, which the shift does not alter. 1000,
      // 1002 and 1004 are held as 0, 2 and 4: 20 / 3 - 2 * 2 is about 2.67, its root about 1.63.
      const long double spread = shiftedSquares_.Value() / rows_ - mean * mean;
      // Rounding can bring the spread of nearly equal values just below 0, where the root would be
      // NaN.
      return spread > 0 ? std::sqrt(spread) : 0;
    }
    case fcCount: return rows_;
    default: return 0;
  }
}

}  // namespace ui
