// The mode-control windows as one table: for each panel variant the windows its knobs step (where they lie, the
// range each value keeps, wrap or clamp, how far a detent moves it), and for each aircraft the unit its Mach
// number is held in and the form each model shows it in. The knobs (mcp_knobs.cpp) step and write the windows
// by it; the aircraft's values (panel_update.h) are scaled by it and the 7-segment pass
// (controller/app/mcp_windows.cpp) shows them by it, so a stepped value and a reloaded one read alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "controller/aircraft/knob_acceleration.h"

namespace aircraft {

// The mode-control panel variants as the switch tables and knobs tell them apart: one per model, and the
// CTRL MCP (330A) once per aircraft. 330F is the HALDOR 737, 3311 the MX 737, 3404 the HALDOR-VDK, 3310 the
// ELVL, 3403 the HALDOR 777 and 3327 the MX 777.
enum class McpPanel { kCtrl737, kCtrl777, kHaldor737, kMx737, kHaldorVdk, kElvl, kHaldor777, kMx777 };
inline constexpr int kMcpPanelCount = 8;

// The panel variant of a mode-control model code with the aircraft selected.
McpPanel McpPanelOf(std::string_view model, bool is777);

// Whether a value moved past an end stops there or comes round by a full turn of 360.
enum class Bound : std::uint8_t { kClamp, kWrap };

struct WindowRange {
  std::int32_t low;
  std::int32_t high;
  Bound bound;

  // The value moved by delta, brought back into the range: clamped, or one turn added or taken away.
  std::int32_t Moved(std::int32_t value, std::int64_t delta) const;
};

// ---- Mach -------------------------------------------------------------------------------------------------------

// The parts of one Mach a Mach value counts: the 737 holds hundredths, the 777 thousandths (the add-on's
// speed times this, as the aircraft link fills the window values).
enum class MachUnit : std::int32_t { kHundredths = 100, kThousandths = 1000 };
MachUnit MachUnitOf(bool is777);
constexpr std::int32_t PartsPerMach(MachUnit unit) { return static_cast<std::int32_t>(unit); }

// The Mach window's range (0.30 to 0.87, clamped) and the step of one detent (one hundredth), in the unit.
WindowRange MachRange(MachUnit unit);
std::int32_t MachDetent(MachUnit unit);

// How a model shows Mach: "0." and two digits of hundredths ("0.81"), or three digits of thousandths with
// the point segment after them lit ("810").
enum class MachForm : std::uint8_t { kPointTwoDigits, kThreeDigits };
// The VDK 777 MX (3327) shows three digits, the HALDOR 777 (3403) as its USE_3_DIGIT_MACH setting says,
// every other model two.
MachForm MachFormOf(std::string_view model, bool threeDigitSetting);

// A Mach window as a model shows it: the text from the window's first digit, and the point LED the 777
// layout sets with it (LED 24, the point of digit 3), on or off; no point LED on the 737 layout.
struct MachShown {
  std::string text;
  std::optional<bool> point_lit;
  bool operator==(const MachShown&) const = default;
};
inline constexpr std::int32_t kMachPointLed = 24;
// The Mach window of the model for value, Mach in unit. A value the window cannot hold whole gives a longer
// text, which the window cuts to its leading digits.
MachShown MachWindowText(std::string_view model, bool threeDigitSetting, MachUnit unit, std::int32_t value);

// ---- The knobs' windows per panel variant ---------------------------------------------------------------------

// The altitude knob: how far a detent moves the window and how many clicks it turns the aircraft's knob.
enum class AltitudeStep : std::uint8_t {
  kAccelerated,  // s clicks by the panel's acceleration, 100 feet each
  kChangeUnit,   // one click, the window 1000 feet while the aircraft's change unit is set and 100 otherwise
};

// The course windows' first digits (0: the panel shows no course, its knobs only send) and range.
struct CourseWindows {
  std::int32_t first_digit;
  std::int32_t second_digit;
  WindowRange range;
};

struct SpeedWindow {
  Acceleration acceleration;
  // The window in knots: its first digit and what goes before the digits there (a blank on the panels whose
  // digit 5 holds the flash character).
  std::int32_t ias_digit;
  const char* ias_lead;
  WindowRange ias;
  std::int32_t mach_digit;
  // What the knob writes while the add-on closes the speed window, and where.
  const char* closed_text;
  std::int32_t closed_digit;
};

struct HeadingWindow {
  Acceleration acceleration;
  WindowRange range;
};

struct AltitudeWindow {
  AltitudeStep step;
  Acceleration acceleration;  // kAccelerated only
  bool shown;                 // false: the panel shows no altitude (its knob only sends)
  WindowRange range;
};

// How the vertical-speed knob steps: the 737's 50 ft/min near zero and 100 beyond 1000 (or 100 throughout), or
// the 777's 100 ft/min or 0.1 degree as the VS/FPA selector says, shown only while the add-on's V/S lamp is lit.
enum class VerticalSpeedRule : std::uint8_t { kNone, k737, k737Hundreds, k777 };
// How the window shows it: five characters with the sign before the digits ("  -50"), or the sign on the
// minus segment of the first digit and four digits after it ("-0050").
enum class VerticalSpeedForm : std::uint8_t { kSpaced, kMinusSegment };

struct VerticalSpeedWindow {
  VerticalSpeedRule rule;
  VerticalSpeedForm form;
  std::int32_t first_digit;
  WindowRange range;
};

struct KnobWindows {
  CourseWindows course;
  SpeedWindow speed;
  HeadingWindow heading;
  AltitudeWindow altitude;
  VerticalSpeedWindow vertical_speed;
};
inline constexpr std::int32_t kHeadingDigit = 9;
inline constexpr std::int32_t kAltitudeDigit = 12;
inline constexpr std::int32_t kFeetPerAltitudeClick = 100;

const KnobWindows& KnobWindowsOf(McpPanel panel);

}  // namespace aircraft
