// A generator's failed input is replayed alone, in a fresh process (this test program started again on the same
// test): the run prints whether it fails there too; a shortening is made from that replay and kept only when the
// shortest input fails alone as well; a failure that the inputs before it decided is a fault of the runner.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/scoped_variable.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/soak_run.h"

namespace {

using trelvik::testing::ScopedVariable;
using trelvik::testing::SoakRun;

enum class Decided {
  ByTheInput,        // an input fails when it holds a 7
  ByTheRunBeforeIt,  // the run's fourth input fails, whatever it holds
};

enum class Shortened {
  ToWhatFails,   // to the 7 alone
  ToWhatPasses,  // to a text without the 7: a shortening that lost the failure
};

struct AloneCase {
  const char* name;
  Decided decided;
  Shortened shortened;
  bool alone;              // the verdict "replays alone: yes"
  const char* savedAfter;  // what the failed input's file holds at the end
};

constexpr const char* kWhole = "input 3: 5 7 1";

const AloneCase kAloneCases[] = {
    {"DecidedByItsInputAndShortened", Decided::ByTheInput, Shortened::ToWhatFails, true, "7"},
    {"DecidedByItsInputWithAShorteningThatPasses", Decided::ByTheInput, Shortened::ToWhatPasses, true, kWhole},
    {"DecidedByTheRunBeforeIt", Decided::ByTheRunBeforeIt, Shortened::ToWhatFails, false, kWhole},
};

// The generator: five inputs, the fourth of which holds a 7; a replay takes the saved input in place of its draw,
// as the scenario sources do.
int RunGenerator(const AloneCase& c) {
  int triedBefore = 0;  // what the run carries from one input to the next
  SoakRun run("alone-check", 5, 5);
  run.SetShortening([&c](const std::string& input, trelvik::testing::HangWatch&) {
    if (input.find('7') == std::string::npos) return input;
    return std::string(c.shortened == Shortened::ToWhatFails ? "7" : "5 1");
  });
  while (run.Next()) {
    const std::string drawn = run.Index() == 3 ? kWhole : "input " + std::to_string(run.Index()) + ": 5 1";
    const std::string input = run.Replayed() != nullptr ? *run.Replayed() : drawn;
    run.SetInput(input);
    const bool fails = c.decided == Decided::ByTheInput ? input.find('7') != std::string::npos : ++triedBefore == 4;
    if (fails) run.Fail("a failure of the input");
  }
  return run.NotAlone();
}

class SoakAlone : public ::testing::TestWithParam<AloneCase> {};

TEST_P(SoakAlone, AFailedInputIsReplayedAloneAndOnlyAShortestThatFailsAloneIsKept) {
  const AloneCase& c = GetParam();
  char replaying[MAX_PATH] = {};
  if (GetEnvironmentVariableA("TRELVIK_SOAK_REPLAY", replaying, sizeof replaying) > 0) {
    // This process is the replay: its verdict goes to the run that started it.
    RunGenerator(c);
    return;
  }
  trelvik::testing::ScratchFolder folder(std::string("soak_alone_") + c.name);
  const ScopedVariable save("TRELVIK_SOAK_SAVE", folder.Path());
  ::testing::TestPartResultArray failures;
  int notAlone = 0;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    notAlone = RunGenerator(c);
  }
  EXPECT_EQ(notAlone, c.alone ? 0 : 1);
  // The failure itself, and for a failure that does not replay alone the runner's fault beside it.
  ASSERT_EQ(failures.size(), c.alone ? 1 : 2);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("a failure of the input"), std::string::npos);
  if (!c.alone) {
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("a fault of the runner"), std::string::npos);
  }
  EXPECT_EQ(folder.Read("alone-check-5-3.bin"), c.savedAfter);
  // The whole input is kept beside the shortest one that took its place.
  const bool shortenedKept = std::string(c.savedAfter) != kWhole;
  EXPECT_EQ(folder.Exists("alone-check-5-3-whole.bin"), shortenedKept);
  if (shortenedKept) {
    EXPECT_EQ(folder.Read("alone-check-5-3-whole.bin"), kWhole);
  }
  EXPECT_FALSE(folder.Exists("alone-check-5-3-shortened.bin"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SoakAlone, ::testing::ValuesIn(kAloneCases),
                         [](const ::testing::TestParamInfo<AloneCase>& info) { return info.param.name; });

}  // namespace
