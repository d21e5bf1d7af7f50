// The simulated board as the layer meets it: enumeration that behaves like SetupAPI's, and the report families
// others test their board code against.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

#include "sim/bank/sim_bank.h"
#include "sim/hidsim_iic.h"
#include "tests/boardapi/fixtures/sim_layer_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using HidSim = SimLayerTest;

// An IIC device that keeps what was written to it and answers reads with 1, 2, 3, ...
class RecordingDevice : public hidsim::IicDevice {
 public:
  // Each write replaces the one before it, so a test sees only the bytes of the latest write,
  // without the bus address.
  bool Write(const uint8_t* data, int count, bool) override {
    written.assign(data, data + count);
    return true;
  }
  bool Read(uint8_t* data, int count) override {
    for (int i = 0; i < count; ++i) data[i] = static_cast<uint8_t>(i + 1);
    return true;
  }
  Bytes written;
};

// Anything but a full report of 8 bytes becomes an empty vector, so comparing with Bytes{} checks
// that no reply came within the time-out. Tests that expect silence pass 100 ms to keep that wait
// short.
Bytes ReadReply(HidDeviceHandle device, int timeoutMs = 1000) {
  HidLayer_SetReadTimeout(device, timeoutMs);
  Bytes reply(8);
  if (HidLayer_Read(device, 1, reply.data(), 8) != 8) return {};
  return reply;
}

TEST_F(HidSim, EnumerationChecksRecordSizesAndEndsWithNoMoreItems) {
  hidsim::AddBoard(BoardOf(0x03E8, L"00000001"));
  const HidPlatform& os = hidsim::PlatformTable();
  GUID guid{};
  os.HidD_GetHidGuid(&guid);
  HDEVINFO set = os.SetupDiGetClassDevsA(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  SP_DEVICE_INTERFACE_DATA data{};
  // A size that is off by a single byte must be refused, as SetupAPI does with records whose
  // cbSize it does not recognise.
  data.cbSize = sizeof(data) + 1;
  EXPECT_FALSE(os.SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 0, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_USER_BUFFER));

  // Collects the device two levels above each of the board's two interfaces, to show below that
  // both lead to the same one.
  DEVINST composite[2] = {};
  for (DWORD index = 0; index < 2; ++index) {
    data.cbSize = sizeof(data);
    ASSERT_TRUE(os.SetupDiEnumDeviceInterfaces(set, nullptr, &guid, index, &data));
    DWORD required = 0;
    // The first call passes no buffer on purpose: it fails, but fills in the number of bytes that
    // the record and its path need.
    EXPECT_FALSE(os.SetupDiGetDeviceInterfaceDetailA(set, &data, nullptr, 0, &required, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    std::vector<char> buffer(required);
    auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(buffer.data());
    detail->cbSize = 5;  // the 32-bit record size: wrong in a 64-bit process
    SP_DEVINFO_DATA info{};
    info.cbSize = sizeof(info);
    EXPECT_FALSE(os.SetupDiGetDeviceInterfaceDetailA(set, &data, detail, required, nullptr, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_USER_BUFFER));
    // cbSize is the size of the fixed record, not of the whole buffer with the path behind it.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
    ASSERT_TRUE(os.SetupDiGetDeviceInterfaceDetailA(set, &data, detail, required, nullptr, &info));
    // rfind with start position 0 can match only at the beginning, so this is a prefix check; the
    // rest of the path is left open.
    EXPECT_EQ(std::string(detail->DevicePath).rfind("\\\\?\\hid#vid_1fd1&pid_03e8", 0), 0u);
    DEVINST parent = 0;
    // One step up leads from the HID device to its parent, the second to the device shared by both
    // interfaces. Code that groups interfaces into boards can rely on this shape.
    ASSERT_EQ(os.CM_Get_Parent(&parent, info.DevInst, 0), static_cast<CONFIGRET>(CR_SUCCESS));
    ASSERT_EQ(os.CM_Get_Parent(&composite[index], parent, 0), static_cast<CONFIGRET>(CR_SUCCESS));
  }
  EXPECT_EQ(composite[0], composite[1]);
  // One board gives indexes 0 and 1, so index 2 is the first past the end, and the error there is
  // what ends an enumeration loop.
  EXPECT_FALSE(os.SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 2, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
  EXPECT_TRUE(os.SetupDiDestroyDeviceInfoList(set));
}

TEST_F(HidSim, IicWritesAreAcknowledgedAndReadsComeInRepliesOfSixBytes) {
  const int board = AddBoards(1);
  HidDeviceHandle device = OpenLayer();
  ASSERT_NE(device, nullptr);
  auto memory = std::make_shared<RecordingDevice>();
  hidsim::AttachIicDevice(board, 0xA0, memory);

  EXPECT_EQ(Exchange(device, {0x01, 1}), Bytes{});  // the mode report has no reply
  EXPECT_TRUE(hidsim::IicModeOn(board));
  // The low digit of 0xC3 counts the bus address and the two bytes after it. The device receives
  // only 0x10 and 0x55, and a zero second byte in the reply means that the write was acknowledged.
  EXPECT_EQ(Exchange(device, {0x02, 0xC3, 0xA0, 0x10, 0x55}), (Bytes{0x02, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(memory->written, (Bytes{0x10, 0x55}));
  EXPECT_EQ(Exchange(device, {0x02, 0xC2, 0xB0, 0x00}), (Bytes{0x02, 0x80, 0, 0, 0, 0, 0, 0}));  // nobody there
  // A device told to refuse gives the same 0x80 as an address with no device, so the two cases
  // look alike to the caller.
  hidsim::SetIicNack(board, 0xA0, true);
  EXPECT_EQ(Exchange(device, {0x02, 0xC2, 0xA0, 0x00}).at(1), 0x80);
  hidsim::SetIicNack(board, 0xA0, false);

  // 0xA1 is address 0xA0 with the read bit set. Eight bytes do not fit into one report, which has
  // room for six after the reply code and the count, so they arrive as 6 and then 2, the second
  // reply padded with zeros.
  EXPECT_EQ(Exchange(device, {0x03, 8, 0xA1}), (Bytes{0x03, 6, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ReadReply(device), (Bytes{0x03, 2, 7, 8, 0, 0, 0, 0}));
  EXPECT_EQ(hidsim::ProtocolViolations(board), 0);
}

TEST_F(HidSim, IicTrafficWhileIicModeIsOffIsAnsweredAndCountedAsViolation) {
  const int board = AddBoards(1);
  HidDeviceHandle device = OpenLayer();
  ASSERT_NE(device, nullptr);
  hidsim::AttachIicDevice(board, 0xA0, std::make_shared<RecordingDevice>());
  EXPECT_EQ(Exchange(device, {0x02, 0xC2, 0xA0, 0x00}).at(0), 0x02);
  EXPECT_EQ(Exchange(device, {0x03, 1, 0xA1}), (Bytes{0x03, 1, 1, 0, 0, 0, 0, 0}));
  // Mode was never switched on, so both the write and the read count, although each got its normal
  // answer. Board code that forgets the mode would seem to work here if only the replies were
  // checked.
  EXPECT_EQ(hidsim::ProtocolViolations(board), 2);
  const auto journal = hidsim::Journal(board);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_TRUE(journal[0].protocolViolation);
}

TEST_F(HidSim, LedMatrixKeepsRowsAndAnswersNothing) {
  const int board = AddBoards(1);
  HidDeviceHandle device = OpenLayer();
  ASSERT_NE(device, nullptr);
  const uint8_t on[8] = {0x14, 1};
  // The byte after 0x15 is the row number, here 3, and the next four bytes are that row's
  // contents.
  const uint8_t row[8] = {0x15, 3, 0x01, 0x80, 0xFF, 0x10};
  EXPECT_EQ(HidLayer_Write(device, 1, on, 8), 8);
  EXPECT_EQ(HidLayer_Write(device, 1, row, 8), 8);
  EXPECT_TRUE(hidsim::LedMatrixOn(board));
  EXPECT_EQ(hidsim::LedRow(board, 3), (std::array<uint8_t, 4>{0x01, 0x80, 0xFF, 0x10}));
  // The 100 ms wait covers both writes above: a reply to either would be picked up here.
  EXPECT_EQ(ReadReply(device, 100), Bytes{});
}

// Replies the board sent after the last file on its interface closed are not there for the next open, as the
// system's HID driver keeps reports only for files that are open.
TEST_F(HidSim, ReportsSentWhileNoFileWasOpenAreGoneAtTheNextOpen) {
  const int board = AddBoards(1);
  // A first open and close is needed so that the injected report arrives after a file was open and
  // has gone.
  ASSERT_NE(OpenLayer(), nullptr);
  HidLayer_Close();
  hidsim::InjectInput(board, 1, {0x1A, 0x05, 0x06, 0x07, 0x08});
  HidDeviceHandle device = OpenLayer();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(ReadReply(device, 100), Bytes{});
  // A report sent while the file is open does arrive, and it comes first, so the silence above was
  // not a dead connection and 0x1A is not merely late.
  hidsim::InjectInput(board, 1, {0x1B, 0x11});
  EXPECT_EQ(ReadReply(device).at(0), 0x1B);
}

TEST_F(HidSim, KeyMatrixRequestIsAnsweredWithOneReadingInTheConfiguredOrder) {
  const int board = AddBoards(1);
  HidDeviceHandle device = OpenLayer();
  ASSERT_NE(device, nullptr);
  // Each word has a different low and high byte, so a swapped byte or word shows up in the
  // replies: word 0 gives 0x01 and 0x11, word 7 gives 0x08 and 0x18.
  hidsim::SetSwitchWords(board, {0x1101, 0x1202, 0x1303, 0x1404, 0x1505, 0x1606, 0x1707, 0x1808});
  const uint8_t mode[8] = {0x18, 2};
  EXPECT_EQ(HidLayer_Write(device, 1, mode, 8), 8);
  EXPECT_EQ(hidsim::KeyMatrixMode(board), 2);
  // One request brings four replies: 0x1A with the low bytes of words 4-7, 0x1B with the high
  // bytes of words 0-3, 0x1C with the high bytes of words 4-7, and 0x19 last with the low bytes of
  // words 0-3.
  EXPECT_EQ(Exchange(device, {0x19}), (Bytes{0x1A, 0x05, 0x06, 0x07, 0x08, 0, 0, 0}));
  EXPECT_EQ(ReadReply(device), (Bytes{0x1B, 0x11, 0x12, 0x13, 0x14, 0, 0, 0}));
  EXPECT_EQ(ReadReply(device), (Bytes{0x1C, 0x15, 0x16, 0x17, 0x18, 0, 0, 0}));
  EXPECT_EQ(ReadReply(device), (Bytes{0x19, 0x01, 0x02, 0x03, 0x04, 0, 0, 0}));

  // The list sets which replies are sent as well as their order: with two entries, a third read
  // finds nothing.
  hidsim::SetKeyMatrixReplyOrder(board, {0x19, 0x1A});
  EXPECT_EQ(Exchange(device, {0x19}).at(0), 0x19);
  EXPECT_EQ(ReadReply(device).at(0), 0x1A);
  EXPECT_EQ(ReadReply(device, 100), Bytes{});
}

TEST(HidSimEnvironment, BoardTextCarriesEveryOption) {
  // The four boards differ in their options so that an option lost or moved to a neighbour in the
  // text shows up as a mismatch.
  std::vector<hidsim::BoardConfig> boards(4);
  boards[0].serial = L"00000042";
  boards[1].vendorId = 0x07C0;
  boards[1].productId = 0x1583;
  boards[1].pipe1First = true;
  boards[1].serialKind = hidsim::SerialKind::LanguageList;
  boards[2].interfaceCount = 1;
  boards[2].serialKind = hidsim::SerialKind::Missing;
  boards[3].serialKind = hidsim::SerialKind::Empty;
  boards[0].model = 0x330A;  // with no flags
  boards[1].model = 0x3302;  // after flags
  const std::vector<hidsim::BoardConfig> parsed = hidsim::ParseBoards(hidsim::EnvironmentText(boards));
  ASSERT_EQ(parsed.size(), boards.size());
  for (size_t i = 0; i < boards.size(); ++i) {
    // Adds the board's index to failure messages, which would otherwise not tell which of the four
    // differed.
    SCOPED_TRACE(i);
    EXPECT_EQ(parsed[i].vendorId, boards[i].vendorId);
    EXPECT_EQ(parsed[i].productId, boards[i].productId);
    EXPECT_EQ(parsed[i].serial, boards[i].serial);
    EXPECT_EQ(parsed[i].serialKind, boards[i].serialKind);
    EXPECT_EQ(parsed[i].interfaceCount, boards[i].interfaceCount);
    EXPECT_EQ(parsed[i].pipe1First, boards[i].pipe1First);
    EXPECT_EQ(parsed[i].model, boards[i].model);
  }
  // A board described with a model holds it in its configuration memory with the ranges of a full board
  // (switches 1-128 here), the rest unprogrammed.
  const int board = hidsim::AddBoard(parsed[0]);
  const hidsim::MemoryImage memory = hidsim::Memory(board);
  // The model 0x330A is stored high byte first: 0x33 at 128 and 0x0A at 129.
  EXPECT_EQ(memory[128], 0x33);
  EXPECT_EQ(memory[129], 0x0A);
  EXPECT_EQ(memory[105], 1);
  EXPECT_EQ(memory[106], 128);
  EXPECT_EQ(memory[127], 0xFF);
  // This is a plain TEST without a fixture to clean up, so the added board is cleared here and
  // does not reach the next test.
  hidsim::Reset();
}

}  // namespace
