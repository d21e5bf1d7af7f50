/*
 * Builds the digit texts of the mode-control panels and sends them to one board.
 * ReloadWindowFields copies the aircraft's values into the window fields, and WriteMcpWindows
 * later formats those fields with one of three layouts chosen by model code. Power, open windows
 * and display modes are read straight from the panel state, not from the fields. Texts pass
 * through the Windows helper, which fits them to their digits. The speed flash state belongs to
 * the caller and must be kept between passes, since its timing depends on the previous toggle.
 */
#include "controller/app/mcp_windows.h"

#include <cmath>
#include <limits>

#include "controller/app/number_text.h"
#include "controller/app/segment_window.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/floattext.h"

namespace trelvik {

namespace {

std::int32_t Magnitude(std::int32_t value) {
  // Negating the smallest 32-bit integer would overflow, so it is held at 2147483647.
  if (value == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
  return value < 0 ? -value : value;
}

// A course rounded half to even; false when it does not fit a window field.
bool CourseValue(double course, std::int32_t& value) {
  // The check has to precede the conversion, because converting NaN or an oversized double to an
  // integer is undefined. On failure value is left untouched. Halves go to the even neighbour: 2.5
  // gives 2 and 3.5 gives 4.
  if (!std::isfinite(course) || std::fabs(course) > 2147483647.0) return false;
  value = static_cast<std::int32_t>(fw::Round(course));
  return true;
}

// The panels' windows. The 737 layout's speed window holds the flash character on its first digit and the
// speed on the three after it.
constexpr SegmentWindow kWholePanel{1, 24};
// Each window is its first digit and its digit count: vertical speed {17, 5} takes digits 17 to
// 21, and the second course follows at 22. A changed width must not run into the next window.
constexpr SegmentWindow kCourseCaptain{1, 3};
constexpr SegmentWindow kSpeed737{5, 4};
constexpr SegmentWindow kSpeedFlash = kSpeed737.Head();
constexpr SegmentWindow kSpeedValue737 = kSpeed737.Tail();
constexpr SegmentWindow kHeading{aircraft::kHeadingDigit, 3};
constexpr SegmentWindow kAltitude{aircraft::kAltitudeDigit, 5};
constexpr SegmentWindow kVerticalSpeed737{17, 5};
constexpr SegmentWindow kCourseFirstOfficer{22, 3};
constexpr SegmentWindow kSpeed777{1, 3};
constexpr SegmentWindow kVerticalSpeed777{4, 5};

// Every window text of a pass goes out here, held to its window.
class Windows {
 public:
  Windows(OutputSink& sink, std::int32_t session) : sink_(sink), session_(session) {}
  void Text(const SegmentWindow& window, const std::string& text) {
    // Fitting matters for FlightPathAngleText, which returns six characters for windows of five
    // digits. The string is a temporary, so its pointer is good only until the sink call returns.
    sink_.SevenSegmentSet(session_, FitToWindow(text, window.digits).c_str(), window.first);
  }
  void Led(std::int32_t led, bool on) { sink_.LedSet(session_, led, on ? 1 : 0); }

 private:
  OutputSink& sink_;
  std::int32_t session_;
};

// The flash character at digit 5: "A" over the upper limits, "8" under the lower one, toggling with a
// blank every 250 ms.
void SpeedFlash(Windows& w, const PanelState& p, std::uint32_t now, SpeedFlashState& flash) {
  const double ias = p.mcp_ias;
  // Exceeding either upper limit is enough, and over takes precedence over under. The comparisons
  // are strict, so a speed exactly on a limit does not flash.
  const bool over = ias > p.ias_flash_above || ias > p.ias_flash_above2;
  const bool under = !over && ias < p.ias_flash_below;
  if (!over && !under) return w.Text(kSpeedFlash, " ");
  // The unsigned subtraction stays right when the tick count wraps: a last tick of 4294967196 and
  // a now of 100 give 200, not yet a toggle.
  if (now - flash.speed_flash_tick > 250) {
    flash.speed_flash_tick = now;
    // The flag is set when a toggle writes the blank and cleared when it writes the character, so
    // a true flag brings the character next.
    if (flash.speed_flash_shown) {
      flash.speed_flash_shown = false;
      w.Text(kSpeedFlash, over ? "A" : "8");
    } else {
      flash.speed_flash_shown = true;
      w.Text(kSpeedFlash, " ");
    }
  } else if (under) {
    w.Text(kSpeedFlash, " ");
  }
}

// The Mach window of the model as the speed knob writes it too.
aircraft::MachShown Mach(const std::string& model, const McpWindowFields& f, const WindowConditions& c) {
  return aircraft::MachWindowText(model, c.three_digit_mach, c.mach_unit, f.window_mach);
}

void Speed737(Windows& w, const std::string& model, const PanelState& p, const McpWindowFields& f,
              const WindowConditions& c, SpeedFlashState& flash) {
  // A closed window blanks all four digits, flash digit included, and returns before SpeedFlash,
  // so the flash state stands still meanwhile.
  if (p.mcp_ias_open == 0) return w.Text(kSpeed737, "    ");
  // The flash judges the airspeed even while the window shows Mach. It writes only the first
  // digit, so the value written next does not overwrite it.
  SpeedFlash(w, p, c.now, flash);
  if (p.mcp_mach_mode == 0) {
    w.Text(kSpeedValue737, int_to_str(f.window_ias, 3, "0"));
  } else {
    w.Text(kSpeedValue737, Mach(model, f, c).text);
  }
}

void Layout737(Windows& w, const std::string& model, const PanelState& p, const McpWindowFields& f,
               const WindowConditions& c, SpeedFlashState& flash) {
  // Courses, heading and airspeed are filled with zeros, altitude and vertical speed with blanks:
  // a course of 5 shows "005", an altitude of 800 shows "  800".
  w.Text(kCourseCaptain, int_to_str(f.window_course_cpt, 3, "0"));
  Speed737(w, model, p, f, c, flash);
  w.Text(kHeading, int_to_str(f.window_heading, 3, "0"));
  w.Text(kAltitude, int_to_str(f.window_altitude, 5, " "));
  w.Text(kVerticalSpeed737, p.mcp_vs_lamp == 0 ? "     " : int_to_str(f.window_vs, 5, " "));
  w.Text(kCourseFirstOfficer, int_to_str(f.window_course_fo, 3, "0"));
}

// The sign of a vertical speed on the minus segment of the window's first digit, the digits after it.
void SignedVerticalSpeed(Windows& w, std::int32_t vs, const SegmentWindow& window) {
  // For -700 the minus LED goes on and the four digits after it show "0700". For zero or more the
  // first digit is blanked and the LED switched off.
  if (vs < 0) {
    w.Led(window.MinusSegmentLed(), true);
  } else {
    w.Text(window.Head(), " ");
    w.Led(window.MinusSegmentLed(), false);
  }
  // The magnitude keeps a minus sign out of the text, since the LED already shows it.
  w.Text(window.Tail(), int_to_str(Magnitude(vs), 4, "0"));
}

void Layout330A(Windows& w, const PanelState& p, const McpWindowFields& f, const WindowConditions& c,
                SpeedFlashState& flash) {
  // A course of exactly 0.0 in the panel state is shown as 360; otherwise the rounded field is
  // shown.
  w.Text(kCourseCaptain, p.mcp_course_cpt == 0.0 ? "360" : int_to_str(f.window_course_cpt, 3, "0"));
  Speed737(w, "330A", p, f, c, flash);
  w.Text(kHeading, int_to_str(f.window_heading, 3, "0"));
  w.Text(kAltitude, int_to_str(f.window_altitude, 5, " "));
  // A dark V/S lamp blanks the window whatever the V/S or FPA mode is; the mode is asked only when
  // the lamp is lit.
  if (p.mcp_vs_lamp == 0) {
    w.Text(kVerticalSpeed737, "     ");
  } else if (p.mcp_vs_fpa_mode != 0) {
    w.Text(kVerticalSpeed737, FlightPathAngleText(p.mcp_fpa));
  } else {
    SignedVerticalSpeed(w, f.window_vs, kVerticalSpeed737);
  }
  w.Text(kHeading, int_to_str(f.window_heading, 3, "0"));
  w.Text(kAltitude, int_to_str(f.window_altitude, 5, " "));
  w.Text(kCourseFirstOfficer, p.mcp_course_fo == 0.0 ? "360" : int_to_str(f.window_course_fo, 3, "0"));
}

void Layout777(Windows& w, const std::string& model, const PanelState& p, const McpWindowFields& f,
               const WindowConditions& c) {
  // The 3327 shows the flight-path angle from the window fields, the 3403 the aircraft's own
  // value.
  const bool vdk = model == "3327";
  if (p.mcp_ias_open == 0) {
    w.Text(kSpeed777, "   ");
  } else if (p.mcp_mach_mode == 0) {
    w.Text(kSpeed777, int_to_str(f.window_ias, 3, "0"));
    // Airspeed has no decimal point, so the point left from a Mach display is put out here.
    w.Led(aircraft::kMachPointLed, false);
  } else {
    const aircraft::MachShown mach = Mach(model, f, c);
    w.Text(kSpeed777, mach.text);
    // A Mach result that says nothing about the point counts as unlit.
    w.Led(aircraft::kMachPointLed, mach.point_lit.value_or(false));
  }
  if (p.mcp_vs_lamp == 0) {
    w.Text(kVerticalSpeed777, "     ");
  } else if (p.mcp_vs_fpa_mode != 0) {
    w.Text(kVerticalSpeed777, FlightPathAngleText(vdk ? f.window_fpa : p.mcp_fpa));
  } else {
    SignedVerticalSpeed(w, f.window_vs, kVerticalSpeed777);
  }
  w.Text(kHeading, int_to_str(f.window_heading, 3, "0"));
  w.Text(kAltitude, int_to_str(f.window_altitude, 5, " "));
}

}  // namespace

void ReloadWindowFields(const PanelState& panel, McpWindowFields& fields) {
  // The result can be ignored because CourseValue writes the field only on success.
  CourseValue(panel.mcp_course_cpt, fields.window_course_cpt);
  fields.window_ias = panel.mcp_ias;
  fields.window_mach = panel.mcp_mach;
  fields.window_heading = panel.mcp_heading;
  fields.window_altitude = panel.mcp_altitude;
  fields.window_vs = panel.mcp_vs;
  fields.window_fpa = panel.mcp_fpa;
  CourseValue(panel.mcp_course_fo, fields.window_course_fo);
}

bool WriteMcpWindows(const std::string& model, std::int32_t session, const PanelState& panel,
                     const McpWindowFields& fields, const WindowConditions& conditions, SpeedFlashState& flash,
                     OutputSink& sink) {
  const bool layout737 = model == "330F" || model == "3311" || model == "3404" || model == "3310";
  const bool layout777 = model == "3327" || model == "3403";
  // Unknown models leave before anything is written. The 330A is in neither group and gets its
  // layout from the last branch below, so a model newly accepted here needs a branch of its own.
  if (!layout737 && !layout777 && model != "330A") return false;
  // Comes before the power check, so the lamp test also runs on an unpowered aircraft; the flash
  // state is not touched.
  if (conditions.family_test) {
    sink.LedTest(session, conditions.phase);
    return true;
  }
  Windows windows(sink, session);
  if (panel.aircraft_power == 0) {
    windows.Text(kWholePanel, std::string(24, ' '));
  } else if (layout737) {
    Layout737(windows, model, panel, fields, conditions, flash);
  } else if (layout777) {
    Layout777(windows, model, panel, fields, conditions);
  } else {
    Layout330A(windows, panel, fields, conditions, flash);
  }
  return true;
}

std::string FlightPathAngleText(double angle) {
  if (!std::isfinite(angle) || std::fabs(angle) > 1e9) return "      ";
  // Keeps tiny negative angles from showing a minus sign: -0.04 gives "   0.0".
  if (std::fabs(angle) < 0.05) return "   0.0";
  // Rounds to tenths: -1.52 becomes -15 tenths, then -1.5, and with two blanks in front "  -1.5".
  // A positive angle gets a third blank where the sign would stand.
  const double shown = static_cast<double>(fw::Round(angle * 10)) * 0.1;
  std::string text = angle > 0 ? "   " : "  ";
  text += fw::FloatToStr(shown);
  // A whole number comes back from FloatToStr without decimals, so 2 needs ".0" added to read "
  // 2.0".
  if (shown == std::trunc(shown)) text += ".0";
  return text.substr(0, 6);
}

}  // namespace trelvik
