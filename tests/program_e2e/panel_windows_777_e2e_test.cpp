// The windows of the two 777 mode-control panels (a HALDOR 3403 with the two-digit Mach and a VDK 3327) following
// the 777 add-on's data area, fed through the SimConnect.dll stand-in, as the simulated boards show them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/program_e2e/addon_area737.h"
#include "tests/program_e2e/program_run.h"

namespace {

enum : int { k3403 = 0, k3327 = 1 };

// The 777's data area: powered, HDG 090, ALT 12000, the V/S lamp lit, and the speed, vertical speed, flight-path
// angle and V/S-FPA selector as set.
class Mcp777Area : public e2e::AddonArea {
 public:
  Mcp777Area() : AddonArea("ORVA_777X_Data", 395) {
    Byte(31, 1);
    Byte(343, 1);
    Put(294, std::uint16_t{90});
    Put(296, std::uint16_t{12000});
  }
  Mcp777Area& Speed(float value) { return Set(288, value); }
  Mcp777Area& VerticalSpeed(std::int16_t feetPerMinute) { return Set(298, feetPerMinute); }
  Mcp777Area& FlightPathAngle(float degrees) { return Set(300, degrees); }
  Mcp777Area& Selector(std::uint8_t vsFpa) { return Set(317, vsFpa); }

 private:
  template <class Value>
  Mcp777Area& Set(std::size_t at, Value value) {
    Put(at, value);
    return *this;
  }
};

// What one board shows: its 16 window digits (the columns after them hold lamps) and the V/S-FPA selector's two
// lamps (LEDs 187 and 188).
struct Mcp777Shown {
  std::string digits;
  bool vsLamp;
  bool fpaLamp;
  bool operator==(const Mcp777Shown&) const = default;
};

Mcp777Shown Mcp777ShownBy(const HidSimMirrorBoard& board) {
  return {e2e::WindowDigits(board, 16), simchannel::LedLit(board, 187), simchannel::LedLit(board, 188)};
}

std::string DescribeShown(const Mcp777Shown& s) {
  return "\"" + s.digits + "\" V/S " + (s.vsLamp ? "lit" : "dark") + ", FPA " + (s.fpaLamp ? "lit" : "dark");
}

class PanelWindows777 : public ::testing::Test {
 protected:
  PanelWindows777() : run_("panels777", "1FD1:03E8:MCP00001::3403;1FD1:03E8:MCP00002::3327") {}

  void SetUp() override {
    const std::string failed = e2e::StartFlyingAfterRescan(run_, "2 Devices Connected", true);
    ASSERT_TRUE(failed.empty()) << failed;
  }

  // Feeds the area, then waits (bounded) until both boards show what they must.
  void ExpectShown(const Mcp777Area& area, const Mcp777Shown& haldor, const Mcp777Shown& vdk) {
    ASSERT_TRUE(run_.Simulator(area.Request()));
    std::vector<HidSimMirrorBoard> now;
    const bool shown = e2e::WaitUntil([&] {
      now = run_.ControlBoards().Boards();
      return now.size() == 2 && Mcp777ShownBy(now[k3403]) == haldor && Mcp777ShownBy(now[k3327]) == vdk;
    }, 30000);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(shown) << "3403 " << DescribeShown(Mcp777ShownBy(now[k3403])) << "\n3327 "
                       << DescribeShown(Mcp777ShownBy(now[k3327]));
  }

  e2e::ProgramRun run_;
};

// A descent at Mach 0.80: the HALDOR panel's two-digit Mach ("0.80") ends at digit 3, so the V/S window's first
// digit holds only the minus sign; the VDK panel shows Mach in thousandths with its point on digit 3. Then the
// climb, and the flight-path angle for every non-zero selector byte, as the FPA lamp is lit for it.
TEST_F(PanelWindows777, EachWindowKeepsToItsDigitsAndTheSelectorFlagIsReadOneWay) {
  const std::string rest = "090" "12000";
  Mcp777Area descent;
  descent.Speed(0.80f).VerticalSpeed(-1200);
  ExpectShown(descent, {"0.80" "-1200" + rest, true, false}, {"800." "-1200" + rest, true, false});

  Mcp777Area climb = descent;
  climb.VerticalSpeed(1200);
  ExpectShown(climb, {"0.80" " 1200" + rest, true, false}, {"800." " 1200" + rest, true, false});

  for (const std::uint8_t selector : {1, 2}) {
    SCOPED_TRACE(int{selector});
    Mcp777Area angle = descent;
    angle.Selector(selector).FlightPathAngle(-1.5f);
    ExpectShown(angle, {"0.80" "  -1.5" + rest, false, true}, {"800." "  -1.5" + rest, false, true});
  }
  EXPECT_TRUE(run_.Close(30000));
}

}  // namespace
