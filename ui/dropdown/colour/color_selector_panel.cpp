// The colour panels' drawing outside a paint.
#include "ui/dropdown/colour/color_selector_panel.h"

#include "framework/controls/control_canvas.h"

namespace ui {

void TVxCustomColorSelectorPanel::DrawOnWindow(const std::function<void(fw::TCanvas* Canvas)>& Draw) {
  if (!HandleAllocated()) return;
  fw::TCanvas* canvas = Canvas();
  const bool keep = canvas->HandleAllocated();
  Draw(canvas);
  if (!keep) static_cast<fw::TControlCanvas*>(canvas)->FreeHandle();
}

}  // namespace ui
