// The "Encoders" group as the user meets it: what an edit shows is the value in force, the one the switch
// handling uses and Save writes. An edit takes only digits within its up-down's range: a character that is no
// digit, or a digit past the range's top, is refused as it is typed; a number below the range, an empty text or
// pasted letters are told to the user when the edit is left, or when Save runs (which then saves nothing), and
// the value in force is shown again. Ctrl+A selects the text.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/app/settings.h"
#include "framework/controls/edit.h"
#include "framework/controls/up_down.h"
#include "framework/ini/inifile.h"
#include "framework/services/beep.h"
#include "main_form_fixture.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/smooth_label.h"

namespace trelvik::testing {
namespace {

class EncoderEditsTest : public MainFormTest {
 protected:
  TZedArave* ShownForm(const std::string& config) { return ShownInProgramMode(config); }
  void Pump() { App().ProcessMessages(); }
  // The user clicks into the edit, selects its text with Ctrl+A and types over it (or deletes it).
  void TypeOver(fw::TEdit* edit, const std::string& text) {
    edit->SetFocus();
    Pump();
    SendMessageA(edit->Handle(), EM_SETSEL, 0, 0);
    Press('A', true);
    if (text.empty()) Press(VK_BACK);
    for (const char c : text) Press(static_cast<WORD>(VkKeyScanA(c) & 0xFF));
  }
  std::string Written(const char* key) {
    fw::TIniFile ini(folder_.File("CONFIG.INI"));
    return ini.ReadString(kSettingsSection, key, "(none)");
  }
  void Save(TZedArave* form) {
    const LPARAM middle = MAKELPARAM(form->VxGlowButton3->Width() / 2, form->VxGlowButton3->Height() / 2);
    SendMessageA(form->VxGlowButton3->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageA(form->VxGlowButton3->Handle(), WM_LBUTTONUP, 0, middle);
    Pump();
  }
  static bool SavedBannerShown(TZedArave* form) {
    return form->save_label->Visible() && form->status_text(1) == "Assignments Saved";
  }
  std::vector<std::string> Told() const {
    std::vector<std::string> texts;
    for (const fw::MessageBoxRequest& request : asked_) texts.push_back(request.Text);
    return texts;
  }
  int beeps_ = 0;
  fw::ServiceDouble<void(std::uint32_t)> beep_{fw::DefaultBeep, [this](std::uint32_t) { ++beeps_; }};
};

// The course count (2 to 50, in force 8) typed over and left with Tab, one text after the other: what typing
// lets through, what the edit then shows, and what the user is told; the edit shows the value in force at the
// end, and the up-down stands at it.
TEST_F(EncoderEditsTest, TheEditTakesOnlyDigitsWithinTheRangeAndTellsWhatItCannotHoldWhenLeft) {
  TZedArave* form = ShownForm("[SETTINGS]\r\n");
  const EncoderControls& count = form->encoder_controls[1];
  ASSERT_EQ(count.edit->Text(), "8");
  const std::string told = "CRS count takes a whole number from 2 to 50: it stays ";
  const struct {
    const char* typed;   // keys, or what Ctrl+V pastes after a '^'
    const char* typing;  // what the edit shows before it is left
    int beeps;
    const char* shown;  // once it is left
    std::string message;
  } steps[] = {
      {"abc9", "9", 3, "9", ""},         {"9998", "9", 3, "9", ""},         {"30", "30", 0, "30", ""},
      {"1", "1", 0, "30", told + "30."}, {"", "", 0, "30", told + "30."},   {"-5", "5", 1, "5", ""},
      {"040", "040", 0, "40", ""},       {"0", "0", 0, "40", told + "40."}, {"^12a", "12a", 0, "40", told + "40."},
      {"^ 12 ", " 12 ", 0, "12", ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string("typed \"") + step.typed + "\"");
    asked_.clear();
    beeps_ = 0;
    if (step.typed[0] == '^') {
      TypeOver(count.edit, "");
      Paste(step.typed + 1);
    } else {
      TypeOver(count.edit, step.typed);
    }
    EXPECT_EQ(count.edit->Text(), step.typing);
    EXPECT_EQ(beeps_, step.beeps);
    Press(VK_TAB);
    EXPECT_NE(GetFocus(), count.edit->Handle());
    EXPECT_EQ(count.edit->Text(), step.shown);
    EXPECT_EQ(std::to_string(form->settings().crs.count), step.shown);
    EXPECT_EQ(std::to_string(count.upDown->Position()), step.shown);
    EXPECT_EQ(Told(), step.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{step.message});
  }
  FreeForm(form);
}

// Without leaving the edit: the arrow key steps from the value the edit shows (from a number below the range,
// from the range's end). Save takes what every edit shows and writes it; an edit showing what it cannot hold
// is told, shown with the value in force, and nothing is saved, so "Assignments Saved" never stands for a value
// left unwritten; the next Save saves.
TEST_F(EncoderEditsTest, TheArrowsAndSaveTakeWhatTheEditShowsOrSaveSavesNothing) {
  TZedArave* form = ShownForm("[SETTINGS]\r\n");
  const EncoderControls& count = form->encoder_controls[1];
  const EncoderControls& gate = form->encoder_controls[2];  // 50 to 400 in steps of 10, in force 180
  TypeOver(count.edit, "9");
  Press(VK_UP);
  EXPECT_EQ(count.edit->Text(), "10");
  TypeOver(count.edit, "1");
  Press(VK_UP);
  EXPECT_EQ(count.edit->Text(), "3");
  TypeOver(count.edit, "20");
  Press(VK_UP);
  EXPECT_EQ(count.edit->Text(), "21");
  EXPECT_EQ(form->settings().crs.count, 21);
  EXPECT_TRUE(asked_.empty());

  const std::string before = folder_.Read("CONFIG.INI");
  TypeOver(gate.edit, "250");
  TypeOver(count.edit, "1");
  Save(form);
  EXPECT_EQ(Told(),
            std::vector<std::string>{"CRS count takes a whole number from 2 to 50: it stays 21. Nothing was saved."});
  EXPECT_FALSE(SavedBannerShown(form));
  EXPECT_EQ(folder_.Read("CONFIG.INI"), before);
  EXPECT_EQ(count.edit->Text(), "21");
  EXPECT_EQ(gate.edit->Text(), "250");
  EXPECT_TRUE(form->save_marked());

  asked_.clear();
  TypeOver(count.edit, "33");
  Save(form);
  EXPECT_TRUE(SavedBannerShown(form));
  EXPECT_EQ(count.edit->Text(), "33");
  EXPECT_EQ(Written("MCP_CRS_COUNT"), "33");
  EXPECT_EQ(Written("MCP_CRS_DELAY"), "250");
  EXPECT_FALSE(form->save_marked());
  EXPECT_TRUE(asked_.empty());
  FreeForm(form);
}

// Closing with an edit that shows what it cannot hold tells the user first and shows the value in force; the
// close then goes on as the window shows: with nothing else changed it asks nothing and ends, with another
// change it asks "Save Before Closing ?", whose Yes saves that change and the value in force.
TEST_F(EncoderEditsTest, ClosingTellsWhatAnEditCannotHoldBeforeItAsks) {
  for (const bool otherChange : {false, true}) {
    SCOPED_TRACE(otherChange ? "with the course delay changed" : "alone");
    TZedArave* form = ShownForm("[SETTINGS]\r\n");
    const std::string before = folder_.Read("CONFIG.INI");
    if (otherChange) {
      TypeOver(form->encoder_controls[2].edit, "250");
      Press(VK_TAB);
    }
    TypeOver(form->encoder_controls[5].edit, "1");  // HDG count, 2 to 50
    asked_.clear();
    answer_ = IDYES;
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
    Pump();
    std::vector<std::string> told{"HDG count takes a whole number from 2 to 50: it stays 8."};
    if (otherChange) told.emplace_back("Save Before Closing ?");
    EXPECT_EQ(Told(), told);
    EXPECT_EQ(form->encoder_controls[5].edit->Text(), "8");
    EXPECT_TRUE(App().Terminated());
    if (otherChange) {
      EXPECT_EQ(Written("MCP_HDG_COUNT"), "8");
      EXPECT_EQ(Written("MCP_CRS_DELAY"), "250");
    } else {
      EXPECT_EQ(folder_.Read("CONFIG.INI"), before);
    }
    FreeForm(form);
    app_.reset();  // the next run with an application of its own
    Drain();
    app_ = std::make_unique<fw::TApplication>();
  }
}

// Ctrl+A in an encoder's edit selects its whole text and types nothing.
TEST_F(EncoderEditsTest, CtrlASelectsTheWholeText) {
  TZedArave* form = ShownForm("[SETTINGS]\r\nMCP_CRS_DELAY=250\r\n");
  fw::TEdit* gate = form->encoder_controls[2].edit;
  gate->SetFocus();
  Pump();
  SendMessageA(gate->Handle(), EM_SETSEL, 1, 1);
  Press('A', true);
  DWORD start = 9;
  DWORD end = 9;
  SendMessageA(gate->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 3u);
  EXPECT_EQ(gate->Text(), "250");
  FreeForm(form);
}

// A value that a hand-edited CONFIG.INI puts outside an up-down's range is in force: the edit shows it, also
// once the up-downs' windows are made, and it stays so through a Tab over the edit and a Save, until the user
// changes it; the arrow then steps from the range's nearest end.
TEST_F(EncoderEditsTest, AValueOutsideTheRangeFromTheFileIsShownAsItIsInForce) {
  TZedArave* form = ShownForm("[SETTINGS]\r\nMCP_CRS_COUNT=100\r\nMCP_IAS_GAIN=0\r\n");
  const EncoderControls& count = form->encoder_controls[1];
  EXPECT_EQ(count.edit->Text(), "100");
  EXPECT_EQ(form->encoder_controls[11].edit->Text(), "0");
  count.edit->SetFocus();
  Press(VK_TAB);
  Save(form);
  EXPECT_TRUE(SavedBannerShown(form));
  EXPECT_EQ(count.edit->Text(), "100");
  EXPECT_EQ(Written("MCP_CRS_COUNT"), "100");
  EXPECT_EQ(Written("MCP_IAS_GAIN"), "0");
  count.edit->SetFocus();
  Press(VK_DOWN);
  EXPECT_EQ(count.edit->Text(), "49");
  EXPECT_EQ(form->settings().crs.count, 49);
  FreeForm(form);
}

}  // namespace
}  // namespace trelvik::testing
