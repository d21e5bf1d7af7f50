/*
 * Paints a combo box's frame and drop-down button itself and keeps an attached label, focus
 * colours and hover state in step with it. Messages enter at Dispatch: WM_PAINT goes to PaintOwn
 * when the combo does its own painting, while mouse, focus and non-client messages update the
 * state flags and redraw the frame through PaintComboFrame. The painting methods copy colours and
 * flags into look structs, and the free functions DrawComboButton and DrawComboFrame draw from
 * those alone. Messages of the edit part arrive through ComboWndProc instead. Base class handling
 * usually runs first, so that own painting lands on top of it.
 */
#include "ui/controls/styled_combo_box.h"

#include <optional>

#include "framework/controls/label.h"
#include "framework/controls/messages.h"
#include "framework/forms/form.h"
#include "framework/forms/screen.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/controls/combo_edit_part.h"
#include "ui/controls/combo_frame_helpers.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_library.h"

namespace ui {

namespace {

// Both bounds are accepted by SetButtonWidth. The constructor's width, taken from the system
// scroll bar, is not checked against them.
constexpr int kMinButtonWidth = 14;
constexpr int kMaxButtonWidth = 32;

void FrameIn(HDC dc, const RECT& r, COLORREF color) {
  fw::GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  FrameRect(dc, &r, brush.Get());
}

// The drop-down list button of a themed combo: disabled, pressed while its list is open, normal while
// pressed, away or open, else hot.
int ThemedButtonState(const TComboButtonLook& look) {
  if (!look.Enabled) return 4;
  if (look.MouseDown && look.DroppedDown) return 3;
  if (look.MouseDown || !look.Hot || look.DroppedDown) return 1;
  return 2;
}

}  // namespace

void DrawComboButton(HDC DC, HWND Window, RECT Button, const TComboButtonLook& Look) {
  if (IsComboColorSet(Look.Color)) {
    fw::TColor face = Look.Color;
    if (Look.Hot) face = Look.MouseDown ? Look.ColorDown : Look.ColorHot;
    const COLORREF faceRgb = fw::ColorToRGB(face);
    // Outside picker geometry the face moves one pixel left and loses a row at top and bottom:
    // {84,1,99,20} becomes {83,2,98,19}.
    const RECT r =
        Look.PickerGeometry ? Button : RECT{Button.left - 1, Button.top + 1, Button.right - 1, Button.bottom - 1};
    fw::GdiObject<HBRUSH> brush(CreateSolidBrush(faceRgb));
    fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, faceRgb));
    {
      // The inner block ends both selections before the border and arrow pens are selected. A GDI
      // object must not be deleted while a device context still has it selected, so selections are
      // declared after the objects they use.
      fw::SelectedObject selectedBrush(DC, brush.Get());
      fw::SelectedObject selectedPen(DC, pen.Get());
      Rectangle(DC, Look.PickerGeometry ? r.left + 2 : r.left, r.top, r.right, r.bottom);
    }
    if (IsComboColorSet(Look.BorderColor)) {
      fw::GdiObject<HPEN> border(CreatePen(PS_SOLID, 1, fw::ColorToRGB(Look.BorderColor)));
      fw::SelectedObject selected(DC, border.Get());
      // A single line down the left edge separates the button from the text. LineTo leaves out its
      // end point, so the line stops at the last row of the face.
      MoveToEx(DC, r.left, r.top, nullptr);
      LineTo(DC, r.left, r.bottom);
    }
    fw::TColor arrow = Look.MouseDown ? Look.TextColorDown : Look.TextColor;
    if (!IsComboColorSet(arrow)) arrow = fw::clBlack;
    const COLORREF arrowRgb = fw::ColorToRGB(arrow);
    fw::GdiObject<HBRUSH> arrowBrush(CreateSolidBrush(arrowRgb));
    fw::GdiObject<HPEN> arrowPen(CreatePen(PS_SOLID, 1, arrowRgb));
    fw::SelectedObject selectedBrush(DC, arrowBrush.Get());
    fw::SelectedObject selectedPen(DC, arrowPen.Get());
    const int shift = Look.PickerGeometry ? 1 : 0;
    // The arrow is a downward triangle at fixed offsets from the face's top left corner, so it
    // does not centre itself in a wider button. With r.left 83 and r.top 2 the corners are (87,9),
    // (93,9) and (90,12).
    const POINT corners[3] = {
        {r.left + 4 + shift, r.top + 7}, {r.left + 10 + shift, r.top + 7}, {r.left + 7 + shift, r.top + 10}};
    Polygon(DC, corners, 3);
    return;
  }
  // The theme functions are pointers that can be null, so each one needed is tested first. If no
  // theme data opens for the window, control falls through to the classic button below.
  if (Look.Themed && ThemeLib.OpenThemeData && ThemeLib.DrawThemeBackground && ThemeLib.CloseThemeData) {
    if (HTHEME theme = ThemeLib.OpenThemeData(Window, L"combobox")) {
      ThemeLib.DrawThemeBackground(theme, DC, 1, ThemedButtonState(Look), &Button, nullptr);
      ThemeLib.CloseThemeData(theme);
      return;
    }
  }
  RECT r = Look.PickerGeometry ? Button : RECT{Button.left - 4, Button.top + 1, Button.right, Button.bottom - 1};
  DrawFrameControl(DC, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (Look.Enabled ? DFCS_FLAT : DFCS_INACTIVE));
}

bool ComboThemesActive(bool ComCtl6) {
  return ComCtl6 && ThemeLib.IsThemeActive != nullptr && ThemeLib.IsThemeActive();
}

bool IsActiveControlOf(fw::TWinControl* Control) {
  if (fw::TCustomForm* form = fw::GetParentForm(Control)) return form->ActiveControl() == Control;
  return fw::Screen != nullptr && fw::Screen->ActiveControl() == Control;
}

// The cases are tried in order and the first match ends the drawing. In the three that return
// false, Inner is still the whole window rectangle.
bool DrawComboFrame(HDC DC, RECT Window, const TComboFrameLook& Look, RECT& Inner) {
  RECT r = Window;
  Inner = Window;
  if (!Look.Enabled && Look.ComCtl6 && !Look.DisabledBorder) {
    FrameIn(DC, r, kEditorDisabledBorder);
    return false;
  }
  // The border colour gives way to the focus border colour only while focused and only when that
  // colour is set.
  if (IsComboColorSet(Look.BorderColor) && !(Look.Focused && IsComboColorSet(Look.FocusBorderColor))) {
    FrameIn(DC, r, fw::ColorToRGB(Look.BorderColor));
    return false;
  }
  if (IsComboColorSet(Look.FocusBorderColor)) {
    if (Look.Focused) FrameIn(DC, r, fw::ColorToRGB(Look.FocusBorderColor));
    return false;
  }
  // Both branches end two pixels inside the window. For a 100 by 21 window each leaves r at
  // {2,2,98,19}, so callers can place things by Inner without knowing which frame was drawn.
  const COLORREF outer = Look.Hot ? GetSysColor(COLOR_BTNFACE) : Look.Outer;
  if (Look.Hot) {
    // BF_ADJUST shrinks r by the edge just drawn, so the next ring falls inside it.
    DrawEdge(DC, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    FrameIn(DC, r, outer);
    InflateRect(&r, -1, -1);
    FrameIn(DC, r, Look.Inner);
  } else {
    FrameIn(DC, r, outer);
    InflateRect(&r, -1, -1);
    // The two inner rings stop short of the button, and its width is added back afterwards. With a
    // width of 19, right goes from 99 to 80, then 79 after the inset, and back to 98.
    r.right -= Look.ButtonWidth;
    FrameIn(DC, r, outer);
    InflateRect(&r, -1, -1);
    FrameIn(DC, r, Look.Inner);
    r.right += Look.ButtonWidth;
  }
  Inner = r;
  return true;
}

TAsgCustomCombo::TAsgCustomCombo(fw::TComponent* AOwner) : fw::TCustomComboBox(AOwner) {
  buttonWidth_ = GetSystemMetrics(SM_CXVSCROLL) + 2;
  const std::int32_t version = GetFileVersion("COMCTL32.DLL");
  // The major version sits in the high word: 0x0006000A gives 6, which passes. The failure value
  // -1 must be ruled out first, as its high word would read as 65535 and pass too.
  comCtl6_ = version != -1 && ((static_cast<std::uint32_t>(version) >> 16) & 0xFFFF) > 5;
  labelFont_.OnChange = [this](fw::TObject*) {
    UpdateLabel();
    // UpdateLabel copies labelFont_ only while ParentFont is off, so a label font edited in the
    // designer turns it off. Font changes during loading leave ParentFont alone.
    if (ComponentState().Contains(fw::csDesigning) && !ComponentState().Contains(fw::csLoading)) SetParentFont(false);
  };
}

TAsgCustomCombo::~TAsgCustomCombo() {
  if (label_ != nullptr) {
    fw::TLabel* label = label_;
    // The member is cleared before the label is detached and freed, so any call back into the
    // combo, such as Notification or UpdateLabel, finds no label.
    label_ = nullptr;
    label->SetParent(nullptr);
    label->Free();
  }
}

void TAsgCustomCombo::SetBorderColor(fw::TColor value) {
  borderColor_ = value;
  // The frame is repainted at once through the WM_NCPAINT case of Dispatch, without waiting for a
  // client repaint.
  if (HandleAllocated()) SendMessageA(Handle(), WM_NCPAINT, 0, 0);
}

void TAsgCustomCombo::SetButtonWidth(int value) {
  if (value < kMinButtonWidth || value > kMaxButtonWidth) return;
  buttonWidth_ = value;
  Invalidate();
}

void TAsgCustomCombo::SetDropWidth(int value) {
  dropWidth_ = value;
  ApplyDropWidth();
}

// Without a window the width is only remembered, and Loaded calls this again for a value set
// during loading. A width of 0 or less sends nothing.
void TAsgCustomCombo::ApplyDropWidth() {
  if (dropWidth_ > 0 && HandleAllocated())
    SendMessageA(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(dropWidth_), 0);
}

void TAsgCustomCombo::SetEtched(bool value) {
  etched_ = value;
  Invalidate();
}

void TAsgCustomCombo::SetFlat(bool value) {
  flat_ = value;
  SetCtl3D(!value);
  if (flat_ && flatParentColor_ && Parent() != nullptr) {
    // The base SetColor is called directly because this class's own version would record the
    // parent's colour as the design colour while loading.
    fw::TCustomComboBox::SetColor(Parent()->Color());
  } else {
    fw::TCustomComboBox::SetColor(designColor_);
  }
  Invalidate();
}

void TAsgCustomCombo::SetFlatLineColor(fw::TColor value) {
  flatLineColor_ = value;
  Invalidate();
}

// Only the flag changes here; the parent's colour is picked up when SetFlat runs.
void TAsgCustomCombo::SetFlatParentColor(bool value) {
  flatParentColor_ = value;
  Invalidate();
}

void TAsgCustomCombo::SetColor(fw::TColor value) {
  if (ComponentState().Contains(fw::csLoading)) designColor_ = value;
  fw::TCustomComboBox::SetColor(value);
}

void TAsgCustomCombo::SetLabelCaption(const std::string& value) {
  labelCaption_ = value;
  if (label_ == nullptr) {
    label_ = fw::Create<fw::TLabel>(this);
    label_->SetParent(Parent());
    label_->SetFocusControl(this);
    label_->Font()->Assign(&labelFont_);
    label_->SetParentFont(ParentFont());
  }
  label_->SetCaption(value);
  UpdateLabel();
}

void TAsgCustomCombo::SetLabelPosition(TLabelPosition value) {
  labelPosition_ = value;
  UpdateLabel();
}

void TAsgCustomCombo::SetLabelMargin(int value) {
  labelMargin_ = value;
  UpdateLabel();
}

void TAsgCustomCombo::SetLabelTransparent(bool value) {
  labelTransparent_ = value;
  UpdateLabel();
}

void TAsgCustomCombo::SetLabelAlwaysEnabled(bool value) {
  labelAlwaysEnabled_ = value;
  if (label_ != nullptr && value) label_->SetEnabled(true);
  UpdateLabel();
}

void TAsgCustomCombo::SetLabelFont(fw::TFont* value) {
  if (!ParentFont()) labelFont_.Assign(value);
  UpdateLabel();
}

void TAsgCustomCombo::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  fw::TCustomComboBox::SetBounds(ALeft, ATop, AWidth, AHeight);
  // The label is placed from the combo's bounds, so it has to follow each move or resize, except
  // while the combo is being destroyed.
  if (!ComponentState().Contains(fw::csDestroying)) UpdateLabel();
}

void TAsgCustomCombo::SetParent(fw::TWinControl* value) {
  fw::TCustomComboBox::SetParent(value);
  if (label_ != nullptr) {
    label_->SetParent(value);
    UpdateLabel();
  }
}

void TAsgCustomCombo::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TCustomComboBox::Notification(AComponent, Operation);
  // If the label is freed by someone else, the pointer must be dropped here or later updates would
  // use a dead object.
  if (Operation == fw::opRemove && AComponent == label_) label_ = nullptr;
}

// Brings the label's transparency, font, place and visibility in line with the combo. It does
// nothing until the label exists and has a parent, so setters may call it at any time.
void TAsgCustomCombo::UpdateLabel() {
  if (label_ == nullptr || label_->Parent() == nullptr) return;
  label_->SetTransparent(labelTransparent_);
  if (!ParentFont()) label_->Font()->Assign(&labelFont_);
  PlaceAttachedLabel(*label_, labelPosition_, BoundsRect(), labelMargin_);
  label_->SetVisible(Visible());
}

void TAsgCustomCombo::Loaded() {
  fw::TCustomComboBox::Loaded();
  ApplyDropWidth();
  designColor_ = Color();
  if (flat_ || !flatParentColor_) fw::TCustomComboBox::SetColor(designColor_);
  if (label_ != nullptr) {
    if (!labelAlwaysEnabled_) label_->SetEnabled(Enabled());
    if (ParentFont()) label_->Font()->Assign(Font());
  }
  UpdateLabel();
  // Taken last, after the colour has been settled above, because this is the colour restored when
  // focus leaves.
  normalColor_ = Color();
}

bool TAsgCustomCombo::ThemesActive() const { return ComboThemesActive(comCtl6_); }

bool TAsgCustomCombo::IsActiveControl() { return IsActiveControlOf(this); }

bool TAsgCustomCombo::OwnsWindow(HWND window) { return ComboOwnsWindow(this, window); }

// Decides whether WM_PAINT is taken over. The focus border colour counts only while the combo has
// focus, and the last test covers a disabled themed combo with DisabledBorder off.
bool TAsgCustomCombo::OwnPainting() const {
  return flat_ || IsComboColorSet(ButtonColor) || IsComboColorSet(borderColor_) ||
         (IsComboColorSet(FocusBorderColor) && hasFocus_) || (!Enabled() && ThemesActive() && !DisabledBorder);
}

void TAsgCustomCombo::DrawButton(HDC DC) {
  const fw::TRect client = ClientRect();
  RECT button = WindowAtOrigin(Handle());
  // With window and client both 100 by 21 and a button width of 19, left becomes 83 and the inset
  // then gives {84,1,99,20}.
  button.left = client.Width() - buttonWidth_ + 2;
  InflateRect(&button, -1, -1);
  TComboButtonLook look;
  TakeButtonColors(look, *this);
  look.Enabled = Enabled();
  look.Hot = buttonHot_;
  look.MouseDown = AnyMouseButtonDown();
  look.DroppedDown = DroppedDown();
  look.Themed = ThemesActive();
  DrawComboButton(DC, Handle(), button, look);
  // Takes the button out of the clipping region, so that what PaintWindow draws next on the same
  // device context cannot cover it.
  ExcludeClipRect(DC, client.Width() - buttonWidth_ - 4, 0, client.Width() + 2, client.Height());
}

// A device context passed in WParam is painted on directly. Otherwise a paint session is opened
// for the window and supplies one.
void TAsgCustomCombo::PaintOwn(fw::TMessage& Message) {
  HDC given = reinterpret_cast<HDC>(Message.WParam);
  std::optional<fw::PaintSession> session;
  if (given == nullptr) session.emplace(Handle());
  HDC dc = given != nullptr ? given : session->DC();
  {
    // Restoring the saved state at the end of the block also undoes the clipping that DrawButton
    // set, which matters when the device context belongs to the caller.
    const fw::SavedDCState saved(dc);
    if (Style() != fw::csSimple) {
      const RECT client = ClientRect().ToRECT();
      fw::GdiObject<HBRUSH> brush(CreateSolidBrush(fw::ColorToRGB(Color())));
      FillRect(dc, &client, brush.Get());
      DrawButton(dc);
    }
    PaintWindow(dc);
  }
  // The client paint is finished before the frame is drawn, since PaintComboFrame uses its own
  // device context for the whole window.
  session.reset();
  PaintComboFrame();
}

void TAsgCustomCombo::PaintComboFrame() {
  if (Enabled() && !flat_ && !IsComboColorSet(borderColor_) && !IsComboColorSet(FocusBorderColor)) return;
  // With IsVista set, the frame is drawn only when a border colour is set.
  if (IsVista && !IsComboColorSet(borderColor_)) return;
  if (!HandleAllocated()) return;
  fw::WholeWindowDC dc(Handle());
  PaintFrame(dc.Get());
  if (Style() != fw::csSimple && !(IsWinXP && ThemesActive())) PaintButtonArea(dc.Get());
}

void TAsgCustomCombo::PaintFrame(HDC DC) {
  TComboFrameLook look;
  look.Enabled = Enabled();
  look.ComCtl6 = comCtl6_;
  look.DisabledBorder = DisabledBorder;
  look.BorderColor = borderColor_;
  look.FocusBorderColor = FocusBorderColor;
  look.Focused = hasFocus_;
  look.Hot = !ComponentState().Contains(fw::csDesigning) && (mouseInControl_ || IsActiveControl()) && FocusBorder;
  look.Outer = fw::ColorToRGB(Parent() != nullptr ? Parent()->Color() : Color());
  look.Inner = fw::ColorToRGB(Color());
  look.ButtonWidth = buttonWidth_;
  RECT r{};
  // The flat line belongs to the flat 3D frame alone, so a frame in a plain colour, or none, ends
  // here.
  if (!DrawComboFrame(DC, WindowAtOrigin(Handle()), look, r)) return;
  if (flat_ && IsComboColorSet(flatLineColor_)) {
    fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, fw::ColorToRGB(flatLineColor_)));
    fw::SelectedObject selected(DC, pen.Get());
    // Subtracting 2 undoes the two pixel inset of the frame. For a 100 by 21 combo with a 19 pixel
    // button, the line runs along row 20 from 0 up to but not including 78.
    MoveToEx(DC, r.left - 2, Height() - 1, nullptr);
    LineTo(DC, r.right - buttonWidth_ - 1, Height() - 1);
  }
}

void TAsgCustomCombo::PaintButtonArea(HDC DC) {
  const fw::TRect client = ClientRect();
  // The middle of the button is clipped out first, so the fill below reaches only the rim around
  // it. For a 100 by 21 combo with a 19 pixel button, {85,4,96,17} is kept and the fill covers
  // {81,3,97,18}.
  ExcludeClipRect(DC, client.Width() - buttonWidth_ + 4, 4, client.Width() - 4, client.Height() - 4);
  RECT r = WindowAtOrigin(Handle());
  r.left = client.Width() - buttonWidth_ - 2;
  InflateRect(&r, -2, -2);
  const bool away = ComponentState().Contains(fw::csDesigning) ? !Enabled() : !(mouseInControl_ || IsActiveControl());
  if (away) {
    InflateRect(&r, 0, -1);
    r.right -= 1;
    FillRect(DC, &r, GetSysColorBrush(COLOR_BTNFACE));
  }
  ExcludeClipRect(DC, r.left, r.top, r.right, r.bottom);
}

void TAsgCustomCombo::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomComboBox::MouseMove(Shift, X, Y);
  // Both ends are exclusive: with a width of 100 and a button of 19, X from 82 to 99 is hot. A
  // repaint follows only when the state flips, not on each mouse move.
  const bool hot = Width() - buttonWidth_ < X && X < Width();
  if (hot != buttonHot_) {
    buttonHot_ = hot;
    Invalidate();
  }
}

void TAsgCustomCombo::ApplyFocusLook(bool focused) {
  if (focused) {
    if (IsComboColorSet(FocusColor)) {
      // The colour to come back to when the focus leaves (a combo made in code was never loaded).
      if (Color() != FocusColor) normalColor_ = Color();
      fw::TCustomComboBox::SetColor(FocusColor);
    }
  } else if (IsComboColorSet(FocusColor) && IsComboColorSet(normalColor_)) {
    fw::TCustomComboBox::SetColor(normalColor_);
  }
  if (FocusLabel && label_ != nullptr) {
    fw::TFontStyles styles = label_->Font()->Style();
    if (focused) styles.Include(fw::fsBold);
    else styles.Exclude(fw::fsBold);
    label_->Font()->SetStyle(styles);
  }
}

void TAsgCustomCombo::DoEnter() {
  fw::TCustomComboBox::DoEnter();
  if (ComponentState().Contains(fw::csDesigning)) return;
  // Set before painting, because PaintFrame reads the flag to choose between the border colours.
  hasFocus_ = true;
  PaintComboFrame();
  ApplyFocusLook(true);
}

void TAsgCustomCombo::DoExit() {
  fw::TCustomComboBox::DoExit();
  if (ComponentState().Contains(fw::csDesigning)) return;
  hasFocus_ = false;
  PaintComboFrame();
  ApplyFocusLook(false);
}

void TAsgCustomCombo::ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) {
  if (ChildWindow != nullptr && ChildWindow == EditHandle()) {
    // The edit part holds the combo's focus and its keys go through the combo's own handling.
    const auto handle = [this](WORD& key, bool down) {
      if (down) {
        KeyDown(key, fw::KeyboardShiftState());
      } else {
        KeyUp(key, fw::KeyboardShiftState());
      }
    };
    const auto base = [&] { fw::TCustomComboBox::ComboWndProc(Message, ChildWindow, ChildProc); };
    if (RouteEditPartMessage(this, Message, handle, base)) return;
    switch (Message.Msg) {
      case WM_CHAR: {
        char key = static_cast<char>(Message.WParam);
        KeyPress(key);
        // A key handler swallows the character by setting it to 0. Otherwise the character,
        // possibly changed by the handler, goes on to the edit part.
        if (key == 0) {
          Message.Result = 0;
          return;
        }
        // The cast to unsigned char keeps characters above 127 from being sign-extended: 0xE9
        // stays 0xE9.
        Message.WParam = static_cast<unsigned char>(key);
        break;
      }
      default:
        break;
    }
  }
  fw::TCustomComboBox::ComboWndProc(Message, ChildWindow, ChildProc);
}

void TAsgCustomCombo::Dispatch(fw::TMessage& Message) {
  const bool loading = ComponentState().Contains(fw::csLoading);
  switch (Message.Msg) {
    case WM_PAINT:
      // With IsVista set, own painting also needs a button colour; without one, the base class
      // paints.
      if ((!IsVista || IsComboColorSet(ButtonColor)) && OwnPainting()) {
        PaintOwn(Message);
        Message.Result = 0;
        return;
      }
      break;
    case WM_NCPAINT:
      fw::TCustomComboBox::Dispatch(Message);
      if (flat_ || (!Enabled() && ThemesActive() && !DisabledBorder)) PaintComboFrame();
      if ((IsComboColorSet(FocusBorderColor) && HandleAllocated() && GetFocus() == Handle()) ||
          IsComboColorSet(borderColor_)) {
        PaintComboFrame();
      }
      return;
    case fw::CM_MOUSEENTER:
      fw::TCustomComboBox::Dispatch(Message);
      if (Enabled()) mouseInControl_ = true;
      PaintComboFrame();
      if (AutoFocus && !ComponentState().Contains(fw::csDesigning) && CanFocus()) {
        fw::TCustomForm* form = fw::GetParentForm(this);
        // Hovering takes the focus only when the combo's form is the active window, so it does not
        // pull activation away from another window.
        if (form == nullptr || (form->HandleAllocated() && GetActiveWindow() == form->Handle())) SetFocus();
      }
      if (IsWinXP) Invalidate();
      return;
    case fw::CM_MOUSELEAVE:
      fw::TCustomComboBox::Dispatch(Message);
      if (Enabled()) mouseInControl_ = false;
      PaintComboFrame();
      buttonHot_ = false;
      if (IsWinXP) Invalidate();
      return;
    case fw::CN_COMMAND: {
      fw::TCustomComboBox::Dispatch(Message);
      const WORD code = HIWORD(Message.WParam);
      // Opening or closing the list changes the state the button is drawn in, so just the button's
      // strip is invalidated.
      if ((code == CBN_DROPDOWN || code == CBN_CLOSEUP) && HandleAllocated()) {
        RECT button = ClientRect().ToRECT();
        button.left = button.right - buttonWidth_;
        InvalidateRect(Handle(), &button, FALSE);
      }
      if (code == CBN_CLOSEUP) FireEvent(Completed(), OnDropUp, this);
      return;
    }
    case WM_SETFOCUS:
      fw::TCustomComboBox::Dispatch(Message);
      if (IsComboColorSet(FocusBorderColor)) Invalidate();
      return;
    case WM_KILLFOCUS:
      // Handing the focus on to the edit part keeps it inside the combo: no exit.
      if (OwnsWindow(reinterpret_cast<HWND>(Message.WParam))) {
        // DefaultHandler is called directly, which skips the base class's Dispatch and the repaint
        // below.
        DefaultHandler(Message);
        return;
      }
      fw::TCustomComboBox::Dispatch(Message);
      Invalidate();
      return;
    case fw::CM_ENABLEDCHANGED:
      // A flat combo takes the parent's colour while disabled. Its own colour and ParentColor are
      // saved before SetParentColor can change them, and put back on enabling with the colour
      // last. During loading nothing is saved or restored.
      if (flat_ && !loading) {
        if (Enabled()) {
          SetParentColor(disabledParentColor_);
          fw::TCustomComboBox::SetColor(disabledColor_);
        } else {
          disabledColor_ = Color();
          disabledParentColor_ = ParentColor();
          SetParentColor(true);
        }
      }
      fw::TCustomComboBox::Dispatch(Message);
      if (!loading && label_ != nullptr && !labelAlwaysEnabled_) {
        label_->SetEnabled(Enabled());
        UpdateLabel();
      }
      return;
    case fw::CM_VISIBLECHANGED:
      fw::TCustomComboBox::Dispatch(Message);
      if (label_ != nullptr) label_->SetVisible(Visible());
      return;
    case fw::CM_FONTCHANGED:
      fw::TCustomComboBox::Dispatch(Message);
      // Outside loading and designing, a font change does not reach the label here; the parent
      // font notice below handles that case.
      if (label_ != nullptr && ParentFont() && (loading || ComponentState().Contains(fw::csDesigning))) {
        label_->Font()->Assign(Font());
      }
      return;
    case fw::CM_PARENTFONTCHANGED:
      fw::TCustomComboBox::Dispatch(Message);
      if (label_ != nullptr && ParentFont()) {
        label_->Font()->Assign(Font());
        UpdateLabel();
      }
      return;
    default:
      break;
  }
  fw::TCustomComboBox::Dispatch(Message);
}

}  // namespace ui
