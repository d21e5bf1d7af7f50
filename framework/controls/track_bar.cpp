/*
 * Wraps the native track bar, with the object's fields as the lasting state and the window as
 * their display. Apply copies the fields to the window, while user scrolling runs the other way
 * and reads the position back. Changes of position run inside positionWatch_, which calls Changed
 * when the value differs afterwards.
 */
#include "framework/controls/track_bar.h"

#include <commctrl.h>

#include <algorithm>

namespace fw {

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetBoundsFields(0, 0, 150, 45);
  SetTabStop(true);
  controlStyle_.Exclude(csSetCaption);
}

void TTrackBar::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, TRACKBAR_CLASSA);
  // The tick frequency sent in Apply takes effect only with TBS_AUTOTICKS.
  Params.Style |= TBS_AUTOTICKS | (orientation_ == trVertical ? TBS_VERT : TBS_HORZ);
}

void TTrackBar::CreateWnd() {
  TWinControl::CreateWnd();
  Apply();
}

void TTrackBar::Apply() {
  if (!HandleAllocated()) return;
  SendMessageA(Handle(), TBM_SETRANGEMIN, FALSE, min_);
  SendMessageA(Handle(), TBM_SETRANGEMAX, FALSE, max_);
  SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
  SendMessageA(Handle(), TBM_SETPAGESIZE, 0, pageSize_);
  SendMessageA(Handle(), TBM_SETLINESIZE, 0, lineSize_);
  // The position goes last because the control limits it to the range it has at that time. Only
  // this message asks for a redraw.
  SendMessageA(Handle(), TBM_SETPOS, TRUE, position_);
}

void TTrackBar::SetMin(int value) {
  // The order of calls matters when moving a range: from 0..10 to 20..30, SetMin(20) is ignored
  // unless SetMax(30) comes first.
  if (value > max_ || value == min_) return;
  SetRange(value, max_);
}

void TTrackBar::SetMax(int value) {
  if (value < min_ || value == max_) return;
  SetRange(min_, value);
}

void TTrackBar::SetRange(int min, int max) {
  positionWatch_.Run(
      [&] {
        min_ = min;
        max_ = max;
        // Position 8 in a new range 0..5 becomes 5 and is reported; position 3 stays and is not.
        position_ = std::clamp(position_, min_, max_);
        Apply();
      },
      [this] { Changed(); });
}

void TTrackBar::SetPosition(int value) {
  value = std::clamp(value, min_, max_);
  if (value == position_) return;
  positionWatch_.Run(
      [&] {
        // Stored before it is sent, because TBM_SETPOS passes through Dispatch: there it must
        // match position_ to reach the control instead of calling this setter again.
        position_ = value;
        if (HandleAllocated()) SendMessageA(Handle(), TBM_SETPOS, TRUE, position_);
      },
      [this] { Changed(); });
}

void TTrackBar::SetFrequency(int value) {
  frequency_ = std::max(value, 1);
  Apply();
}

void TTrackBar::SetPageSize(int value) {
  pageSize_ = value;
  Apply();
}

void TTrackBar::SetLineSize(int value) {
  lineSize_ = value;
  Apply();
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  if (orientation_ == value) return;
  orientation_ = value;
  // The other orientation keeps the control's extent: width and height swap.
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  // Orientation is a creation style, so a new window is needed; CreateWnd then restores the range
  // and position.
  RecreateWnd();
}

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

void TTrackBar::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_HSCROLL || Message.Msg == CN_VSCROLL) {
    // The user moved the thumb: the window holds the new position.
    positionWatch_.Run([this] { position_ = static_cast<int>(SendMessageA(Handle(), TBM_GETPOS, 0, 0)); },
                       [this] { Changed(); });
    Message.Result = 0;
    return;
  }
  // Another window's TBM_SETPOS is the program's setter: the position kept follows (the setter shows it).
  if (Message.Msg == TBM_SETPOS && std::clamp(static_cast<int>(Message.LParam), min_, max_) != position_) {
    SetPosition(static_cast<int>(Message.LParam));
    Message.Result = 0;
    return;
  }
  TWinControl::Dispatch(Message);
}

}  // namespace fw
