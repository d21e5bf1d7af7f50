// The knobs of the mode-control panels: each detent steps the form's window value, writes the predicted
// window on the panel at once and sends the knob's command.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "controller/aircraft/command_tables.h"
#include "controller/aircraft/knob_acceleration.h"
#include "controller/aircraft/mcp_panels.h"
#include "framework/rtl/arith.h"

namespace aircraft {

namespace {

std::string Digits(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

const char* Sign(Direction d, const char* decrease, const char* increase) {
  return d == Direction::kDecrease ? decrease : increase;
}

std::int64_t Toward(Direction d, std::int64_t amount) { return d == Direction::kDecrease ? -amount : amount; }

// The knob command name + "DECREASE=" or "INCREASE=" with the value that turns the aircraft's knob by clicks in
// the selected aircraft's unit for it; the count itself for a command the aircraft has no rotation of (its
// translation drops it).
void SendKnobCommand(McpEvent& e, const std::string& name, Direction direction, KnobClicks clicks) {
  const std::string command = name + Sign(direction, "DECREASE", "INCREASE");
  const std::int64_t value = RotationValue(e.host.Is777Selected(), command, clicks).value_or(clicks.count);
  e.host.SendCommand(command + "=" + std::to_string(value));
}

KnobClicks DetentClicks(McpEvent& e, Knob knob, Direction direction, Acceleration variant, const KnobTuning& tuning) {
  return {KnobDetentStep(e.host.Mcp(), knob, static_cast<int>(direction), e.now, variant, tuning)};
}

}  // namespace

void CourseDetent(McpEvent& e, bool first, Direction direction) {
  McpSwitchState& mcp = e.host.Mcp();
  const KnobWindows& rules = KnobWindowsOf(e.panel);
  const KnobClicks s = DetentClicks(e, first ? Knob::kCourseFirst : Knob::kCourseSecond, direction, Acceleration::kA,
                                    e.host.Tuning().course);
  const std::int32_t digit = first ? rules.course.first_digit : rules.course.second_digit;
  if (digit != 0) {
    std::int32_t& window = first ? mcp.window_course_cpt : mcp.window_course_fo;
    window = rules.course.range.Moved(window, Toward(direction, s.count));
    e.host.SevenSegmentSet(e.session, Digits("%03lld", window), digit);
  }
  SendKnobCommand(e, first ? "NAV1_RADIO_COURSE_" : "NAV2_RADIO_COURSE_", direction, s);
}

void SpeedDetent(McpEvent& e, Direction direction) {
  McpSwitchState& mcp = e.host.Mcp();
  const McpReadback aircraft = e.host.Readback();
  const KnobWindows& rules = KnobWindowsOf(e.panel);
  const McpTuning tuning = e.host.Tuning();
  const KnobClicks s = DetentClicks(e, Knob::kSpeed, direction, rules.speed.acceleration, tuning.speed);
  if (aircraft.ias_open && !aircraft.mach_mode) {
    mcp.window_ias = rules.speed.ias.Moved(mcp.window_ias, Toward(direction, s.count));
    e.host.SevenSegmentSet(e.session, rules.speed.ias_lead + Digits("%03lld", mcp.window_ias), rules.speed.ias_digit);
  }
  if (aircraft.mach_mode) {
    // Mach moves by one hundredth per detent, however fast the knob turns, in the aircraft's unit, and shows as
    // the 7-segment pass shows it on this model.
    const MachUnit unit = MachUnitOf(e.host.Is777Selected());
    mcp.window_mach = MachRange(unit).Moved(mcp.window_mach, Toward(direction, MachDetent(unit)));
    const MachShown shown = MachWindowText(e.model, tuning.three_digit_mach, unit, mcp.window_mach);
    e.host.SevenSegmentSet(e.session, shown.text, rules.speed.mach_digit);
    if (shown.point_lit) e.host.LedSet(e.session, kMachPointLed, *shown.point_lit);
  }
  if (!aircraft.ias_open) e.host.SevenSegmentSet(e.session, rules.speed.closed_text, rules.speed.closed_digit);
  SendKnobCommand(e, "MCP_SPEED_", direction, s);
}

void HeadingDetent(McpEvent& e, Direction direction) {
  McpSwitchState& mcp = e.host.Mcp();
  const KnobWindows& rules = KnobWindowsOf(e.panel);
  const KnobClicks s = DetentClicks(e, Knob::kHeading, direction, rules.heading.acceleration, e.host.Tuning().heading);
  mcp.window_heading = rules.heading.range.Moved(mcp.window_heading, Toward(direction, s.count));
  e.host.SevenSegmentSet(e.session, Digits("%03lld", mcp.window_heading), kHeadingDigit);
  SendKnobCommand(e, "MCP_HDG_", direction, s);
}

void AltitudeDetent(McpEvent& e, Direction direction) {
  McpSwitchState& mcp = e.host.Mcp();
  const KnobWindows& rules = KnobWindowsOf(e.panel);
  KnobClicks s{1};
  std::int64_t feet = kFeetPerAltitudeClick;
  if (rules.altitude.step == AltitudeStep::kChangeUnit) {
    // No acceleration: one click of the aircraft's knob, which the change unit makes 1000 or 100 feet.
    if (e.host.Readback().alt_change_unit) feet = 10 * kFeetPerAltitudeClick;
  } else {
    s = DetentClicks(e, Knob::kAltitude, direction, rules.altitude.acceleration, e.host.Tuning().altitude);
    feet = kFeetPerAltitudeClick * s.count;
  }
  if (rules.altitude.shown) {
    mcp.window_altitude = rules.altitude.range.Moved(mcp.window_altitude, Toward(direction, feet));
    e.host.SevenSegmentSet(e.session, Digits("%5lld", mcp.window_altitude), kAltitudeDigit);
  }
  SendKnobCommand(e, "MCP_ALTITUDE_", direction, s);
}

namespace {

// The vertical speed in the form the 7-segment pass shows it on this panel.
void ShowVerticalSpeed(McpEvent& e, const VerticalSpeedWindow& window, std::int32_t vs) {
  if (window.form == VerticalSpeedForm::kSpaced) {
    e.host.SevenSegmentSet(e.session, Digits("%5lld", vs), window.first_digit);
    return;
  }
  // The first digit's segments are LEDs 8(k-1)+1 to 8(k-1)+8, the seventh its minus sign.
  const std::int32_t firstLed = 8 * (window.first_digit - 1) + 1;
  if (vs < 0) {
    e.host.LedSet(e.session, firstLed + 6, true);
  } else {
    for (std::int32_t led = firstLed; led < firstLed + 8; ++led) e.host.LedSet(e.session, led, false);
  }
  e.host.SevenSegmentSet(e.session, Digits("%04lld", std::abs(vs)), window.first_digit + 1);
}

// The 737 rule: fifty feet a minute near zero, a hundred beyond a thousand (or a hundred throughout).
void VerticalSpeed737(McpEvent& e, const VerticalSpeedWindow& window, Direction direction) {
  std::int32_t& vs = e.host.Mcp().window_vs;
  const bool hundreds = window.rule == VerticalSpeedRule::k737Hundreds;
  std::int32_t step = 100;
  if (direction == Direction::kDecrease) {
    if (!hundreds && vs > -1000 && vs <= 1000) step = 50;
  } else if (!hundreds && vs >= -1000 && vs < 1000) {
    step = 50;
  }
  vs = window.range.Moved(vs, Toward(direction, step));
  ShowVerticalSpeed(e, window, vs);
}

// The 777 rule: the window follows the VS/FPA selector and the add-on's VS lamp.
void VerticalSpeed777(McpEvent& e, const VerticalSpeedWindow& window, Direction direction) {
  McpSwitchState& mcp = e.host.Mcp();
  const McpReadback aircraft = e.host.Readback();
  const std::int32_t firstDigit = window.first_digit;
  if (aircraft.vs_fpa_mode) {
    mcp.window_fpa = std::clamp(mcp.window_fpa + (direction == Direction::kDecrease ? -0.1 : 0.1), -99.0, 99.0);
    if (!aircraft.vs_lamp) {
      e.host.SevenSegmentSet(e.session, "     ", firstDigit);
      return;
    }
    std::string text = "  ";
    if (mcp.window_fpa > 0) text += " ";
    const double tenths = static_cast<double>(fw::Round(mcp.window_fpa * 10));
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", tenths * 0.1);
    text += number;
    if (std::fabs(mcp.window_fpa) < 0.05) text = "   0.0";
    e.host.SevenSegmentSet(e.session, text.substr(0, 6), firstDigit);
    return;
  }
  mcp.window_vs = window.range.Moved(mcp.window_vs, Toward(direction, 100));
  if (!aircraft.vs_lamp) {
    e.host.SevenSegmentSet(e.session, "     ", firstDigit);
    return;
  }
  ShowVerticalSpeed(e, window, mcp.window_vs);
}

}  // namespace

void VerticalSpeedDetent(McpEvent& e, Direction direction) {
  const VerticalSpeedWindow& window = KnobWindowsOf(e.panel).vertical_speed;
  switch (window.rule) {
    case VerticalSpeedRule::k777: VerticalSpeed777(e, window, direction); break;
    case VerticalSpeedRule::k737:
    case VerticalSpeedRule::k737Hundreds: VerticalSpeed737(e, window, direction); break;
    case VerticalSpeedRule::kNone: break;
  }
  SendKnobCommand(e, "MCP_VERTICAL_SPEED_", direction, KnobClicks{1});
}

}  // namespace aircraft
