/*
 * Drives TDxJoystick against a scripted DirectInput and checks what it returns, what it raises and
 * which interface calls it makes. The fixture owns the double and one component; a test changes
 * the scripted controllers or result codes, calls the component, then compares the return values
 * and the double's call log. The component opens DirectInput and the device at the first need, so
 * the order of setup and first read matters throughout. Reads without a usable device give fixed
 * failure values, while a failing format or acquire step raises. The last test uses no double and
 * talks to the installed dinput8.
 */
#include "components/input/dx_joystick.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/rtl/ole.h"
#include "scripted_directinput.h"

using namespace input;

namespace {

using Log = std::vector<std::string>;

// Gives the fields distinct values so that a getter reading the wrong member is caught. The tens
// digit is the group (1 position, 2 velocity, 3 acceleration, 4 force) and the units digit the
// axis, with 7 and 8 for the two sliders: 26 is the velocity of Rz. Fields not set here stay 0,
// among them the third point of view.
DIJOYSTATE2 SampleState() {
  DIJOYSTATE2 state{};
  state.lX = 11; state.lY = 12; state.lZ = 13; state.lRx = 14; state.lRy = 15; state.lRz = 16;
  state.rglSlider[0] = 17; state.rglSlider[1] = 18;
  state.lVX = 21; state.lVRz = 26; state.rglVSlider[1] = 28;
  state.lAY = 32; state.rglASlider[0] = 37;
  state.lFZ = 43; state.rglFSlider[1] = 48;
  state.rgdwPOV[0] = 9000; state.rgdwPOV[1] = 0xFFFFFFFF; state.rgdwPOV[3] = 27000;
  return state;
}

class DxJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override { stick = fw::Create<TDxJoystick>(nullptr); }
  void TearDown() override {
    // The component has to go before the count is taken, since it holds its interfaces until then.
    // A test that frees the stick itself must set the pointer to null.
    if (stick != nullptr) stick->Free();
    EXPECT_EQ(directInput.LiveReferences(), 0u) << "every interface is released with the component";
  }

  // As a fixture member the double exists before SetUp makes the component and outlives the Free
  // in TearDown.
  ScriptedDirectInput directInput;
  TDxJoystick* stick = nullptr;
};

}  // namespace

TEST_F(DxJoystickTest, DefaultsAndNoDirectInputBeforeFirstNeed) {
  EXPECT_TRUE(stick->AutoPoll());
  EXPECT_EQ(stick->Device(), 1);
  EXPECT_FALSE(stick->Active());
  ASSERT_NE(stick->Capabilities(), nullptr);
  EXPECT_EQ(directInput.creations, 0);
  EXPECT_NE(stick->About().find("2.6"), std::string::npos);
  // Writing the text is accepted but changes nothing: the version is still found afterwards.
  stick->SetAbout("something else");
  EXPECT_NE(stick->About().find("2.6"), std::string::npos);
}

TEST_F(DxJoystickTest, DeviceCountAndRetryWhileDirectInputIsMissing) {
  EXPECT_EQ(stick->DeviceCount(), 2);
  EXPECT_EQ(directInput.creations, 1) << "DirectInput is kept once made";
  EXPECT_EQ(stick->DeviceCount(), 2);
  EXPECT_EQ(directInput.creations, 1);

  // A second component is needed because the first already holds its DirectInput and would not
  // notice a failing creation.
  TDxJoystick* other = fw::Create<TDxJoystick>(nullptr);
  directInput.createResult = DIERR_OLDDIRECTINPUTVERSION;
  EXPECT_EQ(other->DeviceCount(), 0);
  EXPECT_EQ(other->DeviceCount(), 0);
  // One creation by the first component plus two failed attempts by the other: attempts count even
  // when they fail.
  EXPECT_EQ(directInput.creations, 3) << "a failed creation is tried again at the next need";
  EXPECT_FALSE(other->Poll());
  // Without DirectInput, activating stays silent and leaves the component inactive; it does not
  // raise.
  other->SetActive(true);
  EXPECT_FALSE(other->Active());
  other->Free();

  // Creation works again, so the 0 below can come only from the failing enumeration.
  directInput.createResult = S_OK;
  directInput.enumResult = DIERR_GENERIC;
  EXPECT_EQ(stick->DeviceCount(), 0);
}

TEST_F(DxJoystickTest, AnIndexWithoutControllerLeavesTheFailureValues) {
  // Indexes start at 1 and two controllers are scripted, so this covers both sides of the range: 0
  // and -1 below it, 3 just past it, 99 far past it.
  for (const std::int32_t index : {0, -1, 3, 99}) {
    stick->SetDevice(index);
    EXPECT_EQ(stick->PositionX(), 0) << index;
    EXPECT_EQ(stick->VelocityX(), 0) << index;
    // Points of view fail with -1 and not 0, because 0 is a real direction.
    EXPECT_EQ(stick->PointOfView1(), -1) << index;
    EXPECT_TRUE(stick->Buttons().Empty()) << index;
    EXPECT_TRUE(stick->ProductName().empty()) << index;
    EXPECT_TRUE(stick->InstanceGuid().empty()) << index;
    EXPECT_EQ(stick->DeviceType(), dtUnknown) << index;
    EXPECT_TRUE(stick->Capabilities()->Flags().Empty()) << index;
    EXPECT_EQ(stick->Capabilities()->ButtonCount(), 0u) << index;
    EXPECT_FALSE(stick->Poll()) << index;
    // A missing controller makes activation a silent no-op, whereas a controller that is present
    // but refuses a step raises.
    stick->SetActive(true);
    EXPECT_FALSE(stick->Active()) << index;
  }
  // Searching backwards from position 0 matches only a prefix, so npos means that the entry is not
  // a CreateDevice call.
  for (const std::string& entry : directInput.log) EXPECT_EQ(entry.rfind("CreateDevice", 0), std::string::npos);
}

TEST_F(DxJoystickTest, EnumerationFailureFindsNoDevice) {
  directInput.enumResult = DIERR_GENERIC;
  EXPECT_EQ(stick->FindDeviceGuid(1), GUID{});
  EXPECT_EQ(stick->GetDevice(), nullptr);
}

TEST_F(DxJoystickTest, AMissingControllerIsLookedForAgainOnlyWhenAskedOrForAnotherIndex) {
  // Each search for a controller logs one EnumDevices, so this count tells a remembered miss from
  // a new search.
  const auto looks = [this] { return std::count(directInput.log.begin(), directInput.log.end(), "EnumDevices"); };
  stick->SetDevice(3);
  // Choosing an index does not search by itself; the miss is recorded at the first read that needs
  // the device.
  EXPECT_FALSE(stick->NotFound());
  EXPECT_EQ(stick->PositionX(), 0);
  EXPECT_TRUE(stick->NotFound());
  stick->SetActive(true);
  EXPECT_EQ(stick->ProductName(), L"");
  EXPECT_FALSE(stick->Poll());
  EXPECT_EQ(looks(), 1) << "every later need answers without a look";

  // Plugged in: found at the first need after LookAgain.
  directInput.controllers.push_back(directInput.controllers[0]);
  // The copy shares the first controller's GUIDs, so one byte is changed to make the new instance
  // distinct.
  directInput.controllers[2].instance.Data4[7] = 3;
  directInput.controllers[2].productName = L"Stick Three Product";
  // The miss is remembered, so the newly plugged controller stays invisible until LookAgain.
  EXPECT_EQ(stick->ProductName(), L"");
  stick->LookAgain();
  EXPECT_EQ(stick->ProductName(), L"Stick Three Product");
  EXPECT_FALSE(stick->NotFound());
  EXPECT_EQ(looks(), 2);

  // Another index is looked for at once; a failed enumeration counts as not found.
  stick->SetDevice(4);
  EXPECT_FALSE(stick->Poll());
  directInput.enumResult = DIERR_GENERIC;
  stick->SetDevice(1);
  EXPECT_EQ(stick->GetDevice(), nullptr);
  // Enumeration works again, yet the miss recorded for index 1 during the failure still answers
  // the next call.
  directInput.enumResult = S_OK;
  EXPECT_EQ(stick->GetDevice(), nullptr);
  stick->LookAgain();
  EXPECT_NE(stick->GetDevice(), nullptr);
  // The searches add up to five: index 3, the first LookAgain, index 4, index 1 with the failing
  // enumeration, and the second LookAgain.
  EXPECT_EQ(looks(), 5);
}

TEST_F(DxJoystickTest, DeviceInformationOfTheIndexedController) {
  stick->SetDevice(2);
  // The low byte holds the type and the next byte the subtype. Both are set to show that the
  // subtype does not disturb the mapping.
  directInput.controllers[1].devType = DI8DEVTYPE_FLIGHT | (DI8DEVTYPEFLIGHT_STICK << 8);
  EXPECT_EQ(stick->ProductName(), L"Stick Two Product");
  EXPECT_EQ(stick->InstanceName(), L"Stick Two");
  EXPECT_EQ(stick->InstanceGuid(), L"{12345678-9ABC-DEF0-0102-030405060702}");
  // The product GUID differs from the instance GUID only in its third group, DEF1 against DEF0, so
  // mixing up the two getters fails here.
  EXPECT_EQ(stick->ProductGuid(), L"{12345678-9ABC-DEF1-0102-030405060702}");
  EXPECT_EQ(stick->DeviceType(), dtFlight);
  EXPECT_EQ(directInput.LogSince(0).at(2), "CreateDevice 2");

  struct Case {
    DWORD devType;
    TDeviceType expected;
  };
  // 0x10 and 0x1D lie just outside the range of types from 0x11 to 0x1C and must give dtUnknown.
  // With the subtype added, 0x14 becomes 0x0214 and still has to map to dtJoystick. The device
  // stays the same during the loop, so the type must be read anew at each call.
  for (const Case c : {Case{0x11, dtDevice}, Case{0x14, dtJoystick}, Case{0x15, dtGamepad}, Case{0x18, dtFirstPerson},
                       Case{0x1C, dtSupplemental}, Case{0x10, dtUnknown}, Case{0x1D, dtUnknown}}) {
    directInput.controllers[1].devType = c.devType | 0x0200;
    EXPECT_EQ(stick->DeviceType(), c.expected) << c.devType;
  }
  // A failing information call gives an empty name even though the device is already open.
  directInput.controllers[1].infoResult = DIERR_GENERIC;
  EXPECT_TRUE(stick->ProductName().empty());
}

TEST_F(DxJoystickTest, CapabilitiesAreReadAfreshAndMappedToFlags) {
  // A reference into the double: later changes to it are what the next getter sees, because the
  // capabilities object keeps no copy.
  DIDEVCAPS& caps = directInput.controllers[0].caps;
  caps.dwFlags = DIDC_ATTACHED | DIDC_FORCEFEEDBACK | DIDC_STARTDELAY | DIDC_POLLEDDEVICE;
  caps.dwAxes = 6; caps.dwButtons = 24; caps.dwPOVs = 1;
  caps.dwFFSamplePeriod = 1000; caps.dwFFMinTimeResolution = 50;
  caps.dwFirmwareRevision = 3; caps.dwHardwareRevision = 4; caps.dwFFDriverVersion = 5;
  TCapabilities* capabilities = stick->Capabilities();
  EXPECT_EQ(capabilities->Flags(), (TCapabilityFlags{cfAttached, cfForceFeedback, cfStartDelay, cfPolledDevice}));
  EXPECT_EQ(capabilities->AxesCount(), 6u);
  EXPECT_EQ(capabilities->ButtonCount(), 24u);
  EXPECT_EQ(capabilities->PointOfViewCount(), 1u);
  EXPECT_EQ(capabilities->SamplePeriod(), 1000u);
  EXPECT_EQ(capabilities->TimeResolution(), 50u);
  EXPECT_EQ(capabilities->FirmwareRevision(), 3u);
  EXPECT_EQ(capabilities->HardwareRevision(), 4u);
  EXPECT_EQ(capabilities->DriverVersion(), 5u);

  caps.dwFlags = DIDC_ALIAS | DIDC_PHANTOM;  // unplugged: no longer attached
  EXPECT_EQ(capabilities->Flags(), (TCapabilityFlags{cfAlias, cfPhantom}));
  // The failure must also hide the values read earlier: AxesCount goes from 6 to 0.
  directInput.controllers[0].capsResult = DIERR_GENERIC;
  EXPECT_TRUE(capabilities->Flags().Empty());
  EXPECT_EQ(capabilities->AxesCount(), 0u);

  // Assigning capabilities raises, even with the component's own object.
  EXPECT_THROW(stick->SetCapabilities(capabilities), fw::EConvertError);
}

TEST_F(DxJoystickTest, ActivatingSetsTheJoystickFormatAndAcquiresOnce) {
  stick->SetActive(true);
  ASSERT_TRUE(stick->Active());
  ScriptedDevice* device = directInput.OpenedDevice(1);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->formatDataSize, sizeof(DIJOYSTATE2));
  // 164 is the object count of the DIJOYSTATE2 format: 8 axes and sliders in each of 4 groups make
  // 32, plus 4 points of view and 128 buttons.
  EXPECT_EQ(device->formatObjects, 164u);
  EXPECT_TRUE(device->acquired);
  const std::size_t mark = directInput.log.size();
  stick->SetActive(true);
  EXPECT_TRUE(directInput.LogSince(mark).empty()) << "activating twice does nothing";
  // Activation sets neither a cooperative level nor a property, so no such call may appear in the
  // log.
  for (const std::string& entry : directInput.log) {
    EXPECT_NE(entry.rfind("SetCooperativeLevel", 0), 0u);
    EXPECT_NE(entry.rfind("SetProperty", 0), 0u);
  }
}

TEST_F(DxJoystickTest, FailingFormatOrAcquireRaisesWithItsResult) {
  struct Case {
    // Points to the result field of the step that is made to fail, so one loop covers both
    // SetDataFormat and Acquire.
    HRESULT ScriptedController::*step;
    HRESULT result;
  };
  for (const Case c : {Case{&ScriptedController::setDataFormatResult, DIERR_ACQUIRED},
                       Case{&ScriptedController::acquireResult, DIERR_OTHERAPPHASPRIO},
                       Case{&ScriptedController::acquireResult, E_ACCESSDENIED}}) {
    // A fresh double for each case keeps one failing step from carrying over into the next.
    ScriptedDirectInput own;
    own.controllers[0].*c.step = c.result;
    TDxJoystick* joystick = fw::Create<TDxJoystick>(nullptr);
    try {
      joystick->SetActive(true);
      ADD_FAILURE() << "no exception for " << std::hex << c.result;
    } catch (const fw::EOleSysError& error) {
      // The exception carries the HRESULT of the failed step unchanged.
      EXPECT_EQ(error.ErrorCode(), c.result);
    }
    // After the exception the component is inactive but still usable: reads give failure values
    // and Free releases everything.
    EXPECT_FALSE(joystick->Active());
    EXPECT_EQ(joystick->PositionX(), 0);
    joystick->Free();
    EXPECT_EQ(own.LiveReferences(), 0u);
  }
}

TEST_F(DxJoystickTest, StateValuesNeedAnAcquiredDevice) {
  // The state is filled in before activation, so the 0 read next is the failure value and not
  // data: lX already holds 11.
  directInput.controllers[0].state = SampleState();
  EXPECT_EQ(stick->PositionX(), 0) << "not acquired yet";
  EXPECT_EQ(stick->PointOfView1(), -1);
  stick->SetActive(true);

  struct Case {
    const char* name;
    std::int32_t (TDxJoystick::*read)();
    std::int32_t expected;
  };
  // PointOfView2 holds 0xFFFFFFFF, which reads as -1 in a signed 32-bit value and so looks the
  // same as a failed read. PointOfView3 is a genuine 0.
  const Case cases[] = {
      {"PositionX", &TDxJoystick::PositionX, 11},       {"PositionY", &TDxJoystick::PositionY, 12},
      {"PositionZ", &TDxJoystick::PositionZ, 13},       {"PositionRX", &TDxJoystick::PositionRX, 14},
      {"PositionRY", &TDxJoystick::PositionRY, 15},     {"PositionRZ", &TDxJoystick::PositionRZ, 16},
      {"Slider1", &TDxJoystick::PositionSlider1, 17},   {"Slider2", &TDxJoystick::PositionSlider2, 18},
      {"VelocityX", &TDxJoystick::VelocityX, 21},       {"VelocityRZ", &TDxJoystick::VelocityRZ, 26},
      {"VelocitySlider2", &TDxJoystick::VelocitySlider2, 28},
      {"AccelerationY", &TDxJoystick::AccelerationY, 32},
      {"AccelerationSlider1", &TDxJoystick::AccelerationSlider1, 37},
      {"ForceZ", &TDxJoystick::ForceZ, 43},             {"ForceSlider2", &TDxJoystick::ForceSlider2, 48},
      {"PointOfView1", &TDxJoystick::PointOfView1, 9000}, {"PointOfView2", &TDxJoystick::PointOfView2, -1},
      {"PointOfView3", &TDxJoystick::PointOfView3, 0},  {"PointOfView4", &TDxJoystick::PointOfView4, 27000},
  };
  // Each getter costs one poll and one state read of its own. Nothing is cached between getters,
  // so two axes read one after the other may come from different moments.
  for (const Case& c : cases) {
    const std::size_t mark = directInput.log.size();
    EXPECT_EQ((stick->*c.read)(), c.expected) << c.name;
    EXPECT_EQ(directInput.LogSince(mark), (Log{"Poll 1", "GetDeviceState 1"})) << c.name;
  }

  stick->SetAutoPoll(false);
  std::size_t mark = directInput.log.size();
  EXPECT_EQ(stick->PositionY(), 12);
  EXPECT_EQ(directInput.LogSince(mark), Log{"GetDeviceState 1"}) << "without AutoPoll the owner polls";
  mark = directInput.log.size();
  EXPECT_TRUE(stick->Poll());
  EXPECT_EQ(directInput.LogSince(mark), Log{"Poll 1"});

  stick->SetAutoPoll(true);
  directInput.controllers[0].pollResult = DIERR_INPUTLOST;
  EXPECT_FALSE(stick->Poll());
  EXPECT_EQ(stick->PositionX(), 0) << "a failing poll fails the read";
  EXPECT_EQ(stick->PointOfView1(), -1);
  // DI_NOEFFECT is a success code other than DI_OK, so the poll result has to be tested for
  // success and not compared with DI_OK.
  directInput.controllers[0].pollResult = DI_NOEFFECT;  // a device that needs no polling
  EXPECT_EQ(stick->PositionX(), 11);
  directInput.controllers[0].stateResult = DIERR_INPUTLOST;  // unplugged
  EXPECT_EQ(stick->PositionX(), 0);
  EXPECT_TRUE(stick->Active()) << "nothing is re-acquired or deactivated by itself";
}

TEST_F(DxJoystickTest, AnyNonZeroButtonByteCountsAsPressed) {
  // DirectInput marks a pressed button with the high bit, but here 0x01 and 0x7F count too. Byte
  // indexes start at 0 and button names at 1, so byte 31 is joButton32.
  DIJOYSTATE2& state = directInput.controllers[0].state;
  state.rgbButtons[0] = 0x80;
  state.rgbButtons[1] = 0x01;
  state.rgbButtons[2] = 0x00;
  state.rgbButtons[31] = 0x7F;
  state.rgbButtons[32] = 0x80;  // beyond the 32 the component reports
  stick->SetActive(true);
  EXPECT_EQ(stick->Buttons(), (TButtons{joButton1, joButton2, joButton32}));
}

TEST_F(DxJoystickTest, ANewDeviceUnacquiresAndOpensTheOtherController) {
  // The value marks the second controller, so reading 222 later proves that the other device was
  // opened.
  directInput.controllers[1].state.lX = 222;
  stick->SetActive(true);
  stick->SetDevice(1);  // the same: nothing
  EXPECT_TRUE(stick->Active());
  const std::size_t mark = directInput.log.size();
  stick->SetDevice(2);
  EXPECT_FALSE(stick->Active());
  // The device is unacquired before its interface is released. The new controller is not opened
  // yet; that waits for the next need.
  EXPECT_EQ(directInput.LogSince(mark), (Log{"Unacquire 1", "Release 1"}));
  EXPECT_EQ(stick->ProductName(), L"Stick Two Product");
  stick->SetActive(true);
  EXPECT_EQ(stick->PositionX(), 222);
}

TEST_F(DxJoystickTest, DeactivatingReopensADroppedDeviceToUnacquireIt) {
  stick->SetActive(true);
  stick->SetActive(false);
  EXPECT_FALSE(stick->Active());
  EXPECT_EQ(directInput.OpenedDevice(1), nullptr) << "the device interface is dropped";
  // Once inactive with its interface dropped, a second deactivation must not touch DirectInput at
  // all.
  std::size_t mark = directInput.log.size();
  stick->SetActive(false);
  EXPECT_TRUE(directInput.LogSince(mark).empty()) << "already inactive: nothing";
}

TEST_F(DxJoystickTest, DestroyingReleasesWithoutUnacquiring) {
  stick->SetActive(true);
  const std::size_t mark = directInput.log.size();
  stick->Free();
  // TearDown would free the component a second time without this.
  stick = nullptr;
  // Destruction differs from choosing another device: there is a Release but no Unacquire before
  // it.
  EXPECT_EQ(directInput.LogSince(mark), Log{"Release 1"});
}

// Needs a machine with no controller attached. DirectInput itself must be available, so the empty
// results come from an empty enumeration and not from a failed creation.
TEST(DxJoystickDinput8, NoControllerOnAHeadlessMachine) {
  TDxJoystick* stick = fw::Create<TDxJoystick>(nullptr);
  EXPECT_NE(stick->GetDirectInput(), nullptr) << "Wine's dinput8 answers";
  EXPECT_EQ(stick->DeviceCount(), 0);
  stick->SetActive(true);
  EXPECT_FALSE(stick->Active());
  EXPECT_EQ(stick->PositionX(), 0);
  EXPECT_TRUE(stick->Capabilities()->Flags().Empty());
  stick->Free();
}
