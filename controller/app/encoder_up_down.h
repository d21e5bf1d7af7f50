// The up-down beside an encoder's edit. Its window, when made, writes its position into the edit, and the
// position stays within the range; a value in force outside the range (from a hand-edited CONFIG.INI) would
// then be shown as another. OnWindowMade runs right after, for the form to show the value in force again.
#pragma once

#include <functional>

#include "framework/controls/up_down.h"

namespace trelvik {

class TEncoderUpDown : public fw::TUpDown {
 public:
  using fw::TUpDown::TUpDown;

  std::function<void()> OnWindowMade;

 protected:
  void CreateWnd() override {
    fw::TUpDown::CreateWnd();
    if (OnWindowMade) OnWindowMade();
  }
};

}  // namespace trelvik
