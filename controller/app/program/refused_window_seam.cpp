/*
 * Makes one chosen window creation fail. RefuseWindowWhenAsked reads the number and installs a CBT
 * hook on its own thread; the hook counts creations in windowsAsked and refuses the one that
 * reaches refusedWindowNumber.
 */
#include "controller/app/program/refused_window_seam.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace trelvik {

namespace {

long refusedWindowNumber = 0;  // 1-based; 0 refuses none
long windowsAsked = 0;

LRESULT CALLBACK RefuseNthWindow(int code, WPARAM wParam, LPARAM lParam) {
  // The count moves only for creations, because && stops at other hook codes; equality refuses one
  // window and lets later ones through.
  if (code == HCBT_CREATEWND && ++windowsAsked == refusedWindowNumber) {
    const auto* created = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
    char name[128] = "?";
    if (created != nullptr && created->lpcs != nullptr && created->lpcs->lpszClass != nullptr) {
      // A class may be given as an atom number instead of a string pointer; reading that as text
      // would crash.
      if (IS_INTRESOURCE(created->lpcs->lpszClass)) {
        const auto atom = static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(created->lpcs->lpszClass));
        std::snprintf(name, sizeof name, "#%u", atom);
      } else {
        std::snprintf(name, sizeof name, "%s", created->lpcs->lpszClass);
      }
    }
    std::fprintf(stderr, "refused window %ld: %s\n", windowsAsked, name);
    std::fflush(stderr);
    return 1;  // the creation fails
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void RefuseWindowWhenAsked() {
  const char* number = std::getenv(kRefuseWindowVariable);
  if (number == nullptr) return;
  refusedWindowNumber = std::strtol(number, nullptr, 10);
  if (refusedWindowNumber <= 0) return;
  // The hook lives as long as the thread: the program's window thread is its main thread.
  SetWindowsHookExA(WH_CBT, &RefuseNthWindow, nullptr, GetCurrentThreadId());
}

}  // namespace trelvik
