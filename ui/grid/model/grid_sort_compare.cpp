// TVxStringGrid: how two cells of a column compare when rows are sorted (the style the application gives
// per column, affixes, blanks), and the row comparisons of the plain and the indexed sort.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

int Sign(long double difference) { return difference > 0 ? 1 : (difference < 0 ? -1 : 0); }

int OrdinalCompare(const std::string& a, const std::string& b) {
  const int result = a.compare(b);
  return result > 0 ? 1 : (result < 0 ? -1 : 0);
}

bool IsNumber(std::uint8_t kind) {
  return kind == kNumberInteger || kind == kNumberFloat || kind == kNumberScientific;
}

void EraseFirst(std::string& text, const std::string& part) {
  if (part.empty()) return;
  const std::size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
}

// Blanks, a sign, digits, a "." with digits, an exponent, and nothing after. The value is that of the
// longest leading part that reads as a number (0 when there is none), also when the whole text does not.
bool ParseDecimal(const std::string& text, long double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto digit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
  while (i < n && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t end = start;  // the end of the longest part read so far that is a number
  bool digits = false;
  while (digit(i)) {
    ++i;
    digits = true;
    end = i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (digit(i)) {
      ++i;
      digits = true;
      end = i;
    }
    if (digits && end < i) end = i;
  }
  if (digits && i < n && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (digit(j)) {
      while (digit(j)) ++j;
      i = j;
      end = j;
    }
  }
  value = digits ? std::strtold(text.substr(start, end - start).c_str(), nullptr) : 0;
  return digits && end == n && i == n;
}

double DateValue(fw::TDateTime (*parse)(std::string_view), const std::string& text) {
  try {
    return parse(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// A cell without a check box counts as unchecked.
bool TVxStringGrid::CellChecked(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr) return false;
  switch (graphic->CellType) {
    case ctCheckBox:
      return graphic->CellBoolean;
    case ctTriStateCheckBox:
      return graphic->CellCheckBoxState == fw::cbChecked;
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox: {
      std::string checkTrue;
      GetCheckTrue(col, row, checkTrue);
      return GetCellEx(col, row) == checkTrue;
    }
    default:
      return false;
  }
}

int TVxStringGrid::CompareCells(int col, int row1, int row2, bool descending) {
  TSortSettings* sort = sortSettings_.get();
  TSortStyle style = sort->AutoFormat ? ssAuto : (sort->IgnoreCase ? ssTextNoCase : ssText);
  std::string prefix;
  std::string suffix;
  GetCellFormat(col, style, prefix, suffix);
  int result = 1;

  std::string t1 = sort->SortOnVirtualCells ? GetCellEx(col, row1) : GetRawCellText(col, row1);
  std::string t2 = sort->SortOnVirtualCells ? GetCellEx(col, row2) : GetRawCellText(col, row2);
  const TSortStyle textStyle = sort->IgnoreCase ? ssTextNoCase : ssText;

  if (style == ssAuto) {
    const TCellType type = GetCellType(col, row1);
    if (type == ctCheckBox || type == ctDataCheckBox || type == ctVirtCheckBox || type == ctRowCheckBox) {
      style = ssCheckState;
    } else if (IsNumber(NumericTextType(t1))) {
      style = ssNumber;
    } else {
      style = textStyle;
      const std::size_t at = t1.find(fw::FormatSettings.DateSeparator);
      if (at != std::string::npos) {
        const std::size_t p = at + 1;  // counted from 1
        if (p > 1 && p < 4 && p < t1.size() && IsDigit(t1[p - 2]) && IsDigit(t1[p]) &&
            t2.find(fw::FormatSettings.DateSeparator) != std::string::npos) {
          style = ssDateTime;
        }
      }
    }
  }
  if (style == ssNumberOrText || style == ssNumberOrTextNoCase) {
    const bool numbers = IsNumber(NumericTextType(t1)) && IsNumber(NumericTextType(t2));
    style = numbers ? ssNumber : (style == ssNumberOrText ? ssText : ssTextNoCase);
  }

  switch (style) {
    case ssText:
    case ssTextSame:
      result = OrdinalCompare(t1, t2);
      break;
    case ssTextNoCase:
      t1 = fw::UpperCase(t1);
      t2 = fw::UpperCase(t2);
      result = OrdinalCompare(t1, t2);
      break;
    case ssLocaleText:
      result = Sign(fw::AnsiCompareStr(t1, t2));
      break;
    case ssLocaleTextNoCase:
      result = Sign(fw::AnsiCompareText(t1, t2));
      break;
    case ssNumber:
    case ssGroupedNumber: {
      std::string* texts[2] = {&t1, &t2};
      for (std::string* text : texts) {
        EraseFirst(*text, suffix);
        EraseFirst(*text, prefix);
        if (style == ssGroupedNumber) {
          std::erase(*text, fw::FormatSettings.ThousandSeparator);
        }
        if (fw::FormatSettings.DecimalSeparator != '.') {
          const std::size_t at = text->find(fw::FormatSettings.DecimalSeparator);
          if (at != std::string::npos) (*text)[at] = '.';
        }
      }
      long double v1 = 0;
      long double v2 = 0;
      const bool ok1 = ParseDecimal(t1, v1) || GetCellEx(col, row1).empty();
      const bool ok2 = ParseDecimal(t2, v2) || GetCellEx(col, row2).empty();
      if (!ok1 && !ok2) {
        result = 0;
      } else {
        if (!ok1 && t1.empty()) v1 = 0;
        if (!ok2 && t2.empty()) v2 = 0;
        result = Sign(v1 - v2);
      }
      break;
    }
    case ssDateTime: {
      fw::TDateTime d1 = 0;
      fw::TDateTime d2 = 0;
      if (t1.empty() || !fw::TryStrToDateTime(t1, d1)) d1 = 0;
      if (t2.empty() || !fw::TryStrToDateTime(t2, d2)) d2 = 0;
      result = Sign(static_cast<long double>(d1) - d2);
      break;
    }
    case ssDateDMY:
    case ssDateMDY: {
      const auto parse = style == ssDateDMY ? &ParseDateDMY : &ParseDateMDY;
      result = Sign(static_cast<long double>(DateValue(parse, t1)) - DateValue(parse, t2));
      break;
    }
    case ssCustomCompare:
      result = 0;
      if (OnCustomCompare) OnCustomCompare(this, t1, t2, result);
      break;
    case ssRawCompare:
      result = 0;
      if (OnRawCompare) OnRawCompare(this, col, row1, row2, result);
      break;
    case ssHTMLText:
      t1 = StripHTML(GetCellEx(col, row1));
      t2 = StripHTML(GetCellEx(col, row2));
      result = OrdinalCompare(t1, t2);
      break;
    case ssImageIndex: {
      const std::intptr_t k1 = GetCellImageKey(col, row1);
      const std::intptr_t k2 = GetCellImageKey(col, row2);
      result = k1 > k2 ? 1 : (k1 < k2 ? -1 : 0);
      break;
    }
    case ssCheckState: {
      const bool c1 = CellChecked(col, row1);
      const bool c2 = CellChecked(col, row2);
      result = c1 == c2 ? 0 : (c1 ? 1 : -1);
      break;
    }
    case ssWideTextNoCase: {
      std::wstring w1;
      std::wstring w2;
      DecodeUnicodeText(GetCellEx(col, row1), w1);
      DecodeUnicodeText(GetCellEx(col, row2), w2);
      const int compared = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, w1.c_str(),
                                          static_cast<int>(w1.size()), w2.c_str(), static_cast<int>(w2.size()));
      result = compared == CSTR_LESS_THAN ? -1 : (compared == CSTR_GREATER_THAN ? 1 : 0);
      break;
    }
    default:
      break;
  }

  // Empty texts go to the start (blFirst) or the end (blLast) in both directions.
  if (sort->IgnoreBlanks && (t1.empty() != t2.empty())) {
    const int first = sort->BlankPos == blLast ? 1 : -1;
    result = t1.empty() ? first : -first;
    if (descending) result = -result;
  }
  return result;
}

int TVxStringGrid::CompareRowsFull(int col, int row1, int row2) {
  // Ties go on to every following column, in the same direction.
  const bool descending = sortSettings_->Direction == sdDescending;
  const int lastCol = ColCount() - 2;
  int result = 0;
  for (;;) {
    result = IsIgnoredColumn(col) ? 0 : CompareCells(col, row1, row2, descending);
    if (result != 0 || !sortSettings_->Full || col > lastCol) return result;
    ++col;
  }
}

int TVxStringGrid::CompareRowsIndexed(int depth, int row1, int row2) {
  const int last = sortIndexes_->Count() - 1;
  for (;;) {
    const auto entry = static_cast<std::uint32_t>(sortIndexes_->GetItem(depth));
    const bool descending = (entry & TSortIndexList::kDescending) != 0;
    const int col = static_cast<int>(entry & ~TSortIndexList::kDescending);
    const int result = IsIgnoredColumn(col) ? 0 : CompareCells(col, row1, row2, descending);
    if (result == 0 && sortSettings_->Full && depth < last) {
      ++depth;
      continue;
    }
    return descending ? -result : result;
  }
}

}  // namespace ui
