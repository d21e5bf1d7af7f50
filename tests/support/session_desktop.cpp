/*
 * Probes the session by asking for a zero-sized, never shown popup and taking a null handle as a
 * no.
 */
#include "tests/support/session_desktop.h"

#include <windows.h>

namespace testsupport {

bool SessionMakesWindows() {
  HWND probe = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  if (probe == nullptr) return false;
  DestroyWindow(probe);
  return true;
}

}  // namespace testsupport
