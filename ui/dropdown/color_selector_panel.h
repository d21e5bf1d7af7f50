// The common base of the colour picker's pick-a-colour panels (the colour boxes, the hexagon cube and the
// spectrum): a custom control with one event, fired when a mouse button is released over the panel.
#pragma once

#include "framework/classes/events.h"
#include "framework/controls/custom_control.h"

namespace ui {

class TVxCustomColorSelectorPanel : public fw::TCustomControl {
 public:
  using fw::TCustomControl::TCustomControl;

  // Sender: the panel. The colour picker leaves it unassigned.
  fw::TNotifyEvent OnPanelMouseUp;
};

}  // namespace ui
