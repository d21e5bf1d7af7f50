// The flat date-time picker: the combined kind's value rules and companion, the auto-tab decision and its
// posted steps, the check box's hold on the companion and on the notifications, the attached label, and
// the version text.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <string>

#include "framework/controls/edit.h"
#include "framework/controls/panel.h"
#include "framework/rtl/datetime.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/real_keyboard.h"
#include "ui/dropdown/date/date_auto_tab.h"
#include "ui/dropdown/date/date_time_picker_module.h"
#include "ui/dropdown/date/vx_date_time_picker.h"

namespace ui {
namespace {

using fw::EncodeDate;
using fw::EncodeTime;

// Times of day and dates with them compare to well under a millisecond (fractions of a day lose digits).
constexpr double kTol = 1e-9;

// The pickers with their key entry reachable, so a digit can be fed without the native control's editing.
class TKeyedVxPicker : public TVxDateTimePicker {
 public:
  using TVxDateTimePicker::TVxDateTimePicker;
  using TVxDateTimePicker::KeyPress;
};
class TKeyedTimePicker : public TCustomDateTimePicker {
 public:
  using TCustomDateTimePicker::TCustomDateTimePicker;
  using TCustomDateTimePicker::KeyPress;
};

class DateTimePickerTest : public fw::testing::StdControlTest {
 public:
  // The window's notification as the native control sends it to its parent.
  static void Notify(HWND from, UINT code, DWORD flags = GDT_VALID) {
    NMDATETIMECHANGE change{};
    change.nmhdr = NMHDR{from, 0, code};
    change.dwFlags = flags;
    change.st = SYSTEMTIME{2026, 5, 0, 6, 7, 8, 9, 0};
    SendMessageA(GetParent(from), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  }

  // Records the Right arrows the picker posts to itself.
  static void CountRightArrows(fw::TWinControl* picker, int& count) {
    picker->OnKeyDown = [&count](fw::TObject*, WORD& Key, fw::TShiftState) {
      if (Key == VK_RIGHT) ++count;
    };
  }

 private:
};

TEST(DateAutoTabStep, LastFieldOfTheFormatDecides) {
  const TDateParts before{2026, 12, 11};
  const TDateParts day{2026, 12, 12};
  const TDateParts month{2026, 1, 11};
  const TDateParts year{2027, 12, 11};
  using S = TDateAutoTabStep;
  struct Case {
    const char* format;
    TDateParts after;
    S expected;
  } cases[] = {
      {"dd/MM/yyyy", year, S::Companion},  {"dd/MM/yyyy", day, S::NextField},  {"dd/MM/yyyy", month, S::NextField},
      {"dd/MM/yyyy", before, S::None},     {"yyyy/MM/dd", day, S::Companion},  {"yyyy/MM/dd", year, S::NextField},
      {"MM/dd/yyyy", month, S::NextField}, {"MM/dd/yyyy", year, S::Companion}, {"yy-dd-M", month, S::Companion},
      {"YYYY.m", month, S::Companion},     {"YYYY.m", year, S::NextField},     {"", day, S::NextField},
      {"", month, S::NextField},           {"", year, S::Companion},           {"", before, S::None},
      {"", TDateParts{2027, 12, 12}, S::NextField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.after.Year) + "-" + std::to_string(c.after.Month) +
                 "-" + std::to_string(c.after.Day));
    EXPECT_EQ(DateAutoTabStep(c.format, before, c.after), c.expected);
  }
}

TEST_F(DateTimePickerTest, ShiftFocusMessageIsTheSystemWideRegistration) {
  EXPECT_NE(DateTimePickerShiftFocusMessage(), 0u);
  EXPECT_EQ(DateTimePickerShiftFocusMessage(), RegisterWindowMessageA("DTPShiftFocus"));
}

TEST_F(DateTimePickerTest, CombinedKindSplitsTheValueBetweenControlAndCompanion) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
  Form()->Show();
  ASSERT_EQ(picker->Kind(), dkDateTime);
  picker->SetDateTime(EncodeDate(2026, 12, 11) + EncodeTime(14, 35, 7, 250));
  ASSERT_NE(picker->Companion(), nullptr);
  EXPECT_EQ(picker->Companion()->fw::TDateTimePicker::Kind(), fw::dtkTime);
  EXPECT_NEAR(picker->DateTime(), EncodeDate(2026, 12, 11) + EncodeTime(14, 35, 7, 0), kTol);

  picker->SetTime(EncodeTime(6, 5, 4, 900));
  EXPECT_NEAR(picker->Companion()->Time(), EncodeTime(6, 5, 4, 0), kTol);
  EXPECT_NEAR(picker->Time(), EncodeTime(6, 5, 4, 0), kTol);
  EXPECT_NEAR(picker->DateTime(), EncodeDate(2026, 12, 11) + EncodeTime(6, 5, 4, 0), kTol);

  picker->SetDate(EncodeDate(2027, 2, 3) + 0.75);  // keeps the time of day
  EXPECT_NEAR(picker->DateTime(), EncodeDate(2027, 2, 3) + EncodeTime(6, 5, 4, 0), kTol);

  // A time picked in the companion is part of the value read afterwards.
  picker->Companion()->SetTime(EncodeTime(22, 10, 0, 0));
  EXPECT_NEAR(picker->DateTime(), EncodeDate(2027, 2, 3) + EncodeTime(22, 10, 0, 0), kTol);
  EXPECT_TRUE(picker->Companion()->Visible());
  EXPECT_LT(picker->Companion()->Left() + picker->Companion()->Width(), picker->Width());
}

TEST_F(DateTimePickerTest, LeavingTheCombinedKindFreesTheCompanion) {
  for (TVxDateTimeKind kind : {dkDate, dkTime}) {
    SCOPED_TRACE(kind);
    auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
    Form()->Show();
    picker->SetDateTime(EncodeDate(2026, 12, 11) + EncodeTime(8, 0, 0, 0));
    picker->Companion()->SetTime(EncodeTime(9, 30, 0, 0));
    picker->SetKind(kind);
    EXPECT_EQ(picker->Companion(), nullptr);
    EXPECT_EQ(picker->fw::TDateTimePicker::Kind(), kind == dkTime ? fw::dtkTime : fw::dtkDate);
    // Time reads the control itself: the time last written into it, not the companion's.
    EXPECT_NEAR(picker->Time(), EncodeTime(8, 0, 0, 0), kTol);
    picker->SetTime(EncodeTime(11, 0, 0, 0));
    EXPECT_NEAR(picker->fw::TDateTimePicker::Time(), EncodeTime(11, 0, 0, 0), kTol);
    // A new companion starts from the control's value, so the time survives the way back.
    picker->SetKind(dkDateTime);
    ASSERT_NE(picker->Companion(), nullptr);
    EXPECT_NEAR(picker->Time(), EncodeTime(11, 0, 0, 0), kTol);
    EXPECT_NEAR(picker->DateTime(), EncodeDate(2026, 12, 11) + EncodeTime(11, 0, 0, 0), kTol);
    picker->Free();
  }
}

TEST_F(DateTimePickerTest, ChangedLastDateFieldMovesTheFocusIntoTheCompanion) {
  auto* picker = Make<TKeyedVxPicker>(fw::TRect(10, 10, 230, 33));
  picker->SetFormat("dd/MM/yyyy");
  picker->SetAutoTab(true);
  picker->SetDateTime(EncodeDate(2026, 12, 11) + EncodeTime(8, 0, 0, 0));
  Form()->Show();
  picker->SetFocus();
  ASSERT_TRUE(WaitForFocus(picker->Handle()));
  ASSERT_TRUE(picker->Companion()->AutoTab());
  int rights = 0;
  CountRightArrows(picker, rights);

  // The digit is taken, then the value changes as the native control would change it.
  char key = '5';
  picker->KeyPress(key);
  picker->SetDate(EncodeDate(2026, 3, 11));  // month: not the last field
  ProcessMessages();
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(GetFocus(), picker->Handle());

  key = '7';
  picker->KeyPress(key);  // unchanged value: stays
  ProcessMessages();
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(GetFocus(), picker->Handle());

  key = '7';
  picker->KeyPress(key);
  picker->SetDate(EncodeDate(2027, 3, 11));
  EXPECT_TRUE(WaitForFocus(picker->Companion()->Handle()));
  EXPECT_EQ(rights, 1);
}

// Digits typed from the keyboard into a picker on a form, from its first field on: each field moves on once its
// digits fill it, and a first digit that no second one can follow (a day of 4 to 9, a month of 2 to 9) fills it
// alone, also with the value it held; a day's 3 and a month's 1 wait for their second digit. The last date field
// hands on to the time.
TEST_F(DateTimePickerTest, TypedDigitsMoveOnOnceTheyFillTheirField) {
  struct Case {
    const char* format;
    fw::TDateTime start;
    const char* typed;
    fw::TDateTime typedDate;
  } cases[] = {
      {"dd/MM/yyyy", EncodeDate(2024, 3, 14), "5052025", EncodeDate(2025, 5, 5)},
      {"dd/MM/yyyy", EncodeDate(2024, 3, 14), "1572025", EncodeDate(2025, 7, 15)},
      {"dd/MM/yyyy", EncodeDate(2024, 3, 5), "5032025", EncodeDate(2025, 3, 5)},
      {"dd/MM/yyyy", EncodeDate(2024, 3, 14), "30112025", EncodeDate(2025, 11, 30)},
      {"MM/dd/yyyy", EncodeDate(2024, 3, 14), "9302025", EncodeDate(2025, 9, 30)},
      {"yyyy/MM/dd", EncodeDate(2024, 3, 14), "202574", EncodeDate(2025, 7, 4)},
  };
  trelvik::testing::RealKeyboard keys(App());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.typed);
    auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
    auto* other = Make<fw::TEdit>(fw::TRect(10, 60, 120, 81));
    picker->SetFormat(c.format);
    picker->SetTimeFormat("HH:mm");
    picker->SetAutoTab(true);
    picker->SetDateTime(c.start + EncodeTime(8, 30, 0, 0));
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    picker->SetFocus();
    ASSERT_TRUE(WaitForFocus(picker->Handle()));
    // The focus left no field selected: Right selects the first.
    keys.Press(VK_RIGHT);
    keys.Type(c.typed);
    keys.Settle();
    EXPECT_EQ(GetFocus(), picker->Companion()->Handle()) << "the last date field hands on to the time";
    other->SetFocus();
    keys.Settle();
    EXPECT_NEAR(picker->DateTime(), c.typedDate + EncodeTime(8, 30, 0, 0), kTol);
    picker->Free();
    other->Free();
    ProcessMessages();
  }
}

// The time fields move on as the date's do: an hour's first digit of 3 to 9 (of 2 to 9 on a 12-hour clock) and a
// minute's or second's of 6 to 9 fill their field alone; an hour's 1 or 2 and a minute's 0 to 5 wait for their
// second digit. Typed into the combined picker's time and into a time picker, from the first field on.
TEST_F(DateTimePickerTest, TypedTimeDigitsMoveOnOnceTheyFillTheirField) {
  struct Case {
    TVxDateTimeKind kind;
    const char* format;
    const char* typed;
    fw::TDateTime typedTime;
  } cases[] = {
      // A format without seconds keeps the 30 seconds the picker held.
      {dkDateTime, "HH:mm", "75", EncodeTime(7, 5, 30, 0)},
      {dkDateTime, "HH:mm", "37", EncodeTime(3, 7, 30, 0)},
      {dkDateTime, "HH:mm", "2359", EncodeTime(23, 59, 30, 0)},
      {dkDateTime, "HH:mm", "1407", EncodeTime(14, 7, 30, 0)},
      {dkTime, "HH:mm:ss", "9815", EncodeTime(9, 8, 15, 0)},
      {dkTime, "HH:mm:ss", "08307", EncodeTime(8, 30, 7, 0)},
      {dkTime, "hh:mm tt", "59", EncodeTime(5, 9, 30, 0)},
      {dkTime, "hh:mm tt", "1145", EncodeTime(11, 45, 30, 0)},
  };
  trelvik::testing::RealKeyboard keys(App());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.typed);
    auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
    auto* other = Make<fw::TEdit>(fw::TRect(10, 60, 120, 81));
    picker->SetKind(c.kind);
    picker->SetTimeFormat(c.format);
    picker->SetAutoTab(true);
    picker->SetDateTime(EncodeDate(2024, 3, 14) + EncodeTime(10, 20, 30, 0));
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    fw::TWinControl* typedInto = c.kind == dkDateTime ? static_cast<fw::TWinControl*>(picker->Companion()) : picker;
    typedInto->SetFocus();
    ASSERT_TRUE(WaitForFocus(typedInto->Handle()));
    keys.Press(VK_RIGHT);  // the focus left no field selected: Right selects the first
    keys.Type(c.typed);
    keys.Settle();
    other->SetFocus();
    keys.Settle();
    EXPECT_NEAR(picker->DateTime(), EncodeDate(2024, 3, 14) + c.typedTime, kTol)
        << fw::FormatDateTime("hh:nn:ss", picker->DateTime());
    picker->Free();
    other->Free();
    ProcessMessages();
  }
}

TEST_F(DateTimePickerTest, WithoutCompanionTheLastDateFieldDoesNothing) {
  auto* picker = Make<TKeyedVxPicker>(fw::TRect(10, 10, 230, 33));
  picker->SetKind(dkDate);
  picker->SetAutoTab(true);
  picker->SetDateTime(EncodeDate(2026, 12, 11));
  Form()->Show();
  picker->SetFocus();
  ASSERT_TRUE(WaitForFocus(picker->Handle()));
  int rights = 0;
  CountRightArrows(picker, rights);
  char key = '1';
  picker->KeyPress(key);
  picker->SetDate(EncodeDate(2031, 12, 11));  // the system's format: the year is last
  ProcessMessages();
  EXPECT_EQ(rights, 0);
  EXPECT_EQ(GetFocus(), picker->Handle());
}

TEST_F(DateTimePickerTest, ChangedTimeFieldPostsARightArrow) {
  auto* picker = Make<TKeyedTimePicker>(fw::TRect(10, 10, 120, 33));
  picker->SetKind(fw::dtkTime);
  picker->SetTime(EncodeTime(10, 20, 30, 0));
  Form()->Show();
  int rights = 0;
  CountRightArrows(picker, rights);
  struct Case {
    bool autoTab;
    char key;
    fw::TDateTime after;
    int expected;
  } cases[] = {
      {true, '4', EncodeTime(10, 24, 30, 0), 1},   // minute changed
      {true, '4', EncodeTime(10, 24, 30, 0), 0},   // the digit left it as it was
      {true, 'a', EncodeTime(11, 24, 30, 0), 0},   // not a digit
      {false, '1', EncodeTime(11, 25, 30, 0), 0},  // AutoTab off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.autoTab << " " << c.key);
    rights = 0;
    picker->SetAutoTab(c.autoTab);
    char key = c.key;
    picker->KeyPress(key);
    picker->SetTime(c.after);
    ProcessMessages();
    EXPECT_EQ(rights, c.expected);
  }
}

TEST_F(DateTimePickerTest, CheckBoxHoldsTheCompanionAndFiltersNotifications) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
  picker->SetShowCheckbox(true);
  picker->SetDateTime(EncodeDate(2026, 12, 11));
  int drops = 0;
  int closes = 0;
  int changes = 0;
  picker->OnDropDown = [&](fw::TObject*) { ++drops; };
  picker->OnCloseUp = [&](fw::TObject*) { ++closes; };
  picker->OnChange = [&](fw::TObject* sender) {
    EXPECT_EQ(sender, picker);
    ++changes;
  };
  Form()->Show();
  auto* companion = picker->Companion();
  ASSERT_NE(companion, nullptr);

  picker->SetChecked(false);
  EXPECT_FALSE(companion->Enabled());
  picker->SetChecked(true);
  EXPECT_TRUE(companion->Enabled());

  const HWND window = picker->Handle();
  Notify(window, static_cast<UINT>(DTN_DROPDOWN));  // also ends the hold-off of the program's write
  Notify(window, static_cast<UINT>(DTN_CLOSEUP));
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(closes, 0);
  Notify(window, static_cast<UINT>(DTN_DATETIMECHANGE), GDT_NONE);  // the box cleared
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(picker->Checked());
  EXPECT_FALSE(companion->Enabled());
  Notify(window, static_cast<UINT>(DTN_DATETIMECHANGE), GDT_VALID);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(companion->Enabled());

  picker->SetEnabled(false);  // a disabled picker keeps its companion disabled, ticked or not
  Notify(window, static_cast<UINT>(DTN_DATETIMECHANGE), GDT_VALID);
  EXPECT_FALSE(companion->Enabled());

  picker->SetShowCheckbox(false);
  Notify(picker->Handle(), static_cast<UINT>(DTN_DROPDOWN));
  Notify(picker->Handle(), static_cast<UINT>(DTN_CLOSEUP));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(DateTimePickerTest, CompanionEventsReachThePickersHandlers) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
  picker->SetDateTime(EncodeDate(2026, 12, 11));
  Form()->Show();
  std::string order;
  picker->OnChange = [&](fw::TObject* sender) { order += sender == picker ? "change " : "change(other) "; };
  picker->OnCompanionChange = [&](fw::TObject* sender) {
    order += sender == picker ? "companion " : "companion(other) ";
  };
  picker->OnKeyDown = [&](fw::TObject*, WORD& Key, fw::TShiftState) {
    if (Key == VK_F4) order += "F4";
  };
  Notify(picker->Companion()->Handle(), static_cast<UINT>(DTN_DATETIMECHANGE));
  SendMessageA(picker->Companion()->Handle(), WM_KEYDOWN, VK_F4, 0);
  EXPECT_EQ(order, "change companion F4");
  EXPECT_NEAR(picker->Time(), EncodeTime(7, 8, 9, 0), kTol);
}

// Keys and focus changes that leave every field as it was, on the date and on the companion's time, through the
// queue as the keyboard gives them, on a window made again: the window reports some of them as changes, the
// picker none. A step of a field is still reported.
TEST_F(DateTimePickerTest, KeysAndFocusChangesThatChangeNothingReportNoChange) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
  auto* other = Make<fw::TEdit>(fw::TRect(10, 60, 120, 81));
  picker->SetDateTime(EncodeDate(2026, 12, 11) + EncodeTime(9, 30, 15, 0));
  Form()->Show();
  picker->RecreateWnd();
  ProcessMessages();
  ASSERT_NE(picker->Companion(), nullptr);
  int changes = 0;
  picker->OnChange = [&changes](fw::TObject*) { ++changes; };
  const auto press = [this](WORD key) {
    const HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  };
  const double value = picker->DateTime();
  for (fw::TWinControl* field :
       {static_cast<fw::TWinControl*>(picker), static_cast<fw::TWinControl*>(picker->Companion())}) {
    SCOPED_TRACE(field == picker ? "the date" : "the time");
    changes = 0;
    field->SetFocus();
    ProcessMessages();
    // Up and Down step no field before one is chosen.
    for (const WORD key : {WORD{VK_DOWN}, WORD{VK_UP}, WORD{VK_RIGHT}, WORD{VK_RETURN}, WORD{VK_LEFT}, WORD{VK_ESCAPE},
                           WORD{VK_RETURN}}) {
      press(key);
    }
    other->SetFocus();
    ProcessMessages();
    field->SetFocus();
    ProcessMessages();
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(picker->DateTime(), value, kTol);
  }
  press(VK_RIGHT);
  press(VK_UP);
  EXPECT_EQ(changes, 1);
  EXPECT_GT(std::abs(picker->DateTime() - value), kTol);
}

// A digit typed into a field (the date's month, the companion's hour) waits in the native control until the
// field is left. The program writes meanwhile, then the focus goes elsewhere: what the write left stands, with
// the typing taken before it; a write that changes nothing keeps the typing for the leaving.
TEST_F(DateTimePickerTest, TypingHeldInAFieldNeverLandsOnTheProgramsLaterWrite) {
  const fw::TDateTime start = EncodeDate(2026, 12, 15) + EncodeTime(8, 30, 0, 0);
  const fw::TDateTime written = EncodeDate(2023, 6, 21) + EncodeTime(10, 33, 36, 0);
  struct Case {
    const char* name;
    bool inTime;  // typed into the companion's hour, else into the date's month
    bool checkBox;
    void (*write)(TVxDateTimePicker*, fw::TDateTime written);
    fw::TDateTime expected;
    bool checked;
  } cases[] = {
      {"the value over the month", false, false, [](TVxDateTimePicker* p, fw::TDateTime w) { p->SetDateTime(w); },
       written, true},
      {"the date over the month", false, false, [](TVxDateTimePicker* p, fw::TDateTime w) { p->SetDate(w); },
       EncodeDate(2023, 6, 21) + EncodeTime(8, 30, 0, 0), true},
      {"a format whose first field is the year", false, false,
       [](TVxDateTimePicker* p, fw::TDateTime) { p->SetFormat("yyyy/MM/dd"); },
       EncodeDate(2026, 9, 15) + EncodeTime(8, 30, 0, 0), true},
      {"the box cleared", false, true, [](TVxDateTimePicker* p, fw::TDateTime) { p->SetChecked(false); },
       EncodeDate(2026, 9, 15) + EncodeTime(8, 30, 0, 0), false},
      {"the time over the hour", true, false, [](TVxDateTimePicker* p, fw::TDateTime w) { p->SetTime(w); },
       EncodeDate(2026, 12, 15) + EncodeTime(10, 33, 36, 0), true},
      {"the same value", false, false, [](TVxDateTimePicker* p, fw::TDateTime) { p->SetDateTime(p->DateTime()); },
       EncodeDate(2026, 9, 15) + EncodeTime(8, 30, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
    auto* other = Make<fw::TEdit>(fw::TRect(10, 60, 120, 81));
    picker->SetShowCheckbox(c.checkBox);
    picker->SetFormat("MM/dd/yyyy");
    picker->SetTimeFormat("HH:mm:ss");
    picker->SetDateTime(start);
    Form()->Show();
    ProcessMessages();
    ASSERT_NE(picker->Companion(), nullptr);
    fw::TWinControl* field = c.inTime ? static_cast<fw::TWinControl*>(picker->Companion()) : picker;
    field->SetFocus();
    ASSERT_TRUE(WaitForFocus(field->Handle()));
    const HWND window = field->Handle();
    PostMessageA(window, WM_KEYDOWN, VK_RIGHT, 1);  // the first field
    PostMessageA(window, WM_KEYUP, VK_RIGHT, static_cast<LPARAM>(0xC0000001u));
    PostMessageA(window, WM_CHAR, c.inTime ? '7' : '9', 1);
    ProcessMessages();
    c.write(picker, written);
    ProcessMessages();
    other->SetFocus();
    ProcessMessages();
    EXPECT_NEAR(picker->DateTime(), c.expected, kTol);
    EXPECT_EQ(picker->Checked(), c.checked);
    picker->Free();
    other->Free();
    ProcessMessages();
  }
}

// The calendar opened by a click on the arrow, then the picker's form (or the panel it lies on) hidden, or the
// focus given to another control: no calendar stays shown for a control that no longer shows or was left,
// and the picker opens it again afterwards.
TEST_F(DateTimePickerTest, TheCalendarClosesWhenThePickerIsHiddenOrLeft) {
  enum class Leave { FormHidden, PanelHidden, OtherControl };
  for (const Leave leave : {Leave::FormHidden, Leave::PanelHidden, Leave::OtherControl}) {
    SCOPED_TRACE(leave == Leave::FormHidden    ? "the form hidden"
                 : leave == Leave::PanelHidden ? "the panel hidden"
                                               : "the other control focused");
    auto* panel = Make<fw::TPanel>(fw::TRect(0, 0, 300, 100));
    auto* picker = fw::Create<TVxDateTimePicker>(panel);
    picker->SetParent(panel);
    picker->SetBounds(10, 10, 230, 23);
    auto* other = fw::Create<fw::TEdit>(panel);
    other->SetParent(panel);
    other->SetBounds(10, 60, 120, 21);
    Form()->Show();
    ProcessMessages();
    const auto clickArrow = [&] {
      RECT r{};
      GetClientRect(picker->Handle(), &r);
      const LPARAM at = MAKELPARAM(r.right - 8, r.bottom / 2);
      PostMessageA(picker->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(picker->Handle(), WM_LBUTTONUP, 0, at);
      ProcessMessages();
    };
    fw::TWinControl* hidden = leave == Leave::FormHidden ? static_cast<fw::TWinControl*>(Form()) : panel;
    clickArrow();
    ASSERT_TRUE(picker->DroppedDown());
    if (leave == Leave::OtherControl) {
      other->SetFocus();
      ProcessMessages();
      EXPECT_FALSE(picker->DroppedDown());
      picker->SetFocus();
    } else {
      hidden->Hide();
      ProcessMessages();
      EXPECT_FALSE(picker->DroppedDown());
      hidden->Show();
    }
    ProcessMessages();
    EXPECT_FALSE(picker->DroppedDown());
    clickArrow();
    EXPECT_TRUE(picker->DroppedDown());
    panel->Free();
    ProcessMessages();
  }
}

TEST_F(DateTimePickerTest, LabelIsMadeOnFirstCaptionAndFollowsThePicker) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(100, 60, 300, 83));
  EXPECT_EQ(picker->LabelCaption(), "");
  EXPECT_EQ(picker->Label(), nullptr);
  picker->SetLabelCaption("Departure");
  fw::TLabel* label = picker->Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent(), Form());
  EXPECT_EQ(picker->LabelCaption(), "Departure");

  const int m = picker->LabelMargin();
  EXPECT_EQ(m, 4);
  EXPECT_EQ(label->Top(), 60);  // lpLeftTop
  EXPECT_LT(label->Left() + label->Width(), 100);
  picker->SetLabelPosition(lpTopLeft);
  EXPECT_EQ(label->Left(), 100);
  EXPECT_EQ(label->Top(), 60 - label->Height() - m);
  picker->SetLabelPosition(lpRightCenter);
  picker->SetLabelMargin(10);
  EXPECT_EQ(label->Left(), 310);
  EXPECT_EQ(label->Top(), 60 + (23 - label->Height()) / 2);
  picker->SetLabelPosition(lpRighBottom);
  picker->SetBounds(20, 30, 200, 23);  // the label moves along
  EXPECT_EQ(label->Left(), 230);
  EXPECT_EQ(label->Top(), 53 - label->Height());

  int clicks = 0;
  picker->OnLabelClick = [&](fw::TObject* sender) { clicks += sender == picker ? 1 : 100; };
  picker->OnLabelDblClick = [&](fw::TObject* sender) { clicks += sender == picker ? 10 : 100; };
  label->OnClick(label);
  label->OnDblClick(label);
  EXPECT_EQ(clicks, 11);

  picker->SetEnabled(false);
  EXPECT_FALSE(label->Enabled());
  picker->SetLabelAlwaysEnabled(true);
  EXPECT_TRUE(label->Enabled());
  picker->SetEnabled(true);
  picker->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  picker->SetVisible(true);
  EXPECT_TRUE(label->Visible());
}

TEST_F(DateTimePickerTest, FocusLabelTurnsBoldWhileThePickerHasTheFocus) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(100, 60, 300, 83));
  auto* other = Make<fw::TEdit>(fw::TRect(100, 120, 200, 143));
  picker->SetLabelCaption("Arrival");
  picker->SetFocusLabel(true);
  Form()->Show();
  picker->SetFocus();
  ASSERT_TRUE(WaitForFocus(picker->Handle()));
  EXPECT_TRUE(picker->Label()->Font()->Style().Contains(fw::fsBold));
  other->SetFocus();
  ASSERT_TRUE(WaitForFocus(other->Handle()));
  EXPECT_FALSE(picker->Label()->Font()->Style().Contains(fw::fsBold));
}

TEST_F(DateTimePickerTest, VersionIgnoresWritesAndFrameTakesTheParentsColourWithoutBorder) {
  auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
  EXPECT_EQ(picker->Version(), "1.2.0.1");
  picker->SetVersion("9.9.9.9");
  EXPECT_EQ(picker->Version(), "1.2.0.1");
  EXPECT_FALSE(picker->NoBorderDecoration());

  auto* plain = Make<TCustomDateTimePicker>(fw::TRect(10, 50, 120, 73));
  EXPECT_FALSE(plain->Ctl3D());
  EXPECT_EQ(plain->BorderStyle(), fw::bsNone);
  EXPECT_TRUE(plain->NoBorderDecoration());
  Form()->SetColor(fw::clRed);
  EXPECT_EQ(plain->FramePenColor(), Form()->Brush()->Color());
  plain->SetBorderStyle(fw::bsSingle);
  EXPECT_EQ(plain->FramePenColor(), plain->Themed() ? static_cast<fw::TColor>(0x00B99D7F) : fw::clBlack);
  EXPECT_EQ(picker->BorderStyle(), fw::bsSingle);
  EXPECT_TRUE(picker->Ctl3D());
}

}  // namespace
}  // namespace ui
