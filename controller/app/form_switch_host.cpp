/*
 * Gives the switch and radio processing its access to the main form. Commands and board writes are
 * passed on, while the received text and the progress steps are held here until ShowEntrySteps
 * puts them in the window. Roles, Tuning, Readback and Efis build a new snapshot on each call, so
 * a later change in the form does not reach one already taken. The getters that return a reference
 * expose the live form field instead, so a caller's write takes effect at once and the reference
 * must not outlive the form.
 */
#include "controller/app/form_switch_host.h"

#include "controller/aircraft/cockpit_state.h"
#include "controller/aircraft/command_translation.h"
#include "controller/aircraft/panel_update.h"
#include "controller/app/board_api.h"
#include "controller/app/zedarave.h"
#include "framework/controls/label.h"
#include "framework/controls/status_bar.h"
#include "framework/services/timing_trace.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/smooth_progress_bar.h"

namespace trelvik {

namespace {

const char* const kUnknownBoard = " Unknown Board";

}  // namespace

// Only one text is kept: a second call before ShowEntrySteps replaces the first, whereas progress
// steps add up.
void FormSwitchHost::ShowSwitchReceived(const std::string& text) { pendingReceived_ = text; }

void FormSwitchHost::Log(const std::string& text) { form_.log(text); }

void FormSwitchHost::AdvanceInputProgress() { ++pendingProgress_; }

// Calling it with nothing pending changes nothing, so it can run after every command of an event
// and again at the event's end; only the first call finds work.
void FormSwitchHost::ShowEntrySteps() noexcept {
  try {
    if (pendingReceived_) {
      // The text is taken out and the pending slot emptied before the window is touched, so a
      // nested call cannot show the same text twice.
      const std::string text = std::move(*pendingReceived_);
      pendingReceived_.reset();
      // The status bar paints on its next WM_PAINT.
      form_.StatusBar1->Invalidate();
      form_.StatusBar1->ShowText(0, text);
    }
    // Steps beyond 100 are used up without effect: at position 99 with three steps pending, the
    // bar moves to 100 and the other two are dropped.
    for (; pendingProgress_ > 0; --pendingProgress_) {
      ui::TVxSmoothProgressBar* bar = form_.input_progress;
      if (bar->Position() < 100) bar->SetPosition(bar->Position() + 1);
    }
  } catch (...) {
    // A window that cannot take the text keeps its old one; the event itself is done.
    pendingReceived_.reset();
    // Dropping the remaining steps keeps a failing progress bar from being tried again with the
    // same backlog at the next command.
    pendingProgress_ = 0;
  }
}

void FormSwitchHost::SetLabel(aircraft::SwitchLabel label, const std::string& text) {
  switch (label) {
    case aircraft::SwitchLabel::kLastInput: form_.last_input->SetCaption(text); break;
    case aircraft::SwitchLabel::kLastBoardCdu: form_.last_input2->SetCaption(text); break;
    case aircraft::SwitchLabel::kLastBoardRadio: form_.last_input3->SetCaption(text); break;
  }
}

aircraft::SwitchRoles FormSwitchHost::Roles() const {
  aircraft::SwitchRoles roles;
  // The position in each list is all that tells one role from another here, so a session must keep
  // its place even when its board is absent.
  roles.cdu = {form_.cdu_cpt_session, form_.cdu_fo_session, form_.cdu_obs1_session, form_.cdu_obs2_session,
               form_.cdu_obs3_session};
  roles.multicom = {form_.captain_multicom_session, form_.fo_multicom_session, form_.obs1_multicom_session,
                    form_.obs2_multicom_session};
  roles.radio = {form_.captain_com_session, form_.fo_com_session, form_.captain_nav_session,
                 form_.fo_nav_session,      form_.adf1_session,   form_.adf2_session};
  roles.transponder = form_.transponder_session;
  return roles;
}

// Slot 0 stands for a session not found in the board table; real slots start at 1, which is why
// the slot number indexes board_info directly.
std::optional<std::string> FormSwitchHost::ModelOfSession(std::int32_t id) const {
  const int slot = SlotOfSession(form_.board_table, id);
  if (slot == 0) return std::nullopt;
  return ModelOf(form_.board_info[static_cast<std::size_t>(slot)]);
}

std::string FormSwitchHost::DeviceNameOfSession(std::int32_t id) const {
  const int slot = SlotOfSession(form_.board_table, id);
  return slot == 0 ? kUnknownBoard : form_.board_table[static_cast<std::size_t>(slot)].name;
}

void FormSwitchHost::SendCommand(const std::string& command) {
  fw::TracePoint(fw::TraceKind::kCommand, 0);
  // The command goes out before any window work. If sending throws, ShowEntrySteps is not reached
  // and the held text and steps stay pending for a later call.
  aircraft::TranslateAndSendCommand(command);
  ShowEntrySteps();
}

bool FormSwitchHost::Is777Selected() const { return form_.Is777Selected(); }

void FormSwitchHost::SevenSegmentSet(std::int32_t session, const std::string& text, std::int32_t firstDigit) {
  form_.interface_7Seg_Set(session, text.c_str(), firstDigit);
}

void FormSwitchHost::LedSet(std::int32_t session, std::int32_t led, bool on) {
  form_.interface_LED_Set(session, led, on ? 1 : 0);
}

bool FormSwitchHost::SwitchClosed(std::int32_t session, std::int32_t switchNumber) {
  std::int32_t state = 0;
  // A non-zero result means the state could not be read, and such a switch counts as open. The
  // caller cannot tell this from a switch that really is open.
  if (Api().Switch_Get_State(session, switchNumber, &state) != 0) return false;
  return state == 1;
}

void FormSwitchHost::RunMcpLedPass(const std::string& model) {
  form_.set_mcp_outputs(model);
}

// Sets flag and tick together; SetSwitchActivityTick moves the tick alone and ClearSwitchActivity
// drops the flag but leaves the old tick.
void FormSwitchHost::MarkSwitchActivity(std::uint32_t tick) {
  form_.switch_activity = true;
  form_.switch_activity_tick = tick;
}

void FormSwitchHost::ClearSwitchActivity() { form_.switch_activity = false; }

void FormSwitchHost::SetSwitchActivityTick(std::uint32_t tick) { form_.switch_activity_tick = tick; }

std::uint32_t& FormSwitchHost::PrevSwitchTick() { return form_.prev_switch_tick; }

aircraft::LastAssignableInput& FormSwitchHost::LastInput() { return form_.last_assignable_input; }

aircraft::McpSwitchState& FormSwitchHost::Mcp() { return form_.mcp_switches; }

aircraft::KnobPushFlags& FormSwitchHost::PushFlags() { return form_.knob_flags; }

aircraft::McpTuning FormSwitchHost::Tuning() const {
  const ProgramSettings& s = form_.settings();
  const auto knob = [](const EncoderSettings& e) { return aircraft::KnobTuning{e.count, e.delay, e.gain}; };
  // Filled by position: course, speed, heading, altitude, then the MCP flag. Three-digit Mach is
  // added by name because it comes from a method of the form, not from the settings.
  aircraft::McpTuning tuning{knob(s.crs), knob(s.ias), knob(s.hdg), knob(s.alt), s.old_haldor_mcp};
  tuning.three_digit_mach = form_.ThreeDigitMach();
  return tuning;
}

aircraft::McpReadback FormSwitchHost::Readback() const {
  const PanelState& p = form_.panel_state;
  // The panel values become plain flags, any non-zero value counting as true; only the bank angle
  // limit is passed on as it is.
  return aircraft::McpReadback{p.mcp_ias_open != 0, p.mcp_mach_mode != 0, p.mcp_vs_lamp != 0,
                               p.mcp_vs_fpa_mode != 0, p.mcp_alt_change_unit != 0, p.bank_angle_limit};
}

aircraft::EfisSettings FormSwitchHost::Efis() const {
  const ProgramSettings& s = form_.settings();
  aircraft::EfisSettings efis;
  // Also filled by position, and the order turns round: baro before minimums for the first two
  // flags, minimums before baro for the two direction flags. The first officer's list must follow
  // the same order.
  efis.captain = {s.cpt_baro_reverse, s.cpt_mins_reverse, s.cpt_mins_direction_reverse, s.cpt_baro_direction_reverse};
  efis.first_officer = {s.fo_baro_reverse, s.fo_mins_reverse, s.fo_mins_direction_reverse,
                        s.fo_baro_direction_reverse};
  efis.link_cpt_mins_mode_to_fo = s.link_cpt_mins_mode_to_fo;
  efis.map_range_option_777 = s.efis_map_range_option_777;
  return efis;
}

void FormSwitchHost::UncheckAssignOff() {
  if (form_.assign_off != nullptr) form_.assign_off->SetChecked(false);
}

void FormSwitchHost::SetImportSwitchBoard(const std::string& board) { form_.import_switch_board = board; }

bool FormSwitchHost::ImportWaitingForSwitch() const { return form_.import_waiting_for_switch; }

void FormSwitchHost::AssignImportBoard() {
  if (form_.OnImportSwitch) form_.OnImportSwitch();
}

void FormSwitchHost::RunInputAssignments(const std::string& board, std::int32_t switchNumber,
                                         std::int32_t state) {
  // The form's handlers here and in AssignImportBoard are optional function objects; the test
  // matters because calling an empty std::function throws.
  if (form_.run_input_assignments) form_.run_input_assignments(board, switchNumber, state);
}

bool FormSwitchHost::RunFamily(Family family, std::int32_t index, const std::string& model, std::int32_t id,
                               std::int32_t switchNumber, std::int32_t state) {
  // Without a family handler the event is reported as not handled, the same answer a handler gives
  // by returning false.
  if (!form_.switch_families) return false;
  return form_.switch_families(family, index, model, id, switchNumber, state);
}

double& FormSwitchHost::Standby(aircraft::Radio radio) {
  // The table order must match the numeric values of aircraft::Radio, since the enum value is the
  // index and is not range-checked. Reordering either one alone would tune the wrong radio.
  double* const standby[] = {&form_.com1_standby, &form_.com2_standby, &form_.nav1_standby,
                             &form_.nav2_standby, &form_.adf1_standby, &form_.adf2_standby};
  return *standby[static_cast<std::size_t>(radio)];
}

bool& FormSwitchHost::RadioTest(aircraft::Radio radio) { return form_.radio_test[static_cast<std::size_t>(radio)]; }

// The role is a 0-based index: 0 captain, 1 first officer, 2 and 3 the observers. Any other value
// reads outside the table, so callers must pass a role they have already matched.
std::int32_t& FormSwitchHost::MulticomMode(std::int32_t role) {
  std::int32_t* const modes[] = {&form_.captain_multicom_mode, &form_.fo_multicom_mode, &form_.obs1_multicom_mode,
                                 &form_.obs2_multicom_mode};
  return *modes[static_cast<std::size_t>(role)];
}

std::string& FormSwitchHost::XpndrCodeEntry() { return form_.xpndr_code_entry; }

std::int32_t& FormSwitchHost::XpndrMode() { return form_.xpndr_mode; }

std::int32_t& FormSwitchHost::XpndrSelector() { return form_.xpndr_selector; }

bool& FormSwitchHost::XpndrIdent() { return form_.xpndr_ident; }

void FormSwitchHost::ClearOutputSuspended() { form_.output_suspended = false; }

void FormSwitchHost::MarkMulticomActivity(std::uint32_t tick) {
  form_.multicom_activity = true;
  form_.multicom_activity_tick = tick;
}

void FormSwitchHost::ShowRadioPanel(const std::string& model) { form_.set_radio_panel(model); }

void FormSwitchHost::RederiveB777() { aircraft::UpdateB777Structure(aircraft::Cockpit(), form_.panel_state); }

std::int32_t FormSwitchHost::ElecConfigWiring() const { return form_.settings().elec_config_wiring; }

aircraft::PressurisationValues FormSwitchHost::Pressurisation() const { return form_.pressurisation; }

}  // namespace trelvik
