/*
 * Takes one switch event through a fixed chain: it is reported, tried as a CDU key, tried against
 * the role and model families, and last given to the generic assignment path. The first stage that
 * claims the event ends the chain, so the order decides who gets it. All state between events
 * lives in the host, including the last assignable input, which the generic path sets and the CDU
 * stage clears.
 */
#include "controller/aircraft/switch_frame.h"

#include <string>

#include "controller/aircraft/efis_switches.h"
#include "controller/aircraft/mcp_switches.h"
#include "controller/aircraft/model_code.h"
#include "framework/rtl/clock.h"

namespace aircraft {

namespace {

// Runs for every event, even one that ProcessSwitch then drops for lack of a board.
void EnterEvent(SwitchHost& host, std::int32_t id, std::int32_t switchNumber, std::int32_t state) {
  host.MarkSwitchActivity(fw::TickCount());
  const std::string received = "Switch Received " + std::to_string(id) + " " + std::to_string(switchNumber) +
                               " " + std::to_string(state);
  host.ShowSwitchReceived(received);
  host.Log(received);
  const std::uint32_t now = fw::TickCount();
  // Unsigned subtraction keeps the interval right when the tick counter wraps: 0xFFFFFFF0 followed
  // by 0x10 gives 32. The previous tick must be read before it is overwritten below.
  host.Log("Time betwwen last rcvd switch :" + std::to_string(now - host.PrevSwitchTick()));
  host.PrevSwitchTick() = now;
  host.AdvanceInputProgress();
}

void ClearLastInput(SwitchHost& host) { host.LastInput() = LastAssignableInput{}; }

// A key of a CDU in one of the five roles; false when id holds no CDU role.
bool HandleCduKey(SwitchHost& host, const SwitchRoles& roles, std::int32_t id, std::int32_t switchNumber,
                  std::int32_t state) {
  // The lowest matching role wins when a session holds several.
  int role = -1;
  for (int i = 0; i < 5 && role < 0; ++i) {
    if (roles.cdu[static_cast<std::size_t>(i)] == id) role = i;
  }
  if (role < 0) return false;
  // Switch 49 (the CDU's shift-like key) is sent on both edges, with its own codes.
  const bool isKey49 = switchNumber == 49;
  // Pressing switch 49 sends 253 and releasing it sends 254; other keys send their own number, so
  // 12 stays 12.
  const std::int32_t key = isKey49 ? (state == 1 ? 253 : 254) : switchNumber;
  // Other keys act on the press only. Their release sends nothing, but is still claimed and still
  // clears the last input.
  if (state == 1 || (state == 0 && isKey49)) {
    static const char* const kCommands[] = {"CDU_CAPTAIN_INPUT=", "CDU_FO_INPUT=", "CDU_OBS_INPUT="};
    static const char* const kPrefixes[] = {"CDU CPT - Input: ", "CDU FO - Input: ", "CDU OBS - Input: "};
    // The three observer roles, 2 to 4, share the third command and prefix.
    const int kind = role < 2 ? role : 2;
    host.SendCommand(kCommands[kind] + std::to_string(key));
    host.SetLabel(SwitchLabel::kLastInput, SwitchLabelText(kPrefixes[kind], switchNumber, state));
    host.SetLabel(SwitchLabel::kLastBoardCdu, host.DeviceNameOfSession(id));
  }
  // A CDU key must not remain available as an input to assign, so the captured one is wiped on
  // both edges.
  ClearLastInput(host);
  return true;
}

bool ModelIs(const std::string& model, std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    if (HasModelCode(model, code)) return true;
  }
  return false;
}

// The role and model families; false when none claims the event.
bool DispatchFamily(SwitchHost& host, const SwitchRoles& roles, const std::string& model, std::int32_t id,
                    std::int32_t switchNumber, std::int32_t state) {
  using Family = SwitchHost::Family;
  // A family without a handler still counts as claimed: the last input is cleared and the event
  // never reaches the generic path.
  const auto run = [&](Family family, std::int32_t index) {
    if (!host.RunFamily(family, index, model, id, switchNumber, state)) ClearLastInput(host);
  };
  // Roles are compared before models, so a board assigned to a role goes to that role's handler
  // whatever its model.
  for (std::size_t i = 0; i < roles.multicom.size(); ++i) {
    if (roles.multicom[i] == id) return run(Family::kMulticom, static_cast<std::int32_t>(i)), true;
  }
  for (std::size_t i = 0; i < roles.radio.size(); ++i) {
    if (roles.radio[i] == id) return run(Family::kRadio, static_cast<std::int32_t>(i)), true;
  }
  if (roles.transponder == id) return run(Family::kTransponder, 0), true;
  if (IsModeControlModel(model)) {
    RunModeControlPanel(host, model, id, switchNumber, state);
    return true;
  }
  if (ModelIs(model, {"330B"})) return RunEfisPanel(host, EfisSide::kCaptain, id, switchNumber, state), true;
  if (ModelIs(model, {"330C"})) return RunEfisPanel(host, EfisSide::kFirstOfficer, id, switchNumber, state), true;
  if (ModelIs(model, {"3306"})) return run(Family::kOverhead, 0), true;
  if (ModelIs(model, {"3324"})) return run(Family::kOverhead, 1), true;
  if (ModelIs(model, {"3322"})) return run(Family::kOverhead, 2), true;
  return false;
}

void RunGenericPath(SwitchHost& host, std::string board, std::int32_t id, std::int32_t switchNumber,
                    std::int32_t state) {
  // A board of another model empties these labels, so they never show a device of the wrong kind.
  host.SetLabel(SwitchLabel::kLastBoardCdu, ModelIs(board, {"3302", "331A"}) ? host.DeviceNameOfSession(id) : "");
  host.SetLabel(SwitchLabel::kLastBoardRadio, ModelIs(board, {"3401", "3318", "4C5A", "3305", "3402"})
                                                  ? host.DeviceNameOfSession(id)
                                                  : "");
  // From here on the text is the device name instead of the model code, so the model checks above
  // must come first. Joystick texts stay as they are.
  if (board.find("JOYSTICK") == std::string::npos) board = host.DeviceNameOfSession(id);
  host.UncheckAssignOff();
  // Only a press is captured for assignment; a release leaves the last input alone but still runs
  // the input assignments below.
  if (state == 1) {
    host.SetLabel(SwitchLabel::kLastInput, board + " - Input: " + std::to_string(switchNumber) + " ON");
    host.LastInput() = LastAssignableInput{board, switchNumber, 1};
    host.SetImportSwitchBoard(board);
    if (host.ImportWaitingForSwitch()) host.AssignImportBoard();
  }
  host.RunInputAssignments(board, switchNumber, state);
}

}  // namespace

std::string SwitchLabelText(const std::string& prefix, std::int32_t switchNumber, std::int32_t state) {
  return prefix + std::to_string(switchNumber) + (state == 1 ? " ON" : " OFF");
}

// With position 1 closed, its event stores true and returns false; a following event of position 2
// that reads open then returns true. If position 1 was last seen open, the same reading returns
// false and the caller goes on.
bool SelectorEventEnds(SwitchHost& host, std::int32_t session, std::int32_t switchNumber, bool positionOne,
                       std::size_t flag) {
  const bool closed = host.SwitchClosed(session, switchNumber);
  // The stored contact outlives the event, so each selector needs a flag index of its own.
  bool& positionOneClosed = host.Mcp().rescan_pair_flag[flag];
  if (positionOne) {
    positionOneClosed = closed;
    return false;
  }
  return !closed && positionOneClosed;
}

void ProcessSwitch(SwitchHost& host, std::int32_t id, std::int32_t switchNumber, std::int32_t state) {
  EnterEvent(host, id, switchNumber, state);
  // One copy of the roles serves the whole event, so both role checks see the same assignments.
  const SwitchRoles roles = host.Roles();
  if (HandleCduKey(host, roles, id, switchNumber, state)) return;

  std::string board;
  if (std::optional<std::string> model = host.ModelOfSession(id)) {
    board = *model;
  } else if (id < kJoystickIdBase) {
    // An id below the joystick range that no slot holds has no board to act for, so the event ends
    // after being reported.
    return;
  } else {
    // Id 10002 becomes "JOYSTICK 2"; the generic path looks for the word JOYSTICK to keep this
    // text.
    board = "JOYSTICK " + std::to_string(id - kJoystickIdBase);
  }
  if (DispatchFamily(host, roles, board, id, switchNumber, state)) return;
  RunGenericPath(host, board, id, switchNumber, state);
}

}  // namespace aircraft
