/*
 * Paints a check box with its caption and turns mouse, Space and accelerator input into toggles.
 * The input handlers record what is going on in pressed_, hot_, focused_ and mouseDown_ and
 * invalidate; Paint reads those fields together with state_ and draws background, box and caption
 * in that order. A press starts in MouseDown or KeyDown and ends in MouseUp, KeyUp or
 * KeyPressesGivenUp, of which the first two can toggle. Both kinds of press share pressed_, and
 * mouseDown_ tells them apart. backgroundValid_ guards the cached parent image and is cleared by a
 * change of bounds or of the transparency settings.
 */
#include "ui/grid/settings/grid_check_box.h"

#include <windowsx.h>

#include "framework/controls/accelerators.h"
#include "framework/controls/key_press_watch.h"
#include "framework/controls/messages.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/core/grid_platform.h"
#include "ui/grid/core/grid_unit.h"

namespace ui {

namespace {

// Wide enough for the box in either style: it lies within 15 pixels of its side.
constexpr int kBoxArea = 20;

}  // namespace

TVxCheckBox::TVxCheckBox(fw::TComponent* AOwner) : TCustomControl(AOwner) {
  SetBoundsFields(0, 0, 98, 20);
  // The control fires its click itself.
  controlStyle_ = fw::TControlStyle{fw::csCaptureMouse, fw::csDoubleClicks, fw::csSetCaption};
  SetCaption("TVxCheckBox");
  SetTabStop(true);
  const TWindowsVersion version = GridWindowsVersion();
  // True above 5.0: 5.1 and 6.0 count, 5.0 does not.
  winXP_ = version.Major > 5 || (version.Major == 5 && version.Minor > 0);
}

void TVxCheckBox::SetAlignment(fw::TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TVxCheckBox::SetButtonVertAlign(fw::TTextLayout value) {
  if (value == buttonVertAlign_) return;
  buttonVertAlign_ = value;
  Invalidate();
}

void TVxCheckBox::SetChecked(bool value) {
  // A grayed box set to false becomes unchecked; SetState does nothing for an equal value, but the
  // whole control is still invalidated below.
  SetState(value ? fw::cbChecked : fw::cbUnchecked);
  Invalidate();
}

void TVxCheckBox::SetState(fw::TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  InvalidateBox(kBoxArea);
}

void TVxCheckBox::SetEllipsis(bool value) {
  ellipsis_ = value;
  Invalidate();
}

void TVxCheckBox::SetTransparent(bool value) {
  transparent_ = value;
  backgroundValid_ = false;
  Invalidate();
}

void TVxCheckBox::SetTransparentCaching(bool value) {
  caching_ = value;
  backgroundValid_ = false;
}

void TVxCheckBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Compared before the base call takes over the new bounds; after it the move would go unnoticed
  // and the image of the former place would stay.
  if (ALeft != Left() || ATop != Top() || AWidth != Width() || AHeight != Height()) backgroundValid_ = false;
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TVxCheckBox::Toggle() {
  if (ReadOnly) return;
  // A grayed box does not count as Checked, so it turns checked; toggling never leads back to
  // grayed.
  SetChecked(!Checked());
}

bool TVxCheckBox::Themed() const { return VisualStylesInUse(); }

// The strip of the given width at the box's side, full height.
void TVxCheckBox::InvalidateBox(int size) {
  // Without a window there is nothing to repaint; the first paint reads the current fields anyway.
  if (!HandleAllocated()) return;
  const int width = ClientWidth();
  const RECT area = alignment_ == fw::taRightJustify ? RECT{width - size, 0, width, ClientHeight()}
                                                       : RECT{0, 0, size, ClientHeight()};
  ::InvalidateRect(Handle(), &area, TRUE);
}

fw::TRect TVxCheckBox::BoxRect() {
  const int width = ClientWidth();
  const int height = ClientHeight();
  const bool themed = Themed();
  const int size = themed ? 14 : 13;
  // At width 98 with the box at the right, the themed box spans 83 to 97 and the classic one 85 to
  // 98.
  const int x = alignment_ == fw::taRightJustify ? width - (themed ? 15 : 13) : 0;
  int y = 4;
  // At height 20 the centre gives 10 - 6 = 4, the same as the top; the bottom gives 6 themed and 3
  // classic.
  if (buttonVertAlign_ == fw::tlCenter) y = height / 2 - 6;
  if (buttonVertAlign_ == fw::tlBottom) y = height - (themed ? 14 : 17);
  return fw::Bounds(x, y, size, size);
}

void TVxCheckBox::PaintBackground(fw::TCanvas* canvas) {
  // With no parent there is no image to show through, so even a transparent box is filled with its
  // own colour.
  if (!transparent_ || Parent() == nullptr) {
    canvas->Brush()->SetStyle(fw::bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    return;
  }
  if (!caching_) {
    PaintParentImage(this, canvas->Handle());
    return;
  }
  // The bitmap gets the control's size before the parent paints into it; later paints copy it
  // until the flag is cleared.
  if (!backgroundValid_) {
    background_.SetSize(Width(), Height());
    PaintParentImage(this, background_.Canvas()->Handle());
    backgroundValid_ = true;
  }
  canvas->Draw(0, 0, &background_);
}

void TVxCheckBox::Paint() {
  fw::TCanvas* canvas = Canvas();
  PaintBackground(canvas);
  // The box.
  const fw::TRect box = BoxRect();
  RECT square = box.ToRECT();
  bool drawn = false;
  // The theme functions are pointers that may be null, and opening the theme may fail; either way
  // drawn stays false and the classic box below is used.
  if (Themed() && ThemeLib.OpenThemeData && ThemeLib.DrawThemeBackground && ThemeLib.CloseThemeData) {
    if (HTHEME theme = ThemeLib.OpenThemeData(Handle(), L"button")) {
      // Each check state starts a run of four ids: normal, hot, pressed, disabled. A checked box
      // under the mouse is 5 + 1 = 6, a disabled one 5 + 3 = 8. Disabled wins over pressed, and
      // pressed over hot.
      int stateId = state_ == fw::cbChecked ? 5 : (state_ == fw::cbGrayed ? 9 : 1);
      if (!Enabled()) {
        stateId += 3;
      } else if (pressed_) {
        stateId += 2;
      } else if (hot_) {
        stateId += 1;
      }
      ThemeLib.DrawThemeBackground(theme, canvas->Handle(), 3, stateId, &square, nullptr);
      ThemeLib.CloseThemeData(theme);
      drawn = true;
    }
  }
  if (!drawn) {
    UINT flags = DFCS_BUTTONCHECK;
    if (!Enabled() || state_ == fw::cbGrayed) flags |= DFCS_INACTIVE;
    if (state_ == fw::cbChecked) flags |= DFCS_CHECKED;
    ::DrawFrameControl(canvas->Handle(), &square, DFC_BUTTON, flags);
  }
  // The caption.
  fw::TRect r = ClientRect();
  if (alignment_ == fw::taRightJustify) {
    r.Right -= 9;
  } else {
    r.Left += 9;
  }
  r.Top += 4;
  // With the box at the left the caption starts at 9 + 6 = 15, one pixel past the themed box; with
  // the box at the right it starts at 6.
  r.Left += 6;
  canvas->SetFont(Font());
  canvas->Brush()->SetStyle(fw::bsClear);
  HDC dc = canvas->Handle();
  const std::string caption = Caption();
  // DT_NOPREFIX is left out, so an ampersand in the caption underlines the accelerator that
  // CM_DIALOGCHAR answers to.
  UINT flags = DT_LEFT | DT_TOP | DT_SINGLELINE;
  if (ellipsis_) flags |= DT_END_ELLIPSIS;
  ::SetBkMode(dc, TRANSPARENT);
  RECT text = r.ToRECT();
  if (!Enabled()) {
    // The white copy, one pixel right and down, has to be drawn first so that the grey text lies
    // on top and looks engraved.
    RECT raised{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::DrawTextA(dc, caption.c_str(), -1, &raised, flags);
    ::SetTextColor(dc, RGB(0x80, 0x80, 0x80));
  } else {
    ::SetTextColor(dc, fw::ColorToRGB(Font()->Color()));
  }
  ::DrawTextA(dc, caption.c_str(), -1, &text, flags);
  // DT_CALCRECT shrinks the rectangle to the text without drawing, so the focus frame hugs the
  // caption; an empty caption gets no frame.
  if (focused_ && !caption.empty()) {
    RECT measure = r.ToRECT();
    ::DrawTextA(dc, caption.c_str(), -1, &measure, flags | DT_CALCRECT);
    const RECT focus{measure.left - 2, measure.top, measure.right + 1, measure.bottom + 1};
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::DrawFocusRect(dc, &focus);
  }
}

void TVxCheckBox::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != fw::mbLeft) return;
  // Marks the press as the mouse's, which keeps KeyPressesGivenUp from ending it.
  mouseDown_ = true;
  if (!Focused() && CanFocus()) SetFocus();
  SetMouseCapture(true);
  pressed_ = true;
  if (winXP_) InvalidateBox(16);
}

void TVxCheckBox::MouseMove(fw::TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!MouseCapture()) return;
  const bool inside = ClientRect().Contains(fw::TPoint{X, Y});
  // Repaints just when the pointer crosses the edge: dragging out releases the box visibly,
  // dragging back presses it again.
  if (inside == pressed_) return;
  pressed_ = inside;
  InvalidateBox(16);
}

void TVxCheckBox::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (Button != fw::mbLeft) return;
  SetMouseCapture(false);
  pressed_ = false;
  const bool inside = ClientRect().Contains(fw::TPoint{X, Y});
  // The press must have begun here, still have the focus and end inside. Toggle comes before Click
  // so that a click handler sees the new state; with ReadOnly the click still fires.
  if (inside && Focused() && mouseDown_) {
    Toggle();
    Click();
  }
  mouseDown_ = false;
  InvalidateBox(16);
}

void TVxCheckBox::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Key == VK_SPACE) {
    // A Space that went down while another window had the focus presses nothing here.
    if (KeyPresses().Held(VK_SPACE)) {
      pressed_ = true;
      InvalidateBox(16);
    }
  } else if (Key == VK_RETURN && ReturnIsTab) {
    // The base handler sees Tab instead of Return, while the posted message sends a Tab through
    // the queue like a typed key.
    Key = VK_TAB;
    if (HandleAllocated()) ::PostMessageA(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
  TCustomControl::KeyDown(Key, Shift);
}

void TVxCheckBox::KeyUp(WORD& Key, fw::TShiftState Shift) {
  // If the press was given up meanwhile, pressed_ is already false and this release does nothing.
  if (Key == VK_SPACE && pressed_) {
    pressed_ = false;
    if (KeyPresses().ReleaseEndsPress()) {
      Toggle();
      Click();
    }
    InvalidateBox(16);
  }
  TCustomControl::KeyUp(Key, Shift);
}

// Escape, the focus leaving or the box disabled while Space holds it: the press ends without a toggle.
void TVxCheckBox::KeyPressesGivenUp() {
  if (!pressed_ || mouseDown_) return;
  pressed_ = false;
  InvalidateBox(16);
}

void TVxCheckBox::WndProc(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_ERASEBKGND:
      // PaintBackground covers the whole client area, so erasing first would only add flicker; the
      // result 1 reports it as done.
      if (transparent_) {
        Message.Result = 1;
        return;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      focused_ = Message.Msg == WM_SETFOCUS;
      Invalidate();
      break;
    case fw::CM_ENABLEDCHANGED:
    case fw::CM_TEXTCHANGED:
      Invalidate();
      break;
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      hot_ = Message.Msg == fw::CM_MOUSEENTER;
      InvalidateBox(16);
      break;
    case fw::CM_DIALOGCHAR:
      // A repeat is also reported as handled, so a held accelerator is not passed on; CanFocus
      // keeps a box that cannot take the focus from reacting.
      if (fw::IsAccel(Message.WParam, Caption()) && CanFocus()) {
        // The held accelerator's repeats toggle no more.
        if (!fw::IsAutoRepeat(Message.LParam)) Toggle();
        if (TabStop()) SetFocus();
        Message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TCustomControl::WndProc(Message);
}

}  // namespace ui
