// The held-key tables: a key held on a control through the system's input queue, each way a user ends the hold,
// and what a standard Windows push button makes of it, the oracle. A key clicks once per press however long it
// is held: the keyboard's repeats (marked as such by the system) click never. A control that clicks as the key
// goes down has clicked by then whatever follows; one that clicks at the release loses the click when Escape or
// the focus moving on (Tab) gives the press up before it. While the key holds a control that clicks, its face
// shows pressed; once the press ends or is given up, the face is back at rest.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "tests/support/posted_input.h"
#include "tests/support/real_keyboard.h"

namespace trelvik::testing {

// When a control clicks on the key.
enum class KeyClick { kAsItGoesDown, kAtRelease, kNever };

// How a press goes: pressed and let go at once; held while the keyboard repeats it, then let go; held, Escape,
// let go; held, Tab, let go.
enum class HeldWay { kSinglePress, kHeldThenReleased, kHeldThenEscape, kHeldThenTab };
inline constexpr HeldWay kHeldWays[] = {HeldWay::kSinglePress, HeldWay::kHeldThenReleased, HeldWay::kHeldThenEscape,
                                        HeldWay::kHeldThenTab};

inline const char* HeldWayName(HeldWay way) {
  switch (way) {
    case HeldWay::kSinglePress: return "single press";
    case HeldWay::kHeldThenReleased: return "held, repeated, released";
    case HeldWay::kHeldThenEscape: return "held, Escape, released";
    case HeldWay::kHeldThenTab: return "held, Tab, released";
  }
  return "?";
}

// The oracle: the clicks a standard push button reports for the way.
inline int ExpectedClicks(KeyClick click, HeldWay way) {
  if (click == KeyClick::kNever) return 0;
  if (click == KeyClick::kAsItGoesDown || way == HeldWay::kSinglePress || way == HeldWay::kHeldThenReleased) return 1;
  return 0;
}

// The repeats the keyboard sends while a key is held in a table (a second and a half at 20 a second is 30; a
// few show the same).
inline constexpr int kHeldRepeats = 5;

// One control of a table as the user meets it.
struct HeldKeySubject {
  HWND focus = nullptr;           // the window the key goes to (it takes the focus first)
  std::function<int()> clicks;    // the clicks (or toggles, or choices) it reported so far
  std::function<bool()> pressed;  // whether its face shows a held press; empty for a control without one
  std::function<bool()> on;       // its checked state, when a click toggles or checks it; empty otherwise
  std::function<void()> prepare;  // run once the focus is there, before the key: the state the key starts from
};

// Runs one way of the key on the subject and checks it against the oracle: while held, after the Escape or the
// Tab, and after the release. A form with a tab stop after the subject's window takes the Tab.
inline void CheckHeldWay(RealKeyboard& keys, WORD key, KeyClick click, HeldWay way, const HeldKeySubject& subject) {
  SCOPED_TRACE(HeldWayName(way));
  SetFocus(subject.focus);
  ASSERT_TRUE(FocusCameTo(keys, subject.focus));
  if (subject.prepare) subject.prepare();
  keys.Settle();
  const bool onBefore = subject.on ? subject.on() : false;
  const int clicksBefore = subject.clicks();
  if (way == HeldWay::kSinglePress) {
    ASSERT_TRUE(keys.Press(key));
  } else {
    keys.Hold(key);
    keys.Repeat(key, kHeldRepeats);
    EXPECT_EQ(subject.clicks() - clicksBefore, click == KeyClick::kAsItGoesDown ? 1 : 0) << "while held";
    if (subject.pressed && click != KeyClick::kNever) {
      EXPECT_TRUE(subject.pressed()) << "not pressed while held";
    }
    if (way == HeldWay::kHeldThenEscape) {
      ASSERT_TRUE(keys.Press(VK_ESCAPE));
    }
    if (way == HeldWay::kHeldThenTab) {
      ASSERT_TRUE(keys.Press(VK_TAB));
      EXPECT_NE(GetFocus(), subject.focus) << "Tab left the focus";
    }
    if (subject.pressed && way != HeldWay::kHeldThenReleased) {
      EXPECT_FALSE(subject.pressed()) << "given up";
    }
    ASSERT_TRUE(keys.LetGo(key));
  }
  const int expected = ExpectedClicks(click, way);
  EXPECT_EQ(subject.clicks() - clicksBefore, expected);
  if (subject.pressed) {
    EXPECT_FALSE(subject.pressed()) << "pressed after the release";
  }
  if (subject.on) {
    EXPECT_EQ(subject.on(), expected == 1 ? !onBefore : onBefore);
  }
}

// A caption's accelerator held: Alt and the letter go down, the keyboard repeats the letter, both are let go. A
// control answers it once, as the letter goes down.
inline void HoldAccelerator(RealKeyboard& keys, WORD letter) {
  keys.Hold(VK_MENU);
  keys.Hold(letter);
  keys.Repeat(letter, kHeldRepeats);
  EXPECT_TRUE(keys.LetGo(letter));
  EXPECT_TRUE(keys.LetGo(VK_MENU));
}

// A fixture for the tables on a test form (Base: a fixture with Form(), App() and Make<T>(bounds)): the form
// shown, sized for a row's control and the tab stop after it, and made the active window, as a user's click
// would, so that the keyboard's keys reach it.
template <class Base>
class HeldKeyTest : public Base {
 public:
  // An OnClick that counts into Clicks.
  fw::TNotifyEvent Counter() {
    return [this](fw::TObject*) { ++clicks_; };
  }
  std::function<int()> Clicks() {
    return [this] { return clicks_; };
  }

 protected:
  void SetUp() override {
    Base::SetUp();
    this->Form()->SetBounds(0, 0, 500, 400);
    this->Form()->Show();
    SetForegroundWindow(this->Form()->Handle());
    SetActiveWindow(this->Form()->Handle());
    keys_.emplace(this->App());
  }
  // Each way (all of them by default) on a control made afresh by make, with an edit after it in the tab order
  // for the Tab; the clicks counted from nought, the form emptied again after each.
  void CheckWays(const std::string& name, WORD key, KeyClick click, const std::function<HeldKeySubject()>& make,
                 const std::vector<HeldWay>& ways = {std::begin(kHeldWays), std::end(kHeldWays)}) {
    SCOPED_TRACE(name);
    for (const HeldWay way : ways) {
      clicks_ = 0;
      const HeldKeySubject subject = make();
      this->template Make<fw::TEdit>(fw::Rect(10, 350, 100, 370));
      CheckHeldWay(*keys_, key, click, way, subject);
      FreeControls();
      keys_->Settle();
    }
  }
  // Frees every control on the form.
  void FreeControls() {
    for (int i = this->Form()->ControlCount() - 1; i >= 0; --i) this->Form()->Controls(i)->Free();
  }

  std::optional<RealKeyboard> keys_;
  int clicks_ = 0;
};

}  // namespace trelvik::testing
