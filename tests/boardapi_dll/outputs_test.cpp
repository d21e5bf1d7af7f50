// The output and peripheral exports through the real DLL: the exact reports the board receives and the
// state it ends in.
#include <array>
#include <vector>

#include "tests/boardapi_dll/outputs_fixture.h"

namespace dlltest {
namespace {

using Reports = std::vector<ReportBytes>;

// The reports of a full matrix rewrite, in row order. Special pads each to eight bytes, so row 2
// filled with 0xFF is 15 02 FF FF FF FF 00 00.
Reports AllRows(uint8_t fill) {
  Reports rows;
  // The counter is a uint8_t because an int would be a narrowing conversion inside the braces,
  // which does not compile.
  for (uint8_t row = 0; row < 8; ++row) rows.push_back(Special({0x15, row, fill, fill, fill, fill}));
  return rows;
}

TEST_F(OutputsTest, LedsLampTestAndTheSharedMatrix) {
  Start(kAllOutputs);
  ASSERT_EQ(ventrix_LED_Enable(session_, 0x101), API_OK);  // only the low byte counts
  ASSERT_EQ(ventrix_LED_Set(session_, 9, 1), API_OK);
  EXPECT_EQ(ventrix_LED_Set(session_, 0, 1), API_ERR_DEVICE_IO);
  EXPECT_EQ(ventrix_LED_Set(session_, 257, 1), API_ERR_DEVICE_IO);
  // LED n sits in row (n - 1) % 8 and column (n - 1) / 8. LED 9 is therefore row 0, column 1,
  // which is bit 0x02 of the first column byte. LEDs 0 and 257 lie outside 1..256 and leave no
  // report.
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x14, 1}), Special({0x15, 0, 0x02})}));

  ASSERT_EQ(ventrix_LED_Test(session_, 1), API_OK);
  EXPECT_EQ(TakeJournal(), AllRows(0xFF));
  // Single LEDs are refused while the lamp test is on.
  EXPECT_EQ(ventrix_LED_Set(session_, 3, 1), API_ERR_DEVICE_IO);
  ASSERT_EQ(ventrix_LED_Test(session_, 0), API_OK);
  // Ending the test darkens every row; LED 9, lit before it, does not come back.
  EXPECT_EQ(TakeJournal(), AllRows(0x00));
  ASSERT_EQ(ventrix_LED_Set(session_, 256, 1), API_OK);
  // LED 256 is row 7, column 31, so the top bit of the fourth column byte.
  EXPECT_EQ(TakeJournal(), Reports{Special({0x15, 7, 0, 0, 0, 0x80})});

  // The digits share the matrix: switching them off darkens the LEDs too.
  ASSERT_EQ(ventrix_7Segment_Enable(session_, 1), API_OK);
  ASSERT_EQ(ventrix_7Segment_Enable(session_, 0), API_OK);
  // Enabling the digits added no report, because the LEDs had already switched the matrix on.
  EXPECT_EQ(TakeJournal(), Reports{Special({0x14, 0})});
  // The LEDs still count as enabled, so the failure is DEVICE_IO and not NOT_ENABLED.
  EXPECT_EQ(ventrix_LED_Set(session_, 1, 1), API_ERR_DEVICE_IO);
  EXPECT_EQ(Sim().LedMatrixOn(board_), 0);
}

TEST_F(OutputsTest, SevenSegmentTextWritesChangedRowsOnce) {
  Start(kAllOutputs);
  ASSERT_EQ(ventrix_7Segment_Enable(session_, 1), API_OK);
  TakeJournal();
  // "1." (0x86) in column 2 and "5" (0x6D) in column 3; row 4 lights neither, and goes to the board all the
  // same: the first write of each row after the matrix went on does.
  ASSERT_EQ(ventrix_7Segment_Display(session_, "1.5", 3), API_OK);
  // Each row carries one segment bit of both digits, with column 2 as 0x04 and column 3 as 0x08.
  // Bit 2 is set in 0x86 and in 0x6D, so row 2 is 0x0C; bit 7 is set only in 0x86, so row 7 is
  // 0x04.
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x15, 0, 0x08}), Special({0x15, 1, 0x04}), Special({0x15, 2, 0x0C}),
                                    Special({0x15, 3, 0x08}), Special({0x15, 4, 0x00}), Special({0x15, 5, 0x08}),
                                    Special({0x15, 6, 0x08}), Special({0x15, 7, 0x04})}));
  ASSERT_EQ(ventrix_7Segment_Display(session_, "1.5", 3), API_OK);
  // The rows are compared with what was last written, so the same text sends nothing.
  EXPECT_TRUE(TakeJournal().empty());
  ASSERT_EQ(ventrix_LED_Test(session_, 1), API_ERR_NOT_ENABLED);  // the LEDs were never enabled
}

TEST_F(OutputsTest, DataLinesFromOneTo32) {
  Start(kAllOutputs);
  ASSERT_EQ(ventrix_Dataline_Enable(session_, 1), API_OK);
  EXPECT_TRUE(TakeJournal().empty());
  ASSERT_EQ(ventrix_Dataline_Set(session_, 9, 1), API_OK);
  ASSERT_EQ(ventrix_Dataline_Set(session_, 9, 1), API_OK);
  ASSERT_EQ(ventrix_Dataline_Set(session_, 32, 1), API_OK);
  // The lines are numbered from 1, and INT32_MIN is the value that overflows when one is
  // subtracted from it.
  for (int32_t line : {0, -1, 33, INT32_MIN}) EXPECT_EQ(ventrix_Dataline_Set(session_, line, 1), API_ERR_DEVICE_IO);
  ASSERT_EQ(ventrix_Dataline_Set(session_, 9, 0), API_OK);
  EXPECT_EQ(TakeJournal(), (Reports{Special({0xFF}), ReportBytes{0, 0xFF, 0xFE, 0xFF, 0xFF},
                                    ReportBytes{0, 0xFF, 0xFE, 0xFF, 0x7F}, ReportBytes{0, 0xFF, 0xFF, 0xFF, 0x7F}}));
}

TEST_F(OutputsTest, BrightnessEnableSetAndDisable) {
  Start(kAllOutputs);
  ASSERT_EQ(ventrix_Brightness_Enable(session_, 1), API_OK);
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x01, 1}), Special({0x02, 0xC3, 0x06, 0xA5, 0x5A}),
                                    Special({0x02, 0xC3, 0xC0, 0, 0x0F}), Special({0x02, 0xC3, 0xC0, 12, 2}),
                                    Special({0x02, 0xC3, 0xC0, 13, 0})}));
  ASSERT_EQ(ventrix_Brightness_Set(session_, 255), API_OK);
  // The level goes unscaled into register 2 of the driver at 0xC0.
  EXPECT_EQ(TakeJournal(), Reports{Special({0x02, 0xC3, 0xC0, 2, 0xFF})});
  EXPECT_EQ(Iic().BrightnessRegister(board_, 2), 255);

  ASSERT_EQ(ventrix_Brightness_Enable(session_, 0), API_OK);
  // The last write to the bus has to precede the report that turns IIC mode off.
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x02, 0xC3, 0x06, 0xA5, 0x5A}), Special({0x01, 0})}));
  EXPECT_EQ(ventrix_Brightness_Set(session_, 1), API_ERR_NOT_ENABLED);

  // A driver that does not answer is not kept, and the bus is left as found.
  Iic().SetIicNack(board_, 0xC0, 1);
  EXPECT_EQ(ventrix_Brightness_Enable(session_, 1), API_ERR_DEVICE_IO);
  EXPECT_EQ(ventrix_Brightness_Set(session_, 1), API_ERR_NOT_ENABLED);
  EXPECT_EQ(Sim().IicModeOn(board_), 0);
  Iic().SetIicNack(board_, 0xC0, 0);
  // The failed enable left nothing behind, so a retry works and does not answer ALREADY_ENABLED.
  EXPECT_EQ(ventrix_Brightness_Enable(session_, 1), API_OK);
}

TEST_F(OutputsTest, ServosThroughTheirAcknowledgedWrites) {
  Start(kAllOutputs);
  ASSERT_EQ(ventrix_Servo_Enable(session_, 1), API_OK);
  ASSERT_EQ(ventrix_Servo_Set_Position(session_, 1, 3, 128), API_OK);
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x01, 1}), Special({0x02, 0xC3, 0x30, 3, 128})}));
  EXPECT_EQ(Iic().ServoPosition(board_, 1, 3), 128);
  // Servos run from 0 to 7 and positions from 0 to 255, while a center stops at 127.
  EXPECT_EQ(ventrix_Servo_Set_Position(session_, 1, 8, 0), API_ERR_DEVICE_IO);
  EXPECT_EQ(ventrix_Servo_Set_Position(session_, 9, 0, 0), API_ERR_DEVICE_IO);
  EXPECT_EQ(ventrix_Servo_Set_Position(session_, 1, 0, 256), API_ERR_DEVICE_IO);
  EXPECT_EQ(ventrix_Servo_Set_Center(session_, 1, 0, 127), API_OK);
  EXPECT_EQ(ventrix_Servo_Set_Center(session_, 1, 0, 128), API_ERR_DEVICE_IO);
  // The accepted center sent nothing either, so it reaches the board in no report of its own.
  EXPECT_TRUE(TakeJournal().empty());
  Iic().SetIicNack(board_, 0x30, 1);
  EXPECT_EQ(ventrix_Servo_Set_Position(session_, 1, 3, 5), API_ERR_DEVICE_IO);
  // Drops whatever the unacknowledged write sent, so that the next check sees only the disable.
  TakeJournal();
  ASSERT_EQ(ventrix_Servo_Enable(session_, 0), API_OK);
  EXPECT_EQ(TakeJournal(), Reports{Special({0x01, 0})});
}

TEST_F(OutputsTest, SingleAnalogInputWinsOverTheBank) {
  Start(kAllOutputs | BOARD_CAP_ANALOG | BOARD_CAP_ANALOG_BANK);
  Iic().SetAnalogReading(board_, 0x1F, 0xFF);
  ASSERT_EQ(ventrix_Analog_Enable(session_, 1), API_OK);
  EXPECT_EQ(TakeJournal(), Reports{Special({0x01, 1})});
  int32_t value = -1;
  ASSERT_EQ(ventrix_Analog_GetValue(session_, 0, &value), API_OK);
  // The two reading bytes form 0x1FFF, of which the low 12 bits are kept: 0x0FFF is 4095.
  EXPECT_EQ(value, 4095);
  // A reading takes two reports: a write to 0xA8 that selects the register, then a read of two
  // bytes at 0xA9, the same address with the read bit set.
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x02, 0xC2, 0xA8, 0}), Special({0x03, 2, 0xA9})}));
  uint8_t buffer[16];
  // The board has both capabilities, but one enable turns on the single input only, so the bank
  // stays unavailable.
  EXPECT_EQ(ventrix_Analog_GetValues(session_, buffer, 16), API_ERR_NOT_ENABLED);
  Iic().SetIicNack(board_, 0xA8, 1);
  value = -1;
  EXPECT_EQ(ventrix_Analog_GetValue(session_, 0, &value), API_ERR_DEVICE_IO);
  // A failed reading leaves the caller's variable as it was.
  EXPECT_EQ(value, -1);
  ASSERT_EQ(ventrix_Analog_Enable(session_, 0), API_OK);
  TakeJournal();
  EXPECT_EQ(ventrix_Analog_GetValue(session_, 0, &value), API_ERR_NOT_ENABLED);
}

TEST_F(OutputsTest, AnalogBankFillsSixteenBytes) {
  Start(kAllOutputs | BOARD_CAP_ANALOG_BANK);
  const std::vector<uint8_t> first = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, second = {21, 22, 23, 24};
  Iic().SetBankReadings(board_, 0xCA, first.data(), 12);
  Iic().SetBankReadings(board_, 0xC8, second.data(), 4);
  ASSERT_EQ(ventrix_Analog_Enable(session_, 1), API_OK);
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x01, 1}), Special({0x02, 0xC2, 0xCA, 23}),
                                    Special({0x02, 0xC2, 0xC8, 7})}));
  std::array<uint8_t, 16> buffer{};
  // The size is checked before the bus is used: the journal below holds only the two reads of the
  // 16-byte call.
  EXPECT_EQ(ventrix_Analog_GetValues(session_, buffer.data(), 15), API_ERR_BUFFER_TOO_SMALL);
  ASSERT_EQ(ventrix_Analog_GetValues(session_, buffer.data(), 16), API_OK);
  // The twelve readings from 0xCA come first and the four from 0xC8 follow at index 12.
  EXPECT_EQ(buffer, (std::array<uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24}));
  EXPECT_EQ(TakeJournal(), (Reports{Special({0x03, 12, 0xCB}), Special({0x03, 4, 0xC9})}));
  Iic().SetIicNack(board_, 0xC8, 1);
  // One silent converter fails the whole call, even though the other still answers.
  EXPECT_EQ(ventrix_Analog_GetValues(session_, buffer.data(), 16), API_ERR_DEVICE_IO);
  int32_t value = -1;
  EXPECT_EQ(ventrix_Analog_GetValue(session_, 0, &value), API_ERR_NOT_ENABLED);
}

TEST_F(OutputsTest, BoardInfoOfAnUnreadableMemoryIsAFailure) {
  board_ = AddBoard(0x03E8, kOutputsSerial);
  // Start is not used here because it expects the description to be readable. The refusal must be
  // in place before the first read.
  Iic().SetIicNack(board_, 0xA0, 1);
  Open();
  session_ = Bind(DeviceName(0x03E8, kOutputsSerial));
  BoardInfo info{};
  EXPECT_EQ(ventrix_GetBoardInfo(session_, &info), API_ERR_DEVICE_IO);
  Iic().SetIicNack(board_, 0xA0, 0);
  // A failed read is not remembered, so the same session succeeds once the memory answers.
  EXPECT_EQ(ventrix_GetBoardInfo(session_, &info), API_OK);
  // The model is the hex of memory bytes 128 and 129, where Start puts 0x33 and 0x0A for 330A.
  // This test sets no memory, and both read as 0xFF.
  EXPECT_STREQ(info.model, "FFFF");
}

}  // namespace
}  // namespace dlltest
