// The LED matrix (8 rows x 32 columns, written a whole row at a time from a cache), the lamp test, text on
// 7-segment digits, the LED scan and SPI.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boardapi/base/api_lock.h"
#include "boardapi/board/controller.h"
#include "boardapi/board/segment_text.h"

namespace {

// Turns LED, text and SPI calls into fixed-size reports on the special pipe. LED changes all end
// in one row writer, which compares the wanted row with a cached copy, sends it if needed and
// updates the cache once the board has taken it. The matrix must be on before a row is accepted,
// and while the test flag is set only forced writes pass. The scan uses those forced writes from
// its own thread. SPI has its own gate: a successful setup must come before a transfer.
constexpr uint8_t kReportSpiSetup = 0x08;
constexpr uint8_t kReportSpiTransfer = 0x09;
constexpr uint8_t kReportLedMatrix = 0x14;
constexpr uint8_t kReportLedRow = 0x15;

constexpr int kRows = 8;
constexpr int kColumns = 32;
constexpr int kLeds = kRows * kColumns;
constexpr int kColumnBytes = 4;
constexpr int kSpiMaxData = 6;
constexpr uint8_t kSpiMoreFollows = 0x40;  // cleared in every transfer report that more data follows

using RowBytes = std::array<int32_t, kColumnBytes>;

// Where LED n (1..256) sits: LEDs 1..8 fill column 0 from row 0 down, 9..16 column 1, and so on.
struct LedPlace {
  int row;
  int columnByte;
  int bit;
};
// LED 77, for example, gives column 76 / 8 = 9 and row 76 % 8 = 4, so it is bit 1 of column byte 1
// in row 4. The caller checks the range first.
LedPlace PlaceOf(int led) {
  const int column = (led - 1) / kRows;
  return {(led - 1) % kRows, column / 8, column % 8};
}

}  // namespace

bool CventrixController::EnableLedMatrix(bool on) {
  if (ledMatrixOn_ == on) return true;
  // The scan writes rows from its own thread, so it is stopped before the matrix changes state and
  // the cache is reset.
  StopLedScan();
  const Report report = {kReportLedMatrix, static_cast<uint8_t>(on ? 1 : 0)};
  if (Write(kPipeSpecial, report.data(), kSpecialReportBytes) != kSpecialReportBytes) {
    NormaliseWriteError();
    return false;
  }
  for (auto& row : ledRows_) row.fill(0);
  ledRowWritten_.fill(false);
  ledMatrixOn_ = on;
  return true;
}

// Returns 0 when the row is sent or already shown, -2 when the lamp test blocks an unforced write,
// -3 when the matrix is off, and -1 for a bad row or a failed write.
int CventrixController::WriteLedRowBytes(int row, const RowBytes& columns, bool force) {
  if (ledTestOn_ && !force) return -2;
  if (!ledMatrixOn_) return -3;
  if (row < 0 || row >= kRows) return -1;
  RowBytes bytes = columns;
  for (int i = 0; i < kColumnBytes; ++i) {
    // A column byte of -1 keeps what the cache holds: {-1, 0x0F, -1, -1} changes columns 8 to 15
    // only.
    if (bytes[i] == -1) bytes[i] = ledRows_[row][i];
  }
  // The first write of a row after the matrix went on is sent even when it matches the cache.
  if (bytes == ledRows_[row] && ledRowWritten_[row]) return 0;
  const Report report = {kReportLedRow,
                         static_cast<uint8_t>(row),
                         static_cast<uint8_t>(bytes[0]),
                         static_cast<uint8_t>(bytes[1]),
                         static_cast<uint8_t>(bytes[2]),
                         static_cast<uint8_t>(bytes[3])};
  if (Write(kPipeSpecial, report.data(), kSpecialReportBytes) != kSpecialReportBytes) {
    NormaliseWriteError();
    return -1;
  }
  // The cache follows only a successful write, so repeating a failed call sends the row again.
  ledRows_[row] = bytes;
  ledRowWritten_[row] = true;
  return 0;
}

int CventrixController::WriteLedRow(int row, const int32_t columns[4], bool force) {
  return WriteLedRowBytes(row, {columns[0], columns[1], columns[2], columns[3]}, force);
}

int CventrixController::LedTest(bool on) {
  if (!ledMatrixOn_) return -1;
  // Set before the rows go out; they pass their own block because they are forced. Ending the test
  // writes zeros, so the picture from before it does not come back.
  ledTestOn_ = on;
  const int32_t fill = on ? 0xFF : 0x00;
  for (int row = 0; row < kRows; ++row) {
    if (WriteLedRowBytes(row, {fill, fill, fill, fill}, true) != 0) return -1;
  }
  return 0;
}

int CventrixController::SetLed(int led, int state, bool force) {
  // LED numbers start at 1: anything below would be a negative row or shift.
  if (led < 1 || led > kLeds) return -1;
  const LedPlace place = PlaceOf(led);
  RowBytes bytes = ledRows_[place.row];
  // A state other than 0 or 1 leaves the bit as cached.
  if (state == 1) bytes[place.columnByte] |= 1 << place.bit;
  if (state == 0) bytes[place.columnByte] &= ~(1 << place.bit);
  return WriteLedRowBytes(place.row, bytes, force);
}

int CventrixController::DisplayText(int firstDigit, const char* text, int digitCount, int alignment,
                                    char padding) {
  if (ledTestOn_) return -2;
  if (!ledMatrixOn_) return -3;
  const std::vector<SegmentDigit> digits =
      LayoutSegmentText(firstDigit, FitSegmentText(text != nullptr ? text : "", digitCount, alignment, padding));
  // Turns digits, one segment byte per column, into rows: bit r of the segments lands in row r. A
  // digit at column 10 with segments 0x06 sets mask 0x04 of byte 1 in rows 1 and 2 and clears it
  // in the other rows. Columns without a digit keep their cached state.
  for (int row = 0; row < kRows; ++row) {
    RowBytes bytes = ledRows_[row];
    for (const SegmentDigit& digit : digits) {
      if (digit.column < 0 || digit.column >= kColumns) continue;
      const int32_t mask = 1 << (digit.column % 8);
      int32_t& columnByte = bytes[digit.column / 8];
      columnByte = (digit.segments >> row) & 1 ? columnByte | mask : columnByte & ~mask;
    }
    if (WriteLedRowBytes(row, bytes, false) != 0) return -1;
  }
  return 0;
}

int CventrixController::StartLedScan(int firstLed, int lastLed, bool on, int intervalMs) {
  if (!ledMatrixOn_) return -1;
  // Shares the lamp test's flag, so unforced LED writes get -2 while the scan owns the matrix.
  ledTestOn_ = on;
  if (!on) {
    StopLedScan();
    return 0;
  }
  // Stored before the running check: a scan already under way picks up the new interval at its
  // next wait, but keeps its first and last LED.
  ledScanIntervalMs_ = intervalMs;
  if (ledScanThread_.Running()) return 0;
  StopLedScan();  // a scan that ended by itself is still owned
  ledScanFirst_ = firstLed;
  ledScanLast_ = lastLed;
  // The thread's function holds this reference, so a board owned by a shared pointer outlives the
  // scan.
  const std::shared_ptr<CventrixController> keepAlive = weak_from_this().lock();
  if (!ledScanThread_.Start([this, keepAlive](const WorkerStop& stop) { RunLedScan(stop); },
                            BoardWorkerName(L"LED scan", GetSerialText()).c_str())) {
    return -1;
  }
  return 0;
}

void CventrixController::StopLedScan() { ledScanThread_.Stop(WorkerThread::kOwnerJoinMs); }

// Each step runs inside the library lock: the calls of the program change the same rows.
void CventrixController::RunLedScan(const WorkerStop& stop) {
  int first = 0;
  int last = 0;
  {
    ApiLockHold lock;
    if (stop.Requested() || !LoadBoardInfo(false) || !(boardInfo_.capabilities & BOARD_CAP_LEDS)) return;
    // -1 selects the board's own limit, which is why the board info is loaded first.
    first = ledScanFirst_ != -1 ? ledScanFirst_ : boardInfo_.firstLed;
    last = ledScanLast_ != -1 ? ledScanLast_ : boardInfo_.lastLed;
    for (int row = 0; row < kRows; ++row) {
      if (WriteLedRowBytes(row, {0, 0, 0, 0}, true) != 0) return;
    }
  }
  int previous = -1;
  int led = first;
  for (;;) {
    {
      ApiLockHold lock;
      if (stop.Requested()) break;
      if (previous != -1 && SetLed(previous, 0, true) != 0) break;
      if (SetLed(led, 1, true) != 0) break;
      ledScanPosition_ = led;
    }
    previous = led;
    // The wait is outside the lock so other calls can run between steps. A stop request ends it
    // early.
    if (stop.WaitFor(static_cast<DWORD>(ledScanIntervalMs_.load()))) break;
    // With first 3 and last 5 the order is 3, 4, 5, 3.
    led = led >= last ? first : led + 1;
  }
  ApiLockHold lock;
  if (ledScanPosition_ != -1) SetLed(ledScanPosition_, 0, true);
}

int CventrixController::SetSpiMode(int setup, int mode, bool option1, bool option2) {
  if (mode < 0 || mode > 3) return -1;
  // For modes 0 to 3 the two low bits equal the mode; mode 3 with only option2 gives 3 | 8 = 0x0B.
  const uint8_t modeBits = static_cast<uint8_t>((mode == 1 || mode == 3 ? 1 : 0) | (mode >= 2 ? 2 : 0));
  const Report report = {kReportSpiSetup, static_cast<uint8_t>(setup),
                         static_cast<uint8_t>(modeBits | (option1 ? 4 : 0) | (option2 ? 8 : 0))};
  if (Write(kPipeSpecial, report.data(), kSpecialReportBytes) != kSpecialReportBytes) {
    NormaliseWriteError();
    return -1;
  }
  spiOptions_ = 0;
  spiEnabled_ = true;
  return 0;
}

int CventrixController::SpiWrite(const uint8_t* data, int count) {
  if (!spiEnabled_) return -1;
  // Fourteen bytes go out as 6, 6 and 2, with each length in the flags byte. A failure part way
  // leaves the earlier chunks sent.
  for (int sent = 0; sent < count;) {
    const int chunk = std::min(kSpiMaxData, count - sent);
    const bool more = sent + chunk < count;
    uint8_t flags = static_cast<uint8_t>(spiOptions_ | chunk);
    if (more) flags = static_cast<uint8_t>(flags & ~kSpiMoreFollows);
    Report report = {kReportSpiTransfer, flags};
    std::copy(data + sent, data + sent + chunk, report.begin() + 2);
    if (Write(kPipeSpecial, report.data(), kSpecialReportBytes) != kSpecialReportBytes) {
      NormaliseWriteError();
      return -1;
    }
    sent += chunk;
  }
  return 0;
}

int CventrixController::SpiWrite16(const uint16_t* values, int count) {
  if (!spiEnabled_) return -1;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    // High byte first: 0x1234 becomes 0x12, 0x34.
    bytes.push_back(static_cast<uint8_t>(values[i] >> 8));
    bytes.push_back(static_cast<uint8_t>(values[i]));
  }
  // Held from the write to the reply, so another request cannot come between them. The reply's
  // content is not passed on, only whether it arrived.
  ScopedRequest request(Requests());
  if (SpiWrite(bytes.data(), static_cast<int>(bytes.size())) != 0) return -1;
  Report reply{};
  return ReadWithQueue(kQueueSpi, kPipeSpecial, reply.data(), kSpecialReportBytes) == kSpecialReportBytes ? 0 : -1;
}
