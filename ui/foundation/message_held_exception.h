// A control's message handling that a program's change handler may not cut short: the handler's exception,
// raised while the control handles a message (a typed character, a paste, a key), is kept until the outermost
// message is handled whole (the character placed with the caret after it, the text marked as the user's), and
// passed on from there; a handler run outside any message passes its exception on at once. GUI thread only.
#pragma once

#include <functional>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/held_exception.h"

namespace ui {

class TMessageHeldException {
 public:
  // Runs one message's handling; nested messages run as they are, the outermost passes on the first exception.
  void Handle(const std::function<void()>& Handling) {
    if (depth_ > 0) {
      Handling();
      return;
    }
    {
      ++depth_;
      const fw::PairedScope depth([this] { --depth_; });
      raised_.Run(Handling);
    }
    raised_.PassOn();
  }
  // Runs a change handler: inside a message its exception waits for the message's end.
  void RunHandler(const std::function<void()>& Handler) {
    if (depth_ == 0) {
      Handler();
      return;
    }
    raised_.Run(Handler);
  }

 private:
  int depth_ = 0;
  THeldException raised_;
};

}  // namespace ui
