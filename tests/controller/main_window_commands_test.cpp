// The main window's commands in process: the role buttons and Save's colour, the basic and program views,
// the aircraft-type switch, test mode, scrolling of the assignment pages, the clear-all buttons, the tuning
// up-downs, the page changes and the find search.
#include <windows.h>

#include <cstring>

#include "components/input/mswheel.h"
#include "controller/app/event_bridge.h"
#include "framework/controls/check_box.h"
#include "framework/controls/label.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/scroll_box.h"
#include "framework/controls/status_bar.h"
#include "framework/controls/up_down.h"
#include "framework/menus/menu_item.h"
#include "main_form_fixture.h"
#include "ui/controls/color_button.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik::testing {
namespace {

// Lets the tests act on the main window without real boards: Bind fills a board slot by hand, Post
// sends a switch event through the form's message queue, and Click runs a speed button's handler.
// The usual path is Bind, then Post, which makes the form show the board's name as the last input,
// then Click, which gives that board a role. The tests then read sessions, labels, the save mark,
// the questions in asked_ and the library calls. Bind has to come before Post, because the name
// shown is looked up in the slots.
class MainWindowCommandsTest : public MainFormTest {
 protected:
  // Copies exactly four characters of the model without a terminator, so the model passed in must
  // have at least four. LED and dataline counts are not set, so a test that needs them must fill
  // them in.
  void Bind(TZedArave* form, int slot, const std::string& name, std::int32_t session, const char* model) {
    form->board_table[static_cast<std::size_t>(slot)] = {name, session, "Board " + name, model};
    std::memcpy(form->board_info[static_cast<std::size_t>(slot)].model, model, 4);
  }
  // Hides the fixture's Click overload for controls, which sends real mouse messages; this one
  // calls the handler directly, so the button need not be visible or on the shown page.
  void Click(TZedArave* form, int speedButton) {
    ui::TW7SpeedButton* button = form->speed_buttons[static_cast<std::size_t>(speedButton)];
    button->OnClick(button);
  }
  void Post(TZedArave* form, std::int32_t id, int number, int state) {
    // The event is posted, not sent, and Drain dispatches it, so the form has handled it by the
    // time this returns.
    PostMessageA(form->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(id), SwitchEventLParam(number, state));
    Drain();
  }
};

TEST_F(MainWindowCommandsTest, AssignCaptainCduTakesTheBoardWhoseKeyWasPressedAndMarksSave) {
  TZedArave* form = MakeForm();
  Bind(form, 1, "3302ABCD0001", 101, "3302");
  Click(form, 10);  // no key pressed yet
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].Text, "Press a Key on the CAPTAIN CDU first");
  EXPECT_EQ(form->cdu_cpt_session, 0);

  Post(form, 101, 3, 1);  // a key of the CDU that holds no role yet
  // This label is more than display: the role buttons take the board to assign from it.
  EXPECT_EQ(form->last_input2->Caption(), "3302ABCD0001");
  Click(form, 10);
  EXPECT_EQ(form->cdu_cpt_session, 101);
  EXPECT_EQ(form->cdu_cpt_board, "3302ABCD0001");
  EXPECT_EQ(form->Label9->Caption(), "3302ABCD0001");
  EXPECT_TRUE(form->save_marked());

  bool canClose = true;
  form->FormCloseQuery(canClose);
  EXPECT_EQ(asked_.back().Text, "Save Before Closing ?");

  // Clears the mark left by the assignment, so that the mark checked at the end can only come from
  // Clear.
  form->mark_saved();
  Click(form, 5);  // Clear
  EXPECT_EQ(form->cdu_cpt_session, 0);
  EXPECT_EQ(form->cdu_cpt_board, "");
  EXPECT_EQ(form->Label9->Caption(), "Not Assigned");
  EXPECT_TRUE(form->save_marked());
}

TEST_F(MainWindowCommandsTest, RoleButtonsRefuseALastBoardThatNamesNoBoundBoard) {
  TZedArave* form = MakeForm();
  Bind(form, 1, "3302ABCD0001", 101, "3302");
  form->cdu_fo_session = 77;  // a key of a session that no slot holds any more shows " Unknown Board"
  Post(form, 77, 3, 1);
  EXPECT_EQ(form->last_input2->Caption(), " Unknown Board");
  // The label is not empty this time, so the button has to look the name up among the bound
  // boards; a mere test for an empty text would assign " Unknown Board".
  Click(form, 10);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_NE(asked_[0].Text.find("Press a Key on the CAPTAIN CDU first"), std::string::npos);
  EXPECT_EQ(form->cdu_cpt_session, 0);
  EXPECT_EQ(form->cdu_cpt_board, "");
  EXPECT_EQ(form->Label9->Caption(), "Not Assigned");
  EXPECT_FALSE(form->save_marked());
}

TEST_F(MainWindowCommandsTest, RadioPageRolesUseTheirOwnLabelAndLeaveSaveAlone) {
  TZedArave* form = MakeForm();
  Bind(form, 2, "3401ABCD0003", 103, "3401");
  // The radio page's buttons read this label instead of last_input2; it is set directly to stand
  // for a key press.
  form->last_input3->SetCaption("3401ABCD0003");
  Click(form, 25);  // Assign OBS 2 MULTICOM
  EXPECT_EQ(form->obs2_multicom_session, 103);
  EXPECT_EQ(form->role_labels[43]->Caption(), "3401ABCD0003");
  EXPECT_EQ(form->role_labels[39]->Caption(), "Not Assigned");
  // One board may hold several roles: session 103 is now both the second observer's multicom and
  // the transponder.
  Click(form, 21);  // Assign TRANSPONDER
  EXPECT_EQ(form->transponder_session, 103);
  EXPECT_FALSE(form->save_marked());

  form->last_input3->SetCaption("");
  Click(form, 19);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].Text, "Press a Key on the ADF1 first");

  Click(form, 36);  // Clear OBS 2 MULTICOM
  // A cleared role has session 0 and an empty name, unlike a role loaded from the file but not
  // bound yet, which has session -1.
  EXPECT_EQ(form->obs2_multicom_session, 0);
  EXPECT_EQ(form->obs2_multicom_board, "");
  EXPECT_EQ(form->role_labels[43]->Caption(), "Not Assigned");
  EXPECT_FALSE(form->save_marked());
}

TEST_F(MainWindowCommandsTest, WindowHeightsPerModeAndTheFindButton) {
  TZedArave* form = MakeForm();
  // The menu items and button35 lead to different heights: 125 and 758 by menu, 115 and 509 by the
  // button.
  form->RunMode1->OnClick(form->RunMode1);
  EXPECT_EQ(form->Height(), 125);
  EXPECT_EQ(form->button35->Caption(), "Enable Program Mode");
  form->ProgramMode1->OnClick(form->ProgramMode1);
  EXPECT_EQ(form->Height(), 758);
  EXPECT_EQ(form->button35->ArrowType(), ui::atUp);

  // An assignment page is selected first, so that the find button's disappearance below is due to
  // basic mode and not to the page.
  form->pagecontrol1->SelectPage(1);
  form->button35->OnClick(form->button35);  // arrow up: back to basic
  EXPECT_EQ(form->Height(), 115);
  EXPECT_EQ(form->button35->ArrowType(), ui::atDown);
  EXPECT_EQ(form->StatusBar1->Align(), fw::alTop);
  EXPECT_FALSE(form->VxGlowButton4->Visible());
  // The arrow decides what the same button does: up returns to basic mode, down opens program
  // mode.
  form->button35->OnClick(form->button35);
  EXPECT_EQ(form->Height(), 509);
  EXPECT_EQ(form->button35->Caption(), "Return to Basic Mode");
  EXPECT_EQ(form->StatusBar1->Align(), fw::alBottom);
  EXPECT_TRUE(form->VxGlowButton4->Visible());  // on the input assignment page

  // In program mode the find button follows the page: shown on pages 1 and 2, hidden on page 3.
  form->pagecontrol1->SelectPage(3);
  EXPECT_FALSE(form->VxGlowButton4->Visible());
  form->pagecontrol1->SelectPage(2);
  EXPECT_TRUE(form->VxGlowButton4->Visible());
}

TEST_F(MainWindowCommandsTest, WheelAndKeysScrollTheShownAssignmentPage) {
  TZedArave* form = MakeForm();
  form->SetHeight(758);
  auto* distant = fw::Create<fw::TLabel>(form);
  // A label far below the visible part gives the scroll box a long range to move in.
  distant->SetParent(form->ScrollBox1);
  distant->SetBounds(10, 5000, 100, 16);
  form->ScrollBox1->UpdateScrollBars();
  fw::TControlScrollBar* bar = form->ScrollBox1->VertScrollBar();
  // The key cases below go as far as 1020, so a short range would clamp them and give misleading
  // failures.
  ASSERT_GT(bar->MaxPosition(), 2000);

  bar->SetPosition(500);
  // Page 1, which holds this scroll box, is not shown yet, so the wheel must leave it where it is.
  form->MSWheel1IntelliScroll(120);  // another page is shown
  EXPECT_EQ(bar->Position(), 500);
  form->pagecontrol1->SelectPage(1);
  // The form's wheel component as the form places it: automatic scrolling on, only OnIntelliScroll
  // wired; a wheel message to the form's window scrolls the page through it.
  EXPECT_TRUE(form->MSWheel1->Auto());
  EXPECT_EQ(form->MSWheel1->Version(), "1.5.0.0");
  EXPECT_FALSE(form->MSWheel1->OnWheelEvent || form->MSWheel1->OnIntelliZoom || form->MSWheel1->OnIntelliDataZoom);
  SendMessageA(form->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(0, 0));
  EXPECT_EQ(bar->Position(), 466);
  bar->SetPosition(500);
  form->MSWheel1IntelliScroll(120);
  EXPECT_EQ(bar->Position(), 466);
  // Wheel up lowers the position and wheel down raises it. The step is worked out from the whole
  // amount: 120 moves 34 (500 to 466), while -240 moves 69 (466 to 535), one more than twice 34.
  form->MSWheel1IntelliScroll(-240);
  EXPECT_EQ(bar->Position(), 535);

  struct KeyCase {
    WORD key;
    fw::TShiftState shift;
    int from, to;
  };
  const int end = bar->MaxPosition();
  // A page key moves 520: 500 becomes 1020, and 300 less 520 is clamped to 0. Home and End need
  // Ctrl and nothing else, and Shift turns Page Down off, so those cases stay put.
  const KeyCase cases[] = {
      {VK_NEXT, {}, 500, 1020},           {VK_PRIOR, {}, 1020, 500},         {VK_PRIOR, {}, 300, 0},
      {VK_NEXT, {fw::ssShift}, 500, 500}, {VK_END, {fw::ssCtrl}, 500, end},  {VK_HOME, {fw::ssCtrl}, 700, 0},
      {VK_END, {}, 500, 500},             {VK_HOME, {fw::ssCtrl, fw::ssShift}, 700, 700},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Every case sets its own start, so none depends on where the previous one ended.
    bar->SetPosition(c.from);
    WORD key = c.key;
    form->FormKeyDown(key, c.shift);
    EXPECT_EQ(bar->Position(), c.to);
  }

  // The form sees the keys first, and the wheel reaches the page through the form's window.
  EXPECT_TRUE(form->KeyPreview());
  bar->SetPosition(500);
  SendMessageA(form->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(bar->Position(), 466);
}

TEST_F(MainWindowCommandsTest, AircraftTypeSwitchReloadsOnlyAfterStartUp) {
  folder_.Write("ASSIGNMENTS.INI", "[CDU_ASSIGNMENTS]\r\nCPT=3302ABCD0001\r\n");
  Boards().openFails = true;
  TZedArave* form = MakeForm();
  // A name that is not in any file serves as a marker: it survives as long as nothing is loaded
  // again.
  form->input_assignments[3].name = "Gear";
  form->aircraft_type->SetItemIndex(0);  // before the start-up tick: nothing happens
  EXPECT_EQ(form->input_assignments[3].name, "Gear");
  EXPECT_EQ(form->cdu_cpt_board, "");

  form->Timer1Timer();
  // Puts the type back to 1 so that choosing 0 below is a real change; the markers are set after
  // this, so they show only what that later switch does.
  form->aircraft_type->SetItemIndex(1);
  form->pagecontrol1->SelectPage(3);
  form->input_assignments[3].name = "Gear";
  // The new board number can only come from the file, so finding it proves a fresh read and not a
  // copy kept in memory.
  folder_.Write("ASSIGNMENTS.INI", "[CDU_ASSIGNMENTS]\r\nCPT=3302ABCD0002\r\n");  // changed by another hand
  form->fs_info_lines()->Add("old line");
  form->aircraft_type->SetItemIndex(0);
  EXPECT_EQ(form->input_assignments[3].name, "");
  EXPECT_EQ(form->cdu_cpt_board, "3302ABCD0002");  // loaded again
  EXPECT_EQ(form->fs_info_lines()->Count(), 0);
  EXPECT_EQ(form->pagecontrol1->ActivePageIndex(), 0);
  EXPECT_FALSE(form->Label5->Visible());
  EXPECT_FALSE(form->ProgressBar->Visible());
  EXPECT_EQ(form->settings().aircraft_type, 0);  // what Save writes
}

TEST_F(MainWindowCommandsTest, TestModeLightsTheCduRolesAndTestsEveryBoardButTheRelays) {
  TZedArave* form = MakeForm();
  Bind(form, 1, "3302ABCD0001", 101, "3302");
  Bind(form, 2, "4107ABCD0002", 102, "4107");
  Bind(form, 3, "330AABCD0003", 103, "330A");
  form->cdu_cpt_session = 101;
  form->output_suspended = false;
  form->Test_Mode1->SetChecked(true);
  EXPECT_TRUE(form->test_mode_active);
  // Slot 2, model 4107, is bound but gets no LED_Test(102,1). The dataline and LED calls go only
  // to session 101, because it alone holds a CDU role.
  EXPECT_EQ(Boards().calls,
            (std::vector<std::string>{"Dataline_Set(101,9,1)", "Dataline_Set(101,10,1)", "Dataline_Set(101,11,1)",
                                      "Dataline_Set(101,12,1)", "Dataline_Set(101,13,1)", "Dataline_Set(101,16,1)",
                                      "Dataline_Set(101,15,1)", "LED_Set(101,1,1)", "LED_Set(101,2,1)",
                                      "LED_Set(101,3,1)", "LED_Set(101,4,1)", "LED_Set(101,5,1)",
                                      "LED_Test(101,1)", "LED_Test(103,1)"}));

  // Either box keeps test mode on.
  form->CheckBox1->SetChecked(true);
  form->Test_Mode1->SetChecked(false);
  EXPECT_TRUE(form->test_mode_active);
  Boards().calls.clear();
  form->CheckBox1->SetChecked(false);
  EXPECT_FALSE(form->test_mode_active);
  // Switching off reaches slot 2 as well, although it was left out when switching on.
  EXPECT_EQ(Boards().CallsStartingWith("LED_Test"),
            (std::vector<std::string>{"LED_Test(101,0)", "LED_Test(102,0)", "LED_Test(103,0)"}));
  EXPECT_EQ(Boards().CallsStartingWith("Dataline_Set(101,6"), (std::vector<std::string>{"Dataline_Set(101,6,0)"}));
  EXPECT_EQ(Boards().CallsStartingWith("LED_Set(101,5"), (std::vector<std::string>{"LED_Set(101,5,0)"}));

  // Both boxes are off here, so the reset button has to end test mode by the flag itself, and it
  // hides itself afterwards.
  form->test_mode_active = true;
  form->reset_test->SetVisible(true);
  form->reset_test->OnClick(form->reset_test);
  EXPECT_FALSE(form->test_mode_active);
  EXPECT_FALSE(form->reset_test->Visible());
}

TEST_F(MainWindowCommandsTest, ClearAllSwitchAssignmentsAsksFirst) {
  TZedArave* form = MakeForm();
  form->build_combo_inputs(false);
  form->add_row("Gear", "GEAR=1", 1, true, "GEAR=0");
  // assign_key takes the board and the switch from here, so row 1 gets switch 4, the value checked
  // after the No answer.
  form->last_assignable_input = {"3302ABCD0001", 4, 1};
  form->assign_key(form->input_rows[1].main.assign);
  form->mark_saved();
  // Makes the assigned state the saved one, so that the save mark at the end comes from the
  // clearing alone.
  form->saved_inputs = form->input_assignments;

  answer_ = IDNO;
  Click(form, 4);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].Caption, "Clear All Switch Assignments");
  EXPECT_EQ(asked_[0].Text, "Are You Sure ?");
  EXPECT_EQ(asked_[0].Buttons(), static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(asked_[0].Icon(), static_cast<UINT>(MB_ICONQUESTION));
  // The second button is No, so pressing Enter by habit erases nothing.
  EXPECT_EQ(asked_[0].DefaultButton(), 2);
  EXPECT_EQ(form->input_assignments[1].switch_no, 4);

  answer_ = IDYES;
  Click(form, 4);
  // Only the hardware side is cleared, both boards and the switch number; the row's name and its
  // command stay, so it can be assigned again.
  const tinput_assignments& gear = form->input_assignments[1];
  EXPECT_EQ(gear.board, "NotAssigned");
  EXPECT_EQ(gear.board2, "NotAssigned");
  EXPECT_EQ(gear.switch_no, 0);
  EXPECT_EQ(gear.name, "Gear");
  EXPECT_EQ(gear.cmd_on, "GEAR=1");
  EXPECT_EQ(form->input_rows[1].main.card->Caption(), "Unassigned");
  EXPECT_TRUE(form->input_rows[1].main.assign->Visible());
  EXPECT_FALSE(form->input_rows[1].main.state->Visible());
  EXPECT_TRUE(form->save_marked());

  form->output_assignments[2] = {"Lamp", "3302ABCD0001", 6, "Board", 0, "", 0, 0, 0};
  // answer_ is still IDYES from the switch part, so this question is confirmed at once.
  Click(form, 2);
  EXPECT_EQ(asked_.back().Caption, "Clear All Output Assignments");
  EXPECT_EQ(form->output_assignments[2].board, "NotAssigned");
  EXPECT_EQ(form->output_assignments[2].output_no, 0);
}

TEST_F(MainWindowCommandsTest, TuningUpDownsAndOptionsStoreTheirValues) {
  TZedArave* form = MakeForm();
  fw::TUpDown* crsDelay = form->encoder_controls[2].upDown;
  crsDelay->SetPosition(120);
  // The handler stores the up-down's position as it stands; the direction passed in does not
  // change it, as 120 with btNext and 44 with btPrev both show.
  crsDelay->OnClick(crsDelay, fw::btNext);
  fw::TUpDown* altGain = form->encoder_controls[9].upDown;
  altGain->SetPosition(44);
  altGain->OnClick(altGain, fw::btPrev);
  EXPECT_EQ(form->settings().crs.delay, 120);
  EXPECT_EQ(form->settings().alt.gain, 44);

  // The entries are added by hand so that index 2 exists and can be selected; the setting keeps
  // that index.
  form->p_elec_config->Items()->Add("0");
  form->p_elec_config->Items()->Add("1");
  form->p_elec_config->Items()->Add("2");
  form->p_elec_config->SetItemIndex(2);
  EXPECT_EQ(form->settings().elec_config_wiring, 2);

  form->axis_functions[12].joystick = 3;
  form->axis_functions[12].axis = 2;
  form->Label177->SetCaption("Joystick:3 Axis:2");
  form->W7SpeedButton133->OnClick(form->W7SpeedButton133);
  // The whole record is compared with a fresh one, so clearing must reset every compared field,
  // not just the joystick and the axis.
  EXPECT_EQ(form->axis_functions[12], AxisAssignment{});
  EXPECT_EQ(form->Label177->Caption(), "Not Assigned");
}

TEST_F(MainWindowCommandsTest, MonitorPageRefreshesTheSwitchGridAndFindSearchesTheRowLabels) {
  TZedArave* form = MakeForm();
  int refreshes = 0;
  // The grid's refresh is a replaceable function, so a counter can take its place and show that
  // the page change calls it exactly once.
  form->write_switch_states = [&] { ++refreshes; };
  form->pagecontrol1->SelectPage(5);
  EXPECT_EQ(refreshes, 1);

  form->build_combo_inputs(false);
  for (const char* name : {"Gear Lever", "Flaps", "GEAR horn", "Lights", "Door", "Landing gear"}) {
    form->add_row(name, "", 1, true, "");
  }
  // Rows are numbered from 1 in the order added. The search runs from the given row, ignores case
  // and matches inside a label: from 5 it passes "Door" and finds "Landing gear" in row 6.
  EXPECT_EQ(form->findpos(5, "gear"), 6);
  EXPECT_EQ(form->findpos(2, "GeAr"), 3);
  EXPECT_EQ(form->findpos(7, "gear"), 1);  // from the top again
  // A start far past the last row is allowed and also wraps to the top, where "Door" is row 5.
  EXPECT_EQ(form->findpos(413, "door"), 5);
  // No row has the number 0, so it can stand for "not found".
  EXPECT_EQ(form->findpos(1, "wiper"), 0);
  EXPECT_EQ(form->findpos2(1, "gear"), 0);  // no output rows
}

}  // namespace
}  // namespace trelvik::testing
