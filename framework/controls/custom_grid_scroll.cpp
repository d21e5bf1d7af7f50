// TCustomGrid's scroll bars. A bar's positions are the steps of LeftCol (TopRow) past the first normal
// column (row); a grid with more steps than the thumb's positions 0..127 maps the whole range onto them
// proportionally, so the thumb's ends are the first and the last top row.
#include <windows.h>

#include <algorithm>

#include "framework/controls/custom_grid.h"

namespace fw {

namespace {

bool ReadBar(HWND window, int bar, SCROLLINFO& info) {
  info = SCROLLINFO{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  return GetScrollInfo(window, bar, &info) != FALSE;
}

bool SameValues(const SCROLLINFO& a, const SCROLLINFO& b) {
  return a.nMin == b.nMin && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos;
}

bool SameRangeAndPosition(const SCROLLINFO& a, const SCROLLINFO& b) {
  return a.nMin == b.nMin && a.nMax == b.nMax && a.nPos == b.nPos;
}

// The window system shows a bar exactly while the window has its style bit.
bool BarShown(HWND window, int bar) {
  return (GetWindowLongPtrA(window, GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

// Whether setting this range and position would leave the bar as it is (current: its values now): shown
// exactly when its range is not empty, enabled while shown, and with the same values. The window system
// redraws the bar's frame on every SetScrollInfo, changed or not, which a grid growing in steps would pay at
// every step.
bool BarAlreadySet(HWND window, int bar, const SCROLLINFO& wanted, const SCROLLINFO& current) {
  if (!SameRangeAndPosition(current, wanted)) return false;
  SCROLLBARINFO state{};
  state.cbSize = sizeof(state);
  if (!GetScrollBarInfo(window, bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &state)) return false;
  const bool shown = (state.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
  const bool enabled = (state.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) == 0;
  const int page = static_cast<int>(current.nPage);
  const bool empty = current.nMin >= current.nMax - std::max(page - 1, 0);
  return empty ? !shown : shown && enabled;
}

}  // namespace

void TCustomGrid::ForgetScrollBars() {
  for (ScrollBarLeft& left : barsLeft_) left = ScrollBarLeft{};
  ++barsForgotten_;
}

// A bar that still holds what the grid left on it, wanted again, costs no question to the window system
// (GetScrollBarInfo reads the thread's input state, a server round trip under Wine; the values and the style
// are the process's own).
void TCustomGrid::SetScrollBar(int bar, const SCROLLINFO& wanted) {
  ScrollBarLeft& left = barsLeft_[bar == SB_HORZ ? 0 : 1];
  SCROLLINFO current{};
  const bool read = ReadBar(Handle(), bar, current);
  if (read && left.known && SameRangeAndPosition(left.wanted, wanted) && SameValues(left.held, current) &&
      left.shown == BarShown(Handle(), bar)) {
    return;
  }
  left.known = false;
  const int forgotten = barsForgotten_;
  if (!read || !BarAlreadySet(Handle(), bar, wanted, current)) {
    SetScrollInfo(Handle(), bar, &wanted, TRUE);
    if (!ReadBar(Handle(), bar, current)) return;
  }
  // A handler that changed the bars during SetScrollInfo leaves nothing to trust.
  if (forgotten != barsForgotten_) return;
  left = ScrollBarLeft{true, wanted, current, BarShown(Handle(), bar)};
}

int TCustomGrid::ScrollSteps(const TGridAxis& axis) const {
  return axis.MaxFirst(gridLineWidth_, ClientExtent(axis)) - axis.FixedCount();
}

int TCustomGrid::ThumbOf(const TGridAxis& axis) const {
  const int steps = ScrollSteps(axis);
  const int offset = axis.First() - axis.FixedCount();
  return steps > kThumbMax ? MulDiv(offset, kThumbMax, steps) : offset;
}

int TCustomGrid::FirstOfThumb(const TGridAxis& axis, int thumb) const {
  const int steps = ScrollSteps(axis);
  return axis.FixedCount() + (steps > kThumbMax ? MulDiv(thumb, steps, kThumbMax) : thumb);
}

void TCustomGrid::UpdateScrollRange() {
  if (!HandleAllocated() || updatingScrollBars_) return;
  updatingScrollBars_ = true;
  // Showing or hiding one bar changes the room of the other: a second pass settles both.
  for (int pass = 0; pass < 2; ++pass) {
    for (const TGridAxis* axis : {&cols_, &rows_}) {
      const bool horizontal = axis == &cols_;
      const bool wanted = scrollBars_ == ssBoth || scrollBars_ == (horizontal ? ssHorizontal : ssVertical);
      const int steps = ScrollSteps(*axis);
      const bool shown = wanted && steps > 0;
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_POS;
      info.nMin = 0;
      info.nMax = shown ? std::min(steps, kThumbMax) : 0;
      info.nPos = shown ? ThumbOf(*axis) : 0;
      SetScrollBar(horizontal ? SB_HORZ : SB_VERT, info);
    }
  }
  updatingScrollBars_ = false;
}

void TCustomGrid::ScrollMessage(TGridAxis& axis, WPARAM wParam) {
  const int thumb = static_cast<short>(HIWORD(wParam));
  int first = axis.First();
  switch (LOWORD(wParam)) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= axis.FullyVisibleCount(gridLineWidth_, ClientExtent(axis)); break;
    case SB_PAGEDOWN: first += axis.FullyVisibleCount(gridLineWidth_, ClientExtent(axis)); break;
    case SB_TOP: first = axis.FixedCount(); break;
    case SB_BOTTOM: first = axis.MaxFirst(gridLineWidth_, ClientExtent(axis)); break;
    case SB_THUMBPOSITION: first = FirstOfThumb(axis, thumb); break;
    case SB_THUMBTRACK:
      if (!options_.Contains(goThumbTracking)) return;  // the view follows when the thumb is let go
      first = FirstOfThumb(axis, thumb);
      break;
    default: return;
  }
  if (&axis == &cols_) {
    MoveTopLeft(first, TopRow());
  } else {
    MoveTopLeft(LeftCol(), first);
  }
  UpdateScrollRange();  // the thumb lands on the position of the top left reached
}

}  // namespace fw
