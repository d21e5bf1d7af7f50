// Keys pressed as a user presses them: SendInput puts each press and release (Shift held around it when asked)
// into the system's input, Windows delivers them to the window that has the focus when they are read and sets
// the keyboard's state as it goes, and the message loop (which makes the characters) runs until the last
// release has been taken from the queue.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace ui::testing {

class UserKeyInput {
 public:
  // One key stroke, the message loop run by Pump; false when its release was not read within five seconds.
  static bool Press(const std::function<void()>& Pump, WORD key, bool shift = false) {
    std::vector<INPUT> keys;
    if (shift) keys.push_back(Key(VK_SHIFT, false));
    keys.push_back(Key(key, false));
    keys.push_back(Key(key, true));
    if (shift) keys.push_back(Key(VK_SHIFT, true));
    const WORD last = keys.back().ki.wVk;
    const HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, &Watch, nullptr, GetCurrentThreadId());
    releasesRead_ = 0;
    watched_ = last;
    const UINT sent = SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (sent == keys.size() && releasesRead_ == 0 && GetTickCount64() < deadline) {
      Pump();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    // What the release itself posted.
    Pump();
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    return sent == keys.size() && releasesRead_ > 0;
  }

 private:
  static INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
  }
  static LRESULT CALLBACK Watch(int code, WPARAM removing, LPARAM message) {
    const auto* msg = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removing == PM_REMOVE && msg->message == WM_KEYUP && msg->wParam == watched_) {
      ++releasesRead_;
    }
    return CallNextHookEx(nullptr, code, removing, message);
  }

  static inline int releasesRead_ = 0;
  static inline WORD watched_ = 0;
};

}  // namespace ui::testing
