// The room of dropped lists: a list taken after one was dropped has that one's memory and none of its entries;
// lists taken while others are out are lists of their own; the room keeps a few lists, not every one dropped.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/rtl/kept_room.h"

namespace fw {
namespace {

TEST(KeptRoomTest, ADroppedListLeavesItsMemoryToTheNextAndListsOutAtOnceAreApart) {
  TKeptRoom<int> room;
  const int* memory = nullptr;
  {
    auto first = room.Take();
    EXPECT_TRUE(first->empty());
    first->assign(1000, 7);
    memory = first->data();
  }
  {
    auto again = room.Take();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 1000u);
    EXPECT_EQ(again->data(), memory);
    // Taken while the first is out: a list of its own, written without touching the other.
    auto inner = room.Take();
    inner->assign(10, 1);
    again->assign(1000, 2);
    EXPECT_NE(inner->data(), again->data());
    EXPECT_EQ((*inner)[9], 1);
  }
  // Both came back: two lists out at once again find both rooms, the large one among them.
  auto one = room.Take();
  auto two = room.Take();
  EXPECT_GE(std::max(one->capacity(), two->capacity()), 1000u);
  EXPECT_GT(std::min(one->capacity(), two->capacity()), 0u);
}

TEST(KeptRoomTest, TheRoomKeepsAFewListsNotEveryOneDropped) {
  TKeptRoom<int> room;
  constexpr std::size_t kOut = 20;
  {
    std::vector<std::optional<TKeptRoom<int>::TLease>> leases(kOut);
    for (auto& lease : leases) {
      lease.emplace(room.Take());
      (*lease)->assign(100, 0);
    }
  }
  std::vector<std::optional<TKeptRoom<int>::TLease>> leases(kOut);
  std::size_t withRoom = 0;
  for (auto& lease : leases) {
    lease.emplace(room.Take());
    if ((*lease)->capacity() > 0) ++withRoom;
  }
  EXPECT_GT(withRoom, 0u);
  EXPECT_LT(withRoom, kOut);
}

}  // namespace
}  // namespace fw
