// The C++ control of the simulated IIC devices.
#include "sim/bank/sim_bank.h"
#include "sim/board/iic_devices.h"

namespace hidsim {

namespace {

// The device of the given type at an address of a board; a test that names a missing one is at fault.
template <typename Device>
Device& DeviceOf(Bank& bank, int board, uint8_t address) {
  // Looks up with find, since indexing would add an empty entry for a missing address. A missing
  // device or one of another type ends the process, so callers need not check the reference.
  auto& devices = bank.Board(board).iicDevices;
  auto found = devices.find(address);
  Device* device = found != devices.end() ? dynamic_cast<Device*>(found->second.get()) : nullptr;
  if (device == nullptr) FatalAppExitA(0, "hidsim: no such IIC device");
  return *device;
}

// Devices are numbered from 1 and sit two apart, as bit 0 is the direction: 1 gives 0xA0, 2 gives
// 0xA2.
uint8_t MemoryAddress(int device) { return static_cast<uint8_t>(0xA0 + 2 * (device - 1)); }

}  // namespace

void SetMemory(int board, const MemoryImage& image, int device) {
  BankLock lock;
  auto& devices = lock.bank().Board(board).iicDevices;
  // Unlike the other calls here, this one creates the device when it is missing. Indexing makes a
  // null slot, on which the cast also yields null, so one test covers both an absent device and
  // one of another type, which is replaced. An existing memory keeps its object and only changes
  // its image.
  auto& slot = devices[MemoryAddress(device)];
  if (!dynamic_cast<MemoryDevice*>(slot.get())) slot = std::make_shared<MemoryDevice>();
  static_cast<MemoryDevice&>(*slot).image = image;
}

MemoryImage Memory(int board, int device) {
  BankLock lock;
  return DeviceOf<MemoryDevice>(lock.bank(), board, MemoryAddress(device)).image;
}

int ServoPosition(int board, int controller, int channel) {
  BankLock lock;
  // Controller 1 is at 0x30 and controller 2 at 0x32.
  const auto address = static_cast<uint8_t>(0x2E + 2 * controller);
  return DeviceOf<ServoDevice>(lock.bank(), board, address).positions.at(static_cast<size_t>(channel));
}

int BrightnessRegister(int board, int reg) {
  BankLock lock;
  return DeviceOf<BrightnessDevice>(lock.bank(), board, kBrightnessAddress).registers.at(static_cast<size_t>(reg));
}

int BrightnessResets(int board) {
  BankLock lock;
  return DeviceOf<BrightnessDevice>(lock.bank(), board, kBrightnessAddress).resets;
}

void SetAnalogReading(int board, uint8_t high, uint8_t low) {
  BankLock lock;
  // Replaces the whole list with two bytes, the high one first.
  DeviceOf<ConverterDevice>(lock.bank(), board, kAnalogInputAddress).readings = {high, low};
}

void SetBankReadings(int board, uint8_t address, const std::vector<uint8_t>& bytes) {
  BankLock lock;
  DeviceOf<ConverterDevice>(lock.bank(), board, address).readings = bytes;
}

}  // namespace hidsim
