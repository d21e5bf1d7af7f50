// The control characters the grid's editors answer in WM_CHAR.
#pragma once

namespace ui {

inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;

}  // namespace ui
