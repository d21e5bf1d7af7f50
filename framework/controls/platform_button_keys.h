// The keys of the platform's button windows (push, check and radio buttons): the window pushes itself at each
// Space key-down it sees and clicks when Space comes up while it is pushed. Only a Space that went down on the
// control pushes it (not the repeats of one held while the focus was elsewhere), and a press the control gave up
// (Escape, key_press_watch.h) leaves the window no longer pushed, so that its release clicks nothing.
#pragma once

#include "framework/controls/key_press_watch.h"
#include "framework/messaging/window_message.h"

namespace fw {

// Whether the key message goes on to the button window.
bool PlatformButtonTakesKey(const KeyPressWatch& keys, const TMessage& Message);
// A Space press given up: the window let up and the mouse it holds let go.
void LetPlatformButtonUp(HWND window);

}  // namespace fw
