#pragma once
// The thread's message queue as the message loop reads it: each message taken once, in the form its
// window's procedure expects. A Unicode window's messages come in their Unicode form, so that typed
// characters the code page lacks reach it whole; any other window's (and a thread message) in the ANSI
// form, exactly as PeekMessageA gives it, a double-byte character's trail byte included.
#include <windows.h>

#include <optional>

namespace fw {

class TMessageQueue {
 public:
  // Takes the next message, delivering sent messages on the way; false when none is waiting. unicode
  // tells which form msg is in (and so how to dispatch it).
  bool Take(MSG& msg, bool& unicode);

 private:
  // The second WM_CHAR of a double-byte character whose lead byte was taken last.
  std::optional<MSG> trail_;
};

}  // namespace fw
