// Keys as a user's keyboard gives them: SendInput puts them in the system's input queue, the system sends
// each to the window with the focus when it is read and keeps the key state (GetKeyState of Shift, Ctrl and
// Alt reads what is held), the message loop's TranslateMessage makes the characters. Each call runs the loop
// (bounded) until the last release it sent has been read and what it posted handled. The window to type
// into must be in the foreground.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/forms/application.h"

namespace trelvik::testing {

// Modifier keys held around a key.
enum Held : unsigned { kNoKeyHeld = 0, kShiftHeld = 1, kCtrlHeld = 2, kAltHeld = 4 };

class RealKeyboard {
 public:
  // `busy`: what in the queue keeps Settle waiting. A window whose timers tick all the time (the program's main
  // window) settles on its input and its posted and sent messages alone.
  explicit RealKeyboard(fw::TApplication& app, UINT busy = QS_ALLINPUT) : app_(app), busy_(busy) {}

  // The key pressed and released with the modifiers held around it; false when its release was not read
  // within five seconds.
  bool Press(WORD key, unsigned held = kNoKeyHeld) { return PressHeld({key}, held); }

  // The keys pressed one after the other in one burst, as fast as a keyboard sends them: the first is not
  // handled before the last is in the queue.
  bool Burst(const std::vector<WORD>& pressed) { return PressHeld(pressed, kNoKeyHeld); }

  // A burst with the modifiers held down around all its keys, as a user keeps Shift down over several keys: no
  // press or release of a modifier comes between them.
  bool PressHeld(const std::vector<WORD>& pressed, unsigned held) {
    std::vector<INPUT> keys;
    Modifiers(keys, held, false);
    for (const WORD key : pressed) {
      Add(keys, key, false);
      Add(keys, key, true);
    }
    Modifiers(keys, held, true);
    return Send(keys);
  }

  // The key pressed and held: its press (and the character it makes) read and handled, its release left for
  // LetGo.
  void Hold(WORD key) {
    std::vector<INPUT> keys;
    Add(keys, key, false);
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    Settle();
  }
  // The held key repeated as the keyboard repeats a key held down: key-downs with no release between, which the
  // system marks as repeats (the key's previous state down); read and handled, its release still left for LetGo.
  void Repeat(WORD key, int count) {
    std::vector<INPUT> keys;
    for (int i = 0; i < count; ++i) Add(keys, key, false);
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    Settle();
  }
  // The held key let go; false when its release was not read within five seconds.
  bool LetGo(WORD key) {
    std::vector<INPUT> keys;
    Add(keys, key, true);
    return Send(keys);
  }

  // Each character as the key (with Shift when the layout asks for it) that types it.
  void Type(const std::string& text) {
    for (const char c : text) {
      const SHORT scan = VkKeyScanA(c);
      if (scan == -1) continue;
      Press(static_cast<WORD>(LOBYTE(scan)), (HIBYTE(scan) & 1) != 0 ? kShiftHeld : kNoKeyHeld);
    }
  }

  // Each UTF-16 unit of the text as a keyboard or an input method sends a character no key of the layout
  // types (VK_PACKET): the message loop's TranslateMessage makes it a character of its own, the two halves
  // of a surrogate pair one after the other. All in one burst.
  bool TypeUnicode(const std::wstring& text) {
    std::vector<INPUT> keys;
    for (const wchar_t c : text) {
      for (const bool up : {false, true}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = static_cast<WORD>(c);
        input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
        keys.push_back(input);
      }
    }
    return !keys.empty() && Send(keys);
  }

  // The user pauses: the message loop runs (timers tick) for the time given.
  void Pause(DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end) {
      app_.ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    app_.ProcessMessages();
  }

  // Runs the message loop until the input queue has been empty for a while (at most two seconds).
  void Settle() {
    const ULONGLONG deadline = GetTickCount64() + 2000;
    int quiet = 0;
    while (quiet < 4 && GetTickCount64() < deadline) {
      app_.ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
      quiet = HIWORD(GetQueueStatus(busy_)) == 0 ? quiet + 1 : 0;
    }
    app_.ProcessMessages();
  }

 private:
  static void Add(std::vector<INPUT>& keys, WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // The arrows and the editing block are extended keys (the numeric pad's twins are not).
    switch (key) {
      case VK_UP:
      case VK_DOWN:
      case VK_LEFT:
      case VK_RIGHT:
      case VK_HOME:
      case VK_END:
      case VK_PRIOR:
      case VK_NEXT:
      case VK_INSERT:
      case VK_DELETE: input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY; break;
      default: break;
    }
    keys.push_back(input);
  }

  static void Modifiers(std::vector<INPUT>& keys, unsigned held, bool up) {
    const struct {
      unsigned bit;
      WORD key;
    } order[] = {{kShiftHeld, VK_SHIFT}, {kCtrlHeld, VK_CONTROL}, {kAltHeld, VK_MENU}};
    if (!up) {
      for (const auto& m : order) {
        if ((held & m.bit) != 0) Add(keys, m.key, false);
      }
    } else {
      for (int i = 2; i >= 0; --i) {
        if ((held & order[i].bit) != 0) Add(keys, order[i].key, true);
      }
    }
  }

  bool Send(std::vector<INPUT>& keys) {
    const HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, &WatchRelease, nullptr, GetCurrentThreadId());
    releasesRead_ = 0;
    watched_ = keys.back().ki.wVk != 0 ? keys.back().ki.wVk : static_cast<WORD>(VK_PACKET);
    const UINT sent = SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (sent == keys.size() && releasesRead_ == 0 && GetTickCount64() < deadline) {
      app_.ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    // What the keys posted.
    Settle();
    return sent == keys.size() && releasesRead_ > 0;
  }

  static LRESULT CALLBACK WatchRelease(int code, WPARAM removing, LPARAM message) {
    const auto* msg = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removing == PM_REMOVE && (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) &&
        msg->wParam == watched_)
      ++releasesRead_;
    return CallNextHookEx(nullptr, code, removing, message);
  }

  static inline int releasesRead_ = 0;
  static inline WORD watched_ = 0;

  fw::TApplication& app_;
  UINT busy_;
};

}  // namespace trelvik::testing
