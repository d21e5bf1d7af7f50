// The main window of the real program as the screen holds it: opened from a saved place no monitor shows, it
// stands on the nearest work area; grown for program mode, it stays inside the work area of its monitor.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "tests/program_e2e/main_window_user.h"
#include "tests/program_e2e/program_run.h"

namespace {

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT WorkArea(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

std::string DescribeRect(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Edit > Operation Mode > Program Mode chosen by keys, as a user does: Alt+E opens the Edit menu on its first
// item, Right opens its submenu on "Basic Mode", Down and Enter choose "Program Mode". Each key is given a moment
// for the menu it is meant for to show.
void ProgramModeByMenuKeys(HWND main) {
  const auto key = [main](UINT message, WPARAM key, LPARAM flags) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), 0)) << 16;
    PostMessageA(main, message, key, 1 | scan | flags);
    PostMessageA(main, message + 1, key, 1 | scan | flags | (3u << 30));
    Sleep(700);
  };
  key(WM_SYSKEYDOWN, 'E', 1 << 29);
  key(WM_KEYDOWN, VK_RIGHT, 0);
  key(WM_KEYDOWN, VK_DOWN, 0);
  key(WM_KEYDOWN, VK_RETURN, 0);
}

// The window placed low on the screen (its bottom a few pixels above the work area's) grows for program mode,
// by the header's button (509 pixels) and by the menu's command (758): it moves up as far as it must and is no
// taller than the work area; back in basic mode it keeps its place.
TEST(ProgramMainWindow, ProgramModeKeepsTheGrownWindowInsideTheWorkArea) {
  e2e::ProgramRun run("program_mode_on_screen", "");
  ASSERT_TRUE(run.Start());
  const HWND main = run.WaitForMainWindow(30000);
  ASSERT_NE(main, nullptr);
  const RECT work = WorkArea(main);
  const auto placeLow = [&] {
    const RECT now = WindowRect(main);
    SetWindowPos(main, nullptr, now.left, work.bottom - (now.bottom - now.top) - 5, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return e2e::WaitUntil([&] { return WindowRect(main).bottom == work.bottom - 5; }, 5000);
  };
  const auto inside = [&](int height) {
    const RECT r = WindowRect(main);
    EXPECT_GE(r.top, work.top) << DescribeRect(r) << " in " << DescribeRect(work);
    EXPECT_LE(r.bottom, work.bottom) << DescribeRect(r) << " in " << DescribeRect(work);
    EXPECT_EQ(r.bottom - r.top, std::min<LONG>(height, work.bottom - work.top)) << DescribeRect(r);
  };

  ASSERT_TRUE(placeLow());
  ASSERT_TRUE(e2e::EnterProgramMode(main));  // the header's button
  inside(509);
  const RECT grown = WindowRect(main);
  ASSERT_TRUE(trelvikrun::ClickAt(main, POINT{710, 40}));  // back to basic mode
  ASSERT_TRUE(e2e::WaitUntil([&] { return WindowRect(main).bottom - WindowRect(main).top == 115; }, 5000));
  EXPECT_EQ(WindowRect(main).top, grown.top);

  ASSERT_TRUE(placeLow());
  ProgramModeByMenuKeys(main);
  ASSERT_TRUE(e2e::WaitUntil([&] { return WindowRect(main).bottom - WindowRect(main).top > 115; }, 5000));
  inside(758);
  EXPECT_TRUE(run.MessageBoxes().empty());
  EXPECT_TRUE(run.Close(30000));
}

// CONFIG.INI's LEFT and TOP off every screen (as after a monitor was unplugged, or by hand): the window opens on
// the work area, moved only as far as it must.
TEST(ProgramMainWindow, APlaceOffEveryScreenOpensOnTheWorkArea) {
  const struct {
    const char* name;
    int left, top;
  } cases[] = {{"off_screen_below_right", 5000, 5000}, {"off_screen_left", -3000, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::ProgramRun run(c.name, "");
    run.WriteFile("CONFIG.INI",
                  "[SETTINGS]\r\nLEFT=" + std::to_string(c.left) + "\r\nTOP=" + std::to_string(c.top) + "\r\n");
    ASSERT_TRUE(run.Start());
    const HWND main = run.WaitForMainWindow(30000);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(e2e::WaitUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
    const RECT work = WorkArea(main);
    const RECT shown = WindowRect(main);
    const LONG width = shown.right - shown.left, height = shown.bottom - shown.top;
    EXPECT_EQ(shown.left, c.left < work.left ? work.left : work.right - width) << DescribeRect(shown);
    EXPECT_EQ(shown.top, c.top == 100 ? 100 : work.bottom - height) << DescribeRect(shown);
    EXPECT_TRUE(run.Close(30000));
  }
}

}  // namespace
