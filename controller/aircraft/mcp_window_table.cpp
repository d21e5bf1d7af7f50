/*
 * Describes each panel variant's windows as constant data and turns Mach values into window text.
 * A model code and the aircraft choice give a McpPanel, which selects one KnobWindows row; a
 * knob's new value then comes from the Moved method of that row's ranges. Mach is handled apart
 * from the rows: its limits, step and text are derived from a MachUnit, which must be the unit the
 * value is held in. Nothing here changes at run time.
 */
#include "controller/aircraft/mcp_window_table.h"

#include <algorithm>
#include <cstdio>

namespace aircraft {

namespace {

constexpr WindowRange kIasWindow{100, 360, Bound::kClamp};
constexpr WindowRange kAltitudeTo43000{0, 43000, Bound::kClamp};

constexpr CourseWindows kBothCourses{1, 22, {0, 359, Bound::kWrap}};
// The 777 panels have no course knobs; the ELVL's only send.
constexpr CourseWindows kNoCourseWindow{0, 0, {0, 359, Bound::kWrap}};

// The speed after the flash character at digit 5; closed, that character alone blanked or the whole window.
constexpr SpeedWindow kSpeedAfterFlash{Acceleration::kA, 5, " ", kIasWindow, 6, " ", 5};
// Four blanks from digit 5 clear digits 5 to 8, the flash character and the three speed digits.
constexpr SpeedWindow kSpeedAfterFlashAllBlanked{Acceleration::kA, 5, " ", kIasWindow, 6, "    ", 5};
// The CTRL MCP with the 777: its speed digits from 6, and only they blanked (the course digits stay as they are).
constexpr SpeedWindow kSpeedCtrl777{Acceleration::kB, 6, "", kIasWindow, 6, "   ", 6};
constexpr SpeedWindow kSpeedWindow777{Acceleration::kG, 1, "", kIasWindow, 1, "    ", 1};

constexpr HeadingWindow kHeading737{Acceleration::kH, {0, 359, Bound::kWrap}};
// North reads 360 here and 0 on kHeading737: one degree up from 360 gives 361, which wraps to 1,
// and one down from 1 gives 0, which wraps to 360.
constexpr HeadingWindow kHeadingCtrl777{Acceleration::kH40, {1, 360, Bound::kWrap}};
constexpr HeadingWindow kHeading777{Acceleration::kG, {1, 360, Bound::kWrap}};
constexpr HeadingWindow kHeadingElvl{Acceleration::kE, {1, 359, Bound::kWrap}};

constexpr AltitudeWindow kAltitude737{AltitudeStep::kAccelerated, Acceleration::kA, true, kAltitudeTo43000};
constexpr AltitudeWindow kAltitudeUnshown{AltitudeStep::kAccelerated, Acceleration::kA, false, kAltitudeTo43000};
// The acceleration is only a filler, since kChangeUnit moves one click per detent.
constexpr AltitudeWindow kAltitudeCtrl777{AltitudeStep::kChangeUnit, Acceleration::kA, true, {0, 50000, Bound::kClamp}};
constexpr AltitudeWindow kAltitude777{AltitudeStep::kAccelerated, Acceleration::kG, true, kAltitudeTo43000};

constexpr WindowRange kFeetPerMinute{-7900, 6000, Bound::kClamp};
constexpr VerticalSpeedWindow kVerticalSpeed737{VerticalSpeedRule::k737, VerticalSpeedForm::kSpaced, 17,
                                                kFeetPerMinute};
constexpr VerticalSpeedWindow kVerticalSpeedCtrl737{VerticalSpeedRule::k737, VerticalSpeedForm::kMinusSegment, 17,
                                                    kFeetPerMinute};
constexpr VerticalSpeedWindow kVerticalSpeedCtrl777{VerticalSpeedRule::k777, VerticalSpeedForm::kMinusSegment, 17,
                                                    kFeetPerMinute};
constexpr VerticalSpeedWindow kVerticalSpeedUnshown{VerticalSpeedRule::kNone, VerticalSpeedForm::kSpaced, 0,
                                                    kFeetPerMinute};
constexpr VerticalSpeedWindow kVerticalSpeedHaldor777{VerticalSpeedRule::k737Hundreds, VerticalSpeedForm::kMinusSegment,
                                                      4, kFeetPerMinute};
constexpr VerticalSpeedWindow kVerticalSpeedMx777{VerticalSpeedRule::k777, VerticalSpeedForm::kMinusSegment, 4,
                                                  kFeetPerMinute};

// In the order of McpPanel.
constexpr KnobWindows kKnobWindowsTable[kMcpPanelCount] = {
    {kBothCourses, kSpeedAfterFlashAllBlanked, kHeading737, kAltitude737, kVerticalSpeedCtrl737},          // kCtrl737
    {kNoCourseWindow, kSpeedCtrl777, kHeadingCtrl777, kAltitudeCtrl777, kVerticalSpeedCtrl777},            // kCtrl777
    {kBothCourses, kSpeedAfterFlash, kHeading737, kAltitude737, kVerticalSpeed737},                        // kHaldor737
    {kBothCourses, kSpeedAfterFlash, kHeading737, kAltitude737, kVerticalSpeed737},                        // kMx737
    {kBothCourses, kSpeedAfterFlash, kHeading737, kAltitude737, kVerticalSpeed737},                        // kHaldorVdk
    {kNoCourseWindow, kSpeedAfterFlashAllBlanked, kHeadingElvl, kAltitudeUnshown, kVerticalSpeedUnshown},  // kElvl
    {kNoCourseWindow, kSpeedWindow777, kHeading777, kAltitude777, kVerticalSpeedHaldor777},                // kHaldor777
    {kNoCourseWindow, kSpeedWindow777, kHeading777, kAltitude777, kVerticalSpeedMx777},                    // kMx777
};

// The width is a minimum, padded with zeros: 5 at width 2 gives "05", but 1000 at width 3 gives
// all four digits.
std::string MachDigits(std::int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
  return text;
}

}  // namespace

// The aircraft matters only for 330A. Any code not listed, not just 3327, ends as kMx777, so the
// caller must pass a mode-control model.
McpPanel McpPanelOf(std::string_view model, bool is777) {
  if (model == "330A") return is777 ? McpPanel::kCtrl777 : McpPanel::kCtrl737;
  if (model == "330F") return McpPanel::kHaldor737;
  if (model == "3311") return McpPanel::kMx737;
  if (model == "3404") return McpPanel::kHaldorVdk;
  if (model == "3310") return McpPanel::kElvl;
  if (model == "3403") return McpPanel::kHaldor777;
  return McpPanel::kMx777;
}

// The sum is taken in 64 bits so that a large delta cannot overflow before the limit applies.
// Clamped to 43000, 42900 plus 300 gives 43000; wrapped in 0 to 359, 358 plus 5 gives 3. Only one
// turn is corrected, so a wrapped delta must stay below 360 either way.
std::int32_t WindowRange::Moved(std::int32_t value, std::int64_t delta) const {
  std::int64_t moved = static_cast<std::int64_t>(value) + delta;
  if (bound == Bound::kClamp) return static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, low, high));
  if (moved < low) moved += 360;
  if (moved > high) moved -= 360;
  return static_cast<std::int32_t>(moved);
}

MachUnit MachUnitOf(bool is777) { return is777 ? MachUnit::kThousandths : MachUnit::kHundredths; }

// In thousandths a detent is 1000 / 100 = 10, giving 300 to 870; in hundredths it is 1, giving 30
// to 87.
WindowRange MachRange(MachUnit unit) {
  const std::int32_t hundredth = MachDetent(unit);
  return {30 * hundredth, 87 * hundredth, Bound::kClamp};
}

std::int32_t MachDetent(MachUnit unit) { return PartsPerMach(unit) / 100; }

MachForm MachFormOf(std::string_view model, bool threeDigitSetting) {
  if (model == "3327" || (model == "3403" && threeDigitSetting)) return MachForm::kThreeDigits;
  return MachForm::kPointTwoDigits;
}

// Scales in 64 bits and drops the remainder: 819 thousandths gives 81 and "0.81", while 81
// hundredths in three digits gives "810".
MachShown MachWindowText(std::string_view model, bool threeDigitSetting, MachUnit unit, std::int32_t value) {
  const bool layout777 = model == "3403" || model == "3327";
  const std::int64_t parts = PartsPerMach(unit);
  if (MachFormOf(model, threeDigitSetting) == MachForm::kThreeDigits) {
    return {MachDigits(static_cast<std::int64_t>(value) * 1000 / parts, 3), true};
  }
  MachShown shown{"0." + MachDigits(static_cast<std::int64_t>(value) * 100 / parts, 2), std::nullopt};
  // Switches the LED off explicitly, so a point lit by the three-digit form does not stay on; the
  // 737 layout leaves it unset.
  if (layout777) shown.point_lit = false;
  return shown;
}

// The enum value is the row index and is not checked, so table rows and McpPanel must change
// together.
const KnobWindows& KnobWindowsOf(McpPanel panel) { return kKnobWindowsTable[static_cast<std::size_t>(panel)]; }

}  // namespace aircraft
