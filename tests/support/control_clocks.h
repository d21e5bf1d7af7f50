// The clocks the controls keep, driven by a scenario runner so that a verdict owes nothing to how fast the machine
// runs: the time of day and the tick count read through the framework's services, and the sweep of a watch's hand
// towards a time set, which goes on by a timer after the key or click that set it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/controls/win_control.h"
#include "framework/rtl/clock.h"
#include "framework/rtl/datetime.h"
#include "framework/services/service.h"
#include "ui/dropdown/watch/watch.h"

namespace trelvik::testing {

// While it lasts the time of day stands still and the tick count moves only as the runner says, so a control
// that opens on the current time, or that tells a close from a reopening by the ticks between them, does the same
// on every run of a scenario.
class ScenarioClock {
 public:
  ScenarioClock()
      : time_(fw::Now, [] { return fw::EncodeDate(2024, 3, 14) + fw::EncodeTime(10, 20, 30, 0); }),
        ticks_(fw::TickCount, [this] { return tickCount_; }) {}
  ScenarioClock(const ScenarioClock&) = delete;
  ScenarioClock& operator=(const ScenarioClock&) = delete;

  // Time passing: the ticks only, the time of day stays.
  void Advance(std::uint32_t milliseconds) { tickCount_ += milliseconds; }
  // The time between two actions: longer than any pause a control tells apart (a drop-down's reopening guard).
  void NextAction() { Advance(1000); }

 private:
  std::uint32_t tickCount_ = 1000000;
  fw::ServiceDouble<fw::TDateTime()> time_;
  fw::ServiceDouble<std::uint32_t()> ticks_;
};

namespace control_clocks_detail {

inline BOOL CALLBACK FindSweepingChild(HWND window, LPARAM found) {
  const auto* watch = dynamic_cast<const ui::TVxWatch*>(fw::FindControl(window));
  if (watch == nullptr || !watch->AnimationTimer()->Enabled()) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

inline BOOL CALLBACK FindSweepingWindow(HWND window, LPARAM found) {
  if (FindSweepingChild(window, found)) EnumChildWindows(window, FindSweepingChild, found);
  return *reinterpret_cast<bool*>(found) ? FALSE : TRUE;
}

}  // namespace control_clocks_detail

// Whether a watch of this thread's windows is sweeping a hand towards the time it was set to.
inline bool AnyWatchSweeping() {
  bool found = false;
  EnumThreadWindows(GetCurrentThreadId(), control_clocks_detail::FindSweepingWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Pumps `pump` until no watch sweeps: the hand arrives within the action that set it, however slowly the machine
// runs. Bounded: a sweep that never ends is left to the checks.
template <class Pump>
void FinishSweeps(Pump&& pump) {
  constexpr ULONGLONG kBoundMs = 5000;
  for (const ULONGLONG end = GetTickCount64() + kBoundMs; AnyWatchSweeping() && GetTickCount64() < end;) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    pump();
  }
}

}  // namespace trelvik::testing
