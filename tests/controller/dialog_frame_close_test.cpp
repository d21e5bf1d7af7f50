// Closing a dialog by its frame (Alt+F4, the close box) is its Cancel, with Cancel's clean-up, and a dialog
// shown again starts from its own state: no flashing left behind, no earlier choice taken for a new one.
#include "controller/app/dialogs.h"
#include "dialog_fixture.h"
#include "framework/controls/bit_button.h"
#include "framework/controls/button.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/messaging/timer.h"

namespace trelvik::testing {
namespace {

class DialogFrameCloseTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Slot({1, 101, "4101SYS0001", "4101", "SYS1", 1, 4});
    Slot({2, 102, "4107RELAY002", "4107", "VTX RELAY", 0, 0, 1, 2});
  }
  // The LED selector as the output row opens it; its result once it closed.
  int Search() {
    form_->led_selector_active = true;
    EXPECT_TRUE(LED_Selector->get_next_board(1));
    LED_Selector->ShowModal();
    form_->led_selector_active = false;
    return LED_Selector->selected_led;
  }
  // Yes at every step: the board's first LED is found and flashes.
  static void FindFirstLed() {
    for (int answer = 0; answer < 9; ++answer) LED_Selector->BitBtn2->Click();
    ASSERT_EQ(LED_Selector->step->Caption(), "Found LED : 1");
    ASSERT_TRUE(LED_Selector->flash_timer->Enabled());
  }
};

TEST_F(DialogFrameCloseTest, TheLedSelectorClosedByItsFrameCancelsItsFoundLed) {
  for (const bool byKeys : {true, false}) {
    SCOPED_TRACE(byKeys ? "Alt+F4" : "close box");
    Boards().calls.clear();
    int result = 0;
    {
      ModalScript user(App());
      user.Then(LED_Selector, [&] {
        FindFirstLed();
        LED_Selector->flash_timer->OnTimer(LED_Selector->flash_timer);  // the LED is lit for a moment
        byKeys ? AltF4(LED_Selector) : CloseBox(LED_Selector);
      });
      result = Search();
    }
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(LED_Selector->flash_timer->Enabled());
    EXPECT_TRUE(LitLeds()[101].empty());
  }
  // Shown again and closed at once: nothing of the earlier search is the answer.
  {
    ModalScript user(App());
    user.Then(LED_Selector, [&] {
      EXPECT_EQ(LED_Selector->step->Caption(), "Step 1 / 10");
      EXPECT_FALSE(LED_Selector->BitBtn4->Enabled());
      AltF4(LED_Selector);
    });
    EXPECT_EQ(Search(), -1);
  }
}

// The relay and manual forms closed by their frame drop the outputs chosen in them, as their Cancel does.
TEST_F(DialogFrameCloseTest, TheRelayFormClosedByItsFrameTakesNoRelayOutput) {
  ModalScript user(App());
  user.Then(LED_Selector, [&] { LED_Selector->BitBtn5->Click(); });
  user.Then(Relay_Selector, [&] {
    Pick(Relay_Selector->relay, 0);
    Pick(Relay_Selector->Relay_Output, 1);
    CloseBox(Relay_Selector);
  });
  user.Then(LED_Selector, [&] {  // back in the search, nothing chosen
    EXPECT_EQ(Relay_Selector->relay->ItemIndex(), -1);
    EXPECT_EQ(Relay_Selector->Relay_Output->ItemIndex(), -1);
    CloseBox(LED_Selector);
  });
  EXPECT_EQ(Search(), -1);
  EXPECT_FALSE(form_->led_selector_active);
}

TEST_F(DialogFrameCloseTest, TheManualFormClosedByItsFrameLeavesNoLedAndStopsTheFlashing) {
  {
    ModalScript user(App());
    user.Then(LED_Selector, [&] {
      FindFirstLed();
      LED_Selector->BitBtn6->Click();
    });
    user.Then(manual_assignment, [&] {
      Pick(manual_assignment->outputboard, 0);
      Pick(manual_assignment->Output, 2);
      LED_Selector->flash_timer->OnTimer(LED_Selector->flash_timer);  // it flashed on meanwhile
      CloseBox(manual_assignment);
    });
    // Cancel of the manual form with both boxes chosen ends the search without an LED.
    EXPECT_LE(Search(), 0);
  }
  EXPECT_FALSE(LED_Selector->flash_timer->Enabled());
  EXPECT_TRUE(LitLeds()[101].empty());

  // Shown again, the manual form offers its boards with nothing chosen.
  ModalScript user(App());
  user.Then(LED_Selector, [&] { LED_Selector->BitBtn6->Click(); });
  user.Then(manual_assignment, [&] {
    EXPECT_EQ(manual_assignment->outputboard->ItemIndex(), -1);
    EXPECT_EQ(Texts(manual_assignment->Output), std::vector<std::string>{});
    CloseBox(manual_assignment);
  });
  user.Then(LED_Selector, [&] { AltF4(LED_Selector); });
  EXPECT_EQ(Search(), -1);
}

// The other dialogs have nothing to clean up: their frame ends them with Cancel's result. (Wine's combo box
// keeps Alt+F4 to itself, so the dialogs that open with a list focused are closed by their close box.)
TEST_F(DialogFrameCloseTest, TheOtherDialogsClosedByTheirFrameEndAsTheirCancel) {
  const struct {
    fw::TForm* form;
    void (*close)(fw::TForm*);
    fw::TModalResult result;
  } dialogs[] = {{find, AltF4, fw::mrCancel},
                 {board_selector, CloseBox, fw::mrCancel},
                 {TestLED, CloseBox, fw::mrCancel},
                 {Form8, AltF4, fw::mrClose}};
  for (const auto& d : dialogs) {
    ModalScript user(App());
    user.Then(d.form, [&] { d.close(d.form); });
    EXPECT_EQ(d.form->ShowModal(), d.result) << d.form->Name();
  }
}

// Each time the find form shows, the text typed goes into its emptied edit box, even after a click on its
// button had the focus.
TEST_F(DialogFrameCloseTest, TheFindFormTakesTheTypedTextInItsEditEveryTimeItShows) {
  for (int shown = 0; shown < 2; ++shown) {
    std::string typed;
    ModalScript user(App());
    user.Then(find, [&] {
      for (const char c : std::string("gear")) PostMessageA(GetFocus(), WM_CHAR, static_cast<WPARAM>(c), 1);
    });
    user.Then(find, [&] {
      typed = find->findtxt->Text();
      find->Button1->SetFocus();  // "Find / Find Next" pressed
      find->Button1->Click();
      AltF4(find);
    });
    EXPECT_EQ(find->ShowModal(), fw::mrCancel);
    EXPECT_EQ(typed, "gear") << "shown " << shown + 1;
  }
}

}  // namespace
}  // namespace trelvik::testing
