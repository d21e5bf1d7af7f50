#include "framework/controls/up_down.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "framework/rtl/intconv.h"

namespace fw {

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner) {
  SetBoundsFields(0, 0, 17, 21);
  controlStyle_.Exclude(csSetCaption).Exclude(csCaptureMouse).Exclude(csClickEvents);
}

void TUpDown::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, UPDOWN_CLASSA);
  Params.Style |= UDS_NOTHOUSANDS;
  if (associate_ != nullptr) Params.Style |= UDS_SETBUDDYINT;
  if (arrowKeys_) Params.Style |= UDS_ARROWKEYS;
  if (wrap_) Params.Style |= UDS_WRAP;
  if (orientation_ == udHorizontal) Params.Style |= UDS_HORZ;
}

void TUpDown::CreateWnd() {
  TWinControl::CreateWnd();
  ApplyRange();
  UDACCEL accel{0, static_cast<UINT>(increment_)};
  SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  // The associate gets its window with ours when it can have one (it sits on a parent).
  if (associate_ != nullptr && (associate_->HandleAllocated() || associate_->Parent() != nullptr)) {
    SendMessageA(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(associate_->Handle()), 0);
  }
  SendMessageA(Handle(), UDM_SETPOS32, 0, position_);
}

void TUpDown::ApplyRange() {
  if (HandleAllocated()) SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), max_);
}

int TUpDown::Position() {
  if (HandleAllocated()) {
    BOOL failed = FALSE;
    const auto value = static_cast<int>(SendMessageA(Handle(), UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    if (!failed) position_ = value;
  }
  return position_;
}

void TUpDown::SetPosition(int value) {
  position_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (HandleAllocated()) SendMessageA(Handle(), UDM_SETPOS32, 0, position_);
  ShowPositionInAssociate();
}

void TUpDown::ShowPositionInAssociate() {
  if (associate_ != nullptr) associate_->SetText(IntToStr(position_));
}

void TUpDown::SetMin(int value) {
  if (min_ == value) return;
  min_ = value;
  ApplyRange();
  SetPosition(position_);
}

void TUpDown::SetMax(int value) {
  if (max_ == value) return;
  max_ = value;
  ApplyRange();
  SetPosition(position_);
}

void TUpDown::SetIncrement(int value) {
  increment_ = std::max(value, 1);
  if (!HandleAllocated()) return;
  UDACCEL accel{0, static_cast<UINT>(increment_)};
  SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void TUpDown::SetWrap(bool value) {
  if (wrap_ == value) return;
  wrap_ = value;
  RecreateWnd();
}

void TUpDown::SetOrientation(TUDOrientation value) {
  if (orientation_ == value) return;
  orientation_ = value;
  SetBounds(Left(), Top(), Height(), Width());
  RecreateWnd();
}

void TUpDown::SetArrowKeys(bool value) {
  if (arrowKeys_ == value) return;
  arrowKeys_ = value;
  RecreateWnd();
}

void TUpDown::SetAssociate(TWinControl* value) {
  if (associate_ == value) return;
  if (associate_ != nullptr) associate_->RemoveFreeNotification(this);
  associate_ = value;
  if (value != nullptr) {
    value->FreeNotification(this);
    PlaceBesideAssociate();
    ShowPositionInAssociate();
  }
  RecreateWnd();
}

void TUpDown::PlaceBesideAssociate() {
  if (associate_->Parent() != Parent()) return;
  SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == associate_) {
    associate_ = nullptr;
    // The window names the departing buddy: make a new one without it.
    if (!ComponentState().Contains(csDestroying)) RecreateWnd();
  }
}

bool TUpDown::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TUpDown::Click(TUDBtnType Button) {
  if (OnClick) OnClick(this, Button);
}

void TUpDown::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
      if (header->code == UDN_DELTAPOS) {
        auto* change = reinterpret_cast<NMUPDOWN*>(Message.LParam);
        // Every move is by Increment: the system moves the wheel's notches by one each (the arrows and keys by the
        // increment set), and the control takes the delta as the notification leaves it.
        if (change->iDelta % increment_ != 0) change->iDelta *= increment_;
        lastButton_ = change->iDelta > 0 ? btNext : btPrev;
        positionBeforeStep_ = change->iPos;
        refused_ = unheldTick_ || !CanChange();
        Message.Result = refused_ ? 1 : 0;
      }
      return;
    }
    case WM_LBUTTONDOWN:
      // The arrows change the associate's value: the focus goes there, so that what is typed next goes to the value
      // that changed (the system's up-down does so only for a buddy of its own edit class).
      if (associate_ != nullptr && associate_->CanFocus() && !associate_->Focused()) associate_->SetFocus();
      break;
    case WM_TIMER:
      // The system's control steps on its timers for an arrow held down, which holds the capture. A tick with no
      // arrow held (the one that ends the pressed look an arrow key gave it, while the cursor rests over the
      // control) would step it once more, down, with no arrow pressed at all: that step is refused.
      if (GetCapture() != Handle()) {
        const bool outer = std::exchange(unheldTick_, true);
        TWinControl::Dispatch(Message);
        unheldTick_ = outer;
        return;
      }
      break;
    case CN_VSCROLL:
    case CN_HSCROLL:
      // The control may report the end of a move that OnChanging refused.
      if (LOWORD(Message.WParam) == SB_THUMBPOSITION && !std::exchange(refused_, false) &&
          Position() != positionBeforeStep_) {
        ShowPositionInAssociate();
        Click(lastButton_);
      }
      return;
    default:
      break;
  }
  TWinControl::Dispatch(Message);
}

}  // namespace fw
