#include "ui/grid/model/column_tally.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "ui/grid/model/cell_float_text.h"

namespace ui {

void TCompensatedSum::Add(long double value) {
  const long double sum = sum_ + value;
  error_ += std::fabs(sum_) >= std::fabs(value) ? (sum_ - sum) + value : (value - sum) + sum_;
  sum_ = sum;
}

void TExtremeNumbers::Add(double number) {
  held_.push_back(number);
  if (!gathered_) return;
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
  while (!gone_.empty() && !held_.empty() && gone_.front() == held_.front()) {
    std::pop_heap(held_.begin(), held_.end(), before);
    held_.pop_back();
    std::pop_heap(gone_.begin(), gone_.end(), before);
    gone_.pop_back();
  }
  if (gone_.size() < 1024 || gone_.size() * 4 < held_.size()) return;
  // What is held less what is gone, both in order.
  std::sort(held_.begin(), held_.end());
  std::sort(gone_.begin(), gone_.end());
  std::vector<double> kept;
  kept.reserve(held_.size() - gone_.size());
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
  sum_ = TCompensatedSum();
  shifted_ = false;
  shift_ = 0;
  shiftedSum_ = TCompensatedSum();
  shiftedSquares_ = TCompensatedSum();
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

bool TColumnTally::NumberOf(std::string_view text, bool own, long double& value) {
  value = 0;
  return own && ReadCellFloat(text, value);
}

void TColumnTally::AddNumber(long double value, int sign) {
  switch (kind_) {
    case fcSum:
    case fcAverage: sum_.Add(sign * value); break;
    case fcStdDev: {
      if (!shifted_) {
        shift_ = value;
        shifted_ = true;
      }
      const long double shifted = value - shift_;
      shiftedSum_.Add(sign * shifted);
      shiftedSquares_.Add(sign * shifted * shifted);
      break;
    }
    default: break;
  }
}

void TColumnTally::Add(std::string_view text, bool own) {
  ++rows_;
  if (kind_ == fcDistinct) {
    texts_.Add(text);
    return;
  }
  long double value = 0;
  const bool number = NumberOf(text, own, value);
  if (kind_ == fcMinimum || kind_ == fcMaximum) {
    if (number) extremes_.Add(static_cast<double>(value));
    return;
  }
  AddNumber(value, 1);
}

bool TColumnTally::Remove(std::string_view text, bool own) {
  if (kind_ == fcDistinct) {
    if (!texts_.Remove(text)) return false;
    --rows_;
    return true;
  }
  long double value = 0;
  const bool number = NumberOf(text, own, value);
  if (kind_ == fcMinimum || kind_ == fcMaximum) {
    if (number) extremes_.Remove(static_cast<double>(value));
    --rows_;
    return true;
  }
  AddNumber(value, -1);
  --rows_;
  return true;
}

void TColumnTally::Gathered() { extremes_.Gathered(); }

long double TColumnTally::Figure() const {
  switch (kind_) {
    case fcSum: return sum_.Value();
    case fcAverage: return rows_ > 0 ? sum_.Value() / rows_ : 0;
    case fcMinimum:
    case fcMaximum: return extremes_.Extreme();
    case fcDistinct: return texts_.Count();
    case fcStdDev: {
      if (rows_ == 0) return 0;
      // Over every data row, a row without a number adding 0 (shifted like the others).
      const long double mean = shiftedSum_.Value() / rows_;
      const long double spread = shiftedSquares_.Value() / rows_ - mean * mean;
      return spread > 0 ? std::sqrt(spread) : 0;
    }
    case fcCount: return rows_;
    default: return 0;
  }
}

}  // namespace ui
