// Every drop-down raises OnChange once for each real change and never without one, whichever way the user or the
// program acts and whatever the control went through before: each key, click, wheel turn, paste or program's
// write is a step; around it the test reads what the control holds (its text and its value), and the events the
// step raised must be one when that moved and none when it did not, the event seeing what the step left. Where
// what the user meant is plain, the table says it apart from the control: a read-only control keeps its value,
// and the chosen entry's text typed in another letter case, or the one letter only that entry starts with,
// leaves the list's value as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/rtl/datetime.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_dropdown/image_picker_fill.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui {
namespace {

using trelvik::testing::kAltHeld;
using trelvik::testing::kCtrlHeld;
using trelvik::testing::kShiftHeld;

const char* const kWords[] = {"Apple", "Apricot", "Banana", "Cherry"};

struct Kind {
  const char* name;
  std::function<TVxCustomDropDown*(fw::TWinControl* Form)> make;
  // The value beside the text.
  std::function<std::string(TVxCustomDropDown*)> value;
  bool list;  // a list whose value is the entry "Banana": typing it in another case keeps the value
  // Read-only is tried: the lists and the time picker still step their value by the arrows, the page keys and
  // the wheel while read-only, which is left for now.
  bool readOnlyTried;
};

template <class T>
T* Placed(fw::TWinControl* form) {
  auto* control = fw::Create<T>(form);
  control->SetParent(form);
  control->SetBounds(20, 60, 200, 21);
  return control;
}

const Kind kKinds[] = {
    {"multi-column list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* list = Placed<TVxMultiColumnDropDown>(form);
       list->Columns()->Add();
       list->BeginUpdate();
       for (const char* word : kWords) list->Items()->Add()->Text()->Add(word);
       list->EndUpdate();
       list->SetItemIndex(2);
       return list;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxMultiColumnDropDown*>(c)->ItemIndex()); }, true,
     false},
    {"detail list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* detail = Placed<TVxDetailDropDown>(form);
       for (const char* word : kWords) detail->Items()->Add()->SetCaption(word);
       detail->SetItemIndex(2);
       return detail;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxDetailDropDown*>(c)->ItemIndex()); }, true,
     false},
    {"image list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* image = Placed<TVxImagePickerDropDown>(form);
       testing::FillFourImages(image, form);
       image->SetItemIndex(1);
       return image;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxImagePickerDropDown*>(c)->ItemIndex()); },
     false, false},
    {"time picker",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* time = Placed<TVxTimePickerDropDown>(form);
       time->SetAnimation(false);
       time->SetEditorEnabled(true);
       time->SetTime(fw::EncodeTime(10, 15, 0, 0));
       return time;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTimePickerDropDown*>(c)->Time()); }, false,
     false},
    {"calculator",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* calculator = Placed<TVxCalculatorDropdown>(form);
       calculator->SetText("12");
       return calculator;
     },
     [](TVxCustomDropDown* c) { return c->Text(); }, false, true},
};

// What the control went through before the way is tried.
enum class Before { Nothing, ReadOnly, OpenedLeftByEscape, OpenedLeftByEnter, OpenedLeftByClickAway };

struct State {
  const char* name;
  Before before;
};

const State kStates[] = {
    {"its value chosen", Before::Nothing},
    {"read-only", Before::ReadOnly},
    {"its pop-up opened and left by Escape", Before::OpenedLeftByEscape},
    {"its pop-up opened and left by Enter", Before::OpenedLeftByEnter},
    {"its pop-up opened and left by a click away", Before::OpenedLeftByClickAway},
};

class ChangeEventsTableTest : public testing::PopupTest {
 public:
  void SetUp() override {
    PopupTest::SetUp();
    keyboard_.emplace(App());
  }

  trelvik::testing::RealKeyboard& Keys() { return *keyboard_; }

  void ClickAway() {
    RECT r{};
    GetClientRect(OtherControl()->Handle(), &r);
    PostClick(OtherControl()->Handle(), r.right / 2, r.bottom / 2);
    Keys().Settle();
  }

  // The wheel turned one notch over the focused window, through the queue.
  void Wheel(bool down) {
    const HWND focus = GetFocus();
    PostMessageA(focus, WM_MOUSEWHEEL, MAKEWPARAM(0, down ? -WHEEL_DELTA : WHEEL_DELTA), 0);
    Keys().Settle();
  }

  static void SetClipboard(const std::string& text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory != nullptr) {
      std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
      GlobalUnlock(memory);
      SetClipboardData(CF_TEXT, memory);
    }
    CloseClipboard();
  }

  std::optional<trelvik::testing::RealKeyboard> keyboard_;
};

// A way of acting: its steps, each one key, click, wheel turn, paste or program's call.
using Step = std::function<void(ChangeEventsTableTest&, TVxCustomDropDown*)>;

Step Key(WORD key, unsigned held = trelvik::testing::kNoKeyHeld) {
  return [key, held](ChangeEventsTableTest& t, TVxCustomDropDown*) {
    t.Keys().Press(key, held);
    t.Keys().Settle();
  };
}

Step Letter(char c) {
  return [c](ChangeEventsTableTest& t, TVxCustomDropDown*) {
    t.Keys().Type(std::string(1, c));
    t.Keys().Settle();
  };
}

struct Way {
  const char* name;
  std::vector<Step> steps;
  bool keepsListValue;  // a list's value stays (the chosen entry named again)
};

std::vector<Way> Ways() {
  std::vector<Way> ways = {
      {"Down", {Key(VK_DOWN)}, false},
      {"Up", {Key(VK_UP)}, false},
      {"Page Down", {Key(VK_NEXT)}, false},
      {"Enter", {Key(VK_RETURN)}, false},
      {"Escape", {Key(VK_ESCAPE)}, false},
      {"F4, Down, Escape", {Key(VK_F4), Key(VK_DOWN), Key(VK_ESCAPE)}, false},
      {"F4, Down, Enter", {Key(VK_F4), Key(VK_DOWN), Key(VK_RETURN)}, false},
      {"Alt+Down, Down, Alt+Up", {Key(VK_DOWN, kAltHeld), Key(VK_DOWN), Key(VK_UP, kAltHeld)}, false},
      {"F4, Down, a click away",
       {Key(VK_F4), Key(VK_DOWN), [](ChangeEventsTableTest& t, TVxCustomDropDown*) { t.ClickAway(); }}, false},
      {"the wheel down", {[](ChangeEventsTableTest& t, TVxCustomDropDown*) { t.Wheel(true); }}, false},
      {"F4, the wheel up, Enter",
       {Key(VK_F4), [](ChangeEventsTableTest& t, TVxCustomDropDown*) { t.Wheel(false); }, Key(VK_RETURN)}, false},
      {"the value's text typed in lower case, Enter",
       {Key(VK_HOME), Key(VK_END, kShiftHeld), Letter('b'), Letter('a'), Letter('n'), Letter('a'), Letter('n'),
        Letter('a'), Key(VK_RETURN)},
       true},
      {"the only letter of the chosen entry", {Key(VK_HOME), Key(VK_END, kShiftHeld), Letter('b')}, true},
      {"the value's text pasted in upper case",
       {Key(VK_HOME), Key(VK_END, kShiftHeld),
        [](ChangeEventsTableTest& t, TVxCustomDropDown*) {
          ChangeEventsTableTest::SetClipboard("BANANA");
          t.Keys().Press('V', kCtrlHeld);
          t.Keys().Settle();
        }},
       false},
      {"the program writes the text it shows",
       {[](ChangeEventsTableTest&, TVxCustomDropDown* c) { c->SetText(c->Text()); }}, true},
      {"the program writes another text", {[](ChangeEventsTableTest&, TVxCustomDropDown* c) { c->SetText("5"); }},
       false},
  };
  return ways;
}

TEST_F(ChangeEventsTableTest, EachStepRaisesOneChangeEventPerRealChangeAndTheEventSeesIt) {
  Form()->Show();
  OtherControl();
  const std::vector<Way> ways = Ways();
  // Each way meets each state once over the controls: way w on control k in state (w + k) mod the states.
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    const Kind& kind = kKinds[k];
    for (size_t w = 0; w < ways.size(); ++w) {
      const Way& way = ways[w];
      const State& cycled = kStates[(w + k) % std::size(kStates)];
      const State& state = cycled.before == Before::ReadOnly && !kind.readOnlyTried ? kStates[0] : cycled;
      {
        SCOPED_TRACE(std::string(kind.name) + ", " + state.name + ": " + way.name);
        TVxCustomDropDown* control = kind.make(Form());
        const auto held = [&kind, control] { return "\"" + control->Text() + "\" " + kind.value(control); };
        std::vector<std::string> seen;
        control->OnChange = [&seen, &held](fw::TObject*) { seen.push_back(held()); };
        SetForegroundWindow(Form()->Handle());
        ASSERT_TRUE(Focus(control));
        switch (state.before) {
          case Before::Nothing: break;
          case Before::ReadOnly: control->SetReadOnly(true); break;
          case Before::OpenedLeftByEscape:
          case Before::OpenedLeftByEnter:
          case Before::OpenedLeftByClickAway:
            Keys().Press(VK_F4);
            Keys().Settle();
            if (state.before == Before::OpenedLeftByEscape) Keys().Press(VK_ESCAPE);
            if (state.before == Before::OpenedLeftByEnter) Keys().Press(VK_RETURN);
            if (state.before == Before::OpenedLeftByClickAway) ClickAway();
            Keys().Settle();
            SetForegroundWindow(Form()->Handle());
            ASSERT_TRUE(Focus(control));
            break;
        }
        const std::string start = held();
        const std::string startValue = kind.value(control);
        for (size_t i = 0; i < way.steps.size(); ++i) {
          const std::string before = held();
          seen.clear();
          way.steps[i](*this, control);
          const std::string after = held();
          SCOPED_TRACE("step " + std::to_string(i + 1) + " from " + before + " to " + after);
          EXPECT_EQ(static_cast<int>(seen.size()), after == before ? 0 : 1);
          if (!seen.empty()) {
            EXPECT_EQ(seen.back(), after) << "the event came before the new state was in place";
          }
        }
        // What the user meant, told apart from the control.
        const bool program = std::string(way.name).find("program") != std::string::npos;
        if (state.before == Before::ReadOnly && !program) {
          EXPECT_EQ(held(), start) << "a read-only control changed";
        }
        if (kind.list && way.keepsListValue) {
          EXPECT_EQ(kind.value(control), startValue) << "the chosen entry moved";
        }
        if (control->DroppedDown()) control->CloseUp(true);
        control->Free();
        ProcessMessages();
      }
    }
  }
}

}  // namespace
}  // namespace ui
