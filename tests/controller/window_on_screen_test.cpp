// The main window on the monitors the system has now: a place saved on a monitor since unplugged, or written by
// hand, opens on the nearest work area, and the window grown for program mode stays on its work area both ways.
// The monitors are stood in for through the screen service.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/services/screenmetrics.h"
#include "main_form_fixture.h"

namespace trelvik::testing {
namespace {

// Monitors side by side, each with a task bar of 40 pixels at its bottom.
class Monitors {
 public:
  explicit Monitors(std::vector<RECT> bounds) : bounds_(std::move(bounds)) {}
  // The monitor a rectangle overlaps most, else the one nearest to it, as the system chooses.
  fw::MonitorArea Nearest(RECT r) const {
    const RECT* best = &bounds_.front();
    long bestOverlap = -1, bestDistance = 0;
    for (const RECT& m : bounds_) {
      const long overlapX = std::max(0L, std::min(r.right, m.right) - std::max(r.left, m.left));
      const long overlapY = std::max(0L, std::min(r.bottom, m.bottom) - std::max(r.top, m.top));
      const long distance = std::max({0L, m.left - r.right, r.left - m.right}) +
                            std::max({0L, m.top - r.bottom, r.top - m.bottom});
      const long overlap = overlapX * overlapY;
      if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && distance < bestDistance)) {
        best = &m;
        bestOverlap = overlap;
        bestDistance = distance;
      }
    }
    fw::MonitorArea area;
    area.Bounds = *best;
    area.WorkArea = RECT{best->left, best->top, best->right, best->bottom - 40};
    return area;
  }

 private:
  std::vector<RECT> bounds_;
};

const RECT kPrimary{0, 0, 1024, 768};
const RECT kSecond{1024, 0, 2048, 768};

using WindowOnScreenTest = MainFormTest;

// The basic window is 790 x 115.
TEST_F(WindowOnScreenTest, ASavedPlaceNoMonitorShowsOpensOnTheNearestWorkArea) {
  struct Case {
    const char* name;
    std::vector<RECT> monitors;
    int left, top;
    POINT expected;
  } cases[] = {
      {"on the second monitor, plugged", {kPrimary, kSecond}, 1100, 300, {1100, 300}},
      {"on the second monitor, unplugged", {kPrimary}, 1100, 300, {1024 - 790, 300}},
      {"far below and right", {kPrimary, kSecond}, 5000, 5000, {2048 - 790, 768 - 40 - 115}},
      {"far left", {kPrimary, kSecond}, -3000, 100, {0, 100}},
      {"half off the bottom", {kPrimary}, 100, 700, {100, 768 - 40 - 115}},
      {"inside", {kPrimary}, 2, 2, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Monitors monitors(c.monitors);
    const fw::ServiceDouble<fw::MonitorArea(RECT)> nearest(fw::NearestMonitorToRect,
                                                           [&](RECT r) { return monitors.Nearest(r); });
    folder_.Write("CONFIG.INI",
                  "[SETTINGS]\r\nLEFT=" + std::to_string(c.left) + "\r\nTOP=" + std::to_string(c.top) + "\r\n");
    TZedArave* form = MakeForm();
    form->Timer1->SetEnabled(false);
    form->Show();
    App().ProcessMessages();
    const RECT shown = WindowRect(form->Handle());
    EXPECT_EQ(shown.left, c.expected.x);
    EXPECT_EQ(shown.top, c.expected.y);
    EXPECT_EQ(shown.right - shown.left, 790);
    FreeForm(form);
  }
}

// Grown for program mode (509 pixels) from a place half off the right and near the bottom of the second monitor,
// the window moves left and up onto that monitor's work area.
TEST_F(WindowOnScreenTest, TheWindowGrownForProgramModeStaysOnItsWorkAreaBothWays) {
  const Monitors monitors({kPrimary, kSecond});
  const fw::ServiceDouble<fw::MonitorArea(RECT)> nearest(fw::NearestMonitorToRect,
                                                         [&](RECT r) { return monitors.Nearest(r); });
  folder_.Write("CONFIG.INI", "[SETTINGS]\r\nLEFT=1024\r\nTOP=100\r\n");
  TZedArave* form = MakeForm();
  form->Timer1->SetEnabled(false);
  form->Show();
  App().ProcessMessages();
  SetWindowPos(form->Handle(), nullptr, 2048 - 300, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  form->Button35Click();
  App().ProcessMessages();
  const RECT grown = WindowRect(form->Handle());
  EXPECT_EQ(grown.left, 2048 - 790);
  EXPECT_EQ(grown.top, 768 - 40 - 509);
  EXPECT_EQ(grown.bottom - grown.top, 509);
  FreeForm(form);
}

}  // namespace
}  // namespace trelvik::testing
