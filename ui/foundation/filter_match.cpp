/*
 * Decides whether a text satisfies a filter condition made of wildcard patterns and comparisons
 * joined by operators and groups. MatchFilterCondition splits the condition at operators outside
 * quotes, hands each operand through MatchFilterOperand to MatchPattern and combines the results
 * strictly from left to right. MatchPattern tries the ">" and "<" bounds, compared as numbers,
 * dates or bytes, before the wildcard walk. TFilterCondition does the splitting once and keeps the
 * steps, so one condition can be tested against many values; its walk and its combining must stay
 * the same as MatchFilterCondition's.
 */
#include "ui/foundation/filter_match.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>

#include "framework/rtl/ansicase.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

// Bounds are cut to this length when read, and both sides are cut to it when compared as bytes, so
// texts that differ only later count as equal.
constexpr std::size_t kMaxBound = 255;
// The opening parenthesis is listed with the operators so that the search also stops at a group.
constexpr std::string_view kSeparators = "&|;^(";

// A zero character ends the text, as it ends the texts this language was made for.
std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// A complete conversion of a normalised number text ("." as decimal point).
bool TryNumber(std::string_view text, double& value) {
  const std::string trimmed = fw::Trim(text);
  if (trimmed.empty()) return false;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // from_chars takes a leading minus but no plus, so the plus is skipped here.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "12" is a number and "12a" is not.
  return error == std::errc() && end == last;
}

int CompareBytes(std::string_view a, std::string_view b) {
  a = a.substr(0, kMaxBound);
  b = b.substr(0, kMaxBound);
  // The bytes decide first and the length only on a tie, so "10a" comes before "9a" and "ab"
  // before "abc".
  const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (common != 0) return common;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The bound of a comparison clause, starting right after its ">" or "<" (and "=").
std::string BoundText(std::string_view pattern, std::size_t start, bool blankEndsInQuotes) {
  // Quotes let a bound hold blanks and operators, and the closing quote is dropped at the end.
  // From a quoted New York the bound is New York when blankEndsInQuotes is false and just New when
  // it is true; MatchPattern passes false for ">" and true for "<".
  std::size_t i = start;
  while (i < pattern.size() && pattern[i] == ' ') ++i;
  std::string bound;
  int quotes = 0;
  if (i < pattern.size() && pattern[i] == '"') {
    ++quotes;
    ++i;
  }
  for (; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool even = quotes % 2 == 0;
    if (c == ' ' && (even || blankEndsInQuotes)) break;
    if ((c == '&' || c == '|') && even) break;
    if (c == '"') ++quotes;
    bound += c;
  }
  if (!bound.empty() && bound.back() == '"') bound.pop_back();
  return bound.substr(0, kMaxBound);
}

// Compares the value with a bound: by number when both are numbers and neither a date, else by date when
// both are dates, else by bytes. <0, 0, >0 as value is below, equal to or above the bound.
int CompareWithBound(std::string_view value, std::string_view bound) {
  double valueNumber = 0, boundNumber = 0;
  fw::TDateTime valueDate = 0, boundDate = 0;
  // Dates are recognised first because a date can pass for a number: where "." is the thousand
  // separator, "01.02.2024" normalises to "01022024".
  const bool valueIsDate = ParseFilterDateTime(value, valueDate);
  const bool boundIsDate = ParseFilterDateTime(bound, boundDate);
  if (TryNumber(NormalizeNumberText(value), valueNumber) && TryNumber(NormalizeNumberText(bound), boundNumber) &&
      !valueIsDate && !boundIsDate) {
    return valueNumber < boundNumber ? -1 : valueNumber > boundNumber ? 1 : 0;
  }
  if (valueIsDate && boundIsDate) return valueDate < boundDate ? -1 : valueDate > boundDate ? 1 : 0;
  return CompareBytes(value, bound);
}

// The wildcard walk: "!" negates, quotes are skipped, "*" tries every tail, "?" takes one character.
bool WildcardWalk(std::string_view pattern, std::string_view value, bool& negate) {
  std::size_t p = 0, v = 0;
  while (p < pattern.size()) {
    const char c = pattern[p];
    if (c == '!') {
      // The mark only sets the flag and the walk goes on with the next character; the caller turns
      // the result round.
      negate = true;
      ++p;
      continue;
    }
    if (c == '"') {
      ++p;
      continue;
    }
    if (c == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      const std::string_view rest = pattern.substr(p);
      const std::string_view remaining = value.substr(v);
      // A rest of plain characters matches the value's end alone.
      if (rest.find_first_of("*?!\"") == std::string_view::npos) return remaining.ends_with(rest);
      // Tails are tried from the shortest up. For "*b?" against "abc" the rest is "b?": the empty
      // tail and "c" fail, then "bc" matches.
      for (std::size_t tail = 0; tail <= remaining.size(); ++tail) {
        if (WildcardWalk(rest, remaining.substr(remaining.size() - tail), negate)) return true;
      }
      return false;
    }
    // The value is used up while the pattern still asks for a character.
    if (v >= value.size()) return false;
    if (c != '?' && c != value[v]) return false;
    ++p;
    ++v;
  }
  // The pattern must cover the whole value, so an empty pattern matches only an empty value.
  return v == value.size();
}

}  // namespace

// Drops the thousand separators and turns the decimal separator into the "." TryNumber expects.
// With "." for thousands and "," for decimals, "1.234,5" becomes "1234.5".
std::string NormalizeNumberText(std::string_view S) {
  std::string result;
  for (const char c : S) {
    if (c == fw::FormatSettings.ThousandSeparator) continue;
    result += c == fw::FormatSettings.DecimalSeparator ? '.' : c;
  }
  return result;
}

// Position counts from 1, so "a&b" gives 2 for the "&", and it is -1 when nothing is found. An odd
// count of quotes means inside, so an unclosed quote hides the rest of the text.
char FindCharOutsideQuotes(std::string_view CharSet, std::string_view S, int& Position) {
  int quotes = 0;
  for (std::size_t i = 0; i < S.size(); ++i) {
    if (S[i] == '"') ++quotes;
    if (quotes % 2 == 0 && CharSet.find(S[i]) != std::string_view::npos) {
      Position = static_cast<int>(i) + 1;
      return S[i];
    }
  }
  Position = -1;
  return '\0';
}

// Only quoted blanks survive, so a condition must quote a text with blanks to match it: unquoted,
// New York becomes NewYork.
std::string RemoveBlanksOutsideQuotes(std::string_view S) {
  std::string result;
  int quotes = 0;
  for (const char c : S) {
    if (c == '"') ++quotes;
    if (c == ' ' && quotes % 2 == 0) continue;
    result += c;
  }
  return result;
}

// The group ends at the ")" that brings the two counts level: "(a|b)&c" gives 5, counted from 1,
// and "((a)b)" gives 6. An unclosed group gives 0.
int MatchingParenPosition(std::string_view S) {
  int open = 0, close = 0;
  for (std::size_t i = 0; i < S.size(); ++i) {
    if (S[i] == '(') ++open;
    if (S[i] == ')' && ++close == open) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool ParseFilterDateTime(std::string_view S, fw::TDateTime& DT) {
  const std::string format = fw::UpperCase(fw::FormatSettings.ShortDateFormat);
  const char separator = fw::FormatSettings.DateSeparator;
  // The fields in the order their letters appear in the short date format.
  std::array<std::pair<std::size_t, char>, 3> order = {
      std::pair{format.find('D'), 'D'}, std::pair{format.find('M'), 'M'}, std::pair{format.find('Y'), 'Y'}};
  // Sorting by position puts the fields in the order they are typed: with "dd/mm/yyyy" the day
  // comes first, with "mm/dd/yyyy" the month.
  std::stable_sort(order.begin(), order.end());

  const std::size_t first = S.find(separator);
  if (first == std::string_view::npos) return false;
  const std::string_view rest = S.substr(first + 1);
  const std::size_t second = rest.find(separator);
  if (second == std::string_view::npos) return false;
  // The third field may carry the time after a blank: "31/12/2024 08:30" leaves "2024" here and
  // "08:30" in timeText. It is cut before parts takes a view of it, as that view must see the
  // shortened text.
  std::string third = fw::Trim(rest.substr(second + 1));
  std::string timeText;
  const std::size_t blank = third.find(' ');
  if (blank != std::string::npos) {
    timeText = fw::Trim(std::string_view(third).substr(blank + 1));
    third.resize(blank);
  }
  const std::string_view parts[3] = {S.substr(0, first), rest.substr(0, second), third};
  int day = 0, month = 0, year = 0;
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    if (!TryWord(parts[i], value)) return false;
    (order[i].second == 'D' ? day : order[i].second == 'M' ? month : year) = value;
  }
  // A rough check of the limits; TryEncodeDate decides whether the day exists in that month.
  if (day > 31 || month > 12) return false;
  fw::TDateTime date = 0;
  if (!fw::TryEncodeDate(year, month, day, date)) return false;
  if (timeText.empty()) {
    // DT is written only on success, so a caller's value survives a text that is no date.
    DT = date;
    return true;
  }

  const char timeSeparator = fw::FormatSettings.TimeSeparator;
  const std::size_t hourEnd = timeText.find(timeSeparator);
  if (hourEnd == std::string::npos) return false;
  int hour = 0, minute = 0, secondValue = 0;
  if (!TryWord(std::string_view(timeText).substr(0, hourEnd), hour) || hour > 23) return false;
  const std::string_view afterHour = std::string_view(timeText).substr(hourEnd + 1);
  const std::size_t minuteEnd = afterHour.find(timeSeparator);
  // Seconds may be left out and then count as 0, but the hour and minute are required once there
  // is a time.
  if (minuteEnd == std::string_view::npos) {
    if (!TryWord(afterHour, minute)) return false;
  } else if (!TryWord(afterHour.substr(0, minuteEnd), minute) ||
             !TryWord(afterHour.substr(minuteEnd + 1), secondValue) || secondValue > 60) {
    return false;
  }
  if (minute > 59) return false;
  fw::TDateTime time = 0;
  if (!fw::TryEncodeTime(hour, minute, secondValue, 0, time)) return false;
  DT = date + time;
  return true;
}

bool MatchPattern(std::string_view Pattern, std::string_view Value) {
  // Both texts are cut at a zero character before anything is searched, so what follows it can
  // neither match nor act as an operator.
  const std::string_view pattern = UpToZero(Pattern);
  const std::string_view value = UpToZero(Value);
  bool greaterPresent = false, lessPresent = false;
  bool greater = true, less = true;  // a clause not evaluated counts as holding

  // Only the first ">" and the first "<" are read, so a pattern carries at most one bound in each
  // direction.
  const std::size_t gt = pattern.find('>');
  if (gt != std::string_view::npos) {
    const bool inclusive = gt + 1 < pattern.size() && pattern[gt + 1] == '=';
    const int order = CompareWithBound(value, BoundText(pattern, gt + (inclusive ? 2 : 1), false));
    greater = inclusive ? order >= 0 : order > 0;
    greaterPresent = true;
  }
  const std::size_t lt = pattern.find('<');
  if (lt != std::string_view::npos) {
    const bool inclusive = lt + 1 < pattern.size() && pattern[lt + 1] == '=';
    const int order = CompareWithBound(value, BoundText(pattern, lt + (inclusive ? 2 : 1), true));
    less = inclusive ? order <= 0 : order < 0;
    lessPresent = true;
  }
  if (pattern.find('!') != std::string_view::npos) greaterPresent = lessPresent = true;

  const auto has = [&pattern](char c) { return pattern.find(c) != std::string_view::npos; };
  if (has('^') && (greaterPresent || lessPresent)) return greater || less;
  // A range given in one pattern needs both bounds: ">5&<10" holds for 7 and fails for 12.
  // MatchFilterCondition splits at an unquoted "&" beforehand, so it passes such bounds on singly.
  if (has('&') && greaterPresent && lessPresent) return greater && less;
  // A bound that holds settles the match. One that fails falls through to the wildcard walk, where
  // "<" and ">" are ordinary characters.
  if (has('>') && greater) return true;
  if (has('<') && less) return true;

  bool negate = false;
  const bool matched = WildcardWalk(pattern, value, negate);
  return negate ? !matched : matched;
}

bool MatchFilterOperand(std::string_view Operand, std::string_view Value, bool CaseSensitive) {
  if (CaseSensitive) return MatchPattern(Operand, Value);
  // Both sides are upper-cased, so the comparisons and the wildcard walk can work on exact
  // characters.
  return MatchPattern(fw::AnsiUpperCase(Operand), fw::AnsiUpperCase(Value));
}

bool MatchFilterCondition(std::string_view Condition, std::string_view Value, bool CaseSensitive) {
  std::string condition = RemoveBlanksOutsideQuotes(fw::Trim(Condition));
  // A leading "=" adds nothing, so "=abc" means the same as "abc".
  if (!condition.empty() && condition[0] == '=') condition.erase(0, 1);

  bool result = true;
  // Holds the operator in front of the operand now being read; zero marks the first operand, which
  // sets the result instead of joining it.
  char pending = '\0';
  const auto combine = [&result, &pending](bool operand) {
    switch (pending) {
      case '\0': result = operand; break;
      case '&': result = result && operand; break;
      case '(': break;  // the empty operand after a group
      // The "|", ";" and "^" operators all join as "or". There is no precedence: "a|b&c" is read
      // as (a|b)&c, so the value "a" fails on the last step.
      default: result = result || operand; break;
    }
  };

  for (;;) {
    int position = -1;
    const char separator = FindCharOutsideQuotes(kSeparators, condition, position);
    if (position == -1) break;
    // For "(a|b)&c" the group ends at 5, "a|b" is matched by recursion and "&c" remains. The next
    // round finds "&" at 1 with an empty operand before it, which combine ignores because "(" is
    // pending, and then "c" is joined by "&".
    if (condition[0] == '(') {
      // A group up to its matching ")"; without one, the rest of the condition is the group.
      const int close = MatchingParenPosition(condition);
      const std::size_t end = close > 0 ? static_cast<std::size_t>(close) : condition.size();
      const std::string inside = condition.substr(1, close > 0 ? end - 2 : std::string::npos);
      combine(MatchFilterCondition(inside, Value, CaseSensitive));
      condition.erase(0, end);
    } else {
      combine(MatchFilterOperand(std::string_view(condition).substr(0, static_cast<std::size_t>(position) - 1),
                                 Value, CaseSensitive));
      condition.erase(0, static_cast<std::size_t>(position));
    }
    pending = separator;
  }
  // What is left after the last operator is an operand too, so a condition without operators is
  // matched here as a whole.
  combine(MatchFilterOperand(condition, Value, CaseSensitive));
  return result;
}

// One operand or group together with the operator that stands before it; steps_ holds them in
// reading order.
struct TFilterCondition::TStep {
  char pending = '\0';
  // The operand as MatchPattern takes it (upper-cased without CaseSensitive), or the group.
  std::string operand;
  // Without comparisons or negation an operand is a wildcard pattern alone.
  bool wildcardOnly = false;
  std::unique_ptr<TFilterCondition> group;
};

TFilterCondition::TFilterCondition(std::string_view Condition, bool CaseSensitive)
    : text_(Condition), caseSensitive_(CaseSensitive) {
  // The same walk as MatchFilterCondition's, which depends on the condition alone.
  std::string condition = RemoveBlanksOutsideQuotes(fw::Trim(Condition));
  if (!condition.empty() && condition[0] == '=') condition.erase(0, 1);
  const auto operand = [CaseSensitive](std::string_view text) {
    return CaseSensitive ? std::string(text) : fw::AnsiUpperCase(text);
  };
  char pending = '\0';
  for (;;) {
    int position = -1;
    const char separator = FindCharOutsideQuotes(kSeparators, condition, position);
    if (position == -1) break;
    TStep step;
    step.pending = pending;
    if (condition[0] == '(') {
      const int close = MatchingParenPosition(condition);
      const std::size_t end = close > 0 ? static_cast<std::size_t>(close) : condition.size();
      // The group gets the condition's original letters and prepares its own operands with the
      // same case rule, so one prepared value serves all levels.
      step.group = std::make_unique<TFilterCondition>(
          condition.substr(1, close > 0 ? end - 2 : std::string::npos), CaseSensitive);
      condition.erase(0, end);
    } else {
      step.operand = operand(std::string_view(condition).substr(0, static_cast<std::size_t>(position) - 1));
      condition.erase(0, static_cast<std::size_t>(position));
    }
    steps_.push_back(std::move(step));
    pending = separator;
  }
  TStep last;
  last.pending = pending;
  last.operand = operand(condition);
  steps_.push_back(std::move(last));
  for (TStep& step : steps_) {
    // The zero character is in the set, hence the explicit length of 4: an operand holding one
    // must go through MatchPattern, which cuts it there.
    step.wildcardOnly = !step.group && step.operand.find_first_of(std::string_view("<>!\0", 4)) == std::string::npos;
  }
}

// Defaulted here, where TStep is complete, since destroying the steps needs its definition.
TFilterCondition::~TFilterCondition() = default;

bool TFilterCondition::Matches(std::string_view Value) const {
  // The value is upper-cased once, and groups are then called through MatchesPrepared, which does
  // not repeat it.
  if (caseSensitive_) return MatchesPrepared(Value);
  return MatchesPrepared(fw::AnsiUpperCase(Value));
}

bool TFilterCondition::MatchesPrepared(std::string_view value) const {
  bool result = true;
  for (const TStep& step : steps_) {
    bool operand = false;
    if (step.group) {
      operand = step.group->MatchesPrepared(value);
    } else if (step.wildcardOnly) {
      // The flag can be ignored afterwards: an operand with "!" is not wildcardOnly, so the walk
      // cannot set it.
      bool negate = false;
      operand = WildcardWalk(step.operand, UpToZero(value), negate);
    } else {
      operand = MatchPattern(step.operand, value);
    }
    // These cases must give the same results as combine in MatchFilterCondition.
    switch (step.pending) {
      case '\0': result = operand; break;
      case '&': result = result && operand; break;
      case '(': break;  // the empty operand after a group
      default: result = result || operand; break;
    }
  }
  return result;
}

}  // namespace ui
