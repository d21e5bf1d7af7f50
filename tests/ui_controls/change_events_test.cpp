// Each styled control's change event against the changes a user's way (or the program's) really made: for
// every control, every way of changing it and the states it starts from, the events equal the changes and
// each handler sees the new state. The keys go to the focused window through the system's input queue, the
// clicks through the window's message queue. The expected value of each case is worked out here from what
// the way means to the user, apart from the controls' code.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/speed_button.h"
#include "tests/support/interrupted_press.h"
#include "tests/support/posted_input.h"
#include "tests/support/real_keyboard.h"
#include "tests/support/real_mouse.h"
#include "tests/ui_controls/styled_test_support.h"
#include "framework/clipboard/clipboard.h"
#include "ui/controls/color_button.h"
#include "ui/controls/column_combo_box.h"
#include "ui/controls/edit_with_button.h"
#include "ui/controls/spin_buttons.h"
#include "ui/controls/spin_edit.h"
#include "ui/controls/styled_date_time_picker.h"
#include "ui/controls/styled_combo_box.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/glow_face_colors.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_button.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/vx_group_box.h"
#include "ui/controls/w7_speed_button.h"

namespace ui {
namespace {

using trelvik::testing::kAltHeld;

class ChangeEventsTest : public testing::StyledControlTest {
 public:
  void SetUp() override {
    testing::StyledControlTest::SetUp();
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    SetActiveWindow(Form()->Handle());
    other_ = Make<fw::TEdit>(fw::Rect(250, 250, 350, 272));
    keys_.emplace(App());
  }
  // The focus on the control, as after the user tabbed to it.
  void FocusOn(fw::TWinControl* control) {
    control->SetFocus();
    ASSERT_TRUE(trelvik::testing::FocusCameTo(keys(), control->Handle())) << "the focus never came";
  }
  void FocusElsewhere() {
    other_->SetFocus();
    ASSERT_TRUE(WaitForFocus(other_->Handle()));
  }
  void PostDoubleClick(HWND window, int x, int y) {
    trelvik::testing::PostDoubleClick(window, x, y);
    keys().Settle();
  }
  trelvik::testing::RealKeyboard& keys() { return *keys_; }
  // A press held on the window while a message box comes and is answered, then its release over the point, or
  // over another window's point.
  void PressPastAMessageBox(HWND window, POINT at, trelvik::testing::BoxBetween between, HWND releasedOn = nullptr,
                            POINT releasedAt = {}) {
    EXPECT_TRUE(
        trelvik::testing::PressPastAMessageBox(App(), keys(), other_, window, at, between, releasedOn, releasedAt));
  }
  // A two-state control pressed at the point while each box comes, from each state: no click, the state stays.
  void InterruptedPressesChangeNothing(fw::TWinControl* control, POINT at, const std::function<void(bool)>& set,
                                       const std::function<bool()>& get, std::vector<bool>& seen) {
    for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
      for (const bool before : {false, true}) {
        SCOPED_TRACE(std::string(name) + (before ? ", on" : ", off"));
        set(before);
        FocusOn(control);
        seen.clear();
        PressPastAMessageBox(control->Handle(), at, between);
        EXPECT_EQ(get(), before);
        EXPECT_EQ(seen, std::vector<bool>{});
      }
    }
  }

  fw::TEdit* other_ = nullptr;
  std::optional<trelvik::testing::RealKeyboard> keys_;
};

// ---- check-style glow button ----

enum class GlowWay { Click, DoubleClick, Space, Enter, Accelerator, DownSetter };

TEST_F(ChangeEventsTest, ACheckStyleGlowButtonReportsEachToggleOnceWithDownInPlace) {
  struct Case {
    const char* name;
    GlowWay way;
    bool downBefore;
    bool downAfter;  // what the user meant
    int clicks;
  };
  const Case cases[] = {
      {"click, up", GlowWay::Click, false, true, 1},
      {"click, down", GlowWay::Click, true, false, 1},
      {"double click: two toggles", GlowWay::DoubleClick, false, false, 2},
      {"Space, up", GlowWay::Space, false, true, 1},
      {"Space, down", GlowWay::Space, true, false, 1},
      {"Enter, up", GlowWay::Enter, false, true, 1},
      {"Enter, down", GlowWay::Enter, true, false, 1},
      {"Alt+accelerator, up", GlowWay::Accelerator, false, true, 1},
      {"Alt+accelerator, down", GlowWay::Accelerator, true, false, 1},
      // The program's Down is no click: it changes the button and reports nothing.
      {"Down set by the program", GlowWay::DownSetter, false, true, 0},
  };
  auto* button = Make<TVxGlowButton>(fw::Rect(10, 10, 110, 51));
  button->SetStyle(bsCheck);
  button->SetCaption("&Go");
  button->SetTabStop(true);
  std::vector<bool> seen;
  button->OnClick = [&](fw::TObject*) { seen.push_back(button->Down()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetDown(c.downBefore);
    seen.clear();
    FocusOn(button);
    switch (c.way) {
      case GlowWay::Click: PostClick(button->Handle(), 50, 20); break;
      case GlowWay::DoubleClick: PostDoubleClick(button->Handle(), 50, 20); break;
      case GlowWay::Space: keys().Press(VK_SPACE); break;
      case GlowWay::Enter: keys().Press(VK_RETURN); break;
      case GlowWay::Accelerator:
        FocusElsewhere();
        keys().Press('G', kAltHeld);
        break;
      case GlowWay::DownSetter: button->SetDown(c.downAfter); break;
    }
    keys().Settle();
    EXPECT_EQ(button->Down(), c.downAfter);
    // Each click sees the Down it made: the toggles alternate from the state before.
    std::vector<bool> expected;
    for (int i = 0; i < c.clicks; ++i) expected.push_back(i % 2 == 0 ? !c.downBefore : c.downBefore);
    EXPECT_EQ(seen, expected);
  }
  // A press a message box came between is no click, whatever its release: Down stays as it was.
  InterruptedPressesChangeNothing(
      button, {50, 20}, [&](bool down) { button->SetDown(down); }, [&] { return button->Down(); }, seen);
  // Nor where the release never comes back to it (let go over another control): the press's toggle goes back.
  for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
    for (const bool before : {false, true}) {
      SCOPED_TRACE(std::string(name) + (before ? ", down" : ", up") + ", released over another control");
      button->SetDown(before);
      FocusOn(button);
      seen.clear();
      PressPastAMessageBox(button->Handle(), {50, 20}, between, other_->Handle(), {5, 5});
      EXPECT_EQ(button->Down(), before);
      EXPECT_EQ(seen, std::vector<bool>{});
    }
  }
}

// ---- a glow button's press, however it ends ----

enum class PressEnd {
  Click, Space, Enter, ReleasedOutside, ReleasedBackInside, CaptureTaken, MessageBox, Disabled, Escape, FocusTaken
};

// A glow button of each kind, from each state, pressed and its press ended each way: Down of the button and of
// its group and the clicks are those the user meant, each click seeing the new Down of the group, and the face
// shows the Down in force.
TEST_F(ChangeEventsTest, AGlowButtonsPressChangesItsGroupOnceHoweverItEnds) {
  struct Kind {
    const char* name;
    TVxButtonStyle style;
    int group;
    bool allowAllUp;
  };
  const Kind kinds[] = {
      {"push button", bsButton, 0, false},
      {"check button", bsCheck, 0, false},
      {"group member", bsButton, 1, false},
      {"group member, all may be up", bsButton, 1, true},
      {"check-style group member", bsCheck, 1, false},
      {"check-style group member, all may be up", bsCheck, 1, true},
  };
  const std::pair<PressEnd, const char*> ends[] = {
      {PressEnd::Click, "a click"},
      {PressEnd::Space, "Space"},
      {PressEnd::Enter, "Enter"},
      {PressEnd::ReleasedOutside, "released outside"},
      {PressEnd::ReleasedBackInside, "released back inside after leaving"},
      {PressEnd::CaptureTaken, "the mouse taken by another window"},
      {PressEnd::MessageBox, "a message box during the press"},
      {PressEnd::Disabled, "disabled during the press"},
      {PressEnd::Escape, "Escape during the press"},
      {PressEnd::FocusTaken, "the focus taken during the press"},
  };
  auto* button = Make<TVxGlowButton>(fw::Rect(10, 10, 110, 51));
  button->SetTabStop(true);
  // The member of group 1 that is down while the button is up; it lets others up and may be let up.
  auto* sibling = Make<TVxGlowButton>(fw::Rect(10, 60, 110, 101));
  sibling->SetGroupIndex(1);
  sibling->SetAllowAllUp(true);
  std::vector<std::pair<bool, bool>> seen;
  button->OnClick = [&](fw::TObject*) { seen.emplace_back(button->Down(), sibling->Down()); };
  trelvik::testing::RealMouse mouse(App());
  int pressAt = 0;
  for (const Kind& kind : kinds) {
    for (const bool before : {false, true}) {
      if (kind.style == bsButton && kind.group == 0 && before) continue;  // a push button is never down
      for (const auto& [end, endName] : ends) {
        SCOPED_TRACE(std::string(kind.name) + (before ? ", down, " : ", up, ") + endName);
        button->SetStyle(kind.style);
        button->SetGroupIndex(kind.group);
        button->SetAllowAllUp(true);
        button->SetDown(false);
        sibling->SetDown(!before);
        button->SetDown(before);
        button->SetAllowAllUp(kind.allowAllUp);
        const bool siblingBefore = sibling->Down();
        ASSERT_EQ(button->Down(), before);
        FocusElsewhere();
        seen.clear();
        // Each press a few pixels from the last: no two make a double click.
        const POINT at{15 + 10 * (pressAt++ % 8), 20};
        switch (end) {
          case PressEnd::Click: EXPECT_TRUE(mouse.Click(button->Handle(), at)); break;
          case PressEnd::Space:
            FocusOn(button);
            keys().Press(VK_SPACE);
            break;
          case PressEnd::Enter:
            FocusOn(button);
            keys().Press(VK_RETURN);
            break;
          case PressEnd::ReleasedOutside:
            mouse.Press(button->Handle(), at);
            mouse.Release(Form()->Handle(), {250, 20});
            break;
          case PressEnd::ReleasedBackInside:
            mouse.Press(button->Handle(), at);
            EXPECT_TRUE(mouse.Move(Form()->Handle(), {250, 20}));
            mouse.Release(button->Handle(), at);
            break;
          case PressEnd::CaptureTaken:
            mouse.Press(button->Handle(), at);
            SetCapture(Form()->Handle());
            mouse.Release(button->Handle(), at);
            if (GetCapture() != nullptr) ReleaseCapture();
            break;
          case PressEnd::MessageBox:
            PressPastAMessageBox(button->Handle(), at, trelvik::testing::BoxBetween::kTimersBox);
            break;
          case PressEnd::Disabled:
            mouse.Press(button->Handle(), at);
            button->SetEnabled(false);
            mouse.Release(button->Handle(), at);
            button->SetEnabled(true);
            break;
          case PressEnd::Escape:
            mouse.Press(button->Handle(), at);
            keys().Press(VK_ESCAPE);
            mouse.Release(button->Handle(), at);
            break;
          case PressEnd::FocusTaken:
            mouse.Press(button->Handle(), at);
            other_->SetFocus();
            mouse.Release(button->Handle(), at);
            break;
        }
        keys().Settle();
        // What the user meant: a click (a whole one, or a key's); a check button toggles, a group member goes
        // down (up again only where all may be up) and lets the others up; nothing else changes anything.
        const bool clicked = end == PressEnd::Click || end == PressEnd::Space || end == PressEnd::Enter ||
                             end == PressEnd::ReleasedBackInside;
        bool down = before;
        bool siblingDown = siblingBefore;
        if (clicked) {
          if (kind.group == 0) down = kind.style == bsCheck && !before;
          else down = !before || !kind.allowAllUp;
          if (kind.group != 0 && down) siblingDown = false;
        }
        EXPECT_EQ(button->Down(), down);
        EXPECT_EQ(sibling->Down(), siblingDown);
        // A push button reports every click; any other reports a click that changed its group, once.
        const bool reported =
            kind.style == bsButton && kind.group == 0 ? clicked : down != before || siblingDown != siblingBefore;
        using Seen = std::vector<std::pair<bool, bool>>;
        const Seen expected = reported ? Seen{{down, siblingDown}} : Seen{};
        EXPECT_EQ(seen, expected);
        // The face shows the Down in force.
        const std::uint8_t face = !down ? gbsUp : (kind.style == bsCheck ? gbsPressed : gbsGroupDown);
        button->Repaint();
        EXPECT_EQ(button->FaceState().ButtonState, face);
      }
    }
  }
}

// ---- push buttons ----

// A styled push button clicks for a press and its release on it with nothing between; a press a message box came
// between is no click, whatever its release. A button that takes no focus as it is pressed (a window-less one,
// an edit's button) has no edit's exit come between.
TEST_F(ChangeEventsTest, AStyledPushButtonClicksOnceForAWholeClickAndNeverForAPressABoxCameBetween) {
  auto* glow = Make<TVxGlowButton>(fw::Rect(10, 10, 110, 51));
  glow->SetTabStop(true);
  auto* colour = Make<TColorButton>(fw::Rect(10, 60, 110, 90));
  auto* w7 = Make<TW7SpeedButton>(fw::Rect(10, 100, 44, 127));
  auto* edit = Make<TAsgEditBtn>(fw::Rect(10, 140, 160, 162));
  struct Pushed {
    const char* name;
    fw::TNotifyEvent* onClick;
    HWND window;  // the window the mouse presses: the button's, or its parent's for a window-less one
    POINT at;
    bool takesFocus;
  };
  const Pushed pushed[] = {
      {"glow button", &glow->OnClick, glow->Handle(), {50, 20}, true},
      {"colour button", &colour->OnClick, colour->Handle(), {20, 10}, true},
      {"speed button", &w7->OnClick, Form()->Handle(), {25, 110}, false},
      {"an edit's button", &edit->OnClickBtn, edit->ButtonPart()->Handle(), {5, 8}, false},
  };
  int clicks = 0;
  for (const Pushed& p : pushed) {
    *p.onClick = [&clicks](fw::TObject*) { ++clicks; };
    {
      SCOPED_TRACE(std::string(p.name) + ", a click");
      FocusElsewhere();
      clicks = 0;
      trelvik::testing::RealMouse(App()).Click(p.window, p.at);
      keys().Settle();
      EXPECT_EQ(clicks, 1);
    }
    // A press dragged off the button is given up wherever the mouse is let go, unless it comes back first;
    // a press the mouse was taken from is no click either.
    for (const auto& [end, name] : {std::pair{PressEnd::ReleasedOutside, "released outside"},
                                    std::pair{PressEnd::ReleasedBackInside, "released back inside after leaving"},
                                    std::pair{PressEnd::CaptureTaken, "the mouse taken by another window"}}) {
      SCOPED_TRACE(std::string(p.name) + ", " + name);
      FocusElsewhere();
      clicks = 0;
      trelvik::testing::RealMouse mouse(App());
      mouse.Press(p.window, p.at);
      if (end == PressEnd::ReleasedBackInside) {
        EXPECT_TRUE(mouse.Move(Form()->Handle(), {300, 20}));
      }
      if (end == PressEnd::CaptureTaken) SetCapture(other_->Handle());
      if (end == PressEnd::ReleasedOutside) mouse.Release(Form()->Handle(), {300, 20});
      else mouse.Release(p.window, p.at);
      if (GetCapture() != nullptr) ReleaseCapture();
      keys().Settle();
      EXPECT_EQ(clicks, end == PressEnd::ReleasedBackInside ? 1 : 0);
    }
    for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
      if (between == trelvik::testing::BoxBetween::kTheFocusedEditsExit && !p.takesFocus) continue;
      SCOPED_TRACE(std::string(p.name) + ", " + name);
      FocusElsewhere();
      clicks = 0;
      PressPastAMessageBox(p.window, p.at, between);
      EXPECT_EQ(clicks, 0);
    }
    *p.onClick = nullptr;
  }
}

// ---- Office check box ----

enum class BoxWay { Click, DoubleClick, Space, Accelerator, SetCheckMessage, CheckedSetter };

TEST_F(ChangeEventsTest, AnOfficeCheckBoxReportsAClickPerRealChangeOfItsState) {
  struct Case {
    const char* name;
    BoxWay way;
    bool checkedBefore;
    bool readOnly;
    bool value;  // for the message and the setter
  };
  const Case cases[] = {
      {"click", BoxWay::Click, false, false, false},
      {"click on a checked box", BoxWay::Click, true, false, false},
      {"click, read-only", BoxWay::Click, false, true, false},
      {"double click", BoxWay::DoubleClick, false, false, false},
      {"double click, read-only", BoxWay::DoubleClick, true, true, false},
      {"Space", BoxWay::Space, true, false, false},
      {"Space, read-only", BoxWay::Space, true, true, false},
      {"Alt+accelerator", BoxWay::Accelerator, false, false, false},
      {"Alt+accelerator, read-only", BoxWay::Accelerator, false, true, false},
      {"BM_SETCHECK to another state", BoxWay::SetCheckMessage, false, false, true},
      {"BM_SETCHECK to the state it holds", BoxWay::SetCheckMessage, true, false, true},
      {"Checked to another state", BoxWay::CheckedSetter, true, false, false},
      {"Checked to the state it holds", BoxWay::CheckedSetter, false, false, false},
  };
  auto* box = Make<TVxOfficeCheckBox>(fw::Rect(10, 10, 130, 30));
  box->SetCaption("&Arm");
  box->SetTabStop(true);
  std::vector<bool> seen;
  box->OnClick = [&](fw::TObject*) { seen.push_back(box->Checked()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->SetReadOnly(false);
    box->SetChecked(c.checkedBefore);
    box->SetReadOnly(c.readOnly);
    FocusOn(box);
    seen.clear();
    // What the user (or the program) meant: a toggle per click unless read-only; the value for the others.
    bool expected = c.checkedBefore;
    switch (c.way) {
      case BoxWay::Click:
        PostClick(box->Handle(), 5, 8);
        if (!c.readOnly) expected = !expected;
        break;
      case BoxWay::DoubleClick: PostDoubleClick(box->Handle(), 5, 8); break;  // two toggles, or none
      case BoxWay::Space:
        keys().Press(VK_SPACE);
        if (!c.readOnly) expected = !expected;
        break;
      case BoxWay::Accelerator:
        keys().Press('A', kAltHeld);
        if (!c.readOnly) expected = !expected;
        break;
      case BoxWay::SetCheckMessage:
        SendMessageA(box->Handle(), BM_SETCHECK, c.value ? BST_CHECKED : BST_UNCHECKED, 0);
        expected = c.value;
        break;
      case BoxWay::CheckedSetter:
        box->SetChecked(c.value);
        expected = c.value;
        break;
    }
    keys().Settle();
    EXPECT_EQ(box->Checked(), expected);
    if (c.way == BoxWay::DoubleClick) {
      // Each press that toggled is one change: the clicks alternate the state and end where it began.
      const std::vector<bool> toggles{!c.checkedBefore, c.checkedBefore};
      EXPECT_EQ(seen, c.readOnly ? std::vector<bool>{} : toggles);
      continue;
    }
    const int changes = expected != c.checkedBefore ? 1 : 0;
    EXPECT_EQ(static_cast<int>(seen.size()), changes);
    for (const bool checked : seen) EXPECT_EQ(checked, expected);
  }
  // A press a message box came between is no click, whatever its release: the state stays.
  box->SetReadOnly(false);
  InterruptedPressesChangeNothing(
      box, {5, 8}, [&](bool checked) { box->SetChecked(checked); }, [&] { return box->Checked(); }, seen);
}

// ---- Office radio button ----

enum class RadioWay { ClickUnfocused, ClickFocused, Space, TabInto, Accelerator, CheckedSetter };

TEST_F(ChangeEventsTest, AnOfficeRadioButtonReportsOnlyTheClickThatChecksIt) {
  struct Case {
    const char* name;
    RadioWay way;
    bool checkedBefore;
  };
  const Case cases[] = {
      {"click on an unfocused one", RadioWay::ClickUnfocused, false},
      {"click on an unfocused checked one", RadioWay::ClickUnfocused, true},
      {"click on the focused checked one", RadioWay::ClickFocused, true},
      {"Space on the focused checked one", RadioWay::Space, true},
      {"Tab into an unchecked one", RadioWay::TabInto, false},
      {"Tab into a checked one", RadioWay::TabInto, true},
      {"Alt+accelerator", RadioWay::Accelerator, false},
      {"Alt+accelerator on a checked one", RadioWay::Accelerator, true},
      {"Checked by the program", RadioWay::CheckedSetter, false},
      {"Checked by the program, already", RadioWay::CheckedSetter, true},
  };
  auto* first = Make<TVxOfficeRadioButton>(fw::Rect(10, 10, 130, 30));
  auto* second = Make<TVxOfficeRadioButton>(fw::Rect(10, 40, 130, 60));
  second->SetCaption("&Second");
  std::vector<std::pair<TVxOfficeRadioButton*, bool>> seen;
  for (TVxOfficeRadioButton* radio : {first, second}) {
    radio->OnClick = [&seen, radio](fw::TObject*) { seen.emplace_back(radio, radio->Checked()); };
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.checkedBefore) second->SetChecked(true);
    else first->SetChecked(true);
    FocusElsewhere();
    seen.clear();
    switch (c.way) {
      case RadioWay::ClickUnfocused: PostClick(second->Handle(), 5, 8); break;
      case RadioWay::ClickFocused:
        FocusOn(second);
        seen.clear();
        PostClick(second->Handle(), 5, 8);
        break;
      case RadioWay::Space:
        FocusOn(second);
        seen.clear();
        keys().Press(VK_SPACE);
        break;
      case RadioWay::TabInto:  // from the edit before the two, the first not being a tab stop
        first->SetTabStop(false);
        second->SetTabStop(true);
        other_->SetTabOrder(0);
        keys().Press(VK_TAB);
        break;
      case RadioWay::Accelerator: keys().Press('S', kAltHeld); break;
      case RadioWay::CheckedSetter: second->SetChecked(true); break;
    }
    keys().Settle();
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    const std::vector<std::pair<TVxOfficeRadioButton*, bool>> expected =
        c.checkedBefore ? std::vector<std::pair<TVxOfficeRadioButton*, bool>>{}
                        : std::vector<std::pair<TVxOfficeRadioButton*, bool>>{{second, true}};
    EXPECT_EQ(seen, expected);
  }
  // A press on the unchecked one that a message box came between chooses nothing by its release; the focus the
  // box gives back to the pressed button after OK checks it, as a focus from the keyboard does: one report, and
  // the button shown checked is the one in force.
  for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
    SCOPED_TRACE(name);
    first->SetChecked(true);
    FocusElsewhere();
    seen.clear();
    PressPastAMessageBox(second->Handle(), {5, 8}, between);
    EXPECT_EQ(GetFocus(), second->Handle());
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(seen, (std::vector<std::pair<TVxOfficeRadioButton*, bool>>{{second, true}}));
  }
}

// ---- two-state controls: a press that ends without a click ----

enum class LostPress { ReleasedOutside, ReleasedBackInside, CaptureTaken, CaptureTakenThenAReleaseFromElsewhere };

// Each check box, radio-like button and group member of the toolkit and the framework, pressed from each state
// and its press ended each way: only a release back inside clicks (a radio button only checks), once; no other
// end changes it or reports, nor does a release that comes later without a press of its own; after any end it
// shows no press.
TEST_F(ChangeEventsTest, ATwoStateControlsPressThatEndsWithoutAClickChangesNothing) {
  auto* office = Make<TVxOfficeCheckBox>(fw::Rect(10, 10, 130, 30));
  auto* officeRadio = Make<TVxOfficeRadioButton>(fw::Rect(10, 40, 130, 60));
  auto* officeRadioOther = Make<TVxOfficeRadioButton>(fw::Rect(10, 70, 130, 90));
  auto* box = Make<fw::TCheckBox>(fw::Rect(10, 100, 130, 120));
  auto* radio = Make<fw::TRadioButton>(fw::Rect(10, 130, 130, 150));
  auto* radioOther = Make<fw::TRadioButton>(fw::Rect(10, 160, 130, 180));
  auto* speed = Make<fw::TSpeedButton>(fw::Rect(10, 190, 40, 215));
  speed->SetGroupIndex(1);
  speed->SetAllowAllUp(true);
  for (fw::TWinControl* control : std::initializer_list<fw::TWinControl*>{office, officeRadio, box, radio}) {
    control->SetTabStop(true);
  }
  struct TwoState {
    const char* name;
    HWND window;  // the window pressed: the control's, or its parent's for a window-less one
    POINT at;
    fw::TNotifyEvent* onClick;
    std::function<bool()> get;
    std::function<void(bool)> set;
    bool onlyChecks;  // a radio button: a click checks it, never unchecks
    std::function<bool()> showsAPress;
  };
  const auto pushedLook = [](fw::TWinControl* control) {
    return [control] { return (SendMessageA(control->Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
  };
  const TwoState controls[] = {
      {"Office check box", office->Handle(), {5, 8}, &office->OnClick, [&] { return office->Checked(); },
       [&](bool on) { office->SetChecked(on); }, false, [&] { return office->Down(); }},
      {"Office radio button", officeRadio->Handle(), {5, 8}, &officeRadio->OnClick,
       [&] { return officeRadio->Checked(); },
       [&](bool on) { (on ? officeRadio : officeRadioOther)->SetChecked(true); }, true,
       [&] { return officeRadio->Down(); }},
      {"check box", box->Handle(), {5, 8}, &box->OnClick, [&] { return box->Checked(); },
       [&](bool on) { box->SetChecked(on); }, false, pushedLook(box)},
      {"radio button", radio->Handle(), {5, 8}, &radio->OnClick, [&] { return radio->Checked(); },
       [&](bool on) { (on ? radio : radioOther)->SetChecked(true); }, true, pushedLook(radio)},
      {"speed button of a group", Form()->Handle(), {20, 200}, &speed->OnClick, [&] { return speed->Down(); },
       [&](bool on) { speed->SetDown(on); }, false, [&] { return speed->Sunken() && !speed->Down(); }},
  };
  const std::pair<LostPress, const char*> ends[] = {
      {LostPress::ReleasedOutside, "released outside"},
      {LostPress::ReleasedBackInside, "released back inside after leaving"},
      {LostPress::CaptureTaken, "the mouse taken by another window"},
      {LostPress::CaptureTakenThenAReleaseFromElsewhere, "the mouse taken, then a press elsewhere let go on it"},
  };
  trelvik::testing::RealMouse mouse(App());
  std::vector<bool> seen;
  int shift = 0;
  for (const TwoState& c : controls) {
    *c.onClick = [&](fw::TObject*) { seen.push_back(c.get()); };
    for (const bool before : {false, true}) {
      for (const auto& [end, endName] : ends) {
        SCOPED_TRACE(std::string(c.name) + (before ? ", on, " : ", off, ") + endName);
        c.set(before);
        FocusElsewhere();
        seen.clear();
        // Each press a few pixels from the last: no two make a double click.
        const POINT at{c.at.x + (shift++ % 2) * 5, c.at.y};
        mouse.Press(c.window, at);
        switch (end) {
          case LostPress::ReleasedOutside: mouse.Release(Form()->Handle(), {300, 100}); break;
          case LostPress::ReleasedBackInside:
            EXPECT_TRUE(mouse.Move(Form()->Handle(), {300, 100}));
            mouse.Release(c.window, at);
            break;
          case LostPress::CaptureTaken:
          case LostPress::CaptureTakenThenAReleaseFromElsewhere:
            SetCapture(other_->Handle());  // another window: the form holds a window-less control's press
            mouse.Release(c.window, at);
            if (GetCapture() != nullptr) ReleaseCapture();
            if (end == LostPress::CaptureTakenThenAReleaseFromElsewhere) {
              mouse.Press(Form()->Handle(), {300, 100});
              mouse.Release(c.window, at);
            }
            break;
        }
        keys().Settle();
        const bool after = end != LostPress::ReleasedBackInside ? before : (c.onlyChecks || !before);
        EXPECT_EQ(c.get(), after);
        EXPECT_EQ(seen, after != before ? std::vector<bool>{after} : std::vector<bool>{});
        EXPECT_FALSE(c.showsAPress());
      }
    }
    *c.onClick = nullptr;
  }
}

// ---- Office radio group ----

// The message box a handler shows, answered OK by the user a moment later.
void CALLBACK AnswerTheMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

enum class GroupWay { ClickChosen, ClickOther, ClickOtherPastAMessageBox, SpaceOnChosen, IndexSetter };

TEST_F(ChangeEventsTest, AnOfficeRadioGroupReportsEachNewChoiceOnceAndShowsTheChoiceInForce) {
  struct Case {
    const char* name;
    GroupWay way;
    int before;
    int target;  // the item clicked, pressed or set
    int after;  // -1: either outcome
  };
  const Case cases[] = {
      {"a click on the chosen item", GroupWay::ClickChosen, 1, 1, 1},
      {"a click on another item", GroupWay::ClickOther, 0, 1, 1},
      // The focused edit's exit shows a message box on the way (as an edit holding a text it cannot take does):
      // whether the click still chooses is the platform's affair, but what shows is what was reported.
      {"a click on another item past a message box", GroupWay::ClickOtherPastAMessageBox, 0, 1, -1},
      {"Space on the chosen item", GroupWay::SpaceOnChosen, 1, 1, 1},
      {"ItemIndex set to the chosen item", GroupWay::IndexSetter, 1, 1, 1},
      {"ItemIndex set to another item", GroupWay::IndexSetter, 0, 1, 1},
  };
  auto* group = Make<TVxOfficeRadioGroup>(fw::Rect(4, 2, 262, 40));
  group->SetCaption("Type");
  group->Items()->Add("First");
  group->Items()->Add("Second");
  group->HandleNeeded();
  std::vector<int> seen;
  group->OnClick = [&](fw::TObject*) { seen.push_back(group->ItemIndex()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group->SetItemIndex(c.before);
    FocusElsewhere();
    keys().Settle();
    seen.clear();
    TVxGroupButton* target = group->Buttons(c.target);
    switch (c.way) {
      case GroupWay::ClickChosen:
      case GroupWay::ClickOther: PostClick(target->Handle(), 5, 8); break;
      case GroupWay::ClickOtherPastAMessageBox:
        other_->OnExit = [](fw::TObject*) {
          SetTimer(nullptr, 0, 50, &AnswerTheMessageBox);
          MessageBoxA(nullptr, "The value cannot be taken.", "Check", MB_OK);
        };
        PostClick(target->Handle(), 5, 8);
        break;
      case GroupWay::SpaceOnChosen:
        FocusOn(target);
        seen.clear();
        keys().Press(VK_SPACE);
        break;
      case GroupWay::IndexSetter: group->SetItemIndex(c.target); break;
    }
    keys().Settle();
    other_->OnExit = nullptr;
    const int after = c.after >= 0 ? c.after : group->ItemIndex();
    EXPECT_EQ(group->ItemIndex(), after);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(group->Buttons(i)->Checked(), i == after) << i;
    EXPECT_EQ(seen, after != c.before ? std::vector<int>{after} : std::vector<int>{});
  }
}

// ---- smooth tab pager ----

enum class PagerWay { ClickTab, ArrowKey, PageSetter };

TEST_F(ChangeEventsTest, TheTabPagerReportsAChangeOnlyWhenAnotherPageIsShown) {
  struct Case {
    const char* name;
    PagerWay way;
    int before;
    int tabOrKey;  // the tab clicked, or the key
    bool allow;  // what OnChanging answers
    int after;
  };
  const Case cases[] = {
      {"a click on the active tab", PagerWay::ClickTab, 1, 1, true, 1},
      {"a click on another tab", PagerWay::ClickTab, 0, 2, true, 2},
      {"a click on another tab, refused", PagerWay::ClickTab, 0, 2, false, 0},
      {"Right", PagerWay::ArrowKey, 0, VK_RIGHT, true, 1},
      {"Right, refused", PagerWay::ArrowKey, 0, VK_RIGHT, false, 0},
      {"the active page set again", PagerWay::PageSetter, 1, 1, true, 1},
      {"another page set", PagerWay::PageSetter, 1, 0, true, 0},
  };
  auto* pager = Make<TVxSmoothTabPager>(fw::Rect(0, 0, 300, 200));
  pager->TabSettings()->SetWidth(50);
  pager->TabSettings()->SetHeight(20);
  for (int i = 0; i < 3; ++i) {
    auto* page = fw::Create<TVxSmoothTabPage>(Form());
    page->SetCaption("Page " + std::to_string(i));
    page->SetTabPager(pager);
  }
  pager->SetTabStop(true);
  std::vector<int> seen;
  bool allow = true;
  pager->OnChanging = [&](fw::TObject*, int, int, bool& ok) { ok = allow; };
  pager->OnChange = [&](fw::TObject*) { seen.push_back(pager->ActivePageIndex()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    allow = true;
    pager->SetActivePage(pager->Pages(c.before));
    FocusOn(pager);
    seen.clear();
    allow = c.allow;
    switch (c.way) {
      case PagerWay::ClickTab: {
        const fw::TRect tab = pager->GetTabRect(c.tabOrKey);
        PostClick(pager->Handle(), tab.Left + tab.Width() / 2, tab.Top + tab.Height() / 2);
        break;
      }
      case PagerWay::ArrowKey: keys().Press(static_cast<WORD>(c.tabOrKey)); break;
      case PagerWay::PageSetter: pager->SetActivePage(pager->Pages(c.tabOrKey)); break;
    }
    keys().Settle();
    EXPECT_EQ(pager->ActivePageIndex(), c.after);
    EXPECT_EQ(seen, c.after != c.before ? std::vector<int>{c.after} : std::vector<int>{});
  }

  // A handler of OnChanging that shows the page itself: the page shows once, and its change is told once.
  allow = true;
  pager->SetActivePage(pager->Pages(0));
  seen.clear();
  bool shownByHandler = false;
  pager->OnChanging = [&](fw::TObject*, int, int to, bool&) {
    if (!std::exchange(shownByHandler, true)) pager->SetActivePage(pager->Pages(to));
  };
  pager->SetActivePage(pager->Pages(2));
  EXPECT_EQ(pager->ActivePageIndex(), 2);
  EXPECT_EQ(seen, std::vector<int>{2});
}

// ---- group box whose caption checks all ----

TEST_F(ChangeEventsTest, ACaptionCheckingAllReportsEachChildThatChangedOnce) {
  auto* group = Make<TVxGroupBox>(fw::Rect(10, 10, 210, 150));
  group->SetCaption("All");
  group->CheckBox()->SetVisible(true);
  group->CheckBox()->SetAction(caCheckAll);
  // One child of each kind that is already checked, one of each that is not.
  auto* officeOff = Make<TVxOfficeCheckBox>(fw::Rect(10, 30, 100, 50), group);
  auto* officeOn = Make<TVxOfficeCheckBox>(fw::Rect(10, 55, 100, 75), group);
  auto* plainOff = Make<fw::TCheckBox>(fw::Rect(110, 30, 190, 50), group);
  auto* plainOn = Make<fw::TCheckBox>(fw::Rect(110, 55, 190, 75), group);
  officeOn->SetChecked(true);
  plainOn->SetChecked(true);
  std::vector<std::string> seen;
  const auto watch = [&seen](fw::TObject* sender, const std::string& name, const std::function<bool()>& checked) {
    (void)sender;
    seen.push_back(name + (checked() ? " on" : " off"));
  };
  officeOff->OnClick = [&](fw::TObject* s) { watch(s, "office", [&] { return officeOff->Checked(); }); };
  officeOn->OnClick = [&](fw::TObject* s) { watch(s, "office, was on", [&] { return officeOn->Checked(); }); };
  plainOff->OnClick = [&](fw::TObject* s) { watch(s, "plain", [&] { return plainOff->Checked(); }); };
  plainOn->OnClick = [&](fw::TObject* s) { watch(s, "plain, was on", [&] { return plainOn->Checked(); }); };
  int captionClicks = 0;
  group->OnCheckBoxClick = [&](fw::TObject*) { ++captionClicks; };
  keys().Settle();

  fw::TRect check, text, caption;
  group->GetCaptionRects(check, text, caption);
  PostClick(group->Handle(), caption.Left + 4, caption.Top + caption.Height() / 2);
  keys().Settle();
  EXPECT_TRUE(group->CheckBox()->Checked());
  EXPECT_EQ(captionClicks, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"office on", "plain on"}));

  seen.clear();
  PostClick(group->Handle(), caption.Left + 4, caption.Top + caption.Height() / 2);
  keys().Settle();
  EXPECT_EQ(captionClicks, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"office off", "office, was on off", "plain off", "plain, was on off"}));
}

// ---- multi-column combo box ----

enum class ComboWay { Letter, Key, Wheel, OpenKeysEscape, OpenKeysEnter, IndexSetter };

TEST_F(ChangeEventsTest, TheMultiColumnComboReportsAChangeOnlyWhenTheChosenRowMoved) {
  struct Case {
    const char* name;
    ComboWay way;
    int before;
    WORD key;  // the letter or key; for the open list the key pressed between F4 and the way out
    int after;  // the row the user meant
  };
  // Rows: alpha, beta, gamma, delta, epsilon, beryl.
  const Case cases[] = {
      {"the letter of the only matching row, chosen", ComboWay::Letter, 2, 'G', 2},
      {"the letter of the only matching row, another chosen", ComboWay::Letter, 0, 'G', 2},
      {"a letter no row starts with", ComboWay::Letter, 1, 'Z', 1},
      {"a letter two rows start with, the first chosen", ComboWay::Letter, 1, 'B', 5},
      {"Down", ComboWay::Key, 1, VK_DOWN, 2},
      {"Up on the first row", ComboWay::Key, 0, VK_UP, 0},
      {"Home on the first row", ComboWay::Key, 0, VK_HOME, 0},
      {"End", ComboWay::Key, 0, VK_END, 5},
      {"End on the last row", ComboWay::Key, 5, VK_END, 5},
      {"the wheel down a notch", ComboWay::Wheel, 1, 0, 2},
      {"the wheel down a notch on the last row", ComboWay::Wheel, 5, 0, 5},
      {"the list opened, Down, Escape", ComboWay::OpenKeysEscape, 1, VK_DOWN, 1},
      {"the list opened, Down, Enter", ComboWay::OpenKeysEnter, 1, VK_DOWN, 2},
      {"the list opened and closed by Enter", ComboWay::OpenKeysEnter, 1, 0, 1},
      {"ItemIndex set by the program", ComboWay::IndexSetter, 1, 0, 3},
  };
  auto* combo = Make<TColumnComboBox>(fw::Rect(10, 10, 200, 32));
  combo->Columns()->Add();
  for (const char* text : {"alpha", "beta", "gamma", "delta", "epsilon", "beryl"}) {
    combo->ComboItems()->Add()->Strings()->Add(text);
  }
  std::vector<int> seen;
  combo->OnChange = [&](fw::TObject*) { seen.push_back(combo->GetItemIndex()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo->SetItemIndex(c.before);
    FocusOn(combo);
    keys().Press(VK_ESCAPE);  // no lookup text left from the case before
    seen.clear();
    switch (c.way) {
      case ComboWay::Letter:
      case ComboWay::Key: keys().Press(c.key); break;
      case ComboWay::Wheel:
        // The system sends the wheel to the window with the focus.
        SendMessageA(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        break;
      case ComboWay::OpenKeysEscape:
      case ComboWay::OpenKeysEnter:
        keys().Press(VK_F4);
        if (c.key != 0) keys().Press(c.key);
        keys().Press(c.way == ComboWay::OpenKeysEscape ? VK_ESCAPE : VK_RETURN);
        break;
      case ComboWay::IndexSetter: combo->SetItemIndex(c.after); break;
    }
    keys().Settle();
    EXPECT_EQ(combo->GetItemIndex(), c.after);
    // The setter reports nothing; every user's way reports each change once, with the row in place: in the open
    // list Down moved the row to the next, and Escape moved it back.
    std::vector<int> expected;
    if (c.way == ComboWay::OpenKeysEscape) expected = {c.before + 1, c.before};
    else if (c.way != ComboWay::IndexSetter && c.after != c.before) expected = {c.after};
    EXPECT_EQ(seen, expected);
  }
}

// ---- the edits: spin edit and edit with a button ----

// A way of changing an edit's text, and the text the user meant it to leave.
struct EditCase {
  const char* name;
  std::string before;
  bool readOnly;
  std::function<void(ChangeEventsTest&, fw::TCustomEdit*)> way;
  std::string after;
  // The texts each real change left, when the way makes more than the one from before to after.
  std::vector<std::string> steps = {};
};

void PasteOver(ChangeEventsTest& test, fw::TCustomEdit* edit, const std::string& text, bool byMessage) {
  fw::Clipboard()->SetAsText(text);
  edit->SelectAll();
  if (byMessage) SendMessageA(edit->Handle(), WM_PASTE, 0, 0);
  else test.keys().Press('V', trelvik::testing::kCtrlHeld);
}

void RunEditCases(ChangeEventsTest& test, fw::TCustomEdit* edit, const std::vector<EditCase>& cases) {
  std::vector<std::string> seen;
  edit->OnChange = [&](fw::TObject*) { seen.push_back(edit->Text()); };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    edit->SetReadOnly(false);
    edit->SetText(c.before);
    edit->SetReadOnly(c.readOnly);
    test.FocusOn(edit);
    edit->SetSelStart(static_cast<int>(c.before.size()));
    test.keys().Settle();
    seen.clear();
    c.way(test, edit);
    test.keys().Settle();
    EXPECT_EQ(edit->Text(), c.after);
    std::vector<std::string> expected = c.steps;
    if (expected.empty() && c.after != c.before) expected = {c.after};
    EXPECT_EQ(seen, expected);
  }
  edit->OnChange = nullptr;
}

std::function<void(ChangeEventsTest&, fw::TCustomEdit*)> Press(WORD key) {
  return [key](ChangeEventsTest& test, fw::TCustomEdit*) { test.keys().Press(key); };
}

TEST_F(ChangeEventsTest, TheSpinEditReportsEachRealChangeOfItsText) {
  auto* spin = Make<TAsgSpinEdit>(fw::Rect(10, 10, 120, 32));
  spin->MaxValue = 20;
  const auto clickUp = [](ChangeEventsTest& test, fw::TCustomEdit* e) {
    TAsgSpinButton* buttons = static_cast<TAsgSpinEdit*>(e)->Button();
    const TVxTimerSpeedButton* up = buttons->UpButton();
    test.PostClick(buttons->Handle(), up->Left() + up->Width() / 2, up->Top() + up->Height() / 2);
  };
  const auto wheelUp = [](ChangeEventsTest&, fw::TCustomEdit* e) {
    SendMessageA(e->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  };
  const auto paste = [](const char* text, bool byMessage) {
    return [text, byMessage](ChangeEventsTest& test, fw::TCustomEdit* edit) { PasteOver(test, edit, text, byMessage); };
  };
  RunEditCases(*this, spin,
               {
                   {"Up", "5", false, Press(VK_UP), "6"},
                   {"Up at the maximum", "20", false, Press(VK_UP), "20"},
                   {"Down at the minimum", "0", false, Press(VK_DOWN), "0"},
                   {"Page Up", "5", false, Press(VK_PRIOR), "6"},
                   {"a click on the up button", "5", false, clickUp, "6"},
                   {"a click on the up button at the maximum", "20", false, clickUp, "20"},
                   {"the wheel at the maximum", "20", false, wheelUp, "20"},
                   {"a digit typed", "5", false, Press('7'), "57"},
                   {"a letter typed", "5", false, Press('X'), "5"},
                   {"Backspace", "57", false, Press(VK_BACK), "5"},
                   {"Delete at the end", "5", false, Press(VK_DELETE), "5"},
                   {"Up, read-only", "5", true, Press(VK_UP), "5"},
                   {"a digit typed, read-only", "5", true, Press('7'), "5"},
                   {"Ctrl+V of the same text", "12", false, paste("12", false), "12"},
                   {"WM_PASTE of the same text", "12", false, paste("12", true), "12"},
                   {"the value set to the one it holds", "9", false,
                    [](ChangeEventsTest&, fw::TCustomEdit* e) { static_cast<TAsgSpinEdit*>(e)->SetValue(9); }, "9"},
                   {"the value set to another", "9", false,
                    [](ChangeEventsTest&, fw::TCustomEdit* e) { static_cast<TAsgSpinEdit*>(e)->SetValue(3); }, "3"},
               });
}

TEST_F(ChangeEventsTest, TheEditWithAButtonReportsEachRealChangeOfItsText) {
  auto* edit = Make<TAsgEditBtn>(fw::Rect(10, 10, 160, 32));
  const auto paste = [](const char* text, bool byMessage) {
    return [text, byMessage](ChangeEventsTest& test, fw::TCustomEdit* e) { PasteOver(test, e, text, byMessage); };
  };
  RunEditCases(*this, edit,
               {
                   {"a letter typed", "ab", false, Press('C'), "abc"},
                   {"Backspace", "ab", false, Press(VK_BACK), "a"},
                   {"Delete at the end", "ab", false, Press(VK_DELETE), "ab"},
                   {"a letter typed, read-only", "ab", true, Press('C'), "ab"},
                   {"Ctrl+V of the same text", "ab", false, paste("ab", false), "ab"},
                   {"Ctrl+V of the text in another case", "ab", false, paste("AB", false), "AB"},
                   {"WM_PASTE of the same text", "ab", false, paste("ab", true), "ab"},
                   {"WM_PASTE of another text", "ab", false, paste("xy", true), "xy"},
                   {"Ctrl+Z after a letter", "ab", false,
                    [](ChangeEventsTest& test, fw::TCustomEdit*) {
                      test.keys().Press('C');
                      test.keys().Press('Z', trelvik::testing::kCtrlHeld);
                    },
                    "ab",
                    {"abc", "ab"}},
                   {"the text set to the one it holds", "ab", false,
                    [](ChangeEventsTest&, fw::TCustomEdit* e) { e->SetText("ab"); }, "ab"},
               });
}

// ---- the styled date-time picker ----

TEST_F(ChangeEventsTest, TheDateTimePickerReportsEachChangeOfItsDateOnce) {
  struct Case {
    const char* name;
    std::vector<WORD> keys;
    bool changes;  // whether the user meant a new date
  };
  const Case cases[] = {
      {"Up on a field", {VK_UP}, true},
      {"Down on a field", {VK_DOWN}, true},
      {"Right to the next field", {VK_RIGHT}, false},
      {"Up then Down", {VK_UP, VK_DOWN}, true},  // two changes, back where it began
  };
  auto* picker = Make<TAsgDateTimePicker>(fw::Rect(10, 10, 160, 32));
  std::vector<fw::TDateTime> seen;
  picker->OnChange = [&](fw::TObject*) { seen.push_back(picker->DateTime()); };
  const fw::TDateTime start = fw::EncodeDate(2024, 6, 15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    picker->SetDateTime(start);
    FocusOn(picker);
    keys().Press(VK_RIGHT);  // a field chosen (the first when none was)
    keys().Settle();
    seen.clear();
    for (const WORD key : c.keys) keys().Press(key);
    keys().Settle();
    // One report per key that moved the date, each with the date it left in place.
    std::size_t moves = 0;
    for (const WORD key : c.keys) moves += key == VK_UP || key == VK_DOWN ? 1 : 0;
    EXPECT_EQ(seen.size(), c.changes ? moves : 0u);
    if (c.changes && !seen.empty()) {
      EXPECT_EQ(seen.back(), picker->DateTime());
    }
    if (c.keys.size() == 1 && c.changes) {
      EXPECT_NE(picker->DateTime(), start);
    }
  }
  seen.clear();
  picker->SetDateTime(picker->DateTime());  // the program's own value again
  picker->SetDateTime(start + 3);  // and a new one: the program's changes are not the user's
  keys().Settle();
  EXPECT_TRUE(seen.empty());
}

// ---- the styled combo box ----

TEST_F(ChangeEventsTest, TheStyledComboReportsAChangeOnlyWhenTheChoiceMoved) {
  struct Case {
    const char* name;
    fw::TComboBoxStyle style;
    int before;
    std::vector<WORD> keys;
    int after;
    const char* pasted = nullptr;  // Ctrl+V of this text over the whole edit part
  };
  const Case cases[] = {
      {"Down", fw::csDropDownList, 0, {VK_DOWN}, 1},
      {"Up on the first", fw::csDropDownList, 0, {VK_UP}, 0},
      {"End on the last", fw::csDropDownList, 2, {VK_END}, 2},
      {"Home on the first", fw::csDropDownList, 0, {VK_HOME}, 0},
      {"the letter of another item", fw::csDropDownList, 0, {'G'}, 2},
      {"the letter of the chosen and only matching item", fw::csDropDownList, 1, {'B'}, 1},
      {"the list opened and left by Escape", fw::csDropDownList, 1, {VK_F4, VK_ESCAPE}, 1},
      {"the list opened, Down, Enter", fw::csDropDownList, 1, {VK_F4, VK_DOWN, VK_RETURN}, 2},
      {"editable: Down", fw::csDropDown, 0, {VK_DOWN}, 1},
      {"editable: Up on the first", fw::csDropDown, 0, {VK_UP}, 0},
      {"editable: the chosen item's text pasted over it", fw::csDropDown, 1, {}, 1, "beta"},
  };
  auto* combo = Make<TAsgComboBox>(fw::Rect(10, 10, 160, 32));
  std::vector<int> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo->OnChange = nullptr;
    combo->SetStyle(c.style);
    combo->Items()->Clear();
    for (const char* text : {"alpha", "beta", "gamma"}) combo->Items()->Add(text);
    combo->SetItemIndex(c.before);
    combo->OnChange = [&](fw::TObject*) { seen.push_back(combo->ItemIndex()); };
    FocusOn(combo);
    seen.clear();
    for (const WORD key : c.keys) keys().Press(key);
    if (c.pasted != nullptr) {
      fw::Clipboard()->SetAsText(c.pasted);
      SendMessageA(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
      keys().Press('V', trelvik::testing::kCtrlHeld);
    }
    keys().Settle();
    EXPECT_EQ(combo->ItemIndex(), c.after);
    EXPECT_EQ(seen, c.after != c.before ? std::vector<int>{c.after} : std::vector<int>{});
  }
}

}  // namespace
}  // namespace ui
