// Two copies of the real program started in one folder write one log: the second leaves the first's lines in
// place, and every line of either lands whole at the end of the file.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/program_e2e/program_run.h"

namespace {

constexpr const char* kSharedLog = "VavOzorovoduz.log";

// Where the text is in the log, or npos; from the given place on.
std::size_t LogLineAt(const std::string& log, const std::string& text, std::size_t from = 0) {
  return log.find(" : " + text + "\r\n", from);
}

// The first copy logs its board, the second starts beside it and logs its own, then the first's board is
// unplugged and plugged again, so the first copy logs it again after the second copy's line.
TEST(SharedProgramLog, ASecondCopyAppendsToTheLogTheFirstHoldsAndNeitherLeavesHoles) {
  e2e::ProgramRun first("log_first", "1FD1:03E8:MCP00001::330A");
  const simchannel::RemoteBoards& firstBoards = first.ControlBoards();
  ASSERT_TRUE(firstBoards.Ready());
  first.WriteFile(kSharedLog, "a line of an earlier run\r\n");
  ASSERT_TRUE(first.Start());
  ASSERT_NE(first.WaitForMainWindow(30000), nullptr);
  const std::string started = first.WaitForFileText(kSharedLog, "Board Detected : 330A", 60000);
  ASSERT_NE(LogLineAt(started, "Board Detected : 330A - VDK CTRL MCP"), std::string::npos) << started;
  EXPECT_EQ(started.find("earlier run"), std::string::npos) << "the first copy empties the log";

  e2e::ProgramRun second("log_second", "1FD1:03E8:MCP00002::330F", first);
  ASSERT_TRUE(second.Start());
  ASSERT_NE(second.WaitForMainWindow(30000), nullptr);
  const std::string both = first.WaitForFileText(kSharedLog, "Board Detected : 330F", 60000);
  ASSERT_NE(LogLineAt(both, "Board Detected : 330F - HALDOR 737 MCP"), std::string::npos) << both;

  ASSERT_TRUE(firstBoards.Unplug(0));
  ASSERT_TRUE(firstBoards.Replug(0));
  std::string log;
  e2e::WaitUntil([&] {
    log = first.ReadFile(kSharedLog);
    const std::size_t firstLine = LogLineAt(log, "Board Detected : 330A - VDK CTRL MCP");
    return firstLine != std::string::npos &&
           LogLineAt(log, "Board Detected : 330A - VDK CTRL MCP", firstLine + 1) != std::string::npos;
  }, 60000);
  EXPECT_TRUE(second.Close(30000));
  EXPECT_TRUE(first.Close(30000));
  log = first.ReadFile(kSharedLog);

  EXPECT_EQ(log.find('\0'), std::string::npos) << "holes in the log";
  const std::size_t firstBoard = LogLineAt(log, "Board Detected : 330A - VDK CTRL MCP");
  const std::size_t secondBoard = LogLineAt(log, "Board Detected : 330F - HALDOR 737 MCP");
  const std::size_t firstAgain = LogLineAt(log, "Board Detected : 330A - VDK CTRL MCP", secondBoard);
  EXPECT_LT(firstBoard, secondBoard) << log;
  EXPECT_NE(firstAgain, std::string::npos) << log;
  // Every line whole: the date, the time, " : " and a text (no other line's date in it), ended by CR LF.
  const std::regex whole(R"(\d\d/\d\d/\d{4}( \d\d:\d\d:\d\d)? : ((?!\d\d/\d\d/\d{4})[^\r\n])*)");
  std::size_t at = 0;
  while (at < log.size()) {
    const std::size_t end = log.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without its end: " << log.substr(at);
    EXPECT_TRUE(std::regex_match(log.substr(at, end - at), whole)) << log.substr(at, end - at);
    at = end + 2;
  }
}

}  // namespace
