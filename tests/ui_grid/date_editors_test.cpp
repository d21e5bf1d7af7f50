// The grid's date and time editors: when a typed digit moves the caret on, the keys that end an edit
// (Escape, Enter, Tab, and the combined editor's Escape that puts back only the date), the values written
// back into the cell, the picker events relayed to the grid's events, the face colours and the picker's
// own painting.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/clock.h"
#include "framework/services/service.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/date_editor_fixture.h"
#include "ui/controls/spin_buttons.h"
#include "ui/dropdown/date/date_time_picker_module.h"
#include "ui/controls/edit_button.h"
#include "ui/controls/styled_date_time_picker.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {
namespace {

using fw::EncodeDate;
using fw::EncodeTime;

constexpr double kTol = 1e-9;

TEST(PickerFieldAdvances, OnlyAChangeOutsideTheLastFieldMovesOn) {
  const TPickerFields before = PickerFieldsOf(EncodeDate(2026, 12, 11) + EncodeTime(10, 20, 30, 0));
  const TPickerFields day = PickerFieldsOf(EncodeDate(2026, 12, 15) + EncodeTime(10, 20, 30, 0));
  const TPickerFields month = PickerFieldsOf(EncodeDate(2026, 3, 11) + EncodeTime(10, 20, 30, 0));
  const TPickerFields year = PickerFieldsOf(EncodeDate(2027, 12, 11) + EncodeTime(10, 20, 30, 0));
  const TPickerFields minute = PickerFieldsOf(EncodeDate(2026, 12, 11) + EncodeTime(10, 24, 30, 0));
  struct Case {
    bool time;
    const char* format;
    TPickerFields after;
    bool advances;
  };
  const Case cases[] = {
      {false, "dd/MM/yyyy", day, true},     // day-first: the day's digits move on to the month
      {false, "dd/MM/yyyy", month, true},
      {false, "dd/MM/yyyy", year, false},   // the year is the last field
      {false, "dd/MM/yyyy", before, false}, // an unchanged field stays
      {false, "MM/dd/yyyy", month, true},   // month-first
      {false, "MM/dd/yyyy", day, true},
      {false, "MM/dd/yyyy", year, false},
      {false, "yyyy/MM/dd", day, false},    // ending in the day
      {false, "yyyy/MM/dd", year, true},
      {false, "", day, true},               // the system's format: only the year is last
      {false, "", month, true},
      {false, "", year, false},
      {true, "HH:mm", minute, true},        // a time moves on after any changed field
      {true, "HH:mm", before, false},
      {true, "HH:mm", year, false},         // the date is not a time field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.time << " '" << c.format << "' " << c.after.Date.Year << "-"
                                      << c.after.Date.Month << "-" << c.after.Date.Day << " " << c.after.Minute);
    EXPECT_EQ(PickerFieldAdvances(c.time, c.format, before, c.after), c.advances);
  }
}

TEST(ReadUnderLongTimeFormat, ReadsUnderTheFormatAndPutsItBackAlsoWhenTheReadFails) {
  const std::string saved = fw::FormatSettings.LongTimeFormat;
  EXPECT_EQ(ReadUnderLongTimeFormat("HH:mm", [] { return fw::FormatSettings.LongTimeFormat; }), "HH:mm");
  EXPECT_EQ(fw::FormatSettings.LongTimeFormat, saved);
  EXPECT_EQ(ReadUnderLongTimeFormat("", [] { return fw::FormatSettings.LongTimeFormat; }), saved);
  EXPECT_THROW(ReadUnderLongTimeFormat("HH:mm", []() -> std::string { throw std::runtime_error("read"); }),
               std::runtime_error);
  EXPECT_EQ(fw::FormatSettings.LongTimeFormat, saved);
}

// A grid whose cells take the date kinds, with day-first dates and 24-hour times for the test.
class DateEditorTest : public DayFirstDateEditorTest {
 protected:
  void SetUp() override {
    DayFirstDateEditorTest::SetUp();
    ASSERT_TRUE(ComCtrlOK());
    grid_->OnGetEditorProp = [this](fw::TObject*, int, int, TEditLink*&) {
      if (kind_ == edDateTimeEdit) {
        grid_->GetDateTimePickerEditor()->SetShowCheckbox(showCheckbox_);
        return;
      }
      TGridDatePicker* picker = grid_->GetDatePickerEditor();
      picker->SetFormat(format_);
      picker->SetShowCheckbox(showCheckbox_);
    };
  }
  TGridDatePicker* OpenDate(TEditorType kind, int col, int row, const std::string& text) {
    kind_ = kind;
    grid_->SetCells(col, row, text);
    EditAt(col, row);
    TGridDatePicker* picker = grid_->GetDatePickerEditor();
    EXPECT_TRUE(picker->Visible());
    return picker;
  }
  TGridDateTimePicker* OpenDateTime(int col, int row, const std::string& text) {
    kind_ = edDateTimeEdit;
    grid_->SetCells(col, row, text);
    EditAt(col, row);
    TGridDateTimePicker* picker = grid_->GetDateTimePickerEditor();
    EXPECT_TRUE(picker->Visible());
    return picker;
  }
  static void Key(fw::TWinControl* control, WORD key) { SendMessageA(control->Handle(), WM_KEYDOWN, key, 0); }
  // The window's notification as the native control sends it to its parent.
  static void Notify(HWND from, UINT code, const SYSTEMTIME& st = SYSTEMTIME{2027, 3, 0, 4, 9, 15, 0, 0}) {
    NMDATETIMECHANGE change{};
    change.nmhdr = NMHDR{from, 0, code};
    change.dwFlags = GDT_VALID;
    change.st = st;
    SendMessageA(GetParent(from), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  }

  std::string format_ = "dd/MM/yyyy";
  bool showCheckbox_ = false;
};

TEST_F(DateEditorTest, GettersMakeOneHiddenDisabledEditorEachOwnedByTheGrid) {
  TGridDatePicker* date = grid_->GetDatePickerEditor();
  TGridDateTimePicker* dateTime = grid_->GetDateTimePickerEditor();
  EXPECT_EQ(grid_->GetDatePickerEditor(), date);
  EXPECT_EQ(grid_->GetDateTimePickerEditor(), dateTime);
  for (fw::TWinControl* picker : std::vector<fw::TWinControl*>{date, dateTime}) {
    EXPECT_EQ(picker->Owner(), grid_);
    EXPECT_EQ(picker->Parent(), grid_);
    EXPECT_FALSE(picker->Visible());
    EXPECT_FALSE(picker->Enabled());
  }
  EXPECT_TRUE(dateTime->AutoTab());
  EXPECT_EQ(date->Version(), "1.0.0.0");
  date->SetVersion("9.9.9.9");
  EXPECT_EQ(date->Version(), "1.0.0.0");
}

TEST_F(DateEditorTest, DateEditorOpensOnTheCellsDateAndTodayForNoDate) {
  TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
  EXPECT_NEAR(picker->Date(), EncodeDate(2026, 12, 11), kTol);
  EXPECT_EQ(picker->Kind(), fw::dtkDate);
  EXPECT_EQ(picker->DateMode(), fw::dmComboBox);
  EXPECT_EQ(grid_->EditPart().EditControl(), picker);
  grid_->HideCellEditor();

  const fw::TRect cell = grid_->CellRect(2, 2);
  picker = OpenDate(edDateEditUpDown, 2, 2, "no date");
  EXPECT_NEAR(picker->Date(), fw::Date(), kTol);
  EXPECT_EQ(picker->DateMode(), fw::dmUpDown);
  EXPECT_EQ(picker->Left(), cell.Left);
  EXPECT_EQ(picker->Top(), cell.Top);
  EXPECT_EQ(picker->Width(), cell.Right - cell.Left - 1);
  EXPECT_EQ(picker->Height(), cell.Bottom - cell.Top - 1);
  grid_->HideCellEditor();

  grid_->OnCustomStrToDate = [](fw::TObject*, const std::string& value, fw::TDateTime& date) {
    if (value == "launch") date = EncodeDate(1969, 7, 16);
  };
  picker = OpenDate(edDateEdit, 3, 3, "launch");
  EXPECT_NEAR(picker->Date(), EncodeDate(1969, 7, 16), kTol);
}

TEST_F(DateEditorTest, DigitsMoveToTheNextFieldUnlessTheLastOneChanged) {
  TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
  ASSERT_TRUE(WaitForFocus(picker->Handle()));
  int rights = 0;
  picker->OnKeyDown = [&rights](fw::TObject*, WORD& key, fw::TShiftState) {
    if (key == VK_RIGHT) ++rights;
  };
  std::vector<std::pair<fw::TObject*, char>> gridKeys;
  grid_->OnKeyPress = [&gridKeys](fw::TObject* sender, char& key) { gridKeys.emplace_back(sender, key); };
  struct Case {
    char key;
    fw::TDateTime after;
    int rights;
  };
  // The digit goes in, then the value changes as the native control changes it.
  const Case cases[] = {
      {'1', EncodeDate(2026, 12, 15), 1},  // the day: on to the month
      {'1', EncodeDate(2026, 12, 15), 0},  // unchanged: the month waits for its second digit
      {'7', EncodeDate(2027, 12, 15), 0},  // the year, the last field
      {'a', EncodeDate(2027, 3, 15), 0},   // not a digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    rights = 0;
    SendMessageA(picker->Handle(), WM_CHAR, static_cast<WPARAM>(c.key), 0);
    picker->SetDateTime(c.after);
    ProcessMessages();
    EXPECT_EQ(rights, c.rights);
  }
  ASSERT_EQ(gridKeys.size(), 4u);
  EXPECT_EQ(gridKeys[0].first, grid_);
  EXPECT_EQ(gridKeys[3].second, 'a');
  grid_->HideCellEditor();

  // A time moves on after any changed field.
  format_ = "HH:mm:ss";
  picker = OpenDate(edTimeEdit, 2, 2, "10:20:30");
  EXPECT_EQ(picker->Kind(), fw::dtkTime);
  picker->OnKeyDown = [&rights](fw::TObject*, WORD& key, fw::TShiftState) {
    if (key == VK_RIGHT) ++rights;
  };
  rights = 0;
  SendMessageA(picker->Handle(), WM_CHAR, '4', 0);
  picker->SetTime(EncodeTime(10, 24, 30, 0));
  ProcessMessages();
  EXPECT_EQ(rights, 1);
}

TEST_F(DateEditorTest, EscapeTakesTheCellsDateBackOrTodayForNoDateAndLeavesTheCell) {
  struct Case {
    const char* cell;
    fw::TDateTime shown;
  };
  const Case cases[] = {{"11/12/2026", EncodeDate(2026, 12, 11)}, {"not a date", fw::Date()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, c.cell);
    picker->SetDate(EncodeDate(2030, 1, 2));
    Key(picker, VK_ESCAPE);
    EXPECT_NEAR(picker->Date(), c.shown, kTol);
    // The edit ends cancelled: the cell keeps its own text.
    EXPECT_FALSE(picker->Visible());
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(1, 1), c.cell);
  }
}

TEST_F(DateEditorTest, EnterAndTabValidateTheTextAndLeave) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  bool accept = false;
  std::vector<std::string> validated;
  const TCellValidateEvent validate = [&](fw::TObject*, int, int, std::string& value, bool& valid) {
    validated.push_back(value);
    valid = accept;
  };
  struct Case {
    WORD key;
    bool accept;
    int col;  // the current column afterwards
  };
  const Case cases[] = {
      {VK_RETURN, false, 1},
      {VK_TAB, false, 1},    // refused: no move
      {VK_RETURN, true, 1},
      {VK_TAB, true, 2},     // goTabs: on to the next cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.key << " " << c.accept);
    validated.clear();
    accept = c.accept;
    grid_->MoveToCell(1, 1);
    TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
    grid_->OnCellValidate = validate;
    picker->SetDate(EncodeDate(2026, 12, 24));
    Key(picker, c.key);
    ASSERT_FALSE(validated.empty());
    EXPECT_EQ(validated[0], "24/12/2026");
    EXPECT_EQ(grid_->Col(), c.col);
    if (c.accept) {
      EXPECT_EQ(grid_->Cells(1, 1), "24/12/2026");
    }
    if (c.accept && c.key == VK_RETURN) {
      EXPECT_FALSE(picker->Visible());
    }
    grid_->OnCellValidate = nullptr;
    grid_->HideCellEditor();
  }
}

TEST_F(DateEditorTest, WriteBackByKindTickAndFormat) {
  // Ticked and unticked dates.
  showCheckbox_ = true;
  TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(1, 1), "11/12/2026");
  EXPECT_FALSE(picker->Visible());
  EXPECT_FALSE(picker->Enabled());
  picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
  picker->SetChecked(false);
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(1, 1), "");
  showCheckbox_ = false;

  // A changed time as the picker's format shows it; the long time format is the process's again
  // afterwards. An unchanged one leaves the cell's text.
  format_ = "HH:mm";
  picker = OpenDate(edTimeEdit, 2, 1, "14:05:33");
  EXPECT_NEAR(picker->Time(), EncodeTime(14, 5, 33, 0), kTol);
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(2, 1), "14:05:33");
  picker = OpenDate(edTimeEdit, 2, 1, "14:05:33");
  picker->SetTime(EncodeTime(9, 7, 0, 0));
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(2, 1), "09:07");
  EXPECT_EQ(fw::FormatSettings.LongTimeFormat, "hh:nn:ss");

  // Date and time: the short date, a blank, the short time; unticked: empty.
  TGridDateTimePicker* combined = OpenDateTime(3, 1, "11/12/2026 08:30");
  EXPECT_NEAR(combined->DateTime(), EncodeDate(2026, 12, 11) + EncodeTime(8, 30, 0, 0), kTol);
  combined->SetDateTime(EncodeDate(2027, 1, 5) + EncodeTime(17, 45, 12, 0));
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(3, 1), "05/01/2027 17:45");
  EXPECT_FALSE(combined->Visible());
  showCheckbox_ = true;
  combined = OpenDateTime(3, 1, "11/12/2026 08:30");
  combined->SetChecked(false);
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(3, 1), "");
}

TEST_F(DateEditorTest, CombinedEditorEscapeCancelsAndTabKeepsTheTime) {
  TGridDateTimePicker* picker = OpenDateTime(1, 1, "11/12/2026 08:30:15");
  // The grid's edit control is the picker shown, as for every other kind (it was left unset).
  EXPECT_EQ(grid_->EditPart().EditControl(), picker);
  picker->SetDateTime(EncodeDate(2027, 3, 1) + EncodeTime(17, 45, 0, 0));
  Key(picker, VK_ESCAPE);
  EXPECT_FALSE(picker->Visible());
  EXPECT_NEAR(picker->DateTime(), EncodeDate(2026, 12, 11) + EncodeTime(8, 30, 15, 0), kTol);
  EXPECT_EQ(grid_->Cells(1, 1), "11/12/2026 08:30:15");

  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  picker = OpenDateTime(1, 1, "11/12/2026 08:30");
  picker->SetDateTime(EncodeDate(2027, 3, 1) + EncodeTime(17, 45, 0, 0));
  Key(picker, VK_TAB);
  EXPECT_EQ(grid_->Cells(1, 1), "01/03/2027 17:45");
  EXPECT_EQ(grid_->Col(), 2);
}

// The program reads and writes its cells day-first while the native pickers show the system's order: an
// edit left unchanged, however it is left, or cancelled never rewrites the cell (not even into the same
// value in another form), and a changed value is written in the program's formats.
TEST_F(DateEditorTest, ConvertingEditorsWriteOnlyAChangedValueInTheProgramsFormats) {
  format_ = "";  // the pickers show the system's own formats
  fw::FormatSettings.ShortDateFormat = "dd/MM/yyyy";
  const auto press = [this](WORD key) {
    HWND target = GetFocus();
    SendMessageA(target, WM_KEYDOWN, key, 0);
    SendMessageA(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u));
    ProcessMessages();
  };
  const auto clickCell = [this](int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  };
  const auto open = [&](TEditorType kind, const char* text) {
    kind_ = kind;
    grid_->SetCells(1, 1, text);
    grid_->MoveToCell(1, 1);
    grid_->SetFocus();
    press(VK_F2);
  };
  struct Kind {
    TEditorType kind;
    const char* cell;
  };
  const Kind kinds[] = {
      {edDateEdit, "03/04/2021"},       {edDateEditUpDown, "3/4/2021"},
      {edTimeEdit, "14:05:33"},         {edDateTimeEdit, "03/04/2021 14:05:33"},
      {edSpinEdit, "twelve"},           {edFloatSpinEdit, "3.14159"},
      {edDateSpinEdit, "3/4/2021"},     {edTimeSpinEdit, "7:05"},
  };
  struct Exit {
    const char* name;
    std::vector<WORD> keys;
    bool click;
  };
  const Exit exits[] = {
      {"Escape, click", {VK_ESCAPE}, true},
      {"Escape, Down", {VK_ESCAPE, VK_DOWN}, false},
      {"click", {}, true},
      {"Enter, Down", {VK_RETURN, VK_DOWN}, false},
  };
  for (const Kind& k : kinds) {
    for (const Exit& e : exits) {
      SCOPED_TRACE(::testing::Message() << k.kind << " " << k.cell << ", " << e.name);
      open(k.kind, k.cell);
      ASSERT_TRUE(grid_->Editing());
      ASSERT_TRUE(IsChild(grid_->Handle(), GetFocus()));  // the editor has the focus
      for (WORD key : e.keys) press(key);
      if (e.click) clickCell(3, 3);
      EXPECT_FALSE(grid_->Editing());
      EXPECT_EQ(grid_->Cells(1, 1), k.cell);
    }
  }
  open(edDateEdit, "03/04/2021");
  TGridDatePicker* picker = grid_->GetDatePickerEditor();
  ASSERT_TRUE(WaitForFocus(picker->Handle()));
  // A field stepped by the native control: the new date is written day-first.
  press(VK_RIGHT);
  press(VK_UP);
  ASSERT_GT(std::abs(picker->Date() - EncodeDate(2021, 4, 3)), 0.5);
  clickCell(3, 3);
  EXPECT_EQ(grid_->Cells(1, 1), fw::FormatDateTime("dd/mm/yyyy", picker->Date()));
  // The same for a time: the program's long time format, not the system's.
  open(edTimeEdit, "14:05:33");
  ASSERT_TRUE(WaitForFocus(picker->Handle()));
  press(VK_RIGHT);
  press(VK_UP);
  ASSERT_GT(std::abs(picker->Time() - EncodeTime(14, 5, 33, 0)), 1e-6);
  clickCell(3, 3);
  EXPECT_EQ(grid_->Cells(1, 1), fw::FormatDateTime("hh:nn:ss", picker->Time()));
}

// With no format of the program's own the pickers show the program's formats (day-first, month-first, year
// first with another separator; a 24-hour and a 12-hour clock), their first field is the format's first, and
// the three promises hold: Enter, Tab or a click without a change and Escape after one leave the cell byte
// for byte, and a changed field is stored in the program's format.
TEST_F(DateEditorTest, PickersShowAndStoreTheProgramsFormats) {
  format_ = "";
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  const auto press = [this](WORD key) {
    HWND target = GetFocus();
    SendMessageA(target, WM_KEYDOWN, key, 0);
    SendMessageA(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u));
    ProcessMessages();
  };
  const auto clickCell = [this](int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  };
  const auto windowText = [](HWND window) {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof(text));
    return std::string(text);
  };
  struct Formats {
    const char* name;
    const char* shortDate;
    char dateSeparator;
    const char* longTime;
    const char* shortTime;
  };
  const Formats formats[] = {
      {"day-first", "dd/mm/yyyy", '/', "hh:nn:ss", "hh:nn"},
      {"month-first", "mm/dd/yyyy", '/', "h:nn:ss AMPM", "h:nn AMPM"},
      {"year-first", "yyyy-mm-dd", '-', "hh:nn:ss", "hh:nn"},
  };
  // The value held; Right and Up step the second field of the kind's format.
  const fw::TDateTime held = EncodeDate(2021, 4, 3) + EncodeTime(14, 5, 33, 0);
  enum class Exit { Enter, Tab, Click, Escape, Stored };
  struct ExitCase {
    const char* name;
    Exit exit;
  };
  const ExitCase exits[] = {{"Enter", Exit::Enter},   {"Tab", Exit::Tab},       {"a click", Exit::Click},
                            {"Escape", Exit::Escape}, {"Up, Enter", Exit::Stored}};
  for (const Formats& f : formats) {
    fw::FormatSettings.ShortDateFormat = f.shortDate;
    fw::FormatSettings.DateSeparator = f.dateSeparator;
    fw::FormatSettings.LongTimeFormat = f.longTime;
    fw::FormatSettings.ShortTimeFormat = f.shortTime;
    // Right moves from the first field to the second, which Up steps: the month, the day or the month.
    const std::string secondUp = std::string(f.name) == "day-first"     ? "03/05/2021"
                                 : std::string(f.name) == "month-first" ? "04/04/2021"
                                                                        : "2021-05-03";
    struct Kind {
      TEditorType kind;
      std::string cell;    // what the cell holds, in the kind's form
      std::string shown;   // what the picker shows
      std::string stored;  // after Right and Up: the second field stepped
    };
    const std::string date = fw::FormatDateTime("ddddd", held);
    const Kind kinds[] = {
        {edDateEdit, date, date, secondUp},
        {edDateEditUpDown, date, date, secondUp},
        {edTimeEdit, fw::FormatDateTime("tt", held), fw::FormatDateTime("tt", held),
         fw::FormatDateTime("tt", held + EncodeTime(0, 1, 0, 0))},
        {edDateTimeEdit, date + " " + fw::FormatDateTime("t", held), date,
         secondUp + " " + fw::FormatDateTime("t", held)},
    };
    for (const Kind& k : kinds) {
      for (const ExitCase& e : exits) {
        SCOPED_TRACE(::testing::Message()
                     << f.name << ", kind " << static_cast<int>(k.kind) << " holding " << k.cell << ", " << e.name);
        kind_ = k.kind;
        grid_->SetCells(1, 1, k.cell);
        grid_->MoveToCell(1, 1);
        grid_->SetFocus();
        press(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        fw::TWinControl* picker = k.kind == edDateTimeEdit
                                      ? static_cast<fw::TWinControl*>(grid_->GetDateTimePickerEditor())
                                      : grid_->GetDatePickerEditor();
        ASSERT_TRUE(WaitForFocus(picker->Handle()));
        EXPECT_EQ(windowText(picker->Handle()), k.shown);
        SYSTEMTIME st{};
        ASSERT_EQ(SendMessageA(picker->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), GDT_VALID);
        if (k.kind == edTimeEdit) {
          EXPECT_EQ(st.wHour, 14);
          EXPECT_EQ(st.wMinute, 5);
        } else {
          EXPECT_EQ(st.wDay, 3);
          EXPECT_EQ(st.wMonth, 4);
        }
        if (k.kind == edDateTimeEdit) {
          auto* combined = grid_->GetDateTimePickerEditor();
          ASSERT_NE(combined->Companion(), nullptr);
          EXPECT_EQ(windowText(combined->Companion()->Handle()), fw::FormatDateTime("t", held));
        }
        switch (e.exit) {
          case Exit::Enter: press(VK_RETURN); break;
          case Exit::Tab: press(VK_TAB); break;
          case Exit::Click: clickCell(3, 3); break;
          case Exit::Escape:
            press(VK_RIGHT);
            press(VK_UP);
            press(VK_ESCAPE);
            break;
          case Exit::Stored:
            press(VK_RIGHT);
            press(VK_UP);
            press(VK_RETURN);
            break;
        }
        if (grid_->Editing()) clickCell(3, 3);
        EXPECT_EQ(grid_->Cells(1, 1), e.exit == Exit::Stored ? k.stored : k.cell);
      }
    }
  }
}

TEST_F(DateEditorTest, PickerEventsReachTheGridsEvents) {
  std::vector<std::string> editChanges;
  grid_->OnEditChange = [&](fw::TObject*, int, int, const std::string& value) { editChanges.push_back(value); };
  std::vector<fw::TDateTime> dateTimes;
  grid_->OnDateTimeChange = [&](fw::TObject*, int, int, fw::TDateTime value) { dateTimes.push_back(value); };

  TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
  Notify(picker->Handle(), DTN_DATETIMECHANGE);
  ASSERT_EQ(editChanges.size(), 1u);
  EXPECT_EQ(editChanges[0], "04/03/2027");
  grid_->HideCellEditor();

  // A time is told as the cell takes it, in the picker's format.
  const struct {
    const char* format;
    const char* told;
  } times[] = {{"HH:mm:ss", "09:15:00"}, {"HH:mm", "09:15"}};
  for (const auto& t : times) {
    SCOPED_TRACE(t.format);
    format_ = t.format;
    editChanges.clear();
    picker = OpenDate(edTimeEdit, 1, 1, "10:00:00");
    Notify(picker->Handle(), DTN_DATETIMECHANGE);
    ASSERT_EQ(editChanges.size(), 1u);
    EXPECT_EQ(editChanges[0], t.told);
    grid_->HideCellEditor();
    EXPECT_EQ(grid_->Cells(1, 1), t.told);
  }

  TGridDateTimePicker* combined = OpenDateTime(2, 1, "11/12/2026 08:30");
  dateTimes.clear();
  Notify(combined->Handle(), DTN_DATETIMECHANGE);
  ASSERT_EQ(dateTimes.size(), 1u);  // once per change, from the editor's relay
  // The date from the control, the time from its companion.
  EXPECT_NEAR(dateTimes.back(), EncodeDate(2027, 3, 4) + EncodeTime(8, 30, 0, 0), kTol);
  grid_->HideCellEditor();
}

TEST_F(DateEditorTest, CloseUpEndsTheEditOnlyWithDirectDateClose) {
  std::vector<std::pair<int, int>> closeUps;
  grid_->OnDatePickerCloseUp = [&](fw::TObject*, int row, int col) { closeUps.emplace_back(row, col); };
  for (const bool directClose : {false, true}) {
    SCOPED_TRACE(directClose);
    grid_->MouseActions()->SetDirectDateClose(directClose);
    TGridDatePicker* picker = OpenDate(edDateEdit, 2, 3, "11/12/2026");
    closeUps.clear();
    Notify(picker->Handle(), DTN_CLOSEUP);
    ASSERT_EQ(closeUps.size(), 1u);
    EXPECT_EQ(closeUps[0], std::make_pair(3, 2));
    EXPECT_EQ(picker->Visible(), !directClose);
    EXPECT_EQ(grid_->Editing(), !directClose);
    grid_->HideCellEditor();
  }
}

TEST_F(DateEditorTest, DropDownStylesTheCalendarBeforeTheEvent) {
  TGridDatePicker* picker = OpenDate(edDateEdit, 1, 1, "11/12/2026");
  picker->Weeknumbers = true;
  picker->ShowToday = false;
  LONG_PTR styleInEvent = -1;
  grid_->OnDatePickerDropDown = [&](fw::TObject*, int, int) {
    const auto calendar = reinterpret_cast<HWND>(SendMessageA(picker->Handle(), DTM_GETMONTHCAL, 0, 0));
    styleInEvent = calendar != nullptr ? GetWindowLongPtrA(calendar, GWL_STYLE) : 0;
  };
  // A click on the drop-down button opens the calendar.
  const int x = picker->ClientWidth() - 5;
  const int y = picker->ClientHeight() / 2;
  SendMessageA(picker->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(picker->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  ProcessMessages();
  ASSERT_NE(styleInEvent, -1) << "the calendar did not drop down";
  EXPECT_NE(styleInEvent & MCS_WEEKNUMBERS, 0);
  EXPECT_NE(styleInEvent & MCS_NOTODAY, 0);
  EXPECT_EQ(styleInEvent & MCS_NOTODAYCIRCLE, 0);
  SendMessageA(picker->Handle(), DTM_CLOSEMONTHCAL, 0, 0);
  grid_->HideCellEditor();
}

TEST_F(DateEditorTest, FaceColoursReachTheButtonEditorsAndGiveTheDatePickerItsMetroLook) {
  TControlFaceColors colors;
  colors.NormalFill = static_cast<fw::TColor>(0x00F0F0F0);
  colors.NormalBorder = static_cast<fw::TColor>(0x00101010);
  colors.HotFill = static_cast<fw::TColor>(0x00A0A0A0);
  colors.DownFill = static_cast<fw::TColor>(0x00505050);
  grid_->ApplyStyleColors(colors);
  TGridDatePicker* picker = grid_->GetDatePickerEditor();
  EXPECT_TRUE(picker->MetroLook());
  EXPECT_EQ(picker->ButtonColor, colors.NormalFill);
  EXPECT_EQ(picker->ButtonColorHot, colors.HotFill);
  EXPECT_EQ(picker->ButtonColorDown, colors.DownFill);
  EXPECT_EQ(picker->ButtonBorderColor, colors.NormalBorder);
  EXPECT_EQ(picker->BorderColor(), colors.NormalFill);

  // The spin editor (made by the record), the combo and the edit-button editor's button.
  const auto expectButtonColours = [&](const auto& control, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control.ButtonColor, colors.NormalFill);
    EXPECT_EQ(control.ButtonColorHot, colors.HotFill);
    EXPECT_EQ(control.ButtonColorDown, colors.DownFill);
    EXPECT_EQ(control.ButtonBorderColor, colors.NormalBorder);
  };
  ASSERT_NE(grid_->GetSpinEditor()->Button(), nullptr);
  expectButtonColours(*grid_->GetSpinEditor()->Button(), "spin");
  ASSERT_NE(grid_->GetComboEditor(), nullptr);
  expectButtonColours(*grid_->GetComboEditor(), "combo");
  EXPECT_EQ(grid_->GetComboEditor()->BorderColor(), grid_->Color());
  EXPECT_TRUE(grid_->GetComboEditor()->Flat());
  ASSERT_NE(grid_->GetEditBtnEditor(), nullptr);
  expectButtonColours(*grid_->GetEditBtnEditor()->ButtonPart(), "edit button");
}

class AsgDateTimePickerTest : public fw::testing::StdControlTest {};

TEST_F(AsgDateTimePickerTest, MetroLookPaintsTheColouredButtonAndOffPaintsAsTheFramework) {
  auto* plain = Make<fw::TDateTimePicker>(fw::TRect{10, 10, 160, 33});
  auto* picker = Make<TAsgDateTimePicker>(fw::TRect{10, 50, 160, 73});
  const fw::TDateTime value = EncodeDate(2026, 12, 11);
  plain->SetDateTime(value);
  picker->SetDateTime(value);
  picker->ButtonColor = fw::clLime;
  picker->ButtonTextColor = fw::clNavy;
  picker->ButtonBorderColor = fw::clRed;
  Form()->Show();
  ProcessMessages();
  const auto paint = [](fw::TWinControl* control) {
    fw::testing::MemoryBitmap bitmap(control->Width(), control->Height());
    bitmap.Fill(fw::clFuchsia);
    control->PaintTo(bitmap.DC(), 0, 0);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < control->ClientHeight(); ++y) {
      for (int x = 0; x < control->ClientWidth(); ++x) pixels.push_back(GetPixel(bitmap.DC(), x, y));
    }
    return pixels;
  };
  EXPECT_EQ(paint(picker), paint(plain));

  picker->SetMetroLook(true);
  fw::testing::MemoryBitmap bitmap(picker->Width(), picker->Height());
  bitmap.Fill(fw::clFuchsia);
  picker->PaintTo(bitmap.DC(), 0, 0);
  const int w = picker->ClientWidth();
  const RECT button{w - picker->ButtonWidth, 0, w, picker->ClientHeight()};
  EXPECT_GT(bitmap.Count(button, fw::clLime), 0);
  EXPECT_GT(bitmap.Count(button, fw::clNavy), 0);
  EXPECT_GT(bitmap.Count(button, fw::clRed), 0);  // the separator on the button's left edge

  // The time kind has no button.
  picker->SetKind(fw::dtkTime);
  fw::testing::MemoryBitmap timeBitmap(picker->Width(), picker->Height());
  timeBitmap.Fill(fw::clFuchsia);
  picker->PaintTo(timeBitmap.DC(), 0, 0);
  EXPECT_EQ(timeBitmap.Count(button, fw::clLime), 0);
}

}  // namespace
}  // namespace ui::testing
