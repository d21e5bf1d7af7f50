// Every drop-down control on a form, between two edits, used by the keyboard and the mouse in sequences:
// each way of opening its pop-up x each way of closing it x what the uses before left (keys on the closed
// control before any opening, a browse cancelled, a browse taken). The promises: the text shows the value; a use that
// changes nothing leaves both as they were and reports no change; no pop-up is left open once its control is left or
// its form is hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/rtl/clock.h"
#include "framework/rtl/datetime.h"
#include "tests/ui_dropdown/image_picker_fill.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/unicode/uni_flat_combo.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui::testing {
namespace {

enum class Opening { F4, AltDown, ButtonClick };
enum class Closing { Enter, Escape, F4, AltUp, Tab, ShiftTab, ClickOnEdit, ProgramCloseUp, FormHidden };
enum class Earlier { KeysWhileClosed, BrowseCancelled, BrowseTaken };

const char* OpeningName(Opening o) {
  switch (o) {
    case Opening::F4:
      return "F4";
    case Opening::AltDown:
      return "Alt+Down";
    case Opening::ButtonClick:
      return "a click on the button";
  }
  return "";
}

const char* ClosingName(Closing c) {
  switch (c) {
    case Closing::Enter:
      return "Enter";
    case Closing::Escape:
      return "Escape";
    case Closing::F4:
      return "F4";
    case Closing::AltUp:
      return "Alt+Up";
    case Closing::Tab:
      return "Tab";
    case Closing::ShiftTab:
      return "Shift+Tab";
    case Closing::ClickOnEdit:
      return "a click on the edit beside";
    case Closing::ProgramCloseUp:
      return "CloseUp(false)";
    case Closing::FormHidden:
      return "the form hidden";
  }
  return "";
}

const char* EarlierName(Earlier e) {
  switch (e) {
    case Earlier::KeysWhileClosed:
      return "after Down on the closed control, before any opening";
    case Earlier::BrowseCancelled:
      return "after a browse cancelled";
    case Earlier::BrowseTaken:
      return "after a browse taken";
  }
  return "";
}

constexpr Opening kOpenings[] = {Opening::F4, Opening::AltDown, Opening::ButtonClick};
constexpr Closing kClosings[] = {Closing::Enter,     Closing::Escape,   Closing::F4,          Closing::AltUp,
                                 Closing::Tab,       Closing::ShiftTab, Closing::ClickOnEdit, Closing::ProgramCloseUp,
                                 Closing::FormHidden};
constexpr Earlier kEarlier[] = {Earlier::KeysWhileClosed, Earlier::BrowseCancelled, Earlier::BrowseTaken};

void KeyToWindow(HWND window, WORD key) {
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

HWND FocusOr(TVxCustomDropDown* control) {
  const HWND focus = GetFocus();
  return focus != nullptr ? focus : control->Handle();
}

const char* const kFruit[] = {"Apple", "Apricot", "Banana", "Cherry", "Date"};

struct ControlKind {
  const char* name;
  std::function<TVxCustomDropDown*(fw::TWinControl* Form)> make;
  // The value beside the text.
  std::function<std::string(TVxCustomDropDown*)> value;
  // The text the value shows; null when the text is the value itself.
  std::function<std::string(TVxCustomDropDown*)> shown;
  // Moves the value in the open pop-up as the user does.
  std::function<void(TVxCustomDropDown*)> browse;
  // Enter in the open pop-up is a key of its own (the memo's new line).
  bool enterIsTyping;
};

template <class T>
T* Placed(fw::TWinControl* form) {
  auto* control = fw::Create<T>(form);
  control->SetParent(form);
  control->SetBounds(20, 60, 200, 21);
  control->SetTabOrder(1);
  return control;
}

void StepDown(TVxCustomDropDown* c) { KeyToWindow(FocusOr(c), VK_DOWN); }

const ControlKind kKinds[] = {
    {"calculator",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* calculator = Placed<TVxCalculatorDropdown>(form);
       calculator->SetText("12");
       return calculator;
     },
     [](TVxCustomDropDown* c) { return c->Text(); }, nullptr,
     [](TVxCustomDropDown* c) {
       for (const char ch : std::string("+7=")) SendMessageA(FocusOr(c), WM_CHAR, static_cast<unsigned char>(ch), 1);
     },
     false},
    {"colour",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* colour = Placed<TVxColorPickerDropDown>(form);
       colour->AddBasicColors();
       colour->SetSelectedColor(colour->Colors()->Items(2)->Color());
       return colour;
     },
     [](TVxCustomDropDown* c) {
       auto* colour = static_cast<TVxColorPickerDropDown*>(c);
       return std::to_string(colour->SelectedColor()) + " item " + std::to_string(colour->ItemIndex());
     },
     nullptr, StepDown, false},
    {"detail list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* detail = Placed<TVxDetailDropDown>(form);
       for (const char* word : kFruit) detail->Items()->Add()->SetCaption(word);
       detail->SetItemIndex(1);
       return detail;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxDetailDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) {
       auto* detail = static_cast<TVxDetailDropDown*>(c);
       return detail->ItemIndex() < 0 ? c->Text() : detail->Items()->Items(detail->ItemIndex())->Caption();
     },
     StepDown, false},
    {"image list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* image = Placed<TVxImagePickerDropDown>(form);
       FillFourImages(image, form);
       image->SetItemIndex(1);
       return image;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxImagePickerDropDown*>(c)->ItemIndex()); }, nullptr,
     StepDown, false},
    {"multi-column list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* list = Placed<TVxMultiColumnDropDown>(form);
       list->Columns()->Add();
       list->BeginUpdate();
       for (const char* word : kFruit) list->Items()->Add()->Text()->Add(word);
       list->EndUpdate();
       list->SetItemIndex(2);
       return list;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxMultiColumnDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) {
       auto* list = static_cast<TVxMultiColumnDropDown*>(c);
       return list->ItemIndex() < 0 ? c->Text() : std::string(kFruit[list->ItemIndex()]);
     },
     StepDown, false},
    {"memo",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* memo = Placed<TVxMemoDropDown>(form);
       memo->MemoText()->SetText("one\r\ntwo\r\n");
       return memo;
     },
     [](TVxCustomDropDown* c) {
       auto* memo = static_cast<TVxMemoDropDown*>(c);
       return memo->DroppedDown() ? memo->Memo()->Lines()->Text() : memo->MemoText()->Text();
     },
     nullptr,
     [](TVxCustomDropDown* c) { SendMessageA(static_cast<TVxMemoDropDown*>(c)->Memo()->Handle(), WM_CHAR, 'x', 1); },
     true},
    {"track bar",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* track = Placed<TVxTrackBarDropDown>(form);
       track->SetMax(50);
       track->SetText("7");
       return track;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTrackBarDropDown*>(c)->Position()); },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTrackBarDropDown*>(c)->Position()); },
     [](TVxCustomDropDown* c) { KeyToWindow(static_cast<TVxTrackBarDropDown*>(c)->TrackBar()->Handle(), VK_RIGHT); },
     false},
    {"time picker",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* time = Placed<TVxTimePickerDropDown>(form);
       time->SetAnimation(false);
       time->SetTime(fw::EncodeTime(10, 15, 0, 0));
       return time;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTimePickerDropDown*>(c)->Time()); },
     [](TVxCustomDropDown* c) {
       auto* time = static_cast<TVxTimePickerDropDown*>(c);
       std::uint16_t h = 0, m = 0, s = 0, ms = 0;
       fw::DecodeTime(time->Time(), h, m, s, ms);
       return time->FormatTime(h, m, s);
     },
     [](TVxCustomDropDown* c) { KeyToWindow(c->DropDownForm()->Handle(), VK_PRIOR); }, false},
    // Its edit taking typing, as the grid's time editor has it.
    {"time picker with its editor on",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* time = Placed<TVxTimePickerDropDown>(form);
       time->SetAnimation(false);
       time->SetEditorEnabled(true);
       time->SetTime(fw::EncodeTime(10, 15, 0, 0));
       return time;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTimePickerDropDown*>(c)->Time()); },
     [](TVxCustomDropDown* c) {
       auto* time = static_cast<TVxTimePickerDropDown*>(c);
       std::uint16_t h = 0, m = 0, s = 0, ms = 0;
       fw::DecodeTime(time->Time(), h, m, s, ms);
       return time->FormatTime(h, m, s);
     },
     [](TVxCustomDropDown* c) { KeyToWindow(c->DropDownForm()->Handle(), VK_PRIOR); }, false},
};

class DropDownFormPromisesTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    before_ = Make<fw::TEdit>(fw::TRect{20, 20, 170, 41});
    after_ = Make<fw::TEdit>(fw::TRect{20, 100, 170, 121});
    before_->SetTabOrder(0);
    after_->SetTabOrder(2);
  }

  bool PopupShowing(TVxCustomDropDown* control) const {
    TDropDownForm* form = control->DropDownForm();
    return form != nullptr && form->HandleAllocated() && IsWindowVisible(form->Handle()) != FALSE;
  }

  // Gives the control the focus as a click on its edit gives it.
  void FocusControl(TVxCustomDropDown* control) {
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    control->SetFocus();
    ProcessMessages();
  }

  void Open(TVxCustomDropDown* control, Opening how) {
    switch (how) {
      case Opening::F4:
        PressOnFocus(control, VK_F4);
        break;
      case Opening::AltDown:
        PressOnFocus(control, VK_DOWN, true);
        break;
      case Opening::ButtonClick:
        // A click just after the pop-up lost the activation is the click that closed it: the controls' clock
        // moved past that moment rather than waited for.
        if (control->DropDownForm() != nullptr) {
          const std::uint32_t since = fw::TickCount() - control->DropDownForm()->DeactivationTime();
          if (since < kPastTheClosingClickMs) ahead_ += kPastTheClosingClickMs - since;
        }
        ASSERT_TRUE(OpenByClick(control));
        break;
    }
    ProcessMessages();
  }

  void Close(TVxCustomDropDown* control, Closing how) {
    switch (how) {
      case Closing::Enter:
        PressOnFocus(control, VK_RETURN);
        break;
      case Closing::Escape:
        PressOnFocus(control, VK_ESCAPE);
        break;
      case Closing::F4:
        PressOnFocus(control, VK_F4);
        break;
      case Closing::AltUp:
        PressOnFocus(control, VK_UP, true);
        break;
      case Closing::Tab:
        PressOnFocus(control, VK_TAB);
        break;
      case Closing::ShiftTab: {
        const fw::ServiceDouble<SHORT(int)> shift(
            fw::KeyState, [](int k) -> SHORT { return k == VK_SHIFT ? SHORT(-32768) : SHORT(0); });
        PressOnFocus(control, VK_TAB);
        break;
      }
      case Closing::ClickOnEdit:
        SetForegroundWindow(Form()->Handle());
        SetActiveWindow(Form()->Handle());
        PostClick(before_);
        break;
      case Closing::ProgramCloseUp:
        control->CloseUp(false);
        break;
      case Closing::FormHidden:
        Form()->Hide();
        ProcessMessages();
        EXPECT_FALSE(PopupShowing(control)) << "the pop-up outlived its form's showing";
        Form()->Show();
        break;
    }
    ProcessMessages();
  }

  fw::TEdit* before_ = nullptr;
  fw::TEdit* after_ = nullptr;

 private:
  // The controls' clock: the system's, ahead by what the test skipped.
  static constexpr std::uint32_t kPastTheClosingClickMs = 300;
  std::uint32_t ahead_ = 0;
  const fw::ServiceDouble<std::uint32_t()> clock_{
      fw::TickCount, [this] { return static_cast<std::uint32_t>(GetTickCount64()) + ahead_; }};
};

TEST_F(DropDownFormPromisesTest, EveryOpeningAndClosingAfterAnyEarlierUseKeepsThePromises) {
  Form()->Show();
  ProcessMessages();
  for (const ControlKind& kind : kKinds) {
    TVxCustomDropDown* control = kind.make(Form());
    int changes = 0;
    control->OnChange = [&changes](fw::TObject*) { ++changes; };
    if (auto* track = dynamic_cast<TVxTrackBarDropDown*>(control)) {
      track->OnTrackChange = [&changes](fw::TObject*) { ++changes; };
    }
    const auto agrees = [&kind](TVxCustomDropDown* c) { return !kind.shown || kind.shown(c) == c->Text(); };
    for (std::size_t e = 0; e < std::size(kEarlier); ++e) {
      const Earlier earlier = kEarlier[e];
      if (earlier == Earlier::KeysWhileClosed) {
        FocusControl(control);
        PressOnFocus(control, VK_DOWN);
      } else {
        FocusControl(control);
        Open(control, Opening::F4);
        kind.browse(control);
        ProcessMessages();
        if (earlier == Earlier::BrowseCancelled) {
          control->CloseUp(true);
        } else {
          control->CloseUp(false);
        }
        ProcessMessages();
      }
      // Every closing after each earlier use, its opening turning with the earlier use: over the three earlier
      // uses each closing meets each opening once.
      for (std::size_t c = 0; c < std::size(kClosings); ++c) {
        const Closing closing = kClosings[c];
        const Opening opening = kOpenings[(c + e) % std::size(kOpenings)];
        if (closing == Closing::Enter && kind.enterIsTyping) continue;
        SCOPED_TRACE(std::string(kind.name) + ", " + EarlierName(earlier) + ": opened by " + OpeningName(opening) +
                     ", closed by " + ClosingName(closing));
        FocusControl(control);
        EXPECT_TRUE(agrees(control)) << "the text \"" << control->Text() << "\" does not show the value";
        const std::string text = control->Text();
        const std::string value = kind.value(control);
        changes = 0;
        Open(control, opening);
        ASSERT_TRUE(control->DroppedDown());
        Close(control, closing);
        EXPECT_FALSE(control->DroppedDown());
        EXPECT_FALSE(PopupShowing(control));
        EXPECT_EQ(control->Text(), text);
        EXPECT_EQ(kind.value(control), value);
        EXPECT_EQ(changes, 0) << "an unchanged use reported a change";
      }
      // Browsed, then cancelled: the value and the text of the opening.
      for (const Opening opening : kOpenings) {
        for (const bool escape : {true, false}) {
          SCOPED_TRACE(std::string(kind.name) + ", " + EarlierName(earlier) + ": opened by " + OpeningName(opening) +
                       ", browsed, cancelled by " + (escape ? "Escape" : "CloseUp(true)"));
          FocusControl(control);
          const std::string text = control->Text();
          const std::string value = kind.value(control);
          Open(control, opening);
          ASSERT_TRUE(control->DroppedDown());
          const std::string openedText = control->Text();
          kind.browse(control);
          ProcessMessages();
          // A list at its last item steps back instead.
          if (kind.value(control) + control->Text() == value + openedText) {
            KeyToWindow(FocusOr(control), VK_UP);
            ProcessMessages();
          }
          ASSERT_NE(kind.value(control) + control->Text(), value + openedText) << "the browsing changed nothing";
          if (escape) {
            PressOnFocus(control, VK_ESCAPE);
          } else {
            control->CloseUp(true);
          }
          ProcessMessages();
          EXPECT_FALSE(PopupShowing(control));
          EXPECT_EQ(control->Text(), text);
          EXPECT_EQ(kind.value(control), value);
          EXPECT_TRUE(agrees(control)) << "the text \"" << control->Text() << "\" does not show the value";
        }
      }
    }
    control->Free();
    ProcessMessages();
  }
}

// The time picker's edit holding a time typed in part, or a text the program wrote that names no time, then
// opened and closed by every way (the pop-up left unchanged), or left while closed: the typed time is the
// value in its full form whichever way, and the watch opens on it; the program's text stays beside the value
// it left, and no change is reported.
TEST_F(DropDownFormPromisesTest, APartlyTypedTimeIsTheValueAndAWrittenTextIsKeptWhicheverWayTheEditIsLeft) {
  struct Entry {
    const char* name;
    const char* typed;    // keys over the whole text; null: the program writes `written`
    const char* written;
    const char* time;     // the value afterwards
  };
  const Entry entries[] = {
      {"the hour typed", "13", nullptr, "13:00:00"},
      {"hours and minutes typed", "0945", nullptr, "09:45:00"},
      {"the program's \"42\"", nullptr, "42", "10:15:00"},
      {"the program's \"-7\"", nullptr, "-7", "10:15:00"},
  };
  constexpr Closing kLeftClosed[] = {Closing::Tab, Closing::ShiftTab, Closing::ClickOnEdit};
  const auto clock = [](TVxTimePickerDropDown* t) {
    std::uint16_t h = 0, m = 0, s = 0, ms = 0;
    fw::DecodeTime(t->Time(), h, m, s, ms);
    return t->FormatTime(h, m, s) + (ms != 0 ? " and " + std::to_string(ms) + " ms" : std::string());
  };
  auto* time = Placed<TVxTimePickerDropDown>(Form());
  time->SetAnimation(false);
  time->SetEditorEnabled(true);
  int changes = 0;
  time->OnChange = [&changes](fw::TObject*) { ++changes; };
  Form()->Show();
  // Each closing, its opening turning with the entry, then each way of leaving the closed control.
  struct Use {
    bool opens;
    Opening opening;
    Closing closing;
  };
  for (std::size_t e = 0; e < std::size(entries); ++e) {
    const Entry& entry = entries[e];
    std::vector<Use> uses;
    for (std::size_t c = 0; c < std::size(kClosings); ++c) {
      uses.push_back({true, kOpenings[(c + e) % std::size(kOpenings)], kClosings[c]});
    }
    for (const Closing closing : kLeftClosed) uses.push_back({false, Opening::F4, closing});
    for (const Use& use : uses) {
      SCOPED_TRACE(std::string(entry.name) + ", " +
                   (use.opens ? std::string("opened by ") + OpeningName(use.opening) + ", closed by "
                              : std::string("left closed by ")) +
                   ClosingName(use.closing));
      time->SetTime(fw::EncodeTime(10, 15, 0, 0));
      FocusControl(time);
      std::string expectedText = entry.time;
      if (entry.typed != nullptr) {
        SendMessageA(time->Handle(), EM_SETSEL, 0, -1);
        for (const char c : std::string(entry.typed)) {
          const auto key = static_cast<WPARAM>(VkKeyScanA(c) & 0xFF);
          PostMessageA(time->Handle(), WM_KEYDOWN, key, 1);
          PostMessageA(time->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        }
        ProcessMessages();
        ASSERT_NE(time->Text(), entry.time) << "the typing is no partly typed time";
      } else {
        time->SetText(entry.written);
        expectedText = time->Text();
      }
      changes = 0;
      if (use.opens) {
        Open(time, use.opening);
        ASSERT_TRUE(time->DroppedDown());
        std::uint16_t h = 0, m = 0, s = 0, ms = 0;
        fw::DecodeTime(time->Watch()->Time(), h, m, s, ms);
        EXPECT_EQ(time->FormatTime(h, m, s), entry.time) << "the watch opened on another time";
      }
      Close(time, use.closing);
      EXPECT_FALSE(time->DroppedDown());
      EXPECT_EQ(time->Text(), expectedText);
      EXPECT_EQ(clock(time), entry.time);
      if (entry.typed == nullptr) {
        EXPECT_EQ(changes, 0) << "a use that changed nothing reported a change";
      }
    }
  }
  time->Free();
}

// After a pick in the detail list, typing over the selected text: the item is the one the text names (completed
// to it), or none.
TEST_F(DropDownFormPromisesTest, TypingOverAPickedItemsTextLeavesNoOtherItemBesideIt) {
  struct Typing {
    const char* typed;
    const char* text;
    int item;
  };
  const Typing typings[] = {{"x", "x", -1}, {"ch", "Cherry", 3}, {"\b", "", -1}};
  auto* detail = fw::Create<TVxDetailDropDown>(Form());
  detail->SetParent(Form());
  detail->SetBounds(20, 60, 200, 21);
  detail->SetTabOrder(1);
  for (const char* word : kFruit) detail->Items()->Add()->SetCaption(word);
  Form()->Show();
  for (const Typing& t : typings) {
    SCOPED_TRACE(std::string("typed \"") + t.typed + "\"");
    detail->SetItemIndex(0);
    FocusControl(detail);
    Open(detail, Opening::F4);
    ASSERT_TRUE(detail->DroppedDown());
    KeyToWindow(FocusOr(detail), VK_DOWN);
    PressOnFocus(detail, VK_RETURN);
    ASSERT_FALSE(detail->DroppedDown());
    ASSERT_EQ(detail->ItemIndex(), 1);
    ASSERT_EQ(detail->Text(), "Apricot");
    SendMessageA(detail->Handle(), EM_SETSEL, 0, -1);
    // The keys through the queue; their characters come from the keys.
    for (const char c : std::string(t.typed)) {
      const WPARAM key = c == '\b' ? VK_BACK : static_cast<WPARAM>(VkKeyScanA(c) & 0xFF);
      PostMessageA(detail->Handle(), WM_KEYDOWN, key, 1);
      PostMessageA(detail->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
      ProcessMessages();
    }
    EXPECT_EQ(detail->Text(), t.text);
    EXPECT_EQ(detail->ItemIndex(), t.item);
  }
}

// The Unicode combo box beside them: its list opened by F4, Alt+Down or the program and closed again without
// a change, by Escape, Enter or F4, after a browse cancelled and after a pick, for an item's text, for a
// typed text no item holds and for an item's text the program wrote with no item chosen.
TEST_F(DropDownFormPromisesTest, TheUnicodeComboOpenedAndClosedUnchangedReportsNoChange) {
  for (const fw::TComboBoxStyle style : {fw::csDropDown, fw::csDropDownList}) {
    auto* combo = Make<TASGUniComboBox>(fw::TRect{20, 60, 220, 81});
    combo->SetStyle(style);
    combo->SetTabOrder(1);
    for (const wchar_t* item : {L"Apple", L"Banana", L"\x0416erry"}) combo->Items()->Add(item);
    Form()->Show();
    combo->SetItemIndex(1);
    int changes = 0;
    combo->OnChange = [&changes](fw::TObject*) { ++changes; };
    // Through the queue as the keyboard gives it (the characters come from the keys).
    const auto press = [this](WORD key, bool alt = false) {
      const fw::ServiceDouble<SHORT(int)> held(
          fw::KeyState, [alt](int k) -> SHORT { return alt && k == VK_MENU ? SHORT(-32768) : SHORT(0); });
      const HWND focus = GetFocus();
      const LPARAM altBit = alt ? (LPARAM{1} << 29) : 0;
      PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | altBit);
      PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u) | altBit);
      ProcessMessages();
    };
    for (const char* earlier :
         {"an item's text", "after a browse cancelled", "after a pick", "a typed text", "a written item's text"}) {
      const bool written = std::string(earlier) == "a written item's text";
      if (style == fw::csDropDownList && (std::string(earlier) == "a typed text" || written)) continue;
      combo->SetFocus();
      ProcessMessages();
      if (!written && std::string(earlier) != "an item's text") {
        if (std::string(earlier) == "a typed text") {
          SendMessageW(combo->EditHandle(), EM_SETSEL, 0, -1);
          for (const wchar_t c : std::wstring(L"zq")) SendMessageW(combo->EditHandle(), WM_CHAR, c, 1);
        } else {
          SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
          ProcessMessages();
          press(VK_DOWN);
          press(std::string(earlier) == "after a pick" ? VK_RETURN : VK_ESCAPE);
        }
      }
      for (const char* opening : {"F4", "Alt+Down", "the program"}) {
        for (const WORD closing : {WORD{VK_ESCAPE}, WORD{VK_RETURN}, WORD{VK_F4}}) {
          SCOPED_TRACE(std::string(earlier) + ", opened by " + opening + ", closed by " +
                       (closing == VK_ESCAPE   ? "Escape"
                        : closing == VK_RETURN ? "Enter"
                                               : "F4"));
          combo->SetFocus();
          ProcessMessages();
          if (written) {
            combo->SetItemIndex(-1);
            combo->SetText(L"Banana");
            ASSERT_EQ(combo->ItemIndex(), -1);
          }
          const int index = combo->ItemIndex();
          const std::wstring text = combo->Text();
          changes = 0;
          if (std::string(opening) == "F4") {
            press(VK_F4);
          } else if (std::string(opening) == "Alt+Down") {
            press(VK_DOWN, true);
          } else {
            SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
            ProcessMessages();
          }
          ASSERT_TRUE(combo->DroppedDown());
          press(closing);
          EXPECT_FALSE(combo->DroppedDown());
          // Closed keeping the list's choice, the item the written text names may be chosen; Escape chooses none.
          if (!written || closing == VK_ESCAPE || combo->ItemIndex() != 1) {
            EXPECT_EQ(combo->ItemIndex(), index);
          }
          EXPECT_TRUE(combo->Text() == text);
          EXPECT_EQ(changes, 0) << "an unchanged use reported a change";
        }
      }
    }
    combo->Free();
  }
}

}  // namespace
}  // namespace ui::testing
