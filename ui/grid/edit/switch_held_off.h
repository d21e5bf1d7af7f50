// SwitchHeldOff: keeps a settings object's switch off for one scope and puts it back as it was, also when
// the scope is left by an exception.
#pragma once

namespace ui {

template <class Owner>
class SwitchHeldOff {
 public:
  SwitchHeldOff(Owner* owner, bool (Owner::*get)() const, void (Owner::*set)(bool))
      : owner_(owner), set_(set), was_((owner->*get)()) {
    (owner_->*set_)(false);
  }
  SwitchHeldOff(const SwitchHeldOff&) = delete;
  SwitchHeldOff& operator=(const SwitchHeldOff&) = delete;
  ~SwitchHeldOff() { (owner_->*set_)(was_); }

 private:
  Owner* owner_;
  void (Owner::*set_)(bool);
  bool was_;
};

}  // namespace ui
