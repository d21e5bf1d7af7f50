// OnEditChange of the date picker editors (a date with a calendar, a date with up-down fields, a time) against the
// changes a user makes to the value they show, over two states of the open editor: nothing typed, and a 1 typed
// into the first field, which the native control holds until the field is left. Each step is a user's (a digit
// through the system's queue, the calendar dropped down and a day clicked), a user's leaving of the editor (a
// node's button, another cell, Tab) or a program's (border, scroll bars, a column's width, the font, a row's
// height). The oracle reads the native control's own value before and after a user's step: one event exactly
// where it changed, telling it in the program's format and seeing it in the editor; none where it did not. What
// the editor makes of its value as it is left, and whatever a program's step does to it, tells nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/rtl/datetime.h"
#include "tests/ui_grid/calendar_day_point.h"
#include "tests/ui_grid/date_editor_fixture.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr int kEditCol = 2;
constexpr int kEditRow = 3;
constexpr int kNodeRow = 4;  // a node of two rows below the edited cell

class DateEditChangeEventsTable : public DayFirstDateEditorTest {
 public:
  using CellEditorTest::grid_;
  using ShownCellEditorTest::Keys;
  using ShownCellEditorTest::PostClickOnCell;

  void SetUp() override {
    DayFirstDateEditorTest::SetUp();
    ReadyForKeys();
    grid_->AddNode(kNodeRow, 2);
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& value) {
      told_.push_back(value);
      seen_.push_back(ShownText());
    };
  }

  // The native control's value in the program's format, as the editor tells it; "none" without an editor.
  std::string ShownText() {
    TGridDatePicker* picker = grid_->GetDatePickerEditor();
    if (picker == nullptr || !picker->HandleAllocated() || !grid_->Editing()) return "none";
    SYSTEMTIME st{};
    if (SendMessageA(picker->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) != GDT_VALID) {
      return "";
    }
    if (kind_ == edTimeEdit) {
      return fw::TimeToStr(fw::EncodeTime(st.wHour, st.wMinute, st.wSecond, 0));
    }
    return fw::DateToStr(fw::EncodeDate(st.wYear, st.wMonth, st.wDay));
  }

  void Open(const char* held) {
    grid_->SetCells(kEditCol, kEditRow, held);
    grid_->MoveToCell(kEditCol, kEditRow);
    grid_->SetFocus();
    Keys().Settle();
    Keys().Press(VK_F2);
  }

  void Click(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    Keys().Settle();
  }

  void DropCalendar() {
    const HWND picker = grid_->GetDatePickerEditor()->Handle();
    RECT r{};
    GetClientRect(picker, &r);
    Click(picker, r.right - 5, r.bottom / 2);
  }

  // A click on the calendar's day before (or after, on the first) the one the editor shows.
  void ClickOtherDay() {
    const HWND picker = grid_->GetDatePickerEditor()->Handle();
    const auto calendar = reinterpret_cast<HWND>(SendMessageA(picker, DTM_GETMONTHCAL, 0, 0));
    ASSERT_TRUE(calendar != nullptr && IsWindowVisible(calendar)) << "the calendar is not dropped down";
    SYSTEMTIME shown{};
    SendMessageA(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
    const WORD day = shown.wDay == 1 ? 2 : static_cast<WORD>(shown.wDay - 1);
    POINT at{};
    if (CalendarDayPoint(calendar, shown.wYear, shown.wMonth, day, at)) {
      Click(calendar, at.x, at.y);
      return;
    }
    ADD_FAILURE() << "day " << day << " not found in the calendar";
  }

  void ClickNodeButton() {
    const fw::TRect cell = grid_->CellRect(0, kNodeRow);
    for (int x = cell.Left; x < cell.Right; ++x) {
      if (grid_->HitsNodeGlyph(kNodeRow, x)) {
        Click(grid_->Handle(), x + 1, (cell.Top + cell.Bottom) / 2);
        return;
      }
    }
    ADD_FAILURE() << "no node button shown";
  }

  std::string Told() const {
    std::string list;
    for (const std::string& text : told_) list += " \"" + text + "\"";
    return list;
  }

  std::vector<std::string> told_;
  std::vector<std::string> seen_;
};

// What a step is: the user's change of the open editor, the user leaving it, or the program's.
enum class StepBy { UserChange, UserLeaving, Program };

struct EditorStep {
  const char* name;
  StepBy by;
  std::function<void(DateEditChangeEventsTable&)> act;
  // Only the calendar kind has the step; DroppedFirst: its calendar dropped down before the step.
  enum class Calendar { None, Needed, DroppedFirst } calendar = Calendar::None;
};

const std::vector<EditorStep>& Steps() {
  static const std::vector<EditorStep> steps = {
      {"typing 5", StepBy::UserChange, [](DateEditChangeEventsTable& t) { t.Keys().Type("5"); }},
      {"the calendar dropped down by a click", StepBy::UserChange,
       [](DateEditChangeEventsTable& t) { t.DropCalendar(); }, EditorStep::Calendar::Needed},
      {"a day clicked in the calendar dropped down", StepBy::UserChange,
       [](DateEditChangeEventsTable& t) { t.ClickOtherDay(); }, EditorStep::Calendar::DroppedFirst},
      {"a click on a node's button", StepBy::UserLeaving, [](DateEditChangeEventsTable& t) { t.ClickNodeButton(); }},
      {"a click on another cell", StepBy::UserLeaving, [](DateEditChangeEventsTable& t) { t.PostClickOnCell(1, 1); }},
      {"a click on another cell with the calendar dropped down", StepBy::UserLeaving,
       [](DateEditChangeEventsTable& t) { t.PostClickOnCell(1, 1); }, EditorStep::Calendar::DroppedFirst},
      {"Tab", StepBy::UserLeaving, [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_TAB); }},
      {"Enter", StepBy::UserLeaving, [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_RETURN); }},
      {"Shift+Enter", StepBy::UserLeaving,
       [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_RETURN, trelvik::testing::kShiftHeld); }},
      {"the border style", StepBy::Program,
       [](DateEditChangeEventsTable& t) {
         t.grid_->SetBorderStyle(t.grid_->BorderStyle() == fw::bsNone ? fw::bsSingle : fw::bsNone);
       }},
      {"the scroll bars", StepBy::Program,
       [](DateEditChangeEventsTable& t) {
         t.grid_->SetScrollBars(t.grid_->ScrollBars() == fw::ssNone ? fw::ssBoth : fw::ssNone);
       }},
      {"a column's width", StepBy::Program,
       [](DateEditChangeEventsTable& t) { t.grid_->SetColWidths(kEditCol, t.grid_->ColWidths(kEditCol) + 17); }},
      {"the font", StepBy::Program,
       [](DateEditChangeEventsTable& t) { t.grid_->Font()->SetSize(t.grid_->Font()->Size() + 3); }},
      {"a row's height", StepBy::Program,
       [](DateEditChangeEventsTable& t) { t.grid_->SetRowHeights(kEditRow, t.grid_->RowHeights(kEditRow) + 6); }},
  };
  return steps;
}

struct PickerKindCase {
  TEditorType kind;
  const char* name;
  const char* held;
  const char* heldWithA1;  // the value once a 1 typed into its first field is taken
};
constexpr PickerKindCase kPickerKinds[] = {{edDateEdit, "date, calendar", "14/03/2024", "01/03/2024"},
                                           {edDateEditUpDown, "date, up-down", "14/03/2024", "01/03/2024"},
                                           {edTimeEdit, "time", "10:30:20", "01:30:20"}};

TEST_F(DateEditChangeEventsTable, OnlyAUsersChangeOfTheShownValueIsToldOnceSeeingIt) {
  for (const PickerKindCase& k : kPickerKinds) {
    for (const bool digitHeld : {false, true}) {
      for (const EditorStep& step : Steps()) {
        if (step.calendar != EditorStep::Calendar::None && k.kind != edDateEdit) continue;
        SCOPED_TRACE(std::string(k.name) + (digitHeld ? ", a 1 typed" : "") + ": " + step.name);
        kind_ = k.kind;
        Open(k.held);
        ASSERT_TRUE(grid_->Editing());
        if (digitHeld) Keys().Type("1");
        if (step.calendar == EditorStep::Calendar::DroppedFirst) DropCalendar();
        told_.clear();
        seen_.clear();
        const std::string before = ShownText();
        step.act(*this);
        Keys().Settle();
        const std::string after = ShownText();
        if (step.by == StepBy::UserChange) {
          EXPECT_TRUE(grid_->Editing()) << "the step left the editor";
          EXPECT_EQ(told_.size(), after != before ? 1u : 0u) << before << " -> " << after << ", told" << Told();
          for (std::size_t i = 0; i < told_.size(); ++i) {
            EXPECT_EQ(told_[i], after);
            EXPECT_EQ(seen_[i], after) << "the handler found the editor before the change was in place";
          }
        } else {
          EXPECT_TRUE(told_.empty()) << "told" << Told();
        }
        grid_->HideCellEditor();
        Keys().Settle();
        // However the editor was left, what the user typed or picked in it is in the cell.
        EXPECT_EQ(grid_->Cells(kEditCol, kEditRow),
                  step.by == StepBy::UserChange ? after : digitHeld ? k.heldWithA1 : k.held);
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
