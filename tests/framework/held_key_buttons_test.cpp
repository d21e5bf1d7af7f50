// The platform's buttons held by a key through the system's input queue, in each way a user holds one
// (tests/support/held_keys.h): a push button, a check box or a check list box focused, and the default and
// cancel buttons answering Enter and Escape held in an edit. Clicks, the pushed face and the check against a standard
// button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/button.h"
#include "framework/controls/check_box.h"
#include "framework/controls/check_list_box.h"
#include "framework/controls/edit.h"
#include "stdctrl_test_support.h"
#include "tests/support/held_keys.h"

namespace fw {
namespace {

using trelvik::testing::HeldKeySubject;
using trelvik::testing::HeldWay;
using trelvik::testing::KeyClick;

using HeldKeyButtonsTest = trelvik::testing::HeldKeyTest<testing::StdControlTest>;

std::function<bool()> Pushed(HWND window) {
  return [window] { return (SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
}

TEST_F(HeldKeyButtonsTest, AFocusedButtonOrCheckBoxClicksOncePerPress) {
  const auto button = [this](bool pushedFace) {
    auto* b = Make<TButton>(Rect(10, 10, 90, 35));
    b->OnClick = Counter();
    // Enter, a dialog key, never reaches the window: it shows no push for it.
    return HeldKeySubject{b->Handle(), Clicks(), pushedFace ? Pushed(b->Handle()) : nullptr, {}, {}};
  };
  CheckWays("push button, Space", VK_SPACE, KeyClick::kAtRelease, [&] { return button(true); });
  CheckWays("push button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, [&] { return button(false); });
  CheckWays("check box, Space", VK_SPACE, KeyClick::kAtRelease, [this] {
    auto* box = Make<TCheckBox>(Rect(10, 10, 120, 30));
    box->OnClick = Counter();
    return HeldKeySubject{box->Handle(), Clicks(), Pushed(box->Handle()), [box] { return box->Checked(); }, {}};
  });
}

// Space toggles the chosen item of a check list box as it goes down, once per press.
TEST_F(HeldKeyButtonsTest, ACheckListBoxTogglesItsItemOncePerPress) {
  CheckWays("check list box, Space", VK_SPACE, KeyClick::kAsItGoesDown, [this] {
    auto* list = Make<TCheckListBox>(Rect(10, 10, 150, 100));
    list->Items()->Add("first");
    list->Items()->Add("second");
    list->SetItemIndex(1);
    list->OnClickCheck = Counter();
    return HeldKeySubject{list->Handle(), Clicks(), {}, [list] { return list->Checked(1); }, {}};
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
  CheckWays("default button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, [&] { return answering(false); });
  // (Escape, held and then pressed again, is a second press: the table's own Escape way is left out.)
  CheckWays("cancel button, Escape", VK_ESCAPE, KeyClick::kAsItGoesDown, [&] { return answering(true); },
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
