// The main window by keyboard at its fixed heights: the focus goes only to controls the window shows, so
// keys never change what nobody sees; and the check boxes a user tabs to are the ordinary ones ("Hide On
// Startup"), the Office-style ones ("Test ALL Outputs", "Assign OFF Event", "Test ALL") have no tab stop.
#include <gmock/gmock.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/up_down.h"
#include "framework/menus/menu_item.h"
#include "framework/messaging/timer.h"
#include "framework/services/keystate.h"
#include "main_form_fixture.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik::testing {
namespace {

class MainWindowFocusTest : public MainFormTest {
 protected:
  // The window as the program shows it, from a CONFIG.INI without keys (every encoder count 8).
  TZedArave* ShownForm() {
    folder_.Write("CONFIG.INI", "[SETTINGS]\r\n");
    TZedArave* form = MakeForm();
    form->Timer1->SetEnabled(false);
    form->Show();
    Pump();
    return form;
  }
  void Pump() { App().ProcessMessages(); }
  // One key typed into the focused window (the form's when nothing has the focus), Shift held or not.
  void Press(TZedArave* form, WORD key, bool shift = false) {
    shift_ = shift;
    HWND to = GetFocus() != nullptr ? GetFocus() : form->Handle();
    const UINT scan = MapVirtualKeyA(key, 0);
    PostMessageA(to, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    if (key == VK_SPACE) PostMessageA(to, WM_CHAR, ' ', static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageA(to, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
    Pump();
    shift_ = false;
  }
  // Where the focus is, for the messages; empty when it is on no window of the form.
  static std::string FocusName(TZedArave* form) {
    const HWND focus = GetFocus();
    if (focus == form->Handle()) return "the window";
    for (HWND w = focus; w != nullptr && w != form->Handle(); w = GetParent(w)) {
      if (fw::TWinControl* control = fw::FindControl(w)) {
        return control->Name().empty() ? std::string("a ") + typeid(*control).name() : control->Name();
      }
    }
    return "";
  }
  // The focused window lies wholly inside the window's client area.
  static bool FocusInView(TZedArave* form) {
    RECT client{};
    GetClientRect(form->Handle(), &client);
    MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT focused{};
    if (GetFocus() == nullptr || !GetWindowRect(GetFocus(), &focused)) return false;
    RECT inside{};
    IntersectRect(&inside, &focused, &client);
    return EqualRect(&inside, &focused) != FALSE;
  }
  // Every control Tab reaches, once round, from where the focus is.
  std::vector<std::string> TabRound(TZedArave* form) {
    std::vector<std::string> seen;
    for (int press = 0; press < 40; ++press) {
      Press(form, VK_TAB);
      const std::string name = FocusName(form);
      if (!seen.empty() && name == seen.front()) break;
      seen.push_back(name);
    }
    return seen;
  }
  std::string CourseCount(TZedArave* form) { return form->encoder_controls[1].edit->Text(); }

  bool shift_ = false;
  fw::ServiceDouble<SHORT(int)> keys_{fw::KeyState, [this](int key) -> SHORT {
                                        return key == VK_SHIFT && shift_ ? static_cast<SHORT>(0x8000) : 0;
                                      }};
};

// In basic mode the window shows its header: Tab, Shift+Tab and the arrows stay there, and the up-downs of the
// pages below the window's edge keep their values, also through Save. From the menu (height 125) the tab
// strip keeps a sliver of its top on view: it takes no focus either, and the hidden page stays the one shown
// when program mode opens again.
TEST_F(MainWindowFocusTest, BasicModeKeysReachOnlyTheControlsTheWindowShows) {
  const struct {
    const char* how;
    int height;
    bool fromProgramMode;
  } modes[] = {{"menu Basic Mode", 125, false},
               {"Program Mode, then menu Basic Mode", 125, true},
               {"Return to Basic Mode", 115, false}};
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.how);
    TZedArave* form = ShownForm();
    if (mode.fromProgramMode) form->ProgramMode1->OnClick(form->ProgramMode1);
    if (mode.height == 125) {
      form->RunMode1->OnClick(form->RunMode1);
    } else {
      form->Button35Click();
      form->Button35Click();
    }
    Pump();
    ASSERT_EQ(form->Height(), mode.height);
    const int page = form->pagecontrol1->ActivePageIndex();
    const WORD keys[] = {VK_LEFT, VK_TAB, VK_TAB, VK_TAB, VK_UP, VK_UP, VK_UP, VK_DOWN, VK_RIGHT, VK_TAB};
    for (const WORD key : keys) {
      Press(form, key);
      EXPECT_TRUE(FocusInView(form)) << "key " << key << " took the focus to " << FocusName(form);
      EXPECT_NE(FocusName(form), "pagecontrol1") << "key " << key;
    }
    for (int press = 0; press < 20; ++press) {
      Press(form, VK_TAB, press % 3 == 0);
      EXPECT_TRUE(FocusInView(form)) << "Tab took the focus to " << FocusName(form);
      EXPECT_NE(FocusName(form), "pagecontrol1");
      Press(form, press % 2 == 0 ? VK_RIGHT : VK_DOWN);
    }
    EXPECT_EQ(form->pagecontrol1->ActivePageIndex(), page);
    EXPECT_EQ(CourseCount(form), "8");
    form->assignments_file = folder_.File("ASSIGNMENTS.INI");
    form->SaveConfiguration1Click();
    EXPECT_NE(folder_.Read("CONFIG.INI").find("MCP_CRS_COUNT=8\r\n"), std::string::npos);
    FreeForm(form);
  }
}

// A control focused in program mode that basic mode cuts off loses the focus, also when the window is
// activated again: the arrows that follow change nothing unseen.
TEST_F(MainWindowFocusTest, BasicModeTakesTheFocusFromTheControlsItCutsOff) {
  TZedArave* form = ShownForm();
  form->Button35Click();
  Pump();
  form->encoder_controls[1].edit->SetFocus();  // the user clicked into the course count
  Press(form, VK_UP);
  ASSERT_EQ(CourseCount(form), "9");
  form->RunMode1->OnClick(form->RunMode1);
  Pump();
  EXPECT_TRUE(FocusInView(form)) << FocusName(form);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(FocusInView(form)) << FocusName(form);
  for (int press = 0; press < 3; ++press) Press(form, VK_UP);
  EXPECT_EQ(CourseCount(form), "9");

  // Back in program mode the encoders are on view and take the focus again.
  form->ProgramMode1->OnClick(form->ProgramMode1);
  Pump();
  const std::vector<std::string> round = TabRound(form);
  EXPECT_THAT(round, ::testing::Contains("p_crs_count"));
  FreeForm(form);
}

// Program mode's round of Tab over the status page: the ordinary boxes are in it, the Office-style ones are
// not; Space ticks "Hide On Startup". On the (hidden) input page "Assign OFF Event" is passed over too.
TEST_F(MainWindowFocusTest, TabReachesTheOrdinaryCheckBoxesAndPassesTheOfficeStyleOnes) {
  TZedArave* form = ShownForm();
  form->Button35Click();
  Pump();
  std::vector<std::string> round = TabRound(form);
  EXPECT_THAT(round, ::testing::IsSupersetOf({"hide_on_startup", "complete_cold_and_dark"}));
  EXPECT_THAT(round, ::testing::Not(::testing::Contains("Test_Mode1")));
  form->hide_on_startup->SetFocus();
  Press(form, VK_SPACE);
  EXPECT_TRUE(form->hide_on_startup->Checked());

  form->pagecontrol1->SetActivePage(form->pages[1]);
  Pump();
  round = TabRound(form);
  EXPECT_THAT(round, ::testing::Not(::testing::Contains("assign_off")));
  form->pagecontrol1->SetActivePage(form->pages[2]);
  Pump();
  round = TabRound(form);
  EXPECT_THAT(round, ::testing::Not(::testing::Contains("CheckBox1")));
  FreeForm(form);
}

// "Hide On Startup" starts the window minimised; restored the way the taskbar or the program does it, a
// control the window shows has the focus, so the keys reach it at once.
TEST_F(MainWindowFocusTest, ARestoreAfterAStartMinimisedFocusesAShownControl) {
  const struct {
    const char* how;
    void (*restore)(HWND);
  } restores[] = {
      {"the taskbar's restore", [](HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0); }},
      {"ShowWindow", [](HWND w) { ShowWindow(w, SW_RESTORE); }},
  };
  for (const auto& restore : restores) {
    SCOPED_TRACE(restore.how);
    folder_.Write("CONFIG.INI", "[SETTINGS]\r\nHIDE_ON_STARTUP=1\r\n");
    TZedArave* form = MakeForm();
    form->Timer1->SetEnabled(false);
    form->Show();
    Pump();
    ASSERT_TRUE(IsIconic(form->Handle()));
    restore.restore(form->Handle());
    Pump();
    ASSERT_FALSE(IsIconic(form->Handle()));
    const HWND focus = GetFocus();
    EXPECT_TRUE(focus != nullptr && IsChild(form->Handle(), focus)) << "the focus is on " << FocusName(form);
    EXPECT_TRUE(FocusInView(form)) << FocusName(form);
    FreeForm(form);
  }
}

}  // namespace
}  // namespace trelvik::testing
