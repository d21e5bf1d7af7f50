// The switch tables and knobs of the mode-control panel variants (mcp_window_table.h names them).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "controller/aircraft/mcp_window_table.h"
#include "controller/aircraft/switch_host.h"

namespace aircraft {

// What one switch of a panel sees while it runs.
struct McpEvent {
  SwitchHost& host;
  McpPanel panel;
  std::string_view model;  // the board's model code
  std::int32_t session;
  std::int32_t switch_number;
  std::int32_t state;
  std::uint32_t now;
  // Set by a VOR/ADF selector whose release is left to its other position: no tail for this event.
  bool ended = false;
};

using McpAction = std::function<void(McpEvent&)>;

// A switch's row: what its events do, and whether the switch is one direction of a knob that steps a window.
// Such a switch's events leave the switch activity running, so that the stepped value stays shown for the
// windows' 2 s after the last detent whatever the switch's number.
struct McpRow {
  McpRow() = default;
  McpRow(McpAction run, bool knob = false) : action(std::move(run)), steps_window(knob) {}
  McpAction action;
  bool steps_window = false;
};
using McpTable = std::map<std::int32_t, McpRow>;

// The switch table of a panel.
const McpTable& McpTableOf(McpPanel panel);

// The knobs (window stepping and commands).
enum class Direction { kDecrease = 0, kIncrease = 1 };
void CourseDetent(McpEvent& e, bool first, Direction direction);
void SpeedDetent(McpEvent& e, Direction direction);
void HeadingDetent(McpEvent& e, Direction direction);
void AltitudeDetent(McpEvent& e, Direction direction);
void VerticalSpeedDetent(McpEvent& e, Direction direction);

}  // namespace aircraft
