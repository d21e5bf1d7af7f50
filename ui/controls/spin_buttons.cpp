/*
 * Turns mouse presses, timer ticks and keys into the up and down events of a two-button spin
 * control. Whatever the source, a step runs through a button's Click to
 * TAsgSpinButton::ButtonClick, which raises OnUpClick or OnDownClick. A press also goes from the
 * button to its owner's ButtonMouseDown, which settles the keyboard focus. AdjustSize lays out the
 * two buttons whenever the bounds or the direction change, so both must exist before it can do its
 * work. A button paints itself from colours, flags and focus state that the owner holds or sets.
 */
#include "ui/controls/spin_buttons.h"

#include <algorithm>

#include "framework/controls/messages.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/messaging/timer.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/theme_library.h"

namespace ui {

namespace {

// The smallest widths AdjustSize allows for the two directions; SetDirection also resets the
// control to them.
constexpr int kMinVerticalWidth = 15;
constexpr int kMinHorizontalWidth = 20;
constexpr char kUpGlyph[] = "AsgSpinUp";
constexpr char kDownGlyph[] = "AsgSpinDown";

// The filled arrow of a coloured button, its corners relative to the button's top-left.
void ColouredArrow(HDC dc, int x, int y, TVxTimerSpeedButton::TArrow arrow) {
  // The offsets are fixed and do not grow with the button. For a left arrow at (0, 0) the tip is
  // (3, 7), between (5, 5) and (5, 9).
  POINT p[3]{};
  switch (arrow) {
    case TVxTimerSpeedButton::arLeft: p[0] = {x + 5, y + 5}; p[1] = {x + 3, y + 7}; p[2] = {x + 5, y + 9}; break;
    case TVxTimerSpeedButton::arRight: p[0] = {x + 3, y + 5}; p[1] = {x + 5, y + 7}; p[2] = {x + 3, y + 9}; break;
    case TVxTimerSpeedButton::arUp: p[0] = {x + 4, y + 4}; p[1] = {x + 8, y + 4}; p[2] = {x + 6, y + 2}; break;
    case TVxTimerSpeedButton::arDown: p[0] = {x + 4, y + 2}; p[1] = {x + 8, y + 2}; p[2] = {x + 6, y + 4}; break;
  }
  // Stock objects must not be owned or deleted by the caller, so no GdiObject wraps them.
  fw::SelectedObject brush(dc, GetStockObject(BLACK_BRUSH));
  fw::SelectedObject pen(dc, GetStockObject(BLACK_PEN));
  Polygon(dc, p, 3);
}

// Part numbers of the "spin" theme class. Right is 3 and left is 4 because the horizontal control
// uses right for its up button and left for its down button.
int ThemePart(TVxTimerSpeedButton::TArrow arrow) {
  switch (arrow) {
    case TVxTimerSpeedButton::arLeft: return 4;
    case TVxTimerSpeedButton::arRight: return 3;
    case TVxTimerSpeedButton::arUp: return 1;
    case TVxTimerSpeedButton::arDown: return 2;
  }
  return 1;
}

}  // namespace

// ---- TVxTimerSpeedButton ----------------------------------------------------------------------------

TVxTimerSpeedButton::TVxTimerSpeedButton(fw::TComponent* AOwner) : fw::TSpeedButton(AOwner) {}

// The name hides the framework's Owner, hence the qualified call. The cast gives nullptr for a
// button owned by something else, so callers test the result and such a button still works without
// a spin control.
TAsgSpinButton* TVxTimerSpeedButton::Owner() const { return dynamic_cast<TAsgSpinButton*>(fw::TComponent::Owner()); }

void TVxTimerSpeedButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TSpeedButton::MouseDown(Button, Shift, X, Y);
  // Told of a press with any mouse button, whereas the repeat below starts for the left one alone.
  if (TAsgSpinButton* spin = Owner()) spin->ButtonMouseDown(this);
  if (AllowTimer && Button == fw::mbLeft) {
    if (repeatTimer_ == nullptr) {
      repeatTimer_ = fw::Create<fw::TTimer>(this);
      repeatTimer_->SetEnabled(false);
      repeatTimer_->OnTimer = [this](fw::TObject* Sender) { TimerExpired(Sender); };
    }
    // Set again at each press because TimerExpired has left the interval at the short pause.
    repeatTimer_->SetInterval(kInitRepeatPause);
    repeatTimer_->SetEnabled(true);
  }
  if (Parent() != nullptr) Parent()->Invalidate();
}

void TVxTimerSpeedButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TSpeedButton::MouseUp(Button, Shift, X, Y);
  // The timer is still nullptr if AllowTimer was off or no left press has come yet.
  if (repeatTimer_ != nullptr) repeatTimer_->SetEnabled(false);
  if (Parent() != nullptr) Parent()->Invalidate();
}

// The first tick shortens the interval for those that follow: a button held for 750 ms is clicked
// at about 400, 500, 600 and 700 ms.
void TVxTimerSpeedButton::TimerExpired(fw::TObject*) {
  repeatTimer_->SetInterval(kRepeatPause);
  // A tick that finds the button raised or the capture lost is dropped, but the timer runs on, so
  // clicking resumes once both conditions hold again.
  if (!Sunken() || !MouseCapture()) return;
  try {
    Click();
  } catch (...) {
    // Without this a failing handler would be called again 100 ms later, and again after that,
    // while its error is still being reported.
    repeatTimer_->SetEnabled(false);
    throw;
  }
}

void TVxTimerSpeedButton::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_MOUSEENTER || Message.Msg == fw::CM_MOUSELEAVE) {
    // Paint picks the hot look from this flag, so a change needs a repaint. The message still goes
    // on to the base class.
    mouseOver_ = Message.Msg == fw::CM_MOUSEENTER;
    Invalidate();
  }
  fw::TSpeedButton::Dispatch(Message);
}

// Tries the looks in order: the owner's colours, the system theme, the classic scroll arrow for
// left and right, and last the base class, which is left to draw the up and down buttons.
void TVxTimerSpeedButton::Paint() {
  fw::TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  RECT r = ClientRect().ToRECT();
  TAsgSpinButton* spin = Owner();
  if (spin != nullptr && spin->ButtonColor != fw::clNone) {
    // Pressed wins over hot. A hot or down colour left at clNone falls back to ButtonColor on the
    // next line.
    const fw::TColor face = Sunken() ? spin->ButtonColorDown : mouseOver_ ? spin->ButtonColorHot : spin->ButtonColor;
    const COLORREF rgb = fw::ColorToRGB(face != fw::clNone ? face : spin->ButtonColor);
    fw::GdiObject<HBRUSH> brush(CreateSolidBrush(rgb));
    // The pen has the brush's colour, so Rectangle draws no visible outline.
    fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, rgb));
    {
      // The inner block ends both selections before the brush and pen are destroyed, since GDI
      // does not delete an object that is still selected into a device context.
      fw::SelectedObject selectedBrush(dc, brush.Get());
      fw::SelectedObject selectedPen(dc, pen.Get());
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    ColouredArrow(dc, r.left, r.top, Arrow);
    return;
  }
  // The theme functions are pointers that may be null. The theme is opened for the parent's
  // window, so that must exist; if no theme opens, the classic drawing below takes over.
  if (IsWinXP && ThemeLib.OpenThemeData && ThemeLib.DrawThemeBackground && ThemeLib.CloseThemeData &&
      Parent() != nullptr && Parent()->HandleAllocated()) {
    if (HTHEME theme = ThemeLib.OpenThemeData(Parent()->Handle(), L"spin")) {
      const int state = Sunken() ? 3 : mouseOver_ ? 2 : 1;
      ThemeLib.DrawThemeBackground(theme, dc, ThemePart(Arrow), state, &r, nullptr);
      ThemeLib.CloseThemeData(theme);
      return;
    }
  }
  if (Arrow == arLeft || Arrow == arRight) {
    UINT flags = Arrow == arLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    if (Sunken()) flags |= DFCS_PUSHED;
    if (Flat()) flags |= DFCS_FLAT;
    DrawFrameControl(dc, &r, DFC_SCROLL, flags);
    return;
  }
  fw::TSpeedButton::Paint();
}

// ---- TAsgSpinButton ---------------------------------------------------------------------------------

TAsgSpinButton::TAsgSpinButton(fw::TComponent* AOwner) : fw::TWinControl(AOwner) {
  controlStyle_.Exclude(fw::csAcceptsControls).Include(fw::csOpaque);
  // With TabStop off, SetFocusedButton returns early and ButtonMouseDown does not pull the focus
  // to this control.
  SetTabStop(false);
  SetBoundsFields(0, 0, kMinVerticalWidth, 25);
  upButton_ = MakeButton(TVxTimerSpeedButton::arUp);
  downButton_ = MakeButton(TVxTimerSpeedButton::arDown);
  focusedButton_ = upButton_;
  LoadGlyph(upButton_, kUpGlyph);
  LoadGlyph(downButton_, kDownGlyph);
  AdjustSize();
}

// The control is both owner and parent: TVxTimerSpeedButton::Owner finds it through the ownership,
// and the OnClick set here is the one path from a button to the control's events.
TVxTimerSpeedButton* TAsgSpinButton::MakeButton(TVxTimerSpeedButton::TArrow arrow) {
  auto* button = fw::Create<TVxTimerSpeedButton>(this);
  button->Arrow = arrow;
  button->AllowTimer = true;
  button->SetVisible(true);
  button->SetEnabled(true);
  button->OnClick = [this](fw::TObject* Sender) { ButtonClick(Sender); };
  button->SetParent(this);
  return button;
}

// Looks in the program's own module, so a picture stored in a DLL is not found. On failure the
// button keeps the glyph it had.
void TAsgSpinButton::LoadGlyph(TVxTimerSpeedButton* button, const char* resource) {
  fw::TBitmap glyph;
  try {
    glyph.LoadFromResourceName(GetModuleHandleA(nullptr), resource);
  } catch (...) {
    return;  // a program without the grid's pictures keeps plain buttons
  }
  button->SetGlyph(&glyph);
  button->Invalidate();
}

void TAsgSpinButton::SetUpGlyph(fw::TBitmap* value) {
  if (value == nullptr) {
    UpNumGlyphs = 1;
    LoadGlyph(upButton_, kUpGlyph);
  } else {
    upButton_->SetGlyph(value);
  }
}

void TAsgSpinButton::SetDownGlyph(fw::TBitmap* value) {
  if (value == nullptr) {
    DownNumGlyphs = 1;
    LoadGlyph(downButton_, kDownGlyph);
  } else {
    downButton_->SetGlyph(value);
  }
}

fw::TBitmap* TAsgSpinButton::UpGlyph() { return upButton_->Glyph(); }
fw::TBitmap* TAsgSpinButton::DownGlyph() { return downButton_->Glyph(); }

void TAsgSpinButton::SetFocusControl(fw::TWinControl* value) {
  focusControl_ = value;
  // Makes value report its destruction to Notification, which clears the pointer before
  // ButtonMouseDown could use it.
  if (value != nullptr) value->FreeNotification(this);
}

void TAsgSpinButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TWinControl::Notification(AComponent, Operation);
  if (Operation != fw::opRemove) return;
  // focusedButton_ is a second pointer to one of the two buttons, so a removed button may have to
  // be cleared in two places.
  if (AComponent == focusControl_) focusControl_ = nullptr;
  if (AComponent == upButton_) upButton_ = nullptr;
  if (AComponent == downButton_) downButton_ = nullptr;
  if (AComponent == focusedButton_) focusedButton_ = nullptr;
}

void TAsgSpinButton::SetIsWinXP(bool value) {
  isWinXP_ = value;
  upButton_->IsWinXP = value;
  downButton_->IsWinXP = value;
}

void TAsgSpinButton::SetFlat(bool value) {
  upButton_->SetFlat(value);
  downButton_->SetFlat(value);
}

// A button without csOpaque does not claim to cover its whole area, so what lies behind it is
// painted first.
void TAsgSpinButton::SetTransparent(bool value) {
  for (TVxTimerSpeedButton* button : {upButton_, downButton_}) {
    fw::TControlStyle style = button->ControlStyle();
    if (value) style.Exclude(fw::csOpaque);
    else style.Include(fw::csOpaque);
    button->SetControlStyle(style);
    button->Invalidate();
  }
}

void TAsgSpinButton::SetDirection(TSpinDirection value) {
  // Stored before the layout, because AdjustSize chooses minimum and arrangement by it. The width
  // is then reset to the new direction's minimum even if the control was wider.
  direction_ = value;
  if (HandleAllocated()) RecreateWnd();
  if (value == spHorizontal) {
    upButton_->Arrow = TVxTimerSpeedButton::arRight;
    downButton_->Arrow = TVxTimerSpeedButton::arLeft;
    SetWidth(kMinHorizontalWidth);
  } else {
    upButton_->Arrow = TVxTimerSpeedButton::arUp;
    downButton_->Arrow = TVxTimerSpeedButton::arDown;
    SetWidth(kMinVerticalWidth);
  }
  AdjustSize();
  upButton_->Invalidate();
  downButton_->Invalidate();
}

void TAsgSpinButton::AdjustSize() {
  // A button can be missing during construction or after Notification cleared it. The flag stops
  // the resizing below from entering the layout a second time.
  if (upButton_ == nullptr || downButton_ == nullptr || adjusting_) return;
  const FlagScope adjusting(adjusting_);
  const int minWidth = direction_ == spHorizontal ? kMinHorizontalWidth : kMinVerticalWidth;
  const int w = std::max(Width(), minWidth);
  const int h = Height();
  if (w != Width()) fw::TWinControl::SetBounds(Left(), Top(), w, h);
  if (direction_ == spVertical) {
    // The buttons overlap by one pixel so that their edges share a line, and the lower one takes
    // the odd pixel. Height 25 gives the upper rows 0 to 11 and the lower rows 11 to 24.
    const int half = h / 2;
    upButton_->SetBounds(0, 0, w, half);
    downButton_->SetBounds(0, half - 1, w, h - half + 1);
  } else {
    // Down stands on the left, matching its left arrow, with one pixel between the two: width 21
    // gives down columns 0 to 9 and up columns 11 to 20.
    const int half = w / 2;
    downButton_->SetBounds(0, 0, half, h);
    upButton_->SetBounds(half + 1, 0, half, h);
  }
}

void TAsgSpinButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  fw::TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  AdjustSize();
}

void TAsgSpinButton::Loaded() {
  fw::TWinControl::Loaded();
  AdjustSize();
}

void TAsgSpinButton::ButtonClick(fw::TObject* Sender) {
  if (Sender == upButton_) {
    FireEvent(Completed(), OnUpClick, this);
  } else if (Sender == downButton_) {
    FireEvent(Completed(), OnDownClick, this);
  }
}

void TAsgSpinButton::ButtonMouseDown(TVxTimerSpeedButton* button) {
  SetFocusedButton(button);
  // The linked control comes first, so that a click on an arrow leaves the user in the edit. If it
  // already has the focus the second branch is tested, and this control's TabStop decides.
  if (focusControl_ != nullptr && focusControl_->TabStop() && focusControl_->CanFocus() && !focusControl_->Focused()) {
    focusControl_->SetFocus();
  } else if (TabStop() && CanFocus() && !Focused()) {
    SetFocus();
  }
}

void TAsgSpinButton::SetFocusedButton(TVxTimerSpeedButton* value) {
  if (value == focusedButton_ || !TabStop() || !CanFocus()) return;
  const bool focused = Focused();
  if (focusedButton_ != nullptr) focusedButton_->FocusRect = false;
  focusedButton_ = value;
  // Without the focus no rectangle is shown yet; WM_SETFOCUS in Dispatch switches it on later for
  // the button remembered here.
  if (focused) {
    focusedButton_->FocusRect = true;
    Invalidate();
  }
}

void TAsgSpinButton::KeyDown(WORD& Key, fw::TShiftState Shift) {
  fw::TWinControl::KeyDown(Key, Shift);
  switch (Key) {
    case VK_SPACE:
      // Once per press, as it goes down; the arrows below step at each repeat too.
      if (focusedButton_ != nullptr && !KeyPresses().Repeating()) focusedButton_->Click();
      break;
    case VK_UP:
      SetFocusedButton(upButton_);
      // Clicks even when SetFocusedButton returned early, so the arrows work whichever button is
      // marked.
      upButton_->Click();
      break;
    case VK_DOWN:
      SetFocusedButton(downButton_);
      downButton_->Click();
      break;
    default:
      break;
  }
}

void TAsgSpinButton::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // Asks a dialog to leave the arrow keys to this control instead of moving the focus with
      // them; KeyDown would not see them otherwise.
      Message.Result = DLGC_WANTARROWS;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      fw::TWinControl::Dispatch(Message);
      if (focusedButton_ != nullptr) {
        focusedButton_->FocusRect = Message.Msg == WM_SETFOCUS;
        focusedButton_->Invalidate();
      }
      return;
    default:
      break;
  }
  fw::TWinControl::Dispatch(Message);
}

}  // namespace ui
