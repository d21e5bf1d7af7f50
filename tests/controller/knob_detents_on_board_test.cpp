// Knob detents turned on a simulated mode-control panel behind the real board library, with a fake clock:
// each detent travels the library's switch callback to the main form, which steps its window by the
// accelerated amount and writes the digits through its guarded writes onto the board at once. No output pass
// runs unless a test runs one, so what the board shows after a detent came from the knob.
#include <cstdint>

#include "knob_board_fixture.h"

namespace trelvik::testing {
namespace {

struct Step {
  std::uint32_t afterMs;
  std::int32_t window;  // the form's window value after the detent
  const char* shown;    // what the window's digits show on the board
};

TEST_F(KnobDetentsOnBoardTest, HeadingKnobAcceleratesAfterTheCountAndTheBoardShowsEachStep) {
  Discover("330F", "B737");
  form_->mcp_switches.window_heading = 90;
  const Step steps[] = {{1000, 91, "091"}, {50, 92, "092"}, {50, 93, "093"}, {50, 94, "094"}, {50, 95, "095"},
                        {50, 96, "096"},   {50, 97, "097"}, {50, 98, "098"}, {50, 99, "099"},
                        // The ninth fast detent in a row: 7 degrees at 90 ms.
                        {90, 106, "106"},
                        // A pause as long as the delay starts the count again.
                        {180, 107, "107"}};
  for (const Step& step : steps) {
    Detent(38, step.afterMs);
    EXPECT_EQ(form_->mcp_switches.window_heading, step.window);
    EXPECT_EQ(Digits(9, 11), step.shown) << "after " << step.afterMs << " ms";
  }
  EXPECT_EQ(Digits(1, 8), "        ");  // the other windows untouched
}

TEST_F(KnobDetentsOnBoardTest, AltitudeKnobStepsHundredsThenThousands) {
  Discover("3404", "B737");
  // Powered: the lamp pass each of this panel's switches runs leaves the windows alone.
  form_->panel_state.aircraft_power = 1;
  form_->mcp_switches.window_altitude = 5000;
  const Step steps[] = {{1000, 5100, " 5100"}, {90, 5200, " 5200"}, {90, 5300, " 5300"}, {90, 5400, " 5400"},
                        {90, 5500, " 5500"},   {90, 5600, " 5600"}, {90, 5700, " 5700"}, {90, 5800, " 5800"},
                        {90, 5900, " 5900"},   {90, 6900, " 6900"}, {90, 7900, " 7900"}};
  for (const Step& step : steps) {
    Detent(42, step.afterMs);
    EXPECT_EQ(form_->mcp_switches.window_altitude, step.window);
    EXPECT_EQ(Digits(12, 16), step.shown) << "after " << step.window;
  }
}

TEST_F(KnobDetentsOnBoardTest, TripleSevenHeadingOnTheCtrlPanelWrapsWithinOneTo360) {
  Discover("330A", "B777");
  form_->mcp_switches.window_heading = 359;
  const struct {
    int sw;
    const char* shown;
  } steps[] = {{52, "360"}, {52, "001"}, {51, "360"}, {51, "359"}};
  for (const auto& step : steps) {
    Detent(step.sw, 1000);
    EXPECT_EQ(Digits(9, 11), step.shown) << "switch " << step.sw;
  }
}

TEST_F(KnobDetentsOnBoardTest, TripleSevenSpeedKnobWithTheWindowClosedBlanksOnlyTheSpeedDigits) {
  Discover("330A", "B777");
  // The panel as the window pass draws it: course 045, speed 250 (window open), heading 090, altitude 5000,
  // vertical speed off, first officer's course 270.
  PanelState& panel = form_->panel_state;
  panel.aircraft_power = 1;
  panel.mcp_course_cpt = 45.0;
  panel.mcp_course_fo = 270.0;
  panel.mcp_ias_open = 1;
  aircraft::McpSwitchState& windows = form_->mcp_switches;
  windows.window_course_cpt = 45;
  windows.window_ias = 250;
  windows.window_heading = 90;
  windows.window_altitude = 5000;
  windows.window_course_fo = 270;
  form_->set_mcp_outputs_7seg("330A");
  ASSERT_EQ(Digits(1, 24), "045" "  250" "090" " 5000" "     " "270");

  Detent(49, 1000);  // speed down
  EXPECT_EQ(Digits(1, 24), "045" "  249" "090" " 5000" "     " "270");
  panel.mcp_ias_open = 0;
  Detent(49, 1000);
  EXPECT_EQ(Digits(1, 24), "045" "     " "090" " 5000" "     " "270");
  EXPECT_EQ(windows.window_ias, 249);
}

}  // namespace
}  // namespace trelvik::testing
