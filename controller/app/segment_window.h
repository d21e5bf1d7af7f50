// A numeric window of a panel: a run of 7-segment digits on the board's LED matrix, named by its first digit
// (the board's first-digit argument: digit k is matrix column k - 1) and its width. A window's text is shown
// only within its own digits, never on a neighbour's or on the lamps beyond the last window.
#pragma once

#include <cstdint>
#include <string>

namespace trelvik {

struct SegmentWindow {
  std::int32_t first;   // the window's first digit, 1-based
  std::int32_t digits;  // how many digits it has

  // The window's first digit alone, and the digits after it.
  constexpr SegmentWindow Head() const { return {first, 1}; }
  constexpr SegmentWindow Tail() const { return {first + 1, digits - 1}; }
  // The LED of the first digit's middle segment (its minus sign).
  constexpr std::int32_t MinusSegmentLed() const { return 8 * (first - 1) + 7; }
};

// The text as the window can hold it: its leading part, up to as many digits as the window has. A point
// lights with the character before it and takes no digit of its own, unless it starts the text or follows
// a point already lit on the character before, as the board shows them. A shorter text is left as it is.
std::string FitToWindow(const std::string& text, std::int32_t digits);

}  // namespace trelvik
