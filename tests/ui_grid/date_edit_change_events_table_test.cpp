// The change events of the date picker editors (a date with a calendar, a date with up-down fields, a time, a date
// with its time beside it) against the changes a user makes to the value they show, over two states of the open
// editor: nothing typed, and a 1 typed into a field (the date's first, or the time's first), which the native
// control holds until the field is left. Each step is a user's (a digit through the system's queue, the calendar
// dropped down and a day clicked), a user's leaving of the editor (a node's button, another cell, Tab, Enter,
// Escape) or a program's (border, scroll bars, a column's width, the font, a row's height). The oracle reads the
// native controls' own value before and after a step (the cell's once the editor was left). OnEditChange, the
// date kinds' text event: one exactly where a user's step changed that value, telling it in the program's format
// and seeing it in the editor; none where it did not, none for what the editor makes of its value as it is left or
// whatever a program's step does to it, and none from the date-and-time editor, which tells its changes by
// OnDateTimeChange alone. OnDateTimeChange, every kind's: one exactly where the value changed, the held typing
// taken as the editor is left or as the program makes its windows again too, telling the value and seeing it in
// the editor; none for the value Escape puts back. However the editor was left, what was typed is in the cell.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/graphics/font.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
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
    grid_->OnDateTimeChange = [this](fw::TObject*, int, int, fw::TDateTime value) {
      toldValues_.push_back(TextOf(value));
      seenValues_.push_back(ShownText());
    };
  }

  // The editor's window for the kind.
  HWND EditorWindow() {
    fw::TWinControl* editor = kind_ == edDateTimeEdit ? static_cast<fw::TWinControl*>(grid_->GetDateTimePickerEditor())
                                                      : grid_->GetDatePickerEditor();
    return editor->HandleAllocated() ? editor->Handle() : nullptr;
  }

  // A value in the program's format for the kind, as the cell takes it.
  std::string TextOf(fw::TDateTime value) const {
    if (kind_ == edTimeEdit) return fw::TimeToStr(value);
    if (kind_ == edDateTimeEdit) return fw::DateToStr(value) + " " + fw::FormatDateTime("t", value);
    return fw::DateToStr(value);
  }

  // The date-and-time editor's time companion's window.
  HWND TimeWindow() {
    TCustomDateTimePicker* companion = grid_->GetDateTimePickerEditor()->Companion();
    return companion != nullptr && companion->HandleAllocated() ? companion->Handle() : nullptr;
  }

  // The native controls' value (the date's, and the time companion's for the date-and-time editor) in the
  // program's format, open or closed.
  std::string NativeText() {
    const HWND editor = EditorWindow();
    SYSTEMTIME st{};
    if (editor == nullptr || SendMessageA(editor, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) != GDT_VALID) {
      return "";
    }
    if (kind_ == edDateTimeEdit) {
      SYSTEMTIME time{};
      const HWND companion = TimeWindow();
      if (companion == nullptr ||
          SendMessageA(companion, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID) {
        return "no time";
      }
      st.wHour = time.wHour;
      st.wMinute = time.wMinute;
      st.wSecond = time.wSecond;
    }
    return TextOf(fw::EncodeDate(st.wYear, st.wMonth, st.wDay) + fw::EncodeTime(st.wHour, st.wMinute, st.wSecond, 0));
  }
  // What the open editor shows; "none" without one.
  std::string ShownText() { return grid_->Editing() ? NativeText() : "none"; }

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

  // A click on the first field (the hours) of the date-and-time editor's time.
  void ClickTimeField() {
    const HWND companion = TimeWindow();
    ASSERT_NE(companion, nullptr) << "the editor shows no time";
    RECT r{};
    GetClientRect(companion, &r);
    Click(companion, 6, r.bottom / 2);
    ASSERT_EQ(GetFocus(), companion) << "the click did not take the keys to the time";
  }

  void DropCalendar() {
    const HWND picker = EditorWindow();
    RECT r{};
    GetClientRect(picker, &r);
    Click(picker, r.right - 5, r.bottom / 2);
  }

  // A click on the calendar's day before (or after, on the first) the one the editor shows.
  void ClickOtherDay() {
    const HWND picker = EditorWindow();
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

  static std::string List(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) list += " \"" + text + "\"";
    return list;
  }
  void ClearHeard() {
    told_.clear();
    seen_.clear();
    toldValues_.clear();
    seenValues_.clear();
  }

  // OnEditChange: the text told, and the editor's value its handler found.
  std::vector<std::string> told_;
  std::vector<std::string> seen_;
  // OnDateTimeChange: the value told, in the program's format, and the editor's value its handler found.
  std::vector<std::string> toldValues_;
  std::vector<std::string> seenValues_;
};

// What a step is: the user's change of the open editor, the user leaving it, the user cancelling it, or the
// program's.
enum class StepBy { UserChange, UserLeaving, UserCancel, Program };

struct EditorStep {
  const char* name;
  StepBy by;
  std::function<void(DateEditChangeEventsTable&)> act;
  // Only the kinds with a calendar have the step; DroppedFirst: the calendar dropped down before the step.
  enum class Calendar { None, Needed, DroppedFirst } calendar = Calendar::None;
};

const std::vector<EditorStep>& Steps() {
  using trelvik::testing::kShiftHeld;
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
      {"Shift+Tab", StepBy::UserLeaving, [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_TAB, kShiftHeld); }},
      {"Enter", StepBy::UserLeaving, [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_RETURN); }},
      {"Shift+Enter", StepBy::UserLeaving,
       [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_RETURN, kShiftHeld); }},
      {"Escape", StepBy::UserCancel, [](DateEditChangeEventsTable& t) { t.Keys().Press(VK_ESCAPE); }},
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
  const char* heldWithA1;  // the value once a 1 typed into its first field (or its time's) is taken
  bool typedInTime = false;  // the date-and-time editor's keys taken to its time first, by a click
};
const PickerKindCase kPickerKinds[] = {
    {edDateEdit, "date, calendar", "14/03/2024", "01/03/2024"},
    {edDateEditUpDown, "date, up-down", "14/03/2024", "01/03/2024"},
    {edTimeEdit, "time", "10:30:20", "01:30:20"},
    {edDateTimeEdit, "date and time", "14/03/2024 10:30", "01/03/2024 10:30"},
    {edDateTimeEdit, "date and time, keys in its time", "14/03/2024 10:30", "14/03/2024 01:30", true},
};

bool HasCalendar(TEditorType kind) { return kind == edDateEdit || kind == edDateTimeEdit; }

TEST_F(DateEditChangeEventsTable, EachChangeOfTheShownValueIsToldOnceSeeingItAndLandsInTheCell) {
  for (const PickerKindCase& k : kPickerKinds) {
    for (const bool digitHeld : {false, true}) {
      for (const EditorStep& step : Steps()) {
        if (step.calendar != EditorStep::Calendar::None && !HasCalendar(k.kind)) continue;
        SCOPED_TRACE(std::string(k.name) + (digitHeld ? ", a 1 typed" : "") + ": " + step.name);
        kind_ = k.kind;
        Open(k.held);
        ASSERT_TRUE(grid_->Editing());
        if (k.typedInTime) ClickTimeField();
        if (digitHeld) Keys().Type("1");
        if (step.calendar == EditorStep::Calendar::DroppedFirst) DropCalendar();
        ClearHeard();
        const std::string before = NativeText();
        step.act(*this);
        Keys().Settle();
        // The editor is still open on the cell (a program's step that did not make its window again), or its value
        // is the cell's once it was left.
        const bool open = grid_->Editing() && grid_->Col() == kEditCol && grid_->Row() == kEditRow;
        if (step.by == StepBy::UserChange) {
          EXPECT_TRUE(open) << "the step left the editor";
        }
        std::string after = NativeText();
        const std::vector<std::string> told = told_, seen = seen_, toldValues = toldValues_, seenValues = seenValues_;
        grid_->HideCellEditor();
        Keys().Settle();
        const std::string cell = grid_->Cells(kEditCol, kEditRow);
        if (!open) after = cell;
        // OnEditChange, the date kinds' own: a user's change of the value only.
        const bool toldAsText = step.by == StepBy::UserChange && k.kind != edDateTimeEdit;
        EXPECT_EQ(told.size(), toldAsText && after != before ? 1u : 0u)
            << before << " -> " << after << ", told" << List(told);
        for (const std::string& text : told) EXPECT_EQ(text, after);
        EXPECT_EQ(told, seen) << "the handler found the editor before the change was in place";
        // OnDateTimeChange: any change of the value, the held typing taken as the editor is left too; the value
        // Escape puts back is none.
        EXPECT_EQ(toldValues.size(), after != before && step.by != StepBy::UserCancel ? 1u : 0u)
            << before << " -> " << after << ", told" << List(toldValues);
        for (const std::string& value : toldValues) EXPECT_EQ(value, after);
        EXPECT_EQ(toldValues, seenValues) << "the handler found the editor before the change was in place";
        // However the editor was left, what the user typed or picked in it is in the cell; Escape gives the cell's
        // text back.
        const char* kept = step.by == StepBy::UserCancel ? k.held : digitHeld ? k.heldWithA1 : k.held;
        EXPECT_EQ(cell, step.by == StepBy::UserChange ? after : kept);
      }
    }
  }
}

// Enter or Tab whose check keeps the editor open: refusing the value, refusing it with the cell's own text as its
// correction, or raising; over a 1 typed into the first field, held there by the native control or taken as the
// caret left the field. Held digits are taken as the key writes the value, and the editor then shows the value the
// check left in it. The oracle is the native control's value before the key and after it
// in the editor left open: where they differ, OnEditChange tells it once and OnDateTimeChange tells it once, each
// seeing it in the editor; where they do not, neither is told (no step between them, such as the digit taken and
// then put back, is told).
TEST_F(DateEditChangeEventsTable, AValueTheCheckKeepsInTheOpenEditorIsToldOnceWhereItChanged) {
  using trelvik::testing::kShiftHeld;
  enum class Check { Refuses, RefusesWithTheCellsText, Raises };
  struct CheckCase {
    Check check;
    const char* name;
  };
  const CheckCase checks[] = {{Check::Refuses, "refusing"},
                              {Check::RefusesWithTheCellsText, "refusing with the cell's text"},
                              {Check::Raises, "raising"}};
  struct KeyCase {
    WORD key;
    bool shift;
    const char* name;
  };
  const KeyCase keys[] = {{VK_RETURN, false, "Enter"}, {VK_TAB, false, "Tab"}, {VK_TAB, true, "Shift+Tab"}};
  // A raise reaches the application's handler, as any handler's does.
  std::vector<std::string> raised;
  const auto reporting = App().OnException;
  App().OnException = [&raised](fw::TObject*, fw::Exception& e) { raised.push_back(e.Message()); };
  const fw::PairedScope reportingBack([this, reporting] { App().OnException = reporting; });
  for (const PickerKindCase& k : kPickerKinds) {
    if (k.kind == edDateTimeEdit) continue;  // its keys leave the editor whatever the check does
    for (const CheckCase& c : checks) {
      for (const bool digitHeld : {true, false}) {
        for (const KeyCase& key : keys) {
          SCOPED_TRACE(std::string(k.name) + ", a check " + c.name +
                       (digitHeld ? ", a 1 held: " : ", a 1 typed and its field left: ") + key.name);
          kind_ = k.kind;
          grid_->OnCellValidate = nullptr;
          Open(k.held);
          ASSERT_TRUE(grid_->Editing());
          Keys().Type("1");
          if (!digitHeld) Keys().Press(VK_RIGHT);
          const std::string cellsText = k.held;
          grid_->OnCellValidate = [&c, cellsText](fw::TObject*, int, int, std::string& value, bool& valid) {
            if (c.check == Check::Raises) throw fw::Exception("validate handler");
            if (c.check == Check::RefusesWithTheCellsText) value = cellsText;
            valid = false;
          };
          ClearHeard();
          raised.clear();
          const std::string before = NativeText();
          if (key.shift) {
            Keys().Press(key.key, kShiftHeld);
          } else {
            Keys().Press(key.key);
          }
          Keys().Settle();
          ASSERT_TRUE(grid_->Editing() && grid_->Col() == kEditCol && grid_->Row() == kEditRow)
              << "the check did not keep the editor open";
          EXPECT_EQ(raised.size(), c.check == Check::Raises ? 1u : 0u);
          const std::string after = NativeText();
          const size_t expected = after != before ? 1u : 0u;
          EXPECT_EQ(told_.size(), expected) << before << " -> " << after << ", told" << List(told_);
          for (const std::string& text : told_) EXPECT_EQ(text, after);
          EXPECT_EQ(told_, seen_) << "the handler found the editor before the change was in place";
          EXPECT_EQ(toldValues_.size(), expected) << before << " -> " << after << ", told" << List(toldValues_);
          for (const std::string& value : toldValues_) EXPECT_EQ(value, after);
          EXPECT_EQ(toldValues_, seenValues_) << "the handler found the editor before the change was in place";
          grid_->OnCellValidate = nullptr;
          Keys().Press(VK_ESCAPE);
          grid_->HideCellEditor();
          Keys().Settle();
        }
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
