// A generator's run in shares (TRELVIK_SOAK_SHARE=k/n): the n shares together try exactly the inputs of the
// whole run, each once and in order, whatever the count; a share that cannot be read runs the whole count.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/scoped_variable.h"
#include "tests/support/soak_run.h"

namespace {

using trelvik::testing::ScopedVariable;

// The indexes of the inputs a run tries under the given share setting (empty: none set).
std::vector<int> Tried(const std::string& share, int count) {
  ScopedVariable setting("TRELVIK_SOAK_SHARE", share);
  trelvik::testing::SoakRun run("share-check", 7, count);
  std::vector<int> indexes;
  while (run.Next()) indexes.push_back(run.Index());
  return indexes;
}

std::vector<int> Sequence(int first, int end) {
  std::vector<int> indexes;
  for (int i = first; i < end; ++i) indexes.push_back(i);
  return indexes;
}

TEST(SoakShares, TogetherTryEveryInputOfTheWholeRunOnce) {
  struct Split {
    int count;
    int shares;
  };
  const Split splits[] = {{2000, 4}, {10, 3}, {7, 7}, {2, 5}, {1, 1}, {0, 2}};
  for (const Split& split : splits) {
    std::vector<int> together;
    for (int k = 0; k < split.shares; ++k) {
      const std::vector<int> share = Tried(std::to_string(k) + "/" + std::to_string(split.shares), split.count);
      // Shares differ in size by one input at most.
      EXPECT_LE(share.size(), static_cast<std::size_t>(split.count / split.shares + 1))
          << split.count << " in " << split.shares << ", share " << k;
      together.insert(together.end(), share.begin(), share.end());
    }
    EXPECT_EQ(together, Sequence(0, split.count)) << split.count << " in " << split.shares;
  }
}

TEST(SoakShares, AShareThatCannotBeReadRunsTheWholeCount) {
  for (const char* share : {"", "1", "2/2", "-1/2", "1/0", "1/2x", "a/b"}) {
    EXPECT_EQ(Tried(share, 5), Sequence(0, 5)) << '"' << share << '"';
  }
}

}  // namespace
