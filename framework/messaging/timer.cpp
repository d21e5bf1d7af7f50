#include "framework/messaging/timer.h"

#include "framework/rtl/exceptions.h"

namespace fw {

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), window_(TTimerWindow::OfThisThread()) {
  id_ = window_->Add(this, [this] {
    // A tick may already be queued when the timer is stopped.
    if (running_) Timer();
  });
  try {
    UpdateTimer();
  } catch (...) {
    window_->Remove(id_);
    throw;
  }
}

TTimer::~TTimer() {
  if (running_) window_->Stop(id_);
  window_->Remove(id_);
}

void TTimer::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (interval_ == value) return;
  interval_ = value;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (enabled_ && interval_ != 0) {
    // Starting a running identifier again replaces its timer, the count starting over.
    if (window_->Start(id_, interval_)) {
      running_ = true;
      return;
    }
    const DWORD error = GetLastError();
    if (running_) window_->Stop(id_);
    running_ = false;
    RaiseLastOSError(error);
  }
  if (running_) window_->Stop(id_);
  running_ = false;
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

}  // namespace fw
