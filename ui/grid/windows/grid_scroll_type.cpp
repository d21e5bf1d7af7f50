// The scroll type's writer: the flat scroll bars or the metro strips in place of the window's own bars.
#include <windows.h>
#include <commctrl.h>

#include "ui/grid/string_grid.h"
#include "ui/grid/windows/flat_scroll_bar_style.h"

namespace ui {

// A changed type switches the flat bars and the metro strips; the bars' flat style is applied again in
// every case.
void TVxStringGrid::SetScrollType(TScrollType value) {
  if (value != scrollType_) {
    scrollType_ = value;
    if (value == ssFlat || value == ssEncarta) {
      InitFlatScrollBars();
      UpdateFlatScrollBars();
    } else {
      DoneFlatScrollBars();
    }
    if (HandleAllocated() && value == ssMetro) {
      CreateMetroScrollControls();
      SetScrollBars(fw::ssNone);
    }
    if (HandleAllocated() && value != ssMetro && (vertScrollControl_ != nullptr || horzScrollControl_ != nullptr)) {
      FreeMetroScrollControls();
      SetScrollBars(fw::ssBoth);
    }
  }
  const int mode = FlatScrollBarStyle(*this).Mode;
  if (mode < 0) return;
  SetFlatScrollProp(WSB_PROP_VSTYLE, mode, true);
  SetFlatScrollProp(WSB_PROP_HSTYLE, mode, true);
}

}  // namespace ui
