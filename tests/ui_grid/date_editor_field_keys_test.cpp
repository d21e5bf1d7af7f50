// The date and time editors walked field by field as a user walks them, with keys from the keyboard (SendInput:
// the system sets the key state and the message loop makes the characters): F2 opens the editor on its first
// field (the day, the hour), Right moves to the second, Up steps that one, and the way out decides what the cell
// keeps. Every picker kind, every way out, and every state an earlier edit of another cell left the editor in
// (each on a grid of its own); and digits typed on the cell land from the first field on.
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "tests/ui_grid/date_editor_fixture.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

enum class FieldWayOut { Enter, Escape, Tab, ClickAway };

// What an earlier edit of another cell did before it was left, and how it was left.
struct EarlierEdit {
  const char* name;
  std::vector<WORD> keys;  // after F2, before the way out; no edit at all when empty and no way out
  bool edited;
  FieldWayOut out;
};

const EarlierEdit kEarlierEdits[] = {
    {"none", {}, false, FieldWayOut::Enter},
    {"opened, Enter", {}, true, FieldWayOut::Enter},
    {"opened, Escape", {}, true, FieldWayOut::Escape},
    {"opened, Tab", {}, true, FieldWayOut::Tab},
    {"opened, a click away", {}, true, FieldWayOut::ClickAway},
    {"digits typed, Enter", {'2', '8'}, true, FieldWayOut::Enter},
    {"digits typed, Escape", {'2', '8'}, true, FieldWayOut::Escape},
    {"digits typed, Tab", {'2', '8'}, true, FieldWayOut::Tab},
    {"digits typed, a click away", {'2', '8'}, true, FieldWayOut::ClickAway},
    {"a digit typed, Right, Up, Enter", {'3', VK_RIGHT, VK_UP}, true, FieldWayOut::Enter},
    {"Right, Left, Enter", {VK_RIGHT, VK_LEFT}, true, FieldWayOut::Enter},
};

struct FieldKind {
  TEditorType kind;
  const char* name;
  const char* cell;
  const char* secondUp;  // the cell after Right, Up (the second field stepped) and a way out that keeps the value
};

const FieldKind kFieldKinds[] = {
    {edDateEdit, "date edit", "14/03/2024", "14/04/2024"},
    {edDateEditUpDown, "up-down date edit", "14/03/2024", "14/04/2024"},
    {edDateTimeEdit, "date-time edit", "14/03/2024 10:30", "14/04/2024 10:30"},
    {edTimeEdit, "time edit", "10:30:00", "10:31:00"},
};

const char* WayOutName(FieldWayOut out) {
  switch (out) {
    case FieldWayOut::Enter: return "Enter";
    case FieldWayOut::Escape: return "Escape";
    case FieldWayOut::Tab: return "Tab";
    case FieldWayOut::ClickAway: return "a click away";
  }
  return "?";
}

class DateEditorKeyboardTest : public DayFirstDateEditorTest {
 protected:
  void SetUp() override {
    DayFirstDateEditorTest::SetUp();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    SetForegroundWindow(Form()->Handle());
  }

  // Runs the loop until the keys sent are taken and what they posted is handled (bounded).
  void Settle() {
    const ULONGLONG deadline = GetTickCount64() + 3000;
    do {
      ProcessMessages();
    } while ((HIWORD(GetQueueStatus(QS_KEY | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0) && GetTickCount64() < deadline);
    for (int i = 0; i < 3; ++i) ProcessMessages();
  }
  // One key pressed and let go on the keyboard.
  void Press(WORD key) {
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = key;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
    Settle();
  }
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    Settle();
  }
  // A double click on a cell that is not the current one: the first press makes it current and opens no editor,
  // so the system makes the second press (on the same window) a double click, which opens the editor.
  void DoubleClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    for (const UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
      ASSERT_FALSE(grid_->Editing());
      PostMessageA(grid_->Handle(), WM_MOUSEMOVE, 0, at);
      PostMessageA(grid_->Handle(), press, MK_LBUTTON, at);
      PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
      Settle();
    }
  }
  void Leave(FieldWayOut out) {
    switch (out) {
      case FieldWayOut::Enter: Press(VK_RETURN); break;
      case FieldWayOut::Escape: Press(VK_ESCAPE); break;
      case FieldWayOut::Tab: Press(VK_TAB); break;
      case FieldWayOut::ClickAway: ClickCell(4, 5); break;
    }
  }
  // F2 on the cell, with the grid focused as a user would have it.
  void OpenWithF2(int col, int row) {
    grid_->MoveToCell(col, row);
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    Press(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    ASSERT_TRUE(IsChild(grid_->Handle(), GetFocus()));
  }
};

class DateEditorFieldKeysTest : public DateEditorKeyboardTest,
                                public ::testing::WithParamInterface<std::tuple<int, int, FieldWayOut>> {};

TEST_P(DateEditorFieldKeysTest, RightMovesToTheSecondFieldThatUpThenSteps) {
  const FieldKind& kind = kFieldKinds[std::get<0>(GetParam())];
  const EarlierEdit& earlier = kEarlierEdits[std::get<1>(GetParam())];
  const FieldWayOut out = std::get<2>(GetParam());
  kind_ = kind.kind;
  grid_->SetCells(2, 3, "01/01/2020 08:00");
  grid_->SetCells(1, 1, kind.cell);
  if (earlier.edited) {
    OpenWithF2(2, 3);
    for (WORD key : earlier.keys) Press(key);
    Leave(earlier.out);
  }
  OpenWithF2(1, 1);
  Press(VK_RIGHT);
  Press(VK_UP);
  Leave(out);
  // Tab goes on to the next cell's editor; every other way out ends the edit.
  EXPECT_EQ(grid_->Col(), out == FieldWayOut::Tab ? 2 : out == FieldWayOut::ClickAway ? 4 : 1);
  if (out != FieldWayOut::Tab) {
    EXPECT_FALSE(grid_->Editing());
  }
  EXPECT_EQ(grid_->Cells(1, 1), out == FieldWayOut::Escape ? kind.cell : kind.secondUp);
}

// Digits land from the first field on, each way the editor opens: the digit that opens a date editor is its first,
// and those after it go to the fields they move on to (a time editor is opened with F2 or a double click: the
// character that opens it is not its own). A field moves on once its digits fill it, also when they give the
// value it held (a month typed as the month it was), and once a first digit no second one can follow fills it
// (a day of 4 to 9, a month of 2 to 9, an hour of 3 to 9, a minute or second of 6 to 9).
TEST_F(DateEditorKeyboardTest, DigitsLandFromTheFirstFieldOn) {
  enum class WayIn { Typed, F2, DoubleClick };
  struct Case {
    TEditorType kind;
    WayIn in;
    const char* cell;
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {edDateEdit, WayIn::Typed, "14/03/2024", "2805", "28/05/2024"},
      {edDateEditUpDown, WayIn::Typed, "14/03/2024", "2805", "28/05/2024"},
      {edDateEdit, WayIn::F2, "14/03/2024", "2805", "28/05/2024"},
      {edTimeEdit, WayIn::F2, "10:30:00", "0745", "07:45:00"},
      {edDateEdit, WayIn::DoubleClick, "14/03/2024", "2805", "28/05/2024"},
      {edDateTimeEdit, WayIn::DoubleClick, "14/03/2024 10:30", "2805", "28/05/2024 10:30"},
      // A field typed over with the value it held.
      {edDateEditUpDown, WayIn::DoubleClick, "14/12/2024", "31122025", "31/12/2025"},
      {edDateEditUpDown, WayIn::F2, "14/12/2024", "31122025", "31/12/2025"},
      {edDateEditUpDown, WayIn::Typed, "28/03/2024", "28052025", "28/05/2025"},
      {edDateEdit, WayIn::Typed, "14/03/2024", "14052025", "14/05/2025"},
      {edDateEdit, WayIn::DoubleClick, "14/12/2024", "31122025", "31/12/2025"},
      {edDateTimeEdit, WayIn::F2, "14/12/2024 10:30", "31122025", "31/12/2025 10:30"},
      {edTimeEdit, WayIn::F2, "10:30:00", "1045", "10:45:00"},
      {edTimeEdit, WayIn::DoubleClick, "10:30:00", "1030", "10:30:00"},
      {edTimeEdit, WayIn::DoubleClick, "10:30:00", "103015", "10:30:15"},
      // A first digit that no second can follow (a day of 4 to 9, a month of 2 to 9) fills its field alone; a
      // day's 3 and a month's 1 wait for their second digit.
      {edDateEdit, WayIn::Typed, "14/03/2024", "5052025", "05/05/2025"},
      {edDateEditUpDown, WayIn::F2, "14/03/2024", "1552025", "15/05/2025"},
      {edDateEdit, WayIn::DoubleClick, "14/03/2024", "9122025", "09/12/2025"},
      {edDateTimeEdit, WayIn::F2, "14/03/2024 10:30", "772025", "07/07/2025 10:30"},
      {edDateTimeEdit, WayIn::DoubleClick, "14/03/2024 10:30", "30112025", "30/11/2025 10:30"},
      {edDateEditUpDown, WayIn::Typed, "05/03/2024", "5032025", "05/03/2025"},
      // So do an hour of 3 to 9 and a minute or second of 6 to 9.
      {edTimeEdit, WayIn::F2, "10:30:00", "10752", "10:07:52"},
      {edTimeEdit, WayIn::DoubleClick, "10:30:00", "5815", "05:08:15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << " way in " << static_cast<int>(c.in) << " " << c.typed);
    kind_ = c.kind;
    grid_->SetCells(1, 1, c.cell);
    switch (c.in) {
      case WayIn::F2:
        OpenWithF2(1, 1);
        break;
      case WayIn::DoubleClick:
        grid_->MoveToCell(2, 2);
        grid_->SetFocus();
        ASSERT_TRUE(WaitForFocus(grid_->Handle()));
        DoubleClickCell(1, 1);
        ASSERT_TRUE(grid_->Editing());
        break;
      case WayIn::Typed:
        grid_->MoveToCell(1, 1);
        grid_->SetFocus();
        ASSERT_TRUE(WaitForFocus(grid_->Handle()));
        break;
    }
    for (const char* k = c.typed; *k != 0; ++k) Press(static_cast<WORD>(*k));
    Press(VK_RETURN);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(1, 1), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindStateAndWayOut, DateEditorFieldKeysTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kFieldKinds))),
                       ::testing::Range(0, static_cast<int>(std::size(kEarlierEdits))),
                       ::testing::Values(FieldWayOut::Enter, FieldWayOut::Escape, FieldWayOut::Tab,
                                         FieldWayOut::ClickAway)),
    [](const ::testing::TestParamInfo<std::tuple<int, int, FieldWayOut>>& info) {
      std::string name = std::string(kFieldKinds[std::get<0>(info.param)].name) + "_after_" +
                         kEarlierEdits[std::get<1>(info.param)].name + "_then_" + WayOutName(std::get<2>(info.param));
      for (char& c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace ui::testing
