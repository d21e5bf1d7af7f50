// The push button of the pop-up's header and footer bars, held by Space or Enter through the system's input
// queue in each way a user holds a key (tests/support/held_keys.h): it clicks as the key goes down, once per
// press however long the key is held.
#include <gtest/gtest.h>

#include "framework/controls/edit.h"
#include "tests/support/held_keys.h"
#include "tests/ui_dropdown/dropdown_test_support.h"
#include "ui/dropdown/base/vx_button.h"

namespace ui {
namespace {

using trelvik::testing::HeldKeySubject;
using trelvik::testing::KeyClick;

// A keyboard click reports no OnClick (it gives the form its modal result and may close the pop-up): the
// button's click operation itself is counted.
class CountedVxButton : public TVxButton {
 public:
  using TVxButton::TVxButton;
  int clicks = 0;

 protected:
  void Click() override {
    ++clicks;
    TVxButton::Click();
  }
};

using HeldKeyVxButtonTest = trelvik::testing::HeldKeyTest<testing::DropDownTest>;

TEST_F(HeldKeyVxButtonTest, SpaceAndEnterClickOncePerPressAsTheyGoDown) {
  const auto make = [this] {
    auto* button = Make<CountedVxButton>(fw::Rect(10, 10, 90, 32));
    return HeldKeySubject{button->Handle(), [button] { return button->clicks; }, {}, {}, {}};
  };
  CheckWays("Space", VK_SPACE, KeyClick::kAsItGoesDown, make);
  CheckWays("Enter", VK_RETURN, KeyClick::kAsItGoesDown, make);
}

TEST_F(HeldKeyVxButtonTest, AnAcceleratorHeldClicksOnce) {
  auto* button = Make<CountedVxButton>(fw::Rect(10, 10, 90, 32));
  button->SetCaption("&Test");
  auto* edit = Make<fw::TEdit>(fw::Rect(10, 100, 100, 120));
  edit->SetFocus();
  ASSERT_TRUE(trelvik::testing::FocusCameTo(*keys_, edit->Handle()));
  trelvik::testing::HoldAccelerator(*keys_, 'T');
  EXPECT_EQ(button->clicks, 1);
}

}  // namespace
}  // namespace ui
