/*
 * Keeps the range, position and page of a scroll bar in its own fields and uses the window to show
 * them. User scrolling, SBM_SETPOS and the setters for limits and position all meet in SetParams,
 * which clamps, stores, passes the values on through Apply and reports a changed position. Values
 * set before a window exists are kept, and CreateWnd applies them.
 */
#include "framework/controls/scroll_bar.h"

#include <algorithm>

namespace fw {

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetBoundsFields(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
  SetTabStop(true);
  controlStyle_.Exclude(csSetCaption).Exclude(csClickEvents);
}

void TScrollBar::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "SCROLLBAR");
  Params.Style |= kind_ == sbHorizontal ? SBS_HORZ : SBS_VERT;
}

void TScrollBar::CreateWnd() {
  TWinControl::CreateWnd();
  Apply();
}

void TScrollBar::Apply() {
  if (!HandleAllocated()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  info.nMin = min_;
  info.nMax = max_;
  info.nPage = static_cast<UINT>(pageSize_);
  info.nPos = position_;
  SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

void TScrollBar::SetKind(TScrollBarKind value) {
  if (kind_ == value) return;
  kind_ = value;
  // Width and height trade places, so a bar of 121 by 17 becomes 17 by 121. The direction is a
  // creation style, so the window is then made anew.
  SetBounds(Left(), Top(), Height(), Width());
  RecreateWnd();
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
  // A maximum below the minimum is raised to it before the position is clamped, because std::clamp
  // needs ordered limits.
  AMax = std::max(AMax, AMin);
  APosition = std::clamp(APosition, AMin, AMax);
  positionWatch_.Run(
      [&] {
        min_ = AMin;
        max_ = AMax;
        position_ = APosition;
        Apply();
      },
      [this] { Change(); });
}

void TScrollBar::SetPageSize(int value) {
  pageSize_ = std::clamp(value, 0, max_ - min_ + 1);
  Apply();
}

void TScrollBar::Change() {
  if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos) {
  if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::HandleScroll(UINT code) {
  int position = position_;
  TScrollCode scrollCode = scEndScroll;
  switch (code) {
    case SB_LINEUP: scrollCode = scLineUp; position -= smallChange_; break;
    case SB_LINEDOWN: scrollCode = scLineDown; position += smallChange_; break;
    case SB_PAGEUP: scrollCode = scPageUp; position -= largeChange_; break;
    case SB_PAGEDOWN: scrollCode = scPageDown; position += largeChange_; break;
    case SB_TOP: scrollCode = scTop; position = min_; break;
    case SB_BOTTOM: scrollCode = scBottom; position = max_; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      scrollCode = code == SB_THUMBTRACK ? scTrack : scPosition;
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      // nTrackPos has 32 bits, while the scroll message carries only 16 bits of position.
      if (GetScrollInfo(Handle(), SB_CTL, &info)) position = info.nTrackPos;
      break;
    }
    default: break;
  }
  // OnScroll is offered a position within the range: 95 plus a large change of 10 becomes 100 when
  // the maximum is 100. SetPosition clamps again, since the handler may write any value.
  position = std::clamp(position, min_, max_);
  Scroll(scrollCode, position);
  SetPosition(position);
}

void TScrollBar::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_HSCROLL || Message.Msg == CN_VSCROLL) {
    HandleScroll(LOWORD(Message.WParam));
    Message.Result = 0;
    return;
  }
  // Another window's SBM_SETPOS is the program's setter: the position kept follows and is shown.
  if (Message.Msg == SBM_SETPOS) {
    // The sender gets the position from before the move, so it is read first.
    Message.Result = position_;
    SetPosition(static_cast<int>(Message.WParam));
    return;
  }
  TWinControl::Dispatch(Message);
}

}  // namespace fw
