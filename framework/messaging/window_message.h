#pragma once
// The message record that window procedures pass on: to the control classes, to utility windows and timers.
#include <windows.h>

namespace fw {

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

}  // namespace fw
