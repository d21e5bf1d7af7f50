#include "framework/messaging/message_queue.h"

#include "framework/messaging/ansi_message.h"

namespace fw {

bool TMessageQueue::Take(MSG& msg, bool& unicode) {
  if (trail_) {
    msg = *trail_;
    trail_.reset();
    unicode = false;
    return true;
  }
  // One request takes the message in its Unicode form; the ANSI form is made from it here, as the
  // system would (taking a message in the ANSI form would need a look at its window first).
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  unicode = msg.hwnd != nullptr && IsWindowUnicode(msg.hwnd) != FALSE;
  if (!unicode && CarriesCharacter(msg.message)) trail_ = ToAnsiMessage(msg, InputCodePage());
  return true;
}

}  // namespace fw
