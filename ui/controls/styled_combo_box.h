// TAsgCustomCombo / TAsgComboBox: a combo box with its own flat, coloured and themed painting (frame,
// drop-down button with hot tracking and seven button colours), focus colours and an attached caption
// label. The grid's combo cell editor and its other combo controls derive from it. GUI thread only.
//
// The label is created on the first LabelCaption write, owned and freed by the combo; it lives on the
// combo's parent and follows the combo's visibility (and its enabled state unless LabelAlwaysEnabled).
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/combo_box.h"
#include "framework/graphics/font.h"
#include "ui/controls/attached_label.h"

namespace fw {
class TLabel;
}  // namespace fw

namespace ui {

// Colour value that means "not set" for the combo's optional colours.
constexpr fw::TColor kComboColorNotSet = fw::clNone;

// The state the drop-down button is drawn in.
struct TComboButtonLook {
  fw::TColor Color = kComboColorNotSet;      // set: drawn from the colours below
  fw::TColor ColorHot = kComboColorNotSet;
  fw::TColor ColorDown = kComboColorNotSet;
  fw::TColor BorderColor = kComboColorNotSet;
  fw::TColor TextColor = kComboColorNotSet;
  fw::TColor TextColorDown = kComboColorNotSet;
  bool Enabled = true;
  bool Hot = false;          // the mouse is over the button
  bool MouseDown = false;    // a mouse button is down
  bool DroppedDown = false;  // the list is open
  bool Themed = false;       // visual styles are active
  // The date picker's button: the rectangle is taken as given, the face starts two pixels in and the
  // arrow sits one pixel further right.
  bool PickerGeometry = false;
};

// Draws a combo's drop-down button into Button on DC: in the button colours when Look.Color is set, else
// themed ("combobox", drop-down button part) when Look.Themed and the theme opens, else as the classic
// scroll-bar combo button. Window is the window whose theme data is opened.
void DrawComboButton(HDC DC, HWND Window, RECT Button, const TComboButtonLook& Look);

// The button colours of a control that keeps the combo's button colour fields.
template <class Control>
void TakeButtonColors(TComboButtonLook& Look, const Control& Source) {
  Look.Color = Source.ButtonColor;
  Look.ColorHot = Source.ButtonColorHot;
  Look.ColorDown = Source.ButtonColorDown;
  Look.BorderColor = Source.ButtonBorderColor;
  Look.TextColor = Source.ButtonTextColor;
  Look.TextColorDown = Source.ButtonTextColorDown;
}

// comctl6 and the theme library reports themes active.
bool ComboThemesActive(bool ComCtl6);
// The control is its form's active control (the screen's without a form).
bool IsActiveControlOf(fw::TWinControl* Control);

// What the frame of a combo-like control is drawn from.
struct TComboFrameLook {
  bool Enabled = true;
  bool ComCtl6 = false;
  bool DisabledBorder = true;
  fw::TColor BorderColor = kComboColorNotSet;
  fw::TColor FocusBorderColor = kComboColorNotSet;
  bool Focused = false;
  bool Hot = false;           // the flat 3D frame is drawn sunken
  COLORREF Outer = 0;         // the parent's colour, the outer rings of the flat frame
  COLORREF Inner = 0;         // the control's colour, the innermost ring
  int ButtonWidth = 0;
};

// Draws the frame on DC around Window (the window rectangle at the origin): the disabled colour, the
// border colour, the focus border colour (nothing while unfocused), or the flat 3D frame. True when the
// flat 3D frame was drawn; Inner is then the rectangle inside its rings.
bool DrawComboFrame(HDC DC, RECT Window, const TComboFrameLook& Look, RECT& Inner);

class TAsgCustomCombo : public fw::TCustomComboBox {
 public:
  explicit TAsgCustomCombo(fw::TComponent* AOwner);
  ~TAsgCustomCombo() override;

  bool AutoFocus = false;
  fw::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(fw::TColor value);
  int ButtonWidth() const { return buttonWidth_; }
  // Only 14..32 are taken; other values leave the width as it is.
  void SetButtonWidth(int value);
  bool DisabledBorder = true;
  int DropWidth() const { return dropWidth_; }
  void SetDropWidth(int value);
  bool Etched() const { return etched_; }
  void SetEtched(bool value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  fw::TColor FlatLineColor() const { return flatLineColor_; }
  void SetFlatLineColor(fw::TColor value);
  bool FlatParentColor() const { return flatParentColor_; }
  void SetFlatParentColor(bool value);
  bool FocusBorder = false;
  fw::TColor FocusBorderColor = kComboColorNotSet;
  fw::TColor FocusColor = kComboColorNotSet;
  bool FocusLabel = false;

  const std::string& LabelCaption() const { return labelCaption_; }
  void SetLabelCaption(const std::string& value);
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition value);
  int LabelMargin() const { return labelMargin_; }
  void SetLabelMargin(int value);
  bool LabelTransparent() const { return labelTransparent_; }
  void SetLabelTransparent(bool value);
  bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
  void SetLabelAlwaysEnabled(bool value);
  fw::TFont* LabelFont() { return &labelFont_; }
  // Taken only while ParentFont is off.
  void SetLabelFont(fw::TFont* value);
  // The attached label; nullptr until a caption was written.
  fw::TLabel* Label() const { return label_; }

  // While loading the colour is also the design colour. The label follows the combo's Visible and
  // (unless LabelAlwaysEnabled) Enabled through their change notices.
  void SetColor(fw::TColor value);
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetParent(fw::TWinControl* value) override;

  // Set by the grid's look code; all start not set. ButtonTextColorHot is kept, not drawn.
  fw::TColor ButtonColorDown = kComboColorNotSet;
  fw::TColor ButtonBorderColor = kComboColorNotSet;
  fw::TColor ButtonTextColor = kComboColorNotSet;
  fw::TColor ButtonTextColorHot = kComboColorNotSet;
  fw::TColor ButtonColor = kComboColorNotSet;
  fw::TColor ButtonColorHot = kComboColorNotSet;
  fw::TColor ButtonTextColorDown = kComboColorNotSet;
  // Windows XP or later with themes active, and Vista or later with common controls 6 (set by the grid).
  bool IsWinXP = false;
  bool IsVista = false;

  // Common controls 6 or later, fixed at creation.
  bool ComCtl6() const { return comCtl6_; }
  bool ButtonHot() const { return buttonHot_; }
  bool MouseInControl() const { return mouseInControl_; }
  bool HasFocus() const { return hasFocus_; }
  // The frame and button area on the window's device context (nothing for a plain enabled combo).
  void PaintComboFrame();
  // Places the label by LabelPosition.
  void UpdateLabel();

  fw::TNotifyEvent OnDropUp;

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void Loaded() override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;
  void DoEnter() override;
  void DoExit() override;
  // The edit part's key messages go through the combo's own key handling (KeyDown, KeyPress, KeyUp)
  // before the edit sees what is left of them.
  void ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) override;
  // comctl6 and the theme library reports themes active.
  bool ThemesActive() const;

 private:
  bool OwnPainting() const;
  // The combo's window or one of its children (the edit part).
  bool OwnsWindow(HWND window);
  void PaintOwn(fw::TMessage& Message);
  void DrawButton(HDC DC);
  void PaintFrame(HDC DC);
  void PaintButtonArea(HDC DC);
  bool IsActiveControl();
  void ApplyDropWidth();
  void ApplyFocusLook(bool focused);

  fw::TColor borderColor_ = kComboColorNotSet;
  int buttonWidth_ = 19;
  int dropWidth_ = 0;
  bool etched_ = false;
  bool flat_ = false;
  fw::TColor flatLineColor_ = kComboColorNotSet;
  bool flatParentColor_ = true;
  std::string labelCaption_;
  TLabelPosition labelPosition_ = lpLeftTop;
  int labelMargin_ = 4;
  bool labelTransparent_ = false;
  bool labelAlwaysEnabled_ = false;
  fw::TFont labelFont_;
  fw::TLabel* label_ = nullptr;

  bool comCtl6_ = false;
  bool mouseInControl_ = false;
  bool buttonHot_ = false;
  bool hasFocus_ = false;
  fw::TColor designColor_ = fw::clWindow;
  fw::TColor disabledColor_ = fw::clWindow;
  bool disabledParentColor_ = false;
  fw::TColor normalColor_ = kComboColorNotSet;
};

class TAsgComboBox : public TAsgCustomCombo {
 public:
  using TAsgCustomCombo::TAsgCustomCombo;
};

}  // namespace ui
