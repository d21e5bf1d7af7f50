/*
 * Edits the standby frequencies, transponder entry and multicom modes held by the family host, and
 * sends the matching commands through the switch host. Each public Run function applies the switch
 * first, then refreshes the panel, then ends in EndRadioEvent, so the panel is redrawn from values
 * already changed. Radio boards and multicoms share StepAndSend for their knobs; a multicom first
 * asks MulticomRadio which radio its stored mode stands for. A state of 1 is a closing, and other
 * states are handled as openings.
 */
#include "controller/aircraft/radio_switches.h"

#include "controller/aircraft/model_code.h"
#include "controller/aircraft/radio_frequency.h"
#include "controller/aircraft/switch_frame.h"
#include "framework/rtl/clock.h"

namespace aircraft {

namespace {

struct RadioNames {
  // A complete command, sent as it stands.
  const char* transfer;
  // A command up to and including its "=", to which the frequency digits are appended.
  const char* frequency;
  const char* label;
};

// The rows must stay in the numeric order of Radio, since NamesOf uses the enum's value as the
// index.
const RadioNames kRadioNames[kRadioCount] = {
    {"COM1_TRANSFER=1", "COM1_RADIO_STANDBY_FREQUENCY_SET=", "COM1 - Input: "},
    {"COM2_TRANSFER=1", "COM2_RADIO_STANDBY_FREQUENCY_SET=", "COM2 - Input: "},
    {"NAV1_TRANSFER=1", "NAV1_RADIO_STANDBY_FREQUENCY_SET=", "NAV1 - Input: "},
    {"NAV2_TRANSFER=1", "NAV2_RADIO_STANDBY_FREQUENCY_SET=", "NAV2 - Input: "},
    {"ADF1_TRANSFER=1", "ADF1_RADIO_STANDBY_FREQUENCY=", "ADF1 - Input: "},
    {"ADF2_TRANSFER=1", "ADF2_RADIO_STANDBY_FREQUENCY=", "ADF2 - Input: "},
};

const RadioNames& NamesOf(Radio radio) { return kRadioNames[static_cast<int>(radio)]; }

bool IsAdf(Radio radio) { return radio == Radio::kAdf1 || radio == Radio::kAdf2; }

// Steps the radio's standby frequency and sends it.
void StepAndSend(SwitchHost& host, FamilyHost& family, Radio radio, FrequencyStep step) {
  // A reference into the host's storage, so assigning f updates the standby value that the panel
  // shows.
  double& f = family.Standby(radio);
  const RadioNames& names = NamesOf(radio);
  if (IsAdf(radio)) {
    // A step from 350.0 fine down stores 359.9, and the ADF command carries the plain decimal text
    // "359.9".
    f = StepAdf(f, step);
    host.SendCommand(names.frequency + AdfSendText(f));
    return;
  }
  const bool com = radio == Radio::kCom1 || radio == Radio::kCom2;
  f = StepVhf(f, com ? kComBand : kNavBand, step);
  // A COM standby of 118.00 stepped coarse up becomes 119.00 and is sent as "1900", without the
  // leading 1.
  host.SendCommand(names.frequency + VhfSendDigits(f));
}

// The frame's ending for the radio family: the last-switch label, the board on the radio page, and the
// assignment capture cleared.
void EndRadioEvent(SwitchHost& host, const char* prefix, std::int32_t id, std::int32_t switchNumber,
                   std::int32_t state) {
  host.SetLabel(SwitchLabel::kLastInput, SwitchLabelText(prefix, switchNumber, state));
  host.SetLabel(SwitchLabel::kLastBoardRadio, host.DeviceNameOfSession(id));
  host.LastInput() = LastAssignableInput{};
}

// The knob switches of a radio board (29 to 32) and of a multicom (9 to 16, two knobs): the step they make.
bool RadioKnobStep(std::int32_t switchNumber, FrequencyStep& step) {
  switch (switchNumber) {
    case 29: step = FrequencyStep::kFineDown; return true;
    case 30: step = FrequencyStep::kFineUp; return true;
    case 31: step = FrequencyStep::kCoarseDown; return true;
    case 32: step = FrequencyStep::kCoarseUp; return true;
    // The step is left untouched here, so callers may use it only after a true result.
    default: return false;
  }
}

bool MulticomKnobStep(std::int32_t switchNumber, FrequencyStep& step) {
  if (switchNumber < 9 || switchNumber > 16) return false;
  static const FrequencyStep kSteps[] = {FrequencyStep::kFineDown, FrequencyStep::kFineUp, FrequencyStep::kCoarseDown,
                                         FrequencyStep::kCoarseUp};
  // The two knobs use the same four contacts in turn, so switches 9 and 13 are both fine down and
  // 16 is coarse up.
  step = kSteps[(switchNumber - 9) % 4];
  return true;
}

void RadioClosed(SwitchHost& host, FamilyHost& family, Radio radio, std::int32_t switchNumber) {
  FrequencyStep step{};
  switch (switchNumber) {
    case 1:
      host.SendCommand(NamesOf(radio).transfer);
      // A transfer also ends the output suspension, which the knob steps leave alone.
      family.ClearOutputSuspended();
      host.ClearSwitchActivity();
      return;
    case 2:
      // The test flag is kept for every radio and holds until switch 2 opens; a command goes out
      // just for the two NAV radios.
      family.RadioTest(radio) = true;
      if (radio == Radio::kNav1) host.SendCommand("NAV1_TEST_MODE=1");
      if (radio == Radio::kNav2) host.SendCommand("NAV2_TEST_MODE=1");
      return;
    case 12:
      if (radio == Radio::kAdf1) host.SendCommand("AUDIO_ADF_1_VOL=1");
      return;
    default:
      // Numbers that are not knob contacts fall through here without effect.
      if (RadioKnobStep(switchNumber, step)) StepAndSend(host, family, radio, step);
      return;
  }
}

void RadioOpened(SwitchHost& host, FamilyHost& family, Radio radio, std::int32_t switchNumber) {
  switch (switchNumber) {
    case 1:
      host.ClearSwitchActivity();
      return;
    case 2:
      family.RadioTest(radio) = false;
      host.ClearSwitchActivity();
      return;
    case 12:
      if (radio == Radio::kAdf1) host.SendCommand("AUDIO_ADF_1_VOL=0");
      return;
    default:
      return;
  }
}

// Digit and CLR keys only edit the entry text; the sole command sent from here is the ident.
void TransponderClosed(FamilyHost& family, SwitchHost& host, std::int32_t switchNumber) {
  if (switchNumber >= 1 && switchNumber <= 8) {
    // Digit keys fill the first missing digit; a complete entry (or "####" before CLR) takes none.
    std::string& entry = family.XpndrCodeEntry();
    const std::size_t missing = entry.find('-');
    // Switches 1 to 8 are the digits 0 to 7, the octal range of transponder codes. With "12--" in
    // the entry, switch 4 gives "123-".
    if (missing != std::string::npos) entry[missing] = static_cast<char>('0' + switchNumber - 1);
    return;
  }
  switch (switchNumber) {
    case 11: family.XpndrCodeEntry() = "----"; return;
    case 12:
      host.SendCommand("XPNDR_IDENT=1");
      family.XpndrIdent() = true;
      return;
    // Switch order is not mode order: 17 gives mode 1, 21 gives 2, and 18 to 20 give 3 to 5.
    case 17: family.XpndrMode() = 1; return;
    case 18: family.XpndrMode() = 3; return;
    case 19: family.XpndrMode() = 4; return;
    case 20: family.XpndrMode() = 5; return;
    case 21: family.XpndrMode() = 2; return;
    case 23: family.XpndrSelector() = 2; return;
    case 24: family.XpndrSelector() = 1; return;
    default: return;
  }
}

// set_multicom_switches (HALDOR 3401) and set_multicom_switches_747.
void MulticomSwitch(SwitchHost& host, FamilyHost& family, bool haldorLayout, std::int32_t& mode,
                    std::int32_t switchNumber, std::int32_t state) {
  if (state != 1) {
    // Releasing a knob or a mode button does nothing; only the transfer button has an opening to
    // handle.
    if (switchNumber == 1) host.ClearSwitchActivity();
    return;
  }
  Radio radio{};
  // Worked out from the mode as it was before this switch, so a mode button takes effect from the
  // next event on.
  const bool selected = MulticomRadio(haldorLayout, mode, host.Is777Selected(), radio);
  FrequencyStep step{};
  if (switchNumber == 1) {
    // In a mode that selects no radio the transfer sends nothing, but the steps after this block
    // still run.
    if (selected) {
      host.SendCommand(NamesOf(radio).transfer);
      family.ClearOutputSuspended();
    }
    host.ClearSwitchActivity();
    family.RederiveB777();
  } else if (switchNumber >= 2 && switchNumber <= 8) {
    // The 747 panel has its second and third radio buttons the other way round.
    static const std::int32_t k747Modes[] = {0, 1, 3, 2, 4, 5, 6};
    // mode refers to the host's stored mode for this panel. Switch 4 selects mode 2 in the HALDOR
    // layout and mode 3 in the 747 layout.
    mode = haldorLayout ? switchNumber - 2 : k747Modes[switchNumber - 2];
  } else if (MulticomKnobStep(switchNumber, step) && selected) {
    StepAndSend(host, family, radio, step);
  }
}

}  // namespace

// NAV2 is mode 5 in the HALDOR layout and mode 6 in the 747 layout. In the layout where such a
// mode selects nothing, radio is still written, so it counts only when the result is true.
bool MulticomRadio(bool haldorLayout, std::int32_t mode, bool is777, Radio& radio) {
  switch (mode) {
    case 1: radio = Radio::kCom1; return true;
    case 2: radio = Radio::kCom2; return true;
    case 3: radio = haldorLayout && is777 ? Radio::kCom2 : Radio::kAdf1; return true;
    case 4: radio = Radio::kNav1; return true;
    case 5: radio = Radio::kNav2; return haldorLayout;
    case 6: radio = Radio::kNav2; return !haldorLayout;
    default: return false;
  }
}

void RunRadioRole(SwitchHost& host, FamilyHost& family, Radio radio, std::int32_t id, std::int32_t switchNumber,
                  std::int32_t state) {
  if (state == 1) {
    RadioClosed(host, family, radio, switchNumber);
  } else {
    RadioOpened(host, family, radio, switchNumber);
  }
  family.ShowRadioPanel("4C5A");
  EndRadioEvent(host, NamesOf(radio).label, id, switchNumber, state);
}

void RunTransponder(SwitchHost& host, FamilyHost& family, std::int32_t id, std::int32_t switchNumber,
                    std::int32_t state) {
  if (state == 1) {
    TransponderClosed(family, host, switchNumber);
  } else if (switchNumber == 23) {
    // The selector rests at 0 when switch 23 opens; opening switch 24 leaves it unchanged.
    family.XpndrSelector() = 0;
  }
  // This function is not told the board's model, so both transponder panels are refreshed.
  family.ShowRadioPanel("3305");
  family.ShowRadioPanel("3402");
  EndRadioEvent(host, "XPNDR - Input: ", id, switchNumber, state);
}

// role indexes the label table directly and must be 0 to 3.
void RunMulticom(SwitchHost& host, FamilyHost& family, std::int32_t role, const std::string& model, std::int32_t id,
                 std::int32_t switchNumber, std::int32_t state) {
  static const char* const kLabels[] = {"CPT MULTICOM - Input: ", "FO MULTICOM - Input: ", "OBS1 MULTICOM - Input: ",
                                        "OBS2 MULTICOM - Input: "};
  const bool haldorLayout = HasModelCode(model, "3401");
  MulticomSwitch(host, family, haldorLayout, family.MulticomMode(role), switchNumber, state);
  // Openings count as activity too, while the panel below is refreshed on closings only.
  family.MarkMulticomActivity(fw::TickCount());
  if (state == 1) family.ShowRadioPanel(haldorLayout ? "3401" : "3318");
  EndRadioEvent(host, kLabels[role], id, switchNumber, state);
}

}  // namespace aircraft
