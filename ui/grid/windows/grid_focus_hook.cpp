// The focus window follows its cell: every window position change on the GUI thread moves it again.
#include "ui/grid/windows/grid_focus_hook.h"

#include "ui/grid/string_grid.h"

namespace ui {

namespace {

HHOOK focusHook = nullptr;
DWORD focusHookThread = 0;
// Not owned. It must be set back to nullptr before the grid is destroyed, because the hook calls
// into it on the next window move.
TVxStringGrid* focusWindowGrid = nullptr;

LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && focusWindowGrid != nullptr) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (message->message == WM_WINDOWPOSCHANGING || message->message == WM_WINDOWPOSCHANGED) {
      try {
        focusWindowGrid->MoveFocusWindow();
      } catch (...) {
        // A hook never lets an exception into the system's call.
      }
    }
  }
  return ::CallNextHookEx(focusHook, code, wParam, lParam);
}

void InstallFocusHookOnUnitThread() {
  // A hook already in place stays, so passing from one grid to another merely changes the pointer.
  // Thread 0 means not enabled here; handed to the system it would ask for a hook on all threads.
  if (focusHook != nullptr || focusHookThread == 0) return;
  // No module handle is needed, since the thread and the hook procedure both belong to this
  // process.
  focusHook = ::SetWindowsHookExA(WH_CALLWNDPROC, CallWndProcHook, nullptr, focusHookThread);
}

void RemoveFocusHook() {
  if (focusHook == nullptr) return;
  ::UnhookWindowsHookEx(focusHook);
  focusHook = nullptr;
}

}  // namespace

void MakeWindowTransparent(HWND window) {
  const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
  ::SetWindowLongPtrA(window, GWL_EXSTYLE, style | WS_EX_TRANSPARENT);
}

TVxStringGrid* FocusWindowGrid() { return focusWindowGrid; }

void SetFocusWindowGrid(TVxStringGrid* grid) {
  // Set before the hook goes in, so the hook's first call already finds the grid.
  focusWindowGrid = grid;
  if (grid != nullptr) {
    InstallFocusHookOnUnitThread();
  } else {
    RemoveFocusHook();
  }
}

void EnableFocusWindowHook() { focusHookThread = ::GetCurrentThreadId(); }

void DisableFocusWindowHook() {
  RemoveFocusHook();
  focusHookThread = 0;
}

bool FocusWindowHookInstalled() { return focusHook != nullptr; }

}  // namespace ui
