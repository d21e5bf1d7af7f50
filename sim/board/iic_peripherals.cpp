// Servo controllers, the brightness driver and its reset address, and the analog converters.
#include <algorithm>

#include "sim/board/iic_devices.h"

namespace hidsim {

namespace {

constexpr uint8_t kServoModeRegister = 0x68;
constexpr int kServoChannels = 8;
constexpr uint8_t kResetFirst = 0xA5;
constexpr uint8_t kResetSecond = 0x5A;

// Addresses are in 8-bit form and even, because the bus clears the lowest bit before it looks up a
// device.
constexpr uint8_t kFirstMemory = 0xA0;
constexpr uint8_t kFirstServo = 0x30;
constexpr int kServoControllers = 8;
constexpr uint8_t kBrightnessReset = 0x06;
constexpr uint8_t kFirstBank = 0xCA;
constexpr uint8_t kSecondBank = 0xC8;

}  // namespace

// The data starts after the bus address, so {3, 90} sets channel 3 to 90. Shorter writes and
// unknown registers are acknowledged without effect.
bool ServoDevice::Write(const uint8_t* data, int count, bool) {
  if (count < 2) return true;
  if (data[0] == kServoModeRegister) modeRegister = data[1];
  else if (data[0] < kServoChannels) positions[data[0]] = data[1];
  return true;
}

// Returning true matters: false would make the bus answer with an error reply instead of zeros.
bool ServoDevice::Read(uint8_t* data, int count) {
  std::fill_n(data, count, 0);
  return true;
}

bool BrightnessDevice::Write(const uint8_t* data, int count, bool) {
  // The table has 256 entries, so every register byte is a valid index.
  if (count >= 2) registers[data[0]] = data[1];
  return true;
}

bool BrightnessDevice::Read(uint8_t* data, int count) {
  std::fill_n(data, count, 0);
  return true;
}

bool BrightnessResetDevice::Write(const uint8_t* data, int count, bool) {
  // Only this exact two-byte write resets; anything else is acknowledged and ignored.
  if (count == 2 && data[0] == kResetFirst && data[1] == kResetSecond) {
    // The driver is the same object that answers at kBrightnessAddress, so the cleared registers
    // show there at once.
    driver_->registers.fill(0);
    ++driver_->resets;
  }
  return true;
}

bool BrightnessResetDevice::Read(uint8_t* data, int count) {
  std::fill_n(data, count, 0);
  return true;
}

bool ConverterDevice::Write(const uint8_t* data, int count, bool) {
  if (count >= 1) lastWrite = data[0];
  return true;
}

bool ConverterDevice::Read(uint8_t* data, int count) {
  // With two readings set, a read of four bytes returns those two and then two zeros.
  for (int i = 0; i < count; ++i) data[i] = static_cast<size_t>(i) < readings.size() ? readings[i] : 0;
  return true;
}

void ProgramModel(SimBoard& board, uint16_t model) {
  constexpr int kModelAddress = 128;
  // Without a memory device at this address the pointer is null and nothing is programmed.
  auto* memory = dynamic_cast<MemoryDevice*>(board.iicDevices[kFirstMemory].get());
  if (memory == nullptr) return;
  // High byte first: model 0x1234 puts 0x12 at 128 and 0x34 at 129.
  memory->image[kModelAddress] = static_cast<uint8_t>(model >> 8);
  memory->image[kModelAddress + 1] = static_cast<uint8_t>(model & 0xFF);
  // The ranges of a full board: data lines 1-32, digits 1-32, switches 1-128, LEDs 1-256 (kept as 1-255).
  const struct {
    int address;
    uint8_t first, last;
  } kRanges[] = {{99, 1, 32}, {103, 1, 32}, {105, 1, 128}, {123, 1, 255}};
  // Each range fills two neighbouring bytes: the first entry stores 1 at 99 and 32 at 100.
  for (const auto& range : kRanges) {
    memory->image[static_cast<std::size_t>(range.address)] = range.first;
    memory->image[static_cast<std::size_t>(range.address + 1)] = range.last;
  }
}

void AttachStandardIicDevices(SimBoard& board) {
  board.iicDevices[kFirstMemory] = std::make_shared<MemoryDevice>();
  for (int controller = 0; controller < kServoControllers; ++controller) {
    // The step of 2 skips the direction bit, giving 0x30, 0x32 and so on up to 0x3E.
    board.iicDevices[static_cast<uint8_t>(kFirstServo + 2 * controller)] = std::make_shared<ServoDevice>();
  }
  auto brightness = std::make_shared<BrightnessDevice>();
  board.iicDevices[kBrightnessAddress] = brightness;
  // Shares ownership of the driver, so the reset address can reach it for as long as it exists
  // itself.
  board.iicDevices[kBrightnessReset] = std::make_shared<BrightnessResetDevice>(brightness);
  board.iicDevices[kAnalogInputAddress] = std::make_shared<ConverterDevice>();
  board.iicDevices[kFirstBank] = std::make_shared<ConverterDevice>();
  board.iicDevices[kSecondBank] = std::make_shared<ConverterDevice>();
}

}  // namespace hidsim
