// The main form's start-up, close question and shut-down, in process over the board library stand-in.
#include <gmock/gmock.h>
#include <windows.h>

#include "controller/app/dialogs.h"
#include "controller/app/settings.h"
#include "framework/classes/strings.h"
#include "framework/controls/check_box.h"
#include "framework/controls/label.h"
#include "framework/controls/list_box.h"
#include "framework/messaging/timer.h"
#include "main_form_fixture.h"
#include "ui/controls/office_radio_group.h"

namespace trelvik::testing {
namespace {

TEST_F(MainFormTest, FirstStartWritesTheTemplateOpensAnEmptyLogAndArmsTheStartUpTick) {
  folder_.Write("VavOzorovoduz.log", "old run\r\n");
  TZedArave* form = MakeForm();
  std::string expected;
  // Each template line, the last one included, ends in CR LF, so the comparison also fixes the end
  // of the file.
  for (const std::string& line : ConfigTemplateLines()) expected += line + "\r\n";
  EXPECT_EQ(folder_.Read("CONFIG.INI"), expected);
  EXPECT_EQ(folder_.Read("VavOzorovoduz.log"), "");
  EXPECT_EQ(form->Caption(), "VDK-Trelvik: VDK to ORVA Hardware Interface - Version 2.00");
  EXPECT_EQ(form->aircraft_type->ItemIndex(), 1);
  EXPECT_EQ(form->Left(), 2);
  EXPECT_EQ(form->Top(), 2);
  EXPECT_TRUE(form->family_enabled_mcp && form->family_enabled_cdu);
  EXPECT_FALSE(form->family_enabled_radio || form->family_enabled_sys || form->family_enabled_irs ||
               form->family_enabled_elec);
  EXPECT_EQ(Lines(form->fs_info_lines()), (std::vector<std::string>{"SimConnect.dll - Not Found"}));
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_FALSE(form->reconnect->Enabled());
  EXPECT_EQ(form->com1_standby, 888.88);
  EXPECT_EQ(form->adf2_standby, 8888.8);
  EXPECT_EQ(form->xpndr_code_entry, "####");
  EXPECT_EQ((std::vector<int>{form->captain_multicom_mode, form->fo_multicom_mode, form->obs1_multicom_mode,
                              form->obs2_multicom_mode}),
            (std::vector<int>{1, 3, 2, 2}));
  EXPECT_EQ(form->axis_functions[34].null_zone, 300);
  EXPECT_TRUE(Boards().calls.empty());  // nothing touches the boards before the start-up tick
}

TEST_F(MainFormTest, ALogThatCannotBeOpenedEndsTheCreationThereAndIsToldAsAnIncompleteStart) {
  // A directory that already has the log's name makes creating the file fail without touching any
  // permissions.
  CreateDirectoryA((folder_.Path() + "VavOzorovoduz.log").c_str(), nullptr);  // a folder where the log goes
  TZedArave* form = MakeForm();
  ASSERT_NE(form, nullptr);
  const std::string told = form->start_incomplete();
  // rfind with position 0 matches only at the very start, so this is a prefix check; the reason
  // that follows in the brackets is left open.
  EXPECT_EQ(told.rfind("The start is incomplete: opening the program log failed (Cannot create file ", 0), 0u) << told;
  EXPECT_NE(form->start_incomplete().find("no board will be used"), std::string::npos);
  EXPECT_FALSE(form->Timer1->Enabled()) << "no start-up tick, so no discovery";
  EXPECT_FALSE(form->program_log().IsOpen());
  EXPECT_TRUE(asked_.empty()) << "told once the forms are made";
  form->ShowIncompleteStart();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].Text, form->start_incomplete());
  EXPECT_EQ(asked_[0].Caption, "VDK-Trelvik");
  EXPECT_EQ(asked_[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
  FreeForm(form);
}

TEST_F(MainFormTest, ACompleteCreationHasNothingToTell) {
  TZedArave* form = MakeForm();
  EXPECT_EQ(form->start_incomplete(), "");
  form->ShowIncompleteStart();
  EXPECT_TRUE(asked_.empty());
  FreeForm(form);
}

TEST_F(MainFormTest, SimConnectBesideTheProgramArmsTheReconnectTimer) {
  // An empty file is enough: creation goes by the presence of the DLL, not by its content.
  folder_.Write("SimConnect.dll", "");
  TZedArave* form = MakeForm();
  EXPECT_TRUE(form->reconnect->Enabled());
  EXPECT_EQ(form->fs_info_lines()->Count(), 0);
}

TEST_F(MainFormTest, StartUpTickLoadsTheAssignmentsThenDiscoversWithoutBoards) {
  folder_.Write("ASSIGNMENTS.INI",
                 "[CDU_ASSIGNMENTS]\r\nCPT=3302ABCD0001\r\n"
                 "[RADIO_ASSIGNMENTS]\r\nCAPTAIN_COM=4C5AABCD0002\r\nOBS2_MULTICOM=3401ABCD0003\r\n");
  // With opening made to fail, the expected call list shows that the tick still registers for
  // device changes but binds nothing.
  Boards().openFails = true;
  TZedArave* form = MakeForm();
  // The handler is called by hand instead of waiting for the timer, and it has to switch Timer1
  // off itself so that start-up runs once.
  form->Timer1Timer();
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->cdu_cpt_board, "3302ABCD0001");
  EXPECT_EQ(form->Label9->Caption(), "3302ABCD0001");
  EXPECT_EQ(form->Label10->Caption(), "");  // an empty role leaves its label blank
  EXPECT_EQ(form->role_labels[23]->Caption(), "4C5AABCD0002");
  EXPECT_EQ(form->role_labels[24]->Caption(), "Not Assigned");  // radio labels keep their text when empty
  EXPECT_EQ(form->role_labels[43]->Caption(), "3401ABCD0003");    // the second observer's, not the FO's
  EXPECT_EQ(form->role_labels[39]->Caption(), "Not Assigned");
  EXPECT_EQ(form->obs2_multicom_session, -1);                    // not bound yet
  EXPECT_EQ(Boards().calls, (std::vector<std::string>{"CloseControllers()", "OpenControllers()",
                                                      "Enable_DeviceChange_Notification_Callback(1)"}));
  EXPECT_FALSE(form->discovery_busy);
  EXPECT_TRUE(form->startup_done());
  EXPECT_TRUE(form->Timer_resend->Enabled());
  EXPECT_FALSE(static_cast<bool>(App().OnIdle));  // the reconnect timer installs the idle loop later
}

TEST_F(MainFormTest, CloseAsksOnlyWithUnsavedChangesAndCancelKeepsTheProgram) {
  TZedArave* form = MakeForm();
  // Starts as false so that the handler must set it to true; a handler that left it alone would
  // fail here.
  bool canClose = false;
  form->FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  EXPECT_TRUE(asked_.empty());

  form->cdu_fo_board = "3302ABCD0002";  // a role assignment changed
  // The field was written directly, so the save mark has to be brought up to date by this call.
  form->ShowSaveState();
  answer_ = IDCANCEL;
  // canClose is still true from the first call, so Cancel has to clear it actively.
  form->FormCloseQuery(canClose);
  EXPECT_FALSE(canClose);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].Text, "Save Before Closing ?");
  EXPECT_EQ(asked_[0].Caption, "Changes Detected");
  EXPECT_EQ(asked_[0].Buttons(), static_cast<UINT>(MB_YESNOCANCEL));
  EXPECT_EQ(asked_[0].Icon(), static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_EQ(asked_[0].DefaultButton(), 3);

  answer_ = IDNO;
  form->FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  EXPECT_TRUE(form->save_marked());  // nothing saved

  // A changed record counts too, and Yes saves before closing.
  form->input_assignments[7].switch_no = 12;
  form->mark_saved();
  // No ShowSaveState runs after this change, so the question must come from what FormCloseQuery
  // finds for itself, not from a mark set earlier.
  form->cdu_cpt_board = "3302ABCD0001";
  // The path is set by hand because this test never runs the start-up tick; Save then writes into
  // the scratch folder.
  form->assignments_file = folder_.File("ASSIGNMENTS.INI");
  answer_ = IDYES;
  form->FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  // One question each for Cancel, No and Yes; the first close, without changes, added none.
  EXPECT_EQ(asked_.size(), 3u);
  EXPECT_NE(folder_.Read("ASSIGNMENTS.INI").find("CPT=3302ABCD0001\r\n"), std::string::npos);
  // Saving also copies the records into saved_inputs, the state that later changes are compared
  // with.
  EXPECT_EQ(form->saved_inputs[7].switch_no, 12);
}

TEST_F(MainFormTest, ShutDownDarkensTheCdusThenReleasesEveryBoundBoardAndClosesTheControllers) {
  TZedArave* form = MakeForm();
  // Slot 1 a captain CDU, slot 2 a failed bind, slot 3 a mode-control board: every bound slot goes.
  form->board_table[1] = {"3302ABCD0001", 101, "VDK CDU", "3302"};
  // The counts choose which outputs are switched off before the unbind: slot 1 has LEDs and
  // datalines and gets LED_Enable and Dataline_Enable, while slot 3 has only digits and gets
  // 7Segment_Enable.
  form->board_info[1].ledCount = 5;
  form->board_info[1].datalineCount = 16;
  // Session 0 means that nothing is bound, so this slot must not appear in the calls at all.
  form->board_table[2] = {"330AABCD0002", 0, "NotAssigned", ""};
  form->board_table[3] = {"330AABCD0003", 103, "VDK CTRL MCP", "330A"};
  form->board_info[3].digitCount = 24;
  form->cdu_cpt_session = 101;
  // The darkening calls below must still go out, so shut-down may not be held back by the
  // suspension.
  form->output_suspended = true;  // closed within two seconds of a discovery
  Boards().calls.clear();
  FreeForm(form);
  // The order is part of the check: callbacks stop first, the CDU is darkened while its session is
  // still bound, each board is then silenced and unbound in slot order, and CloseControllers comes
  // last.
  EXPECT_EQ(Boards().calls,
            (std::vector<std::string>{
                "EnableLogging(0)", "Enable_DeviceChange_Notification_Callback(0)", "Dataline_Set(101,9,0)",
                "Dataline_Set(101,10,0)", "Dataline_Set(101,11,0)", "Dataline_Set(101,12,0)", "Dataline_Set(101,13,0)",
                "Dataline_Set(101,16,0)", "Dataline_Set(101,15,0)", "LED_Set(101,1,0)", "LED_Set(101,2,0)",
                "LED_Set(101,3,0)", "LED_Set(101,4,0)", "LED_Set(101,5,0)", "Dataline_Set(101,6,0)",
                "Switch_Enable_Callback(101,0)", "LED_Enable(101,0)", "Dataline_Enable(101,0)", "UnBind(101)",
                "Switch_Enable_Callback(103,0)", "7Segment_Enable(103,0)", "UnBind(103)", "CloseControllers()"}));
}

}  // namespace
}  // namespace trelvik::testing

namespace trelvik::testing {
namespace {

// What Save keeps of the window is the place it opens at: its normal place, also while it is minimised (a
// minimised window stands far off the screen), whether it started so or the user minimised it after moving it.
TEST_F(MainFormTest, SaveKeepsTheWindowsNormalPlaceWhileItIsMinimised) {
  // In the second case the window opens at 123,77 and moves to 300,200, so a Save that merely
  // wrote back the opening place would fail.
  const struct {
    const char* how;
    const char* config;
    int left, top;
  } cases[] = {{"started minimised", "[SETTINGS]\r\nHIDE_ON_STARTUP=1\r\nLEFT=123\r\nTOP=77\r\n", 123, 77},
               {"moved, then minimised", "[SETTINGS]\r\nLEFT=123\r\nTOP=77\r\n", 300, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    folder_.Write("CONFIG.INI", c.config);
    TZedArave* form = MakeForm();
    // Otherwise a start-up tick could arrive while the queue is drained and run the discovery in
    // the middle of the test.
    form->Timer1->SetEnabled(false);
    form->assignments_file = folder_.File("ASSIGNMENTS.INI");
    form->Show();
    Drain();
    // With HIDE_ON_STARTUP=1 the form minimises itself when shown; only the other case has to be
    // moved and minimised here.
    if (!form->hide_on_startup->Checked()) {
      form->SetBounds(c.left, c.top, form->Width(), form->Height());
      ShowWindow(form->Handle(), SW_MINIMIZE);
      Drain();
    }
    // Without a minimised window the checks below would pass and prove nothing, so the test stops
    // here.
    ASSERT_TRUE(IsIconic(form->Handle()));
    form->SaveConfiguration1Click();
    const std::string saved = folder_.Read("CONFIG.INI");
    // The line breaks on both sides make this match a whole line, so LEFT=1234 would not pass for
    // LEFT=123.
    EXPECT_THAT(saved, ::testing::HasSubstr("\r\nLEFT=" + std::to_string(c.left) + "\r\n"));
    EXPECT_THAT(saved, ::testing::HasSubstr("\r\nTOP=" + std::to_string(c.top) + "\r\n"));
    // Restored, the window stands where Save said.
    ShowWindow(form->Handle(), SW_RESTORE);
    Drain();
    RECT r{};
    GetWindowRect(form->Handle(), &r);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    // Each case makes a new form from its own CONFIG.INI, so this one is shut down before the next
    // is made.
    FreeForm(form);
  }
}

}  // namespace
}  // namespace trelvik::testing
