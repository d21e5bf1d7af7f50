// Closing a dialog by its frame (Alt+F4, the close box) or by Esc is its Cancel, with Cancel's clean-up, and a
// dialog shown again starts from its own state: no flashing left behind, no earlier choice taken for a new one.
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "controller/app/dialog_boards.h"
#include "controller/app/dialogs.h"
#include "dialog_fixture.h"
#include "framework/controls/bit_button.h"
#include "framework/controls/button.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/messaging/timer.h"
#include "sim/run/program_windows.h"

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

// Esc, typed into whatever control of the dialog has the focus, is its Cancel (or Close) button: the dialog
// ends with that button's result and clean-up.
TEST_F(DialogFrameCloseTest, EscInEachDialogIsItsCancelButton) {
  const struct {
    fw::TForm* form;
    fw::TModalResult result;
    std::function<void()> before;  // what the user chose before Esc
    std::function<void()> after;   // what Cancel leaves
  } dialogs[] = {
      {TestLED, fw::mrCancel, [] {}, [] {}},
      {Form8, fw::mrClose, [] {}, [] {}},
      {board_selector, fw::mrCancel, [] {}, [] {}},
      {manual_assignment, fw::mrCancel,
       [] {
         Pick(manual_assignment->outputboard, 0);
         Pick(manual_assignment->Output, 1);
         LED_Selector->selected_led = 7;
       },
       [] { EXPECT_EQ(LED_Selector->selected_led, 0); }},
      {Relay_Selector, fw::mrCancel,
       [] {
         Relay_Selector->relay->ComboItems()->Clear();
         AddComboText(Relay_Selector->relay, "4107RELAY002");
         Pick(Relay_Selector->relay, 0);
       },
       [] { EXPECT_EQ(Relay_Selector->relay->ItemIndex(), -1); }},
  };
  manual_assignment->outputboard->ComboItems()->Clear();
  AddComboText(manual_assignment->outputboard, "4101SYS0001:SYS1");
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.form->Name());
    HWND focus = nullptr;
    ModalScript user(App());
    user.Then(d.form, [&] {
      d.before();
      focus = GetFocus();
      const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(VK_ESCAPE, 0) << 16);
      PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 1 | scan);
      PostMessageA(focus, WM_KEYUP, VK_ESCAPE, 1 | scan | static_cast<LPARAM>(3u << 30));
    });
    EXPECT_EQ(d.form->ShowModal(), d.result);
    EXPECT_NE(focus, nullptr);
    EXPECT_EQ(GetAncestor(focus, GA_ROOT), d.form->Handle());
    d.after();
  }
}

// Every dialog shows each of its controls whole, and its buttons clear of the frame: a button standing against
// the frame reads as cut off (and is, with a frame larger than this one).
TEST_F(DialogFrameCloseTest, EveryDialogShowsItsControlsWholeAndItsButtonsClearOfTheFrame) {
  constexpr LONG kMargin = 4;
  for (fw::TForm* dialog : std::initializer_list<fw::TForm*>{find, LED_Selector, Relay_Selector, board_selector,
                                                             TestLED, manual_assignment, Form8}) {
    ModalScript user(App());
    user.Then(dialog, [&] {
      EXPECT_EQ(trelvikrun::CutOffWindow(dialog->Handle()), "") << dialog->Name();
      RECT client{};
      GetClientRect(dialog->Handle(), &client);
      for (int i = 0; i < dialog->ControlCount(); ++i) {
        auto* button = dynamic_cast<fw::TButton*>(dialog->Controls(i));
        if (button == nullptr || !button->Visible()) continue;
        RECT at{};
        GetWindowRect(button->Handle(), &at);
        MapWindowPoints(nullptr, dialog->Handle(), reinterpret_cast<POINT*>(&at), 2);
        const LONG margin = std::min({at.left, at.top, client.right - at.right, client.bottom - at.bottom});
        EXPECT_GE(margin, kMargin) << dialog->Name() << " " << button->Caption() << " at (" << at.left << ", "
                                   << at.top << ")-(" << at.right << ", " << at.bottom << ") in " << client.right
                                   << " x " << client.bottom;
      }
      CloseBox(dialog);
    });
    dialog->ShowModal();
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
