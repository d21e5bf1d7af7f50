/*
 * Checks how a module list starts and stops its entries. The start and stop functions write to a
 * shared journal, whose order the tests compare with the expected one. The last test looks at the
 * process's own list, which must already be started when the tests run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/startup/modules.h"
#include "tests/framework/test_module_probe.h"

namespace fw {
namespace {

// Shared by the file because the start and stop functions take no arguments; SetUp empties it for
// each test.
std::vector<std::string> journal;

template <int N>
void StartOf() { journal.push_back("start " + std::to_string(N)); }
template <int N>
void StopOf() { journal.push_back("stop " + std::to_string(N)); }
void FailingStart() { throw EInvalidOperation("cannot start"); }

class ModuleListTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  TModuleList list_;
};

TEST_F(ModuleListTest, StartsInOrderAndStopsInReverse) {
  list_.Register({"one", &StartOf<1>, &StopOf<1>});
  list_.Register({"two", &StartOf<2>, nullptr});
  list_.Register({"three", &StartOf<3>, &StopOf<3>});
  // StartOf<9> would leave "start 9" in the journal if this entry were added or took the first
  // one's place.
  list_.Register({"two", &StartOf<9>, &StopOf<9>});  // already there: ignored
  EXPECT_EQ(list_.Count(), 3);
  list_.StartAll();
  // Once started, the list takes no more modules.
  EXPECT_THROW(list_.Register({"late", nullptr, nullptr}), EInvalidOperation);
  list_.StopAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "start 2", "start 3", "stop 3", "stop 1"}));
  EXPECT_FALSE(list_.Started());
}

TEST_F(ModuleListTest, FailedStartStopsWhatStartedAndRaises) {
  list_.Register({"one", &StartOf<1>, &StopOf<1>});
  list_.Register({"two", &StartOf<2>, &StopOf<2>});
  list_.Register({"bad", &FailingStart, &StopOf<3>});
  list_.Register({"four", &StartOf<4>, &StopOf<4>});
  EXPECT_EQ(list_.FailedStart(), "");
  EXPECT_THROW(list_.StartAll(), EInvalidOperation);
  // "bad" never finished starting, so its own stop is not called and there is no "stop 3"; "four"
  // is never reached.
  EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "start 2", "stop 2", "stop 1"}));
  EXPECT_FALSE(list_.Started());
  EXPECT_EQ(list_.FailedStart(), "bad");  // what the program names when it cannot start
}

TEST_F(ModuleListTest, FailingStopDoesNotKeepTheOthersRunning) {
  list_.Register({"one", &StartOf<1>, &StopOf<1>});
  // No start function, and a stop that throws. StopAll still goes on to "one" and raises the error
  // afterwards.
  list_.Register({"bad", nullptr, &FailingStart});
  list_.Register({"three", &StartOf<3>, &StopOf<3>});
  list_.StartAll();
  EXPECT_THROW(list_.StopAll(), EInvalidOperation);
  EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "start 3", "stop 3", "stop 1"}));
}

TEST(ProcessModules, TestMainStartedTheRegisteredModulesBeforeTheTests) {
  EXPECT_TRUE(testing::probeModuleStarted);
  EXPECT_TRUE(Modules().Started());
  EXPECT_TRUE(Modules().IsRegistered("System locale"));
}

}  // namespace
}  // namespace fw
