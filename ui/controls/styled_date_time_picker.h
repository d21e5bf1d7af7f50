// TAsgDateTimePicker: the framework's date-time picker with a flat, coloured and themed frame and drop-down
// button of its own, drawn only while MetroLook is on (off, it paints exactly as the framework's picker).
// The button is the combo's (DrawComboButton) in the picker's geometry; the frame is the combo's frame
// without its flat line. Hot tracking and the focus redraw the borders. GUI thread only.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/controls/date_time_picker.h"
#include "ui/controls/styled_combo_box.h"
#include "ui/foundation/version_info.h"

namespace ui {

class TAsgDateTimePicker : public fw::TDateTimePicker, public TVersionedComponent {
 public:
  explicit TAsgDateTimePicker(fw::TComponent* AOwner);

  // 0 none, 1 single.
  std::uint8_t BorderStyle() const { return borderStyle_; }
  virtual void SetBorderStyle(std::uint8_t value);
  fw::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(fw::TColor value);
  bool MetroLook() const { return metroLook_; }
  void SetMetroLook(bool value);

  // Set by the grid's look code; all start not set. ButtonTextColorHot is kept, not drawn.
  fw::TColor ButtonColorDown = kComboColorNotSet;
  fw::TColor ButtonBorderColor = kComboColorNotSet;
  fw::TColor ButtonTextColor = kComboColorNotSet;
  fw::TColor ButtonTextColorHot = kComboColorNotSet;
  fw::TColor ButtonColor = kComboColorNotSet;
  fw::TColor ButtonColorHot = kComboColorNotSet;
  fw::TColor ButtonTextColorDown = kComboColorNotSet;
  bool FocusBorder = false;
  fw::TColor FocusBorderColor = kComboColorNotSet;
  bool DisabledBorder = false;
  int ButtonWidth = 0;
  // Windows XP or later.
  bool IsWinXP = false;

  // Common controls 6 or later, fixed at creation.
  bool ComCtl6() const { return comCtl6_; }
  bool MouseInControl() const { return mouseInControl_; }
  bool ButtonHot() const { return buttonHot_; }
  bool HasFocus() const { return hasFocus_; }

  std::uint32_t GetVersionNr() const override;

 protected:
  void WndProc(fw::TMessage& Message) override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  // The frame and, unless themed on XP, the button area, on the window's device context.
  void DrawBorders();
  // MetroLook on and not designing: the custom painting runs.
  bool MetroActive() const;
  bool ThemesActive() const;

 private:
  // After the framework's WM_PAINT: the button strip and the button into dc (the window's when null).
  void PaintButton(HDC dc);
  void PaintNonClient();
  void DrawBordersOn(HDC dc);
  // The border conditions of the non-client painting.
  bool BordersWanted();
  bool IsActiveControl();

  std::uint8_t borderStyle_ = 0;
  fw::TColor borderColor_ = kComboColorNotSet;
  bool metroLook_ = false;
  bool comCtl6_ = false;
  bool mouseInControl_ = false;
  bool buttonHot_ = false;
  bool hasFocus_ = false;
};

}  // namespace ui
