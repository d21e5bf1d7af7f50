/*
 * Reads a game controller through DirectInput 8 and presents its state, identity and capabilities
 * as simple values. Nothing is opened until it is needed: GetDevice creates the DirectInput
 * object, finds the device by its number and keeps the interface for later calls. State values go
 * through ReadState, which succeeds only once SetActive has set the data format and acquired the
 * device. Identity and capability values need just the device interface. Failures of these reads
 * show up as zero, empty, unknown or -1 rather than as errors.
 */
#include "components/input/dx_joystick.h"

#include "components/input/directinput_platform.h"
#include "framework/rtl/ole.h"

namespace input {

namespace {

constexpr char kVersionText[] = "2.6";

// Widens character by character, which is enough because the text of a GUID is plain ASCII.
std::wstring GuidText(const GUID& guid) {
  const std::string text = fw::GUIDToString(guid);
  return std::wstring(text.begin(), text.end());
}

// Context of the enumeration in FindDeviceGuid. remaining starts as the one-based device number,
// and found stays all zero unless the countdown reaches that device.
struct DeviceSearch {
  std::int32_t remaining;
  GUID found;
};

BOOL CALLBACK CountDownToDevice(LPCDIDEVICEINSTANCEW instance, LPVOID context) {
  auto* search = static_cast<DeviceSearch*>(context);
  // With number 2 the count goes 2, 1, 0 and the second device is taken; later devices make it
  // negative and change nothing. A number of 0 or less never meets zero here, so no device is
  // found.
  if (--search->remaining == 0) search->found = instance->guidInstance;
  return DIENUM_CONTINUE;
}

BOOL CALLBACK CountDevice(LPCDIDEVICEINSTANCEW, LPVOID context) {
  ++*static_cast<std::int32_t*>(context);
  return DIENUM_CONTINUE;
}

TDeviceType DeviceTypeOf(DWORD devType) {
  // The low byte holds the main device type; the higher bits carry the subtype and flags, which
  // would spoil the comparison.
  switch (devType & 0xFF) {
    case DI8DEVTYPE_DEVICE: return dtDevice;
    case DI8DEVTYPE_MOUSE: return dtMouse;
    case DI8DEVTYPE_KEYBOARD: return dtKeyboard;
    case DI8DEVTYPE_JOYSTICK: return dtJoystick;
    case DI8DEVTYPE_GAMEPAD: return dtGamepad;
    case DI8DEVTYPE_DRIVING: return dtDriving;
    case DI8DEVTYPE_FLIGHT: return dtFlight;
    case DI8DEVTYPE_1STPERSON: return dtFirstPerson;
    case DI8DEVTYPE_DEVICECTRL: return dtDeviceControl;
    case DI8DEVTYPE_SCREENPOINTER: return dtScreenPointer;
    case DI8DEVTYPE_REMOTE: return dtRemoteControl;
    case DI8DEVTYPE_SUPPLEMENTAL: return dtSupplemental;
    default: return dtUnknown;
  }
}

// GetFlags casts the position in this table to TCapabilityFlag, so the order must match that
// enumeration. Inserting or moving an entry here without the same change there would report wrong
// flags.
constexpr DWORD kCapabilityBits[] = {
    DIDC_ALIAS,         DIDC_ATTACHED,       DIDC_DEADBAND,           DIDC_EMULATED,
    DIDC_FORCEFEEDBACK, DIDC_FFFADE,         DIDC_FFATTACK,           DIDC_HIDDEN,
    DIDC_PHANTOM,       DIDC_POLLEDDATAFORMAT, DIDC_POLLEDDEVICE,     DIDC_POSNEGCOEFFICIENTS,
    DIDC_POSNEGSATURATION, DIDC_SATURATION,  DIDC_STARTDELAY};

}  // namespace

// --- TCapabilities ---

bool TCapabilities::GetCaps(DIDEVCAPS& Caps) {
  Caps = DIDEVCAPS{};
  // DirectInput rejects the structure unless dwSize is set before the call.
  Caps.dwSize = sizeof(Caps);
  IDirectInputDevice8W* device = owner_->GetDevice();
  return device != nullptr && SUCCEEDED(device->GetCapabilities(&Caps));
}

// Like the other capability values, this asks the device anew on each read, and may create the
// interface to do so. A result of 0 can mean that the device has none or that it could not be
// asked.
std::uint32_t TCapabilities::AxesCount() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwAxes : 0;
}

std::uint32_t TCapabilities::ButtonCount() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwButtons : 0;
}

std::uint32_t TCapabilities::DriverVersion() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwFFDriverVersion : 0;
}

std::uint32_t TCapabilities::FirmwareRevision() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwFirmwareRevision : 0;
}

std::uint32_t TCapabilities::HardwareRevision() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwHardwareRevision : 0;
}

std::uint32_t TCapabilities::PointOfViewCount() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwPOVs : 0;
}

std::uint32_t TCapabilities::SamplePeriod() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwFFSamplePeriod : 0;
}

std::uint32_t TCapabilities::TimeResolution() {
  DIDEVCAPS caps;
  return GetCaps(caps) ? caps.dwFFMinTimeResolution : 0;
}

TCapabilityFlags TCapabilities::GetFlags() {
  TCapabilityFlags flags;
  DIDEVCAPS caps;
  if (!GetCaps(caps)) return flags;
  for (int i = 0; i < static_cast<int>(std::size(kCapabilityBits)); ++i) {
    if ((caps.dwFlags & kCapabilityBits[i]) != 0) flags.Include(static_cast<TCapabilityFlag>(i));
  }
  return flags;
}

// --- TDxJoystick ---

TDxJoystick::TDxJoystick(fw::TComponent* AOwner) : TComponent(AOwner), capabilities_(new TCapabilities(this)) {}

// The device goes before the DirectInput object that created it, and the capabilities object,
// which refers back to this component, goes last.
TDxJoystick::~TDxJoystick() {
  // The interfaces are released without unacquiring.
  deviceInterface_.Reset();
  directInput_.Reset();
  fw::FreeAndNil(capabilities_);
}

std::string TDxJoystick::About() const {
  return std::string("TDxJoystick DirectInput game controller ") + kVersionText;
}

// Assigns to the existing object instead of taking over the pointer, so the component keeps owning
// its own capabilities object.
void TDxJoystick::SetCapabilities(TCapabilities* Value) { capabilities_->Assign(Value); }

// Creates the DirectInput object on first use and keeps it. A failure is not remembered, so the
// next call tries again.
IDirectInput8W* TDxJoystick::GetDirectInput() {
  if (!directInput_) {
    void* created = nullptr;
    if (SUCCEEDED(DirectInputCreate(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8W, &created,
                                    nullptr)) &&
        created != nullptr) {
      directInput_ = fw::ComRef<IDirectInput8W>(static_cast<IDirectInput8W*>(created));
    }
  }
  return directInput_.Get();
}

GUID TDxJoystick::FindDeviceGuid(std::int32_t Index) {
  DeviceSearch search{Index, GUID{}};
  IDirectInput8W* directInput = GetDirectInput();
  // DIEDFL_ALLDEVICES also lists installed controllers that are not plugged in, so they take up
  // numbers too. DeviceCount uses the same class and flag, which keeps its count in step with the
  // numbers accepted here.
  if (directInput == nullptr ||
      FAILED(directInput->EnumDevices(DI8DEVCLASS_GAMECTRL, &CountDownToDevice, &search, DIEDFL_ALLDEVICES))) {
    return GUID{};
  }
  return search.found;
}

// Returns the cached interface or tries to create it. notFound_ remembers a failed search, so that
// reading many properties does not enumerate the devices every time. It is cleared only when
// SetDevice receives a different number; a missing DirectInput object does not set it.
IDirectInputDevice8W* TDxJoystick::GetDevice() {
  if (!deviceInterface_ && !notFound_) {
    IDirectInput8W* directInput = GetDirectInput();
    if (directInput == nullptr) return nullptr;
    const GUID guid = FindDeviceGuid(deviceIndex_);
    if (guid == GUID{} || FAILED(directInput->CreateDevice(guid, deviceInterface_.Receive(), nullptr))) {
      deviceInterface_.Reset();
      notFound_ = true;
    }
  }
  return deviceInterface_.Get();
}

// Deactivation must come first, because SetActive calls GetDevice and has to reach the old device,
// not the new number. The interface is reset here as well, since an inactive component may have
// opened one just by reading a property.
void TDxJoystick::SetDevice(std::int32_t Value) {
  if (Value == deviceIndex_) return;
  SetActive(false);
  deviceIndex_ = Value;
  deviceInterface_.Reset();
  notFound_ = false;
}

// Without a device, activation returns quietly and active_ stays false, so a caller that needs to
// know must check the property afterwards.
void TDxJoystick::SetActive(bool Value) {
  if (Value == active_) return;
  if (Value) {
    IDirectInputDevice8W* device = GetDevice();
    if (device == nullptr) return;
    // DirectInput requires a data format before Acquire. This one lays out the data as
    // DIJOYSTATE2, the structure that ReadState passes, so the two must change together.
    fw::OleCheck(device->SetDataFormat(&c_dfDIJoystick2));
    fw::OleCheck(device->Acquire());
    active_ = true;
  } else {
    if (IDirectInputDevice8W* device = GetDevice()) device->Unacquire();
    // Releasing the interface means that the next read creates a new one with no data format and
    // not acquired. State reads therefore fail until the component is activated again.
    deviceInterface_.Reset();
    active_ = false;
  }
}

bool TDxJoystick::Poll() {
  IDirectInputDevice8W* device = GetDevice();
  return device != nullptr && SUCCEEDED(device->Poll());
}

// Fetches one complete snapshot. Nothing is cached, so two properties read one after the other
// come from different moments.
bool TDxJoystick::ReadState(DIJOYSTATE2& State) {
  IDirectInputDevice8W* device = GetDevice();
  if (device == nullptr) return false;
  // A device that needs no polling answers DI_NOEFFECT, which is a success code, so it does not
  // end the read here.
  if (autoPoll_ && FAILED(device->Poll())) return false;
  return SUCCEEDED(device->GetDeviceState(sizeof(State), &State));
}

std::int32_t TDxJoystick::DeviceCount() {
  IDirectInput8W* directInput = GetDirectInput();
  if (directInput == nullptr) return 0;
  std::int32_t count = 0;
  if (FAILED(directInput->EnumDevices(DI8DEVCLASS_GAMECTRL, &CountDevice, &count, DIEDFL_ALLDEVICES))) return 0;
  return count;
}

bool TDxJoystick::ReadDeviceInfo(DIDEVICEINSTANCEW& Info) {
  Info = DIDEVICEINSTANCEW{};
  Info.dwSize = sizeof(Info);
  IDirectInputDevice8W* device = GetDevice();
  return device != nullptr && SUCCEEDED(device->GetDeviceInfo(&Info));
}

TDeviceType TDxJoystick::DeviceType() {
  DIDEVICEINSTANCEW info;
  return ReadDeviceInfo(info) ? DeviceTypeOf(info.dwDevType) : dtUnknown;
}

std::wstring TDxJoystick::InstanceName() {
  DIDEVICEINSTANCEW info;
  if (!ReadDeviceInfo(info)) return {};
  // wcsnlen stops at the end of the fixed array even if the name has no terminating zero.
  return std::wstring(info.tszInstanceName, wcsnlen(info.tszInstanceName, MAX_PATH));
}

std::wstring TDxJoystick::GetProductName() {
  DIDEVICEINSTANCEW info;
  if (!ReadDeviceInfo(info)) return {};
  return std::wstring(info.tszProductName, wcsnlen(info.tszProductName, MAX_PATH));
}

std::wstring TDxJoystick::InstanceGuid() {
  DIDEVICEINSTANCEW info;
  return ReadDeviceInfo(info) ? GuidText(info.guidInstance) : std::wstring();
}

std::wstring TDxJoystick::ProductGuid() {
  DIDEVICEINSTANCEW info;
  return ReadDeviceInfo(info) ? GuidText(info.guidProduct) : std::wstring();
}

TButtons TDxJoystick::Buttons() {
  TButtons buttons;
  DIJOYSTATE2 state;
  if (!ReadState(state)) return buttons;
  // DIJOYSTATE2 has room for 128 buttons; only the first 32 are reported, button i as the
  // TJoyButton with value i.
  for (int i = 0; i < 32; ++i) {
    if (state.rgbButtons[i] != 0) buttons.Include(static_cast<TJoyButton>(i));
  }
  return buttons;
}

// The member pointer selects which field of a fresh snapshot to return, so each axis property is a
// single line. Failure is what the caller gets when the state cannot be read.
std::int32_t TDxJoystick::StateValue(LONG DIJOYSTATE2::*Member, std::int32_t Failure) {
  DIJOYSTATE2 state;
  return ReadState(state) ? state.*Member : Failure;
}

// Does the same for the slider fields, which are arrays of two, so Index must be 0 or 1. A failed
// read gives 0.
std::int32_t TDxJoystick::StateElement(const LONG (DIJOYSTATE2::*Array)[2], int Index) {
  DIJOYSTATE2 state;
  return ReadState(state) ? (state.*Array)[Index] : 0;
}

// Directions are hundredths of a degree clockwise from north, so 9000 is right. A centred hat
// reports 0xFFFFFFFF, which the cast turns into -1, the same value as a failed read. Index must be
// 0 to 3.
std::int32_t TDxJoystick::PointOfView(int Index) {
  DIJOYSTATE2 state;
  return ReadState(state) ? static_cast<std::int32_t>(state.rgdwPOV[Index]) : -1;
}

// For all the axis values below, 0 can be a real reading or a failed one; Poll or ReadState tells
// them apart.
std::int32_t TDxJoystick::GetPositionX() { return StateValue(&DIJOYSTATE2::lX, 0); }
std::int32_t TDxJoystick::GetPositionY() { return StateValue(&DIJOYSTATE2::lY, 0); }
std::int32_t TDxJoystick::GetPositionZ() { return StateValue(&DIJOYSTATE2::lZ, 0); }
std::int32_t TDxJoystick::GetPositionRX() { return StateValue(&DIJOYSTATE2::lRx, 0); }
std::int32_t TDxJoystick::GetPositionRY() { return StateValue(&DIJOYSTATE2::lRy, 0); }
std::int32_t TDxJoystick::GetPositionRZ() { return StateValue(&DIJOYSTATE2::lRz, 0); }
// Slider numbers count from one in the names and from zero in the array.
std::int32_t TDxJoystick::GetPositionSlider1() { return StateElement(&DIJOYSTATE2::rglSlider, 0); }
std::int32_t TDxJoystick::GetPositionSlider2() { return StateElement(&DIJOYSTATE2::rglSlider, 1); }

std::int32_t TDxJoystick::VelocityX() { return StateValue(&DIJOYSTATE2::lVX, 0); }
std::int32_t TDxJoystick::VelocityY() { return StateValue(&DIJOYSTATE2::lVY, 0); }
std::int32_t TDxJoystick::VelocityZ() { return StateValue(&DIJOYSTATE2::lVZ, 0); }
std::int32_t TDxJoystick::VelocityRX() { return StateValue(&DIJOYSTATE2::lVRx, 0); }
std::int32_t TDxJoystick::VelocityRY() { return StateValue(&DIJOYSTATE2::lVRy, 0); }
std::int32_t TDxJoystick::VelocityRZ() { return StateValue(&DIJOYSTATE2::lVRz, 0); }
std::int32_t TDxJoystick::VelocitySlider1() { return StateElement(&DIJOYSTATE2::rglVSlider, 0); }
std::int32_t TDxJoystick::VelocitySlider2() { return StateElement(&DIJOYSTATE2::rglVSlider, 1); }

std::int32_t TDxJoystick::AccelerationX() { return StateValue(&DIJOYSTATE2::lAX, 0); }
std::int32_t TDxJoystick::AccelerationY() { return StateValue(&DIJOYSTATE2::lAY, 0); }
std::int32_t TDxJoystick::AccelerationZ() { return StateValue(&DIJOYSTATE2::lAZ, 0); }
std::int32_t TDxJoystick::AccelerationRX() { return StateValue(&DIJOYSTATE2::lARx, 0); }
std::int32_t TDxJoystick::AccelerationRY() { return StateValue(&DIJOYSTATE2::lARy, 0); }
std::int32_t TDxJoystick::AccelerationRZ() { return StateValue(&DIJOYSTATE2::lARz, 0); }
std::int32_t TDxJoystick::AccelerationSlider1() { return StateElement(&DIJOYSTATE2::rglASlider, 0); }
std::int32_t TDxJoystick::AccelerationSlider2() { return StateElement(&DIJOYSTATE2::rglASlider, 1); }

std::int32_t TDxJoystick::ForceX() { return StateValue(&DIJOYSTATE2::lFX, 0); }
std::int32_t TDxJoystick::ForceY() { return StateValue(&DIJOYSTATE2::lFY, 0); }
std::int32_t TDxJoystick::ForceZ() { return StateValue(&DIJOYSTATE2::lFZ, 0); }
std::int32_t TDxJoystick::ForceRX() { return StateValue(&DIJOYSTATE2::lFRx, 0); }
std::int32_t TDxJoystick::ForceRY() { return StateValue(&DIJOYSTATE2::lFRy, 0); }
std::int32_t TDxJoystick::ForceRZ() { return StateValue(&DIJOYSTATE2::lFRz, 0); }
std::int32_t TDxJoystick::ForceSlider1() { return StateElement(&DIJOYSTATE2::rglFSlider, 0); }
std::int32_t TDxJoystick::ForceSlider2() { return StateElement(&DIJOYSTATE2::rglFSlider, 1); }

// The hat numbers are one-based too, so the fourth reads element 3, the last in DIJOYSTATE2.
std::int32_t TDxJoystick::PointOfView1() { return PointOfView(0); }
std::int32_t TDxJoystick::PointOfView2() { return PointOfView(1); }
std::int32_t TDxJoystick::PointOfView3() { return PointOfView(2); }
std::int32_t TDxJoystick::PointOfView4() { return PointOfView(3); }

}  // namespace input
