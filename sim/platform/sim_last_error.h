// How a stand-in fails, as the system call it stands in for does: the thread's last error set, FALSE returned.
#pragma once

#include <windows.h>

namespace hidsim {

inline BOOL FailWith(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace hidsim
