// TArrowWindow: a small lime arrow that marks where a drop or a moved column or row lands. A bare popup
// window whose region is the arrow; direction 0 points up, 1 down, 2 right, 3 left. Placed and shown in
// screen coordinates.
#pragma once

#include "framework/controls/panel.h"

namespace ui {

// The grid's four arrow windows by direction (TVxStringGrid::ArrowWindow).
constexpr int kArrowUp = 0;
constexpr int kArrowDown = 1;
constexpr int kArrowRight = 2;
constexpr int kArrowLeft = 3;

class TArrowWindow : public fw::TPanel {
 public:
  TArrowWindow(fw::TComponent* AOwner, int Direction);

  int Direction() const { return direction_; }
  // Shows the arrow with its top-left corner at the screen point, without activating it.
  void ShowAt(int screenX, int screenY);
  void HideArrow();
  bool ArrowShown();

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void CreateWnd() override;
  void Paint() override;

 private:
  int direction_;
};

}  // namespace ui
