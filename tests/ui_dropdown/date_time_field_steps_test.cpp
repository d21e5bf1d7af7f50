// The flat date-time picker's date stepped and typed field by field as a user does it, with keys from the
// keyboard, around the ends of months and years: each field moves within its own range (a day within its month,
// a month within its year) and never carries into the next; a day the new month or year does not have becomes that
// month's last; digits typed into a field and left there are the user's value once the focus leaves. The program
// then holds the date the screen shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/rtl/datetime.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/real_keyboard.h"
#include "ui/dropdown/date/vx_date_time_picker.h"

namespace ui {
namespace {

using trelvik::testing::kShiftHeld;

class DateTimeFieldStepsTest : public fw::testing::StdControlTest {};

struct Ymd {
  int year, month, day;
};

// The date the window shows, read through the system.
Ymd WindowDate(HWND picker) {
  SYSTEMTIME st{};
  SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
  return {st.wYear, st.wMonth, st.wDay};
}

std::string Text(const Ymd& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST_F(DateTimeFieldStepsTest, FieldsStepWithinTheirRangeAndTypedDigitsAreTakenAsTyped) {
  // Keys after the focus came (no field selected: the first Right selects the first field); "+" is Shift+Home.
  struct Case {
    const char* name;
    const char* format;  // "" : the system's (month first)
    Ymd start;
    std::vector<WORD> keys;
    const char* typed;
    Ymd left;  // the date once the focus went to another control
  };
  const Case cases[] = {
      // The soak's steps: a pick's Right and Enter on the first field, the month in the system's format; End (the
      // field's last value, December already), Shift+Home (nothing) and a 1 that waits for a second digit until
      // the focus leaves: the month the user typed.
      {"1 typed into the month after End, Home",
       "",
       {2026, 12, 16},
       {VK_RIGHT, VK_RETURN, VK_END, '+'},
       "1",
       {2026, 1, 16}},
      {"End on the month, nothing typed", "", {2026, 12, 16}, {VK_RIGHT, VK_RETURN, VK_END, '+'}, "", {2026, 12, 16}},
      {"End on the day", "", {2026, 12, 16}, {VK_RIGHT, VK_RIGHT, VK_END}, "", {2026, 12, 31}},
      {"1 typed into the day after End, Home",
       "dd/MM/yyyy",
       {2026, 12, 16},
       {VK_RIGHT, VK_END, '+'},
       "1",
       {2026, 12, 1}},
      // Up and Down on a field at its end: the field wraps alone, nothing carries into the next.
      {"December's month Up", "dd/MM/yyyy", {2026, 12, 16}, {VK_RIGHT, VK_RIGHT, VK_UP}, "", {2026, 1, 16}},
      {"January's month Down", "dd/MM/yyyy", {2026, 1, 16}, {VK_RIGHT, VK_RIGHT, VK_DOWN}, "", {2026, 12, 16}},
      {"the 31st's day Up", "dd/MM/yyyy", {2026, 12, 31}, {VK_RIGHT, VK_UP}, "", {2026, 12, 1}},
      {"the 1st's day Down in a leap February", "dd/MM/yyyy", {2024, 2, 1}, {VK_RIGHT, VK_DOWN}, "", {2024, 2, 29}},
      {"31 December's month Up", "dd/MM/yyyy", {2026, 12, 31}, {VK_RIGHT, VK_RIGHT, VK_UP}, "", {2026, 1, 31}},
      // A day the new month or year lacks: a day of that month (0: the platform's control chooses which).
      {"31 January's month Up", "dd/MM/yyyy", {2026, 1, 31}, {VK_RIGHT, VK_RIGHT, VK_UP}, "", {2026, 2, 0}},
      {"31 March's month Up", "dd/MM/yyyy", {2026, 3, 31}, {VK_RIGHT, VK_RIGHT, VK_UP}, "", {2026, 4, 0}},
      {"29 February's year Up", "dd/MM/yyyy", {2024, 2, 29}, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_UP}, "", {2025, 2, 28}},
      {"29 February's year Down",
       "dd/MM/yyyy",
       {2024, 2, 29},
       {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN},
       "",
       {2023, 2, 28}},
      {"30 typed into February's day", "dd/MM/yyyy", {2026, 2, 10}, {VK_RIGHT}, "30", {2026, 2, 0}},
      {"2 typed into 31 January's month", "dd/MM/yyyy", {2026, 1, 31}, {VK_RIGHT, VK_RIGHT}, "2", {2026, 2, 28}},
      {"2025 typed into 29 February's year",
       "dd/MM/yyyy",
       {2024, 2, 29},
       {VK_RIGHT, VK_RIGHT, VK_RIGHT},
       "2025",
       {2025, 2, 28}},
      // The year's ends (0: the platform's limit or wrap): the day and month stay. (The control holds nothing past
      // 31 December 9999 at midnight: the cases start at midnight.)
      {"9999's year Up", "dd/MM/yyyy", {9999, 12, 31}, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_UP}, "", {0, 12, 31}},
      {"1900's year Down", "dd/MM/yyyy", {1900, 1, 1}, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN}, "", {0, 1, 1}},
  };
  trelvik::testing::RealKeyboard keys(App());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picker = Make<TVxDateTimePicker>(fw::TRect(10, 10, 230, 33));
    auto* other = Make<fw::TEdit>(fw::TRect(10, 60, 120, 81));
    picker->SetFormat(c.format);
    picker->SetTimeFormat("HH:mm");
    picker->SetDateTime(fw::EncodeDate(static_cast<std::uint16_t>(c.start.year),
                                       static_cast<std::uint16_t>(c.start.month),
                                       static_cast<std::uint16_t>(c.start.day)) +
                        fw::EncodeTime(0, 0, 0, 0));
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    picker->SetFocus();
    ASSERT_TRUE(WaitForFocus(picker->Handle()));
    for (const WORD key : c.keys) {
      if (key == '+') {
        keys.Press(VK_HOME, kShiftHeld);
      } else {
        keys.Press(key);
      }
    }
    keys.Type(c.typed);
    keys.Settle();
    other->SetFocus();
    keys.Settle();
    const Ymd shown = WindowDate(picker->Handle());
    const Ymd expected{c.left.year != 0 ? c.left.year : shown.year, c.left.month,
                       c.left.day != 0 ? c.left.day : shown.day};
    EXPECT_EQ(Text(shown), Text(expected));
    fw::TDateTime valid = 0;
    EXPECT_TRUE(fw::TryEncodeDate(shown.year, shown.month, shown.day, valid)) << "no date: " << Text(shown);
    std::uint16_t year = 0, month = 0, day = 0;
    fw::DecodeDate(picker->DateTime(), year, month, day);
    EXPECT_EQ(Text(Ymd{year, month, day}), Text(shown)) << "the program holds another date than the screen shows";
    picker->Free();
    other->Free();
    ProcessMessages();
  }
}

}  // namespace
}  // namespace ui
