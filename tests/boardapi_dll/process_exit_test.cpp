#include <string>

#include "tests/boardapi_dll/fixtures/board_api_test.h"
#include "tests/boardapi_dll/fixtures/child_process.h"

namespace dlltest {
namespace {

struct Ending {
  const char* scenario;
  const char* output;  // all the process prints when it runs to its end
};

// A second process that binds a board, leaves the controllers open and the detector running, and then ends.
// The library's threads linger in its code after they report their end, so an unload that lets its code go
// before they left it faults in the process (which then never prints "freed").
class LeftOpen : public BoardApiTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(LeftOpen, ProcessEndsAndReleasesTheBoard) {
  const std::string name = DeviceName(0x03E8, "0000EX1T");
  ChildProcess child = StartBoardApiChild(
      std::string(GetParam().scenario) + " " + name,
      {{"VENTRIX_HIDSIM_BOARDS", "1FD1:03E8:0000EX1T"}, {"VENTRIX_TEST_WORKER_LINGER_MS", "300"}});
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.Wait(20000)) << "the process did not end: " << child.Output();
  EXPECT_EQ(child.ExitCode(), 0u) << child.Output();
  EXPECT_EQ(child.Output(), GetParam().output);

  // Its bind lock went with it.
  AddBoard(0x03E8, "0000EX1T");
  Open();
  EXPECT_GT(Bind(name), 0);
}

INSTANTIATE_TEST_SUITE_P(ByExitAndByFreeLibrary, LeftOpen,
                         ::testing::Values(Ending{"exit-open", "open=0 bind=0 notify=0\n"},
                                           Ending{"free-open", "open=0 bind=0 notify=0\nfreed\n"}));

}  // namespace
}  // namespace dlltest
