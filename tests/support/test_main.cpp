// The main of every test executable: registers the framework's start-up pairs and the test area's own
// (RegisterTestModules), starts them before the first test and stops them in reverse after the last,
// as the program does around its forms. Started with --child=<name>, it runs that child entry instead
// of the tests (see child_entry.h), with the same modules running. A program whose Wine session cannot make
// windows ends at once with the status that has it run again in a new session (see session_desktop.h).
// Once the tests ran and the modules stopped, it prints the end mark with the tests' status: a process that dies
// on the way (a stack overflow, which under Wine may end it with status 0) prints none, and CTest, which passes a
// test only on the mark with status 0, fails it.
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>

#include "framework/startup/modules.h"
#include "tests/support/child_entry.h"
#include "tests/support/session_desktop.h"
#include "tests/support/test_modules.h"

namespace {

// The end mark; CMakeLists.txt's TRELVIK_TESTS_ENDED matches it.
constexpr const char* kTestsEndedMark = "test main: the tests ended with status";

}  // namespace

int main(int argc, char** argv) {
  if (!testsupport::SessionMakesWindows()) {
    std::fprintf(stderr, "%s\n", testsupport::kNoSessionDesktopLine);
    return testsupport::kNoSessionDesktopStatus;
  }
  int result = 1;
  try {
    fw::RegisterFrameworkModules();
    RegisterTestModules();
    fw::ModulesRunning modules;
    if (testsupport::RunChildEntry(argc, argv, result)) return result;
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Module start-up failed: %s\n", e.what());
    return 1;
  }
  std::printf("%s %d\n", kTestsEndedMark, result);
  std::fflush(stdout);
  return result;
}
