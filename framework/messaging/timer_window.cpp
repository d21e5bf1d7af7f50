#include "framework/messaging/timer_window.h"

#include <utility>

#include "framework/messaging/exception_boundary.h"

namespace fw {

std::shared_ptr<TTimerWindow> TTimerWindow::OfThisThread() {
  // Weak: the timers keep the window, the thread only finds it again.
  thread_local std::weak_ptr<TTimerWindow> current;
  std::shared_ptr<TTimerWindow> window = current.lock();
  if (!window) {
    window = std::make_shared<TTimerWindow>();
    current = window;
  }
  return window;
}

TTimerWindow::TTimerWindow() : window_(nullptr, [this](TMessage& message) { return Dispatch(message); }) {}

UINT_PTR TTimerWindow::Add(TObject* sender, Tick tick) {
  const UINT_PTR id = ++lastId_;
  entries_.emplace(id, Entry{sender, std::move(tick)});
  return id;
}

void TTimerWindow::Remove(UINT_PTR id) { entries_.erase(id); }

bool TTimerWindow::Start(UINT_PTR id, unsigned interval) {
  return SetTimer(window_.Handle(), id, interval, nullptr) != 0;
}

void TTimerWindow::Stop(UINT_PTR id) { KillTimer(window_.Handle(), id); }

bool TTimerWindow::Dispatch(TMessage& message) {
  if (message.Msg != WM_TIMER) return false;
  const auto found = entries_.find(static_cast<UINT_PTR>(message.WParam));
  if (found == entries_.end()) return true;  // its timer is gone
  // The tick may free its own timer (and with it the entry): call a copy.
  const Entry entry = found->second;
  try {
    entry.tick();
  } catch (...) {
    HandleException(entry.sender);
  }
  return true;
}

}  // namespace fw
