// The common base of the colour picker's pick-a-colour panels (the colour boxes, the hexagon cube and the
// spectrum): a custom control with one event, fired when a mouse button is released over the panel.
#pragma once

#include <functional>

#include "framework/classes/events.h"
#include "framework/controls/custom_control.h"

namespace ui {

class TVxCustomColorSelectorPanel : public fw::TCustomControl {
 public:
  using fw::TCustomControl::TCustomControl;

  // Sender: the panel. The colour picker leaves it unassigned.
  fw::TNotifyEvent OnPanelMouseUp;

 protected:
  // Draws on the window outside a paint (nothing without a window); the window's DC is given back
  // afterwards unless a paint is drawing on the canvas.
  void DrawOnWindow(const std::function<void(fw::TCanvas* Canvas)>& Draw);
};

}  // namespace ui
