// The shortening of a failed scenario, and its journal, which lets a shortening the process did not live
// through (a trial that hung) go on where it ended.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/action_shrink.h"

namespace {

using trelvik::testing::ShrinkActions;
using trelvik::testing::TrialResult;

// Fails when both actions 3 and 7 are kept, after the later of the two.
TrialResult NeedsThreeAndSeven(const std::vector<int>& kept) {
  const auto three = std::find(kept.begin(), kept.end(), 3);
  const auto seven = std::find(kept.begin(), kept.end(), 7);
  if (three == kept.end() || seven == kept.end()) return {};
  return {true, static_cast<int>(std::max(three, seven) - kept.begin())};
}

std::string TempJournal() {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  char file[MAX_PATH] = {};
  GetTempFileNameA(folder, "shr", 0, file);
  return file;
}

TEST(ScenarioShortening, KeepsOnlyTheActionsTheFailureNeeds) {
  EXPECT_EQ(ShrinkActions(12, 100, NeedsThreeAndSeven), (std::vector<int>{3, 7}));
  // A scenario that does not fail, or no runs to spend: the whole list.
  EXPECT_EQ(ShrinkActions(3, 100, [](const std::vector<int>&) { return TrialResult{}; }), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ShrinkActions(3, 0, NeedsThreeAndSeven), (std::vector<int>{0, 1, 2}));
}

// The process ends inside a trial (the hang watch ends it): run again with the journal, the shortening takes
// that trial as failed, reruns none of the recorded ones, and still ends on the actions the failure needs.
TEST(ScenarioShortening, GoesOnAfterATrialThatHungWithoutRunningTheRecordedOnes) {
  struct Hung {};
  // The n-th failing trial hangs instead (a hang is a failure the watch saw).
  for (const int hangingFailure : {1, 2, 4}) {
    SCOPED_TRACE(hangingFailure);
    const std::string journal = TempJournal();
    DeleteFileA(journal.c_str());
    std::vector<std::vector<int>> before;
    int failures = 0;
    EXPECT_THROW(ShrinkActions(12, 100,
                               [&](const std::vector<int>& kept) {
                                 before.push_back(kept);
                                 const TrialResult result = NeedsThreeAndSeven(kept);
                                 if (result.failed && ++failures == hangingFailure) throw Hung{};
                                 return result;
                               },
                               journal),
                 Hung);
    std::vector<std::vector<int>> after;
    const std::vector<int> kept = ShrinkActions(
        12, 100,
        [&](const std::vector<int>& trial) {
          after.push_back(trial);
          return NeedsThreeAndSeven(trial);
        },
        journal);
    DeleteFileA(journal.c_str());
    EXPECT_EQ(kept, (std::vector<int>{3, 7}));
    // The recorded trials (the whole list first) and the hung one are not run again.
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after.front(), before.front());
    EXPECT_NE(after.front(), before.back());
  }
}

}  // namespace
