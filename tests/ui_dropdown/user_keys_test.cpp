// What the user's keys mean is what the control holds, with the keys given as a keyboard gives them (the
// system's input queue, the focused window, the key state the system keeps): text typed into a detail
// drop-down lands whole after any earlier use of its list; Esc gives the time picker back the time it opened
// with after the keys stepped its watch, and a key pressed while its hands sweep acts on the time they sweep to;
// a calculator opened and closed unchanged tells no change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "tests/ui_dropdown/watch_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui {
namespace {

using trelvik::testing::kAltHeld;
using trelvik::testing::kShiftHeld;

class UserKeysTest : public testing::PopupTest {
 public:
  void SetUp() override {
    PopupTest::SetUp();
    saved_ = fw::FormatSettings;
    fw::FormatSettings.TimeSeparator = ':';
    fw::FormatSettings.DecimalSeparator = '.';
    fw::FormatSettings.ThousandSeparator = ',';
    other_ = Make<fw::TEdit>(fw::TRect{20, 120, 170, 144});
    keyboard_.emplace(App());
  }
  void TearDown() override {
    fw::FormatSettings = saved_;
    PopupTest::TearDown();
  }
  // The form in the foreground with the focus on the control, as after a click into it.
  void FocusOn(fw::TWinControl* control) {
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    ASSERT_TRUE(Focus(control));
  }
  void ClickOn(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    PostClick(window, r.right / 2, r.bottom / 2);
    keys().Settle();
  }

  trelvik::testing::RealKeyboard& keys() { return *keyboard_; }
  fw::TEdit* other_ = nullptr;
  fw::TFormatSettings saved_;
  std::optional<trelvik::testing::RealKeyboard> keyboard_;
};

// ---- the detail drop-down ----

// The ways the control was used before the user types into it.
struct EarlierUse {
  const char* name;
  std::function<void(UserKeysTest&, TVxDetailDropDown*)> use;
};

TEST_F(UserKeysTest, TextTypedIntoTheDetailDropDownLandsWholeAfterAnyEarlierUse) {
  auto* detail = MakeDropDown<TVxDetailDropDown>();
  for (const char* caption : {"Alpha", "Beta", "Delta", "Gamma", "Omega"}) detail->Items()->Add()->SetCaption(caption);
  int changes = 0;
  detail->OnChange = [&changes](fw::TObject*) { ++changes; };
  const EarlierUse uses[] = {
      {"none", [](UserKeysTest&, TVxDetailDropDown*) {}},
      {"F4 then Enter",
       [](UserKeysTest& t, TVxDetailDropDown*) {
         t.keys().Press(VK_F4);
         t.keys().Press(VK_RETURN);
       }},
      {"F4 then Esc",
       [](UserKeysTest& t, TVxDetailDropDown*) {
         t.keys().Press(VK_F4);
         t.keys().Press(VK_ESCAPE);
       }},
      {"a pick with Down and Enter",
       [](UserKeysTest& t, TVxDetailDropDown*) {
         t.keys().Press(VK_DOWN, kAltHeld);
         t.keys().Press(VK_DOWN);
         t.keys().Press(VK_RETURN);
       }},
      {"the button, then a click away",
       [](UserKeysTest& t, TVxDetailDropDown* d) {
         t.ClickOn(d->Button()->Handle());
         t.ClickOn(t.other_->Handle());
         t.FocusOn(d);
       }},
      {"the form hidden and shown while open",
       [](UserKeysTest& t, TVxDetailDropDown* d) {
         t.keys().Press(VK_F4);
         t.Form()->Hide();
         t.keys().Settle();
         t.FocusOn(d);
       }},
  };
  // What the user types over the selected text into the closed control, or (a capital with Shift held) into
  // the open list; the completion makes it the caption it begins, in the caption's own letter case.
  for (const bool inOpenList : {false, true}) {
    const std::string typed = inOpenList ? "Gam" : "gam";
    for (const EarlierUse& earlier : uses) {
      SCOPED_TRACE(typed + " after " + earlier.name +
                   (inOpenList ? ", typed into the open list" : ", typed while closed"));
      detail->SetItemIndex(-1);
      detail->SetText("");
      FocusOn(detail);
      earlier.use(*this, detail);
      ASSERT_FALSE(detail->DroppedDown());
      ASSERT_EQ(GetFocus(), detail->Handle());
      changes = 0;
      if (inOpenList) {
        keys().Press(VK_F4);
        ASSERT_TRUE(detail->DroppedDown());
      } else {
        keys().Press(VK_END);
        keys().Press(VK_HOME, kShiftHeld);
        // A user's pause: any search of the keys pressed so far is over.
        keys().Pause(550);
      }
      keys().Type(typed);
      EXPECT_EQ(detail->Text(), "Gamma") << "completed from what was typed";
      EXPECT_EQ(detail->ItemIndex(), 3);
      if (inOpenList) {
        EXPECT_EQ(detail->Selector()->ItemIndex(), 3) << "the open list's row follows the text";
        keys().Press(VK_RETURN);
        EXPECT_FALSE(detail->DroppedDown());
      } else {
        keys().Press(VK_TAB);
        EXPECT_EQ(GetFocus(), other_->Handle());
      }
      EXPECT_EQ(detail->Text(), "Gamma");
      EXPECT_EQ(detail->ItemIndex(), 3);
      EXPECT_GT(changes, 0);
    }
  }
}

// ---- the time picker ----

// Alt+Down opens the pop-up; a key then steps the watch (its hands sweep when animated). Esc gives back the time
// and the text the pop-up opened with, pressed at once or after the hands moved; Enter keeps the time the key
// asked for, also when pressed before the hands arrived.
TEST_F(UserKeysTest, TheTimePickerKeepsTheTimeTheKeysAskedForAndEscapeGivesBackTheOneItOpenedWith) {
  struct Step {
    WORD key;
    const char* asked;  // from 10:30:00
  };
  const Step steps[] = {{VK_LEFT, "10:29:00"}, {VK_PRIOR, "11:30:00"}, {VK_END, "10:00:00"}};
  struct Case {
    Step step;
    bool animated, editor, atOnce;
  };
  std::vector<Case> cases;
  for (const Step& step : steps) {
    for (const bool animated : {true, false}) {
      for (const bool atOnce : {true, false}) cases.push_back({step, animated, true, atOnce});
    }
  }
  cases.push_back({steps[0], true, false, true});
  cases.push_back({steps[0], true, false, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animated ? "animated" : "not animated") + (c.editor ? ", editor on" : ", editor off") +
                 (c.atOnce ? ", Esc and Enter at once" : ", Esc and Enter after the hands moved") + ", key " +
                 std::to_string(c.step.key));
    auto* picker = MakeDropDown<TVxTimePickerDropDown>();
    picker->SetEditorEnabled(c.editor);
    picker->SetAnimation(c.animated);
    picker->SetTime(fw::EncodeTime(10, 30, 0, 0));
    FocusOn(other_);
    ClickOn(picker->Handle());
    // A click opens the pop-up of a control whose editor is off; Alt+Down that of the other.
    if (!picker->DroppedDown()) keys().Press(VK_DOWN, kAltHeld);
    ASSERT_TRUE(picker->DroppedDown());
    const auto stepThen = [&](WORD closing) {
      if (c.atOnce) {
        keys().Burst({c.step.key, closing});
      } else {
        keys().Press(c.step.key);
        keys().Pause(100);
        EXPECT_EQ(testing::Hms(picker->Watch()->Time()), c.step.asked) << "the hands arrived";
        keys().Press(closing);
      }
      keys().Pause(100);
      EXPECT_FALSE(picker->DroppedDown());
    };
    stepThen(VK_ESCAPE);
    EXPECT_EQ(testing::Hms(picker->Time()), "10:30:00");
    EXPECT_EQ(picker->Text(), "10:30:00");
    EXPECT_EQ(testing::Hms(picker->Watch()->Time()), "10:30:00");
    keys().Press(VK_DOWN, kAltHeld);
    ASSERT_TRUE(picker->DroppedDown());
    stepThen(VK_RETURN);
    EXPECT_EQ(testing::Hms(picker->Time()), c.step.asked);
    EXPECT_EQ(picker->Text(), c.step.asked);
    picker->Free();
  }
}

// Two keys pressed at once in the open pop-up of an animated watch: the second acts on the time the first asked
// for, whatever the hands still sweep through, and no tick of the first sweep undoes it (End then Left at 10:20
// is 09:59, not 09:00).
TEST_F(UserKeysTest, AKeyPressedWhileTheHandsSweepActsOnTheTimeTheyAreSweepingTo) {
  struct Case {
    const char* start;
    std::vector<WORD> keys;
    const char* asked;
  };
  const Case cases[] = {
      {"10:20", {VK_END, VK_LEFT}, "09:59:00"},   {"10:20", {VK_END, VK_RIGHT}, "10:01:00"},
      {"10:40", {VK_END, VK_LEFT}, "10:59:00"},   {"10:20", {VK_PRIOR, VK_LEFT}, "11:19:00"},
      {"10:20", {VK_END, VK_PRIOR}, "11:00:00"},  {"10:20", {VK_PRIOR, VK_END}, "11:00:00"},
      {"10:20", {VK_NEXT, VK_NEXT, VK_LEFT}, "08:19:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.asked);
    auto* picker = MakeDropDown<TVxTimePickerDropDown>();
    picker->SetAnimation(true);
    int hour = 0;
    int minute = 0;
    ASSERT_EQ(std::sscanf(c.start, "%d:%d", &hour, &minute), 2);
    picker->SetTime(fw::EncodeTime(static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute), 0, 0));
    FocusOn(picker);
    keys().Press(VK_DOWN, kAltHeld);
    ASSERT_TRUE(picker->DroppedDown());
    keys().Burst(c.keys);
    keys().Pause(150);
    EXPECT_EQ(testing::Hms(picker->Watch()->Time()), c.asked);
    keys().Press(VK_RETURN);
    keys().Pause(50);
    EXPECT_FALSE(picker->DroppedDown());
    EXPECT_EQ(testing::Hms(picker->Time()), c.asked);
    picker->Free();
  }
}

// A click on the watch while its hands sweep acts on the time they sweep to: the sweep under way ends at its
// target first, then the click moves its own hand (a click on the face the hour, one in the ring the minute), and
// no tick of the first sweep undoes either.
TEST_F(UserKeysTest, AClickWhileTheHandsSweepActsOnTheTimeTheyAreSweepingTo) {
  enum class First { EndKey, FaceAtThree };
  enum class Then { FaceAtThree, RingAtNine };
  struct Case {
    First first;
    Then then;
    const char* asked;
  };
  const Case cases[] = {
      {First::EndKey, Then::FaceAtThree, "03:00:00"},
      {First::FaceAtThree, Then::RingAtNine, "03:45:00"},
      {First::EndKey, Then::RingAtNine, "10:45:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.first) << " then " << static_cast<int>(c.then));
    auto* picker = MakeDropDown<TVxTimePickerDropDown>();
    picker->SetAnimation(true);
    picker->SetTime(fw::EncodeTime(10, 20, 0, 0));
    FocusOn(picker);
    keys().Press(VK_DOWN, kAltHeld);
    ASSERT_TRUE(picker->DroppedDown());
    TVxWatch* watch = picker->Watch();
    // Steps of one unit: a sweep takes a tick per hour or minute it covers.
    watch->SetAnimationFactor(100);
    const fw::TRect face = watch->GetFaceRect();
    const int middleX = (face.Left + face.Right) / 2;
    const int middleY = (face.Top + face.Bottom) / 2;
    const auto post = [&](int x, int y) {
      PostMessageA(watch->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
      PostMessageA(watch->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    };
    const int faceAtThreeX = middleX + (face.Right - face.Left) / 4;
    // The second action reaches the watch before any tick of the first's sweep: posted together, handled in
    // order, and the timer ticks only once the queue is empty.
    if (c.first == First::EndKey) {
      PostMessageA(GetFocus(), WM_KEYDOWN, VK_END, 1);
      PostMessageA(GetFocus(), WM_KEYUP, VK_END, static_cast<LPARAM>(0xC0000001u));
    } else {
      post(faceAtThreeX, middleY);
    }
    bool sweeping = false;
    int presses = 0;
    watch->OnMouseDown = [&](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) {
      if (++presses == (c.first == First::EndKey ? 1 : 2)) sweeping = watch->AnimationTimer()->Enabled();
    };
    if (c.then == Then::FaceAtThree) {
      post(faceAtThreeX, middleY);
    } else {
      post(1, middleY);  // left of the face, in the ring
    }
    keys().Pause(600);
    ASSERT_TRUE(sweeping) << "the hands swept as the click came";
    EXPECT_FALSE(watch->AnimationTimer()->Enabled());
    EXPECT_EQ(testing::Hms(watch->Time()), c.asked);
    keys().Press(VK_RETURN);
    keys().Pause(50);
    EXPECT_FALSE(picker->DroppedDown());
    EXPECT_EQ(testing::Hms(picker->Time()), c.asked);
    picker->Free();
  }
}

// ---- the calculator ----

// The pop-up opened on a number and closed without a key of its own changes nothing and tells no change: only
// the typing before it did (and the control's leaving, which writes the number in its format).
TEST_F(UserKeysTest, ACalculatorOpenedAndClosedUnchangedTellsNoChange) {
  struct Way {
    const char* name;
    std::function<void(UserKeysTest&, TVxCalculatorDropdown*)> close;
  };
  const Way ways[] = {
      {"Esc", [](UserKeysTest& t, TVxCalculatorDropdown*) { t.keys().Press(VK_ESCAPE); }},
      {"Alt+Up", [](UserKeysTest& t, TVxCalculatorDropdown*) { t.keys().Press(VK_UP, kAltHeld); }},
      {"F4", [](UserKeysTest& t, TVxCalculatorDropdown*) { t.keys().Press(VK_F4); }},
      {"Tab", [](UserKeysTest& t, TVxCalculatorDropdown*) { t.keys().Press(VK_TAB); }},
      {"a click away", [](UserKeysTest& t, TVxCalculatorDropdown*) { t.ClickOn(t.other_->Handle()); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    auto* calculator = MakeDropDown<TVxCalculatorDropdown>();
    int changes = 0;
    calculator->OnChange = [&changes](fw::TObject*) { ++changes; };
    FocusOn(calculator);
    keys().Type("7");
    ASSERT_EQ(calculator->Text(), "7");
    const int typed = changes;
    EXPECT_GT(typed, 0);
    keys().Press(VK_DOWN, kAltHeld);
    ASSERT_TRUE(calculator->DroppedDown());
    way.close(*this, calculator);
    EXPECT_FALSE(calculator->DroppedDown());
    EXPECT_EQ(calculator->GetFloatValue(), 7.0);
    if (GetFocus() == calculator->Handle()) {
      EXPECT_EQ(calculator->Text(), "7");
      EXPECT_EQ(changes, typed) << "no change told by the unchanged use";
    } else {
      // Leaving the control writes the number in its format: that change, once.
      EXPECT_EQ(calculator->Text(), "7.00");
      EXPECT_EQ(changes, typed + 1);
    }
    calculator->Free();
  }
}

}  // namespace
}  // namespace ui
