// A main form for the switch processing that records what it is told: commands, window writes, LED
// writes, labels, log lines. Slots and roles are set by the test; the clock is the test's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "controller/aircraft/switch_frame.h"
#include "framework/rtl/clock.h"

namespace switches_test {

// One seven-segment write as the host received it. Comparison covers all three fields, so a test
// can check the whole segments vector against a list of expected writes.
struct SegmentWrite {
  std::int32_t session;
  std::string text;
  std::int32_t digit;
  bool operator==(const SegmentWrite&) const = default;
};

// Lets a failed comparison print the write in readable form, such as (5, "12", 0).
inline std::ostream& operator<<(std::ostream& out, const SegmentWrite& w) {
  return out << "(" << w.session << ", \"" << w.text << "\", " << w.digit << ")";
}

// Answers the switch code from the fields the test set and stores what it is told in the recorded
// ones. Nothing is cleared between events, so a test that sends several to one host sees them
// accumulate unless it empties the fields itself.
class FakeSwitchHost : public aircraft::SwitchHost {
 public:
  struct Slot {
    std::int32_t session;
    std::string name;
    std::string model;
  };

  // ---- Set by the test ----
  std::vector<Slot> slots;
  aircraft::SwitchRoles roles;
  bool is777 = false;
  aircraft::McpTuning tuning;
  aircraft::McpReadback readback{true, false, true, false, false, 0};
  aircraft::EfisSettings efis;
  // Keyed by switch number without the session, so two boards on one host share their contacts. A
  // number with no entry reads open.
  std::map<std::int32_t, bool> contacts;  // switch number -> closed
  bool import_waiting = false;
  // What RunFamily answers, that is, whether the family took the event.
  bool family_handles = true;

  // ---- Recorded ----
  std::vector<std::string> commands;
  std::vector<SegmentWrite> segments;
  std::vector<std::pair<std::int32_t, bool>> leds;
  std::vector<std::string> logLines;
  std::vector<std::string> ledPasses;
  std::vector<std::string> assignmentRuns;
  std::vector<std::string> familyRuns;
  std::string statusText;
  std::map<aircraft::SwitchLabel, std::string> labels;
  int progress = 0;
  int assignOffUnchecks = 0;
  int importAssigns = 0;
  std::string importBoard;
  bool switchActivity = false;
  std::uint32_t switchActivityTick = 0;
  std::uint32_t prevTick = 0;
  aircraft::LastAssignableInput lastInput;
  aircraft::McpSwitchState mcp;
  aircraft::KnobPushFlags pushFlags;

  void ShowSwitchReceived(const std::string& text) override { statusText = text; }
  void Log(const std::string& text) override { logLines.push_back(text); }
  // Stops at 100, so from there on progress no longer tells how many inputs arrived.
  void AdvanceInputProgress() override {
    if (progress < 100) ++progress;
  }
  void SetLabel(aircraft::SwitchLabel label, const std::string& text) override { labels[label] = text; }
  aircraft::SwitchRoles Roles() const override { return roles; }
  // The first slot with the session wins. An unknown session gives nullopt, which a caller can
  // tell from a slot whose model is an empty string.
  std::optional<std::string> ModelOfSession(std::int32_t id) const override {
    for (const Slot& s : slots) {
      if (s.session == id) return s.model;
    }
    return std::nullopt;
  }
  std::string DeviceNameOfSession(std::int32_t id) const override {
    for (const Slot& s : slots) {
      if (s.session == id) return s.name;
    }
    // The leading space is part of the text, so a test that expects this name must include it.
    return " Unknown Board";
  }
  void SendCommand(const std::string& command) override { commands.push_back(command); }
  bool Is777Selected() const override { return is777; }
  void SevenSegmentSet(std::int32_t session, const std::string& text, std::int32_t digit) override {
    segments.push_back({session, text, digit});
  }
  // Keeps the LED number and its state but not the session, so writes to different boards look
  // alike in leds.
  void LedSet(std::int32_t, std::int32_t led, bool on) override { leds.emplace_back(led, on); }
  bool SwitchClosed(std::int32_t, std::int32_t number) override {
    // Uses find because operator[] would add an entry for every switch that is merely read.
    auto it = contacts.find(number);
    return it != contacts.end() && it->second;
  }
  void RunMcpLedPass(const std::string& model) override { ledPasses.push_back(model); }
  // Sets the flag and the tick together. ClearSwitchActivity resets just the flag and
  // SetSwitchActivityTick changes just the tick, so a test can check the two apart.
  void MarkSwitchActivity(std::uint32_t tick) override {
    switchActivity = true;
    switchActivityTick = tick;
  }
  void ClearSwitchActivity() override { switchActivity = false; }
  void SetSwitchActivityTick(std::uint32_t tick) override { switchActivityTick = tick; }
  // This and the other accessors that return references hand out the host's own fields, so state
  // written during one event is still there for the next.
  std::uint32_t& PrevSwitchTick() override { return prevTick; }
  aircraft::LastAssignableInput& LastInput() override { return lastInput; }
  aircraft::McpSwitchState& Mcp() override { return mcp; }
  aircraft::KnobPushFlags& PushFlags() override { return pushFlags; }
  aircraft::McpTuning Tuning() const override { return tuning; }
  aircraft::McpReadback Readback() const override { return readback; }
  aircraft::EfisSettings Efis() const override { return efis; }
  void UncheckAssignOff() override { ++assignOffUnchecks; }
  void SetImportSwitchBoard(const std::string& board) override { importBoard = board; }
  bool ImportWaitingForSwitch() const override { return import_waiting; }
  void AssignImportBoard() override { ++importAssigns; }
  // Recorded as board, number and state with spaces between, for example "BOARD 43 1".
  void RunInputAssignments(const std::string& board, std::int32_t number, std::int32_t state) override {
    assignmentRuns.push_back(board + " " + std::to_string(number) + " " + std::to_string(state));
  }
  // Records family number, index and model with slashes between them; the session, switch number
  // and state are dropped.
  bool RunFamily(Family family, std::int32_t index, const std::string& model, std::int32_t, std::int32_t,
                 std::int32_t) override {
    familyRuns.push_back(std::to_string(static_cast<int>(family)) + "/" + std::to_string(index) + "/" + model);
    return family_handles;
  }

  // A label never written gives "<unset>", which keeps it apart from one written as empty text.
  std::string Label(aircraft::SwitchLabel label) const {
    auto it = labels.find(label);
    return it == labels.end() ? std::string("<unset>") : it->second;
  }
};

// The test's clock: TickCount() returns now.
struct FakeClock {
  std::uint32_t now = 1000000;
  // The lambda reads now at each call, so a test moves time by assigning to it. It holds this
  // object's address, so a copied or moved FakeClock would still read the first one's now.
  fw::ServiceDouble<std::uint32_t()> tick{fw::TickCount, [this] { return now; }};
};

}  // namespace switches_test
