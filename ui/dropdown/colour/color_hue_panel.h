// TVxColorSpectrumPanel: a 128 x 128 colour spectrum picture with two swatches below it, the selected
// colour on the left and the colour last pointed at on the right. Moving over the picture takes the colour
// under the pointer as the hot colour; a press makes the hot colour the selected one and fires OnSelect.
// The picture shows the pipette pointer, registered as application cursor 54. GUI thread only.
#pragma once

#include "framework/controls/image.h"
#include "framework/graphics/colors.h"
#include "ui/dropdown/colour/color_selector_panel.h"

namespace ui {

// The application cursor number of the spectrum's pipette pointer.
constexpr fw::TCursor crColorPipette = 54;

class TVxColorSpectrumPanel : public TVxCustomColorSelectorPanel {
 public:
  explicit TVxColorSpectrumPanel(fw::TComponent* AOwner);
  ~TVxColorSpectrumPanel() override;
  // Makes the picture (loaded from the program's "NRV_SPECTRUM") and registers the pipette pointer.
  void AfterConstruction() override;

  // Stored; nothing is repainted.
  fw::TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(fw::TColor Value);
  // The colour last pointed at on the picture; clNone after construction and after each LayoutSpectrum.
  fw::TColor HotColor() const { return hotColor_; }
  fw::TImage* SpectrumImage() const { return image_; }
  const fw::TRect& SelectedSwatch() const { return selectedSwatch_; }
  const fw::TRect& HotSwatch() const { return hotSwatch_; }

  // Sizes the panel (150 x 174), centres the picture at the top, places the swatches below it, forgets the
  // hot colour and repaints.
  void LayoutSpectrum();

  // Sender: the panel.
  fw::TNotifyEvent OnSelect;

 protected:
  void Paint() override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;

 private:
  void ImageMouseMove(int X, int Y);
  void ImageMouseDown();
  void DrawSwatch(fw::TCanvas* Canvas, const fw::TRect& Swatch, fw::TColor Color);
  void DrawSwatchOnWindow(const fw::TRect& Swatch, fw::TColor Color);

  fw::TImage* image_ = nullptr;
  fw::TColor hotColor_ = fw::clNone;
  fw::TColor selectedColor_ = 0xFFFFFF;
  fw::TRect hotSwatch_{};
  fw::TRect selectedSwatch_{};
};

}  // namespace ui
