// The program's start when the window system refuses one of the first windows it asks for, end to end: the
// real Trelvik.exe, whose test build refuses the N-th window of its window thread when told to
// (controller/app/program/refused_window_seam.h). Whatever window it is, the user is told in a box, the log
// has the line and the program never crashes: either it ends with its own status, or its window opens
// without board discovery and says so.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controller/app/program/refused_window_seam.h"
#include "controller/app/start_report.h"
#include "tests/program_e2e/program_run.h"

namespace {

constexpr char kBoard[] = "1FD1:03E8:E2E00101::330A";
constexpr char kBoxCaption[] = "VDK-Trelvik";  // the program's title

enum class Outcome {
  kRuns,                // the platform does without the window: the program starts as always
  kEnds,                // "Trelvik could not start: ...", then the program's own exit status
  kOpensWithoutBoards,  // "The start is incomplete: ...": the window opens, no board is used
};

struct RefusedWindow {
  int number;          // the N-th window the window thread asks for
  const char* window;  // which one that is (the seam prints its class)
  Outcome outcome;
  const char* failedStep;  // what the box names
};

void PrintTo(const RefusedWindow& refused, std::ostream* out) { *out << refused.number << " " << refused.window; }

std::string Refused(const std::string& output) {
  const std::size_t at = output.find("refused window ");
  return at == std::string::npos ? "<none refused>" : output.substr(at, output.find('\n', at) - at);
}

class ProgramStartRefusedWindow : public ::testing::TestWithParam<RefusedWindow> {};

TEST_P(ProgramStartRefusedWindow, IsToldLoggedAndNeverACrash) {
  const RefusedWindow& refused = GetParam();
  e2e::ProgramRun run("refused_window_" + std::to_string(refused.number), kBoard);
  const simchannel::RemoteBoards& boards = run.ControlBoards();
  ASSERT_TRUE(boards.Ready());
  run.AddVariable(trelvik::kRefuseWindowVariable, std::to_string(refused.number));
  ASSERT_TRUE(run.Start());
  const auto boardUsed = [&boards] {
    const std::vector<HidSimMirrorBoard> now = boards.Boards();
    return now.size() == 1 && now[0].openHandles > 0;
  };

  if (refused.outcome == Outcome::kRuns) {
    ASSERT_NE(run.WaitForMainWindow(30000), nullptr) << Refused(run.Output());
    EXPECT_TRUE(e2e::WaitUntil(boardUsed, 30000)) << "no discovery; " << Refused(run.Output());
    EXPECT_TRUE(run.Close(30000));
    EXPECT_EQ(run.ExitCode(), 0u);  // and no box: the run fails for any it saw
  } else {
    const std::string box = run.AnswerBox(kBoxCaption, IDOK, 30000);  // "caption: message"
    ASSERT_FALSE(box.empty()) << "no box of the program's; " << Refused(run.Output());
    const std::string message = box.substr(sizeof kBoxCaption + 1);
    EXPECT_NE(message.find(std::string(": ") + refused.failedStep + " failed ("), std::string::npos) << message;
    if (refused.outcome == Outcome::kEnds) {
      EXPECT_EQ(message.rfind("Trelvik could not start: ", 0), 0u) << message;
      ASSERT_TRUE(run.WaitForEnd(30000)) << "still running after the box; " << Refused(run.Output());
      EXPECT_EQ(run.ExitCode(), static_cast<DWORD>(trelvik::kExitStartFailed)) << Refused(run.Output());
    } else {
      EXPECT_EQ(message.rfind("The start is incomplete: ", 0), 0u) << message;
      EXPECT_NE(message.find("no board will be used"), std::string::npos) << message;
      ASSERT_NE(run.WaitForMainWindow(10000), nullptr) << Refused(run.Output());
      // The start-up tick would have opened the board a second after the loop began.
      EXPECT_FALSE(e2e::WaitUntil(boardUsed, 3000)) << "a board was used";
      EXPECT_TRUE(run.Close(30000));
      EXPECT_EQ(run.ExitCode(), 0u);
    }
    const std::string log = run.ReadFile("VavOzorovoduz.log");
    EXPECT_NE(log.find(" : " + message + "\r\n"), std::string::npos) << log;
  }
  const std::string refusedLine = "refused window " + std::to_string(refused.number) + ": " + refused.window;
  EXPECT_NE(run.Output().find(refusedLine), std::string::npos) << run.Output();
}

// The window thread's first windows in the order the program asks for them.
INSTANTIATE_TEST_SUITE_P(
    FirstWindows, ProgramStartRefusedWindow,
    ::testing::Values(
        RefusedWindow{1, "OleMainThreadWndClass", Outcome::kRuns, ""},  // OLE's: the grid goes without drag and drop
        RefusedWindow{2, "Trelvik.UtilityWindow", Outcome::kEnds, "making the application object"},  // the hints' timer
        RefusedWindow{3, "XSocketWindowClass", Outcome::kEnds, "making the main form"},  // the socket's hidden window
        RefusedWindow{4, "IME", Outcome::kRuns, ""},  // the system's input-method window
        RefusedWindow{5, "Trelvik.Form", Outcome::kOpensWithoutBoards, "making the main window"},
        RefusedWindow{6, "Trelvik.Control", Outcome::kOpensWithoutBoards, "making the main window"}),  // a control's
    [](const ::testing::TestParamInfo<RefusedWindow>& info) { return "Window" + std::to_string(info.param.number); });

}  // namespace
