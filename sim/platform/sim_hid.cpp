// The hid.dll calls: attributes, capabilities through preparsed data, input buffer count and strings, each
// answered for a device file of the bank.
#include <algorithm>
#include <cstring>
#include <string>

#include "sim/bank/sim_bank.h"
#include "sim/platform/sim_last_error.h"
#include "sim/platform/sim_platform.h"

using hidsim::Bank;
using hidsim::FailWith;
using hidsim::BankLock;
using hidsim::SimFile;

namespace {

// Checked before a caller's pointer is accepted as preparsed data, and set to 0 when the data is
// released.
constexpr uint32_t kPreparsedMarker = 0x53494D50;

// What a caller holds as an opaque PHIDP_PREPARSED_DATA. It copies the values it needs from the
// file, so Sim_HidP_GetCaps works without the bank lock and even after the device file is closed.
struct SimPreparsedData {
  uint32_t marker = kPreparsedMarker;
  int interfaceIndex = 0;
  int reportLength = 0;
};

// The language list a board answers for string 0 (US English).
const std::wstring kLanguageList(1, wchar_t{0x0409});

// A device file whose board is still attached, or null with the last error set.
SimFile* LiveFile(Bank& bank, HANDLE handle) {
  // The two failures stay distinct for the caller: a handle the bank doesn't know is invalid,
  // while a known file whose board has gone is reported as not connected. The pointer belongs to
  // the bank, so callers hold the lock while using it.
  SimFile* file = bank.File(handle);
  if (!file) SetLastError(ERROR_INVALID_HANDLE);
  else if (file->dead) SetLastError(ERROR_DEVICE_NOT_CONNECTED);
  else return file;
  return nullptr;
}

// The length is in bytes and the terminator counts. With two-byte characters, a text of 8 needs 18
// bytes; a smaller length cuts the text, terminator included, and the call still returns TRUE.
BOOLEAN CopyString(const std::wstring& text, PVOID buffer, ULONG length) {
  if (!buffer) return FailWith(ERROR_INVALID_USER_BUFFER);
  const size_t bytes = std::min<size_t>((text.size() + 1) * sizeof(wchar_t), length);
  std::memcpy(buffer, text.c_str(), bytes);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // namespace

extern "C" {

BOOLEAN NTAPI Sim_HidD_GetAttributes(HANDLE device, PHIDD_ATTRIBUTES attributes) {
  BankLock lock;
  SimFile* file = LiveFile(lock.bank(), device);
  if (!file) return FALSE;
  if (!attributes) return FailWith(ERROR_INVALID_USER_BUFFER);
  // Size is filled in here and not checked on entry, unlike the cbSize fields of the enumeration
  // calls.
  attributes->Size = sizeof(HIDD_ATTRIBUTES);
  attributes->VendorID = file->board->config.vendorId;
  attributes->ProductID = file->board->config.productId;
  attributes->VersionNumber = file->board->config.version;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOLEAN NTAPI Sim_HidD_GetPreparsedData(HANDLE device, PHIDP_PREPARSED_DATA* data) {
  BankLock lock;
  SimFile* file = LiveFile(lock.bank(), device);
  if (!file) return FALSE;
  if (!data) return FailWith(ERROR_INVALID_USER_BUFFER);
  // Ownership passes to the caller, who gives it back through Sim_HidD_FreePreparsedData.
  auto* preparsed = new SimPreparsedData;
  preparsed->interfaceIndex = file->interfaceIndex;
  // A board can claim a report length other than its real one, but only for interface 1, and 0
  // means no claim. A claim of 64 makes interface 1 report 64 while interface 0 keeps its entry in
  // kReportLength.
  const int claimed = file->board->config.claimedReportLength;
  preparsed->reportLength =
      claimed != 0 && file->interfaceIndex == 1 ? claimed : hidsim::kReportLength[file->interfaceIndex];
  *data = reinterpret_cast<PHIDP_PREPARSED_DATA>(preparsed);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

NTSTATUS NTAPI Sim_HidP_GetCaps(PHIDP_PREPARSED_DATA data, PHIDP_CAPS caps) {
  auto* preparsed = reinterpret_cast<SimPreparsedData*>(data);
  if (!preparsed || preparsed->marker != kPreparsedMarker || !caps) return HIDP_STATUS_INVALID_PREPARSED_DATA;
  // Everything not set below, such as the feature report length, reads as 0.
  std::memset(caps, 0, sizeof(*caps));
  caps->UsagePage = 0xFF00;
  caps->Usage = 0x0001;
  // Input and output reports of an interface share one length.
  const auto length = static_cast<USHORT>(preparsed->reportLength);
  caps->InputReportByteLength = length;
  caps->OutputReportByteLength = length;
  return HIDP_STATUS_SUCCESS;
}

BOOLEAN NTAPI Sim_HidD_FreePreparsedData(PHIDP_PREPARSED_DATA data) {
  auto* preparsed = reinterpret_cast<SimPreparsedData*>(data);
  if (!preparsed || preparsed->marker != kPreparsedMarker) return FailWith(ERROR_INVALID_PARAMETER);
  preparsed->marker = 0;
  delete preparsed;
  return TRUE;
}

BOOLEAN NTAPI Sim_HidD_GetNumInputBuffers(HANDLE device, PULONG count) {
  BankLock lock;
  SimFile* file = LiveFile(lock.bank(), device);
  if (!file) return FALSE;
  if (!count) return FailWith(ERROR_INVALID_USER_BUFFER);
  *count = file->board->interfaces[file->interfaceIndex].inputBuffers;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOLEAN NTAPI Sim_HidD_SetNumInputBuffers(HANDLE device, ULONG count) {
  BankLock lock;
  SimFile* file = LiveFile(lock.bank(), device);
  if (!file) return FALSE;
  // Both ends are accepted: 2 and 512 pass, 1 and 513 fail and leave the old count in place.
  if (count < 2 || count > 512) return FailWith(ERROR_INVALID_PARAMETER);
  // Kept on the board's interface, not on the file, so every handle open on that interface reads
  // the new count.
  file->board->interfaces[file->interfaceIndex].inputBuffers = count;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOLEAN NTAPI Sim_HidD_GetSerialNumberString(HANDLE device, PVOID buffer, ULONG length) {
  BankLock lock;
  SimFile* file = LiveFile(lock.bank(), device);
  if (!file) return FALSE;
  const hidsim::BoardConfig& config = file->board->config;
  // Covers the ways a serial can be unusable: the request fails, it succeeds with just a
  // terminator, or it returns the same text as string 0. Only Normal goes on to the configured
  // serial.
  switch (config.serialKind) {
    case hidsim::SerialKind::Missing: return FailWith(ERROR_GEN_FAILURE);
    case hidsim::SerialKind::Empty: return CopyString(L"", buffer, length);
    case hidsim::SerialKind::LanguageList: return CopyString(kLanguageList, buffer, length);
    case hidsim::SerialKind::Normal: break;
  }
  return CopyString(config.serial, buffer, length);
}

BOOLEAN NTAPI Sim_HidD_GetIndexedString(HANDLE device, ULONG index, PVOID buffer, ULONG length) {
  BankLock lock;
  // Only the file's liveness matters here, as the answer is the same for all boards.
  if (!LiveFile(lock.bank(), device)) return FALSE;
  if (index != 0) return FailWith(ERROR_INVALID_PARAMETER);
  return CopyString(kLanguageList, buffer, length);
}

}  // extern "C"
