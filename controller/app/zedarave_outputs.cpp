// The main form's output passes over the mode-control panels: lamps (LED pass) and windows (7-segment
// pass). The idle loop runs them on their intervals; the switch processing calls the per-model drivers.
// GUI thread only.
#include <algorithm>

#include "controller/app/access_fault_guard.h"
#include "controller/app/board_api.h"
#include "controller/app/form_output_sink.h"
#include "controller/app/mcp_lamps.h"
#include "controller/app/zedarave.h"
#include "framework/controls/check_box.h"
#include "framework/controls/label.h"
#include "framework/messaging/timer.h"
#include "framework/rtl/clock.h"
#include "framework/services/timing_trace.h"
#include "ui/controls/smooth_label.h"

namespace trelvik {

// Finds the first slot of the model and returns its session, or 0 when the caller should write
// nothing. That first slot decides alone: if it is unbound, later slots of the same model are not
// tried. GetBoardInfo serves here as a test that the board still answers; the info it fills is not
// used.
std::int32_t TZedArave::OutputBoardSession(const std::string& model) {
  for (int slot = 1; slot <= kBoardSlots; ++slot) {
    if (board_table[slot].model != model) continue;
    const std::int32_t session = board_table[slot].session;
    if (session == 0) return 0;
    BoardInfo info{};
    const auto known = std::find(board_info_errors_.begin(), board_info_errors_.end(), model);
    if (Api().GetBoardInfo(session, &info) != API_OK) {
      // Reported once, never as a message box: modal loops run the idle pass, so boxes would pile up.
      if (known == board_info_errors_.end()) {
        // Remembering the model keeps the next passes quiet while the failure lasts.
        board_info_errors_.push_back(model);
        set_status_text(1, "Board Info Error");
        force_log("Board Info Error : " + board_table[slot].name);
      }
      return 0;
    }
    // A good answer forgets the earlier error, so a new failure is reported again.
    if (known != board_info_errors_.end()) board_info_errors_.erase(known);
    return session;
  }
  return 0;
}

void TZedArave::set_mcp_outputs(const std::string& model) {
  const std::int32_t session = OutputBoardSession(model);
  if (session == 0) return;
  LampConditions conditions;
  conditions.at_test = AT_Test->Checked();
  conditions.family_test = mcp_timer != nullptr && mcp_timer->Enabled();
  conditions.phase = led_pass_phase;
  conditions.b777 = Is777Selected();
  conditions.hdg_trk_reverse = settings_.hdg_trk_reverse;
  FormOutputs outputs(*this);
  try {
    // The lamp writer works on a local copy, and the check box is updated only after it returns
    // normally; an exception leaves the box as it was.
    bool armed = at_arm->Checked();
    WriteMcpLamps(model, session, panel_state, conditions, outputs, armed);
    at_arm->SetChecked(armed);
  } catch (...) {
  }
}

// Animates the running text by one dot per LED pass. "Running" has 7 characters, so it grows to
// "Running....." with 12 and then starts over.
void TZedArave::ShowRunningLabel() {
  Test_Mode_Label->Hide();
  Label5->SetVisible(!initializing_devices->Visible());
  if (save_Timer->Enabled() || Axis_Detect->Enabled()) Label5->Hide();
  if (Label5->Caption() == "Initializing..") Label5->SetCaption("Running");
  if (Label5->Caption().size() >= 12) {
    Label5->SetCaption("Running");
  } else {
    Label5->SetCaption(Label5->Caption() + ".");
  }
}

// Runs one lamp pass in a fixed order of gates: test mode, suspension, LED selector, pending
// reload, then the panels. A pass stopped by a gate leaves led_pass_phase unchanged.
void TZedArave::Output_Loop_LED() {
  const fw::TraceScope trace(fw::TraceKind::kLedPass);
  // Comes before the suspension check below, so a checked AT_Test still gets its lamps written.
  if (AT_Test->Checked()) output_suspended = false;
  if (test_mode_active) {
    Test_Mode_Label->Show();
    Label5->Hide();
    return;
  }
  ShowRunningLabel();
  if (output_suspended) return;
  try {
    if (led_selector_active) return;
    if (reload_input_assignments) {
      // Cleared before loading, so a request raised during the load is kept for the next pass.
      // While a gate above returns early, the request simply waits.
      reload_input_assignments = false;
      ReloadKeepingChangedCduRoles([this] { Load_Input_Assignments(""); });
    }
    // The output assignments only feed the internal flags; nothing fills them in this program.
    std::fill(internal_flag.begin(), internal_flag.end(), false);
    for (const char* model : kMcpModels) set_mcp_outputs(model);
    Set_CDU_LEDs("3302");
    Set_CDU_LEDs("331A");
    Set_ELEC_Panel("3306");
    Set_ELEC_Panel("3324");
    Set_IRS_Panel("3322");
    // Flipped last so that all panels of one pass see the same phase. The 7-segment pass and the
    // radio lamp test read it too, and a full on and off cycle takes two complete LED passes.
    led_pass_phase = static_cast<std::uint8_t>(1 - led_pass_phase);
  } catch (...) {
  }
}

void TZedArave::set_mcp_outputs_7seg(const std::string& model) {
  const std::int32_t session = OutputBoardSession(model);
  if (session == 0) return;
  WindowConditions conditions;
  conditions.family_test = mcp_timer != nullptr && mcp_timer->Enabled();
  conditions.phase = led_pass_phase;
  conditions.three_digit_mach = ThreeDigitMach();
  conditions.mach_unit = aircraft::MachUnitOf(Is777Selected());
  conditions.now = fw::TickCount();
  FormOutputs outputs(*this);
  try {
    // speed_flash is a form member, so what it holds carries over from one pass to the next;
    // conditions is built anew each time.
    WriteMcpWindows(model, session, panel_state, mcp_switches, conditions, speed_flash, outputs);
  } catch (...) {
  }
}

void TZedArave::Output_Loop_7SEG() {
  const fw::TraceScope trace(fw::TraceKind::kSegmentPass);
  if (test_mode_active || output_suspended) return;
  try {
    // A CDU's lamp test starts when its state byte turns 1, or after discovery marked it 9 for a new model.
    const struct {
      // The present and previous state bytes are compared to catch a change. 0 to 1 starts the
      // timer, and so does 9 to 0; 1 to 0 does not.
      std::uint8_t now, before;
      fw::TTimer* timer;
    } roles[] = {{panel_state.cdu_cpt_state, panel_state_prev.cdu_cpt_state, cdu_cpt_timer},
                 {panel_state.cdu_fo_state, panel_state_prev.cdu_fo_state, cdu_fo_timer},
                 {panel_state.cdu_obs_state, panel_state_prev.cdu_obs_state, cdu_obs_timer}};
    for (const auto& role : roles) {
      if (role.now != role.before && (role.now == 1 || role.before == 9)) role.timer->SetEnabled(true);
    }
    if (enable_cdu != nullptr && enable_cdu->Checked()) SetCduBrightness();
    // The reloads below overwrite the working values with the aircraft's. They wait until the idle
    // loop clears switch_activity, a little over two seconds after its last tick, so a value being
    // dialled is not replaced meanwhile.
    if (!switch_activity) {
      ReloadWindowFields(panel_state, mcp_switches);
      for (const char* model : kMcpModels) set_mcp_outputs_7seg(model);
      RefreshRadioValues();
      set_radio_panels();
    }
    // Copied last, since an earlier copy would hide the CDU changes tested above. If the pass
    // stops early or throws, the old copy stays and the change is still seen next time.
    panel_state_prev = panel_state;
  } catch (...) {
  }
}

}  // namespace trelvik
