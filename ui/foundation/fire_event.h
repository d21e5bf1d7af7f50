// FireEvent: the one way the grid, the drop-down controls and the styled controls call a handler of the program
// (an On... event), so that every call site says what the control's state is when that handler raises, and a
// scope guard keeps it so.
//
//   FireEvent(Completed(), OnDropUp, this, Cancel);
//   FireEvent(StateBefore(), OnCanSort, this, col, doSort);
//   FireEvent(Finished([this] { TextChanged(); }), OnChange, this);
//
// - Completed: the handler is the operation's last step (or what follows it only paints): the control is whole
//   whether it returns or raises, and nothing is put right.
// - StateBefore: the handler is asked before the operation and may refuse it; the operation stops when the
//   handler raises, before anything it would change; the optional undo step, run only then, takes back what
//   was changed before the handler was called.
// - Finished: the steps given run after the handler whether it returns or raises, so the operation ends
//   complete either way (the value the user typed or chose is kept and what follows from it is done).
//
// The handler's exception itself goes on unchanged to the caller and from there, through the window procedure
// or the timer, to the application's exception handler, once. An exception out of the put-right step while
// the handler's is on its way out is dropped (fw::PairedScope), so the first one is the one reported.
// FireEvent answers whether a handler was assigned (and returned), for call sites that act otherwise when
// none is. GUI thread only.
#pragma once

#include <functional>
#include <utility>

#include "framework/classes/paired_scope.h"

namespace ui {

class RaisedLeaves {
 public:
  enum class Kind { Completed, StateBefore, Finished };

  RaisedLeaves(Kind kind, std::function<void()> step) : kind_(kind), step_(std::move(step)) {}
  Kind kind() const { return kind_; }

  // The guard the handler runs under: the step when it raised (StateBefore) or in any case (Finished).
  fw::PairedScope Guard(const bool& raised) {
    if (!step_) return {};
    if (kind_ == Kind::Finished) return fw::PairedScope(std::move(step_));
    return fw::PairedScope([step = std::move(step_), &raised] {
      if (raised) step();
    });
  }

 private:
  Kind kind_;
  std::function<void()> step_;
};

inline RaisedLeaves Completed() { return {RaisedLeaves::Kind::Completed, nullptr}; }
inline RaisedLeaves StateBefore(std::function<void()> undo = nullptr) {
  return {RaisedLeaves::Kind::StateBefore, std::move(undo)};
}
inline RaisedLeaves Finished(std::function<void()> rest) { return {RaisedLeaves::Kind::Finished, std::move(rest)}; }

// The handler is called through a copy: one that assigns its own event while it runs stays alive until it returns.
template <class Event, class... Args>
bool FireEvent(RaisedLeaves leaves, const Event& event, Args&&... args) {
  bool raised = false;
  if (!event) {
    // No handler: a Finished operation still ends with its steps (the others' run only after a handler raised).
    if (leaves.kind() == RaisedLeaves::Kind::Finished) leaves.Guard(raised).Close();
    return false;
  }
  const Event handler = event;
  raised = true;
  fw::PairedScope guard = leaves.Guard(raised);
  handler(std::forward<Args>(args)...);
  raised = false;
  guard.Close();
  return true;
}

}  // namespace ui
