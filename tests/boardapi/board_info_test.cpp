// The board description read through the bus: under the GlobalLock and IIC mode, published to other
// processes, and taken from there by a second process without touching the memory.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "boardapi/board/controller.h"
#include "boardapi/board/global_lock.h"
#include "boardapi/hid/hid_platform.h"
#include "sim/hidsim_iic.h"
#include "tests/boardapi/controller_board_fixture.h"
#include "tests/boardapi/sim_journal.h"
#include "tests/support/child_entry.h"
#include "tests/support/child_process.h"

namespace {

// A board with only the 0x100 capability, so of the ranges only LEDs 1 to 64 are given. The
// further value is 3 and the date bytes 24, 12, 31 read as "24/12/31".
hidsim::MemoryImage Model330A() {
  hidsim::MemoryImage image = hidsim::BlankMemory();
  const std::pair<int, uint8_t> bytes[] = {{128, 0x33}, {129, 0x0A}, {101, 0x00}, {102, 0x01}, {144, 0x00},
                                           {145, 0x00}, {123, 1},    {124, 64},   {127, 3},    {131, 24},
                                           {132, 12},   {133, 31}};
  for (auto [address, value] : bytes) image[address] = value;
  return image;
}

// Recognises the reports of IIC traffic by their first byte, 0x01 to 0x03. The size is tested
// first, so an empty report is never indexed.
bool IsIicReport(const ReportBytes& report) { return report.size() == 8 && report[0] >= 0x01 && report[0] <= 0x03; }

using BoardInfoTest = ControllerTest;

TEST_F(BoardInfoTest, ReadsTheMemoryUnderIicModeOnceAndRestoresTheMode) {
  hidsim::SetMemory(board_, Model330A());
  BoardInfo info{};
  ASSERT_TRUE(controller_->GetBoardInfo(&info));
  EXPECT_STREQ(info.model, "330A");
  EXPECT_EQ(info.ledCount, 64);
  EXPECT_STREQ(info.date, "24/12/31");
  const auto journal = TakeJournal(board_);
  // The checks below index the first, second and last report, so a short journal has to end the
  // test here.
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal.front(), Special({0x01, 1}));
  // The first read after switching the mode on goes to the memory at 0xA0 and starts at address
  // 128, the model bytes.
  EXPECT_EQ(journal[1], Special({0x02, 0x82, 0xA0, 128}));
  EXPECT_EQ(journal.back(), Special({0x01, 0}));
  EXPECT_FALSE(hidsim::IicModeOn(board_));

  // Loaded once: later asks send nothing.
  ASSERT_TRUE(controller_->GetBoardInfo(&info));
  EXPECT_TRUE(TakeJournal(board_).empty());
  // The lock is free again.
  HANDLE lock = CreateMutexA(nullptr, FALSE, "GlobalLock:00000001");
  // The lock counts as held while its named mutex exists, whoever owns it. ERROR_ALREADY_EXISTS
  // would mean a handle was left open, and it must be read before another call replaces the last
  // error.
  EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(lock);
}

TEST_F(BoardInfoTest, LeavesIicModeOnWhenItWasOn) {
  ASSERT_TRUE(controller_->SetIicMode(true));
  // Drops the report that SetIicMode itself sent; otherwise the loop below would find its 0x01 and
  // fail.
  TakeJournal(board_);
  BoardInfo info{};
  ASSERT_TRUE(controller_->GetBoardInfo(&info));
  for (const auto& report : TakeJournal(board_)) EXPECT_NE(report[0], 0x01);
  EXPECT_TRUE(hidsim::IicModeOn(board_));
}

// Unlike ReadBoardDescription, which leaves its output alone on failure, GetBoardInfo clears it:
// the 0x5A fill must be all zeros afterwards. The IIC mode must be switched off on this path too.
TEST_F(BoardInfoTest, AnUnreadableMemoryAnswersFalseWithAnEmptyDescription) {
  hidsim::SetIicNack(board_, 0xA0, true);
  BoardInfo info;
  std::memset(&info, 0x5A, sizeof(info));
  EXPECT_FALSE(controller_->GetBoardInfo(&info));
  EXPECT_EQ(std::count(reinterpret_cast<uint8_t*>(&info), reinterpret_cast<uint8_t*>(&info + 1), 0),
            static_cast<long>(sizeof(info)));
  EXPECT_FALSE(hidsim::IicModeOn(board_));
}

TEST_F(BoardInfoTest, WaitsWhileAnotherHolderHasTheGlobalLock) {
  hidsim::SetMemory(board_, Model330A());
  // Creating the mutex without owning it is enough to hold the lock, since its existence is what
  // counts.
  HANDLE held = CreateMutexA(nullptr, FALSE, "GlobalLock:00000001");
  ASSERT_NE(held, nullptr);
  BoardInfo info{};
  // Sampled before the thread starts, so that the reader's first refusal is already counted
  // against it.
  const int refusals = board::GlobalLockRefusals();
  std::thread reader([&] { controller_->GetBoardInfo(&info); });
  // Once the reader found the lock held (twice: it waited a step and looked again), nothing reached the board.
  const ULONGLONG deadline = GetTickCount64() + 20000;
  while (board::GlobalLockRefusals() < refusals + 2 && GetTickCount64() < deadline) Sleep(1);
  // This must not be an ASSERT: returning while the reader is still joinable would end the whole
  // process.
  EXPECT_GE(board::GlobalLockRefusals(), refusals + 2);
  EXPECT_TRUE(hidsim::Journal(board_).empty());
  // Closing the handle frees the lock and lets the reader go on. The description may be looked at
  // only after the join, as the reader writes it until then.
  CloseHandle(held);
  reader.join();
  EXPECT_STREQ(info.model, "330A");
}

// The two model bytes are joined high byte first, 0x33 and 0x0A giving 0x330A. Asking device 2 for
// its text fills the cache that the later ask for its value uses, so that ask sends nothing. A
// device that does not answer gives -1.
TEST_F(BoardInfoTest, ModelBytesOfOtherMemoryDevicesAreReadOnceAndCached) {
  hidsim::SetMemory(board_, Model330A());
  hidsim::MemoryImage second = hidsim::BlankMemory();
  second[128] = 0x12;
  second[129] = 0x34;
  hidsim::SetMemory(board_, second, 2);
  EXPECT_EQ(controller_->ModelValue(1, false), 0x330A);
  EXPECT_EQ(controller_->ModelText(2, false), "1234");
  TakeJournal(board_);
  EXPECT_EQ(controller_->ModelValue(2, false), 0x1234);
  EXPECT_TRUE(TakeJournal(board_).empty());
  EXPECT_EQ(controller_->ModelValue(3, true), -1);  // nothing answers at 0xA4
}

// The description section of the fixture's board as another process makes it: empty until that process
// fills it.
class OtherProcessSection {
 public:
  // The name carries the fixture board's product and serial number and must match the library's
  // exactly, or the test would fill a section nobody looks at. A new section backed by the paging
  // file starts as zeros, which is the unfilled state. View() is null if the mapping failed, so
  // tests check it first.
  OtherProcessSection()
      : section_(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(BoardInfo),
                                    "3E8-00000001:{B0BA7E7B-3E64-4bf7-ADB8-0B6C9D528DF6}")),
        view_(static_cast<BoardInfo*>(MapViewOfFile(section_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(BoardInfo)))) {}
  ~OtherProcessSection() {
    UnmapViewOfFile(view_);
    CloseHandle(section_);
  }
  // A copy would unmap the view and close the handle a second time.
  OtherProcessSection(const OtherProcessSection&) = delete;
  OtherProcessSection& operator=(const OtherProcessSection&) = delete;
  BoardInfo* View() const { return view_; }

 private:
  // Declared before view_ because members are initialised in this order and the view is mapped
  // from this handle.
  HANDLE section_;
  BoardInfo* view_;
};

TEST_F(BoardInfoTest, ASectionLeftUnfilledIsNotTakenTheMemoryIsReadAndFillsIt) {
  hidsim::SetMemory(board_, Model330A());
  // Its publisher made it and went before it filled it.
  OtherProcessSection section;
  ASSERT_NE(section.View(), nullptr);
  BoardInfo info{};
  ASSERT_TRUE(controller_->GetBoardInfo(&info));
  EXPECT_STREQ(info.model, "330A");
  EXPECT_EQ(info.ledCount, 64);
  const auto journal = TakeJournal(board_);
  EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), IsIicReport));
  // The description read from memory must also be written into the section that already existed,
  // for later processes to take.
  EXPECT_EQ(std::memcmp(section.View(), &info, sizeof(info)), 0);
}

TEST_F(BoardInfoTest, APublisherStillFillingTheSectionIsWaitedForAndItsCopyTaken) {
  hidsim::SetMemory(board_, Model330A());
  HANDLE held = CreateMutexA(nullptr, FALSE, "GlobalLock:00000001");
  ASSERT_NE(held, nullptr);
  OtherProcessSection section;
  ASSERT_NE(section.View(), nullptr);
  // Differs on purpose-relevant fields from what the memory would give: the further value and
  // first LED stay 0 here, against 3 and 1 in Model330A. The comparison below therefore fails if
  // the memory was read instead of the section.
  BoardInfo published{};
  published.ledCount = 64;
  published.lastLed = 64;
  std::memcpy(published.model, "330A", 5);
  std::memcpy(published.date, "24/12/31", 9);
  published.capabilities = 0x100;
  std::thread publisher([&] {
    Sleep(300);
    // The copy comes before the lock is released, so whoever gets the lock next finds the section
    // filled.
    std::memcpy(section.View(), &published, sizeof(published));
    CloseHandle(held);
  });
  BoardInfo info{};
  // The result is kept and checked only after the join, because the publisher uses locals of this
  // test.
  const bool loaded = controller_->GetBoardInfo(&info);
  publisher.join();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(std::memcmp(&info, &published, sizeof(info)), 0);
  const auto journal = TakeJournal(board_);
  EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), IsIicReport));
}

// Run as the second process of the test below: it sees the same board, with blank memory of its own, and
// takes the description the first process published without reading the memory.
CHILD_ENTRY(TakesThePublishedBoardDescription) {
  ScopedHidPlatform platform(hidsim::PlatformTable());
  HidDeviceHandle device = HidLayer_Open();
  CHILD_CHECK(device != nullptr);
  BoardInfo info{};
  bool read = false;
  {
    // The inner scope destroys the controller before HidLayer_Close takes its device away.
    CventrixController controller(device);
    read = controller.GetBoardInfo(&info);
  }
  const auto journal = TakeJournal(0);
  HidLayer_Close();
  CHILD_CHECK(read);
  CHILD_CHECK(std::string(info.model) == "330A");
  CHILD_CHECK(info.ledCount == 64);
  CHILD_CHECK(std::string(info.date) == "24/12/31");
  CHILD_CHECK(std::none_of(journal.begin(), journal.end(), IsIicReport));
  return 0;
}

TEST_F(BoardInfoTest, ASecondProcessTakesThePublishedDescriptionWithoutReadingMemory) {
  hidsim::SetMemory(board_, Model330A());
  BoardInfo info{};
  // Publishes the description before the child starts. A named section lasts only while something
  // holds it open, so this process has to stay until the child has finished.
  ASSERT_TRUE(controller_->GetBoardInfo(&info));

  // The child gets a board of the same product and serial number, which makes the lock and section
  // names agree in both processes.
  testsupport::ChildProcess child = testsupport::StartChildEntry(
      "TakesThePublishedBoardDescription",
      {{hidsim::kBoardsVariable, hidsim::EnvironmentText({BoardOf(0x03E8, L"00000001")})}});
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.Wait(30000)) << child.Output();
  EXPECT_EQ(child.ExitCode(), 0u) << child.Output();
}

}  // namespace
