#include "framework/controls/key_press_watch.h"

namespace fw {

KeyPressWatch::Message::Message(KeyPressWatch& watch, UINT msg, WPARAM key, LPARAM data)
    : watch_(watch), repeat_(watch.repeat_), releaseEndsPress_(watch.releaseEndsPress_) {
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
      watch_.repeat_ = IsAutoRepeat(data);
      watch_.releaseEndsPress_ = false;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const auto released = static_cast<WORD>(key);
      watch_.repeat_ = false;
      watch_.releaseEndsPress_ = watch_.Held(released);
      if (released < watch_.held_.size()) watch_.held_.reset(released);
      break;
    }
    default: break;
  }
}

// A handler may send a key message of its own: the one around it is told as it was.
KeyPressWatch::Message::~Message() {
  watch_.repeat_ = repeat_;
  watch_.releaseEndsPress_ = releaseEndsPress_;
}

bool KeyPressWatch::KeyWentDown(WORD key, LPARAM data) {
  if (IsAutoRepeat(data)) return false;
  // (Seen a second time, as the key after the dialog key, Escape gives up nothing more.)
  const bool gaveUp = key == VK_ESCAPE && !Held(VK_ESCAPE) && GiveUp();
  if (key < held_.size()) held_.set(key);
  return gaveUp;
}

bool KeyPressWatch::GiveUp() {
  const bool any = held_.any();
  held_.reset();
  return any;
}

}  // namespace fw
