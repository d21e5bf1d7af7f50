#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/boardapi_dll/fixtures/board_api_test.h"
#include "tests/boardapi_dll/fixtures/child_process.h"

namespace dlltest {
namespace {

using DeviceListTest = BoardApiTest;

TEST_F(DeviceListTest, SizeQueryExactBufferAndOneByteLess) {
  // Discovery order differs from serial order; the list is sorted by serial.
  AddBoard(0x03EA, "BBBB0002");
  AddBoard(0x1583, "AAAA0003");
  AddBoard(0x03E8, "0000CCC1");
  Open();

  uint32_t size = 0;
  ASSERT_EQ(ventrix_GetDeviceList(nullptr, &size, nullptr), API_OK);
  ASSERT_EQ(size, 13u * 3 + 1);

  std::vector<char> buffer(size + 8, 'x');
  uint32_t small = size - 1;
  EXPECT_EQ(ventrix_GetDeviceList(buffer.data(), &small, nullptr), API_ERR_BUFFER_TOO_SMALL);
  EXPECT_EQ(small, size - 1);
  EXPECT_EQ(buffer[0], 'x');

  uint32_t exact = size;
  ASSERT_EQ(ventrix_GetDeviceList(buffer.data(), &exact, nullptr), API_OK);
  EXPECT_EQ(exact, size);
  const char expected[] = "03E80000CCC1\0" "1583AAAA0003\0" "03EABBBB0002\0";
  EXPECT_EQ(std::memcmp(buffer.data(), expected, sizeof(expected)), 0);  // with the final NUL
  EXPECT_EQ(buffer[size], 'x');  // nothing past the caller's size

  // A larger buffer is zero-filled up to its given size.
  std::vector<char> large(64, 'x');
  uint32_t largeSize = 60;
  ASSERT_EQ(ventrix_GetDeviceList(large.data(), &largeSize, nullptr), API_OK);
  EXPECT_EQ(largeSize, size);
  EXPECT_EQ(std::memcmp(large.data(), expected, sizeof(expected)), 0);
  EXPECT_EQ(std::string(large.begin() + size, large.begin() + 60), std::string(60 - size, '\0'));
  EXPECT_EQ(large[60], 'x');

  EXPECT_EQ(ventrix_GetDeviceList(buffer.data(), nullptr, nullptr), API_ERR_NULL_POINTER);
}

TEST_F(DeviceListTest, ABoardClaimingReportsLongerThanTheLibrarysBuffersIsNotListed) {
  AddBoard(0x03E8, "00000001");
  Sim().AddBoard(kBoardVendor, 0x03E8, "00000002", "w");  // its 8-byte interface claims 65-byte reports
  Open();
  EXPECT_EQ(DeviceList(), std::vector<std::string>{DeviceName(0x03E8, "00000001")});
}

TEST_F(DeviceListTest, FilterMustHaveFourCharacters) {
  AddBoard(0x03E8, "00000001");
  Open();
  uint32_t size = 0;
  for (const char* filter : {"", "330", "330A0", "33"}) {
    EXPECT_EQ(ventrix_GetDeviceList(nullptr, &size, filter), API_ERR_BAD_FILTER) << filter;
  }
  // No board carries model ZZZZ (read as 00 00): the list is a single NUL.
  char buffer[4] = {'x', 'x', 'x', 'x'};
  size = sizeof(buffer);
  ASSERT_EQ(ventrix_GetDeviceList(buffer, &size, "ZZZZ"), API_OK);
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(buffer[0], '\0');
}

TEST_F(DeviceListTest, ModelFilterInEitherCaseSortedBySerial) {
  SetModel(AddBoard(0x03E8, "00000009"), 0x33, 0x0A);
  SetModel(AddBoard(0x03EA, "00000002"), 0x33, 0x1A);
  SetModel(AddBoard(0x03EA, "00000001"), 0x33, 0x0A);
  AddBoard(0x03E8, "00000005");  // unprogrammed
  Open();
  const std::vector<std::string> model330A = {DeviceName(0x03EA, "00000001"), DeviceName(0x03E8, "00000009")};
  EXPECT_EQ(DeviceList("330a"), model330A);
  EXPECT_EQ(DeviceList("330A"), model330A);
  EXPECT_EQ(DeviceList("331A"), std::vector<std::string>{DeviceName(0x03EA, "00000002")});
  EXPECT_TRUE(DeviceList("0000").empty());
  EXPECT_EQ(DeviceList().size(), 4u);
  // An unknown name changes nothing for the filter.
  int32_t session = 0;
  EXPECT_EQ(ventrix_Bind("330A00000001", &session), API_ERR_NOT_FOUND);
  EXPECT_EQ(DeviceList("330A"), model330A);
}

TEST_F(DeviceListTest, EqualSerialsAppearOnce) {
  AddBoard(0x03E8, "00000005");
  AddBoard(0x03EA, "00000005");
  Open();
  EXPECT_EQ(DeviceList().size(), 1u);
  ventrix_CloseControllers();

  // Two boards with one key: the later stands in the list, the count is the layer's.
  Sim().Reset();
  AddBoard(0x03E8, "00000007");
  AddBoard(0x03E8, "00000007");
  Open();
  int32_t count = 0;
  ASSERT_EQ(ventrix_GetTotalControllers(&count), API_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(DeviceList(), std::vector<std::string>{DeviceName(0x03E8, "00000007")});
  EXPECT_GT(Bind(DeviceName(0x03E8, "00000007")), 0);
}

// What a process that lists says: the size the query gave, the fetch's status and how many names it held.
std::string ListOnce(const char* modelFilter) {
  uint32_t size = 0;
  ventrix_GetDeviceList(nullptr, &size, modelFilter);
  std::vector<char> buffer(size + 1, '\0');
  uint32_t given = size;
  const ApiStatus fetch = ventrix_GetDeviceList(buffer.data(), &given, modelFilter);
  const size_t names = fetch == API_OK ? SplitDeviceList(buffer.data(), given).size() : 0;
  return "size=" + std::to_string(size) + " fetch=" + std::to_string(fetch) + " names=" + std::to_string(names);
}

// Processes that list the same boards with a model filter at one instant: while one of them publishes a board's
// description the others look for it. Every process, this one too, lists every board, and its size query and
// fetch agree.
TEST_F(DeviceListTest, ProcessesListingAtOneInstantEachListEveryBoard) {
  constexpr int kBoards = 4;
  constexpr int kChildren = 4;
  constexpr int kRounds = 2;
  const std::string expected = "size=" + std::to_string(13 * kBoards + 1) + " fetch=0 names=" + std::to_string(kBoards);
  for (int round = 0; round < kRounds; ++round) {
    // Serials of the round's own, so that no description of an earlier round is left to take.
    std::string boards;
    for (int b = 0; b < kBoards; ++b) {
      char serial[16];
      std::snprintf(serial, sizeof(serial), "5EC%01X%04X", round, b);
      SetModel(AddBoard(0x03E8, serial), 0x33, 0x0A);
      boards += std::string(boards.empty() ? "" : ";") + "1FD1:03E8:" + serial + "::330A";
    }
    Open();
    const std::string tag = std::to_string(round);
    SharedEvent start("list-start-" + tag);
    std::vector<std::unique_ptr<SharedEvent>> ready;
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (int k = 0; k < kChildren; ++k) {
      ready.push_back(std::make_unique<SharedEvent>("list-ready-" + tag + "-" + std::to_string(k)));
      children.push_back(std::make_unique<ChildProcess>(
          "board_api_child.exe", "list 330A " + ready.back()->Name() + " " + start.Name(),
          ChildProcess::Variables{{"VENTRIX_HIDSIM_BOARDS", boards}}));
      ASSERT_TRUE(children.back()->Started());
    }
    for (auto& event : ready) ASSERT_TRUE(event->WaitSet(30000));
    start.Set();
    EXPECT_EQ(ListOnce("330A"), expected) << "round " << round << ", this process";
    for (int k = 0; k < kChildren; ++k) {
      ASSERT_TRUE(children[k]->Wait(60000));
      EXPECT_EQ(children[k]->Output(), expected + "\n") << "round " << round << ", child " << k;
    }
    ventrix_CloseControllers();
    Sim().Reset();
  }
}

}  // namespace
}  // namespace dlltest
