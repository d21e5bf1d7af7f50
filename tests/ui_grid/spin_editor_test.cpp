// The spin edit on its own (limits, float precision, the characters it takes, time and date steps by the
// field under the caret, the repeating button) and the grid's spin editor through the grid (End, Home and
// Escape with the spin events, the write-back of each kind, an empty value, clamping when it is left).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/messaging/timer.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/beep.h"
#include "framework/services/service.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/controls/spin_edit.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// Sets the date and time formats for one test and puts the previous ones back.
class FormatScope {
 public:
  // The initializer list copies the global settings into saved_ before the body overwrites them,
  // so the copy holds what was in force until then. The separators not passed in are fixed, so a
  // test reads the same under any locale.
  FormatScope(const std::string& shortDate, char dateSeparator) : saved_(fw::FormatSettings) {
    fw::FormatSettings.ShortDateFormat = shortDate;
    fw::FormatSettings.DateSeparator = dateSeparator;
    fw::FormatSettings.TimeSeparator = ':';
    fw::FormatSettings.DecimalSeparator = '.';
    fw::FormatSettings.ThousandSeparator = ',';
  }
  // A copy would put the saved settings back a second time when it is destroyed, so copying is
  // ruled out.
  FormatScope(const FormatScope&) = delete;
  FormatScope& operator=(const FormatScope&) = delete;
  ~FormatScope() { fw::FormatSettings = saved_; }

 private:
  fw::TFormatSettings saved_;
};

// The fixture's members are built before SetUp runs, so the date format and the beep counter are
// already in place when the control is made. Each test gets a fresh fixture, so beeps_ counts from
// 0.
class SpinEditTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    spin_ = Make<TAsgSpinEdit>(fw::TRect{10, 10, 130, 34});
    // Called for its effect alone; the helpers below send their messages straight to this window.
    spin_->Handle();
  }
  // A typed character as the window gets it; true when it went into the text.
  bool Type(char c) {
    // SendMessageA returns only after the window has handled the character, so comparing the text
    // before and after tells whether it was taken. A character typed over a selection holding just
    // that character would count as refused, as the text stays equal.
    const std::string before = spin_->Text();
    SendMessageA(spin_->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    return spin_->Text() != before;
  }
  void Key(WORD key) { SendMessageA(spin_->Handle(), WM_KEYDOWN, key, 0); }
  // The selection is emptied so that the next character is inserted at the caret instead of
  // replacing something.
  void Caret(int at) {
    spin_->SetSelStart(at);
    spin_->SetSelLength(0);
  }
  TAsgSpinEdit* spin_ = nullptr;
  FormatScope formats_{"m/d/yyyy", '/'};
  int beeps_ = 0;
  // Counts beeps in place of sounding them. It is declared after beeps_ and so destroyed before
  // it; the counter outlives the lambda that writes to it.
  fw::ServiceDouble<void(std::uint32_t)> beep_{fw::DefaultBeep, [this](std::uint32_t) { ++beeps_; }};
};

TEST_F(SpinEditTest, IntegerStepsAndLimits) {
  struct Case {
    int min, max;
    const char* text;
    WORD key;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, "100", VK_UP, "101"},     // equal limits: no limit
      {0, 0, "-5", VK_DOWN, "-6"},
      {0, 100, "100", VK_UP, "100"},   // at the maximum
      {0, 100, "0", VK_DOWN, "0"},
      {0, 100, "50", VK_PRIOR, "51"},  // a page is one increment for integers
      {0, 100, "abc", VK_UP, "1"},     // no integer reads the minimum
      {0, 100, "", VK_UP, "1"},        // an empty text reads 0
  };
  // All cases share one control, so each sets both limits as well as the text, and nothing carries
  // over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    spin_->MinValue = c.min;
    spin_->MaxValue = c.max;
    spin_->SetText(c.text);
    Key(c.key);
    EXPECT_EQ(spin_->Text(), c.expected);
  }
  // A step stopped by a limit, or one made from unreadable text, is no refused input and stays
  // silent.
  EXPECT_EQ(beeps_, 0);
}

// The test sets no limits of its own, so the final 100 comes from the maximum the control starts
// with. The typed 150 has to survive until the focus moves to the second edit, otherwise a user
// could not type through an intermediate value.
TEST_F(SpinEditTest, TheValueIsClampedWhenTheEditorIsLeftNotWhileTyping) {
  Form()->Show();
  auto* other = Make<fw::TEdit>(fw::TRect{10, 60, 100, 80});
  spin_->SetFocus();
  ASSERT_TRUE(WaitForFocus(spin_->Handle()));
  spin_->SetText("");
  for (char c : std::string("150")) Type(c);
  EXPECT_EQ(spin_->Text(), "150");
  other->SetFocus();
  ASSERT_TRUE(WaitForFocus(other->Handle()));
  EXPECT_EQ(spin_->Text(), "100");
}

// However it aligns its text, an edit narrower than the typed value keeps every character of it.
TEST_F(SpinEditTest, EveryAlignmentKeepsATextWiderThanTheEdit) {
  // The typed number is also far above the starting maximum, so the text must be neither cut to
  // the width nor clamped while it is typed.
  for (const TEditAlign align : {eaLeft, eaRight, eaCenter}) {
    SCOPED_TRACE(align == eaLeft ? "left" : align == eaRight ? "right" : "centred");
    spin_->SetEditAlign(align);
    spin_->SetWidth(44);
    spin_->SetText("");
    for (char c : std::string("1234567")) Type(c);
    EXPECT_EQ(spin_->Text(), "1234567");
  }
}

TEST_F(SpinEditTest, FloatPrecisionAndTheCharactersAFloatTakes) {
  spin_->SetSpinType(sptFloat);
  spin_->SetPrecision(2);
  spin_->SetFloatValue(1.25);
  EXPECT_EQ(spin_->Text(), "1.25");
  // An arrow key steps by 0.1 and a page key by 1: 1.25 goes up to 1.35, then a page down gives
  // 0.35.
  Key(VK_UP);
  EXPECT_EQ(spin_->Text(), "1.35");
  Key(VK_NEXT);
  EXPECT_EQ(spin_->Text(), "0.35");

  // Position 4 is the end of "0.35", which already has the two decimals the precision allows.
  Caret(4);
  EXPECT_FALSE(Type('7'));  // a third decimal
  EXPECT_EQ(beeps_, 1);
  spin_->SetText("1.3");
  Caret(3);
  EXPECT_FALSE(Type('.'));  // a second decimal separator
  EXPECT_TRUE(Type('5'));
  EXPECT_EQ(spin_->Text(), "1.35");
  EXPECT_FALSE(Type(','));  // the thousand separator
  // One beep for each refused character: the 7, the second point and the comma. The accepted 5
  // adds none.
  EXPECT_EQ(beeps_, 3);

  // Text that is no number reads the float minimum, not the integer one.
  spin_->MinValue = 0;
  spin_->MinFloatValue = 5;
  spin_->MaxFloatValue = 10;
  spin_->SetText("abc");
  EXPECT_DOUBLE_EQ(spin_->FloatValue(), 5.0);
}

TEST_F(SpinEditTest, AMinusOnlyAtTheStartAndOnce) {
  struct Case {
    const char* text;
    int selStart, selLength;
    bool accepted;
  };
  // What counts is the text left once the selection is replaced. In "-12" with nothing selected a
  // second minus is refused, but with all three characters selected the old minus goes away and
  // the new one is taken.
  const Case cases[] = {
      {"12", 0, 0, true}, {"12", 1, 0, false}, {"-12", 0, 0, false}, {"-12", 0, 3, true}, {"", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + "@" + std::to_string(c.selStart));
    spin_->SetText(c.text);
    spin_->SetSelStart(c.selStart);
    spin_->SetSelLength(c.selLength);
    EXPECT_EQ(Type('-'), c.accepted);
  }
  // The two refused cases beep once each; the three accepted ones do not.
  EXPECT_EQ(beeps_, 2);
}

TEST_F(SpinEditTest, WithTheEditorOffTypingIsRefusedButStepsStillWork) {
  spin_->EditorEnabled = false;
  spin_->SetText("5");
  Caret(1);
  EXPECT_FALSE(Type('6'));
  EXPECT_EQ(beeps_, 1);
  // EditorEnabled blocks typed characters only, so the arrow key still takes 5 to 6.
  Key(VK_UP);
  EXPECT_EQ(spin_->Text(), "6");

  spin_->EditorEnabled = true;
  spin_->SetReadOnly(true);
  // Read-only blocks the step too: the text stays at 6 and the refusal adds the second beep.
  Key(VK_UP);
  EXPECT_EQ(spin_->Text(), "6");
  EXPECT_EQ(beeps_, 2);
}

TEST_F(SpinEditTest, TimeStepsWrapAtMidnightInBothDirections) {
  // Without seconds the text is hours and minutes only, the form in which the cases below write
  // and expect it.
  spin_->ShowSeconds = false;
  spin_->SetSpinType(sptTime);
  struct Case {
    const char* text;
    int caret;
    WORD key;
    const char* expected;
  };
  // The colon divides the fields: in "0:00" caret 3 lies in the minutes, in "0:30" caret 0 lies in
  // the hours. A minute step carries into the hours, so one below 0:00 gives 23:59, while an hour
  // step leaves the minutes as they are.
  const Case cases[] = {
      {"0:00", 3, VK_DOWN, "23:59"},   // minutes below midnight
      {"23:59", 4, VK_UP, "0:00"},     // and past it
      {"0:30", 0, VK_DOWN, "23:30"},   // hours
      {"23:30", 1, VK_UP, "0:30"},
      {"10:15", 3, VK_DOWN, "10:14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    spin_->SetText(c.text);
    Caret(c.caret);
    Key(c.key);
    EXPECT_EQ(spin_->Text(), c.expected);
  }
}

TEST_F(SpinEditTest, DateStepsByTheFieldUnderTheCaretInBothOrders) {
  struct Case {
    const char* format;
    const char* text;
    int caret;
    WORD key;
    const char* expected;
  };
  // In these ten-character texts carets 0 to 2 touch the first field, 3 to 5 the second and 6 to
  // 10 the year. The same caret 0 therefore steps the day under dd/mm/yyyy and the month under
  // mm/dd/yyyy.
  const Case cases[] = {
      {"dd/mm/yyyy", "15/03/2026", 0, VK_UP, "16/03/2026"},
      {"dd/mm/yyyy", "15/03/2026", 4, VK_UP, "15/04/2026"},
      {"dd/mm/yyyy", "15/03/2026", 8, VK_DOWN, "15/03/2025"},
      {"dd/mm/yyyy", "31/03/2026", 3, VK_DOWN, "28/02/2026"},  // month steps keep the day valid
      {"dd/mm/yyyy", "29/02/2024", 8, VK_UP, "28/02/2025"},    // from 29 February to a year without it
      {"mm/dd/yyyy", "03/15/2026", 0, VK_UP, "04/15/2026"},
      {"mm/dd/yyyy", "03/15/2026", 4, VK_UP, "03/16/2026"},
      {"mm/dd/yyyy", "02/29/2024", 7, VK_DOWN, "02/28/2023"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.text + "@" + std::to_string(c.caret));
    // Overrides the fixture's format for this one pass and must come before the text is set and
    // stepped, since the order of the fields is taken from it. The end of the pass puts the
    // fixture's format back.
    const FormatScope format(c.format, '/');
    spin_->SetSpinType(sptDate);
    spin_->SetText(c.text);
    Caret(c.caret);
    Key(c.key);
    EXPECT_EQ(spin_->Text(), c.expected);
    // A step rewrites the text, yet the caret has to stay put, so that a repeated key keeps
    // stepping the same field.
    EXPECT_EQ(spin_->SelStart(), c.caret);
  }
}

// PosAfter gives 1-based positions and looks strictly after the given one: from 3 it skips the
// slash at 3 and finds the one at 6. It gives 0 when none follows or the start lies past the end.
// AddYears turns 29 February into the 28th only where the target year lacks it, and keeps the time
// of day, here the added 0.5.
TEST(SpinUnitFunctionsTest, PosAfterAndAddYears) {
  EXPECT_EQ(PosAfter("/", "12/25/2026", 0), 3);
  EXPECT_EQ(PosAfter("/", "12/25/2026", 3), 6);
  EXPECT_EQ(PosAfter("/", "12/25/2026", 6), 0);
  EXPECT_EQ(PosAfter("/", "12", 5), 0);
  EXPECT_EQ(AddYears(1, fw::EncodeDate(2024, 2, 29)), fw::EncodeDate(2025, 2, 28));
  EXPECT_EQ(AddYears(4, fw::EncodeDate(2024, 2, 29)), fw::EncodeDate(2028, 2, 29));
  EXPECT_EQ(AddYears(-2, fw::EncodeDate(2026, 7, 4) + 0.5), fw::EncodeDate(2024, 7, 4) + 0.5);
}

TEST_F(SpinEditTest, AHeldButtonRepeatsAfterItsFirstDelay) {
  TAsgSpinButton* pair = spin_->Button();
  TVxTimerSpeedButton* up = pair->UpButton();
  ASSERT_NE(up, nullptr);
  spin_->SetText("10");
  // The centre of the up button, in the coordinates of the pair, because the mouse messages go to
  // the pair's window.
  const LPARAM at = MAKELPARAM(up->Left() + up->Width() / 2, up->Top() + up->Height() / 2);
  SendMessageA(pair->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  fw::TTimer* timer = up->RepeatTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), TVxTimerSpeedButton::kInitRepeatPause);
  EXPECT_EQ(spin_->Text(), "10");  // the press itself steps nothing
  // Calling the handler by hand stands for an elapsed interval, so the test does not wait. The
  // first call also replaces the long first delay with the shorter repeat pause.
  timer->OnTimer(timer);
  EXPECT_EQ(timer->Interval(), TVxTimerSpeedButton::kRepeatPause);
  EXPECT_EQ(spin_->Text(), "11");
  timer->OnTimer(timer);
  EXPECT_EQ(spin_->Text(), "12");
  SendMessageA(pair->Handle(), WM_LBUTTONUP, 0, at);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(spin_->Text(), "13");  // the release is the click
}

// Runs the same control as a cell editor. The base fixture's kind_ selects which editor opens, so
// a test changes it before it opens a cell, and clicks_ collects the integer spin events in order.
class GridSpinTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    kind_ = edSpinEdit;
    grid_->OnSpinClick = [this](fw::TObject* sender, int col, int row, int value, bool up) {
      EXPECT_EQ(sender, grid_);
      clicks_.push_back({col, row, value, up});
    };
  }
  TGridSpin* Spin() { return grid_->GetSpinEditor(); }
  void Key(WORD key) { SendMessageA(Spin()->Handle(), WM_KEYDOWN, key, 0); }
  struct Click {
    int col, row, value;
    bool up;
    // Lets a test compare the whole list of events, order included, in one expectation.
    bool operator==(const Click&) const = default;
  };
  std::vector<Click> clicks_;
  FormatScope formats_{"m/d/yyyy", '/'};
};

TEST_F(GridSpinTest, TheSpinIsMadeOnceHiddenAndDisabled) {
  TGridSpin* spin = grid_->GetSpinEditor();
  EXPECT_EQ(grid_->GetSpinEditor(), spin);
  EXPECT_EQ(spin->Owner(), grid_);
  EXPECT_EQ(spin->Parent(), grid_);
  EXPECT_FALSE(spin->Visible());
  EXPECT_FALSE(spin->Enabled());
  // This starting maximum is what Home reaches and what a value is clamped to in the tests that
  // set no limits.
  EXPECT_EQ(spin->MaxValue, 100);
}

TEST_F(GridSpinTest, EndHomeAndTheButtonsFireTheSpinEventAndEscapeRestores) {
  grid_->SetCells(1, 1, "40");
  EditAt(1, 1);
  ASSERT_TRUE(Spin()->Visible());
  EXPECT_EQ(grid_->EditPart().EditControl(), Spin());
  EXPECT_EQ(Spin()->Text(), "40");
  EXPECT_EQ(Spin()->SpinType(), sptNormal);
  // End goes to the minimum and counts as a step down; Home goes to the maximum and counts as a
  // step up.
  Key(VK_END);
  EXPECT_EQ(Spin()->Text(), "0");
  Key(VK_HOME);
  EXPECT_EQ(Spin()->Text(), "100");
  Spin()->Button()->DownButton()->Click();
  EXPECT_EQ(Spin()->Text(), "99");
  Spin()->Button()->UpButton()->Click();
  // Each event carries the value after the step: 0, 100, then 99 and 100 from the two buttons.
  EXPECT_EQ(clicks_, (std::vector<Click>{{1, 1, 0, false}, {1, 1, 100, true}, {1, 1, 99, false}, {1, 1, 100, true}}));

  Key(VK_ESCAPE);
  EXPECT_FALSE(Spin()->Visible());
  EXPECT_FALSE(grid_->Editing());
  // The spin events had already reported other values, but none of them reached the cell.
  EXPECT_EQ(grid_->Cells(1, 1), "40");
}

TEST_F(GridSpinTest, TheOtherSpinEventsCarryTheirKindsValue) {
  std::vector<double> floats;
  std::vector<fw::TDateTime> dates;
  grid_->OnFloatSpinClick = [&](fw::TObject*, int, int, double value, bool) { floats.push_back(value); };
  grid_->OnDateSpinClick = [&](fw::TObject*, int, int, fw::TDateTime value, bool) { dates.push_back(value); };
  // The limits come from the editor's properties, before the value is written (and clamped).
  grid_->OnGetEditorProp = [this](fw::TObject*, int, int, TEditLink*&) { Spin()->MaxFloatValue = 2000; };
  kind_ = edFloatSpinEdit;
  // The thousand separator is read, not refused: the text is 1002.5, and one step up adds 0.1.
  grid_->SetCells(2, 1, "1,002.5");
  EditAt(2, 1);
  EXPECT_EQ(Spin()->SpinType(), sptFloat);
  Spin()->Button()->UpButton()->Click();
  ASSERT_EQ(floats.size(), 1u);
  EXPECT_NEAR(floats[0], 1002.6, 1e-9);
  grid_->HideCellEditor();

  kind_ = edDateSpinEdit;
  grid_->SetCells(2, 2, "3/15/2026");
  EditAt(2, 2);
  // Caret 3 lies in the "15" of "3/15/2026", so the button steps the day.
  Spin()->SetSelStart(3);
  Spin()->Button()->UpButton()->Click();
  EXPECT_EQ(dates, (std::vector<fw::TDateTime>{fw::EncodeDate(2026, 3, 16)}));
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(2, 2), "3/16/2026");
  // A float or date step fires the event of its own kind and leaves the integer one silent.
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(GridSpinTest, EachKindWritesBackThroughTheGrid) {
  struct Case {
    TEditorType kind;
    const char* cell;
    const char* typed;
    bool allowEmpty;
    const char* stored;
  };
  const Case cases[] = {
      {edSpinEdit, "7", "42", false, "42"},
      {edSpinEdit, "7", "  ", true, ""},         // a blank spin leaves the cell empty
      {edSpinEdit, "7", "", false, "0"},
      {edFloatSpinEdit, "1", "3.14159", false, "3.14"},  // the grid's float format
      {edTimeSpinEdit, "10:15:00 AM", "11:20:00 AM", false, "11:20:00 AM"},
      {edDateSpinEdit, "", "12/24/2026", false, "12/24/2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " -> " + c.typed);
    kind_ = c.kind;
    grid_->SetCells(3, 2, c.cell);
    EditAt(3, 2);
    ASSERT_TRUE(Spin()->Visible());
    // Set after the editor has opened, and in every case, because one spin serves all of them and
    // would keep the previous setting.
    Spin()->AllowEmptyValue = c.allowEmpty;
    Spin()->SetText(c.typed);
    grid_->HideCellEditor();
    EXPECT_EQ(grid_->Cells(3, 2), c.stored);
    EXPECT_FALSE(Spin()->Visible());
    // A closed editor returns to the state in which it was made, hidden and disabled.
    EXPECT_FALSE(Spin()->Enabled());
  }
}

TEST_F(GridSpinTest, LeavingTheEditorWritesTheClampedValue) {
  std::vector<std::string> changes;
  grid_->OnEditChange = [&](fw::TObject*, int, int, const std::string& value) { changes.push_back(value); };
  grid_->SetCells(1, 3, "20");
  EditAt(1, 3);
  ASSERT_TRUE(WaitForFocus(Spin()->Handle()));
  Spin()->SetText("");
  for (char c : std::string("150")) SendMessageA(Spin()->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
  // The change event reports the text as typed, still above the maximum.
  EXPECT_EQ(changes.back(), "150");
  // Moving the focus away is what clamps and writes: 150 becomes 100 in the cell. Pending messages
  // are run before the result is checked.
  grid_->SetFocus();
  ProcessMessages();
  EXPECT_EQ(grid_->Cells(1, 3), "100");
  EXPECT_FALSE(Spin()->Visible());
}

}  // namespace
}  // namespace ui::testing
