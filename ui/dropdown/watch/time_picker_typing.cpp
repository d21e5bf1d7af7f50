// The time picker drop-down's typed text: reading a complete text into the time, and stepping the part
// under the caret with Up and Down.
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "framework/services/keystate.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

bool IsTimeDigit(char c) { return c >= '0' && c <= '9'; }

// 1-based position of c in text, 0 when it is not there.
int Pos(char c, const std::string& text) {
  const size_t at = text.find(c);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

bool TVxTimePickerDropDown::IsTimeDigits(const std::string& Part) {
  if (Part.empty()) return true;
  if (!IsTimeDigit(Part[0])) return false;
  return Part.size() < 2 || IsTimeDigit(Part[1]);
}

bool TVxTimePickerDropDown::HasTimeSeparators(const std::string& Text) const {
  const char separator = fw::FormatSettings.TimeSeparator;
  const int first = Pos(separator, Text);
  if (first == 0) return false;
  const std::string rest = fw::Trim(Text.substr(static_cast<size_t>(first)));
  const auto more = std::count(rest.begin(), rest.end(), separator);
  return more == (showSeconds_ ? 1 : 0);
}

bool TVxTimePickerDropDown::ReadTimeText(const std::string& Text, int& Hour, int& Minute, int& Second) {
  if (std::none_of(Text.begin(), Text.end(), IsTimeDigit)) return false;
  // A blank is a position of the mask not typed yet and reads as "0" ("1 " is ten); where that names no time
  // ("9 " would be ninety), a part typed in part is the digits typed ("9 " nine).
  return ReadTimeParts(Text, false, Hour, Minute, Second) || ReadTimeParts(Text, true, Hour, Minute, Second);
}

bool TVxTimePickerDropDown::ReadTimeParts(const std::string& Text, bool digitsTyped, int& Hour, int& Minute,
                                          int& Second) {
  const char separator = fw::FormatSettings.TimeSeparator;
  // Two or three parts of one or two digits, which the framework reads as any time text (no fraction of a
  // second, no AM or PM can come through).
  std::string text;
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t end = Text.find(separator, start);
    std::string part = Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (digitsTyped && std::any_of(part.begin(), part.end(), IsTimeDigit)) {
      part.erase(std::remove(part.begin(), part.end(), ' '), part.end());
    }
    std::replace(part.begin(), part.end(), ' ', '0');
    if (++count > 3 || part.empty() || part.size() > 2 || !IsTimeDigits(part)) return false;
    text += (count > 1 ? std::string(1, separator) : std::string()) + part;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  fw::TDateTime value = 0;
  if (count < 2 || !fw::TryStrToTime(text, value)) return false;
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  fw::DecodeTime(value, h, m, s, ms);
  Hour = h;
  Minute = m;
  Second = s;
  return true;
}

void TVxTimePickerDropDown::SetText(const std::string& Value) {
  int h = 0, m = 0, s = 0;
  if (!internalCall_ && ReadTimeText(Value, h, m, s)) {
    TVxCustomDropDown::SetText(FormatTime(h, m, s));
    return;
  }
  TVxCustomDropDown::SetText(Value);
}

void TVxTimePickerDropDown::FinishTypedTime() {
  // Only what the user typed since the text was last written: a text the program wrote that names no time
  // (its "42" shows as the seconds) stays beside the value it left, as the mask leaves it unchecked.
  if (!Modified()) return;
  int h = 0, m = 0, s = 0;
  const std::string text = Text();
  if (!ReadTimeText(text, h, m, s)) {
    // Digits that name no time of day give way to the time they did not replace, as the grid's time editor
    // keeps its value for a text it cannot read: the text shows the value again. A blank text stays.
    if (std::any_of(text.begin(), text.end(), IsTimeDigit)) ShowTime();
    return;
  }
  const std::string formatted = FormatTime(h, m, s);
  // Written as the user's edit, completed: the text the program wrote last stays the one a cancel goes back to.
  if (formatted != text) SetTextDirect(formatted);
}

void TVxTimePickerDropDown::DoExit() {
  FinishTypedTime();
  TVxCustomDropDown::DoExit();
}

void TVxTimePickerDropDown::TextChanged() {
  TVxCustomDropDown::TextChanged();
  if (internalCall_) return;
  const std::string text = Text();
  if (text.empty()) return;
  // Complete: the length of the short form, or with seconds shown that of the full form.
  const size_t length = fw::Trim(text).size();
  if (length == 5 || (showSeconds_ && length == 8)) ParseTypedTime(text);
}

void TVxTimePickerDropDown::ParseTypedTime(const std::string& Text) {
  int h = 0, m = 0, s = 0;
  // A text that names no time of day (hour above 23, minute or second above 59) leaves the time as it was.
  if (!HasTimeSeparators(Text) || !ReadTimeText(Text, h, m, s)) return;
  time_ = fw::EncodeTime(h, m, s, 0);
  PopupFollowsTime();
  const std::string formatted = FormatTime(h, m, s);
  if (formatted != Text && m == 0 && s == 0) {
    const FlagScope own(internalCall_);
    SetText(formatted);
  }
}

void TVxTimePickerDropDown::KeyDown(WORD& Key, fw::TShiftState Shift) {
  TVxCustomDropDown::KeyDown(Key, Shift);
  if (fw::IsKeyDown(VK_MENU) || Shift.Contains(fw::ssAlt) || Shift.Contains(fw::ssCtrl)) return;
  if ((Key != VK_UP && Key != VK_DOWN) || !UserMayChange()) return;
  const bool up = Key == VK_UP;
  const int caret = SelStart();
  const std::string text = Text();
  const char separator = fw::FormatSettings.TimeSeparator;
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  fw::DecodeTime(time_, h, m, s, ms);
  // A caret just before a separator belongs to the part before it.
  const int p = Pos(separator, text);
  if (caret < p) {
    SetHourPart(up ? (h == 0 ? 23 : h - 1) : (h == 23 ? 0 : h + 1));
  } else {
    const int c = caret - p;
    const int p2 = Pos(separator, text.substr(static_cast<size_t>(p)));
    if (p2 <= c && showSeconds_) {
      SetSecondPart(up ? (s == 0 ? 59 : s - 1) : (s == 59 ? 0 : s + 1));
    } else {
      SetMinutePart(up ? (m == 0 ? 59 : m - 1) : (m == 59 ? 0 : m + 1));
    }
  }
  SetSelStart(caret);
}

}  // namespace ui
