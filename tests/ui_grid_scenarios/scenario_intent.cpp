/*
 * Follows an edit of a grid cell key by key and tells which text the cell should hold afterwards.
 * An intent starts from an editor's text and selection, or from a date or time cell's text split
 * into three numbers. Select, Type and Key then move that state as the editor would, and Changed,
 * Stored and Holds compare it with the opening state. Where an outcome can't be told, the step
 * ends in Unknown(); once known_ is false, Type and Key only log the key.
 */
#include "tests/ui_grid_scenarios/scenario_intent.h"

#include <cctype>
#include <utility>

#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "ui/foundation/text_utils.h"

namespace ui::scenarios {
namespace {

// What a text-like kind makes of a typed character: as typed, upper- or lower-cased, or only a digit.
enum class IntentCharForm { Exact, Upper, Lower, Digit };

struct IntentTextKind {
  TEditorType kind;
  IntentCharForm form;
};

constexpr IntentTextKind kIntentTextKinds[] = {
    {edNormal, IntentCharForm::Exact},    {edPassword, IntentCharForm::Exact},  {edEditBtn, IntentCharForm::Exact},
    {edUniEdit, IntentCharForm::Exact},   {edUniEditBtn, IntentCharForm::Exact}, {edUpperCase, IntentCharForm::Upper},
    {edCapital, IntentCharForm::Upper},   {edLowerCase, IntentCharForm::Lower},  {edNumeric, IntentCharForm::Digit},
    {edPositiveNumeric, IntentCharForm::Digit},
};

const IntentTextKind* IntentTextKindOf(TEditorType kind) {
  for (const IntentTextKind& row : kIntentTextKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// The fields of the program's short date format in their order: 'd', 'm', 'y' once each; empty when the format
// has another field or lacks one.
std::string DateFieldsOf(const std::string& format) {
  std::string fields;
  for (char ch : format) {
    const char field = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (field != 'd' && field != 'm' && field != 'y') continue;
    // A run of one letter counts as one field, so "dd.mm.yyyy" gives "dmy". A letter that comes
    // back later is added again and fails the check below.
    if (fields.empty() || fields.back() != field) fields += field;
  }
  const bool whole = fields.size() == 3 && fields.find('d') != std::string::npos &&
                     fields.find('m') != std::string::npos && fields.find('y') != std::string::npos;
  return whole ? fields : std::string();
}

// The fields of the program's long time format in their order: 'h', 'n', 's' once each; empty for a 12-hour
// clock or a format with another field or without one.
std::string TimeFieldsOf(const std::string& format) {
  std::string fields;
  for (char ch : format) {
    char field = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (field == 'a') return std::string();
    // Minutes may be written with 'm' or 'n', so "hh:mm:ss" also ends as "hns". Unlike the date
    // fields, only this one order is accepted.
    if (field == 'm') field = 'n';
    if (field != 'h' && field != 'n' && field != 's') continue;
    if (fields.empty() || fields.back() != field) fields += field;
  }
  return fields == "hns" ? fields : std::string();
}

// The step of a field within its range lo .. hi, wrapping at both ends.
int WrappedStep(int value, int delta, int lo, int hi) {
  const int span = hi - lo + 1;
  // The remainder of a negative number is negative in C++, hence the added span. Day 1 stepped by
  // -1 in 1 .. 31 gives -1, then 30, then 31; hour 23 stepped by 1 in 0 .. 23 gives 0.
  return lo + ((value - lo + delta) % span + span) % span;
}

}  // namespace

std::string NarrowForMessage(const std::wstring& text) {
  std::string narrow;
  for (wchar_t ch : text) narrow += ch < 128 ? static_cast<char>(ch) : '?';
  return narrow;
}

EditIntent::Model EditIntent::ModelOf(TEditorType kind) {
  // The date pickers' fields: a date's, or a time's (which the cell takes as the picker makes it).
  if (testing::FamilyOf(kind) == testing::KindFamily::DatePicker) {
    return EditorKind(kind).typed == TTypedEntry::Date ? Model::Date : Model::Time;
  }
  return IntentTextKindOf(kind) != nullptr ? Model::Text : Model::None;
}

bool EditIntent::WideKind(TEditorType kind) { return testing::FamilyOf(kind) == testing::KindFamily::UnicodeEdit; }

EditIntent EditIntent::OfText(TEditorType kind, std::wstring shown, std::size_t selStart, std::size_t selEnd) {
  EditIntent intent;
  intent.kind_ = kind;
  // A date picker kind also ends as Model::None here, since its state is fields and not text with
  // a selection.
  intent.model_ = ModelOf(kind) == Model::Text ? Model::Text : Model::None;
  intent.known_ = intent.model_ == Model::Text && selStart <= selEnd && selEnd <= shown.size();
  // Copied before the move below empties shown; Changed compares against this copy.
  intent.opened_ = shown;
  intent.text_ = std::move(shown);
  intent.selStart_ = selStart;
  intent.selEnd_ = selEnd;
  return intent;
}

// The three numbers are day, month, year for a date and hour, minute, second for a time; both
// models share the day_, month_ and year_ members in that order. With no usable format or an
// unread cell it returns before known_ is set.
EditIntent EditIntent::OfPicker(Model model, std::string fields, bool read, int first, int second, int third) {
  EditIntent intent;
  intent.kind_ = model == Model::Date ? edDateEdit : edTimeEdit;
  intent.model_ = model;
  intent.fields_ = std::move(fields);
  if (intent.fields_.empty() || !read) return intent;
  intent.day_ = intent.openedDay_ = first;
  intent.month_ = intent.openedMonth_ = second;
  intent.year_ = intent.openedYear_ = third;
  intent.known_ = true;
  return intent;
}

EditIntent EditIntent::OfDate(const std::string& cellText) {
  fw::TDateTime date = 0;
  // The text must also format back to itself. With "dd.mm.yyyy" a cell of "1.2.2024" may parse but
  // comes back as "01.02.2024", so it counts as not read.
  const bool read = fw::TryStrToDate(cellText, date) && fw::FormatDateTime("ddddd", date) == cellText;
  std::uint16_t year = 0, month = 0, day = 0;
  if (read) fw::DecodeDate(date, year, month, day);
  return OfPicker(Model::Date, DateFieldsOf(fw::FormatSettings.ShortDateFormat), read, day, month, year);
}

EditIntent EditIntent::OfTime(const std::string& cellText) {
  fw::TDateTime time = 0;
  const bool read = fw::TryStrToTime(cellText, time) && fw::FormatDateTime("tt", time) == cellText;
  std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
  if (read) fw::DecodeTime(time, hour, minute, second, millisecond);
  return OfPicker(Model::Time, TimeFieldsOf(fw::FormatSettings.LongTimeFormat), read, hour, minute, second);
}

void EditIntent::Select(std::size_t start, std::size_t end) {
  // The end is exclusive and may equal the text's length, which puts the caret after the last
  // character.
  if (model_ != Model::Text || start > end || end > text_.size()) {
    Unknown();
    return;
  }
  selStart_ = start;
  selEnd_ = end;
}

void EditIntent::Type(char ch) {
  // Logged ahead of the known_ check, so the key list stays complete after the outcome is lost.
  keys_ += std::string(keys_.empty() ? "" : ", ") + "'" + ch + "'";
  if (!known_) return;
  if (model_ != Model::Text) {
    Unknown();
    return;
  }
  const auto c = static_cast<unsigned char>(ch);
  char landed = ch;
  // The row is always found: OfText gives Model::Text only to kinds that ModelOf found in the
  // table.
  switch (IntentTextKindOf(kind_)->form) {
    case IntentCharForm::Exact:
      break;
    case IntentCharForm::Upper:
      landed = static_cast<char>(std::toupper(c));
      break;
    case IntentCharForm::Lower:
      landed = static_cast<char>(std::tolower(c));
      break;
    case IntentCharForm::Digit:
      if (std::isdigit(c) == 0) return;  // refused: the text stays as it was
      break;
  }
  // Replaces the selection, or inserts when it is empty: "abcd" with 1 .. 3 selected and 'x' typed
  // becomes "axd" with the caret at 2. The cast through unsigned char keeps a character above 127
  // from turning into a negative value.
  text_.replace(selStart_, selEnd_ - selStart_, 1, static_cast<wchar_t>(static_cast<unsigned char>(landed)));
  selEnd_ = selStart_ = selStart_ + 1;
}

void EditIntent::Key(WORD key) {
  static const char* const kNames[] = {"Left", "Up", "Right", "Down"};
  // The four arrow codes are consecutive in the order of kNames, so the distance from VK_LEFT is
  // the index.
  const std::string name = key >= VK_LEFT && key <= VK_DOWN ? kNames[key - VK_LEFT]
                           : key == VK_HOME                ? "Home"
                           : key == VK_END                 ? "End"
                           : key == VK_DELETE              ? "Delete"
                                                           : std::to_string(key);
  keys_ += (keys_.empty() ? "" : ", ") + name;
  if (!known_) return;
  if (model_ == Model::Date || model_ == Model::Time) {
    switch (key) {
      case VK_RIGHT:
        if (field_ + 1 >= static_cast<int>(fields_.size())) return Unknown();
        ++field_;
        return;
      case VK_LEFT:
        if (field_ == 0) return Unknown();
        --field_;
        return;
      case VK_UP:
        return StepDateField(1);
      case VK_DOWN:
        return StepDateField(-1);
      default:
        return Unknown();
    }
  }
  const bool selected = selStart_ != selEnd_;
  switch (key) {
    case VK_LEFT:
      // Which end of a selection the caret stands at is not shown: a caret key there is not told for sure.
      if (selected) return Unknown();
      // With nothing selected both ends are the caret and must move together. At the text's edge
      // the key does nothing and the intent stays known.
      if (selStart_ > 0) selEnd_ = --selStart_;
      return;
    case VK_RIGHT:
      if (selected) return Unknown();
      if (selEnd_ < text_.size()) selStart_ = ++selEnd_;
      return;
    // Home and End land at the same place whichever end of a selection holds the caret, so they
    // need no selection check.
    case VK_HOME:
      selStart_ = selEnd_ = 0;
      return;
    case VK_END:
      selStart_ = selEnd_ = text_.size();
      return;
    case VK_DELETE:
      if (selected) {
        text_.erase(selStart_, selEnd_ - selStart_);
      } else if (selStart_ < text_.size()) {
        text_.erase(selStart_, 1);
      }
      // After a selection is erased its old end may lie past the text, so the range is closed to
      // the caret.
      selEnd_ = selStart_;
      return;
    default:
      return Unknown();
  }
}

// Steps the current field alone; a wrap carries nothing into its neighbour, so 31 January stepped
// up becomes 1 January. Needs a non-empty fields_, which Key ensures through known_.
void EditIntent::StepDateField(int delta) {
  switch (fields_[static_cast<std::size_t>(field_)]) {
    case 'h':
      day_ = WrappedStep(day_, delta, 0, 23);
      return;
    case 'n':
      month_ = WrappedStep(month_, delta, 0, 59);
      return;
    case 's':
      year_ = WrappedStep(year_, delta, 0, 59);
      return;
    case 'd':
      day_ = WrappedStep(day_, delta, 1, fw::DaysInAMonth(year_, month_));
      return;
    case 'm':
      month_ = WrappedStep(month_, delta, 1, 12);
      // A day the new month lacks is cut to the month's last by some pickers and refused by others.
      if (day_ > fw::DaysInAMonth(year_, month_)) Unknown();
      return;
    default:
      year_ += delta;
      // A leap year's neighbours are never leap years, so one step from 29 February 2024 reaches a
      // year without that day.
      if (month_ == 2 && day_ == 29) Unknown();
      return;
  }
}

int EditIntent::DateDays() const {
  fw::TDateTime date = 0;
  return fw::TryEncodeDate(year_, month_, day_, date) ? static_cast<int>(date) : 0;
}

// Compares values, not keys pressed: Up followed by Down counts as unchanged.
bool EditIntent::Changed() const {
  if (model_ == Model::Date || model_ == Model::Time)
    return year_ != openedYear_ || month_ != openedMonth_ || day_ != openedDay_;
  return text_ != opened_;
}

// An untouched cell keeps its text exactly, with no reformatting. known_ is not consulted, so the
// result means something only while the intent is known.
std::string EditIntent::Stored(const std::string& before) const {
  if (!Changed()) return before;
  if (model_ == Model::Date) return fw::FormatDateTime("ddddd", DateDays());
  if (model_ == Model::Time) return fw::FormatDateTime("tt", fw::EncodeTime(Hour(), Minute(), Second(), 0));
  return NarrowForMessage(text_);
}

bool EditIntent::Holds(const std::string& before, const std::string& cell) const {
  // A changed wide kind is decoded and compared as wide text, because Stored turns characters
  // above 127 into '?' and could not tell them apart.
  if (!Changed() || model_ != Model::Text || !WideKind(kind_)) return cell == Stored(before);
  std::wstring wide;
  DecodeUnicodeText(cell, wide);
  return wide == text_;
}

}  // namespace ui::scenarios
