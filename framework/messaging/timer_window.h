#pragma once
// The hidden window every TTimer of a thread ticks through: one message-only window per thread instead of
// one per timer, so a form with dozens of timers costs the window system one window. Each timer has an
// identifier of its own on it; a WM_TIMER goes to the tick of the identifier it names.
//
// The window belongs to the thread that first asked for it and lives while any timer of that thread
// holds it (the last one to let go destroys it). Its members are called on that thread only.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "framework/messaging/utility_window.h"
#include "framework/rtl/object.h"

namespace fw {

class TTimerWindow {
 public:
  using Tick = std::function<void()>;

  // The calling thread's timer window, made when the thread has none.
  static std::shared_ptr<TTimerWindow> OfThisThread();

  TTimerWindow();
  TTimerWindow(const TTimerWindow&) = delete;
  TTimerWindow& operator=(const TTimerWindow&) = delete;

  // A new identifier whose ticks call tick; an exception it throws goes to the exception handler with
  // sender as the Sender. The identifier is never given again by this window, so a tick still queued for
  // a removed one is dropped.
  UINT_PTR Add(TObject* sender, Tick tick);
  // Forgets the identifier (stop it first when it runs).
  void Remove(UINT_PTR id);
  // Starts (or starts again) the identifier's count; false when the window system refused.
  bool Start(UINT_PTR id, unsigned interval);
  void Stop(UINT_PTR id);

 private:
  struct Entry {
    TObject* sender;
    Tick tick;
  };
  bool Dispatch(TMessage& message);

  std::map<UINT_PTR, Entry> entries_;
  UINT_PTR lastId_ = 0;
  TUtilityWindow window_;
};

}  // namespace fw
