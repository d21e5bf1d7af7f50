// PairedScope: the closing half of a paired state (an update lock, a raised flag, a setting switched off for
// a while, a pop-up kept open) held for a scope. The closing step runs once when the scope ends, also when
// an exception leaves it, so a raising handler between the two halves never leaves the state half-changed.
//
// The opening step is done by whoever makes the scope (see UpdateScope in updatescope.h and FlagScope in
// ui/foundation/flag_scope.h, both built on this one type). A closing step that raises while another
// exception is already on its way out is dropped, so the first one goes on; otherwise it passes on.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace fw {

class PairedScope {
 public:
  // A scope with nothing to close: it never looks at the exceptions under way (a thread-local read, dear on
  // paths that make one per cell).
  PairedScope() = default;
  explicit PairedScope(std::function<void()> close)
      : close_(std::move(close)), exceptions_(close_ ? std::uncaught_exceptions() : 0) {}
  PairedScope(PairedScope&& other) noexcept
      : close_(std::exchange(other.close_, nullptr)), exceptions_(other.exceptions_) {}
  PairedScope(const PairedScope&) = delete;
  PairedScope& operator=(const PairedScope&) = delete;
  // Takes over another scope's closing step; the one held so far is closed first.
  PairedScope& operator=(PairedScope&& other) {
    if (this != &other) {
      Close();
      close_ = std::exchange(other.close_, nullptr);
      exceptions_ = other.exceptions_;
    }
    return *this;
  }
  ~PairedScope() noexcept(false) {
    if (!close_) return;
    if (std::uncaught_exceptions() > exceptions_) {
      try {
        Close();
      } catch (...) {
      }
      return;
    }
    Close();
  }

  // Closes the pair now instead of at the scope's end (once only).
  void Close() {
    const std::function<void()> close = std::exchange(close_, nullptr);
    if (close) close();
  }
  bool Open() const { return static_cast<bool>(close_); }

 private:
  std::function<void()> close_;
  // The exceptions under way when the closing step was given: more of them at the end means one is leaving.
  int exceptions_ = 0;
};

// ValueScope: a variable set for a scope and given its old value back at the end, however the scope ends. No
// closing step to call and no look at the exceptions under way: for paths that make one per cell.
template <typename T>
class ValueScope {
 public:
  ValueScope(T& variable, T value) : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
  ValueScope(const ValueScope&) = delete;
  ValueScope& operator=(const ValueScope&) = delete;
  ~ValueScope() { variable_ = std::move(old_); }

 private:
  T& variable_;
  T old_;
};

}  // namespace fw
