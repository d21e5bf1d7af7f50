#include "framework/controls/date_time_picker.h"

#include <commctrl.h>

#include <cmath>
#include <utility>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/arith.h"

namespace fw {

namespace {

// A date's whole days with a time of day; before the epoch the time counts away from zero as the days do.
TDateTime Compose(TDateTime days, TDateTime time) { return days >= 0 ? days + time : days - time; }

SYSTEMTIME ToSystemTime(TDateTime value) {
  SYSTEMTIME st{};
  std::uint16_t ms = 0;
  DecodeDate(value, st.wYear, st.wMonth, st.wDay);
  DecodeTime(value, st.wHour, st.wMinute, st.wSecond, ms);
  return st;
}

TDateTime FromSystemTime(const SYSTEMTIME& st) {
  return Compose(EncodeDate(st.wYear, st.wMonth, st.wDay), EncodeTime(st.wHour, st.wMinute, st.wSecond, 0));
}

// The value with its milliseconds dropped.
TDateTime WholeSeconds(TDateTime value) { return FromSystemTime(ToSystemTime(value)); }

// Wine's control selects no field as it takes the focus (Windows' selects the first); Wine's ntdll says who it is.
bool PickerFocusSelectsNoField() {
  static const bool wine = [] {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return wine;
}

// A field of the control's format letters: the digits that fill it (0 for a field that takes no digits: a day's
// or a month's name, AM or PM, the era), and the first digits no second one can follow, which fill it alone (a
// day of 4 to 9, a month of 2 to 9, an hour of 3 to 9 or of 2 to 9 on a 12-hour clock, a minute or a second of 6
// to 9; none past '9').
struct PickerField {
  std::size_t width = 0;
  char fillsAlone = ':';
};

// The fields of the format, in their order.
std::vector<PickerField> PickerFieldsOf(const std::string& format) {
  std::vector<PickerField> fields;
  std::size_t i = 0;
  while (i < format.size()) {
    const char letter = format[i];
    if (letter == '\'') {
      // Quoted text, a doubled quote inside it standing for one.
      for (++i; i < format.size(); ++i) {
        if (format[i] != '\'') continue;
        if (i + 1 < format.size() && format[i + 1] == '\'') {
          ++i;
          continue;
        }
        ++i;
        break;
      }
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == letter) ++run;
    i += run;
    switch (letter) {
      case 'd': fields.push_back(run <= 2 ? PickerField{2, '4'} : PickerField{}); break;
      case 'M': fields.push_back(run <= 2 ? PickerField{2, '2'} : PickerField{}); break;
      case 'y': fields.push_back(PickerField{run <= 2 ? 2u : 4u}); break;
      case 'H': fields.push_back(PickerField{2, '3'}); break;
      case 'h': fields.push_back(PickerField{2, '2'}); break;
      case 'm':
      case 's': fields.push_back(PickerField{2, '6'}); break;
      case 't':
      case 'g': fields.push_back(PickerField{}); break;
      default: break;  // a separator
    }
  }
  return fields;
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
  SetBoundsFields(0, 0, 186, 21);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  controlStyle_.Exclude(csSetCaption);
  dateTime_ = WholeSeconds(fw::Date() + fw::Time());
}

void TDateTimePicker::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, DATETIMEPICK_CLASSA);
  if (kind_ == dtkTime) Params.Style |= DTS_TIMEFORMAT;
  if (kind_ == dtkDate && dateMode_ == dmUpDown) Params.Style |= DTS_UPDOWN;
  if (showCheckbox_) Params.Style |= DTS_SHOWNONE;
  if (parseInput_) Params.Style |= DTS_APPCANPARSE;
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TDateTimePicker::CreateWnd() {
  keyField_ = -1;
  fieldDigits_.clear();
  TWinControl::CreateWnd();
  if (!ShownFormat().empty()) SendShownFormat();
  WriteToWindow();
}

void TDateTimePicker::WriteToWindow() {
  if (!HandleAllocated()) return;
  const ValueScope<bool> own(writingWindow_, true);
  SYSTEMTIME st = ToSystemTime(dateTime_);
  SendMessageA(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
  // The time rides along with GDT_NONE: the flag alone is not taken by every implementation of the control.
  if (showCheckbox_ && !checked_) SendMessageA(Handle(), DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&st));
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
  if (kind_ == value) return;
  kind_ = value;
  RecreateWnd();
}

void TDateTimePicker::SetDateMode(TDTDateMode value) {
  if (dateMode_ == value) return;
  dateMode_ = value;
  RecreateWnd();
}

void TDateTimePicker::SetDateTime(TDateTime value) {
  if (WholeSeconds(value) != dateTime_) FinishTypedEntry();
  StoreDateTime(value);
}

void TDateTimePicker::StoreDateTime(TDateTime value) {
  dateTime_ = WholeSeconds(value);
  WriteToWindow();
}

void TDateTimePicker::FinishTypedEntry() {
  if (!std::exchange(typedEntry_, false) || !HandleAllocated() || GetFocus() != Handle()) return;
  // The native control takes a field's typing when it loses the focus; it gets the focus straight back.
  // Sent past the framework: the control is not left, and no OnExit or OnEnter fires.
  CallWindowProcA(DefWndProc(), Handle(), WM_KILLFOCUS, 0, 0);
  CallWindowProcA(DefWndProc(), Handle(), WM_SETFOCUS, 0, 0);
}

void TDateTimePicker::SelectFirstField() {
  if (!HandleAllocated() || GetFocus() != Handle()) return;
  keyField_ = 0;
  fieldDigits_.clear();
  if (!PickerFocusSelectsNoField()) return;
  // With no field selected the control's Right selects the first. Sent past the framework: no key events fire,
  // and the keys' field stays the first.
  CallWindowProcA(DefWndProc(), Handle(), WM_KEYDOWN, VK_RIGHT, 1);
  CallWindowProcA(DefWndProc(), Handle(), WM_KEYUP, VK_RIGHT, static_cast<LPARAM>(0xC0000001u));
}

TDateTimePicker::TTypedField TDateTimePicker::TypedField() const {
  const std::vector<PickerField> fields = PickerFieldsOf(ShownFormat());
  if (keyField_ < 0 || static_cast<std::size_t>(keyField_) >= fields.size()) return TTypedField::Unknown;
  const PickerField& field = fields[static_cast<std::size_t>(keyField_)];
  if (field.width == 0) return TTypedField::Unknown;
  const bool filledAlone = fieldDigits_.size() == 1 && fieldDigits_[0] >= field.fillsAlone;
  if (fieldDigits_.size() < field.width && !filledAlone) return TTypedField::Open;
  return static_cast<std::size_t>(keyField_) + 1 == fields.size() ? TTypedField::LastFilled : TTypedField::Filled;
}

// The native control keeps no record of its field that a program can read: the keys that reach it tell it.
void TDateTimePicker::FollowKeyField(const TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR: {
      const char typed = static_cast<char>(Message.WParam);
      if (typed < '0' || typed > '9') break;
      // A field filled and not left takes the next digit as the first of a new value.
      const TTypedField field = TypedField();
      if (field == TTypedField::Filled || field == TTypedField::LastFilled) fieldDigits_.clear();
      fieldDigits_ += typed;
      return;
    }
    case WM_KEYDOWN: {
      const WPARAM key = Message.WParam;
      const bool digitKey = (key >= '0' && key <= '9') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD9);
      if (digitKey || key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return;
      fieldDigits_.clear();
      if (key == VK_UP || key == VK_DOWN) return;
      // Wine's control, focused with no field selected, selects its first with Right.
      const int from = keyField_ == kNoFieldYet && key == VK_RIGHT ? -1 : keyField_;
      const int to = from + (key == VK_RIGHT ? 1 : -1);
      const bool step = key == VK_RIGHT || key == VK_LEFT;
      keyField_ = step && (from >= 0 || keyField_ == kNoFieldYet) && to >= 0 &&
                          static_cast<std::size_t>(to) < PickerFieldsOf(ShownFormat()).size()
                      ? to
                      : -1;
      return;
    }
    case WM_SETFOCUS:
      // Taken from the keyboard or the program (a press selects the field under the mouse, which no message
      // tells): Wine's control has no field selected yet, Windows' one the program cannot read.
      keyField_ = PickerFocusSelectsNoField() && !mousePressing_ ? kNoFieldYet : -1;
      fieldDigits_.clear();
      return;
    case WM_KILLFOCUS:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      break;
    default:
      return;
  }
  keyField_ = -1;
  fieldDigits_.clear();
}

TDateTime TDateTimePicker::Date() const { return static_cast<TDateTime>(Trunc(dateTime_)); }

// Typing the date still holds is taken before the parts are put together: the part kept is the one the user sees.
void TDateTimePicker::SetDate(TDateTime value) {
  if (static_cast<TDateTime>(Trunc(value)) != Date()) FinishTypedEntry();
  SetDateTime(Compose(static_cast<TDateTime>(Trunc(value)), Time()));
}

TDateTime TDateTimePicker::Time() const { return std::fabs(Frac(dateTime_)); }

void TDateTimePicker::SetTime(TDateTime value) {
  if (WholeSeconds(std::fabs(Frac(value))) != WholeSeconds(Time())) FinishTypedEntry();
  SetDateTime(Compose(Date(), std::fabs(Frac(value))));
}

void TDateTimePicker::SetFormat(const std::string& value) {
  if (value != format_) FinishTypedEntry();
  format_ = value;
  SendShownFormat();
}

void TDateTimePicker::SetDefaultFormat(const std::string& value) {
  if (defaultFormat_ == value) return;
  if (format_.empty()) FinishTypedEntry();
  defaultFormat_ = value;
  if (format_.empty()) SendShownFormat();
}

void TDateTimePicker::SendShownFormat() {
  if (!HandleAllocated()) return;
  const std::string& shown = ShownFormat();
  SendMessageA(Handle(), DTM_SETFORMATA, 0, shown.empty() ? 0 : reinterpret_cast<LPARAM>(shown.c_str()));
}

void TDateTimePicker::SetShowCheckbox(bool value) {
  if (showCheckbox_ == value) return;
  showCheckbox_ = value;
  RecreateWnd();
}

void TDateTimePicker::SetChecked(bool value) {
  if (value != checked_) FinishTypedEntry();
  checked_ = value;
  WriteToWindow();
}

void TDateTimePicker::SetParseInput(bool value) {
  if (parseInput_ == value) return;
  parseInput_ = value;
  RecreateWnd();
}

HWND TDateTimePicker::CalendarHandle() const {
  if (!HandleAllocated()) return nullptr;
  // Some implementations keep the calendar window, hidden, after it closed.
  auto calendar =
      reinterpret_cast<HWND>(SendMessageA(const_cast<TDateTimePicker*>(this)->Handle(), DTM_GETMONTHCAL, 0, 0));
  return calendar != nullptr && IsWindowVisible(calendar) ? calendar : nullptr;
}

void TDateTimePicker::Change() {
  if (OnChange) OnChange(this);
}

void TDateTimePicker::HandleNotify(TMessage& Message) {
  const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
  switch (header->code) {
    case DTN_DATETIMECHANGE: {
      const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(Message.LParam);
      // The control also reports keys, Enter and Esc among them, and focus changes that left every field as it
      // was: only a change of the value or of the box reaches OnChange.
      valueWatch_.Run(
          [&] {
            checked_ = change->dwFlags != GDT_NONE;
            if (checked_) dateTime_ = FromSystemTime(change->st);
          },
          [this] { Change(); });
      break;
    }
    case DTN_DROPDOWN:
      if (OnDropDown) OnDropDown(this);
      break;
    case DTN_CLOSEUP:
      if (OnCloseUp) OnCloseUp(this);
      break;
    case DTN_USERSTRINGA: {
      auto* input = reinterpret_cast<NMDATETIMESTRINGA*>(Message.LParam);
      TDateTime value = dateTime_;
      bool allow = false;
      if (OnUserInput) OnUserInput(this, input->pszUserString != nullptr ? input->pszUserString : "", value, allow);
      if (allow) {
        dateTime_ = WholeSeconds(value);
        checked_ = true;
        input->st = ToSystemTime(dateTime_);
        input->dwFlags = GDT_VALID;
      } else {
        input->st = ToSystemTime(dateTime_);
        input->dwFlags = checked_ ? GDT_VALID : GDT_NONE;
      }
      break;
    }
    default:
      break;
  }
  Message.Result = 0;
}

void TDateTimePicker::TakeWindowValue() {
  SYSTEMTIME st{};
  const LRESULT held = SendMessageA(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
  if (held == GDT_VALID) {
    dateTime_ = FromSystemTime(st);
    checked_ = true;
  } else if (held == GDT_NONE) {
    checked_ = false;
  }
  WriteToWindow();
}

void TDateTimePicker::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_NOTIFY) {
    HandleNotify(Message);
    return;
  }
  if (Message.Msg == DTM_SETSYSTEMTIME && !writingWindow_) {
    FinishTypedEntry();
    TWinControl::Dispatch(Message);
    if (Message.Result != 0) TakeWindowValue();
    return;
  }
  if (Message.Msg == WM_CHAR) typedEntry_ = true;
  if (Message.Msg == WM_KILLFOCUS) typedEntry_ = false;
  FollowKeyField(Message);
  const bool press = Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK ||
                     Message.Msg == WM_RBUTTONDOWN || Message.Msg == WM_MBUTTONDOWN;
  const bool pressing = std::exchange(mousePressing_, mousePressing_ || press);
  const PairedScope pressed([this, pressing] { mousePressing_ = pressing; });
  TWinControl::Dispatch(Message);
}

}  // namespace fw
