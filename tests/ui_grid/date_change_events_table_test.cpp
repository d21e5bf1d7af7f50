// OnDateTimeChange against the changes a user really makes to the date and time editors: each kind that raises
// it, changed every way a user changes it (keys through the system's queue to the window with the focus, clicks
// on the calendar's days and the spin buttons, the wheel, the clipboard, Escape), fresh and after an edit left
// by Enter or cancelled by Escape. The oracle reads the editor's windows through the system (the native
// controls' own value) before and after each step: an event is expected exactly where that changed, once, and
// the handler finds the value it is told in the program's editor and on the screen already.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/datetime.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/calendar_day_point.h"
#include "tests/ui_grid/date_editor_fixture.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kCtrlHeld;
using trelvik::testing::RealKeyboard;

// A native date picker's value as the system gives it: "none" while unticked, else its date and time.
struct PickerValue {
  bool ticked = false;
  SYSTEMTIME st{};
};

PickerValue ValueOfWindow(HWND window) {
  PickerValue value;
  value.ticked = SendMessageA(window, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value.st)) == GDT_VALID;
  return value;
}

// What the user sees of the edited value: the date from the editor's window, the time from the same window or,
// for the date-and-time editor, from the time picker inside it.
struct ShownValue {
  bool ticked = false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const ShownValue&) const = default;
  std::string Text() const {
    if (!ticked) return "none";
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
  }
  // The value a program is told for it: days since 30 December 1899 and the fraction of the day.
  double Told() const {
    if (!ticked) return 0;
    return fw::EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                          static_cast<std::uint16_t>(day)) +
           (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  }
};

// The date-and-time editor's time picker: the child window of a date picker's class.
HWND ChildPicker(HWND parent) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(child, name, static_cast<int>(sizeof(name)));
    if (std::string(name).find(DATETIMEPICK_CLASSA) != std::string::npos) return child;
  }
  return nullptr;
}

ShownValue ShownBy(HWND editor) {
  ShownValue shown;
  if (editor == nullptr) return shown;
  const PickerValue date = ValueOfWindow(editor);
  const HWND companion = ChildPicker(editor);
  const PickerValue time = companion != nullptr ? ValueOfWindow(companion) : date;
  shown.ticked = date.ticked;
  shown.year = date.st.wYear;
  shown.month = date.st.wMonth;
  shown.day = date.st.wDay;
  shown.hour = time.st.wHour;
  shown.minute = time.st.wMinute;
  shown.second = time.st.wSecond;
  return shown;
}

// An OnDateTimeChange the program heard: the value told, the value its handler read from the grid's editor, and
// what the screen showed then.
struct Heard {
  double told;
  double read;
  ShownValue shown;
};

std::string Told(const std::vector<Heard>& heard) {
  std::string text;
  for (const Heard& h : heard) text += " (" + std::to_string(h.told) + ", shown " + h.shown.Text() + ")";
  return text;
}

constexpr int kCol = 2;
constexpr int kRow = 3;

class DateChangeEventsTableTest : public DayFirstDateEditorTest {
 public:
  void SetUp() override {
    DayFirstDateEditorTest::SetUp();
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    grid_->OnDateTimeChange = [this](fw::TObject*, int col, int row, fw::TDateTime value) {
      EXPECT_EQ(col, kCol);
      EXPECT_EQ(row, kRow);
      heard_.push_back({value, ProgramReads(), ShownBy(editor_)});
    };
  }

  RealKeyboard Keys() { return RealKeyboard(App()); }

  // The value the program reads from the grid's editor of the kind (0 while unticked).
  double ProgramReads() {
    if (kind_ == edDateTimeEdit) {
      TGridDateTimePicker* picker = grid_->GetDateTimePickerEditor();
      return picker->Checked() ? picker->DateTime() : 0;
    }
    TGridDatePicker* picker = grid_->GetDatePickerEditor();
    return picker->Checked() ? picker->DateTime() : 0;
  }

  // The editor's window, as the grid shows it for the kind.
  HWND EditorWindow() {
    return kind_ == edDateTimeEdit ? grid_->GetDateTimePickerEditor()->Handle()
                                   : grid_->GetDatePickerEditor()->Handle();
  }

  void Click(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    Keys().Settle();
  }

  // The calendar dropped down by a click on the editor's button, and a day clicked: the day shown, or another.
  void PickInCalendar(bool sameDay) {
    RECT editor{};
    GetClientRect(editor_, &editor);
    Click(editor_, editor.right - 5, editor.bottom / 2);
    const auto calendar = reinterpret_cast<HWND>(SendMessageA(editor_, DTM_GETMONTHCAL, 0, 0));
    ASSERT_TRUE(calendar != nullptr && IsWindowVisible(calendar)) << "the calendar did not drop down";
    const ShownValue was = ShownBy(editor_);
    const int day = sameDay ? was.day : (was.day == 1 ? 2 : was.day - 1);
    POINT at{};
    if (CalendarDayPoint(calendar, static_cast<WORD>(was.year), static_cast<WORD>(was.month), static_cast<WORD>(day),
                         at)) {
      Click(calendar, at.x, at.y);
      return;
    }
    ADD_FAILURE() << "day " << day << " not found in the calendar";
  }

  // A click on the upper (or lower) half of the editor's spin buttons.
  void ClickSpin(bool up) {
    const HWND spin = FindWindowExA(editor_, nullptr, UPDOWN_CLASSA, nullptr);
    ASSERT_NE(spin, nullptr) << "the editor shows no spin buttons";
    RECT r{};
    GetClientRect(spin, &r);
    Click(spin, r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4);
  }

  void PutOnClipboard(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(data), text.c_str(), text.size() + 1);
    GlobalUnlock(data);
    if (SetClipboardData(CF_TEXT, data) == nullptr) GlobalFree(data);
    CloseClipboard();
  }

  // The cell's editor opened by F2, the grid focused as a user has it.
  void Open(const char* held) {
    grid_->SetCells(kCol, kRow, held);
    grid_->MoveToCell(kCol, kRow);
    grid_->SetFocus();
    Keys().Settle();
    Keys().Press(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    editor_ = EditorWindow();
  }

  std::vector<Heard> heard_;
  HWND editor_ = nullptr;
};

// A step of the user's on the open editor, and whether it changes the value as the user means it: '1' it does, '0'
// it does not, '?' as the platform's control takes it (a key or the clipboard it may ignore). Escape cancels: the
// value it puts back is no change of the user's.
struct Step {
  const char* name;
  std::function<void(DateChangeEventsTableTest&)> act;
  char changes;
  bool escape = false;
};

struct Way {
  char letter;
  std::vector<Step> steps;
};

const std::vector<Way>& Ways() {
  const auto key = [](const char* name, WORD k, char changes) {
    return Step{name, [k](DateChangeEventsTableTest& t) { t.Keys().Press(k); }, changes};
  };
  const auto typing = [](const char* name, const char* text, char changes) {
    return Step{name, [text](DateChangeEventsTableTest& t) { t.Keys().Type(text); }, changes};
  };
  static const std::vector<Way> ways = {
      // A 5 fills the first field alone (a day, an hour); a 1 waits for a second digit until the field is left.
      {'5', {typing("typing 5 into the first field", "5", '1')}},
      {'=', {typing("typing the 5 the first field holds", "5", '0')}},
      {'1', {typing("typing 1 into the first field", "1", '0'), key("Enter", VK_RETURN, '1')}},
      {'u', {key("Up", VK_UP, '1')}},
      {'d', {key("Down", VK_DOWN, '1')}},
      {'r', {key("Right", VK_RIGHT, '0'), key("Up", VK_UP, '1'), key("Down", VK_DOWN, '1')}},
      {'p', {key("Page Up", VK_PRIOR, '?')}},
      {'P', {key("Page Down", VK_NEXT, '?')}},
      {'w',
       {{"the wheel",
         [](DateChangeEventsTableTest& t) {
           PostMessageA(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
           t.Keys().Settle();
         },
         '?'}}},
      {'c', {{"a calendar pick of another day", [](DateChangeEventsTableTest& t) { t.PickInCalendar(false); }, '1'}}},
      {'C', {{"a calendar pick of the day shown", [](DateChangeEventsTableTest& t) { t.PickInCalendar(true); }, '0'}}},
      {'s',
       {{"the upper spin button", [](DateChangeEventsTableTest& t) { t.ClickSpin(true); }, '1'},
        {"the lower spin button", [](DateChangeEventsTableTest& t) { t.ClickSpin(false); }, '1'}}},
      {'t',
       {{"a click on the time's hours",
         [](DateChangeEventsTableTest& t) {
           const HWND companion = ChildPicker(t.editor_);
           ASSERT_NE(companion, nullptr);
           RECT r{};
           GetClientRect(companion, &r);
           t.Click(companion, 6, r.bottom / 2);
         },
         '0'},
        key("Up", VK_UP, '1')}},
      {'v',
       {{"pasting another date",
         [](DateChangeEventsTableTest& t) {
           t.PutOnClipboard("01/02/2003 04:05:06");
           t.Keys().Press('V', kCtrlHeld);
         },
         '?'}}},
      {'x',
       {key("Up", VK_UP, '1'),
        Step{"Escape", [](DateChangeEventsTableTest& t) { t.Keys().Press(VK_ESCAPE); }, '1', true}}},
  };
  return ways;
}

const Way* WayOf(char letter) {
  for (const Way& way : Ways()) {
    if (way.letter == letter) return &way;
  }
  return nullptr;
}

struct KindCase {
  TEditorType kind;
  const char* name;
  const char* held;  // the cell's text as the editor opens
  const char* ways;
};

const KindCase kKindCases[] = {
    {edDateEdit, "date, calendar", "14/03/2024", "51udrpPwcCvx"},
    {edDateEdit, "date, calendar, its first field at 5", "05/03/2024", "=c"},
    {edDateEditUpDown, "date, up-down", "14/03/2024", "51udrpPwsvx"},
    {edDateEditUpDown, "date, up-down, its first field at 5", "05/03/2024", "="},
    {edTimeEdit, "time", "10:30:20", "51udrpPwsvx"},
    {edTimeEdit, "time, its first field at 5", "05:30:20", "="},
    {edDateTimeEdit, "date and time", "14/03/2024 10:30", "51udrpPwcCtvx"},
    {edDateTimeEdit, "date and time, its first field at 5", "05/03/2024 10:30", "=C"},
};

enum class Before { Fresh, LeftByEnterAfterAChange, CancelledAfterAChange };

TEST_F(DateChangeEventsTableTest, EachDateKindRaisesOneEventPerRealChangeOnceTheValueIsInPlace) {
  for (const KindCase& c : kKindCases) {
    for (const char* w = c.ways; *w != '\0'; ++w) {
      const Way* way = WayOf(*w);
      ASSERT_NE(way, nullptr) << *w;
      for (const Before before : {Before::Fresh, Before::LeftByEnterAfterAChange, Before::CancelledAfterAChange}) {
        SCOPED_TRACE(std::string(c.name) + " holding \"" + c.held + "\", way '" + *w + "'" +
                     (before == Before::LeftByEnterAfterAChange ? ", after an edit changed and left by Enter"
                      : before == Before::CancelledAfterAChange ? ", after an edit changed and cancelled"
                                                                : ""));
        kind_ = c.kind;
        grid_->HideCellEditor();
        if (before != Before::Fresh) {
          // The earlier edit heard another value than the one this one opens with.
          Open(c.held);
          Keys().Press(VK_UP);
          Keys().Press(before == Before::CancelledAfterAChange ? VK_ESCAPE : VK_RETURN);
          grid_->HideCellEditor();
        }
        Open(c.held);
        ASSERT_TRUE(WaitForFocus(GetFocus()));
        for (const Step& step : way->steps) {
          SCOPED_TRACE(step.name);
          heard_.clear();
          const ShownValue was = ShownBy(editor_);
          step.act(*this);
          const ShownValue now = ShownBy(editor_);
          const std::vector<Heard> heard = heard_;
          if (step.changes != '?') {
            EXPECT_EQ(was != now, step.changes == '1')
                << "the step did not do what the user meant: " << was.Text() << " -> " << now.Text();
          }
          const std::size_t expected = was != now && !step.escape ? 1 : 0;
          EXPECT_EQ(heard.size(), expected) << was.Text() << " -> " << now.Text() << ":" << Told(heard);
          for (const Heard& h : heard) {
            EXPECT_NEAR(h.told, now.Told(), 1e-9) << "told other than the value left:" << Told(heard);
            EXPECT_NEAR(h.read, h.told, 1e-9) << "the editor read other than told:" << Told(heard);
            EXPECT_EQ(h.shown, now) << "the handler saw another state:" << Told(heard);
          }
        }
        grid_->HideCellEditor();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
