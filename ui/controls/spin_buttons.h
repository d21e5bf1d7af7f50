// TAsgSpinButton: a pair of auto-repeating arrow buttons (up/down, or right/left when horizontal) that a
// spin edit embeds; TVxTimerSpeedButton: one such button, which clicks again every 100 ms after being held
// for 400 ms. GUI thread only; the repeat timer ticks through the thread's message loop.
#pragma once

#include "framework/controls/speed_button.h"
#include "framework/controls/win_control.h"
#include "framework/graphics/bitmap.h"

namespace fw {
class TTimer;
}  // namespace fw

namespace ui {

enum TSpinDirection { spVertical, spHorizontal };

enum class TTimeBtnState { tbFocusRect, tbAllowTimer };

class TAsgSpinButton;

class TVxTimerSpeedButton : public fw::TSpeedButton {
 public:
  enum TArrow { arLeft, arRight, arUp, arDown };
  // The first repeat comes after the first delay, every further one after the second.
  static constexpr unsigned kInitRepeatPause = 400;
  static constexpr unsigned kRepeatPause = 100;

  explicit TVxTimerSpeedButton(fw::TComponent* AOwner);

  bool AllowTimer = true;
  bool FocusRect = false;
  TArrow Arrow = arUp;
  bool IsWinXP = false;
  bool MouseOver() const { return mouseOver_; }
  // The repeat timer: nullptr until the first press.
  fw::TTimer* RepeatTimer() const { return repeatTimer_; }

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void Paint() override;

 private:
  void TimerExpired(fw::TObject* Sender);
  TAsgSpinButton* Owner() const;

  fw::TTimer* repeatTimer_ = nullptr;
  bool mouseOver_ = false;
};

class TAsgSpinButton : public fw::TWinControl {
 public:
  explicit TAsgSpinButton(fw::TComponent* AOwner);

  fw::TColor ButtonColor = fw::clNone;
  fw::TColor ButtonColorHot = fw::clNone;
  fw::TColor ButtonColorDown = fw::clNone;
  fw::TColor ButtonTextColor = fw::clNone;
  fw::TColor ButtonTextColorHot = fw::clNone;
  fw::TColor ButtonTextColorDown = fw::clNone;
  fw::TColor ButtonBorderColor = fw::clNone;

  TSpinDirection Direction() const { return direction_; }
  void SetDirection(TSpinDirection value);
  // nullptr loads the button's own picture ("AsgSpinUp" / "AsgSpinDown").
  void SetUpGlyph(fw::TBitmap* value);
  void SetDownGlyph(fw::TBitmap* value);
  fw::TBitmap* UpGlyph();
  fw::TBitmap* DownGlyph();
  int UpNumGlyphs = 1;
  int DownNumGlyphs = 1;
  fw::TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(fw::TWinControl* value);
  bool IsWinXP() const { return isWinXP_; }
  void SetIsWinXP(bool value);
  void SetFlat(bool value);
  void SetTransparent(bool value);

  TVxTimerSpeedButton* UpButton() const { return upButton_; }
  TVxTimerSpeedButton* DownButton() const { return downButton_; }
  TVxTimerSpeedButton* FocusedButton() const { return focusedButton_; }
  void SetFocusedButton(TVxTimerSpeedButton* value);
  // The two buttons' sizes from the control's; corrects the control's size when below its minimum.
  void AdjustSize();

  fw::TNotifyEvent OnUpClick;
  fw::TNotifyEvent OnDownClick;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Dispatch(fw::TMessage& Message) override;

 protected:
  // Space clicks the focused button once per press, as it goes down; Up and Down step at every repeat of a held
  // arrow as well, as the buttons held by the mouse do.
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void Loaded() override;
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

 private:
  TVxTimerSpeedButton* MakeButton(TVxTimerSpeedButton::TArrow arrow);
  void ButtonMouseDown(TVxTimerSpeedButton* button);
  void ButtonClick(fw::TObject* Sender);
  void LoadGlyph(TVxTimerSpeedButton* button, const char* resource);
  friend class TVxTimerSpeedButton;

  TVxTimerSpeedButton* upButton_ = nullptr;
  TVxTimerSpeedButton* downButton_ = nullptr;
  TVxTimerSpeedButton* focusedButton_ = nullptr;
  fw::TWinControl* focusControl_ = nullptr;
  TSpinDirection direction_ = spVertical;
  bool isWinXP_ = false;
  bool adjusting_ = false;
};

}  // namespace ui
