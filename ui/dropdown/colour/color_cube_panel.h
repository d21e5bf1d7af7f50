// TVxColorCubePanel: a honeycomb of 127 hexagonal colour cells in 13 rows (7 to 13 to 7 cells). A press on
// a cell selects it and fires OnSelect; the cell under the mouse is outlined hot and, with ShowRGBHint, its
// red, green and blue values become the hint. The hot outline stays over gaps and after the mouse leaves.
// GUI thread only.
#pragma once

#include <array>

#include "framework/graphics/colors.h"
#include "ui/dropdown/colour/color_selector_panel.h"

namespace ui {

class TVxColorCubePanel : public TVxCustomColorSelectorPanel {
 public:
  struct TCubeCell {
    int X = 0;
    int Y = 0;
    fw::TColor Color = fw::clNone;
  };
  static constexpr int kCellCount = 127;

  explicit TVxColorCubePanel(fw::TComponent* AOwner);

  // Stores the colour and selects the lowest-numbered cell of exactly that colour (none when no cell has
  // it); nothing is repainted.
  fw::TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(fw::TColor Value);
  bool ShowRGBHint() const { return showRGBHint_; }
  void SetShowRGBHint(bool Value);
  // Cell numbers run from 1 to 127; -1 for none.
  int SelectedCell() const { return selectedCell_; }
  int HotCell() const { return hotCell_; }
  const TCubeCell& Cell(int Number) const { return cells_[static_cast<size_t>(Number - 1)]; }
  // The lowest-numbered cell whose centre lies within the half-width of the point, or -1.
  int CellAt(int X, int Y) const;

  // The cells' centres and colours.
  void BuildCube();
  // Clears the hot cell and gives the panel its size, 182 x 160.
  void ResetCube();

  // Sender: the panel.
  fw::TNotifyEvent OnSelect;

 protected:
  void Paint() override;
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;

 private:
  void DrawCell(int Number, fw::TCanvas* Canvas);
  void DrawCellOnWindow(int Number);

  std::array<TCubeCell, kCellCount> cells_{};
  int halfWidth_ = 6;
  int unit_ = 3;
  fw::TColor selectedColor_ = fw::clNone;
  int selectedCell_ = -1;
  int hotCell_ = -1;
  bool showRGBHint_ = false;
};

}  // namespace ui
