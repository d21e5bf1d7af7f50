/*
 * Runs an edit box whose text is the value: an integer, float, date or time that can be typed or
 * stepped. The value getters parse the text at each call, and the setters clamp and write it back,
 * so no separate current number has to be kept in step. The embedded button and the arrow and page
 * keys meet in IncrementValue and DecrementValue, which choose by spinType_. Typed characters are
 * filtered by AcceptsChar, while the range is enforced by the setters and on leaving the control.
 * Resize places the button and then narrows the text area to what remains.
 */
#include "ui/controls/spin_edit.h"

#include <algorithm>
#include <cctype>

#include "framework/controls/messages.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/rtl/ansicase.h"
#include "framework/rtl/floattext.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/text_utils.h"
#include "framework/services/beep.h"
#include "framework/rtl/clock.h"
#include "framework/services/keystate.h"

namespace ui {

namespace {

constexpr int kButtonWidth = 15;
constexpr int kButtonHeight = 17;
// Bit 22 of a key message's LParam is bit 0x40 of the scan code. The keypad's point key (0x53) has
// it, the main keyboard's period (0x34) does not.
constexpr LPARAM kKeypadScanBit = 0x400000;

int CountOf(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

// The height of a font's characters on the screen.
int CharHeight(HFONT font) {
  // Measures on the screen's device context, so the edit needs no window of its own yet. The font
  // is declared after the context and is thus deselected before the context is released.
  fw::WindowDC screen(nullptr);
  fw::SelectedObject selected(screen.Get(), font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Get(), &metrics);
  return metrics.tmHeight;
}

}  // namespace

// Returns a position counted from 1, or 0 for none, while N is an index counted from 0. A result
// can therefore be passed back as N to search just behind the hit: in "10:20:30" the first ":"
// gives 3, and searching from 3 gives 6. A negative N counts as 0, one past the end finds nothing.
int PosAfter(const std::string& Sub, const std::string& Text, int N) {
  if (N < 0) N = 0;
  if (static_cast<std::size_t>(N) > Text.size()) return 0;
  const std::size_t at = Text.find(Sub, static_cast<std::size_t>(N));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

fw::TDateTime AddYears(int N, fw::TDateTime Date) {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  fw::DecodeDate(Date, year, month, day);
  const int newYear = year + N;
  // 29 February into a year without it lands on the 28th, as month steps keep the day valid.
  const int newDay = std::min<int>(day, fw::DaysInAMonth(newYear, month));
  // EncodeDate yields whole days, so the fraction that holds the time of day is cut off here and
  // added back.
  const fw::TDateTime timeOfDay = Date - static_cast<double>(static_cast<long long>(Date));
  return fw::EncodeDate(newYear, month, newDay) + timeOfDay;
}

TAsgSpinEdit::TAsgSpinEdit(fw::TComponent* AOwner) : fw::TCustomMaskEdit(AOwner) {
  // Windows honours the formatting rectangle sent by SetEditRect only in a multi-line edit.
  SetMultiLine(true);
  button_ = fw::Create<TAsgSpinButton>(this);
  button_->SetBounds(0, 0, kButtonWidth, kButtonHeight);
  button_->SetVisible(true);
  // A click on an arrow then puts the focus into this edit.
  button_->SetFocusControl(this);
  button_->OnUpClick = [this](fw::TObject* Sender) { UpClick(Sender); };
  button_->OnDownClick = [this](fw::TObject* Sender) { DownClick(Sender); };
  button_->SetParent(this);
  // For a date control "0" stands for no date yet: DateValue reads it as the current moment.
  SetText("0");
}

// ---- values ------------------------------------------------------------------------------------------

int TAsgSpinEdit::ClampIntValue(int value) const {
  // Equal limits switch the check off, so a range cannot pin the value to a single number. With
  // limits 1 and 10, 0 becomes 1 and 12 becomes 10. The float and date versions follow the same
  // rule.
  if (MaxValue == MinValue) return value;
  if (value <= MinValue) return MinValue;
  if (value >= MaxValue) return MaxValue;
  return value;
}

double TAsgSpinEdit::ClampFloatValue(double value) const {
  if (MaxFloatValue == MinFloatValue) return value;
  if (value <= MinFloatValue) return MinFloatValue;
  if (value >= MaxFloatValue) return MaxFloatValue;
  return value;
}

// Serves times too, so for a time control the limits are fractions of a day, 0.5 being noon.
fw::TDateTime TAsgSpinEdit::ClampDateValue(fw::TDateTime value) const {
  if (MaxDateValue == MinDateValue) return value;
  if (value <= MinDateValue) return MinDateValue;
  if (value >= MaxDateValue) return MaxDateValue;
  return value;
}

// Empty text reads as 0 even if that is below MinValue, whereas text that is no integer reads as
// MinValue. With a range of 5 to 10, emptying the box and leaving it writes 5.
int TAsgSpinEdit::Value() {
  const std::string text = fw::Trim(Text());
  if (text.empty()) return 0;
  std::int32_t value = 0;
  return fw::TryStrToInt(text, value) ? value : MinValue;
}

void TAsgSpinEdit::SetValue(int value) {
  SetText(fw::IntToStr(ClampIntValue(value)));
  if (!EditorEnabled) SelectAll();
}

double TAsgSpinEdit::FloatValue() {
  double value = 0;
  // Text that is no number reads the float minimum (the integer minimum would mix the two ranges).
  return fw::TryStrToFloat(fw::Trim(Text()), value) ? value : MinFloatValue;
}

void TAsgSpinEdit::SetFloatValue(double value) {
  const double clamped = ClampFloatValue(value);
  // A precision of 2 writes 3.14159 as 3.14; 0 means no fixed number of decimals.
  SetText(precision_ != 0 ? fw::FloatToStrF(clamped, fw::ffFixed, 15, precision_) : fw::FloatToStr(clamped));
}

fw::TDateTime TAsgSpinEdit::DateValue() {
  const std::string text = fw::Trim(Text());
  // Stepping an empty date control thus starts from today. The time of day in Now is lost when the
  // setter writes the date alone.
  if (text.empty() || text == "0") return fw::Now();
  fw::TDateTime value = 0;
  return fw::TryStrToDate(text, value) ? value : MinDateValue;
}

void TAsgSpinEdit::SetDateValue(fw::TDateTime value) {
  dateValue_ = value;
  // During loading the value is just stored, since the limits may not have been read yet; Loaded
  // writes it as text afterwards.
  if (ComponentState().Contains(fw::csLoading)) return;
  WriteKeepingCaret(fw::DateToStr(ClampDateValue(value)));
}

fw::TDateTime TAsgSpinEdit::TimeValue() {
  fw::TDateTime value = 0;
  // Text that is no time reads as 0, which is midnight, not as a minimum.
  return fw::TryStrToTime(fw::Trim(Text()), value) ? value : 0;
}

void TAsgSpinEdit::SetTimeValue(fw::TDateTime value) {
  timeValue_ = value;
  if (ComponentState().Contains(fw::csLoading)) return;
  const fw::TDateTime clamped = ClampDateValue(value);
  // In this format nn stands for minutes.
  WriteKeepingCaret(ShowSeconds ? fw::TimeToStr(clamped) : fw::FormatDateTime("h:nn", clamped));
}

// StepDate and StepTime choose the field by the caret, so the caret must survive the new text, or
// a second step would change another field. It is cut back to the end when the text got shorter.
void TAsgSpinEdit::WriteKeepingCaret(const std::string& text) {
  const int caret = SelStart();
  SetText(text);
  SetSelStart(std::min(caret, static_cast<int>(text.size())));
  SetSelLength(0);
}

// Reading and rewriting the value converts the text to the new type's form. With a precision of 2,
// "5" turns into "5.00" on the change to sptFloat.
void TAsgSpinEdit::SetSpinType(TAsgSpinType value) {
  spinType_ = value;
  switch (value) {
    case sptNormal: SetValue(Value()); break;
    case sptFloat: SetFloatValue(FloatValue()); break;
    case sptDate: SetDateValue(DateValue()); break;
    case sptTime: SetTimeValue(TimeValue()); break;
  }
}

void TAsgSpinEdit::SetPrecision(int value) {
  precision_ = value;
  if (spinType_ == sptFloat) SetFloatValue(FloatValue());
}

void TAsgSpinEdit::SetDirection(TSpinDirection value) {
  direction_ = value;
  button_->SetDirection(value);
  // The width goes up by one and back so that a resize happens, which lets Resize place the button
  // with its new width.
  SetWidth(Width() + 1);
  SetWidth(Width() - 1);
}

void TAsgSpinEdit::SetEditAlign(TEditAlign value) {
  editAlign_ = value;
  // The alignment is a window style given in CreateParams, so an existing window has to be created
  // anew.
  if (HandleAllocated()) RecreateWnd();
}

void TAsgSpinEdit::SetSpinFlat(bool value) { button_->SetFlat(value); }

void TAsgSpinEdit::SetSpinTransparent(bool value) {
  button_->SetTransparent(value);
  SetWidth(Width() + 1);
  SetWidth(Width() - 1);
}

void TAsgSpinEdit::SetIsWinXP(bool value) {
  isWinXP_ = value;
  button_->SetIsWinXP(value);
}

void TAsgSpinEdit::Loaded() {
  fw::TCustomMaskEdit::Loaded();
  // The text must come from the stored value first, because SetSpinType below reads the text
  // again, clamps it and writes it back. The base Loaded has to run before that, since
  // SetDateValue and SetTimeValue write nothing while loading.
  if (spinType_ == sptDate) SetText(fw::DateToStr(dateValue_));
  if (spinType_ == sptTime) SetText(ShowSeconds ? fw::TimeToStr(timeValue_) : fw::FormatDateTime("h:nn", timeValue_));
  SetSpinType(spinType_);
}

// ---- steps -------------------------------------------------------------------------------------------

void TAsgSpinEdit::IncrementValue(bool Page) {
  if (ReadOnly()) {
    fw::DefaultBeep(0);
    return;
  }
  switch (spinType_) {
    case sptNormal: SetValue(Value() + Increment); break;
    case sptFloat: SetFloatValue(FloatValue() + (Page ? IncrementFloatPage : IncrementFloat)); break;
    case sptDate: StepDate(1); break;
    case sptTime: StepTime(1); break;
  }
}

void TAsgSpinEdit::DecrementValue(bool Page) {
  if (ReadOnly()) {
    fw::DefaultBeep(0);
    return;
  }
  switch (spinType_) {
    case sptNormal: SetValue(Value() - Increment); break;
    case sptFloat: SetFloatValue(FloatValue() - (Page ? IncrementFloatPage : IncrementFloat)); break;
    case sptDate: StepDate(-1); break;
    case sptTime: StepTime(-1); break;
  }
}

void TAsgSpinEdit::StepDate(int sign) {
  // Upper case makes "d/m" and "D/M" compare alike. Just the order of day and month is taken from
  // the format; the year is taken to be the third field.
  const std::string format = fw::AnsiUpperCase(fw::FormatSettings.ShortDateFormat);
  monthBeforeDay_ = format.find('M') < format.find('D');
  const std::string text = Text();
  const std::string separator(1, fw::FormatSettings.DateSeparator);
  const int first = PosAfter(separator, text, 0);
  const int second = first > 0 ? PosAfter(separator, text, first) : 0;
  const int caret = SelStart();
  // For text shaped like dd/mm/yyyy first is 3 and second is 6: a caret at 0 to 2 is in field 1,
  // at 3 to 5 in field 2, from 6 on in field 3. Text without separators gives 0 for both and so
  // steps the year.
  const int field = caret < first ? 1 : caret < second ? 2 : 3;
  enum { kDay, kMonth, kYear } step = kYear;
  if (field == 1) step = monthBeforeDay_ ? kMonth : kDay;
  if (field == 2) step = monthBeforeDay_ ? kDay : kMonth;
  const fw::TDateTime date = DateValue();
  switch (step) {
    // The whole part of a date counts days, so adding 1 or -1 moves it by one day.
    case kDay: SetDateValue(date + sign); break;
    case kMonth: SetDateValue(fw::IncMonth(date, sign)); break;
    case kYear: SetDateValue(AddYears(sign, date)); break;
  }
}

void TAsgSpinEdit::StepTime(int sign) {
  const std::string text = Text();
  const std::string separator(1, fw::FormatSettings.TimeSeparator);
  const int first = PosAfter(separator, text, 0);
  const int second = first > 0 ? PosAfter(separator, text, first) : 0;
  const int caret = SelStart();
  fw::TDateTime step = 0;
  // In "10:20:30" a caret at 0 to 2 steps the hours, at 3 to 5 the minutes and from 6 on the
  // seconds. If seconds are wanted but the text has one separator, as in "10:20", any caret behind
  // it steps the seconds.
  if (caret < first) {
    step = fw::EncodeTime(IncrementHours, 0, 0, 0);
  } else if (ShowSeconds && ((second > 0 && caret >= second) || (second == 0 && caret >= first))) {
    step = fw::EncodeTime(0, 0, IncrementSeconds, 0);
  } else {
    step = fw::EncodeTime(0, IncrementMinutes, 0, 0);
  }
  // Without limits, going past midnight needs no wrap: 23:30 plus an hour is about 1.02 days, and
  // the text shows the time part, 0:30.
  if (sign > 0) {
    SetTimeValue(TimeValue() + step);
    return;
  }
  // Below midnight wraps to the end of the previous day.
  fw::TDateTime value = TimeValue() + 1 - step;
  // The day added beforehand keeps the result positive, and is taken off if it was not needed.
  // 0:30 less an hour is about 0.98, shown as 23:30; 10:00 less an hour is 1.375 and becomes
  // 0.375, or 9:00.
  if (value > 1) value -= 1;
  SetTimeValue(value);
}

void TAsgSpinEdit::UpClick(fw::TObject*) { IncrementValue(false); }

void TAsgSpinEdit::DownClick(fw::TObject*) { DecrementValue(false); }

// ---- typing ------------------------------------------------------------------------------------------

bool TAsgSpinEdit::AcceptsChar(char& Key) {
  const fw::TFormatSettings& locale = fw::FormatSettings;
  // Decided before the other rules, so the limit on decimals further down cannot block Backspace.
  if (Key == VK_BACK) return EditorEnabled;
  bool valid = Key == locale.DecimalSeparator || Key == locale.ThousandSeparator || Key == locale.TimeSeparator ||
               Key == locale.DateSeparator || Key == '-' || IsDigit(Key) ||
               (static_cast<unsigned char>(Key) < 32 && Key != VK_RETURN);
  const std::string text = Text();
  const int selStart = SelStart();
  // substr throws when it starts beyond the end of the string, hence the min.
  const std::string selected = text.substr(std::min<std::size_t>(selStart, text.size()), SelLength());
  // A minus is taken at the very start, and just once, unless the existing one is selected and
  // about to be replaced.
  if (Key == '-') valid = valid && selStart == 0 && (CountOf(text, '-') == 0 || CountOf(selected, '-') > 0);
  switch (spinType_) {
    case sptNormal:
      valid = valid && (IsDigit(Key) || Key == '-');
      break;
    case sptFloat:
      if (Key == VK_ESCAPE || Key == VK_RETURN) break;
      if (Key == locale.ThousandSeparator) valid = false;
      // Counts the separators that would remain after the selection is replaced: in "1.5" with
      // ".5" selected none is left, so a new one may be typed.
      if (Key == locale.DecimalSeparator &&
          CountOf(text, locale.DecimalSeparator) - CountOf(selected, locale.DecimalSeparator) > 0) {
        valid = false;
      }
      // With precision 2, "3.14" is full: decimal is 2 and the length 4 reaches 2 + 2. A character
      // behind the point is refused, one before it is not, and neither is one that replaces a
      // selection.
      if (precision_ > 0) {
        const int decimal = PosAfter(std::string(1, locale.DecimalSeparator), text, 0);
        if (decimal > 0 && selStart >= decimal && SelLength() == 0 &&
            static_cast<int>(text.size()) >= decimal + precision_) {
          valid = false;
        }
      }
      break;
    case sptTime:
      if (Key == locale.TimeSeparator && CountOf(text, locale.TimeSeparator) >= 2) valid = false;
      break;
    case sptDate:
      break;
  }
  if (!EditorEnabled && (static_cast<unsigned char>(Key) >= 32 || Key == VK_BACK || Key == '.')) valid = false;
  return valid;
}

void TAsgSpinEdit::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Key == VK_RETURN && ReturnIsTab) {
    Key = VK_TAB;
    // Posted, not sent, so the Tab is handled as a key press of its own after this one has
    // finished.
    if (HandleAllocated()) PostMessageA(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
  // Delete arrives as a key without a character, so AcceptsChar does not get to refuse it.
  if (Key == VK_DELETE && !EditorEnabled) Key = 0;
  fw::TCustomMaskEdit::KeyDown(Key, Shift);
}

void TAsgSpinEdit::KeyPress(char& Key) {
  if (!AcceptsChar(Key)) {
    Key = 0;
    fw::DefaultBeep(0);
  }
  if (Key != 0) fw::TCustomMaskEdit::KeyPress(Key);
}

void TAsgSpinEdit::WndProc(fw::TMessage& Message) {
  // Taken before the base class sees them, so these keys do not move the caret between lines or
  // reach KeyDown. A held key steps again at each repeat message.
  if (Message.Msg == WM_KEYDOWN) {
    switch (Message.WParam) {
      case VK_PRIOR: IncrementValue(true); Message.Result = 0; return;
      case VK_NEXT: DecrementValue(true); Message.Result = 0; return;
      case VK_UP: IncrementValue(false); Message.Result = 0; return;
      case VK_DOWN: DecrementValue(false); Message.Result = 0; return;
      default: break;
    }
  }
  if (Message.Msg == WM_CHAR && ExcelStyleDecimalSeparator && Message.WParam == '.' &&
      (Message.LParam & kKeypadScanBit) != 0) {
    // Swapped before the message goes on, so AcceptsChar judges the locale's separator and not the
    // point. The cast keeps a character above 127 from turning into a negative value.
    Message.WParam = static_cast<unsigned char>(fw::FormatSettings.DecimalSeparator);
  }
  fw::TCustomMaskEdit::WndProc(Message);
}

void TAsgSpinEdit::Dispatch(fw::TMessage& Message) {
  // These messages change the text without passing through KeyPress, so they have to be stopped
  // here.
  if ((Message.Msg == WM_CUT || Message.Msg == WM_PASTE) && (!EditorEnabled || ReadOnly())) {
    Message.Result = 0;
    return;
  }
  fw::TCustomMaskEdit::Dispatch(Message);
}

void TAsgSpinEdit::DoEnter() {
  fw::TCustomMaskEdit::DoEnter();
  const bool clicked = fw::IsKeyDown(VK_LBUTTON);
  // A click into an editable box is meant to place the caret, which selecting the whole text would
  // undo. If typing is off, a click selects as well.
  if (AutoSelect() && !(clicked && EditorEnabled)) SelectAll();
}

// Writes only when the value is out of range, so valid text stays as typed: "3.5" is not turned
// into "3.50" on leaving.
void TAsgSpinEdit::ClampOnExit() {
  switch (spinType_) {
    case sptNormal: {
      const int value = Value();
      if (ClampIntValue(value) != value) SetValue(value);
      break;
    }
    case sptFloat: {
      const double value = FloatValue();
      if (ClampFloatValue(value) != value) SetFloatValue(value);
      break;
    }
    case sptDate: {
      const fw::TDateTime value = DateValue();
      if (ClampDateValue(value) != value) SetDateValue(value);
      break;
    }
    case sptTime: {
      const fw::TDateTime value = TimeValue();
      if (ClampDateValue(value) != value) SetTimeValue(value);
      break;
    }
  }
}

void TAsgSpinEdit::DoExit() {
  // Comes before the base class so that whatever it triggers on exit already finds the clamped
  // value.
  ClampOnExit();
  fw::TCustomMaskEdit::DoExit();
}

// ---- layout ------------------------------------------------------------------------------------------

void TAsgSpinEdit::CreateParams(fw::TCreateParams& Params) {
  fw::TCustomMaskEdit::CreateParams(Params);
  // Clipping children keeps the edit from painting over the button inside it.
  Params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
  if (editAlign_ == eaRight) Params.Style |= ES_RIGHT;
  if (editAlign_ == eaCenter) Params.Style |= ES_CENTER;
  if (editAlign_ != eaLeft) Params.Style |= fw::kAlignedLineEditStyle;
}

void TAsgSpinEdit::CreateWnd() {
  fw::TCustomMaskEdit::CreateWnd();
  // The rectangle belongs to the window, so it is lost with a recreated one and must be set again.
  SetEditRect();
}

void TAsgSpinEdit::SetEditRect() {
  if (!HandleAllocated()) return;
  const int margin = BorderStyle() == fw::bsNone ? 3 : 0;
  const fw::TRect client = ClientRect();
  // Leaves room for the button, the margin and two pixels. A client width of 100 with a button of
  // 15 ends the text at 83, or at 80 without a border, where the margin is 3.
  RECT r{margin, margin, client.Width() - button_->Width() - margin - 2, client.Height() + 1};
  SendMessageA(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

int TAsgSpinEdit::MinHeight() {
  const int systemHeight = CharHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  const int fontHeight = CharHeight(Font()->Handle());
  const int smaller = std::min(systemHeight, fontHeight);
  // With character heights of 16 for the system font and 13 for the control's, this gives 13 / 4 =
  // 3, plus 13 and 2, so 18. A single border adds four border widths.
  int height = smaller / 4 + fontHeight + 2;
  if (BorderStyle() == fw::bsSingle) height += GetSystemMetrics(SM_CYBORDER) * 4;
  return height;
}

void TAsgSpinEdit::Resize() {
  fw::TCustomMaskEdit::Resize();
  const int minHeight = MinHeight();
  if (Height() < minHeight) {
    SetHeight(minHeight);
    // Setting the height leads to another Resize, and that one does the layout with the corrected
    // size.
    return;
  }
  const int w = button_->Width();
  if (Ctl3D()) {
    // A control 100 wide and 24 high with a button of 15 puts it at 80 with height 19; without a
    // border the four pixels are given back, so 84 and 23. The flat case below gives 85 and 21.
    const int extra = BorderStyle() == fw::bsNone ? 4 : 0;
    button_->SetBounds(Width() - w - 5 + extra, 0, w, Height() - 5 + extra);
  } else {
    button_->SetBounds(Width() - w, 1, w, Height() - 3);
  }
  SetEditRect();
}

}  // namespace ui
