// Typing into menus as a user does: each key is posted when the menu it is meant for shows (the system's
// menu loop takes keys from the queue while a menu is open, so a key posted too early would go to the
// menu bar or to the window instead). A timer drives the script; whatever happens, the menu is closed and
// the script ends after a few seconds, so a test never hangs in the modal menu loop.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace testsupport {

// The menus open now: the HMENU of every visible menu window of this thread, outermost first as the
// system shows them.
inline std::vector<HMENU> OpenMenus() {
  std::vector<HMENU> menus;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        char name[16] = {};
        GetClassNameA(window, name, sizeof(name));
        if (lstrcmpA(name, "#32768") == 0 && IsWindowVisible(window)) {
          auto* found = reinterpret_cast<std::vector<HMENU>*>(data);
          found->push_back(reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)));
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&menus));
  return menus;
}

// The visible menu window that shows the menu, null when none does.
inline HWND MenuWindow(HMENU menu) {
  struct Search {
    HMENU menu;
    HWND window;
  } search{menu, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char name[16] = {};
        GetClassNameA(window, name, sizeof(name));
        if (lstrcmpA(name, "#32768") != 0 || !IsWindowVisible(window)) return TRUE;
        if (reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)) != s->menu) return TRUE;
        s->window = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.window;
}

struct MenuKey {
  HMENU waitFor;  // the key is posted once this menu shows; null: at once
  UINT message;   // WM_SYSKEYDOWN, WM_KEYDOWN, WM_CHAR
  WPARAM key;
  // Runs when the key's menu shows, before the key goes (a look at the open menu); may be empty.
  std::function<void()> look = {};
};

// Posts the keys one by one to the window (the focused one, as the keyboard would), each when its menu
// shows, running the message loop meanwhile; false when a menu never showed or a menu was still open
// after the last key (the script then closed it).
class MenuKeyScript {
 public:
  MenuKeyScript(HWND window, std::vector<MenuKey> keys, std::function<void()> pump)
      : window_(window), keys_(std::move(keys)), pump_(std::move(pump)) {}

  ~MenuKeyScript() { Stop(); }

  // Starts posting (the timer runs inside a modal menu loop too, so a pop-up menu may be shown after this).
  void Start(DWORD timeoutMs = 5000) {
    current_ = this;
    deadline_ = GetTickCount64() + timeoutMs;
    timer_ = SetTimer(nullptr, 0, 10, &Tick);
  }
  // Runs the message loop until the script is done; see the class.
  bool Wait() {
    while (!finished_ && GetTickCount64() < deadline_ + 2000) {  // the second bound: the timer never came
      pump_();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    Stop();
    pump_();
    return ok_;
  }
  bool Run(DWORD timeoutMs = 5000) {
    Start(timeoutMs);
    return Wait();
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ != nullptr) current_->Step();
  }
  void Step() {
    if (finished_) return;
    const bool late = GetTickCount64() >= deadline_;
    if (next_ < keys_.size() && !late) {
      const MenuKey& key = keys_[next_];
      if (key.waitFor != nullptr && MenuWindow(key.waitFor) == nullptr) return;
      if (key.look) key.look();
      const bool alt = key.message == WM_SYSKEYDOWN || key.message == WM_SYSCHAR;
      PostMessageA(window_, key.message, key.key, alt ? (1 | (KF_ALTDOWN << 16)) : 1);
      ++next_;
      settle_ = 0;
      return;
    }
    // After the last key the menus get a few ticks to close.
    if (!late && !OpenMenus().empty() && ++settle_ < 20) return;
    ok_ = next_ == keys_.size() && OpenMenus().empty();
    if (!OpenMenus().empty()) EndMenu();
    finished_ = true;
  }

  void Stop() {
    if (timer_ != 0) KillTimer(nullptr, timer_);
    timer_ = 0;
    if (current_ == this) current_ = nullptr;
  }

  static inline MenuKeyScript* current_ = nullptr;
  UINT_PTR timer_ = 0;
  HWND window_;
  std::vector<MenuKey> keys_;
  std::function<void()> pump_;
  std::size_t next_ = 0;
  int settle_ = 0;
  ULONGLONG deadline_ = 0;
  bool finished_ = false;
  bool ok_ = false;
};

}  // namespace testsupport
