#pragma once
// The button part of an edit with a button (TAsgEditButton) and its speed button (TVxSpeedButton).
// The speed button fills the part and paints in the part's colours (flat, filled, with no frame, once
// ButtonColor is set), themed with IsWinXP while visual styles are active, else flat or as a classic push
// button, with the glyph and the caption centred on it. A left mouse-up on it fires the part's OnClick
// and then moves the focus to FocusControl (or the part itself).
#include <string>

#include "framework/classes/events.h"
#include "framework/controls/speed_button.h"
#include "framework/controls/win_control.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/colors.h"

namespace ui {

class TAsgEditButton;

class TVxSpeedButton : public fw::TSpeedButton {
 public:
  explicit TVxSpeedButton(fw::TComponent* AOwner);
  // Draw with the visual-styles theme.
  bool IsWinXP() const { return isWinXP_; }
  void SetIsWinXP(bool value);
  bool MouseOver() const { return mouseOver_; }

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  // A press on the button let go on it, with nothing between, clicks the part.
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;

 private:
  TAsgEditButton* Part() const;
  bool isWinXP_ = false;
  bool mouseOver_ = false;
  // A press of the left button on this button waits for its release (the mouse taken from it ends it).
  bool pressedHere_ = false;
};

class TAsgEditButton : public fw::TWinControl {
 public:
  explicit TAsgEditButton(fw::TComponent* AOwner);

  TVxSpeedButton* Button() const { return button_; }
  fw::TBitmap* Glyph() { return button_->Glyph(); }
  void SetGlyph(fw::TBitmap* value) { button_->SetGlyph(value); }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  std::string ButtonCaption() { return button_->Caption(); }
  void SetButtonCaption(const std::string& value);
  bool Flat() const { return button_->Flat(); }
  void SetFlat(bool value) { button_->SetFlat(value); }
  // The control that takes the focus after a click; forgotten when it is freed.
  fw::TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(fw::TWinControl* value);

  // Not set (kColorNotSet) at first; ButtonColor set makes the speed button flat and filled.
  fw::TColor ButtonColor = kNoColor;
  fw::TColor ButtonColorHot = kNoColor;
  fw::TColor ButtonColorDown = kNoColor;
  fw::TColor ButtonTextColor = kNoColor;
  fw::TColor ButtonTextColorHot = kNoColor;
  fw::TColor ButtonTextColorDown = kNoColor;
  fw::TColor ButtonBorderColor = kNoColor;
  fw::TNotifyEvent OnClick;

  // The speed button's left mouse-up: OnClick, then the focus moves.
  void ButtonMouseUp();

  static constexpr fw::TColor kNoColor = 0x1FFFFFFF;

 protected:
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;
  void Loaded() override;
  void Resize() override;

 private:
  void FillWithButton();

  TVxSpeedButton* button_;
  int numGlyphs_ = 1;
  fw::TWinControl* focusControl_ = nullptr;
};

// The smallest height of an edit with a button: its font's text height plus a quarter of the smaller of
// the system font's and its font's.
int EditButtonMinHeight(HFONT font);
// Places the button part inside the right edge of its edit of the given size.
void PlaceEditButton(TAsgEditButton* part, int width, int height, bool bordered, bool ctl3D);

}  // namespace ui
