// Every window knob of every mode-control model with each aircraft it serves (the 3403 with both Mach digit
// settings), turned on a simulated board behind the real board library while the add-on's data area holds the
// aircraft's values, and the SimConnect.dll stand-in takes the events: what the windows show after each detent,
// after a burst, at each clamp and wrap, while the stepped value holds and once the aircraft's value is back 2 s
// after the last detent; and how far each detent turned the add-on's knob. The expectations are written out per
// case, not worked out from the tables the program reads.
#include <cstdio>
#include <string>
#include <vector>

#include "controller/aircraft/cockpit_state.h"
#include "controller/aircraft/simconnect_binding.h"
#include "knob_board_fixture.h"
#include "sim/run/flight.h"
#include "sim/simconnect/standin_control.h"

namespace trelvik::testing {
namespace {

using Turns = std::vector<std::string>;

struct KnobSwitches {
  int down;
  int up;
};

// A panel's knob switches; courseUp is the first course knob's increase switch, 0 on a panel without one.
struct PanelKnobs {
  KnobSwitches speed, heading, altitude, verticalSpeed;
  int courseUp;
};

// The Mach window's digits and what it shows: the aircraft's 0.80, one detent up, then two down; the top of its
// range after a burst up from 0.80; the bottom after two detents down from the aircraft's 0.31.
struct MachShown {
  int first, last;
  const char* at080;
  const char* up;
  const char* twoDown;
  const char* top;
  const char* bottom;
};

// The heading window from the aircraft's 359: up, up, down, down.
struct HeadingShown {
  const char* texts[4];
};

// The altitude window from the aircraft's 10000: one detent up, one down; a burst of ten up from 10000 and the
// clicks it turned the add-on's knob.
struct AltitudeShown {
  const char* up;
  const char* down;
  const char* burst;
  int burstClicks;
};

// The vertical-speed window's digits and what it shows from the aircraft's 0 ft/min: one detent up, then one
// down (back at 0, as the aircraft's 0 shows once the knob's 2 s are over), then another down.
struct VerticalSpeedShown {
  int first, last;
  const char* up;
  const char* down;
  const char* twoDown;
};

struct KnobCase {
  const char* model;
  bool is777;
  bool threeDigitMach;
  PanelKnobs knobs;
  MachShown mach;
  int speedBurstClicks;  // ten detents up, the last nine 50 ms apart
  HeadingShown heading;
  AltitudeShown altitude;
  VerticalSpeedShown verticalSpeed;
  const char* courseShown;  // the first course window after one detent up from the aircraft's course
};

// The add-on's knob events of each aircraft; the 777 has no course knob event.
// The vertical-speed wheel turns the other way round: up is a left click.
struct AddonKnobs {
  unsigned speed, heading, altitude, verticalSpeed, course;
};
constexpr AddonKnobs kAddon737{70016, 70022, 70032, 70033, 70008};
constexpr AddonKnobs kAddon777{69842, 71812, 71882, 69854, 0};

std::string Turn(unsigned event, int clicks) {
  return std::to_string(event) + (clicks > 0 ? ":+" : ":") + std::to_string(clicks);
}

void PrintTo(const KnobCase& c, std::ostream* out) {
  *out << c.model << (c.is777 ? " with the 777" : " with the 737") << (c.threeDigitMach ? ", three-digit Mach" : "");
}

std::string CaseName(const ::testing::TestParamInfo<KnobCase>& info) {
  const KnobCase& c = info.param;
  return std::string("M") + c.model + (c.is777 ? "_B777" : "_B737") + (c.threeDigitMach ? "_ThreeDigitMach" : "");
}

class KnobWindowsTable : public KnobDetentsOnBoardTest, public ::testing::WithParamInterface<KnobCase> {
 protected:
  void TearDown() override {
    aircraft::UnloadSimLibrary();
    if (module_ != nullptr) {
      standIn_.Reset();
      FreeLibrary(module_);
    }
    aircraft::ResetCockpitState();
    KnobDetentsOnBoardTest::TearDown();
  }

  // The case's board discovered, the SimConnect.dll stand-in bound as the program binds it, the aircraft's
  // values published and shown.
  void Start(const KnobCase& c) {
    Discover(c.model, c.is777 ? "B777" : "B737", c.threeDigitMach ? "USE_3_DIGIT_MACH=1\r\n" : "");
    const std::string library = SimConnectStandInFolder() + "SimConnect.dll";
    module_ = LoadLibraryA(library.c_str());
    ASSERT_NE(module_, nullptr) << library;
    ASSERT_TRUE(standIn_.Resolve(module_));
    standIn_.Reset();
    ASSERT_TRUE(aircraft::LoadSimLibrary(library));
    aircraft_.power = true;
    aircraft_.course = 359;
    aircraft_.heading = 359;
    aircraft_.altitude = 10000;
    aircraft_.verticalSpeedMode = true;  // the V/S window open at 0 ft/min
    Publish(0.80);
  }

  // The add-on publishes the aircraft at this Mach; the windows show it once the switch activity has ended.
  void Publish(double mach) {
    aircraft_.speed = mach;
    const std::vector<std::uint8_t> area = trelvikrun::DataArea(GetParam().is777, aircraft_);
    if (GetParam().is777) {
      aircraft::StoreData777(area.data());
    } else {
      aircraft::StoreData737(area.data());
    }
    Idle(2500);
  }

  // The program's idle pass, ms after the last one.
  void Idle(std::uint32_t ms) {
    now_ += ms;
    form_->loop();
  }

  // One detent afterMs after the previous, and how it turned the add-on's knobs.
  Turns Turned(int sw, std::uint32_t afterMs) {
    standIn_.ClearJournal();
    Detent(sw, afterMs);
    return AddonTurns();
  }
  // A burst: ten detents up, the first a second after the previous detent, the others 50 ms apart.
  Turns Burst(int sw) {
    standIn_.ClearJournal();
    Detent(sw, 1000);
    for (int i = 0; i < 9; ++i) Detent(sw, 50);
    return AddonTurns();
  }

  // The add-on's events since the journal was cleared: each run of presses of one event in one direction as
  // "event:+clicks" (right) or "event:-clicks" (left), the releases left out, any other data as "event=data".
  Turns AddonTurns() const {
    Turns turns;
    int run = 0;
    unsigned runEvent = 0;
    const auto close = [&] {
      if (run != 0) turns.push_back(Turn(runEvent, run));
      run = 0;
    };
    for (const std::string& line : standIn_.Journal()) {
      unsigned session = 0, object = 0, event = 0, data = 0;
      if (std::sscanf(line.c_str(), "SimConnect_TransmitClientEvent(%u, %u, %u, 0x%X", &session, &object, &event,
                      &data) != 4) {
        continue;
      }
      if (data == 0x00080000u || data == 0x00020000u) continue;
      const int click = data == 0x80000000u ? 1 : data == 0x20000000u ? -1 : 0;
      if (click == 0 || event != runEvent || (run > 0) != (click > 0)) close();
      if (click == 0) {
        turns.push_back(std::to_string(event) + "=" + std::to_string(data));
        continue;
      }
      runEvent = event;
      run += click;
    }
    close();
    return turns;
  }

  std::string Mach() const { return Digits(GetParam().mach.first, GetParam().mach.last); }
  std::string Heading() const { return Digits(9, 11); }
  std::string Altitude() const { return Digits(12, 16); }

  trelvikrun::FlightState aircraft_;
  HMODULE module_ = nullptr;
  SimConnectStandIn standIn_;
};

TEST_P(KnobWindowsTable, EachDetentShowsTheAircraftsValueToBeAndTurnsItsKnobAsFar) {
  const KnobCase& c = GetParam();
  const AddonKnobs addon = c.is777 ? kAddon777 : kAddon737;
  Start(c);
  ASSERT_EQ(Mach(), c.mach.at080);

  // Mach: a hundredth a detent, shown at once as the windows show the aircraft's Mach on this model.
  EXPECT_EQ(Turned(c.knobs.speed.up, 1000), Turns{Turn(addon.speed, 1)});
  EXPECT_EQ(Mach(), c.mach.up);
  EXPECT_EQ(Turned(c.knobs.speed.down, 1000), Turns{Turn(addon.speed, -1)});
  EXPECT_EQ(Turned(c.knobs.speed.down, 1000), Turns{Turn(addon.speed, -1)});
  EXPECT_EQ(Mach(), c.mach.twoDown);
  // The stepped value holds for 2 s after the last detent; then the aircraft's value, which did not follow here.
  Idle(1900);
  EXPECT_EQ(Mach(), c.mach.twoDown) << "1.9 s after the last detent";
  Idle(600);
  EXPECT_EQ(Mach(), c.mach.at080) << "2.5 s after the last detent";
  // A burst up accelerates the knob's clicks, the window stops at 0.87; the bottom is 0.30.
  EXPECT_EQ(Burst(c.knobs.speed.up), Turns{Turn(addon.speed, c.speedBurstClicks)});
  EXPECT_EQ(Mach(), c.mach.top);
  Publish(0.31);
  Detent(c.knobs.speed.down, 1000);
  Detent(c.knobs.speed.down, 1000);
  EXPECT_EQ(Mach(), c.mach.bottom);

  // Heading: wrapped as the panel's range says.
  ASSERT_EQ(Heading(), "359");
  const std::pair<int, int> headingSteps[] = {
      {c.knobs.heading.up, 1}, {c.knobs.heading.up, 1}, {c.knobs.heading.down, -1}, {c.knobs.heading.down, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Turned(headingSteps[i].first, 1000), Turns{Turn(addon.heading, headingSteps[i].second)});
    EXPECT_EQ(Heading(), c.heading.texts[i]) << "heading detent " << i + 1;
  }

  // Altitude: every detent turns the aircraft's knob one click its way; the window holds for its 2 s.
  Idle(2500);
  ASSERT_EQ(Altitude(), "10000");
  EXPECT_EQ(Turned(c.knobs.altitude.up, 1000), Turns{Turn(addon.altitude, 1)});
  EXPECT_EQ(Altitude(), c.altitude.up);
  Idle(1900);
  EXPECT_EQ(Altitude(), c.altitude.up) << "1.9 s after the detent";
  Idle(600);
  EXPECT_EQ(Altitude(), "10000") << "2.5 s after the detent";
  EXPECT_EQ(Turned(c.knobs.altitude.down, 1000), Turns{Turn(addon.altitude, -1)});
  EXPECT_EQ(Altitude(), c.altitude.down);
  Idle(2500);
  EXPECT_EQ(Burst(c.knobs.altitude.up), Turns{Turn(addon.altitude, c.altitude.burstClicks)});
  EXPECT_EQ(Altitude(), c.altitude.burst);

  // Vertical speed: one click a detent, the wheel turning the other way; shown as the windows show it.
  Idle(2500);
  const VerticalSpeedShown& vs = c.verticalSpeed;
  EXPECT_EQ(Turned(c.knobs.verticalSpeed.up, 1000), Turns{Turn(addon.verticalSpeed, -1)});
  EXPECT_EQ(Digits(vs.first, vs.last), vs.up);
  EXPECT_EQ(Turned(c.knobs.verticalSpeed.down, 1000), Turns{Turn(addon.verticalSpeed, 1)});
  EXPECT_EQ(Digits(vs.first, vs.last), vs.down);
  Idle(2500);
  EXPECT_EQ(Digits(vs.first, vs.last), vs.down) << "the aircraft's 0 ft/min";
  EXPECT_EQ(Turned(c.knobs.verticalSpeed.down, 1000), Turns{Turn(addon.verticalSpeed, 1)});
  EXPECT_EQ(Digits(vs.first, vs.last), vs.twoDown);

  // The first course, where the panel has a course knob: the 777 has no course knob to turn.
  if (c.knobs.courseUp != 0) {
    Idle(2500);
    const Turns course = addon.course != 0 ? Turns{Turn(addon.course, 1)} : Turns{};
    EXPECT_EQ(Turned(c.knobs.courseUp, 1000), course);
    EXPECT_EQ(Digits(1, 3), c.courseShown);
  }
}

constexpr PanelKnobs kCtrl737Knobs{{49, 50}, {51, 52}, {53, 54}, {55, 56}, 60};
constexpr PanelKnobs kCtrl777Knobs{{49, 50}, {51, 52}, {53, 54}, {55, 56}, 0};
constexpr PanelKnobs kPanel737Knobs{{35, 36}, {37, 38}, {41, 42}, {43, 44}, 34};
// The ELVL's heading knob turns the other way round.
constexpr PanelKnobs kElvlKnobs{{35, 36}, {38, 37}, {41, 42}, {43, 44}, 34};
constexpr PanelKnobs kPanel777Knobs{{5, 6}, {7, 8}, {11, 12}, {9, 10}, 0};

// "0." and two digits of hundredths, from digit 6 on the 737 layout and digit 1 on the 777's; three digits of
// thousandths with the point after them.
constexpr MachShown kMachPointAt6{6, 8, "0.80", "0.81", "0.79", "0.87", "0.30"};
constexpr MachShown kMachPointAt1{1, 3, "0.80", "0.81", "0.79", "0.87", "0.30"};
constexpr MachShown kMachThreeDigits{1, 3, "800.", "810.", "790.", "870.", "300."};

constexpr HeadingShown kHeading0To359{{"000", "001", "000", "359"}};
constexpr HeadingShown kHeading1To360{{"360", "001", "360", "359"}};

// Bursts: nine single clicks, then 13 (variant A at 50 ms: Round(10 + 40 / 15)); then 3 (variant G at gain 18:
// Round(146 * 18 / 1000)); one click a detent (the change unit's 100 feet) on the CTRL MCP with the 777.
constexpr AltitudeShown kAltitudeAccelerated{"10100", " 9900", "12200", 22};
constexpr AltitudeShown kAltitudeByGain{"10100", " 9900", "11200", 12};
constexpr AltitudeShown kAltitudeOneClick{"10100", " 9900", "11000", 10};
constexpr AltitudeShown kAltitudeUnshown{"10000", "10000", "10000", 22};

// 50 ft/min near zero with the sign before the digits; 50 or 100 with the sign on the first digit's minus segment;
// no window stepped on the ELVL.
constexpr VerticalSpeedShown kVsSpaced{17, 21, "   50", "    0", "  -50"};
constexpr VerticalSpeedShown kVsMinus50At17{17, 21, " 0050", " 0000", "-0050"};
constexpr VerticalSpeedShown kVsMinus100At17{17, 21, " 0100", " 0000", "-0100"};
constexpr VerticalSpeedShown kVsMinus100At4{4, 8, " 0100", " 0000", "-0100"};
constexpr VerticalSpeedShown kVsUnshown{17, 21, "    0", "    0", "    0"};

// Speed bursts: variant A 9 + 13, variant B 9 + Round(10 + 40 / 40), variant G 9 + 3.
const KnobCase kCases[] = {
    {"330A", false, false, kCtrl737Knobs, kMachPointAt6, 22, kHeading0To359, kAltitudeAccelerated, kVsMinus50At17,
     "000"},
    {"330A", true, false, kCtrl777Knobs, kMachPointAt6, 20, kHeading1To360, kAltitudeOneClick, kVsMinus100At17, ""},
    {"330F", false, false, kPanel737Knobs, kMachPointAt6, 22, kHeading0To359, kAltitudeAccelerated, kVsSpaced, "000"},
    {"3311", false, false, kPanel737Knobs, kMachPointAt6, 22, kHeading0To359, kAltitudeAccelerated, kVsSpaced, "000"},
    {"3404", false, false, kPanel737Knobs, kMachPointAt6, 22, kHeading0To359, kAltitudeAccelerated, kVsSpaced, "000"},
    // The 777 publishes no course: the course windows start at 000.
    {"3404", true, false, kPanel737Knobs, kMachPointAt6, 22, kHeading0To359, kAltitudeAccelerated, kVsSpaced, "001"},
    // The ELVL steps no course or altitude window.
    {"3310", false, false, kElvlKnobs, kMachPointAt6, 22, kHeading0To359, kAltitudeUnshown, kVsUnshown, "359"},
    {"3310", true, false, kElvlKnobs, kMachPointAt6, 22, kHeading0To359, kAltitudeUnshown, kVsUnshown, "000"},
    {"3403", false, false, kPanel777Knobs, kMachPointAt1, 12, kHeading1To360, kAltitudeByGain, kVsMinus100At4, ""},
    {"3403", false, true, kPanel777Knobs, kMachThreeDigits, 12, kHeading1To360, kAltitudeByGain, kVsMinus100At4, ""},
    {"3403", true, false, kPanel777Knobs, kMachPointAt1, 12, kHeading1To360, kAltitudeByGain, kVsMinus100At4, ""},
    {"3403", true, true, kPanel777Knobs, kMachThreeDigits, 12, kHeading1To360, kAltitudeByGain, kVsMinus100At4, ""},
    {"3327", false, false, kPanel777Knobs, kMachThreeDigits, 12, kHeading1To360, kAltitudeByGain, kVsMinus100At4, ""},
    {"3327", true, false, kPanel777Knobs, kMachThreeDigits, 12, kHeading1To360, kAltitudeByGain, kVsMinus100At4, ""},
};

INSTANTIATE_TEST_SUITE_P(EveryModelAndAircraft, KnobWindowsTable, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace trelvik::testing
