// The platform's buttons held by a key through the system's input queue, in each way a user holds one
// (tests/support/held_keys.h): a push button or a check box focused, and the default and cancel buttons
// answering Enter and Escape held in an edit. Clicks, the pushed face and the check against a standard button.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/button.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "stdctrl_test_support.h"
#include "tests/support/held_keys.h"

namespace fw {
namespace {

using trelvik::testing::HeldKeySubject;
using trelvik::testing::HeldWay;
using trelvik::testing::KeyClick;

class HeldKeyButtonsTest : public testing::StdControlTest {
 protected:
  void SetUp() override {
    testing::StdControlTest::SetUp();
    Form()->SetBounds(0, 0, 400, 300);
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    SetActiveWindow(Form()->Handle());
    keys_.emplace(App());
  }

  // Each way on a control made afresh by make, on a form whose last tab stop takes the Tab.
  void Run(const std::string& name, WORD key, KeyClick click, const std::function<HeldKeySubject()>& make,
           const std::vector<HeldWay>& ways = {std::begin(trelvik::testing::kHeldWays),
                                               std::end(trelvik::testing::kHeldWays)}) {
    const auto made = [&] {
      clicks_ = 0;
      const HeldKeySubject subject = make();
      Make<TEdit>(Rect(10, 200, 100, 220));
      return subject;
    };
    const auto clear = [this] {
      for (int i = Form()->ControlCount() - 1; i >= 0; --i) Form()->Controls(i)->Free();
    };
    trelvik::testing::CheckHeldWays(*keys_, name, key, click, made, clear, ways);
  }
  TNotifyEvent Counter() {
    return [this](TObject*) { ++clicks_; };
  }
  std::function<int()> Clicks() {
    return [this] { return clicks_; };
  }
  static std::function<bool()> Pushed(HWND window) {
    return [window] { return (SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
  }

  std::optional<trelvik::testing::RealKeyboard> keys_;
  int clicks_ = 0;
};

TEST_F(HeldKeyButtonsTest, AFocusedButtonOrCheckBoxClicksOncePerPress) {
  const auto button = [this](bool pushedFace) {
    auto* b = Make<TButton>(Rect(10, 10, 90, 35));
    b->OnClick = Counter();
    // Enter, a dialog key, never reaches the window: it shows no push for it.
    return HeldKeySubject{b->Handle(), Clicks(), pushedFace ? Pushed(b->Handle()) : nullptr, {}, {}};
  };
  Run("push button, Space", VK_SPACE, KeyClick::kAtRelease, [&] { return button(true); });
  Run("push button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, [&] { return button(false); });
  Run("check box, Space", VK_SPACE, KeyClick::kAtRelease, [this] {
    auto* box = Make<TCheckBox>(Rect(10, 10, 120, 30));
    box->OnClick = Counter();
    return HeldKeySubject{box->Handle(), Clicks(), Pushed(box->Handle()), [box] { return box->Checked(); }, {}};
  });
}

TEST_F(HeldKeyButtonsTest, TheDefaultAndCancelButtonsAnswerAKeyHeldInAnEditOnce) {
  const auto answering = [this](bool cancel) {
    auto* b = Make<TButton>(Rect(10, 10, 90, 35));
    cancel ? b->SetCancel(true) : b->SetDefault(true);
    b->SetTabStop(false);
    b->OnClick = Counter();
    auto* edit = Make<TEdit>(Rect(10, 50, 110, 70));
    return HeldKeySubject{edit->Handle(), Clicks(), {}, {}, {}};
  };
  Run("default button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, [&] { return answering(false); });
  // (Escape, held and then pressed again, is a second press: the table's own Escape way is left out.)
  Run("cancel button, Escape", VK_ESCAPE, KeyClick::kAsItGoesDown, [&] { return answering(true); },
      {HeldWay::kSinglePress, HeldWay::kHeldThenReleased, HeldWay::kHeldThenTab});
}

// Alt and a caption's accelerator held while an edit has the focus: the button clicks, the check box toggles,
// once.
TEST_F(HeldKeyButtonsTest, AnAcceleratorHeldClicksOnce) {
  auto* button = Make<TButton>(Rect(10, 10, 90, 35));
  button->SetCaption("&Test");
  button->OnClick = Counter();
  auto* box = Make<TCheckBox>(Rect(10, 50, 120, 70));
  box->SetCaption("&Box");
  auto* edit = Make<TEdit>(Rect(10, 100, 110, 120));
  edit->SetFocus();
  ASSERT_TRUE(trelvik::testing::FocusCameTo(*keys_, edit->Handle()));
  trelvik::testing::HoldAccelerator(*keys_, 'T');
  EXPECT_EQ(clicks_, 1);
  trelvik::testing::HoldAccelerator(*keys_, 'B');
  EXPECT_TRUE(box->Checked());
}

}  // namespace
}  // namespace fw
