// A message raised from a modal dialog belongs to the window on top: the dialog. The boxes here are the system's
// own, answered with OK once up; a box owned by the main window would enable it when it goes, under a dialog
// that is still modal, so each path checks that every window under the dialog is still disabled after the box.
#include <windows.h>

#include <string>
#include <vector>

#include "controller/app/dialogs.h"
#include "dialog_fixture.h"
#include "framework/controls/bit_button.h"
#include "framework/controls/button.h"
#include "sim/run/program_windows.h"

namespace trelvik::testing {
namespace {

// Answers the thread's message box (the system's dialog class) with OK once it is up.
void CALLBACK AnswerShownBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) == "#32770" && IsWindowVisible(window)) PostMessageA(window, WM_COMMAND, IDOK, 0);
        return TRUE;
      },
      0);
}

class DialogMessagesTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    form_->Show();  // a modal dialog disables the windows that show
    Slot({1, 101, "4101SYS0001", "4101", "SYS1", 1, 4});
    Slot({2, 102, "4107RELAY002", "4107", "VTX RELAY", 0, 0, 1, 2});
  }
  // A click on a button of a dialog, as the mouse gives it.
  static void ClickOn(fw::TForm* dialog, fw::TWinControl* button) {
    RECT r{};
    GetWindowRect(button->Handle(), &r);
    POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(dialog->Handle(), &middle);
    ASSERT_TRUE(trelvikrun::ClickAt(dialog->Handle(), middle));
  }
  // The LED selector as an output row opens it.
  void Search() {
    form_->led_selector_active = true;
    ASSERT_TRUE(LED_Selector->get_next_board(1));
    LED_Selector->ShowModal();
    form_->led_selector_active = false;
  }

  struct Shown {
    std::string text;
    HWND owner;
    std::vector<HWND> enabledAfter;  // the windows under the dialog that the box's end left enabled
  };
  std::vector<Shown> shown_;
  // The windows that must stay disabled while a box of the dialog on top is up and after it went.
  std::vector<fw::TForm*> under_;
  fw::ServiceDouble<int(const fw::MessageBoxRequest&)> realBoxes_{
      fw::ShowMessageBox, [this](const fw::MessageBoxRequest& r) {
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, &AnswerShownBox);
        const int answer = MessageBoxA(r.Owner, r.Text.c_str(), r.Caption.c_str(), r.Flags);
        KillTimer(nullptr, timer);
        Shown seen{r.Text, r.Owner, {}};
        for (fw::TForm* form : under_) {
          if (IsWindowEnabled(form->Handle())) seen.enabledAfter.push_back(form->Handle());
        }
        shown_.push_back(seen);
        return answer;
      }};
};

TEST_F(DialogMessagesTest, AMessageFromADialogIsOwnedByItAndLeavesTheWindowsUnderItDisabled) {
  // The test form's ON and the manual form's and relay form's Assign, clicked with nothing chosen; No on the only
  // board lit whole ("Unable to dectect", which closes the selector after the box).
  {
    under_ = {form_};
    ModalScript user(App());
    user.Then(TestLED, [&] {
      ClickOn(TestLED, TestLED->Button1);
      TestLED->Close();
    });
    TestLED->ShowModal();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "Select an Output Card AND Output");
    EXPECT_EQ(shown_[0].owner, TestLED->Handle());
    EXPECT_TRUE(shown_[0].enabledAfter.empty());
  }
  {
    under_ = {form_, LED_Selector};
    ModalScript user(App());
    user.Then(LED_Selector, [&] { ClickOn(LED_Selector, LED_Selector->BitBtn6); });
    user.Then(manual_assignment, [&] {
      ClickOn(manual_assignment, manual_assignment->Button1);
      manual_assignment->Button2->Click();
    });
    user.Then(LED_Selector, [&] { ClickOn(LED_Selector, LED_Selector->BitBtn5); });
    user.Then(Relay_Selector, [&] {
      ClickOn(Relay_Selector, Relay_Selector->Button1);
      Relay_Selector->Button2->Click();
    });
    user.Then(LED_Selector, [&] {
      under_ = {form_};
      ClickOn(LED_Selector, LED_Selector->BitBtn3);  // No on the whole board: no other board to try
    });
    Search();
    ASSERT_EQ(shown_.size(), 4u);
    const struct {
      const char* text;
      fw::TForm* owner;
    } expected[] = {{"Select an Output Card AND Output", manual_assignment},
                    {"Select a Relay Card AND Output", Relay_Selector},
                    {"Unable to dectect", LED_Selector}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      SCOPED_TRACE(expected[i].text);
      EXPECT_EQ(shown_[i + 1].text, expected[i].text);
      EXPECT_EQ(shown_[i + 1].owner, expected[i].owner->Handle());
      EXPECT_TRUE(shown_[i + 1].enabledAfter.empty());
    }
  }
  // With no dialog up, a message is the main window's, which is enabled again after it.
  under_ = {};
  form_->ShowMessage("plain");
  ASSERT_EQ(shown_.size(), 5u);
  EXPECT_EQ(shown_[4].owner, form_->Handle());
  EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

}  // namespace
}  // namespace trelvik::testing
