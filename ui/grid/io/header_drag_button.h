// THeaderDragButton: the floating picture of a column header that follows the mouse while a column is
// dragged without the cell picture. A bordered popup painted with the grid's fixed-cell face and the
// header text (plain, or HTML when it holds "</").
#pragma once

#include <string>

#include "framework/controls/custom_control.h"

namespace ui {

class TVxStringGrid;

class THeaderDragButton : public fw::TCustomControl {
 public:
  explicit THeaderDragButton(fw::TComponent* AOwner);

  TVxStringGrid* Grid = nullptr;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  // Moves it (screen coordinates) without activating it; shown when show is set.
  void MoveTo(int screenX, int screenY, bool show);
  void HideButton();

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void Paint() override;

 private:
  std::string caption_;
};

}  // namespace ui
