/*
 * Keeps a per-thread list of windows and one call-window hook, installed with the first window and
 * removed with the last. The hook sees the messages sent to windows of the thread, picks out
 * hiding and focus changes, and posts a private message to each listed window, which reacts later
 * from its message loop.
 */
#include "ui/dropdown/core/hidden_window_watch.h"

#include <algorithm>
#include <vector>

namespace ui::dropdown {

namespace {

// The watching windows of this thread, and the hook that tells them of hidden windows while there are any.
thread_local std::vector<HWND> watchingWindows;
thread_local HHOOK hiddenWindowHook = nullptr;

LRESULT CALLBACK HiddenWindowHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Hiding is recognised by either of two messages: WM_SHOWWINDOW with a FALSE wParam, or a
    // finished position change whose flags carry SWP_HIDEWINDOW.
    const bool hidden = (message->message == WM_SHOWWINDOW && message->wParam == FALSE) ||
                        (message->message == WM_WINDOWPOSCHANGED &&
                         (reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags & SWP_HIDEWINDOW) != 0);
    const UINT told = hidden ? kWindowHiddenMessage : message->message == WM_SETFOCUS ? kFocusMovedMessage : 0;
    if (told != 0) {
      for (const HWND window : watchingWindows) PostMessageA(window, told, 0, 0);
    }
  }
  return CallNextHookEx(hiddenWindowHook, code, wParam, lParam);
}

}  // namespace

void WatchHiddenWindows(HWND window) {
  if (std::find(watchingWindows.begin(), watchingWindows.end(), window) == watchingWindows.end())
    watchingWindows.push_back(window);
  // Tested apart from the list: after a failed installation the handle is still null, so the next
  // call tries again, even for a window already listed.
  if (hiddenWindowHook == nullptr) {
    hiddenWindowHook = SetWindowsHookExA(WH_CALLWNDPROC, HiddenWindowHook, nullptr, GetCurrentThreadId());
  }
}

void StopWatchingHiddenWindows(HWND window) {
  watchingWindows.erase(std::remove(watchingWindows.begin(), watchingWindows.end(), window), watchingWindows.end());
  if (watchingWindows.empty() && hiddenWindowHook != nullptr) {
    UnhookWindowsHookEx(hiddenWindowHook);
    hiddenWindowHook = nullptr;
  }
}

}  // namespace ui::dropdown
