// ChangeWatch: the one place a control decides whether to report a change of its value. Every way of changing
// the value (a user's click or key, a message from outside, the program's setter where it reports) runs inside
// Run; the outermost run reads the value before and after and reports once when they differ, after the new
// state is in place. Runs nested inside it (a setter called by a user's toggle, a notification the platform
// sends while a key is handled) report nothing themselves: no change, no report; one change, one report.
//
//   watch_.Run([&] { Toggle(); }, [this] { Click(); });
// GUI thread only.
#pragma once

#include <functional>
#include <utility>

#include "framework/classes/paired_scope.h"

namespace fw {

template <class Value>
class ChangeWatch {
 public:
  explicit ChangeWatch(std::function<Value()> read) : read_(std::move(read)) {}

  // Runs the operation; when this is the outermost run and the value moved, report runs (once).
  template <class Operation, class Report>
  void Run(Operation&& operation, Report&& report) {
    if (depth_ > 0) {
      const ValueScope<int> nested(depth_, depth_ + 1);
      operation();
      return;
    }
    const Value before = read_();
    {
      const ValueScope<int> outer(depth_, 1);
      operation();
    }
    if (!(read_() == before)) report();
  }

  // True while a run is under way: a change made now is reported by it.
  bool Busy() const { return depth_ > 0; }

 private:
  std::function<Value()> read_;
  int depth_ = 0;
};

}  // namespace fw
