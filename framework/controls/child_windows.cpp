#include "framework/controls/child_windows.h"

namespace fw {

void CreateChildWindows(TWinControl& parent) {
  if (!parent.HandleAllocated()) return;
  bool someHadOne = false;
  bool someMade = false;
  // By index: a child's window creation may add controls to the parent.
  for (int i = 0; i < parent.ControlCount(); ++i) {
    auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(i));
    if (windowed == nullptr) continue;
    if (windowed->HandleAllocated()) {
      someHadOne = true;
      continue;
    }
    if (WindowWaitsForShow(*windowed)) continue;
    windowed->HandleNeeded();
    someMade = true;
  }
  // A new window goes on top of its siblings.
  if (!someHadOne || !someMade) return;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(i));
    if (windowed != nullptr && windowed->HandleAllocated()) {
      SetWindowPos(windowed->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

}  // namespace fw
