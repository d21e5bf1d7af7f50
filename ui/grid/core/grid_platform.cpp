/*
 * Turns the Windows version, the common controls' file version and the theme state into the grid's
 * platform flags.
 */
#include "ui/grid/core/grid_platform.h"

#include "ui/foundation/theme_library.h"

namespace ui {
namespace {

bool ThemeActive() {
  BindThemeLibrary();
  return ThemeLib.IsThemeActive != nullptr && ThemeLib.IsThemeActive() != FALSE;
}

}  // namespace

fw::Service<TWindowsVersion()> GridWindowsVersion(&WindowsVersion);
fw::Service<bool()> GridThemeActive(&ThemeActive);

TGridPlatformFlags ReadGridPlatformFlags() {
  const TWindowsVersion v = GridWindowsVersion();
  TGridPlatformFlags flags;
  flags.WinXP = v.Major > 5 || (v.Major == 5 && v.Minor > 0);
  flags.Win7 = v.Major > 6 || (v.Major == 6 && v.Minor > 0);
  flags.Vista = v.Major >= 6;
  const std::int32_t comctl = GetFileVersion("COMCTL32.DLL");
  // The upper 16 bits are the major version: 0x00060000 gives 6, which passes. The -1 is ruled out
  // first, as its upper bits would pass too.
  flags.ComCtl6 = comctl != -1 && ((static_cast<std::uint32_t>(comctl) >> 16) & 0xFFFF) > 5;
  return flags;
}

}  // namespace ui
