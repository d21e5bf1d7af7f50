/*
 * Turns the aircraft's radio readings and the form's edited values into digits and lamps for the
 * radio, multicom and transponder boards. Each Write routine looks at aircraft_power first: at 0
 * it blanks the windows, puts its lamps out and returns before the role counts. With power on, a
 * board without a role gets no new window text. On the boards, active VHF frequencies come from
 * binary-coded-decimal words, while standby ones come from the working copies as plain numbers.
 * WriteMulticomPanel passes the mode to one of two layouts and returns its status text.
 */
#include "controller/app/radio_outputs.h"

#include <iterator>

#include "framework/rtl/floattext.h"
#include "framework/rtl/intconv.h"

namespace trelvik {

namespace {

using aircraft::Radio;

// Written from digit 1, the blanks run over both multicom windows, which start at digits 1 and 7.
constexpr const char* kBlank13 = "             ";

// The enumerator's value is the array position. The VHF radios must stay at 0 to 3 to fit the
// panel's four-entry arrays; the ADF arrays are reached by subtracting kAdf1.
std::size_t Index(Radio radio) { return static_cast<std::size_t>(radio); }

// Precision counts significant digits and decimals those after the point: 5 and 2 leave three
// digits in front, as in 118.45.
std::string Fixed(double value, int precision, int decimals) {
  return fw::FloatToStrF(value, fw::ffFixed, precision, decimals);
}

// An ADF window of the radio panel: one decimal, zeros in front up to six characters ("0350.5").
std::string AdfWindowText(double khz) {
  std::string text = Fixed(khz, 15, 1);
  while (text.size() <= 5) text = "0" + text;
  return text;
}

// An ADF window of the multicom: at least four characters with zeros, then blanks in front up to seven.
std::string MulticomAdfText(double khz, int precision) {
  // For 0 kHz the text goes from "0.0" to "00.0" and then to "   00.0"; for 350.5 only two blanks
  // are added.
  std::string text = Fixed(khz, precision, 1);
  while (text.size() <= 3) text = "0" + text;
  while (text.size() <= 6) text = " " + text;
  return text;
}

void Lines(OutputSink& sink, std::int32_t session, int line9, int line10, int line11) {
  sink.DatalineSet(session, 9, static_cast<std::uint8_t>(line9));
  sink.DatalineSet(session, 10, static_cast<std::uint8_t>(line10));
  sink.DatalineSet(session, 11, static_cast<std::uint8_t>(line11));
}

// A point shares the digit before it, so "118.450" fills six digits and the standby text can start
// at digit 7.
void RadioWindows(OutputSink& sink, std::int32_t session, const std::string& active, const std::string& standby) {
  sink.SevenSegmentSet(session, active.c_str(), 1);
  sink.SevenSegmentSet(session, standby.c_str(), 7);
}

// A VHF radio in the multicom's windows: the aircraft's active frequency and the working standby copy.
void VhfWindows(OutputSink& sink, std::int32_t session, Radio radio, const PanelState& panel,
                const RadioWorkingValues& working) {
  RadioWindows(sink, session, BcdFrequencyText(panel.vhf_active_bcd[Index(radio)], 3),
          Fixed(working.standby[Index(radio)], 6, 3));
}

// One mode of the HALDOR multicom 3401: what its windows show, its data lines 9 to 11 and the status text.
struct HaldorMode {
  enum Show { kBlank, kVhf, kAdf, kFixed } show;
  Radio radio;          // kVhf
  const char* active;   // kFixed
  const char* standby;  // kFixed
  int line9, line10, line11;
  const char* status;
};

const HaldorMode kHaldor737[] = {
    {HaldorMode::kBlank, Radio::kCom1, nullptr, nullptr, 0, 0, 0, "MultiCom OFF"},
    {HaldorMode::kVhf, Radio::kCom1, nullptr, nullptr, 0, 1, 1, "MultiCom COM1"},
    {HaldorMode::kVhf, Radio::kCom2, nullptr, nullptr, 1, 0, 1, "MultiCom COM2"},
    {HaldorMode::kAdf, Radio::kAdf1, nullptr, nullptr, 0, 0, 1, "MultiCom ADF"},
    {HaldorMode::kVhf, Radio::kNav1, nullptr, nullptr, 1, 1, 0, "MultiCom NAV1"},
    {HaldorMode::kVhf, Radio::kNav2, nullptr, nullptr, 0, 1, 0, "MultiCom NAV2"},
};

// A mode has the same data lines as in the 737 table but not always the same radio: COM2 is mode 2
// there and mode 3 here.
const HaldorMode kHaldor777[] = {
    {HaldorMode::kBlank, Radio::kCom1, nullptr, nullptr, 0, 0, 0, "MultiCom OFF"},
    {HaldorMode::kVhf, Radio::kCom1, nullptr, nullptr, 0, 1, 1, "MultiCom COM1"},
    {HaldorMode::kFixed, Radio::kCom1, "dA7A  ", "136.850", 1, 0, 1, "MultiCom ADF"},
    {HaldorMode::kVhf, Radio::kCom2, nullptr, nullptr, 0, 0, 1, "MultiCom COM2"},
    {HaldorMode::kFixed, Radio::kCom1, "------", "------", 1, 1, 0, "MultiCom NAV1"},
    {HaldorMode::kFixed, Radio::kCom1, "------", "------", 0, 1, 0, "MultiCom NAV2"},
    {HaldorMode::kFixed, Radio::kCom1, "------", "------", 1, 0, 0, "MultiCom Blank"},
};

// set_multicom_outputs: the HALDOR multicom 3401.
std::optional<std::string> WriteHaldorMulticom(std::int32_t session, std::int32_t mode, bool is777,
                                               const PanelState& panel, const RadioWorkingValues& working,
                                               OutputSink& sink) {
  const auto modes = static_cast<std::int32_t>(is777 ? std::size(kHaldor777) : std::size(kHaldor737));
  // The limit follows the table in use, so mode 6 is valid only for the 777. A mode outside it
  // leaves windows and data lines as they were.
  if (mode < 0 || mode >= modes) return std::nullopt;
  const HaldorMode& row = (is777 ? kHaldor777 : kHaldor737)[mode];
  switch (row.show) {
    case HaldorMode::kBlank: sink.SevenSegmentSet(session, kBlank13, 1); break;
    case HaldorMode::kVhf: VhfWindows(sink, session, row.radio, panel, working); break;
    case HaldorMode::kAdf:
      RadioWindows(sink, session, MulticomAdfText(panel.adf_active[0], 5),
              MulticomAdfText(working.standby[Index(Radio::kAdf1)], 4));
      break;
    case HaldorMode::kFixed: RadioWindows(sink, session, row.active, row.standby); break;
  }
  Lines(sink, session, row.line9, row.line10, row.line11);
  return row.status;
}

// set_multicom_outputs_747: the 747 radio management panel 3318 in role 0..3.
std::optional<std::string> Write747Multicom(std::int32_t session, int role, const std::array<std::int32_t, 4>& modes,
                                            const PanelState& panel, const RadioWorkingValues& working,
                                            OutputSink& sink) {
  // Each role's own radio: captain VHF L (1), first officer VHF R (2), the observers VHF C (3).
  const std::int32_t own = role == 0 ? 1 : role == 1 ? 2 : 3;
  const std::int32_t mode = modes[static_cast<std::size_t>(role)];
  // Lamp 97 lights when this role listens to another radio or another role has taken this role's
  // own. With modes 2, 2, 3, 0 it lights for the captain (mode 2, own 1) and for the first officer
  // (the captain is on 2 too), but not for role 2.
  bool offSide = mode != own;
  for (int other = 0; other < 4; ++other) {
    if (other != role && modes[static_cast<std::size_t>(other)] == own) offSide = true;
  }
  sink.LedSet(session, 97, offSide ? 1 : 0);
  static const char* const kTexts[] = {"MultiCom OFF", "MultiCom VHF L", "MultiCom VHF R", "MultiCom VHF C",
                                       "MultiCom HF1",  "MultiCom AM",    "MultiCom HF2"};
  // Lamp 97 has already been written by now; the windows and mode lamps keep their state for a
  // mode out of range.
  if (mode < 0 || mode > 6) return std::nullopt;
  switch (mode) {
    case 0: sink.SevenSegmentSet(session, kBlank13, 1); break;
    case 1: VhfWindows(sink, session, Radio::kCom1, panel, working); break;
    case 2: VhfWindows(sink, session, Radio::kCom2, panel, working); break;
    case 3: RadioWindows(sink, session, "dA7A  ", "136.850"); break;
    default: RadioWindows(sink, session, "------", "------"); break;
  }
  // Modes 1 to 6 light one lamp of 98 to 103 and clear the other five; mode 0 clears all six.
  for (std::int32_t lamp = 1; lamp <= 6; ++lamp) sink.LedSet(session, 97 + lamp, lamp == mode ? 1 : 0);
  return kTexts[mode];
}

}  // namespace

double BcdFrequency(std::uint32_t word) {
  // The word leaves out the leading 1 of the hundreds, and its hexadecimal digits are the decimal
  // ones: 0x1845 becomes "11845", then 118.45. The width of 4 keeps leading zeros, so 0x0805 gives
  // 108.05 and not 18.05.
  std::string text = "1" + fw::IntToHex(word, 4);
  while (text.size() < 5) text += "0";
  double value = 0;
  // A word with hexadecimal letters is no frequency; it reads as 0.
  if (!fw::TryStrToFloat(text, value)) return 0;
  return value * 0.01;
}

std::string BcdFrequencyText(std::uint32_t word, int decimals) {
  return Fixed(BcdFrequency(word), decimals + 3, decimals);
}

std::array<std::string, 7> RadioStatusLines(const PanelState& panel, const RadioWorkingValues& working,
                                            bool multicomActivity) {
  static const char* const kVhfNames[] = {"COM1 Freq: ", "COM2 Freq: ", "NAV1 Freq: ", "NAV2 Freq: "};
  std::array<std::string, 7> lines;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string standby = multicomActivity ? Fixed(working.standby[i], 5, 2)
                                                 : BcdFrequencyText(panel.vhf_standby_bcd[i], 2);
    lines[i] = kVhfNames[i] + BcdFrequencyText(panel.vhf_active_bcd[i], 2) + "  " + standby;
  }
  // The ADF standby values come from the aircraft's readings whatever multicomActivity says,
  // unlike the VHF ones above.
  for (std::size_t i = 0; i < 2; ++i) {
    lines[4 + i] = std::string(i == 0 ? "ADF1 Freq: " : "ADF2 Freq: ") + Fixed(panel.adf_active[i], 15, 1) + "  " +
                   Fixed(panel.adf_standby[i], 15, 1);
  }
  lines[6] = "XPNDR: " + std::to_string(panel.transponder_code) + "  Mode: " + std::to_string(panel.transponder_mode);
  return lines;
}

void WriteRadioPanel(std::int32_t session, std::optional<Radio> role, const PanelState& panel,
                     const RadioWorkingValues& working, OutputSink& sink) {
  if (panel.aircraft_power == 0) {
    sink.SevenSegmentSet(session, "          ", 1);
    sink.LedSet(session, 81, 0);
    return;
  }
  if (role) {
    const std::size_t i = Index(*role);
    const bool adf = *role == Radio::kAdf1 || *role == Radio::kAdf2;
    std::string active, standby;
    if (working.test[i]) {
      // A pressed test button puts the same eights in both windows instead of the frequencies.
      active = standby = *role == Radio::kAdf1 ? "8888.8" : "888.88";
    } else if (adf) {
      // Both ADF windows keep their leading zero, so the digits stay in their places.
      active = AdfWindowText(panel.adf_active[i - Index(Radio::kAdf1)]);
      standby = AdfWindowText(working.standby[i]);
    } else {
      active = BcdFrequencyText(panel.vhf_active_bcd[i], 2);
      standby = Fixed(working.standby[i], 5, 2);
    }
    sink.SevenSegmentSet(session, active.c_str(), 1);
    // Each window has five digits here, not the multicom's six, so the standby text starts at
    // digit 6.
    sink.SevenSegmentSet(session, standby.c_str(), 6);
  }
  // Lamp 81 follows the power alone: it lights on a board without a role too.
  sink.LedSet(session, 81, 1);
}

std::optional<std::string> WriteMulticomPanel(std::int32_t session, bool haldorLayout, std::optional<int> role,
                                              const std::array<std::int32_t, 4>& modes, bool is777,
                                              const PanelState& panel, const RadioWorkingValues& working,
                                              OutputSink& sink) {
  if (panel.aircraft_power == 0) {
    sink.SevenSegmentSet(session, kBlank13, 1);
    for (std::int32_t led = 97; led <= 120; ++led) sink.LedSet(session, led, 0);
    return std::nullopt;
  }
  std::optional<std::string> status;
  if (role) {
    // The role indexes the four modes unchecked, so it must be 0 to 3. The 747 layout takes all
    // the modes because its lamp 97 compares the roles.
    status = haldorLayout
                 ? WriteHaldorMulticom(session, modes[static_cast<std::size_t>(*role)], is777, panel, working, sink)
                 : Write747Multicom(session, *role, modes, panel, working, sink);
  }
  // Lamps below 105 are left out, since the 747 layout uses 97 to 103 for its own states.
  for (std::int32_t led = 105; led <= 120; ++led) sink.LedSet(session, led, 1);
  return status;
}

void WriteTransponderPanel(std::int32_t session, bool inRole, const PanelState& panel, const std::string& codeEntry,
                           bool blankCode, OutputSink& sink) {
  if (panel.aircraft_power == 0) {
    sink.SevenSegmentSet(session, "    ", 2);
    for (std::int32_t led = 41; led <= 49; ++led) sink.LedSet(session, led, 0);
    return;
  }
  // This comes after the power check, so a board out of the role still goes dark, but nothing here
  // lights it again.
  if (!inRole) return;
  sink.SevenSegmentSet(session, blankCode ? "    " : codeEntry.c_str(), 2);
  for (std::int32_t led = 41; led <= 49; ++led) sink.LedSet(session, led, 1);
}

}  // namespace trelvik
