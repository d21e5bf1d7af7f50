/*
 * Turns the mouse and key messages of the application's loop into hints. Observe finds the control
 * under the mouse; a change of control, or leaving the cursor rectangle, goes through MouseMovedOn
 * or MouseOver, which hide the old hint and may start the show timer. When that timer fires,
 * ShowHintNow asks the control for its hint, shows the window and may start the hide timer.
 * control_, window_ and cursorRect_ carry the state between these steps, and Notification clears
 * the pointers when their objects go away.
 */
#include "framework/forms/hint_controller.h"

#include "framework/forms/application.h"
#include "framework/services/cursorpos.h"
#include "framework/services/screenmetrics.h"

namespace fw {

// Climbs from the window until a framework control is found. A control with a window wins only if
// ControlAtPos finds nothing at that point inside it.
TControl* FindControlAt(HWND window, POINT clientPoint) {
  for (; window != nullptr; window = GetParent(window)) {
    if (TWinControl* control = FindControl(window)) {
      TControl* graphic = control->ControlAtPos(TPoint{clientPoint.x, clientPoint.y}, true);
      return graphic != nullptr ? graphic : control;
    }
    // The point has to follow the climb: a point (5, 5) in a child placed at (20, 30) becomes (25,
    // 35) in its parent.
    MapWindowPoints(window, GetParent(window), &clientPoint, 1);
  }
  return nullptr;
}

THintController::THintController(TApplication* application)
    : TComponent(nullptr),
      application_(application),
      showTimer_(Create<TTimer>(this)),
      hideTimer_(Create<TTimer>(this)) {
  StopTimers();
  showTimer_->OnTimer = [this](TObject*) { ShowHintNow(); };
  // Acts once per hint. control_ and the cursor rectangle stay set, so small moves over the same
  // control do not bring the hint back.
  hideTimer_->OnTimer = [this](TObject*) {
    hideTimer_->SetEnabled(false);
    if (window_ != nullptr) window_->ReleaseHandle();
  };
}

THintWindow* THintController::HintWindow() { return window_ != nullptr ? window_ : HintWindowOf(nullptr); }

THintWindow* THintController::HintWindowOf(THintWindowClass windowClass) {
  if (windowClass == nullptr) windowClass = &CreateHintWindow<THintWindow>;
  if (window_ != nullptr && windowClass_ == windowClass) return window_;
  if (window_ != nullptr) {
    THintWindow* old = window_;
    // Cleared before Free, so a removal notice sent during it no longer matches window_ in
    // Notification.
    window_ = nullptr;
    old->Free();
  }
  window_ = windowClass(this);
  windowClass_ = windowClass;
  return window_;
}

void THintController::StopTimers() {
  showTimer_->SetEnabled(false);
  hideTimer_->SetEnabled(false);
}

void THintController::Observe(const MSG& msg) {
  switch (msg.message) {
    case WM_MOUSEMOVE: {
      // Moves over the hint window itself are ignored; otherwise they would count as leaving the
      // control and hide the hint.
      if (window_ != nullptr && window_->HandleAllocated() && msg.hwnd == window_->Handle()) return;
      // The coordinates are signed: with the mouse captured, a point left of the window arrives as
      // 0xFFFB, meaning -5.
      POINT point{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      // Must come before ClientToScreen, which overwrites the client point that this search needs.
      TControl* control = FindControlAt(msg.hwnd, point);
      ClientToScreen(msg.hwnd, &point);
      MouseMovedOn(control, point);
      return;
    }
    case WM_MOUSELEAVE:
      if (control_ != nullptr && FindControl(msg.hwnd) != nullptr) MouseOver(nullptr);
      return;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_KEYDOWN: case WM_SYSKEYDOWN:
      // Also forgets the control, so the next mouse move over it counts as a new entry and starts
      // the wait again.
      CancelHint();
      return;
    default:
      return;
  }
}

void THintController::MouseMovedOn(TControl* control, POINT screenPoint) {
  if (control != control_ || !cursorRectSet_ || cursorRect_.Contains(TPoint{screenPoint.x, screenPoint.y})) {
    MouseOver(control);
    return;
  }
  // Out of the shown hint's rectangle on the same control: the control is asked for its hint again.
  cursorRectSet_ = false;
  // Read before ReleaseHandle takes the window down; it decides between the short and the long
  // pause.
  const bool wasShowing = window_ != nullptr && window_->IsShowing();
  if (window_ != nullptr) window_->ReleaseHandle();
  StopTimers();
  StartShowTimer(wasShowing);
}

void THintController::MouseOver(TControl* control) {
  // Further moves on the same control leave a running show timer alone, so the pause counts from
  // entering the control, not from the last move.
  if (control == control_) return;
  const bool wasShowing = window_ != nullptr && window_->IsShowing();
  if (window_ != nullptr) window_->ReleaseHandle();
  StopTimers();
  cursorRectSet_ = false;
  SetControl(control);
  StartShowTimer(wasShowing);
}

// Without a hint to show, no timer starts, but control_ stays recorded so that later moves on it
// are not taken for a new entry.
void THintController::StartShowTimer(bool wasShowing) {
  if (control_ == nullptr || !application_->ShowHint() || !control_->ShowHint() ||
      GetShortHint(control_->Hint()).empty()) {
    return;
  }
  showTimer_->SetInterval(
      static_cast<unsigned>(wasShowing ? application_->HintShortPause() : application_->HintPause()));
  showTimer_->SetEnabled(true);
}

void THintController::ShowHintNow() {
  showTimer_->SetEnabled(false);
  if (control_ == nullptr) return;
  const POINT cursor = CursorPos();
  THintInfo info;
  info.HintControl = control_;
  const TPoint origin = control_->ClientToScreen(TPoint{0, 0});
  info.CursorPos = TPoint{cursor.x - origin.X, cursor.y - origin.Y};
  // Below the cursor, clear of its arrow.
  info.HintPos = TPoint{cursor.x, cursor.y + GetSystemMetrics(SM_CYCURSOR) / 2 + 4};
  info.HintMaxWidth = ScreenSize().cx;
  info.HintColor = application_->HintColor();
  // The control answers in its own client coordinates, and the result is moved to the screen
  // below: with the origin at (100, 200), a rectangle (0, 0, 80, 20) becomes (100, 200, 180, 220).
  info.CursorRect = control_->ClientRect();
  info.HintStr = GetShortHint(control_->Hint());
  info.HideTimeout = application_->HintHidePause();
  const bool refused = control_->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) != 0 || info.HintStr.empty();
  // The part the answer was for, a refusal's too: leaving it asks the control again (a part without a hint
  // beside one with a hint).
  cursorRect_ = info.CursorRect.Offset(origin.X, origin.Y);
  cursorRectSet_ = true;
  if (refused) return;
  THintWindow* window = HintWindowOf(info.HintWindowClass);
  window->SetColor(info.HintColor);
  const TRect size = window->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  window->ActivateHint(Bounds(info.HintPos.X, info.HintPos.Y, size.Width(), size.Height()), info.HintStr);
  // With a timeout of zero or less the hint stays until the mouse leaves, a click or key comes, or
  // it is cancelled.
  if (info.HideTimeout > 0) {
    hideTimer_->SetInterval(static_cast<unsigned>(info.HideTimeout));
    hideTimer_->SetEnabled(true);
  }
}

void THintController::CancelHint() {
  StopTimers();
  cursorRectSet_ = false;
  if (window_ != nullptr) window_->ReleaseHandle();
  SetControl(nullptr);
}

void THintController::CancelHintWithin(TWinControl* Container) {
  if (control_ != nullptr && Container != nullptr && Container->ContainsControl(control_)) CancelHint();
}

// The free notification moves along with control_, so that Notification can drop the pointer
// before it dangles.
void THintController::SetControl(TControl* control) {
  if (control_ == control) return;
  if (control_ != nullptr) control_->RemoveFreeNotification(this);
  control_ = control;
  if (control != nullptr) control->FreeNotification(this);
}

void THintController::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == control_) {
    // Set directly rather than through SetControl, as the control is already being removed and
    // needs no unregistering.
    control_ = nullptr;
    cursorRectSet_ = false;
    StopTimers();
    if (window_ != nullptr) window_->ReleaseHandle();
  }
  if (AComponent == window_) {
    window_ = nullptr;
    windowClass_ = nullptr;
  }
}

}  // namespace fw
