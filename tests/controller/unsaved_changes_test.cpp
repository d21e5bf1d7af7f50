// What the user changed in the main window and has not saved, as the user meets it: every setting the window
// shows and Save writes turns the Save button red, as a CDU role does, so that closing asks "Save Before
// Closing ?"; a setting changed back turns it white again, as Save does; Cancel keeps everything as it was. An
// aircraft switch keeps the CDU roles the user changed, which the next Save writes. Mouse clicks and keys go to
// the real controls through the message queue; a CDU key comes as the board's switch event.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/app/event_bridge.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/ini/inifile.h"
#include "framework/messaging/timer.h"
#include "main_form_fixture.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/picture_file.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik::testing {
namespace {

constexpr const char* kCaptainCdu = "3302CDU00001";
constexpr const char* kFirstOfficerCdu = "3302CDU00002";
constexpr int kCduPage = 3;

class UnsavedChangesTest : public MainFormTest {
 protected:
  // The program as the user finds it: started (the start-up tick loaded the assignments and bound both CDUs, the
  // captain's in its role), the window shown in program mode, the 737 selected, the encoders at their defaults.
  // Save's banner stays up for the test to read (its 3-second timer would take it down on a slow machine before
  // the test reads it).
  TZedArave* Started() {
    folder_.Write("CONFIG.INI", "[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\nAIRCRAFT_TYPE=B737\r\n");
    folder_.Write("ASSIGNMENTS.INI", std::string("[CDU_ASSIGNMENTS]\r\nCPT=") + kCaptainCdu + "\r\n");
    Boards().boards = {{kCaptainCdu, "3302", 80, 5, 16, 0}, {kFirstOfficerCdu, "3302", 80, 5, 16, 0}};
    TZedArave* form = MakeForm();
    form->save_Timer->SetInterval(24 * 3600 * 1000);
    form->Timer1Timer();
    form->Show();
    form->Button35Click();
    Pump();
    return form;
  }
  // The first run of the program, or a new one after the last one closed (its application ended).
  void NextRun(TZedArave*& form) {
    if (form != nullptr) {
      FreeForm(form);
      app_.reset();
      Drain();
      app_ = std::make_unique<fw::TApplication>();
      asked_.clear();
    }
    form = Started();
  }
  void Pump() { App().ProcessMessages(); }
  // The user clicks into an encoder's edit, selects its text and types over it; the edit keeps the focus.
  void TypeInto(TZedArave* form, int upDown, const std::string& text) {
    fw::TEdit* edit = form->encoder_controls[static_cast<std::size_t>(upDown)].edit;
    Click(form, edit);
    SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
    for (const char c : text) Press(static_cast<WORD>(VkKeyScanA(c) & 0xFF));
  }
  void StepEncoder(TZedArave* form, int upDown, WORD arrow) {
    Click(form, form->encoder_controls[static_cast<std::size_t>(upDown)].edit);
    Press(arrow);
  }
  // A key of the CDU pressed, then the role's button on the CDU page.
  void AssignFromKey(TZedArave* form, std::int32_t session, int assignButton) {
    PostMessageA(form->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), SwitchEventLParam(3, 1));
    PostMessageA(form->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), SwitchEventLParam(3, 0));
    Pump();
    form->pagecontrol1->SelectPage(kCduPage);
    Pump();
    Click(form, form->speed_buttons[static_cast<std::size_t>(assignButton)]);
  }
  static std::int32_t SessionOf(TZedArave* form, const std::string& name) { return form->Get_Board_session(name); }
  // The window is closed as the user closes it; the close question, if any, gets the answer. Whether the
  // program ended.
  bool CloseAnswering(TZedArave* form, int answer) {
    answer_ = answer;
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    Pump();
    return App().Terminated();
  }
  int CloseQuestions() const {
    int count = 0;
    for (const fw::MessageBoxRequest& r : asked_) count += r.Caption == "Changes Detected" ? 1 : 0;
    return count;
  }
  std::string Files() { return folder_.Read("CONFIG.INI") + "|" + folder_.Read("ASSIGNMENTS.INI"); }
  std::string Key(const char* file, const char* section, const char* key) {
    fw::TIniFile ini(folder_.File(file));
    return ini.ReadString(section, key, "(none)");
  }
  // The Save button as it shows on the screen: whether most of its face is red (it is white otherwise); a picture
  // of the header is written as well.
  bool SaveButtonShowsRed(TZedArave* form, const std::wstring& picture) {
    ui::TVxGlowButton* save = form->VxGlowButton3;
    fw::TWinControl* header = save->Parent();
    fw::testing::MemoryBitmap shown(header->Width(), header->Height());
    header->PaintTo(shown.DC(), 0, 0);
    testsupport::SavePicture(static_cast<HBITMAP>(GetCurrentObject(shown.DC(), OBJ_BITMAP)), picture);
    int red = 0;
    int all = 0;
    for (int y = save->Top() + 4; y < save->Top() + save->Height() - 4; ++y) {
      for (int x = save->Left() + 4; x < save->Left() + save->Width() - 4; ++x) {
        const fw::TColor c = shown.Pixel(x, y);
        const int r = static_cast<int>(c & 0xFF);
        const int b = static_cast<int>((c >> 16) & 0xFF);
        red += r > 180 && b < 120 ? 1 : 0;
        ++all;
      }
    }
    return red * 2 > all;
  }
};

// Each setting the window shows, changed by the user and changed back, then changed again and saved, with nothing
// else unsaved and after the captain's CDU role was cleared:
//  - the change turns the Save button red, and closing asks; Cancel keeps the window, the change and the files;
//  - changed back, the button is as it was before (white, or red for the role) and only the role is asked about;
//  - Save writes the change to CONFIG.INI (and the role to the assignments file) and turns the button white;
//    closing then asks nothing.
TEST_F(UnsavedChangesTest, EverySettingTheWindowShowsIsAskedAboutUntilSavedOrChangedBack) {
  TZedArave* form = nullptr;
  const struct {
    const char* setting;
    std::function<void(TZedArave*)> change;
    std::function<void(TZedArave*)> changeBack;
    const char* key;
    const char* saved;
  } settings[] = {
      {"Hide On Startup", [&](TZedArave* f) { Click(f, f->hide_on_startup); },
       [&](TZedArave* f) { Click(f, f->hide_on_startup); }, "HIDE_ON_STARTUP", "1"},
      {"777 Complete Cold and Dark", [&](TZedArave* f) { Click(f, f->complete_cold_and_dark); },
       [&](TZedArave* f) { Click(f, f->complete_cold_and_dark); }, "777_COMPLETE_COLD_AND_DARK", "1"},
      {"aircraft type", [&](TZedArave* f) { Click(f, f->aircraft_type->Buttons(1)); },
       [&](TZedArave* f) { Click(f, f->aircraft_type->Buttons(0)); }, "AIRCRAFT_TYPE", "B777"},
      {"ALT count, its arrow key", [&](TZedArave* f) { StepEncoder(f, 7, VK_UP); },
       [&](TZedArave* f) { StepEncoder(f, 7, VK_DOWN); }, "MCP_ALT_COUNT", "9"},
      {"CRS delay, typed and not left", [&](TZedArave* f) { TypeInto(f, 2, "250"); },
       [&](TZedArave* f) { TypeInto(f, 2, "180"); }, "MCP_CRS_DELAY", "250"},
  };
  for (const bool roleCleared : {false, true}) {
    for (const auto& s : settings) {
      SCOPED_TRACE(std::string(s.setting) + (roleCleared ? ", the captain's CDU cleared first" : ""));
      NextRun(form);
      const std::string files = Files();
      ASSERT_FALSE(form->save_marked());
      if (roleCleared) {
        form->pagecontrol1->SelectPage(kCduPage);
        Click(form, form->speed_buttons[5]);
        ASSERT_TRUE(form->save_marked());
        form->pagecontrol1->SelectPage(0);  // back to the settings
      }

      s.change(form);
      EXPECT_TRUE(form->save_marked());
      EXPECT_FALSE(CloseAnswering(form, IDCANCEL));
      EXPECT_EQ(CloseQuestions(), 1);
      EXPECT_TRUE(form->save_marked());
      EXPECT_EQ(Files(), files);

      s.changeBack(form);
      EXPECT_EQ(form->save_marked(), roleCleared);
      EXPECT_EQ(form->AssignmentsChanged(), roleCleared);
      EXPECT_EQ(Files(), files);

      s.change(form);
      EXPECT_TRUE(form->save_marked());
      Click(form, form->VxGlowButton3);
      EXPECT_EQ(form->status_text(1), "Assignments Saved");
      EXPECT_FALSE(form->save_marked());
      EXPECT_EQ(Key("CONFIG.INI", "SETTINGS", s.key), s.saved);
      EXPECT_EQ(Key("ASSIGNMENTS.INI", "CDU_ASSIGNMENTS", "CPT"), roleCleared ? "" : kCaptainCdu);
      EXPECT_TRUE(CloseAnswering(form, IDCANCEL));
      EXPECT_EQ(CloseQuestions(), 1);  // the first one only
    }
  }
  FreeForm(form);
}

// The Save button as the user sees it: white as started, red after a change, white again after Save.
TEST_F(UnsavedChangesTest, TheSaveButtonShowsRedForAChangeAndWhiteOnceSaved) {
  TZedArave* form = Started();
  EXPECT_FALSE(SaveButtonShowsRed(form, L"save-button-white-at-start"));
  StepEncoder(form, 1, VK_UP);
  EXPECT_TRUE(SaveButtonShowsRed(form, L"save-button-red-after-an-encoder-change"));
  Click(form, form->VxGlowButton3);
  EXPECT_FALSE(SaveButtonShowsRed(form, L"save-button-white-after-save"));
  FreeForm(form);
}

// An encoder change and CDU role changes (the first officer's CDU assigned from its key, the captain's cleared),
// then the aircraft switched to the 777, then the window closed, with each answer to the close question. The
// switch keeps the roles as the user set them (the Save button stays red); Yes saves them with the encoder and
// the aircraft, No closes with both files as they were, Cancel keeps the window with everything the user set,
// which Save then writes.
TEST_F(UnsavedChangesTest, ChangesMetByAnAircraftSwitchAreKeptUntilTheCloseQuestionIsAnswered) {
  TZedArave* form = nullptr;
  const struct {
    const char* name;
    int answer;
    bool ends;
    bool saved;
  } answers[] = {{"Yes", IDYES, true, true}, {"No", IDNO, true, false}, {"Cancel", IDCANCEL, false, false}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.name);
    NextRun(form);
    const std::string files = Files();
    ASSERT_EQ(form->Label9->Caption(), kCaptainCdu);

    StepEncoder(form, 1, VK_UP);  // CRS count 8 -> 9
    AssignFromKey(form, SessionOf(form, kFirstOfficerCdu), 11);
    Click(form, form->speed_buttons[5]);  // Clear the captain's CDU
    ASSERT_EQ(form->Label10->Caption(), kFirstOfficerCdu);
    ASSERT_EQ(form->Label9->Caption(), "Not Assigned");
    Click(form, form->aircraft_type->Buttons(1));
    ASSERT_EQ(form->settings().aircraft_type, 1);

    EXPECT_EQ(form->cdu_fo_board, kFirstOfficerCdu);
    EXPECT_EQ(form->cdu_fo_session, SessionOf(form, kFirstOfficerCdu));
    EXPECT_EQ(form->Label10->Caption(), kFirstOfficerCdu);
    EXPECT_EQ(form->cdu_cpt_board, "");
    EXPECT_EQ(form->cdu_cpt_session, 0);
    EXPECT_EQ(form->Label9->Caption(), "Not Assigned");
    EXPECT_EQ(form->encoder_controls[1].edit->Text(), "9");
    EXPECT_TRUE(form->save_marked());
    EXPECT_EQ(Files(), files);

    EXPECT_EQ(CloseAnswering(form, a.answer), a.ends);
    EXPECT_EQ(CloseQuestions(), 1);
    if (!a.saved) {
      EXPECT_EQ(Files(), files);
    }
    if (!a.ends) {
      EXPECT_TRUE(form->save_marked());
      EXPECT_EQ(form->Label10->Caption(), kFirstOfficerCdu);
      Click(form, form->VxGlowButton3);
      EXPECT_FALSE(form->save_marked());
    }
    if (a.saved || !a.ends) {
      EXPECT_EQ(Key("CONFIG.INI", "SETTINGS", "MCP_CRS_COUNT"), "9");
      EXPECT_EQ(Key("CONFIG.INI", "SETTINGS", "AIRCRAFT_TYPE"), "B777");
      EXPECT_EQ(Key("ASSIGNMENTS.INI", "CDU_ASSIGNMENTS", "CPT"), "");
      EXPECT_EQ(Key("ASSIGNMENTS.INI", "CDU_ASSIGNMENTS", "FO"), kFirstOfficerCdu);
    }
  }
  FreeForm(form);
}

}  // namespace
}  // namespace trelvik::testing
