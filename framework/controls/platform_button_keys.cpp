/*
 * Withholds from a button window a Space key-down that the watch does not hold, and clears the
 * pushed state without a click.
 */
#include "framework/controls/platform_button_keys.h"

namespace fw {

bool PlatformButtonTakesKey(const KeyPressWatch& keys, const TMessage& Message) {
  return Message.Msg != WM_KEYDOWN || Message.WParam != VK_SPACE || keys.Held(VK_SPACE);
}

void LetPlatformButtonUp(HWND window) {
  if (window == nullptr || (SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0) return;
  SendMessageA(window, BM_SETSTATE, FALSE, 0);
  if (GetCapture() == window) ReleaseCapture();
}

}  // namespace fw
