// The main window's commands: the role buttons, the basic and program views, the aircraft-type switch, the
// find keys and the scrolling of the assignment pages, the output test controls, the clear-all buttons, the
// encoder tuning and the page changes. GUI thread.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "controller/aircraft/sim_session.h"
#include "controller/aircraft/simconnect_binding.h"
#include "controller/app/access_fault_guard.h"
#include "controller/app/board_api.h"
#include "controller/app/dialog_boards.h"
#include "controller/app/dialogs.h"
#include "controller/app/window_place.h"
#include "controller/app/zedarave.h"
#include "framework/rtl/textutils.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/scroll_box.h"
#include "framework/controls/status_bar.h"
#include "framework/controls/up_down.h"
#include "framework/menus/menu_item.h"
#include "framework/services/messagebox.h"
#include "ui/controls/column_combo_box.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/color_button.h"
#include "ui/controls/w7_speed_button.h"
#include "ui/grid/string_grid.h"

namespace trelvik {

namespace {

// Connects the main window's buttons, menus, keys and wheel to their actions. ConnectCommands ties
// the controls to their handlers; the role buttons share two handlers that look their role up in
// the kRoles table, which points at the form's own board and session fields. An aircraft-type
// change closes the simulator link, reloads the assignments while keeping the user's unsaved CDU
// roles, and opens the link again. Role, type and clear-all changes end in ShowSaveState or
// Check_for_Change, and the active page decides what the find, scroll and paging code works on.
constexpr int kInputPage = 1;
// These are positions in pagecontrol1, so they have to change with the order of its pages.
constexpr int kOutputPage = 2;
constexpr int kMonitorPage = 5;
constexpr int kDimmerPage = 6;

// A role that a button assigns from the last board whose key was pressed.
struct Role {
  int assign;  // W7SpeedButton number
  int clear;
  const char* message;  // when no key was pressed
  int label;            // Label number
  // A pointer to a member, not to data: the table is constant and gets its form only when a
  // handler applies it with this->*.
  std::string TZedArave::*board;
  std::int32_t TZedArave::*session;
  // Chooses which last-key label supplies the board name: last_input2 for the CDU roles,
  // last_input3 for the others.
  bool cdu;
};

// The numbers index speed_buttons and role_labels: in the first entry button 10 assigns the role,
// button 5 clears it and label 9 shows it. No button number may appear twice, since
// ConnectCommands would overwrite the first handler.
constexpr Role kRoles[] = {
    {10, 5, "Press a Key on the CAPTAIN CDU first", 9, &TZedArave::cdu_cpt_board, &TZedArave::cdu_cpt_session, true},
    {11, 6, "Press a Key on the F/O CDU first", 10, &TZedArave::cdu_fo_board, &TZedArave::cdu_fo_session, true},
    {12, 7, "Press a Key on the OBSERVER 1 CDU first", 16, &TZedArave::cdu_obs1_board, &TZedArave::cdu_obs1_session,
     true},
    {13, 8, "Press a Key on the OBSERVER 2 CDU first", 17, &TZedArave::cdu_obs2_board, &TZedArave::cdu_obs2_session,
     true},
    {14, 9, "Press a Key on the OBSERVER 3 CDU first", 18, &TZedArave::cdu_obs3_board, &TZedArave::cdu_obs3_session,
     true},
    {15, 26, "Press a Key on the CAPTAIN COM first", 23, &TZedArave::captain_com_board,
     &TZedArave::captain_com_session, false},
    {16, 27, "Press a Key on the F/O COM first", 24, &TZedArave::fo_com_board, &TZedArave::fo_com_session, false},
    {17, 28, "Press a Key on the CAPTAIN NAV first", 28, &TZedArave::captain_nav_board,
     &TZedArave::captain_nav_session, false},
    {18, 29, "Press a Key on the F/O NAV first", 29, &TZedArave::fo_nav_board, &TZedArave::fo_nav_session, false},
    {19, 30, "Press a Key on the ADF1 first", 30, &TZedArave::adf1_board, &TZedArave::adf1_session, false},
    {20, 31, "Press a Key on the ADF 2 first", 34, &TZedArave::adf2_board, &TZedArave::adf2_session, false},
    {21, 32, "Press a Key on the TRANSPONDER first", 36, &TZedArave::transponder_board,
     &TZedArave::transponder_session, false},
    {22, 33, "Press a Key on the CPT MULTICOM first", 37, &TZedArave::captain_multicom_board,
     &TZedArave::captain_multicom_session, false},
    {23, 34, "Press a Key on the FO MULTICOM first", 39, &TZedArave::fo_multicom_board,
     &TZedArave::fo_multicom_session, false},
    {24, 35, "Press a Key on the OBS1 MULTICOM first", 41, &TZedArave::obs1_multicom_board,
     &TZedArave::obs1_multicom_session, false},
    {25, 36, "Press a Key on the OBS2 MULTICOM first", 43, &TZedArave::obs2_multicom_board,
     &TZedArave::obs2_multicom_session, false},
};
// The CDU roles come first, those Save writes in the order of their saved boards (unsaved_changes.h).
static_assert([] {
  for (int i = 0; i < kCduRoles; ++i) {
    if (!kRoles[i].cdu) return false;
  }
  // Checking the entry behind them as well stops the build when a CDU role is added after the
  // others without raising kCduRoles.
  return !kRoles[kCduRoles].cdu;
}());

// The modifier keys of a key press (mouse buttons left out).
fw::TShiftState Modifiers(fw::TShiftState shift) {
  // The product of two sets is their intersection: Ctrl with the left mouse button held becomes
  // Ctrl alone, so FormKeyDown can compare for equality.
  return shift * fw::TShiftState{fw::ssShift, fw::ssAlt, fw::ssCtrl};
}

}  // namespace

// ---- Role buttons ----------------------------------------------------------------------------------------

void TZedArave::AssignRoleClick(int assignButton) {
  // Gives the role to the board whose key was pressed last. Each failure returns before the fields
  // are touched, so an earlier assignment survives a refused one.
  for (const Role& role : kRoles) {
    if (role.assign != assignButton) continue;
    const std::string name = (role.cdu ? last_input2 : last_input3)->Caption();
    if (name.empty()) {
      ShowMessage(role.message);
      return;
    }
    // The label also names boards that no slot holds (a key of a board that has gone): such a name is no
    // role, and saving it would put it into the assignments file.
    const std::int32_t session = Get_Board_session(name);
    if (session < 1) {
      ShowMessage("\"" + name + "\" is not a connected board. " + role.message);
      return;
    }
    this->*role.session = session;
    this->*role.board = name;
    role_labels[static_cast<std::size_t>(role.label)]->SetCaption(name);
    ShowSaveState();
    return;
  }
}

void TZedArave::ClearRoleClick(int clearButton) {
  for (const Role& role : kRoles) {
    if (role.clear != clearButton) continue;
    // 0 is the session of a role without a board; the CDU output code skips such roles.
    this->*role.session = 0;
    (this->*role.board).clear();
    role_labels[static_cast<std::size_t>(role.label)]->SetCaption("Not Assigned");
    ShowSaveState();
    return;
  }
}

// ---- Views -----------------------------------------------------------------------------------------------

// A height the window grows to keeps it inside its monitor's work area, as Windows keeps its own windows: it
// moves up as far as it must and is no taller than the area. A minimised or maximised window keeps the height
// for when it is restored.
void TZedArave::SetHeightOnScreen(int height) {
  if (!HandleAllocated() || IsIconic(Handle()) || IsZoomed(Handle())) {
    SetHeight(height);
    return;
  }
  const fw::TRect bounds = HeightWithinWorkArea(Handle(), height);
  SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TZedArave::Button35Click() {
  // The arrow doubles as the state of the view: up means the program view is shown. RunMode1Click
  // and ProgramMode1Click set it too, so that the next click here goes the right way.
  if (button35->ArrowType() == ui::atUp) {
    button35->SetCaption("Enable Program Mode");
    button35->SetArrowType(ui::atDown);
    SetHeight(115);
    StatusBar1->SetAlign(fw::alTop);
    VxGlowButton4->SetVisible(false);
  } else {
    button35->SetCaption("Return to Basic Mode");
    button35->SetArrowType(ui::atUp);
    SetHeightOnScreen(509);
    StatusBar1->SetAlign(fw::alBottom);
    const int page = pagecontrol1->ActivePageIndex();
    // The find button shows only on the pages that have rows to search; pagecontrol1Changing keeps
    // the same rule when the page changes.
    VxGlowButton4->SetVisible(page == kInputPage || page == kOutputPage);
  }
  Repaint();
}

void TZedArave::RunMode1Click() {
  button35->SetCaption("Enable Program Mode");
  button35->SetArrowType(ui::atDown);
  SetHeight(125);
  Repaint();
}

void TZedArave::ProgramMode1Click() {
  button35->SetCaption("Return to Basic Mode");
  button35->SetArrowType(ui::atUp);
  SetHeightOnScreen(758);
  Repaint();
}

// ---- Aircraft type ---------------------------------------------------------------------------------------

void TZedArave::aircraft_typeClick() {
  // Item 1 gives 1; any other index, including none chosen, gives 0.
  settings_.aircraft_type = aircraft_type->ItemIndex() == 1 ? 1 : 0;  // what Save writes
  ShowSaveState();
  // During start-up only the setting is noted; the reload and the simulator link are left to later
  // clicks.
  if (!startup_done_) return;
  // The link is closed before the records are cleared and opened after they are reloaded, so it
  // does not run while the assignments of one type replace those of the other.
  if (aircraft::SimLibraryLoaded()) aircraft::CloseSim();
  Clear_Log_Details();
  Reload_Assignment_Options();
  if (aircraft::SimLibraryLoaded()) {
    if (Is777Selected()) {
      aircraft::OpenSim777();
    } else {
      aircraft::OpenSim737();
    }
  }
}

// A CDU role the user changed since the last Save stays as the user set it: the file's role would silently undo
// a change the window shows, which the next Save would then write back.
void TZedArave::ReloadKeepingChangedCduRoles(const std::function<void()>& reload) {
  struct KeptRole {
    std::string board;
    std::string label;
  };
  // An empty optional means unchanged. A role the user cleared is kept as a value with an empty
  // board name, so the clearing also survives the reload.
  std::array<std::optional<KeptRole>, kSavedCduRoles> kept;
  for (int i = 0; i < kSavedCduRoles; ++i) {
    if (!CduRoleChanged(i)) continue;
    const Role& role = kRoles[i];
    kept[static_cast<std::size_t>(i)] =
        KeptRole{this->*role.board, role_labels[static_cast<std::size_t>(role.label)]->Caption()};
  }
  // Has to run between the two loops: it may overwrite the board fields and labels that were just
  // copied out.
  reload();
  for (int i = 0; i < kSavedCduRoles; ++i) {
    const std::optional<KeptRole>& role = kept[static_cast<std::size_t>(i)];
    if (!role) continue;
    this->*kRoles[i].board = role->board;
    role_labels[static_cast<std::size_t>(kRoles[i].label)]->SetCaption(role->label);
  }
  ShowSaveState();
}

void TZedArave::Reload_Assignment_Options() {
  pagecontrol1->SetActivePage(VxSmoothTabPager11);
  Label5->SetCaption("Initializing..");
  Label5->SetVisible(true);
  ProgressBar->SetMaximum(1648);
  ProgressBar->GoToMinimum();
  ProgressBar->SetVisible(true);
  // Emptied before loading so that no assignment of the type just left stays in a record the file
  // does not fill.
  ClearRecords(input_assignments, output_assignments);
  build_combo_inputs(false);
  build_combo_outputs(false);
  ReloadKeepingChangedCduRoles([this] { LoadAssignmentsTwice(); });
  Label5->SetVisible(false);
  ProgressBar->SetVisible(false);
}

void TZedArave::ShowDescriptionsClick() {
  if (Form8 != nullptr) Form8->ShowModal();
}

// ---- Find --------------------------------------------------------------------------------------------------

void TZedArave::Find1Click() {
  if (find != nullptr) find->ShowModal();
}

// Answers the number of the first row whose label contains the text, ignoring case, searching from
// start to the end and then from row 1. With start 40 and the only match in row 12, the first loop
// finds nothing and the second gives 12. 0 means no row matched.
std::int32_t TZedArave::FindRow(std::int32_t start, const std::string& text, bool outputs) const {
  const std::string wanted = fw::UpperCase(text);
  const auto matches = [&](int row) {
    fw::TLabel* label = outputs ? output_rows[static_cast<std::size_t>(row)].label
                                      : input_rows[static_cast<std::size_t>(row)].label;
    // An empty text is contained in any caption, so it matches the first row that has a label.
    return label != nullptr && fw::UpperCase(label->Caption()).find(wanted) != std::string::npos;
  };
  for (int row = std::max(start, 1); row <= kAssignmentRecords; ++row) {
    if (matches(row)) return row;
  }
  for (int row = 1; row <= kAssignmentRecords; ++row) {
    if (matches(row)) return row;
  }
  return 0;
}

std::int32_t TZedArave::findpos(std::int32_t start, const std::string& text) const {
  return FindRow(start, text, false);
}

std::int32_t TZedArave::findpos2(std::int32_t start, const std::string& text) const {
  return FindRow(start, text, true);
}

// ---- Output tests ------------------------------------------------------------------------------------------

void TZedArave::CheckBox1Click() {
  // The menu item and the check box are alternatives: a click on one leaves test mode on while the
  // other is still checked.
  const bool on = Test_Mode1->Checked() || CheckBox1->Checked();
  test_mode_active = on;
  const std::uint8_t state = on ? 1 : 0;
  for (int slot = 1; slot <= kBoardSlots; ++slot) {
    const std::int32_t session = board_table[static_cast<std::size_t>(slot)].session;
    if (session == 0) continue;
    SetCduRoleLamps(session, state);
    // Relay boards are left out only when the test starts; the switching off goes to them as well.
    if (on && IsRelayModel(ModelOf(board_info[static_cast<std::size_t>(slot)]))) continue;
    Shielded([&] { Api().LED_Test(session, state); });
  }
}

void TZedArave::Button38Click() {
  // Filled only while it is empty; adding the boards again would list them twice.
  if (TestLED != nullptr && TestLED->outputboard->ComboItems()->Count() == 0) AddLedBoards(TestLED->outputboard, *this);
  // ShowModal returns when the dialog closes, so the flag holds for as long as it is open.
  test_mode_active = true;
  if (TestLED != nullptr) TestLED->ShowModal();
  test_mode_active = false;
}

void TZedArave::reset_testClick() {
  for (int row = 1; row <= kAssignmentRecords; ++row) {
    fw::TCheckBox* box = output_rows[static_cast<std::size_t>(row)].test;
    if (box != nullptr) box->SetChecked(false);
  }
  reset_test->SetVisible(false);
  test_mode_active = false;
}

bool TZedArave::ConfirmClearAll(const char* title) {
  fw::MessageBoxRequest request;
  request.Owner = WindowOnTop();
  request.Text = "Are You Sure ?";
  request.Caption = title;
  // The second button, No, is the default, so a hasty Enter clears nothing.
  request.Flags = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
  return fw::ShowMessageBox(request) == IDYES;
}

void TZedArave::Button36Click() {
  if (!ConfirmClearAll("Clear All Switch Assignments")) return;
  for (int i = 1; i <= kAssignmentRecords; ++i) {
    tinput_assignments& r = input_assignments[static_cast<std::size_t>(i)];
    // The records mark a free entry with NotAssigned in one word, unlike the caption Not Assigned
    // that the labels show.
    r.board = r.board2 = "NotAssigned";
    r.switch_no = r.switch_state = r.switch2_no = r.switch2_state = 0;
    r.board_desc.clear();
    r.board2_desc.clear();
    const InputRow& row = input_rows[static_cast<std::size_t>(i)];
    ShowUnassigned(row.main);
    ShowUnassigned(row.second);
  }
  Check_for_Change();
}

void TZedArave::Button37Click() {
  if (!ConfirmClearAll("Clear All Output Assignments")) return;
  for (int i = 1; i <= kAssignmentRecords; ++i) {
    toutput_assignments& r = output_assignments[static_cast<std::size_t>(i)];
    r.board = "NotAssigned";
    r.output_no = 0;
    r.board_desc.clear();
    ShowUnassigned(output_rows[static_cast<std::size_t>(i)]);
  }
  Check_for_Change();
}

// ---- Options and tuning ----------------------------------------------------------------------------------

void TZedArave::p_elec_configClick() { settings_.elec_config_wiring = p_elec_config->ItemIndex(); }

void TZedArave::W7SpeedButton133Click() {
  // Function 12 shows its assignment in Label177, outside the generated rows, so DimmerClearClick
  // stops at 11 and this handler serves it.
  axis_functions[12] = AxisAssignment{};
  Label177->SetCaption("Not Assigned");
}

// ---- Pages, keys and the wheel -----------------------------------------------------------------------------

void TZedArave::pagecontrol1Changing(int toPage, bool& AllowChange) {
  // The change is allowed in every case; the method only prepares the page about to be shown.
  AllowChange = true;
  VxGlowButton4->SetVisible(toPage == kInputPage || toPage == kOutputPage);
  if (toPage == kMonitorPage) {
    for (int row = 0; row < stringgrid1->RowCount(); ++row) stringgrid1->Rows(row)->Clear();
    if (write_switch_states) write_switch_states();
    for (int row = 0; row < stringgrid2->RowCount(); ++row) stringgrid2->Rows(row)->Clear();
  }
  if (toPage == kDimmerPage) {
    for (auto& joystick : axis_work.baseline) joystick.fill(0);
    for (int j = 1; j <= kDxJoysticks; ++j) axis_work.baseline[static_cast<std::size_t>(j)] = QueryJoystick(j).values;
  }
}

// Answers nullptr for a page without assignment rows, and the key and wheel handlers then do
// nothing.
fw::TScrollBox* TZedArave::ActiveRowBox() const {
  switch (pagecontrol1->ActivePageIndex()) {
    case kInputPage: return ScrollBox1;
    case kOutputPage: return ScrollBox2;
    default: return nullptr;
  }
}

void TZedArave::FormKeyDown(std::uint16_t& Key, fw::TShiftState Shift) {
  fw::TScrollBox* box = ActiveRowBox();
  if (box == nullptr) return;
  const fw::TShiftState modifiers = Modifiers(Shift);
  // Letter keys arrive as their upper-case code, with or without Shift. Contains lets Ctrl+Shift+F
  // open the search too, while the keys below need exactly the modifiers named.
  if (Key == 'F' && modifiers.Contains(fw::ssCtrl)) {
    Find1Click();
    return;
  }
  fw::TControlScrollBar* bar = box->VertScrollBar();
  if (modifiers.Empty() && Key == VK_NEXT) bar->SetPosition(bar->Position() + 520);
  if (modifiers.Empty() && Key == VK_PRIOR) bar->SetPosition(bar->Position() - 520);
  if (modifiers == fw::TShiftState{fw::ssCtrl} && Key == VK_END) bar->SetPosition(bar->MaxPosition());
  if (modifiers == fw::TShiftState{fw::ssCtrl} && Key == VK_HOME) bar->SetPosition(0);
}

void TZedArave::MSWheel1IntelliScroll(std::int32_t zdelta) {
  fw::TScrollBox* box = ActiveRowBox();
  if (box == nullptr) return;
  fw::TControlScrollBar* bar = box->VertScrollBar();
  // A wheel notch is 120 on Windows: 120 * 0.29 = 34.8 is cut to 34. A turn away from the user is
  // positive and lowers the position, so the view moves up. Deltas of 3 or less either way come to
  // 0 and do not scroll.
  bar->SetPosition(bar->Position() - static_cast<int>(zdelta * 0.29));
}

// ---- Wiring ------------------------------------------------------------------------------------------------

void TZedArave::ConnectCommands() {
  for (const Role& role : kRoles) {
    // The lambdas outlive the loop, so they take the two numbers by value.
    const int assign = role.assign;
    const int clear = role.clear;
    speed_buttons[static_cast<std::size_t>(assign)]->OnClick = [this, assign](fw::TObject*) { AssignRoleClick(assign); };
    speed_buttons[static_cast<std::size_t>(clear)]->OnClick = [this, clear](fw::TObject*) { ClearRoleClick(clear); };
  }
  button35->OnClick = [this](fw::TObject*) { Button35Click(); };
  RunMode1->OnClick = [this](fw::TObject*) { RunMode1Click(); };
  ProgramMode1->OnClick = [this](fw::TObject*) { ProgramMode1Click(); };
  aircraft_type->OnClick = [this](fw::TObject*) { aircraft_typeClick(); };
  VxGlowButton3->OnClick = [this](fw::TObject*) { SaveConfiguration1Click(); };
  VxGlowButton1->OnClick = [this](fw::TObject*) { NewConfiguration1Click(); };
  VxGlowButton2->OnClick = [this](fw::TObject*) { LoadConfiguration1Click(); };
  VxGlowButton4->OnClick = [this](fw::TObject*) { Find1Click(); };
  show_descriptions->OnClick = [this](fw::TObject*) { ShowDescriptionsClick(); };
  W7SpeedButton3->OnClick = [this](fw::TObject*) { Button11Click(); };
  Find1->OnClick = [this](fw::TObject*) { Find1Click(); };
  Test_Mode1->OnClick = [this](fw::TObject*) { CheckBox1Click(); };
  CheckBox1->OnClick = [this](fw::TObject*) { CheckBox1Click(); };
  // Buttons 1, 2 and 4 are not in kRoles; an entry using one of them would have its handler
  // replaced here.
  speed_buttons[1]->OnClick = [this](fw::TObject*) { Button38Click(); };
  reset_test->OnClick = [this](fw::TObject*) { reset_testClick(); };
  speed_buttons[4]->OnClick = [this](fw::TObject*) { Button36Click(); };
  speed_buttons[2]->OnClick = [this](fw::TObject*) { Button37Click(); };
  p_elec_config->OnClick = [this](fw::TObject*) { p_elec_configClick(); };
  W7SpeedButton133->OnClick = [this](fw::TObject*) { W7SpeedButton133Click(); };
  // A click on one of these boxes does nothing here but refresh the save state.
  for (fw::TCheckBox* box : {hide_on_startup, p_3digit_mach, complete_cold_and_dark}) {
    box->OnClick = [this](fw::TObject*) { ShowSaveState(); };
  }
  ConnectEncoders();
  pagecontrol1->OnChanging = [this](fw::TObject*, int, int toPage, bool& AllowChange) {
    pagecontrol1Changing(toPage, AllowChange);
  };
  // Key preview hands key presses to the form before the focused control, so paging and Ctrl+F
  // work while an edit has the focus.
  SetKeyPreview(true);
  OnKeyDown = [this](fw::TObject*, WORD& Key, fw::TShiftState Shift) { FormKeyDown(Key, Shift); };
}

}  // namespace trelvik
