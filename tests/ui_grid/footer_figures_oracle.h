// The figures a grid's footer and its column calculations must give over a column's data rows, worked out
// from the texts alone: what a cell text reads as by the rules a user reads a displayed number by, and the sum,
// average, minimum, maximum, deviation and distinct count of a list of texts. Written apart from the grid's own
// reading, for the footer tests and the grid scenarios to hold the grid to.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui::testing {

// The separators of the program's number formats.
struct NumberFormat {
  char decimal = '.';
  char thousand = ',';
};

// The number a cell text reads as: blanks around it ignored; empty or a lone "-" is 0; parentheses around it or
// a "-" before it make it negative; a currency sign or other letters before the digits are passed over (the
// last character is always kept), thousand separators dropped; the reading stops at the first character that
// belongs to no number. None when what is left is no number.
inline std::optional<double> NumberOfText(const std::string& text, NumberFormat format) {
  size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  std::string rest = text.substr(begin, end - begin);
  if (rest.empty() || rest == "-") return 0.0;
  bool negative = rest.front() == '(' && rest.back() == ')';
  const auto startsNumber = [&](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == 'e' || c == 'E' || c == format.decimal ||
           c == format.thousand;
  };
  size_t at = 0;
  while (rest.size() - at >= 2 && !startsNumber(rest[at])) {
    if (rest[at] == '-') negative = true;
    ++at;
  }
  std::string digits;
  for (; at < rest.size(); ++at) {
    const char c = rest[at];
    if (c == format.thousand) continue;
    if (c == format.decimal) {
      digits += '.';
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' ||
               c == 'E') {
      digits += c;
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (negative) digits.insert(digits.begin(), '-');
  if (digits.front() == '+') digits.erase(digits.begin());
  double value = 0;
  const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The six figures of a column's data rows. The average and the deviation are over every data row, a text that is
// no number counting as 0 there; the sum, minimum and maximum over the numbers (minimum and maximum 0 when there
// is none); the distinct count over the texts, letter case aside, an empty text one of them.
struct FooterFigures {
  double sum = 0, average = 0, minimum = 0, maximum = 0, deviation = 0;
  int distinct = 0;
};

// A data row's cell as the figures read it: its text, and whether it holds a figure of its own at all (the covered
// part of a merged cell does not; its text for the distinct count is the merged area's).
struct DataCell {
  std::string text;
  bool own = true;
};

inline FooterFigures FiguresOf(const std::vector<DataCell>& cells, NumberFormat format) {
  FooterFigures f;
  std::vector<double> values;
  bool any = false;
  std::set<std::string> seen;
  for (const DataCell& cell : cells) {
    const std::optional<double> number = cell.own ? NumberOfText(cell.text, format) : std::nullopt;
    values.push_back(number.value_or(0));
    if (number) {
      f.sum += *number;
      f.minimum = any ? std::min(f.minimum, *number) : *number;
      f.maximum = any ? std::max(f.maximum, *number) : *number;
      any = true;
    }
    std::string folded = cell.text;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    seen.insert(folded);
  }
  f.distinct = static_cast<int>(seen.size());
  if (cells.empty()) return f;
  f.average = f.sum / static_cast<double>(cells.size());
  double squares = 0;
  for (const double v : values) squares += (v - f.average) * (v - f.average);
  f.deviation = std::sqrt(squares / static_cast<double>(cells.size()));
  return f;
}

inline FooterFigures FiguresOf(const std::vector<std::string>& texts, NumberFormat format) {
  std::vector<DataCell> cells;
  for (const std::string& text : texts) cells.push_back(DataCell{text, true});
  return FiguresOf(cells, format);
}

// The calculation kinds a footer cell takes (its CalcType) that the oracle works out, with their names.
struct FooterKind {
  std::uint8_t calcType;
  const char* name;
};
inline constexpr FooterKind kFooterKinds[] = {{1, "sum"},     {2, "average"},  {4, "minimum"},
                                              {5, "maximum"}, {8, "distinct"}, {9, "deviation"}};

// The figure of a kind; none for a kind the oracle does not work out (count, custom).
inline std::optional<double> FigureOfKind(const FooterFigures& f, std::uint8_t calcType) {
  switch (calcType) {
    case 1: return f.sum;
    case 2: return f.average;
    case 4: return f.minimum;
    case 5: return f.maximum;
    case 8: return static_cast<double>(f.distinct);
    case 9: return f.deviation;
    default: return std::nullopt;
  }
}

// A footer figure's text ("-12.50", with the program's decimal separator) read back; none for any other text.
inline std::optional<double> FooterFigureOf(const std::string& text, NumberFormat format) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == format.decimal) {
      plain += '.';
    } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && i == 0)) {
      plain += c;
    } else {
      return std::nullopt;
    }
  }
  double value = 0;
  const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (plain.empty() || error != std::errc() || ptr != plain.data() + plain.size()) return std::nullopt;
  return value;
}

// Whether a figure shown with two decimals is the expected one (it rounds to within half a hundredth).
inline bool ShownFigureMatches(double shown, double expected) {
  return std::fabs(shown - expected) <= 0.005 + 1e-9 * std::max(1.0, std::fabs(expected));
}

// Whether a calculated figure is the expected one, but for the rounding of the arithmetic.
inline bool CalculatedFigureMatches(double got, double expected) {
  return std::fabs(got - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

}  // namespace ui::testing
