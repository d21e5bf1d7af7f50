// THeardValue: an editor's value as the program last heard of it, the one place a change event of an editor
// compares with. The value the editor opened on is heard first (filling an editor is no change); after each
// action of the user's or the program's the value found is compared with it: the same value raises nothing,
// another one raises one event and becomes the value heard. A value never heard (an editor that noted none
// as it opened) counts as changed.
#pragma once

#include <optional>
#include <utility>

namespace ui {

template <class Value>
class THeardValue {
 public:
  // The value is in place without an event (the editor filled, a cancel putting the cell's value back).
  void Heard(Value value) { heard_ = std::move(value); }
  void Forget() { heard_.reset(); }
  // True where the value differs from the one heard last; it is the one heard from then on.
  [[nodiscard]] bool Changed(const Value& now) {
    if (heard_ && *heard_ == now) return false;
    heard_ = now;
    return true;
  }

 private:
  std::optional<Value> heard_;
};

}  // namespace ui
