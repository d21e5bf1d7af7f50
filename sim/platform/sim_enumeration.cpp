// Device enumeration as SetupAPI and the configuration manager present it: the set of present HID interfaces,
// the size-query-then-fetch detail call with its record-size checks, and the device-node tree.
#include <cstddef>
#include <cstring>

#include "sim/bank/sim_bank.h"
#include "sim/platform/sim_last_error.h"
#include "sim/platform/sim_platform.h"

using hidsim::Bank;
using hidsim::FailWith;
using hidsim::BankLock;

namespace {

// This one constant is both what Sim_HidD_GetHidGuid hands out and what Sim_SetupDiGetClassDevsA
// compares with, so a caller that passes the GUID on unchanged gets the bank's interfaces.
constexpr GUID kHidInterfaceGuid = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
// The device setup class, a different GUID from the interface class above. It is reported only in
// a detail call's SP_DEVINFO_DATA.
constexpr GUID kHidClassGuid = {0x745A17A0, 0x74D3, 0x11D0, {0xB6, 0xFE, 0x00, 0xA0, 0xC9, 0x0F, 0x57, 0xDA}};
constexpr DEVINST kHubNode = 1;

// Resolves the Reserved field that Sim_SetupDiEnumDeviceInterfaces wrote back to an entry of the
// set. The field is one-based, so a zeroed structure is refused: Reserved 1 gives element 0, and
// in a set of three, 0 and 4 give null. The result points into the set's own vector, so use it
// only under the bank lock and before the set is destroyed.
const hidsim::ListedInterface* Listed(Bank& bank, HDEVINFO set, PSP_DEVICE_INTERFACE_DATA data) {
  auto found = bank.deviceSets.find(set);
  if (found == bank.deviceSets.end() || !data || data->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) {
    return nullptr;
  }
  const ULONG_PTR index = data->Reserved;
  if (index == 0 || index > found->second.size()) return nullptr;
  return &found->second[index - 1];
}

}  // namespace

extern "C" {

void NTAPI Sim_HidD_GetHidGuid(LPGUID guid) { *guid = kHidInterfaceGuid; }

HDEVINFO WINAPI Sim_SetupDiGetClassDevsA(const GUID* classGuid, PCSTR, HWND, DWORD flags) {
  BankLock lock;
  Bank& bank = lock.bank();
  // The address serves as the map's key, and the byte stays allocated for as long as the set
  // exists so that no other set can get the same address.
  auto* set = new char;  // a token that names the set
  // The HID interface GUID and both flags are needed together. Any other request still gets a
  // valid handle, but to an empty set whose first enumeration ends with ERROR_NO_MORE_ITEMS.
  const bool hidInterfaces = classGuid && std::memcmp(classGuid, &kHidInterfaceGuid, sizeof(GUID)) == 0 &&
                             (flags & DIGCF_DEVICEINTERFACE) && (flags & DIGCF_PRESENT);
  // The list is stored with the set, so boards plugged in later show up only in a set requested
  // after that.
  bank.deviceSets[set] = hidInterfaces ? bank.PresentInterfaces() : std::vector<hidsim::ListedInterface>{};
  SetLastError(ERROR_SUCCESS);
  return set;
}

BOOL WINAPI Sim_SetupDiEnumDeviceInterfaces(HDEVINFO set, PSP_DEVINFO_DATA, const GUID* interfaceGuid, DWORD index,
                                            PSP_DEVICE_INTERFACE_DATA interfaceData) {
  BankLock lock;
  auto found = lock.bank().deviceSets.find(set);
  if (found == lock.bank().deviceSets.end()) return FailWith(ERROR_INVALID_HANDLE);
  if (!interfaceData || !interfaceGuid) return FailWith(ERROR_INVALID_PARAMETER);
  if (interfaceData->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) return FailWith(ERROR_INVALID_USER_BUFFER);
  // Callers count the index up from 0 until this error, which marks the normal end of the list.
  // With two entries, index 2 gets it.
  if (index >= found->second.size()) return FailWith(ERROR_NO_MORE_ITEMS);
  // The caller's GUID is echoed back without being compared with the one the set was made for.
  interfaceData->InterfaceClassGuid = *interfaceGuid;
  interfaceData->Flags = SPINT_ACTIVE;
  interfaceData->Reserved = index + 1;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI Sim_SetupDiGetDeviceInterfaceDetailA(HDEVINFO set, PSP_DEVICE_INTERFACE_DATA interfaceData,
                                                 PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail, DWORD detailSize,
                                                 PDWORD requiredSize, PSP_DEVINFO_DATA infoData) {
  BankLock lock;
  Bank& bank = lock.bank();
  if (bank.deviceSets.find(set) == bank.deviceSets.end()) return FailWith(ERROR_INVALID_HANDLE);
  const hidsim::ListedInterface* listed = Listed(bank, set, interfaceData);
  if (!listed) return FailWith(ERROR_INVALID_PARAMETER);
  if (infoData && infoData->cbSize != sizeof(SP_DEVINFO_DATA)) return FailWith(ERROR_INVALID_USER_BUFFER);
  if (detail && detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)) {
    return FailWith(ERROR_INVALID_USER_BUFFER);
  }
  if (!detail && detailSize != 0) return FailWith(ERROR_INVALID_USER_BUFFER);

  const std::string path = bank.PathOf(*listed->board, listed->interfaceIndex);
  // Counted from the offset of DevicePath, since sizeof would include the structure's
  // one-character array and padding. With the path at offset 4, a path of 60 characters needs 4 +
  // 60 + 1 = 65 bytes.
  const DWORD needed = static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) + path.size() + 1);
  // Written before the buffer is judged, because the size query (null detail, size 0) ends in
  // ERROR_INSUFFICIENT_BUFFER below and still has to deliver the size. The device info is filled
  // in on that path too.
  if (requiredSize) *requiredSize = needed;
  if (infoData) {
    infoData->ClassGuid = kHidClassGuid;
    infoData->DevInst = bank.HidNode(*listed->board, listed->interfaceIndex);
    infoData->Reserved = 0;
  }
  if (!detail || detailSize < needed) return FailWith(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(detail->DevicePath, path.c_str(), path.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI Sim_SetupDiDestroyDeviceInfoList(HDEVINFO set) {
  BankLock lock;
  auto found = lock.bank().deviceSets.find(set);
  if (found == lock.bank().deviceSets.end()) return FailWith(ERROR_INVALID_HANDLE);
  // The token is freed through the map's key, so this has to come before the erase that
  // invalidates the iterator.
  delete static_cast<char*>(found->first);
  lock.bank().deviceSets.erase(found);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// Climbs one level per call: HID node, USB interface, composite device, hub. If a board's
// composite node were 10, its interfaces would be 11 and 12, so the HID node of interface 1 leads
// to 12, then 10, then the hub at 1. Nodes of unplugged boards are passed over, and the result is
// a CONFIGRET, with no last error set.
CONFIGRET WINAPI Sim_CM_Get_Parent(PDEVINST parent, DEVINST node, ULONG) {
  if (!parent) return CR_INVALID_POINTER;
  BankLock lock;
  Bank& bank = lock.bank();
  for (const auto& board : bank.boards) {
    if (!board->plugged) continue;
    const DEVINST composite = bank.CompositeNode(*board);
    for (int i = 0; i < 2; ++i) {
      const DEVINST usbInterface = composite + 1 + static_cast<DEVINST>(i);
      if (node == bank.HidNode(*board, i)) *parent = usbInterface;
      else if (node == usbInterface) *parent = composite;
      else if (node == composite) *parent = kHubNode;
      else continue;
      // Reached only when one of the comparisons matched and wrote the parent; the final else
      // skips it.
      return CR_SUCCESS;
    }
  }
  return CR_NO_SUCH_DEVNODE;
}

}  // extern "C"
