// Save in the real program, end to end: a box ticked by the mouse and saved while another process holds
// CONFIG.INI open for reading comes back ticked at the next start.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "sim/run/program_windows.h"
#include "tests/program_e2e/program_run.h"
#include "tests/support/file_holder.h"

namespace {

constexpr const char* kColdAndDark = "777 Complete Cold and Dark";

// The child window of the main window with the given text, or null.
HWND ChildWithText(HWND main, const std::string& text) {
  struct Search {
    std::string text;
    HWND found = nullptr;
  } search{text};
  EnumChildWindows(
      main,
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char caption[128] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (s->text != caption) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The middle of a child window, in the main window's client coordinates.
POINT MiddleOf(HWND main, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(main, &middle);
  return middle;
}

// The program's settings as the user set them: a reader (as a scanner or a backup tool, letting the file be
// written) holds CONFIG.INI at the moment of Save, which still writes it and says "Assignments Saved" with no
// message; the next start shows the box ticked.
TEST(ProgramSave, ABoxSavedWhileAnotherProgramReadsTheSettingsComesBackTicked) {
  std::string saved;
  {
    e2e::ProgramRun run("save_held", "");
    ASSERT_TRUE(run.Start());
    const HWND main = run.WaitForMainWindow(30000);
    ASSERT_NE(main, nullptr);
    // "Enable Program Mode", clicked as a user does until it answers (it is enabled once the start-up is done).
    const auto height = [main] {
      RECT r{};
      GetWindowRect(main, &r);
      return r.bottom - r.top;
    };
    const LONG basic = height();
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
          trelvikrun::ClickAt(main, POINT{710, 40});
          return e2e::WaitUntil([&] { return height() != basic; }, 1000);
        },
        60000));
    ASSERT_TRUE(e2e::WaitUntil([&] { return ChildWithText(main, kColdAndDark) != nullptr; }, 10000));
    const HWND box = ChildWithText(main, kColdAndDark);
    ASSERT_TRUE(e2e::WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 10000));
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, box)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000));

    testsupport::FileHolder held(run.Folder() + "CONFIG.INI", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(held.Holding()) << held.Report();
    ASSERT_TRUE(trelvikrun::ClickAt(main, POINT{190, 28}));  // the header's Save button
    saved = run.WaitForFileText("CONFIG.INI", "777_COMPLETE_COLD_AND_DARK=1", 20000);
    EXPECT_NE(saved.find("\r\n777_COMPLETE_COLD_AND_DARK=1\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(e2e::WaitUntil([&] { return run.StatusText(1) == "Assignments Saved"; }, 5000)) << run.StatusText(1);
    EXPECT_TRUE(held.Release());
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_TRUE(run.Close(30000));  // saved: nothing to ask
  }
  e2e::ProgramRun again("save_again", "");
  again.WriteFile("CONFIG.INI", saved);
  ASSERT_TRUE(again.Start());
  const HWND main = again.WaitForMainWindow(30000);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(e2e::WaitUntil([&] { return ChildWithText(main, kColdAndDark) != nullptr; }, 10000));
  EXPECT_EQ(SendMessageA(ChildWithText(main, kColdAndDark), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(again.Close(30000));
}

}  // namespace
