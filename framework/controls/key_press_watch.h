// KeyPressWatch: the keys pressed on a windowed control, each from its first key-down to its release. The
// keyboard repeats a held key's key-down, and the character it makes, with the key's previous state (bit 30 of
// the message data) set: a repeat is no new press, so it never clicks again, and a key that went down while
// another window had the focus is no press here when its repeats or its release come. A press is given up, and
// its release then ends nothing, when Escape goes down while it is held, when the focus leaves the control or
// when the control is disabled. Kept by TWinControl for every key message it handles, before any handler of the
// control sees the message; GUI thread only.
#pragma once

#include <windows.h>

#include <bitset>

namespace fw {

// Whether the data of a key message (a key-down, a character, a dialog key) marks a repeat of a held key.
constexpr bool IsAutoRepeat(LPARAM keyData) { return ((static_cast<unsigned long long>(keyData) >> 30) & 1U) != 0; }

class KeyPressWatch {
 public:
  // One key message while it is handled: a key-down or a character tells whether it is a repeat; a key-up ends
  // the press of its key (ReleaseEndsPress tells, while it is handled, whether there was one).
  class Message {
   public:
    Message(KeyPressWatch& watch, UINT msg, WPARAM key, LPARAM data);
    ~Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

   private:
    KeyPressWatch& watch_;
    bool repeat_;
    bool releaseEndsPress_;
  };

  // A key-down seen before the control's handlers (the dialog-key step): its press begins unless it repeats.
  // True when it was Escape and gave up a press.
  bool KeyWentDown(WORD key, LPARAM data);
  // Every press held is given up: true when there was one.
  bool GiveUp();

  // The key went down on this control and is held, its press not given up.
  bool Held(WORD key) const { return key < held_.size() && held_.test(key); }
  // The key message handled now is a repeat of a held key.
  bool Repeating() const { return repeat_; }
  // The key-up handled now ends a press of its key held on this control.
  bool ReleaseEndsPress() const { return releaseEndsPress_; }

 private:
  std::bitset<256> held_;
  bool repeat_ = false;
  bool releaseEndsPress_ = false;
};

}  // namespace fw
