/*
 * Builds a narrow window control filled by one speed button, together with helpers that size and
 * place it at the right end of a host area. The inner button paints its own face and tracks hover
 * and press from the messages it receives. A left press and release that both land on it go
 * through its owner to ButtonMouseUp, which fires OnClick and then moves the focus. Colours are
 * read from the owner at each paint, so the button finds its look through Part rather than keeping
 * a copy.
 */
#include "ui/controls/edit_button.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/canvas.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/theme_library.h"

namespace ui {

namespace {

// The push-button part of the "button" theme class and its states.
constexpr int kPushButtonPart = 1;
constexpr int kStateNormal = 1;
constexpr int kStateHot = 2;
constexpr int kStatePressed = 3;

int TextHeight(HDC dc, HFONT font) {
  const fw::SelectedObject selected(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return metrics.tmHeight;
}

// An IsThemeActive that was not loaded counts as themes being off, so Paint falls through to the
// unthemed faces.
bool ThemesActive() { return ThemeLib.IsThemeActive != nullptr && ThemeLib.IsThemeActive(); }

}  // namespace

// The font's height plus a quarter of the smaller of it and the system font's height, in whole
// pixels. With a system height of 16, a 24-pixel font gives 24 + 4 = 28 and a 13-pixel font gives
// 13 + 3 = 16.
int EditButtonMinHeight(HFONT font) {
  const fw::WindowDC screen(nullptr);
  const int own = TextHeight(screen.Get(), font);
  const int system = TextHeight(screen.Get(), static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  return own + std::min(system, own) / 4;
}

// Keeps the part's width and sets it against the right edge. For a 100 by 21 area and a part 20
// wide, bordered 3D gives left 75, top 0, height 16; without 3D it is left 80, top 1, height 18.
void PlaceEditButton(TAsgEditButton* part, int width, int height, bool bordered, bool ctl3D) {
  if (part == nullptr) return;
  if (ctl3D) {
    const int d = bordered ? 5 : 1;
    part->SetBounds(width - part->Width() - d, 0, part->Width(), height - d);
  } else {
    part->SetBounds(width - part->Width(), 1, part->Width(), height - 3);
  }
}

TVxSpeedButton::TVxSpeedButton(fw::TComponent* AOwner) : fw::TSpeedButton(AOwner) {}

// Null when the owner is of another type, so callers test it; Paint then skips the owner's colours
// and a click is not passed on.
TAsgEditButton* TVxSpeedButton::Part() const { return dynamic_cast<TAsgEditButton*>(Owner()); }

void TVxSpeedButton::SetIsWinXP(bool value) {
  if (isWinXP_ == value) return;
  isWinXP_ = value;
  Invalidate();
}

void TVxSpeedButton::Dispatch(fw::TMessage& Message) {
  // Losing the mouse capture gives the press up, so a release that arrives later is not taken for
  // a click.
  if (Message.Msg == WM_CAPTURECHANGED) pressedHere_ = false;
  if (Message.Msg == fw::CM_MOUSEENTER || Message.Msg == fw::CM_MOUSELEAVE) {
    // The message names the control the mouse entered or left; only this button's own counts.
    const auto* control = reinterpret_cast<fw::TControl*>(Message.LParam);
    // A message that names no control is taken as this button's own.
    if (control == nullptr || control == this) {
      mouseOver_ = Message.Msg == fw::CM_MOUSEENTER;
      Invalidate();
    }
  }
  fw::TSpeedButton::Dispatch(Message);
}

void TVxSpeedButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TSpeedButton::MouseDown(Button, Shift, X, Y);
  if (Button == fw::mbLeft) pressedHere_ = true;
}

void TVxSpeedButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TSpeedButton::MouseUp(Button, Shift, X, Y);
  if (Button != fw::mbLeft) return;
  // Reading the flag also clears it, so one press yields at most one click even when the tests
  // below reject the release.
  const bool pressedHere = std::exchange(pressedHere_, false);
  // A press dragged off the button and let go elsewhere is given up; a press a message box came between is
  // no click, whatever its release.
  if (!pressedHere || !ClientRect().Contains(fw::TPoint{X, Y}) || ReleaseOfAnInterruptedPress()) return;
  if (TAsgEditButton* part = Part()) part->ButtonMouseUp();
}

void TVxSpeedButton::Paint() {
  fw::TCanvas* canvas = Canvas();
  const HDC dc = canvas->Handle();
  const bool pressed = Sunken();
  RECT rect = ClientRect().ToRECT();
  TAsgEditButton* part = Part();

  // An owner's ButtonColor takes precedence over the themed and classic faces. The pressed colour
  // wins over the hover colour, and a variant left at kNoColor falls back to ButtonColor.
  if (part != nullptr && part->ButtonColor != TAsgEditButton::kNoColor) {
    SetFlat(true);
    fw::TColor face = part->ButtonColor;
    if (pressed && part->ButtonColorDown != TAsgEditButton::kNoColor) {
      face = part->ButtonColorDown;
    } else if (!pressed && mouseOver_ && part->ButtonColorHot != TAsgEditButton::kNoColor) {
      face = part->ButtonColorHot;
    }
    canvas->Brush()->SetStyle(fw::bsSolid);
    canvas->Brush()->SetColor(face);
    canvas->FillRect(fw::TRect::FromRECT(rect));
  } else if (isWinXP_ && ThemesActive() && ThemeLib.OpenThemeData != nullptr &&
             ThemeLib.DrawThemeBackground != nullptr && Parent() != nullptr) {
    const HTHEME theme = ThemeLib.OpenThemeData(Parent()->Handle(), L"button");
    if (theme != nullptr) {
      const int state = pressed ? kStatePressed : (mouseOver_ ? kStateHot : kStateNormal);
      ThemeLib.DrawThemeBackground(theme, dc, kPushButtonPart, state, &rect, nullptr);
      // The theme handle is opened for each paint, so it has to be closed here or every repaint
      // would leak one.
      if (ThemeLib.CloseThemeData != nullptr) ThemeLib.CloseThemeData(theme);
    }
  } else if (Flat()) {
    canvas->Brush()->SetStyle(fw::bsSolid);
    canvas->Brush()->SetColor(fw::clBtnFace);
    // BF_ADJUST shrinks rect to the inside of the edge, and the caption is later centred in what
    // remains.
    DrawEdge(dc, &rect, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_ADJUST);
    InflateRect(&rect, -1, -1);
  } else {
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pressed ? DFCS_PUSHED : 0));
  }

  const int shift = pressed ? 1 : 0;
  fw::TBitmap* glyph = Glyph();
  if (!glyph->Empty()) {
    const int w = glyph->Width();
    const int h = glyph->Height();
    // A glyph at least as wide as the button starts at 0 instead of a negative offset. In a button
    // 20 wide, a 16-pixel glyph starts at 2, or at 3 while pressed.
    const int x = w < Width() ? (Width() - w) / 2 : 0;
    const int y = h < Height() ? (Height() - h) / 2 : 0;
    glyph->SetTransparent(true);
    canvas->Draw(x + shift, y + shift, glyph);
  }
  const std::string caption = Caption();
  if (!caption.empty()) {
    canvas->SetFont(Font());
    canvas->Brush()->SetStyle(fw::bsClear);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    OffsetRect(&rect, shift, shift);
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}

TAsgEditButton::TAsgEditButton(fw::TComponent* AOwner) : fw::TWinControl(AOwner) {
  SetBoundsFields(0, 0, 20, 25);
  controlStyle_.Include(fw::csOpaque).Exclude(fw::csAcceptsControls);
  SetTabStop(false);
  // The button is created with this control as its owner, which is what Part relies on to find its
  // way back.
  button_ = fw::Create<TVxSpeedButton>(this);
  button_->SetParent(this);
  button_->SetVisible(true);
  button_->SetEnabled(true);
  button_->SetCaption("");
  FillWithButton();
}

void TAsgEditButton::FillWithButton() {
  // The pointer is null once Notification has seen the button removed, and a resize can still come
  // after that.
  if (button_ != nullptr) button_->SetBounds(0, 0, Width(), Height());
}

void TAsgEditButton::Resize() {
  fw::TWinControl::Resize();
  FillWithButton();
}

void TAsgEditButton::Loaded() {
  fw::TWinControl::Loaded();
  FillWithButton();
}

void TAsgEditButton::SetNumGlyphs(int value) {
  // Zero and negative counts are stored as 1.
  numGlyphs_ = value < 1 ? 1 : value;
  button_->Invalidate();
}

void TAsgEditButton::SetButtonCaption(const std::string& value) {
  button_->SetCaption(value);
  button_->Invalidate();
}

void TAsgEditButton::SetFocusControl(fw::TWinControl* value) {
  focusControl_ = value;
  // Asks to be told when that control is destroyed, so Notification can clear the pointer. A
  // control set earlier may still report its removal, but it no longer matches focusControl_ and
  // changes nothing.
  if (value != nullptr) value->FreeNotification(this);
}

void TAsgEditButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TWinControl::Notification(AComponent, Operation);
  if (Operation != fw::opRemove) return;
  if (AComponent == focusControl_) focusControl_ = nullptr;
  if (AComponent == button_) button_ = nullptr;
}

void TAsgEditButton::ButtonMouseUp() {
  // The event runs before the focus moves, so a handler that changes FocusControl or TabStop
  // affects where the focus goes.
  FireEvent(Completed(), OnClick, this);
  if (focusControl_ != nullptr && focusControl_->TabStop() && focusControl_->CanFocus() && !focusControl_->Focused()) {
    focusControl_->SetFocus();
  } else if (TabStop() && CanFocus()) {
    SetFocus();
  }
}

}  // namespace ui
