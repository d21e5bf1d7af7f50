// ChangeWatch: a control's change event raised around every way of changing its value (a user's click or key, a
// message from outside, the program's setter where it reports), each run inside Run: the outermost run hears the
// value before and reports once when the value after differs from it (THeardValue, heard_value.h, the one
// comparison), after the new state is in place. Runs nested inside it (a setter called by a user's toggle, a
// notification the platform sends while a key is handled) report nothing themselves: no change, no report; one
// change, one report.
//
//   watch_.Run([&] { Toggle(); }, [this] { Click(); });
// GUI thread only.
#pragma once

#include <functional>
#include <utility>

#include "framework/classes/heard_value.h"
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
    before_.Heard(read_());
    {
      const ValueScope<int> outer(depth_, 1);
      operation();
    }
    const bool changed = before_.Changed(read_());
    before_.Forget();
    if (changed) report();
  }

  // True while a run is under way: a change made now is reported by it.
  bool Busy() const { return depth_ > 0; }

 private:
  std::function<Value()> read_;
  // The value the outermost run found, while it runs.
  THeardValue<Value> before_;
  int depth_ = 0;
};

}  // namespace fw
