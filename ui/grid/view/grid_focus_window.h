#pragma once
// The focus window: a soft glowing frame around the cell being edited, shown as a separate layered tool
// window (a disabled, topmost pop-up) with a blurred rounded-rectangle alpha mask, of which a region lets
// only a 4 px frame show. The grid owns it and places it; GUI thread only.
#include <windows.h>

#include "framework/controls/custom_control.h"

namespace ui {

class TGridFocusWindow : public fw::TCustomControl {
 public:
  explicit TGridFocusWindow(fw::TComponent* AOwner);

  // Moves and sizes the window to a screen rectangle and shows it without activating it.
  void ShowAt(const fw::TRect& screenRect);
  // Moves and sizes the window to a screen rectangle, shown or not.
  void MoveTo(const fw::TRect& screenRect);
  void HideWindow();
  bool Showing() { return HandleAllocated() && IsWindowVisible(Handle()) != FALSE; }

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
};

}  // namespace ui
