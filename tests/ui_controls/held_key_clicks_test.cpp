// Every styled control that acts on Space or Enter, and those that take the keyboard without acting on either,
// held through the system's input queue in each way a user holds a key (tests/support/held_keys.h): the clicks
// it reports against a standard push button's, its face while the key holds it and after, its checked state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/controls/panel.h"
#include "tests/support/held_keys.h"
#include "tests/ui_controls/glow_test_support.h"
#include "ui/controls/color_button.h"
#include "ui/controls/glow_face_colors.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/spin_buttons.h"
#include "ui/controls/vx_group_box.h"
#include "ui/controls/w7_speed_button.h"

namespace ui {
namespace {

using trelvik::testing::HeldKeySubject;
using trelvik::testing::HeldWay;
using trelvik::testing::KeyClick;

// The row makers get the fixture as a HeldKeyClicksTest reference. A test body belongs to a class
// derived from this one, and C++ lets neither it nor its lambdas reach protected base members
// through such a reference, so the using lines below make them public. The base supplies the key
// queue, the click counter and CheckWays; this class adds the row type and Run.
class HeldKeyClicksTest : public trelvik::testing::HeldKeyTest<testing::GlowButtonTest> {
 public:
  // What the rows' makers use.
  using testing::GlowButtonTest::Button;
  using testing::GlowButtonTest::Form;
  using testing::GlowButtonTest::Make;
  using trelvik::testing::HeldKeyTest<testing::GlowButtonTest>::clicks_;

 protected:
  void SetUp() override {
    trelvik::testing::HeldKeyTest<testing::GlowButtonTest>::SetUp();
    // Comes after the base SetUp, in which GlowButtonTest saves the process-wide interval for
    // TearDown to put back. Set any earlier, the 0 itself would be saved and would stay in force
    // for the tests that follow.
    SetGlowFadeInterval(0);
  }

  // A row: its control made afresh for each way.
  struct Row {
    std::string name;
    WORD key;
    KeyClick click;
    std::function<HeldKeySubject(HeldKeyClicksTest&)> make;
  };
  // Without a list of ways the whole kHeldWays table is run. The two iterators do not convert to
  // HeldWay, so the braces pick the vector's range constructor and not a two-element list.
  void Run(const Row& row, const std::vector<HeldWay>& ways = {std::begin(trelvik::testing::kHeldWays),
                                                               std::end(trelvik::testing::kHeldWays)}) {
    CheckWays(
        row.name, row.key, row.click, [&] { return row.make(*this); }, ways);
  }
};

// Reads the style once, so the caller must have set it already. The subject's fields are, in
// order, the window that gets the key, the click count, the pressed test, the checked test and the
// preparation; those that do not apply to a control stay empty.
HeldKeySubject GlowSubject(TVxGlowButton* button, std::function<int()> clicks) {
  HeldKeySubject subject{button->Handle(), std::move(clicks), {}, {}, {}};
  // A check button's pressed face is its checked face too: its Down tells instead.
  if (button->Style() == bsButton) {
    subject.pressed = [button] { return button->FaceState().ButtonState == gbsPressed; };
  } else {
    subject.on = [button] { return button->Down(); };
  }
  return subject;
}

TEST_F(HeldKeyClicksTest, EveryControlClicksOncePerPressOfSpaceOrEnter) {
  const auto glow = [](TVxButtonStyle style) {
    return [style](HeldKeyClicksTest& t) {
      TVxGlowButton* button = t.Button();
      // Set before GlowSubject, which picks its face or Down check by the style.
      button->SetStyle(style);
      button->OnClick = t.Counter();
      return GlowSubject(button, t.Clicks());
    };
  };
  const auto officeCheckBox = [](HeldKeyClicksTest& t) {
    auto* box = t.Make<TVxOfficeCheckBox>(fw::Rect(10, 10, 160, 30));
    box->SetTabStop(true);
    box->OnClick = t.Counter();
    return HeldKeySubject{
        box->Handle(), t.Clicks(), [box] { return box->Down(); }, [box] { return box->Checked(); }, {}};
  };
  const auto officeRadio = [](HeldKeyClicksTest& t) {
    auto* radio = t.Make<TVxOfficeRadioButton>(fw::Rect(10, 10, 160, 30));
    radio->SetTabStop(true);
    radio->OnClick = t.Counter();
    HeldKeySubject subject{
        radio->Handle(), t.Clicks(), [radio] { return radio->Down(); }, [radio] { return radio->Checked(); }, {}};
    // The focus coming checks it: the key is to check it again once the program has cleared it.
    subject.prepare = [&t, radio] {
      // The count is zeroed last, so that nothing reported while the focus came or the button was
      // cleared is put down to the key.
      radio->SetChecked(false);
      t.clicks_ = 0;
    };
    return subject;
  };
  const auto radioGroup = [](HeldKeyClicksTest& t) {
    auto* group = t.Make<TVxOfficeRadioGroup>(fw::Rect(10, 10, 260, 80));
    group->Items()->Add("first");
    group->Items()->Add("second");
    group->OnClick = t.Counter();
    // The key goes to the second button's own window, while the click is counted on the group and
    // the choice read from its ItemIndex, where 1 is the second button.
    TVxGroupButton* second = group->Buttons(1);
    HeldKeySubject subject{second->Handle(),
                           t.Clicks(),
                           [second] { return second->Down(); },
                           [group] { return group->ItemIndex() == 1; },
                           {}};
    subject.prepare = [&t, group] {
      group->SetItemIndex(-1);
      t.clicks_ = 0;
    };
    return subject;
  };
  // The platform's button shows Space held pushed; Enter, a dialog key, it never sees.
  const auto colourButton = [](bool pushedFace) {
    return [pushedFace](HeldKeyClicksTest& t) {
      auto* button = t.Make<TColorButton>(fw::Rect(10, 10, 110, 40));
      button->OnClick = t.Counter();
      const HWND window = button->Handle();
      HeldKeySubject subject{window, t.Clicks(), {}, {}, {}};
      // BM_GETSTATE returns several flags at once, the focus among them, so the pushed bit is
      // picked out with a mask. For Enter the test stays empty.
      if (pushedFace)
        subject.pressed = [window] { return (SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
      return subject;
    };
  };
  const auto spinButton = [](HeldKeyClicksTest& t) {
    auto* spin = t.Make<TAsgSpinButton>(fw::Rect(10, 10, 30, 50));
    spin->SetTabStop(true);
    spin->OnUpClick = t.Counter();
    return HeldKeySubject{spin->Handle(), t.Clicks(), {}, {}, {}};
  };
  const auto tabPager = [](HeldKeyClicksTest& t) {
    auto* pager = t.Make<TVxSmoothTabPager>(fw::Rect(10, 10, 310, 210));
    pager->SetTabStop(true);
    for (int i = 0; i < 2; ++i) {
      auto* page = fw::Create<TVxSmoothTabPage>(t.Form());
      page->SetCaption("Page " + std::to_string(i));
      page->SetTabPager(pager);
    }
    // The first page is made active before the counter is attached, so this change is not counted.
    // The second page gives the key somewhere to go, so a count of zero means that it did not
    // switch pages.
    pager->SetActivePage(pager->Pages(0));
    pager->OnChange = t.Counter();
    return HeldKeySubject{pager->Handle(), t.Clicks(), {}, {}, {}};
  };
  const auto groupBoxCheck = [](HeldKeyClicksTest& t) {
    auto* box = t.Make<TVxGroupBox>(fw::Rect(10, 10, 210, 110));
    box->SetCaption("Group");
    box->SetTabStop(true);
    // The check box is shown so that there is something Space could toggle; the key goes to the
    // group box's own window, and no click is expected from it.
    box->CheckBox()->SetVisible(true);
    box->OnCheckBoxClick = t.Counter();
    return HeldKeySubject{box->Handle(), t.Clicks(), {}, {}, {}};
  };
  const auto w7SpeedButton = [](HeldKeyClicksTest& t) {
    auto* panel = t.Make<fw::TPanel>(fw::Rect(10, 10, 210, 110));
    panel->SetTabStop(true);
    // The button has no window to take the keyboard, so the panel around it gets the key and the
    // button's counter must stay at zero.
    auto* button = t.Make<TW7SpeedButton>(fw::Rect(10, 10, 110, 40), panel);
    button->OnClick = t.Counter();
    return HeldKeySubject{panel->Handle(), t.Clicks(), {}, {}, {}};
  };

  // One maker serves two rows where just the key differs. The colour button needs two makers
  // because the platform's button clicks on Space at release but on Enter as it goes down, and its
  // face follows Space alone.
  const Row rows[] = {
      {"glow button, Space", VK_SPACE, KeyClick::kAsItGoesDown, glow(bsButton)},
      {"glow button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, glow(bsButton)},
      {"glow check button, Space", VK_SPACE, KeyClick::kAsItGoesDown, glow(bsCheck)},
      {"glow check button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, glow(bsCheck)},
      {"Office check box, Space", VK_SPACE, KeyClick::kAtRelease, officeCheckBox},
      {"Office radio button, Space", VK_SPACE, KeyClick::kAtRelease, officeRadio},
      {"Office radio group's button, Space", VK_SPACE, KeyClick::kAtRelease, radioGroup},
      {"colour button, Space", VK_SPACE, KeyClick::kAtRelease, colourButton(true)},
      {"colour button, Enter", VK_RETURN, KeyClick::kAsItGoesDown, colourButton(false)},
      {"spin button, Space", VK_SPACE, KeyClick::kAsItGoesDown, spinButton},
      {"tab pager, Space", VK_SPACE, KeyClick::kNever, tabPager},
      {"tab pager, Enter", VK_RETURN, KeyClick::kNever, tabPager},
      {"group box with a check box, Space", VK_SPACE, KeyClick::kNever, groupBoxCheck},
      {"W7 speed button (window-less), Space on its parent", VK_SPACE, KeyClick::kNever, w7SpeedButton},
      {"W7 speed button (window-less), Enter on its parent", VK_RETURN, KeyClick::kNever, w7SpeedButton},
  };
  for (const Row& row : rows) Run(row);
}

// Enter held in an edit clicks the form's default button once; Escape held clicks its cancel button once.
TEST_F(HeldKeyClicksTest, TheDefaultAndCancelButtonsClickOncePerPressOfTheKeyHeldElsewhere) {
  const auto answering = [](bool cancel) {
    return [cancel](HeldKeyClicksTest& t) {
      TVxGlowButton* button = t.Button();
      cancel ? button->SetCancel(true) : button->SetDefault(true);
      // Out of the Tab order, so that the way that ends with Tab cannot move the focus onto the
      // very button whose clicks are counted.
      button->SetTabStop(false);
      button->OnClick = t.Counter();
      auto* edit = t.Make<fw::TEdit>(fw::Rect(10, 100, 110, 120));
      return HeldKeySubject{edit->Handle(), t.Clicks(), {}, {}, {}};
    };
  };
  Run({"default glow button, Enter in an edit", VK_RETURN, KeyClick::kAsItGoesDown, answering(false)});
  // (Escape, held and then pressed again, is a second press: the table's own Escape way is left out.)
  Run({"cancel glow button, Escape in an edit", VK_ESCAPE, KeyClick::kAsItGoesDown, answering(true)},
      {HeldWay::kSinglePress, HeldWay::kHeldThenReleased, HeldWay::kHeldThenTab});
}

// A Space that went down while another control had the focus presses nothing when the focus comes here while
// it is held: neither its repeats nor its release click.
TEST_F(HeldKeyClicksTest, ASpaceHeldFromAnotherControlClicksNothingWhereTheFocusMoves) {
  // The cases cover both moments of clicking: the glow button acts as Space goes down, so a repeat
  // might set it off, while the other two act at release, so a stray release might.
  const struct {
    const char* name;
    std::function<fw::TWinControl*(HeldKeyClicksTest&)> make;
  } cases[] = {
      {"glow button",
       [](HeldKeyClicksTest& t) -> fw::TWinControl* {
         TVxGlowButton* button = t.Button(fw::Rect(10, 60, 110, 101));
         button->SetTabStop(true);
         button->OnClick = t.Counter();
         return button;
       }},
      {"Office check box",
       [](HeldKeyClicksTest& t) -> fw::TWinControl* {
         auto* box = t.Make<TVxOfficeCheckBox>(fw::Rect(10, 60, 160, 80));
         box->SetTabStop(true);
         box->OnClick = t.Counter();
         return box;
       }},
      {"colour button",
       [](HeldKeyClicksTest& t) -> fw::TWinControl* {
         auto* button = t.Make<TColorButton>(fw::Rect(10, 60, 110, 90));
         button->OnClick = t.Counter();
         return button;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    // Made before the control and above it, so that Tab leads from the edit to the control.
    auto* first = Make<fw::TEdit>(fw::Rect(10, 10, 110, 30));
    fw::TWinControl* control = c.make(*this);
    first->SetFocus();
    ASSERT_TRUE(trelvik::testing::FocusCameTo(*keys_, first->Handle()));
    keys_->Hold(VK_SPACE);
    // Space is still down here: the edit got its press, and the control will get just the repeats
    // and the release.
    ASSERT_TRUE(keys_->Press(VK_TAB));
    // Without this check a focus that went elsewhere would also give zero clicks, and the case
    // would pass for the wrong reason.
    ASSERT_EQ(GetFocus(), control->Handle());
    keys_->Repeat(VK_SPACE, trelvik::testing::kHeldRepeats);
    ASSERT_TRUE(keys_->LetGo(VK_SPACE));
    EXPECT_EQ(clicks_, 0);
    // Clears the form, so that the next case starts with an edit and a control of its own.
    FreeControls();
  }
}

// Alt and a caption's accelerator held while an edit has the focus: the control answers once.
TEST_F(HeldKeyClicksTest, AnAcceleratorHeldClicksOnce) {
  const struct {
    const char* name;
    std::function<fw::TControl*(HeldKeyClicksTest&)> make;
  } cases[] = {
      {"glow button", [](HeldKeyClicksTest& t) -> fw::TControl* { return t.Button(); }},
      {"Office check box",
       [](HeldKeyClicksTest& t) -> fw::TControl* { return t.Make<TVxOfficeCheckBox>(fw::Rect(10, 10, 160, 30)); }},
      {"colour button",
       [](HeldKeyClicksTest& t) -> fw::TControl* { return t.Make<TColorButton>(fw::Rect(10, 10, 110, 40)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    fw::TControl* control = c.make(*this);
    control->SetCaption("&Test");
    control->OnClick = Counter();
    // Lies well below the controls under test, and has the focus so that the key must find its
    // control by the caption.
    auto* edit = Make<fw::TEdit>(fw::Rect(10, 300, 100, 320));
    edit->SetFocus();
    ASSERT_TRUE(trelvik::testing::FocusCameTo(*keys_, edit->Handle()));
    trelvik::testing::HoldAccelerator(*keys_, 'T');
    // Zero would mean the accelerator was not answered, and more than one that the repeats clicked
    // as well.
    EXPECT_EQ(clicks_, 1);
    FreeControls();
  }
}

}  // namespace
}  // namespace ui
