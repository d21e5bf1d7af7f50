#pragma once
// TCustomDateTimePicker: the framework's date-time picker with a flat one-pixel frame of its own while
// Ctl3D is off (in the parent's colour with BorderStyle bsNone, so it does not show), a repaint when the
// mouse enters, leaves or crosses the drop-down button, and AutoTab: after a typed digit has changed a
// field of a time, or filled one but the last with the value it held (where the control knows the keys' field:
// TypedField), the caret moves on to the next field by itself (a posted Right arrow). The decision is
// taken when the picker's own "DTPShiftFocus" message arrives, after the native control has taken the
// digit. The calendar pop-up closes when the control's form (or a parent) is hidden or the focus goes to
// another window. GUI thread only.
#include <windows.h>

#include <cstdint>

#include "framework/controls/date_time_picker.h"
#include "framework/forms/form_types.h"

namespace ui {

class TCustomDateTimePicker : public fw::TDateTimePicker {
 public:
  explicit TCustomDateTimePicker(fw::TComponent* AOwner);

  bool AutoTab() const { return autoTab_; }
  virtual void SetAutoTab(bool value);
  // Answers whether the control wants no border decoration of its host; nothing here acts on it.
  virtual bool NoBorderDecoration() { return true; }
  fw::TFormBorderStyle BorderStyle() const { return borderStyle_; }
  virtual void SetBorderStyle(fw::TFormBorderStyle value);

  // The colour the flat frame's outer lines are drawn in.
  fw::TColor FramePenColor();
  // Common controls of version 6 or later (a library without a version resource counts as one).
  bool Themed() const { return themed_; }
  int ButtonWidth() const { return buttonWidth_; }
  bool ButtonHot() const { return buttonHot_; }
  bool MouseInControl() const { return mouseInControl_; }
  bool HasFocus() const { return hasFocus_; }

 protected:
  void WndProc(fw::TMessage& Message) override;
  void KeyPress(char& Key) override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  // Runs when "DTPShiftFocus" arrives: moves to the next field when the time changed since the digit, or when
  // the digit filled a field but the last one with the value it held.
  virtual void CheckAutoTab();
  // Moves the native control to its next field (a posted Right arrow).
  void PostNextField();
  void PostShiftFocus();
  void DrawFlatFrame(bool NonClient);
  // The shown calendar closes when the control no longer shows (its form or a parent hidden: a hidden window
  // hides its children, not the calendar pop-up they opened) or the focus went to a window that is neither
  // the control's nor the calendar's.
  void CloseCalendarWhenLeft();

 private:
  fw::TFormBorderStyle borderStyle_ = fw::bsNone;
  fw::TColor frameColor_ = static_cast<fw::TColor>(0x00000000);
  bool themed_ = false;
  int buttonWidth_ = 0;
  bool buttonHot_ = false;
  bool mouseInControl_ = false;
  bool hasFocus_ = false;
  bool xpOrLater_ = false;
  bool autoTab_ = false;
  std::uint16_t savedHour_ = 0;
  std::uint16_t savedMinute_ = 0;
  std::uint16_t savedSecond_ = 0;
  std::uint16_t savedMSec_ = 0;
};

}  // namespace ui
