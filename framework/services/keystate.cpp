#include "framework/services/keystate.h"

namespace fw {

namespace {

SHORT SystemKeyState(int virtualKey) { return ::GetKeyState(virtualKey); }
SHORT SystemAsyncKeyState(int virtualKey) { return ::GetAsyncKeyState(virtualKey); }

}  // namespace

constinit Service<SHORT(int)> KeyState{&SystemKeyState};
constinit Service<SHORT(int)> AsyncKeyState{&SystemAsyncKeyState};

// GetKeyboardState reads the same state as GetKeyState, all keys at once: one trip to the window system
// instead of one for each key.
ModifierKeys ModifierKeysDown() {
  BYTE keys[256]{};
  if (!KeyState.Replaced() && ::GetKeyboardState(keys)) {
    return {(keys[VK_SHIFT] & 0x80) != 0, (keys[VK_CONTROL] & 0x80) != 0, (keys[VK_MENU] & 0x80) != 0};
  }
  return {IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL), IsKeyDown(VK_MENU)};
}

}  // namespace fw
