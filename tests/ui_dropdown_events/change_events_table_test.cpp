// Every drop-down of the library raises its change events once for each real change and never without one,
// whichever way the user or the program acts and whatever the control went through before. Each case makes a
// fresh control on a shown form, puts it in a state (its value chosen, the value's text typed again in another
// case, read-only, disabled, its pop-up opened and left by Escape, Enter or a click away) and then acts one way,
// step by step, through the message queue (keys through the system's input, clicks and the wheel posted to the
// window). Around each step the test reads what the control holds (its text and its value): the events the step
// raised must be one when that moved and none when it did not, each seeing what the step left.
//
// What the user meant is the oracle, a matrix written apart from the controls: for each way and each control
// whether the value stays, steps to the next or previous entry, moves forward or back a page, goes to the first
// or last entry, becomes a given value, or is not foreseen (only the events are checked then). A read-only or a
// disabled control keeps its value whatever the user does; the program's writes act in every state.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/format.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui {
namespace {

using trelvik::testing::kAltHeld;
using trelvik::testing::kCtrlHeld;
using trelvik::testing::kShiftHeld;

const char* const kWords[] = {"Apple", "Apricot", "Banana", "Cherry"};
const fw::TColor kWordColors[] = {0x0000FF, 0x3399FF, 0x00FFFF, 0x3300CC};

// ---- the controls ----

// One control of the library, made with its value chosen: its value read apart from its text, the values the
// user steps through in order with the chosen one among them, and the program's own setter.
struct Kind {
  const char* name;
  std::function<TVxCustomDropDown*(fw::TWinControl* Form)> make;
  std::function<std::string(TVxCustomDropDown*)> value;
  std::vector<std::string> order;
  int chosen;  // the index in order of the value the control starts with
  // Typed over the whole text: the value's text in another letter case (as it is where the case is the value's).
  const char* sameTyped;
  // The program's setter with the value the control holds, and with another value (otherValue).
  std::function<void(TVxCustomDropDown*)> writeSame;
  std::function<void(TVxCustomDropDown*)> writeOther;
  const char* otherValue;
  // A text of another value the user pastes, and the value it names (empty: not foreseen).
  const char* otherPasted;
  const char* otherPastedValue;
  // OnChange reports the value beside the text (the colour picker's is OnSelect's, and the track bar's
  // position, which a program writes before the first opening without showing it, OnTrackChange's).
  bool changeReportsValue = true;
  // The key that closes the open pop-up keeping its value (the memo's Enter is a line break).
  WORD closeKey = VK_RETURN;
};

template <class T>
T* Placed(fw::TWinControl* form) {
  auto* control = fw::Create<T>(form);
  control->SetParent(form);
  control->SetBounds(20, 60, 200, 21);
  return control;
}

std::string Number(int n) { return std::to_string(n); }

std::string TimeText(fw::TDateTime time) {
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  fw::DecodeTime(time, h, m, s, ms);
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{h}, unsigned{m}, unsigned{s});
  return text;
}

const std::vector<std::string> kIndexes = {"0", "1", "2", "3"};

template <class T>
T* As(TVxCustomDropDown* c) {
  return static_cast<T*>(c);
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
     [](TVxCustomDropDown* c) { return Number(As<TVxMultiColumnDropDown>(c)->ItemIndex()); }, kIndexes, 2, "banana",
     [](TVxCustomDropDown* c) { As<TVxMultiColumnDropDown>(c)->SetItemIndex(2); },
     [](TVxCustomDropDown* c) { As<TVxMultiColumnDropDown>(c)->SetItemIndex(3); }, "3", "Cherry", "3"},
    {"detail list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* detail = Placed<TVxDetailDropDown>(form);
       for (const char* word : kWords) detail->Items()->Add()->SetCaption(word);
       detail->SetItemIndex(2);
       return detail;
     },
     [](TVxCustomDropDown* c) { return Number(As<TVxDetailDropDown>(c)->ItemIndex()); }, kIndexes, 2, "banana",
     [](TVxCustomDropDown* c) { As<TVxDetailDropDown>(c)->SetItemIndex(2); },
     [](TVxCustomDropDown* c) { As<TVxDetailDropDown>(c)->SetItemIndex(3); }, "3", "Cherry", "3"},
    {"image list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* image = Placed<TVxImagePickerDropDown>(form);
       auto* images = fw::Create<fw::TImageList>(form);
       images->SetSize(16, 16);
       for (int i = 0; i < 4; ++i) {
         fw::TBitmap bitmap;
         bitmap.SetSize(16, 16);
         images->Add(&bitmap, nullptr);
         TImageItem* item = image->Items()->Add();
         item->SetImageIndex(i);
         item->SetCaption(kWords[i]);
       }
       image->SetImages(images);
       image->SetItemIndex(2);
       return image;
     },
     [](TVxCustomDropDown* c) { return Number(As<TVxImagePickerDropDown>(c)->ItemIndex()); }, kIndexes, 2, "banana",
     [](TVxCustomDropDown* c) { As<TVxImagePickerDropDown>(c)->SetItemIndex(2); },
     [](TVxCustomDropDown* c) { As<TVxImagePickerDropDown>(c)->SetItemIndex(3); }, "3", "Cherry", ""},
    {"colour list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* colour = Placed<TVxColorPickerDropDown>(form);
       for (size_t i = 0; i < std::size(kWords); ++i) {
         TColorItem* item = colour->Colors()->Add();
         item->SetCaption(kWords[i]);
         item->SetColor(kWordColors[i]);
       }
       colour->SetItemIndex(2);
       return colour;
     },
     [](TVxCustomDropDown* c) { return Number(static_cast<int>(As<TVxColorPickerDropDown>(c)->SelectedColor())); },
     {"255", "3381759", "65535", "3342540"}, 2, "banana",
     [](TVxCustomDropDown* c) { As<TVxColorPickerDropDown>(c)->SetSelectedColor(kWordColors[2]); },
     [](TVxCustomDropDown* c) { As<TVxColorPickerDropDown>(c)->SetSelectedColor(kWordColors[3]); },
     "3342540", "Cherry", "", false},
    {"time picker",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* time = Placed<TVxTimePickerDropDown>(form);
       time->SetAnimation(false);
       time->SetEditorEnabled(true);
       time->SetTime(fw::EncodeTime(10, 15, 0, 0));
       return time;
     },
     [](TVxCustomDropDown* c) { return TimeText(As<TVxTimePickerDropDown>(c)->Time()); },
     {"09:15:00", "10:15:00", "11:15:00"}, 1, "10:15:00",
     [](TVxCustomDropDown* c) { As<TVxTimePickerDropDown>(c)->SetTime(fw::EncodeTime(10, 15, 0, 0)); },
     [](TVxCustomDropDown* c) { As<TVxTimePickerDropDown>(c)->SetTime(fw::EncodeTime(11, 15, 0, 0)); }, "11:15:00",
     "11:15:00", "11:15:00"},
    {"calculator",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* calculator = Placed<TVxCalculatorDropdown>(form);
       calculator->SetText("12");
       return calculator;
     },
     [](TVxCustomDropDown* c) { return fw::Format("%g", c->GetFloatValue()); }, {"12"}, 0, "12",
     [](TVxCustomDropDown* c) { c->SetText("12"); }, [](TVxCustomDropDown* c) { c->SetText("5"); }, "5", "5", "5"},
    {"track bar",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* bar = Placed<TVxTrackBarDropDown>(form);
       bar->SetMin(0);
       bar->SetMax(10);
       bar->SetPosition(4);
       return bar;
     },
     [](TVxCustomDropDown* c) { return Number(As<TVxTrackBarDropDown>(c)->Position()); }, {"3", "4", "5"}, 1, "4",
     [](TVxCustomDropDown* c) { As<TVxTrackBarDropDown>(c)->SetPosition(4); },
     [](TVxCustomDropDown* c) { As<TVxTrackBarDropDown>(c)->SetPosition(7); }, "7", "5", "", false},
    {"memo",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* memo = Placed<TVxMemoDropDown>(form);
       fw::TStringList lines;
       lines.SetText("One");
       memo->SetMemoText(&lines);
       return memo;
     },
     [](TVxCustomDropDown* c) { return As<TVxMemoDropDown>(c)->MemoText()->Text(); }, {"One\r\n"}, 0, "One",
     [](TVxCustomDropDown* c) {
       fw::TStringList lines;
       lines.SetText("One");
       As<TVxMemoDropDown>(c)->SetMemoText(&lines);
     },
     [](TVxCustomDropDown* c) {
       fw::TStringList lines;
       lines.SetText("Two\r\nThree");
       As<TVxMemoDropDown>(c)->SetMemoText(&lines);
     },
     "Two\r\nThree\r\n", "Two", "Two\r\n", true, VK_F4},
};
constexpr size_t kKindCount = std::size(kKinds);

// ---- what the user meant ----

// Where a way takes the value: stays; the next or previous value in order; any later or earlier one (a page);
// the first or the last; the one the kind names (the other value written or pasted, or the given entry); or
// not foreseen.
enum class Goes { Stay, Next, Prev, Later, Earlier, First, Last, Cherry, Written, Pasted, Any };

// ---- the states ----

enum class Before { Chosen, SameTextOtherCase, ReadOnly, Disabled, LeftByEscape, LeftByEnter, LeftByClickAway };

struct State {
  const char* name;
  Before before;
};

const State kStates[] = {
    {"Chosen", Before::Chosen},
    {"SameTextInAnotherCase", Before::SameTextOtherCase},
    {"ReadOnly", Before::ReadOnly},
    {"Disabled", Before::Disabled},
    {"OpenedAndLeftByEscape", Before::LeftByEscape},
    {"OpenedAndLeftByEnter", Before::LeftByEnter},
    {"OpenedAndLeftByAClickAway", Before::LeftByClickAway},
};

// ---- the fixture ----

struct Held {
  std::string text;
  std::string value;
  bool operator==(const Held& other) const { return text == other.text && value == other.value; }
};

std::string Show(const Held& held) { return "\"" + held.text + "\" value " + held.value; }

// The events a step raised: each handler notes what the control held when it ran.
struct Heard {
  std::vector<Held> changes;  // OnChange
  std::vector<Held> selects;  // OnSelect of the item and colour pickers
  std::vector<Held> times;    // OnTimeChange
  std::vector<Held> tracks;   // OnTrackChange
  void Clear() { *this = Heard(); }
};

class ChangeEventsTable : public testing::PopupTest,
                          public ::testing::WithParamInterface<std::tuple<size_t, size_t>> {
 public:
  void SetUp() override {
    PopupTest::SetUp();
    keyboard_.emplace(App());
  }

  trelvik::testing::RealKeyboard& Keys() { return *keyboard_; }
  TVxCustomDropDown* Control() { return control_; }
  bool Disabled() const { return disabled_; }

  // A left click at a point of a window; a disabled control is reached by no click.
  void Click(HWND window, int x, int y, bool twice = false) {
    if (disabled_ && (window == control_->Handle() || window == control_->Button()->Handle())) return;
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    if (twice) {
      PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      PostMessageA(window, WM_LBUTTONUP, 0, at);
    }
    Keys().Settle();
  }
  void ClickMiddle(fw::TWinControl* control, bool twice = false) {
    RECT r{};
    GetClientRect(control->Handle(), &r);
    Click(control->Handle(), r.right / 2, r.bottom / 2, twice);
  }
  void ClickAway() {
    SetForegroundWindow(Form()->Handle());
    ClickMiddle(OtherControl());
  }
  // The wheel turned one notch over the focused window, through the queue.
  void Wheel(bool down) {
    PostMessageA(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, down ? -WHEEL_DELTA : WHEEL_DELTA), 0);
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
  // The focus comes to the control again, from the other control, as a user tabs or clicks in (a disabled
  // control cannot take it: the other control keeps it).
  void Refocus() {
    SetForegroundWindow(Form()->Handle());
    ASSERT_TRUE(Focus(OtherControl()));
    if (!disabled_) {
      ASSERT_TRUE(Focus(control_));
    }
  }

  void Run(const Kind& kind, const State& state);
  // What the control holds now.
  Held Now() { return Held{control_->Text(), kind_->value(control_)}; }

 private:
  std::optional<trelvik::testing::RealKeyboard> keyboard_;
  TVxCustomDropDown* control_ = nullptr;
  const Kind* kind_ = nullptr;
  bool disabled_ = false;
  Heard heard_;
};

// A way of acting: its steps, each one key, click, wheel turn, paste or program's call.
using Step = std::function<void(ChangeEventsTable&, const Kind&)>;

Step Key(WORD key, unsigned held = trelvik::testing::kNoKeyHeld) {
  return [key, held](ChangeEventsTable& t, const Kind&) { t.Keys().Press(key, held); };
}
// Each character one step, typed as its key.
std::vector<Step> Typed(const std::string& text) {
  std::vector<Step> steps;
  for (const char c : text) {
    steps.push_back([c](ChangeEventsTable& t, const Kind&) { t.Keys().Type(std::string(1, c)); });
  }
  return steps;
}
std::vector<Step> Then(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (const std::vector<Step>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}
Step Pasted(std::function<std::string(const Kind&)> text) {
  return [text](ChangeEventsTable& t, const Kind& kind) {
    ChangeEventsTable::SetClipboard(text(kind));
    t.Keys().Press('V', kCtrlHeld);
  };
}
Step Program(std::function<void(TVxCustomDropDown*, const Kind&)> write) {
  return [write](ChangeEventsTable& t, const Kind& kind) { write(t.Control(), kind); };
}
// The whole text selected by Home and Shift+End, in a control with an editor (without one those keys choose
// the first and the last entry).
const Step kHome = [](ChangeEventsTable& t, const Kind&) {
  if (t.Control()->EditorEnabled()) t.Keys().Press(VK_HOME);
};
const Step kSelectAll = [](ChangeEventsTable& t, const Kind&) {
  if (t.Control()->EditorEnabled()) t.Keys().Press(VK_END, kShiftHeld);
};

struct Way {
  const char* name;
  std::vector<Step> steps;
  bool program;  // the program acts: read-only and disabled controls follow it
  // What the user meant, per control in the order of kKinds.
  Goes goes[kKindCount];
};

using G = Goes;
constexpr G S = G::Stay, N = G::Next, P = G::Prev, L = G::Later, E = G::Earlier, F = G::First, Z = G::Last,
            C = G::Cherry, W = G::Written, V = G::Pasted, A = G::Any;

std::vector<Way> Ways(const Kind& kind) {
  const auto edit = [](ChangeEventsTable& t, const Kind&) { t.ClickMiddle(t.Control()); };
  const auto editTwice = [](ChangeEventsTable& t, const Kind&) { t.ClickMiddle(t.Control(), true); };
  const auto button = [](ChangeEventsTable& t, const Kind&) { t.ClickMiddle(t.Control()->Button()); };
  const auto away = [](ChangeEventsTable& t, const Kind&) { t.ClickAway(); };
  const auto wheel = [](bool down) { return [down](ChangeEventsTable& t, const Kind&) { t.Wheel(down); }; };
  // Columns: multi-column, detail, image, colour, time, calculator, track bar, memo.
  return {
      {"AClickOnTheEdit", {edit}, false, {S, S, S, S, S, S, S, S}},
      {"ADoubleClickOnTheEdit", {editTwice}, false, {S, S, S, S, S, S, S, S}},
      {"AClickOnTheButtonThenEnter", {button, Key(VK_RETURN)}, false, {S, S, S, S, S, S, S, A}},
      {"Space", {Key(VK_SPACE)}, false, {A, A, S, S, S, S, S, A}},
      {"Enter", {Key(VK_RETURN)}, false, {S, S, S, S, S, S, S, S}},
      {"Escape", {Key(VK_ESCAPE)}, false, {S, S, S, S, S, S, S, S}},
      {"TheLetterOnlyTheChosenEntryStartsWith", Then({{kHome, kSelectAll}, Typed("b")}), false,
       {S, S, S, S, S, S, S, A}},
      {"AnotherEntrysLetter", Then({{kHome, kSelectAll}, Typed("c")}), false, {C, C, C, C, S, A, S, A}},
      {"TheValuesTextTypedInAnotherCaseThenEnter", Then({{kHome, kSelectAll}, Typed(kind.sameTyped), {Key(VK_RETURN)}}),
       false, {S, S, S, S, S, S, S, S}},
      {"Down", {Key(VK_DOWN)}, false, {N, N, N, N, N, S, N, S}},
      {"Up", {Key(VK_UP)}, false, {P, P, P, P, P, S, P, S}},
      {"PageDown", {Key(VK_NEXT)}, false, {L, L, L, L, S, S, S, S}},
      {"PageUp", {Key(VK_PRIOR)}, false, {E, E, E, E, S, S, S, S}},
      {"Home", {Key(VK_HOME)}, false, {S, S, F, F, S, S, S, S}},
      {"End", {Key(VK_END)}, false, {S, S, Z, Z, S, S, S, S}},
      {"TheWheelDown", {wheel(true)}, false, {N, N, N, N, S, S, S, S}},
      {"TheWheelUp", {wheel(false)}, false, {P, P, P, P, S, S, S, S}},
      {"F4DownEnter", {Key(VK_F4), Key(VK_DOWN), Key(VK_RETURN)}, false, {N, N, N, N, S, S, N, A}},
      {"F4DownEscape", {Key(VK_F4), Key(VK_DOWN), Key(VK_ESCAPE)}, false, {S, S, S, S, S, S, S, S}},
      {"AltDownDownAltUp", {Key(VK_DOWN, kAltHeld), Key(VK_DOWN), Key(VK_UP, kAltHeld)}, false,
       {N, N, N, N, S, S, N, S}},
      {"F4DownAClickAway", {Key(VK_F4), Key(VK_DOWN), away}, false, {N, S, S, S, S, S, N, S}},
      {"TextNoneOfTheValuesPasted", {kHome, kSelectAll, Pasted([](const Kind&) { return "BANANA"; })}, false,
       {S, S, S, S, S, S, S, A}},
      {"AnotherValuesTextPasted", {kHome, kSelectAll, Pasted([](const Kind& k) { return k.otherPasted; })}, false,
       {V, A, S, S, V, S, S, V}},
      {"CutThenUndone", {kHome, kSelectAll, Key('X', kCtrlHeld), Key('Z', kCtrlHeld)}, false,
       {A, A, S, S, S, S, S, A}},
      {"TheProgramWritesTheValueItHolds", {Program([](TVxCustomDropDown* c, const Kind& k) { k.writeSame(c); })},
       true, {S, S, S, S, S, S, S, S}},
      {"TheProgramWritesTheTextItShows", {Program([](TVxCustomDropDown* c, const Kind&) { c->SetText(c->Text()); })},
       true, {S, S, S, S, S, S, S, S}},
      {"TheProgramWritesAnotherValue", {Program([](TVxCustomDropDown* c, const Kind& k) { k.writeOther(c); })}, true,
       {W, W, W, W, W, W, W, W}},
  };
}

// The value the oracle foresees, or none.
std::optional<std::string> Foreseen(const Kind& kind, Goes goes, const std::string& start) {
  const int last = static_cast<int>(kind.order.size()) - 1;
  switch (goes) {
    case Goes::Stay: return start;
    case Goes::Next: return kind.order[static_cast<size_t>(std::min(kind.chosen + 1, last))];
    case Goes::Prev: return kind.order[static_cast<size_t>(std::max(kind.chosen - 1, 0))];
    case Goes::First: return kind.order.front();
    case Goes::Last: return kind.order.back();
    case Goes::Cherry: return kind.order[3];
    case Goes::Written: return std::string(kind.otherValue);
    case Goes::Pasted:
      if (*kind.otherPastedValue == '\0') return std::nullopt;
      return std::string(kind.otherPastedValue);
    case Goes::Later:
    case Goes::Earlier:
    case Goes::Any: return std::nullopt;
  }
  return std::nullopt;
}

void ChangeEventsTable::Run(const Kind& kind, const State& state) {
  Form()->Show();
  OtherControl();
  for (const Way& way : Ways(kind)) {
    const Goes goes = way.goes[&kind - kKinds];
    SCOPED_TRACE(std::string(kind.name) + ", " + state.name + ": " + way.name);
    control_ = kind.make(Form());
    disabled_ = false;
    kind_ = &kind;
    const auto held = [this] { return Now(); };
    Heard& heard = heard_;
    control_->OnChange = [this](fw::TObject*) { heard_.changes.push_back(Now()); };
    if (auto* detail = dynamic_cast<TVxDetailDropDown*>(control_)) {
      detail->OnSelect = [this](fw::TObject*) { heard_.selects.push_back(Now()); };
    } else if (auto* image = dynamic_cast<TVxImagePickerDropDown*>(control_)) {
      image->OnSelect = [this](fw::TObject*) { heard_.selects.push_back(Now()); };
    } else if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(control_)) {
      colour->OnSelect = [this](fw::TObject*) { heard_.selects.push_back(Now()); };
    } else if (auto* time = dynamic_cast<TVxTimePickerDropDown*>(control_)) {
      time->OnTimeChange = [this](fw::TObject*) { heard_.times.push_back(Now()); };
    } else if (auto* bar = dynamic_cast<TVxTrackBarDropDown*>(control_)) {
      bar->OnTrackChange = [this](fw::TObject*) { heard_.tracks.push_back(Now()); };
    }
    const Held made = held();
    SetForegroundWindow(Form()->Handle());
    ASSERT_TRUE(Focus(control_));
    switch (state.before) {
      case Before::Chosen: break;
      case Before::SameTextOtherCase:
        kHome(*this, kind);
        kSelectAll(*this, kind);
        Keys().Type(kind.sameTyped);
        Keys().Press(VK_RETURN);
        // A user's pause: letters typed next start a search of their own in the lists without an editor.
        if (!control_->EditorEnabled()) Keys().Pause(600);
        break;
      case Before::ReadOnly: control_->SetReadOnly(true); break;
      case Before::Disabled:
        control_->SetEnabled(false);
        disabled_ = true;
        break;
      case Before::LeftByEscape:
      case Before::LeftByEnter:
      case Before::LeftByClickAway:
        Keys().Press(VK_F4);
        if (state.before == Before::LeftByEscape) Keys().Press(VK_ESCAPE);
        if (state.before == Before::LeftByEnter) Keys().Press(kind.closeKey);
        if (state.before == Before::LeftByClickAway) ClickAway();
        break;
    }
    Refocus();
    const Held start = held();
    // Each state holds the value the control was made with (the text typed again may differ in its case).
    EXPECT_EQ(start.value, made.value) << "the state's preparation changed the value";
    for (size_t i = 0; i < way.steps.size(); ++i) {
      const Held before = held();
      heard.Clear();
      way.steps[i](*this, kind);
      const Held after = held();
      SCOPED_TRACE("step " + std::to_string(i + 1) + " from " + Show(before) + " to " + Show(after));
      const bool moved = after.text != before.text || (kind.changeReportsValue && after.value != before.value);
      EXPECT_EQ(heard.changes.size(), moved ? 1u : 0u) << "OnChange";
      for (const Held& seen : heard.changes) EXPECT_EQ(Show(seen), Show(after)) << "OnChange came before the state";
      // OnSelect reports a move of the image or the colour; the detail list's a choice of an item, which the
      // completion of typed text is not: there, one at most and none without a move.
      const bool valueMoved = after.value != before.value;
      if (dynamic_cast<TVxDetailDropDown*>(control_) != nullptr) {
        EXPECT_LE(heard.selects.size(), valueMoved ? 1u : 0u) << "OnSelect";
      } else {
        EXPECT_EQ(heard.selects.size(), valueMoved && dynamic_cast<TVxItemPickerDropDown*>(control_) != nullptr ? 1u : 0u)
            << "OnSelect";
      }
      for (const Held& seen : heard.selects) EXPECT_EQ(Show(seen), Show(after)) << "OnSelect came before the state";
      // The time's and the track bar's own reports: at most one, and only for a move of the value.
      EXPECT_LE(heard.times.size(), after.value != before.value ? 1u : 0u) << "OnTimeChange";
      EXPECT_LE(heard.tracks.size(), after.value != before.value ? 1u : 0u) << "OnTrackChange";
      for (const Held& seen : heard.times) EXPECT_EQ(Show(seen), Show(after)) << "OnTimeChange came before the state";
      for (const Held& seen : heard.tracks) EXPECT_EQ(Show(seen), Show(after)) << "OnTrackChange came before";
    }
    // What the user meant, told apart from the control.
    const bool locked = state.before == Before::ReadOnly || state.before == Before::Disabled;
    const std::optional<std::string> foreseen = Foreseen(kind, locked && !way.program ? Goes::Stay : goes, start.value);
    const std::string now = kind.value(control_);
    if (foreseen) {
      EXPECT_EQ(now, *foreseen) << "the value is not the one the user or the program meant";
    } else if (goes == Goes::Later || goes == Goes::Earlier) {
      const auto at = static_cast<int>(std::find(kind.order.begin(), kind.order.end(), now) - kind.order.begin());
      EXPECT_TRUE(goes == Goes::Later ? at > kind.chosen && at < static_cast<int>(kind.order.size())
                                      : at < kind.chosen)
          << "a page key went the wrong way: " << now;
    }
    if (control_->DroppedDown()) control_->CloseUp(true);
    control_->Free();
    control_ = nullptr;
    ProcessMessages();
    if (HasFatalFailure()) return;
  }
}

TEST_P(ChangeEventsTable, EachWayRaisesOneEventPerRealChangeSeeingItAndTakesTheValueTheUserMeant) {
  const auto [kind, state] = GetParam();
  Run(kKinds[kind], kStates[state]);
}

std::string KindName(const char* name) {
  std::string result;
  bool upper = true;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c == ' ' || *c == '-') {
      upper = true;
      continue;
    }
    result += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return result;
}

INSTANTIATE_TEST_SUITE_P(EveryControlInEveryState, ChangeEventsTable,
                         ::testing::Combine(::testing::Range<size_t>(0, kKindCount),
                                            ::testing::Range<size_t>(0, std::size(kStates))),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                           return KindName(kKinds[std::get<0>(info.param)].name) + "_" +
                                  kStates[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace ui
