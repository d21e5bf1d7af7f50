/*
 * Turns a board's description memory into a BoardInfo. ReadImage first collects the raw fields
 * through the caller's reader, with the capabilities ahead of the ranges, because their bits
 * decide which ranges are read at all. ReadBoardDescription then adds what the model implies,
 * derives the counts and formats the texts. A failed read ends the work before the caller's
 * structure is touched.
 */
#include "boardapi/board/board_description.h"

#include <cstdio>

namespace {

// Memory addresses of the description fields.
constexpr int kAddressDataLines = 99;
constexpr int kAddressCapabilitiesLow = 101;
constexpr int kAddressDigits = 103;
constexpr int kAddressSwitches = 105;
constexpr int kAddressLeds = 123;
constexpr int kAddressFurther = 127;
constexpr int kAddressDate = 131;
constexpr int kAddressCapabilitiesHigh = 144;

// Model 331A carries the brightness driver and the single analog input whatever its memory says.
constexpr int32_t kModel331AFirst = 0x33;
constexpr int32_t kModel331ASecond = 0x1A;
constexpr int32_t kModel331AExtras = BOARD_CAP_BRIGHTNESS | BOARD_CAP_ANALOG;

struct Range {
  int32_t first = 0;
  int32_t last = 0;
};

struct MemoryImage {
  int32_t model[2] = {kUnprogrammed, kUnprogrammed};
  int32_t capabilities = 0;
  // A range whose capability bit is clear is not read and stays 0..0, which counts as none.
  Range switches, leds, digits, dataLines;
  int32_t further = 0;
  int32_t date[3] = {};
};

bool ReadRange(const MemoryReader& read, int address, Range& range) {
  int32_t bytes[2] = {};
  if (!read(address, 2, bytes)) return false;
  range = {bytes[0], bytes[1]};
  return true;
}

bool ReadImage(const MemoryReader& read, MemoryImage& image) {
  int32_t model[2] = {};
  if (!read(kAddressModel, 2, model)) return false;
  // One unprogrammed byte is enough to make the whole model blank: both then keep their defaults.
  if (model[0] != kUnprogrammed && model[1] != kUnprogrammed) {
    image.model[0] = model[0];
    image.model[1] = model[1];
  }

  int32_t low[2] = {};
  int32_t high[2] = {};
  if (!read(kAddressCapabilitiesLow, 2, low) || !read(kAddressCapabilitiesHigh, 2, high)) return false;
  // Lowest byte first: addresses 101 and 102 give bits 0 to 15, 144 and 145 bits 16 to 31, so a 1
  // at 102 is 0x100.
  const uint32_t bits = static_cast<uint32_t>(low[0]) | static_cast<uint32_t>(low[1]) << 8 |
                        static_cast<uint32_t>(high[0]) << 16 | static_cast<uint32_t>(high[1]) << 24;
  // All bits set under a blank model is taken as no features; under a programmed model the same
  // bits stand.
  const bool blankModel = image.model[0] == kUnprogrammed && image.model[1] == kUnprogrammed;
  image.capabilities = (bits == 0xFFFFFFFFu && blankModel) ? 0 : static_cast<int32_t>(bits);

  if ((image.capabilities & BOARD_CAP_SWITCHES) && !ReadRange(read, kAddressSwitches, image.switches)) return false;
  if (image.capabilities & BOARD_CAP_LEDS) {
    if (!ReadRange(read, kAddressLeds, image.leds)) return false;
    // One byte cannot hold 256: a full matrix is stored as 1..255, or as a last LED of 0.
    if ((image.leds.first == 1 && image.leds.last == 255) || (image.leds.first != 0 && image.leds.last == 0)) {
      // With a first LED of 1, both stored forms become 1..256, which CountByLast turns into 256.
      image.leds.last = 256;
    }
  }
  if ((image.capabilities & BOARD_CAP_7SEGMENT) && !ReadRange(read, kAddressDigits, image.digits)) return false;
  if ((image.capabilities & BOARD_CAP_DATALINES) && !ReadRange(read, kAddressDataLines, image.dataLines)) {
    return false;
  }
  return read(kAddressFurther, 1, &image.further) && read(kAddressDate, 3, image.date);
}

// Both ends belong to the range: 5..12 gives 12 - 5 + 1 = 8. A last of 0 means none, whatever the
// first is.
int32_t CountByLast(const Range& range) { return range.last != 0 ? range.last - range.first + 1 : 0; }

}  // namespace

bool ReadBoardDescription(const MemoryReader& read, BoardInfo& info) {
  MemoryImage image;
  if (!ReadImage(read, image)) return false;

  if (image.model[0] == kModel331AFirst && image.model[1] == kModel331ASecond) {
    // Can follow the reads because neither bit has a range to fetch.
    image.capabilities |= kModel331AExtras;
  }
  info.ledCount = CountByLast(image.leds);
  info.firstLed = image.leds.first;
  info.lastLed = image.leds.last;
  info.switchCount = CountByLast(image.switches);
  info.firstSwitch = image.switches.first;
  info.lastSwitch = image.switches.last;
  info.digitCount = CountByLast(image.digits);
  info.firstDigit = image.digits.first;
  info.lastDigit = image.digits.last;
  // Unlike the others, a data-line range counts only when its first line is set.
  info.datalineCount = image.dataLines.first != 0 ? image.dataLines.last - image.dataLines.first + 1 : 0;
  info.firstDataline = image.dataLines.first;
  info.lastDataline = image.dataLines.last;
  info.capabilities = image.capabilities;
  info.further = image.further;
  // Two hex digits for each byte, so 0x33 and 0x1A give "331A".
  std::snprintf(info.model, sizeof(info.model), "%.02X%.02X", static_cast<unsigned>(image.model[0]),
                static_cast<unsigned>(image.model[1]));

  // A zero model byte or a date part of 100 or more leaves info.date as the caller passed it.
  const bool modelSet = image.model[0] != 0 && image.model[1] != 0;
  const bool datePlausible = image.date[0] < 100 && image.date[1] < 100 && image.date[2] < 100;
  if (modelSet && datePlausible) {
    std::snprintf(info.date, sizeof(info.date), "%.02d/%.02d/%.02d", static_cast<int>(image.date[0]),
                  static_cast<int>(image.date[1]), static_cast<int>(image.date[2]));
  }
  return true;
}
