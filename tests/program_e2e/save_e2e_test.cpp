// Save in the real program, end to end: a box ticked by the mouse and saved while another process holds
// CONFIG.INI open for reading comes back ticked at the next start.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "sim/run/program_windows.h"
#include "tests/program_e2e/main_window_user.h"
#include "tests/program_e2e/program_run.h"
#include "tests/support/file_holder.h"

namespace {

using e2e::AltF4;
using e2e::ChildWithText;
using e2e::CourseCountEdit;
using e2e::EncoderEdit;
using e2e::EnterProgramMode;
using e2e::MiddleOf;
using e2e::TextOf;
using e2e::TypeInto;

constexpr const char* kColdAndDark = "777 Complete Cold and Dark";

// The aircraft whose button shows chosen: the group's tab stop, as the checked button of a group is.
std::string ChosenAircraft(HWND b737, HWND b777) {
  const bool on737 = (GetWindowLongPtrA(b737, GWL_STYLE) & WS_TABSTOP) != 0;
  const bool on777 = (GetWindowLongPtrA(b777, GWL_STYLE) & WS_TABSTOP) != 0;
  return on737 == on777 ? std::string("both or neither") : on737 ? std::string("737") : std::string("777");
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
    ASSERT_TRUE(EnterProgramMode(main));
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

// The user types a new course count (the template's 6) into its edit and switches the aircraft to the 737 (the
// template's is the 777), then closes the window: the program asks "Save Before Closing ?". Yes saves both and
// ends; No ends with CONFIG.INI as it was; Cancel keeps the program running with both changes, which Save then
// writes, and closing after Save asks nothing.
TEST(ProgramSave, SettingsChangedInTheWindowAreAskedAboutAtClose) {
  const struct {
    const char* name;
    int answer;
  } answers[] = {{"yes", IDYES}, {"no", IDNO}, {"cancel", IDCANCEL}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.name);
    e2e::ProgramRun run(std::string("save_question_") + a.name, "");
    ASSERT_TRUE(run.Start());
    const HWND main = run.WaitForMainWindow(30000);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(EnterProgramMode(main));
    const std::string written = run.ReadFile("CONFIG.INI");  // from the template at the start
    ASSERT_NE(written.find("\r\nMCP_CRS_COUNT=6\r\n"), std::string::npos) << written;

    ASSERT_TRUE(e2e::WaitUntil([&] { return CourseCountEdit(main) != nullptr; }, 10000));
    ASSERT_TRUE(TypeInto(main, CourseCountEdit(main), "25"));
    const HWND b737 = ChildWithText(main, "ORVA 737QTX");
    ASSERT_NE(b737, nullptr);
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, b737)));

    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(run.AnswerBox("Changes Detected", a.answer, 10000), "Changes Detected: Save Before Closing ?");
    if (a.answer == IDCANCEL) {
      Sleep(1000);
      EXPECT_TRUE(IsWindow(main));
      EXPECT_EQ(run.ReadFile("CONFIG.INI"), written);
      ASSERT_TRUE(trelvikrun::ClickAt(main, POINT{190, 28}));  // the header's Save button
      run.WaitForFileText("CONFIG.INI", "MCP_CRS_COUNT=25", 20000);
    } else {
      // The answer ends the program by itself (a second close meanwhile would ask again).
      EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindow(main) == FALSE; }, 30000));
    }
    EXPECT_TRUE(run.Close(30000));
    const std::string after = run.ReadFile("CONFIG.INI");
    if (a.answer == IDNO) {
      EXPECT_EQ(after, written);
    } else {
      EXPECT_NE(after.find("\r\nMCP_CRS_COUNT=25\r\n"), std::string::npos) << after;
      EXPECT_NE(after.find("\r\nAIRCRAFT_TYPE=B737\r\n"), std::string::npos) << after;
    }
  }
}

// The window is closed (Alt+F4) while an encoder's edit shows a number it cannot hold: the user is told, the edit
// shows the value in force, and only then is "Save Before Closing ?" asked, about what the window then shows
// (nothing, when that number was the only change). Or the edit is left for the aircraft first, which tells the
// user at once. One box at a time, the main window disabled while it is up; a close meanwhile (the taskbar's,
// say) asks nothing more. CONFIG.INI after each answer.
TEST(ProgramSave, ClosingWithANumberAnEncoderCannotHoldAsksOneQuestionAtATime) {
  // The change pending besides the number typed: none, the aircraft chosen before it or after it (leaving the
  // edit), the course delay typed before it.
  enum class Other { kNone, kAircraft, kAircraftAfter, kCourseDelay };
  const struct {
    const char* name;
    Other other;
    bool closeAtMessage;
    bool closeAtQuestion;
    int answer;  // to "Save Before Closing ?"
  } cases[] = {
      {"alone", Other::kNone, true, false, 0},
      {"aircraft_yes", Other::kAircraft, true, true, IDYES},
      {"aircraft_no", Other::kAircraft, false, false, IDNO},
      {"aircraft_cancel", Other::kAircraft, false, true, IDCANCEL},
      {"delay_yes", Other::kCourseDelay, false, true, IDYES},
      {"left_yes", Other::kAircraftAfter, true, false, IDYES},
  };
  const std::string kMessage = "VDK-Trelvik: CRS count takes a whole number from 2 to 50: it stays 6.";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::ProgramRun run(std::string("close_refused_") + c.name, "");
    ASSERT_TRUE(run.Start());
    const HWND main = run.WaitForMainWindow(30000);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(EnterProgramMode(main));
    const std::string written = run.ReadFile("CONFIG.INI");
    ASSERT_TRUE(e2e::WaitUntil([&] { return EncoderEdit(main, 1) != nullptr; }, 10000));
    const HWND count = CourseCountEdit(main);
    const auto chooseTheB737 = [&] {
      return trelvikrun::ClickAt(main, MiddleOf(main, ChildWithText(main, "ORVA 737QTX")));
    };
    if (c.other == Other::kAircraft) {
      ASSERT_TRUE(chooseTheB737());
    } else if (c.other == Other::kCourseDelay) {
      ASSERT_TRUE(TypeInto(main, EncoderEdit(main, 1), "250"));
    }
    ASSERT_TRUE(TypeInto(main, count, "1"));
    const auto boxesAre = [&](const std::vector<std::string>& captions) {
      return e2e::WaitUntil([&] { return run.OpenBoxes() == captions; }, 10000);
    };
    // A close while a box is up: nothing more shows, and the window stays disabled under the box.
    const auto closeAgain = [&](const std::vector<std::string>& open) {
      PostMessageA(main, WM_CLOSE, 0, 0);
      Sleep(1500);
      EXPECT_EQ(run.OpenBoxes(), open);
      EXPECT_FALSE(IsWindowEnabled(main));
    };

    if (c.other == Other::kAircraftAfter) {
      ASSERT_TRUE(chooseTheB737());
    } else {
      AltF4(count);
    }
    ASSERT_TRUE(boxesAre({"VDK-Trelvik"})) << ::testing::PrintToString(run.OpenBoxes());
    EXPECT_EQ(TextOf(count), "6");
    EXPECT_FALSE(IsWindowEnabled(main));
    if (c.closeAtMessage) closeAgain({"VDK-Trelvik"});
    EXPECT_EQ(run.AnswerBox("VDK-Trelvik", IDOK, 10000), kMessage);
    if (c.other == Other::kAircraftAfter) {  // the message was no close: the window is back, and closed now
      EXPECT_TRUE(boxesAre({}));
      Sleep(1000);
      EXPECT_TRUE(IsWindowEnabled(main));
      AltF4(count);
    }
    if (c.other == Other::kNone) {
      EXPECT_TRUE(run.WaitForEnd(30000));  // nothing left to ask about
      EXPECT_EQ(run.ReadFile("CONFIG.INI"), written);
      continue;
    }
    ASSERT_TRUE(boxesAre({"Changes Detected"})) << ::testing::PrintToString(run.OpenBoxes());
    EXPECT_FALSE(IsWindowEnabled(main));
    if (c.closeAtQuestion) closeAgain({"Changes Detected"});
    EXPECT_EQ(run.AnswerBox("Changes Detected", c.answer, 10000), "Changes Detected: Save Before Closing ?");
    if (c.answer == IDCANCEL) {
      EXPECT_TRUE(boxesAre({}));
      Sleep(1000);
      EXPECT_TRUE(IsWindow(main));
      EXPECT_TRUE(IsWindowEnabled(main));
      EXPECT_EQ(TextOf(count), "6");
      EXPECT_EQ(run.ReadFile("CONFIG.INI"), written);
      PostMessageA(main, WM_CLOSE, 0, 0);  // the aircraft is still to be saved
      EXPECT_EQ(run.AnswerBox("Changes Detected", IDNO, 10000), "Changes Detected: Save Before Closing ?");
    }
    EXPECT_TRUE(run.WaitForEnd(30000));
    EXPECT_TRUE(run.OpenBoxes().empty());
    const std::string after = run.ReadFile("CONFIG.INI");
    if (c.answer != IDYES) {
      EXPECT_EQ(after, written);
      continue;
    }
    EXPECT_NE(after.find("\r\nMCP_CRS_COUNT=6\r\n"), std::string::npos) << after;
    const char* other = c.other == Other::kCourseDelay ? "\r\nMCP_CRS_DELAY=250\r\n" : "\r\nAIRCRAFT_TYPE=B737\r\n";
    EXPECT_NE(after.find(other), std::string::npos) << after;
  }
}

// With the course count showing a number it cannot hold, the user presses the mouse on the other aircraft's
// radio button: leaving the edit is told first, and the release of that press goes to the box. After OK the
// button the user pressed has the focus again and the 737 is both shown (its button is the group's tab stop, as
// the checked button of a group is) and in force: Save writes it, and the close after that asks nothing. (A
// whole click, released before the box, takes the 737 as well: the "left_yes" case above.)
TEST(ProgramSave, APressOnTheOtherAircraftThatTheEncodersBoxInterruptsTakesTheAircraftItShows) {
  e2e::ProgramRun run("aircraft_press_boxed", "");
  ASSERT_TRUE(run.Start());
  const HWND main = run.WaitForMainWindow(30000);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(EnterProgramMode(main));
  const std::string written = run.ReadFile("CONFIG.INI");
  ASSERT_NE(written.find("\r\nAIRCRAFT_TYPE=B777\r\n"), std::string::npos) << written;
  ASSERT_TRUE(e2e::WaitUntil([&] { return CourseCountEdit(main) != nullptr; }, 10000));
  const HWND b737 = ChildWithText(main, "ORVA 737QTX");
  const HWND b777 = ChildWithText(main, "ORVA 777");
  ASSERT_NE(b737, nullptr);
  ASSERT_NE(b777, nullptr);
  const auto shownChecked = [&] { return ChosenAircraft(b737, b777); };
  ASSERT_EQ(shownChecked(), "777");
  ASSERT_TRUE(TypeInto(main, CourseCountEdit(main), "1"));

  ASSERT_TRUE(e2e::PressMouseOn(b737));
  EXPECT_EQ(run.AnswerBox("VDK-Trelvik", IDOK, 10000),
            "VDK-Trelvik: CRS count takes a whole number from 2 to 50: it stays 6.");
  EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }, 10000));
  Sleep(500);
  EXPECT_EQ(shownChecked(), "737");
  ASSERT_TRUE(trelvikrun::ClickAt(main, POINT{190, 28}));  // the header's Save button
  const std::string saved = run.WaitForFileText("CONFIG.INI", "AIRCRAFT_TYPE=B737", 20000);
  EXPECT_NE(saved.find("\r\nAIRCRAFT_TYPE=B737\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nMCP_CRS_COUNT=6\r\n"), std::string::npos) << saved;
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(run.WaitForEnd(30000));  // everything shown was saved: nothing asked
  EXPECT_TRUE(run.OpenBoxes().empty());
}

}  // namespace

namespace {

// One run of the program, with the template's settings (the 777, the course count 6), through the ways a user
// changes a setting, each followed by the close (which asks, and is cancelled, while a change is unsaved) and
// Save (whose file holds what the window shows); the boxes the program shows on the way are answered as a user
// does. The last change is changed back: the close then asks nothing and the file holds what was last saved.
//  - "Hide On Startup" clicked, Space on it (back), clicked again;
//  - the chosen aircraft's button clicked (no change), then the Up arrow on it: the 737, which the status line
//    names once the simulator (a stand-in, with the 777 loaded) answered the link opened for it;
//  - the course count typed below its range, then a press on "777 Complete Cold and Dark": the edit's message
//    comes first, and after OK the count shows 6 again and the box is as it was (the press never became a
//    click); a click then ticks it;
//  - digits pasted into the heading gain and left with Tab;
//  - the altitude count stepped up and down again with the arrow keys.
TEST(ProgramSave, EachWayOfChangingASettingIsAskedAboutAndSavedAsTheWindowShowsIt) {
  e2e::ProgramRun run("settings_ways", "");
  run.AddSimConnectStandIn();
  ASSERT_TRUE(run.Start());
  const HWND main = run.WaitForMainWindow(30000);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(EnterProgramMode(main));
  ASSERT_TRUE(run.StartFlight("ORVA 777", 30000));
  ASSERT_TRUE(e2e::WaitUntil([&] { return EncoderEdit(main, 11) != nullptr; }, 10000));
  const HWND hide = ChildWithText(main, "Hide On Startup");
  const HWND coldAndDark = ChildWithText(main, kColdAndDark);
  const HWND b777 = ChildWithText(main, "ORVA 777");
  const HWND b737 = ChildWithText(main, "ORVA 737QTX");
  ASSERT_TRUE(hide != nullptr && coldAndDark != nullptr && b777 != nullptr && b737 != nullptr);
  const auto ticked = [](HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; };
  const auto chosen = [&] { return ChosenAircraft(b737, b777); };
  const auto keyToFocus = [&](WORD key) {
    e2e::PressKey(e2e::FocusOf(main), key);
    Sleep(300);
  };
  // The close asks and is cancelled; Save writes the lines.
  const auto askedThenSaved = [&](const std::vector<std::string>& lines) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(run.AnswerBox("Changes Detected", IDCANCEL, 10000), "Changes Detected: Save Before Closing ?");
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }, 10000));
    ASSERT_TRUE(trelvikrun::ClickAt(main, POINT{190, 28}));  // the header's Save button
    const std::string saved = run.WaitForFileText("CONFIG.INI", lines.front(), 20000);
    for (const std::string& line : lines) EXPECT_NE(saved.find("\r\n" + line + "\r\n"), std::string::npos) << saved;
  };
  const std::string kCountMessage = "VDK-Trelvik: CRS count takes a whole number from 2 to 50: it stays 6.";

  {
    SCOPED_TRACE("Hide On Startup: a click, Space, a click");
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, hide)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return ticked(hide); }, 5000));
    ASSERT_EQ(e2e::FocusOf(main), hide);
    keyToFocus(VK_SPACE);
    EXPECT_TRUE(e2e::WaitUntil([&] { return !ticked(hide); }, 5000));
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, hide)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return ticked(hide); }, 5000));
    askedThenSaved({"HIDE_ON_STARTUP=1"});
  }
  {
    SCOPED_TRACE("the aircraft: the chosen one clicked, then the Up arrow");
    ASSERT_EQ(chosen(), "777");
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, b777)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(main) == b777; }, 5000));
    keyToFocus(VK_UP);
    EXPECT_TRUE(e2e::WaitUntil([&] { return chosen() == "737"; }, 5000)) << chosen();
    // The link is opened again for the 737, and the status line tells what the simulator has loaded.
    EXPECT_TRUE(e2e::WaitUntil([&] { return run.StatusText(1) == "ORVA 737 Aircraft Not Detected"; }, 20000))
        << run.StatusText(1);
    askedThenSaved({"AIRCRAFT_TYPE=B737", "HIDE_ON_STARTUP=1"});
  }
  {
    // The press takes the focus from the edit, whose message then comes before the release; the release finds
    // the window disabled under the message and never makes a click. After OK the box is as it was; a click then
    // ticks it.
    SCOPED_TRACE("a press on a box that the course count's message interrupts, then a click");
    ASSERT_TRUE(TypeInto(main, CourseCountEdit(main), "1"));
    ASSERT_TRUE(e2e::PressMouseOn(coldAndDark));
    EXPECT_EQ(run.AnswerBox("VDK-Trelvik", IDOK, 10000), kCountMessage);
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }, 10000));
    Sleep(500);
    EXPECT_FALSE(ticked(coldAndDark));
    EXPECT_EQ(TextOf(CourseCountEdit(main)), "6");
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, coldAndDark)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return ticked(coldAndDark); }, 5000));
    askedThenSaved({"777_COMPLETE_COLD_AND_DARK=1", "MCP_CRS_COUNT=6"});
  }
  {
    SCOPED_TRACE("digits pasted into the heading gain, left with Tab");
    const HWND gain = EncoderEdit(main, 8);  // the heading row's gain
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, gain)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(main) == gain; }, 5000));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(memory), "250", 4);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    SendMessageA(gain, EM_SETSEL, 0, -1);
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutA(gain, WM_PASTE, 0, 0, SMTO_ABORTIFHUNG, 2000, &result), 0u);
    EXPECT_EQ(TextOf(gain), "250");
    keyToFocus(VK_TAB);
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(main) != gain; }, 5000));
    askedThenSaved({"MCP_HDG_GAIN=250", "777_COMPLETE_COLD_AND_DARK=1", "AIRCRAFT_TYPE=B737"});
  }
  {
    SCOPED_TRACE("the altitude count stepped up and back down: nothing to ask");
    const std::string saved = run.ReadFile("CONFIG.INI");
    const HWND count = EncoderEdit(main, 9);  // the altitude row's count, the template's 5
    ASSERT_TRUE(trelvikrun::ClickAt(main, MiddleOf(main, count)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(main) == count; }, 5000));
    keyToFocus(VK_UP);
    EXPECT_TRUE(e2e::WaitUntil([&] { return TextOf(count) == "6"; }, 5000)) << TextOf(count);
    keyToFocus(VK_DOWN);
    EXPECT_TRUE(e2e::WaitUntil([&] { return TextOf(count) == "5"; }, 5000)) << TextOf(count);
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.WaitForEnd(30000));
    EXPECT_TRUE(run.OpenBoxes().empty());
    EXPECT_EQ(run.ReadFile("CONFIG.INI"), saved);
  }
}

}  // namespace
