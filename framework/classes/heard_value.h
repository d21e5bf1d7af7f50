// THeardValue: a value as its listeners last heard of it, the one comparison every change event of the
// framework's and the toolkit's controls and of the grid's editors is raised by. A value put in place without an
// event is heard (an editor filled, a control's value as a user's input found it); each value found after an
// action is compared with the one heard: the same value is no change, another one is one change and the value
// heard from then on. A value never heard (or forgotten) counts as changed.
//
// ChangeWatch (change_watch.h) holds one for a run of an operation; a control that tells each step of a user's
// input holds one for the input (the edit, the combo box); an editor holds one for its edit.
// GUI thread only.
#pragma once

#include <optional>
#include <utility>

namespace fw {

template <class Value>
class THeardValue {
 public:
  THeardValue() = default;
  explicit THeardValue(Value value) : heard_(std::move(value)) {}

  // The value is in place without an event.
  void Heard(Value value) { heard_ = std::move(value); }
  void Forget() { heard_.reset(); }
  bool Known() const { return heard_.has_value(); }
  // The value heard last; only while one is known.
  const Value& Last() const { return *heard_; }
  // True where the value differs from the one heard last (or none was); it is the one heard from then on.
  [[nodiscard]] bool Changed(const Value& now) {
    if (heard_ && *heard_ == now) return false;
    heard_ = now;
    return true;
  }

 private:
  std::optional<Value> heard_;
};

}  // namespace fw
