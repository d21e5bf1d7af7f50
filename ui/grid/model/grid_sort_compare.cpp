// TVxStringGrid: how two cells of a column compare when rows are sorted (the style the application gives
// per column, affixes, blanks), and the row comparisons of the plain and the indexed sort.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/model/sort_keys.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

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

// The value of a decimal number text. A whole number of up to 18 digits is exact in a long double, which is
// what the library's conversion gives too; it is counted here without the conversion's big-number
// arithmetic, which allocates on every call.
long double DecimalValue(std::string_view number) {
  std::size_t at = 0;
  const bool negative = !number.empty() && number[0] == '-';
  if (!number.empty() && (number[0] == '-' || number[0] == '+')) ++at;
  const std::string_view digits = number.substr(at);
  if (!digits.empty() && digits.size() <= 18 &&
      digits.find_first_not_of("0123456789") == std::string_view::npos) {
    std::uint64_t whole = 0;
    for (const char c : digits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    const auto value = static_cast<long double>(whole);
    return negative ? -value : value;
  }
  return std::strtold(std::string(number).c_str(), nullptr);
}

// Blanks, a sign, digits, a "." with digits, an exponent, and nothing after. The value is that of the
// longest leading part that reads as a number (0 when there is none), also when the whole text does not.
bool ParseDecimal(std::string_view text, long double& value) {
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
  value = digits ? DecimalValue(text.substr(start, end - start)) : 0;
  return digits && end == n && i == n;
}

// The text a number style reads: the affixes removed, grouping separators too for ssGroupedNumber, and the
// locale's decimal separator made a ".".
std::string NumberText(const std::string& text, TSortStyle style, const TSortFormat& format) {
  std::string t = text;
  EraseFirst(t, format.suffix);
  EraseFirst(t, format.prefix);
  if (style == ssGroupedNumber) std::erase(t, fw::FormatSettings.ThousandSeparator);
  if (fw::FormatSettings.DecimalSeparator != '.') {
    const std::size_t at = t.find(fw::FormatSettings.DecimalSeparator);
    if (at != std::string::npos) t[at] = '.';
  }
  return t;
}

// ssAuto's date test: the first date separator stands second or third, between two digits.
bool DateLike(std::string_view text) {
  const std::size_t at = text.find(fw::FormatSettings.DateSeparator);
  if (at == std::string_view::npos) return false;
  const std::size_t p = at + 1;  // counted from 1
  return p > 1 && p < 4 && p < text.size() && IsDigit(text[p - 2]) && IsDigit(text[p]);
}

double DateValue(fw::TDateTime (*parse)(std::string_view), const std::string& text) {
  try {
    return parse(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// Whether the cell's check box is checked; a cell without one counts as unchecked.
bool SortCellChecked(TVxStringGrid& q, TRealCol realCol, TDisplRow cellRow) {
  const int col = realCol.Index();
  const int row = cellRow.Index();
  const TCellGraphic* graphic = q.GetCellGraphic(col, row);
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
      q.GetCheckTrue(col, row, checkTrue);
      return q.GetCellEx(col, row) == checkTrue;
    }
    default:
      return false;
  }
}

}  // namespace

int TGridModel::CompareCells(TRealCol col, TDisplRow row1, TDisplRow row2, bool descending) {
  const TSortFormat format = TSortKeyReader::FormatOf(&q, col);
  const TSortKeyReader reader(&q, col, format);
  TSortCellKey key1;
  TSortCellKey key2;
  reader.Read(row1, key1);
  reader.Read(row2, key2);
  return CompareSortKeys(&q, col, format, key1, row1, key2, row2, descending);
}

TSortFormat TSortKeyReader::FormatOf(TVxStringGrid* grid, TRealCol col) {
  const TSortSettings* sort = grid->SortSettings();
  TSortFormat format;
  format.style = sort->AutoFormat ? ssAuto : (sort->IgnoreCase ? ssTextNoCase : ssText);
  grid->GetCellFormat(col.Index(), format.style, format.prefix, format.suffix);
  return format;
}

TSortKeyReader::TSortKeyReader(TVxStringGrid* grid, TRealCol col, const TSortFormat& format)
    : grid_(grid), col_(col), format_(format) {}

void TSortKeyReader::Read(TDisplRow storeRow, TSortCellKey& key) const {
  const int row = storeRow.Index();
  const TSortSettings* sort = grid_->SortSettings();
  const TSortStyle style = format_.style;
  key.text = sort->SortOnVirtualCells ? grid_->GetCellEx(col_.Index(), row) : grid_->GetRawCellText(col_.Index(), row);
  const bool automatic = style == ssAuto;
  const bool numberOrText = style == ssNumberOrText || style == ssNumberOrTextNoCase;
  // Only a cell of one of the check-box types can be checked.
  bool mayBeChecked = false;
  if (automatic || style == ssCheckState) {
    const TCellType type = grid_->GetCellType(col_.Index(), row);
    const bool checkBox =
        type == ctCheckBox || type == ctDataCheckBox || type == ctVirtCheckBox || type == ctRowCheckBox;
    if (automatic) key.checkBox = checkBox;
    mayBeChecked = checkBox || type == ctTriStateCheckBox;
  }
  if (automatic) {
    key.dateSeparator = key.text.find(fw::FormatSettings.DateSeparator) != std::string::npos;
    key.dateLike = key.dateSeparator && DateLike(key.text);
  }
  if (automatic || numberOrText) key.numeric = IsNumber(NumericTextType(key.text));
  if (mayBeChecked) key.checked = SortCellChecked(*grid_, col_, storeRow);
  if (automatic || numberOrText || style == ssNumber || style == ssGroupedNumber) {
    const std::string t = NumberText(key.text, style, format_);
    key.numberRead = ParseDecimal(t, key.number);
    if (!key.numberRead) {
      key.numberRead = sort->SortOnVirtualCells ? key.text.empty() : grid_->GetCellEx(col_.Index(), row).empty();
    }
    key.numberEmpty = t.empty();
    if (!key.numberRead && t.empty()) key.number = 0;
  }
  if ((automatic && key.dateSeparator) || style == ssDateTime) {
    fw::TDateTime value = 0;
    if (key.text.empty() || !fw::TryStrToDateTime(key.text, value)) value = 0;
    key.date = value;
  }
  if (style == ssDateDMY || style == ssDateMDY)
    key.dayDate = DateValue(style == ssDateDMY ? &ParseDateDMY : &ParseDateMDY, key.text);
  const bool noCase = style == ssTextNoCase || style == ssNumberOrTextNoCase || (automatic && sort->IgnoreCase);
  if (noCase) key.folded = fw::UpperCase(key.text);
  if (style == ssHTMLText) key.stripped = StripHTML(grid_->GetCellEx(col_.Index(), row));
  if (style == ssWideTextNoCase) DecodeUnicodeText(grid_->GetCellEx(col_.Index(), row), key.wide);
  if (style == ssImageIndex) key.image = grid_->GetCellImageKey(col_.Index(), row);
}

bool TSortKeyReader::ReadsStoredTexts() const {
  TVxStringGrid& grid = *grid_;
  if (typeid(grid) != typeid(TVxStringGrid) || (col_ == TRealCol{0} && grid.MouseActions()->HotmailRowSelect()))
    return false;
  return !grid.SortSettings()->SortOnVirtualCells || TGridModel::Of(grid).ShowsStoredTexts(col_);
}

bool TSortKeyReader::ReadsPlainNumbers() const {
  const TSortStyle style = format_.style;
  if (style != ssAuto && style != ssNumber && style != ssGroupedNumber && style != ssNumberOrText &&
      style != ssNumberOrTextNoCase) {
    return false;
  }
  return ReadsStoredTexts();
}

bool TSortKeyReader::ReadPlainShortText(TDisplRow row, bool folded, TShortSortText& shortText) const {
  fw::TObject* object = nullptr;
  const std::string& text = grid_->CellStore().TextAndObject(col_.Index(), row.Index(), object);
  // A cell with an object may lie in a merged area or hold a check box: only its full key tells.
  if (object != nullptr || text.size() > TShortSortText::kMaxLength) return false;
  if (grid_->SortSettings()->IgnoreBlanks && text.empty()) return false;
  // The automatic style compares a text as a text only when it reads neither as a number nor as a date.
  if (format_.style == ssAuto && (IsNumber(NumericTextType(text)) || DateLike(text))) return false;
  shortText.Assign(folded ? fw::UpperCase(text) : text);
  return true;
}

bool TSortKeyReader::ReadPlainNumber(TDisplRow row, long double& number) const {
  fw::TObject* object = nullptr;
  const std::string& text = grid_->CellStore().TextAndObject(col_.Index(), row.Index(), object);
  // A cell with an object may lie in a merged area or hold a check box: only its full key tells.
  if (object != nullptr) return false;
  const TSortStyle style = format_.style;
  const bool bare = format_.prefix.empty() && format_.suffix.empty() && style != ssGroupedNumber;
  // A whole number (a minus and up to 18 digits) is an integer to every style and reads exactly: one pass.
  if (bare) {
    const std::size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
    if (digits > 0 && digits <= 18) {
      std::uint64_t whole = 0;
      std::size_t at = text.size() - digits;
      for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        whole = whole * 10 + static_cast<std::uint64_t>(text[at] - '0');
      }
      if (at == text.size()) {
        number = text[0] == '-' ? -static_cast<long double>(whole) : static_cast<long double>(whole);
        return true;
      }
    }
  }
  if (style != ssNumber && style != ssGroupedNumber && !IsNumber(NumericTextType(text))) return false;
  // A text that does not read as a number may still count as one by its display text: the full key tells.
  if (bare && fw::FormatSettings.DecimalSeparator == '.') {
    return !text.empty() && ParseDecimal(text, number);
  }
  const std::string t = NumberText(text, style, format_);
  return !t.empty() && ParseDecimal(t, number);
}

int CompareSortKeys(TVxStringGrid* grid, TRealCol col, const TSortFormat& format, const TSortCellKey& key1,
                    TDisplRow row1, const TSortCellKey& key2, TDisplRow row2, bool descending) {
  const TSortSettings* sort = grid->SortSettings();
  const TSortStyle textStyle = sort->IgnoreCase ? ssTextNoCase : ssText;
  TSortStyle style = format.style;
  if (style == ssAuto) {
    if (key1.checkBox) {
      style = ssCheckState;
    } else if (key1.numeric) {
      style = ssNumber;
    } else {
      style = key1.dateLike && key2.dateSeparator ? ssDateTime : textStyle;
    }
  }
  if (style == ssNumberOrText || style == ssNumberOrTextNoCase) {
    const bool numbers = key1.numeric && key2.numeric;
    style = numbers ? ssNumber : (style == ssNumberOrText ? ssText : ssTextNoCase);
  }

  // The texts the blank rule looks at are those the style compared.
  bool empty1 = key1.text.empty();
  bool empty2 = key2.text.empty();
  int result = 1;
  switch (style) {
    case ssText:
    case ssTextSame:
      result = OrdinalCompare(key1.text, key2.text);
      break;
    case ssTextNoCase:
      result = OrdinalCompare(key1.folded, key2.folded);
      break;
    case ssLocaleText:
      result = Sign(fw::AnsiCompareStr(key1.text, key2.text));
      break;
    case ssLocaleTextNoCase:
      result = Sign(fw::AnsiCompareText(key1.text, key2.text));
      break;
    case ssNumber:
    case ssGroupedNumber:
      empty1 = key1.numberEmpty;
      empty2 = key2.numberEmpty;
      result = !key1.numberRead && !key2.numberRead ? 0 : Sign(key1.number - key2.number);
      break;
    case ssDateTime:
      result = Sign(static_cast<long double>(key1.date) - key2.date);
      break;
    case ssDateDMY:
    case ssDateMDY:
      result = Sign(static_cast<long double>(key1.dayDate) - key2.dayDate);
      break;
    case ssCustomCompare:
      result = 0;
      FireEvent(Completed(), grid->OnCustomCompare, grid, key1.text, key2.text, result);
      break;
    case ssRawCompare:
      result = 0;
      FireEvent(Completed(), grid->OnRawCompare, grid, col.Index(), row1.Index(), row2.Index(), result);
      break;
    case ssHTMLText:
      empty1 = key1.stripped.empty();
      empty2 = key2.stripped.empty();
      result = OrdinalCompare(key1.stripped, key2.stripped);
      break;
    case ssImageIndex:
      result = key1.image > key2.image ? 1 : (key1.image < key2.image ? -1 : 0);
      break;
    case ssCheckState:
      result = key1.checked == key2.checked ? 0 : (key1.checked ? 1 : -1);
      break;
    case ssWideTextNoCase: {
      const int compared =
          CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, key1.wide.c_str(), static_cast<int>(key1.wide.size()),
                         key2.wide.c_str(), static_cast<int>(key2.wide.size()));
      result = compared == CSTR_LESS_THAN ? -1 : (compared == CSTR_GREATER_THAN ? 1 : 0);
      break;
    }
    default:
      break;
  }

  // Empty texts go to the start (blFirst) or the end (blLast) in both directions.
  if (sort->IgnoreBlanks && empty1 != empty2) {
    const int first = sort->BlankPos == blLast ? 1 : -1;
    result = empty1 ? first : -first;
    if (descending) result = -result;
  }
  return result;
}

}  // namespace ui
