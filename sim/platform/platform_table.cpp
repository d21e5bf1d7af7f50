// The simulator's table of the HID platform calls: what the board library calls in place of hid.dll and setupapi.dll.
#include "boardapi/hid/hid_platform.h"
#include "sim/hidsim.h"
#include "sim/platform/sim_platform.h"

namespace hidsim {

// Routes the HID queries, device enumeration and overlapped file calls to the simulator's Sim_
// functions through one table of function pointers, built on first use and shared by every caller.
const HidPlatform& PlatformTable() {
  // The lambda runs once, on the first call; simultaneous first callers wait for it, so none sees
  // a half-filled table.
  static const HidPlatform table = [] {
    HidPlatform calls;
    calls.HidD_GetAttributes = Sim_HidD_GetAttributes;
    calls.HidD_GetHidGuid = Sim_HidD_GetHidGuid;
    calls.HidD_GetPreparsedData = Sim_HidD_GetPreparsedData;
    calls.HidP_GetCaps = Sim_HidP_GetCaps;
    calls.HidD_FreePreparsedData = Sim_HidD_FreePreparsedData;
    calls.HidD_GetNumInputBuffers = Sim_HidD_GetNumInputBuffers;
    calls.HidD_SetNumInputBuffers = Sim_HidD_SetNumInputBuffers;
    calls.HidD_GetSerialNumberString = Sim_HidD_GetSerialNumberString;
    calls.HidD_GetIndexedString = Sim_HidD_GetIndexedString;
    calls.CM_Get_Parent = Sim_CM_Get_Parent;
    calls.SetupDiGetDeviceInterfaceDetailA = Sim_SetupDiGetDeviceInterfaceDetailA;
    calls.SetupDiGetClassDevsA = Sim_SetupDiGetClassDevsA;
    calls.SetupDiEnumDeviceInterfaces = Sim_SetupDiEnumDeviceInterfaces;
    calls.SetupDiDestroyDeviceInfoList = Sim_SetupDiDestroyDeviceInfoList;
    // File calls are redirected together, so a handle opened through the table is also read,
    // written, cancelled and closed by the simulator.
    calls.CreateFileA = Sim_CreateFileA;
    calls.ReadFileEx = Sim_ReadFileEx;
    calls.WriteFileEx = Sim_WriteFileEx;
    calls.GetOverlappedResult = Sim_GetOverlappedResult;
    calls.CancelIo = Sim_CancelIo;
    calls.CloseHandle = Sim_CloseHandle;
    return calls;
  }();
  // Static storage keeps the returned reference valid after the call.
  return table;
}

}  // namespace hidsim
