// The flat scroll bars' style, from the grid's settings to the bars.
#include "ui/grid/windows/flat_scroll_bar_style.h"

#include <windows.h>
#include <commctrl.h>

#include "ui/grid/string_grid.h"

namespace ui {

TFlatBarStyle FlatScrollBarStyle(const TVxStringGrid& grid) {
  TFlatBarStyle style;
  switch (grid.ScrollType()) {
    case ssNormal: style.Mode = FSB_REGULAR_MODE; break;
    case ssFlat: style.Mode = FSB_FLAT_MODE; break;
    case ssEncarta: style.Mode = FSB_ENCARTA_MODE; break;
    // Mode stays -1 here, so ApplyFlatScrollBarStyle sends no style property for either bar.
    case ssMetro: break;
  }
  style.Background = grid.ScrollColor;
  style.Width = grid.ScrollWidth;
  return style;
}

void ApplyFlatScrollBarStyle(TVxStringGrid& grid) {
  const TFlatBarStyle style = FlatScrollBarStyle(grid);
  if (style.Mode >= 0) {
    grid.SetFlatScrollProp(WSB_PROP_VSTYLE, style.Mode, true);
    grid.SetFlatScrollProp(WSB_PROP_HSTYLE, style.Mode, true);
  }
  if (style.Background != kColorNotSet) {
    // A grid colour can stand for a system colour, while the scroll-bar property takes a plain RGB
    // value, so it is resolved first.
    const INT_PTR rgb = static_cast<INT_PTR>(fw::ColorToRGB(style.Background));
    grid.SetFlatScrollProp(WSB_PROP_VBKGCOLOR, rgb, true);
    grid.SetFlatScrollProp(WSB_PROP_HBKGCOLOR, rgb, true);
  }
  // One setting serves as the vertical bar's width and the horizontal bar's height, and it is sent
  // whatever the mode and colour are.
  grid.SetFlatScrollProp(WSB_PROP_CXVSCROLL, style.Width, true);
  grid.SetFlatScrollProp(WSB_PROP_CYHSCROLL, style.Width, true);
}

}  // namespace ui
