#include "ui/grid/model/column_tally.h"

#include <algorithm>
#include <cmath>

#include "ui/grid/model/cell_float_text.h"

namespace ui {

void TCompensatedSum::Add(long double value) {
  const long double sum = sum_ + value;
  error_ += std::fabs(sum_) >= std::fabs(value) ? (sum_ - sum) + value : (value - sum) + sum_;
  sum_ = sum;
}

TColumnTally::TColumnTally(std::uint8_t kind, std::size_t rows) : kind_(kind) {
  if (kind_ == fcDistinct) texts_.Reserve(rows);
  if (kind_ == fcMinimum || kind_ == fcMaximum) gathering_.reserve(rows);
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
    if (!number) return;
    if (gathered_) {
      ++numbers_[value];
    } else {
      gathering_.push_back(value);
    }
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
    if (number) {
      const auto held = numbers_.find(value);
      if (!gathered_ || held == numbers_.end()) return false;
      if (--held->second == 0) numbers_.erase(held);
    }
    --rows_;
    return true;
  }
  AddNumber(value, -1);
  --rows_;
  return true;
}

void TColumnTally::Gathered() {
  if (gathered_) return;
  gathered_ = true;
  std::sort(gathering_.begin(), gathering_.end());
  for (std::size_t i = 0; i < gathering_.size();) {
    std::size_t end = i + 1;
    while (end < gathering_.size() && gathering_[end] == gathering_[i]) ++end;
    numbers_.emplace_hint(numbers_.end(), gathering_[i], static_cast<int>(end - i));
    i = end;
  }
  gathering_ = std::vector<long double>();
}

long double TColumnTally::Figure() const {
  switch (kind_) {
    case fcSum: return sum_.Value();
    case fcAverage: return rows_ > 0 ? sum_.Value() / rows_ : 0;
    case fcMinimum: return numbers_.empty() ? 0 : numbers_.begin()->first;
    case fcMaximum: return numbers_.empty() ? 0 : numbers_.rbegin()->first;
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
