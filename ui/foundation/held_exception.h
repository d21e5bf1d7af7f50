// The steps of one operation that fire a program's handlers, run so that a handler that raises stops no
// operation half-way: the first exception is kept and passed on once the operation is whole.
#pragma once

#include <exception>
#include <utility>

namespace ui {

class THeldException {
 public:
  template <class Step>
  void Run(const Step& step) {
    try {
      step();
    } catch (...) {
      if (!raised_) raised_ = std::current_exception();
    }
  }
  bool Raised() const { return static_cast<bool>(raised_); }
  // At the operation's end: the kept exception, if a step raised.
  void PassOn() {
    if (raised_) std::rethrow_exception(std::exchange(raised_, nullptr));
  }

 private:
  std::exception_ptr raised_;
};

}  // namespace ui
