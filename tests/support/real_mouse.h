// The mouse as a user's hand gives it: SendInput moves the system's cursor and puts the buttons and the wheel in
// the system's input queue; the system gives each message to the window under the cursor (or the one holding
// the capture) when it is read, with the cursor's real position behind it (GetCursorPos, WM_MOUSELEAVE, hover).
// Each call runs the message loop (bounded) until the input's last message has been read and what it posted
// handled. The window must be in the foreground and the point on the screen.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "tests/support/real_keyboard.h"

namespace trelvik::testing {

class RealMouse {
 public:
  // `busy`: what in the queue keeps it waiting once the input was read (RealKeyboard's).
  explicit RealMouse(fw::TApplication& app, UINT busy = QS_ALLINPUT) : app_(app), keys_(app, busy) {}

  // A left click at a client point of the window; false when its release was not read within five seconds. A
  // click near the last one waits out the system's double-click time first, so that it stays a click of its own.
  bool Click(HWND window, POINT client) { return Clicks(window, client, 1); }
  // Two clicks, as fast as a hand makes a double click.
  bool DoubleClick(HWND window, POINT client) { return Clicks(window, client, 2); }
  // A click, then the keys, in one burst: a menu the click opens reads them. False when the last key's release
  // was not read within five seconds.
  bool ClickThenKeys(HWND window, POINT client, const std::vector<WORD>& keys) {
    return Clicks(window, client, 1, keys);
  }
  // The left button pressed at a client point of the window and held there: what happens while it is held
  // (a timer's message box) comes before Release. False when the press was not read within five seconds.
  bool Press(HWND window, POINT client) {
    const POINT at = OnScreen(window, client);
    WaitOutTheDoubleClick(at);
    const bool read = Send({At(at, MOUSEEVENTF_MOVE), At(at, MOUSEEVENTF_LEFTDOWN)}, WM_LBUTTONDOWN);
    lastClick_ = GetTickCount64();
    lastAt_ = at;
    return read;
  }
  // The held left button let go at a client point of the window (the cursor moved there first).
  bool Release(HWND window, POINT client) {
    const POINT at = OnScreen(window, client);
    return Send({At(at, MOUSEEVENTF_MOVE), At(at, MOUSEEVENTF_LEFTUP)}, WM_LBUTTONUP);
  }
  // The cursor moved to a client point of the window (the held button stays held).
  bool Move(HWND window, POINT client) { return Send({At(OnScreen(window, client), MOUSEEVENTF_MOVE)}, WM_MOUSEMOVE); }
  // One notch of the wheel (WHEEL_DELTA up, minus it down) with the cursor over a client point of the window.
  bool Wheel(HWND window, POINT client, int delta) {
    const POINT at = OnScreen(window, client);
    INPUT wheel = At(at, MOUSEEVENTF_WHEEL);
    wheel.mi.mouseData = static_cast<DWORD>(delta);
    return Send({At(at, MOUSEEVENTF_MOVE), wheel}, WM_MOUSEWHEEL);
  }

 private:
  bool Clicks(HWND window, POINT client, int count, const std::vector<WORD>& keysAfter = {}) {
    const POINT at = OnScreen(window, client);
    WaitOutTheDoubleClick(at);
    std::vector<INPUT> inputs{At(at, MOUSEEVENTF_MOVE)};
    for (int i = 0; i < count; ++i) {
      inputs.push_back(At(at, MOUSEEVENTF_LEFTDOWN));
      inputs.push_back(At(at, MOUSEEVENTF_LEFTUP));
    }
    for (const WORD key : keysAfter) {
      for (const bool up : {false, true}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
      }
    }
    const bool read = keysAfter.empty() ? Send(inputs, WM_LBUTTONUP, count) : Send(inputs, WM_KEYUP);
    lastClick_ = GetTickCount64();
    lastAt_ = at;
    return read;
  }

  // A press near the last click waits out the system's double-click time, so that it stays a press of its own.
  void WaitOutTheDoubleClick(POINT at) {
    const ULONGLONG since = GetTickCount64() - lastClick_;
    if (std::abs(at.x - lastAt_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(at.y - lastAt_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) && since <= GetDoubleClickTime()) {
      keys_.Pause(static_cast<DWORD>(GetDoubleClickTime() - since + 20));
    }
  }

  static POINT OnScreen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
  }
  static INPUT At(POINT at, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (at.x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (at.y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
  }

  bool Send(std::vector<INPUT> inputs, UINT awaited, int times = 1) {
    awaited_ = awaited;
    read_ = 0;
    const HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, &WatchRead, nullptr, GetCurrentThreadId());
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (sent == inputs.size() && read_ < times && GetTickCount64() < deadline) {
      app_.ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    keys_.Settle();
    return sent == inputs.size() && read_ >= times;
  }

  static LRESULT CALLBACK WatchRead(int code, WPARAM removing, LPARAM message) {
    const auto* msg = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removing == PM_REMOVE &&
        (msg->message == awaited_ || (awaited_ == WM_LBUTTONUP && msg->message == WM_NCLBUTTONUP))) {
      ++read_;
    }
    return CallNextHookEx(nullptr, code, removing, message);
  }
  static inline UINT awaited_ = 0;
  static inline int read_ = 0;
  // The last click of any RealMouse: a hand's clicks follow one another.
  static inline ULONGLONG lastClick_ = 0;
  static inline POINT lastAt_{-1000, -1000};

  fw::TApplication& app_;
  RealKeyboard keys_;
};

}  // namespace trelvik::testing
