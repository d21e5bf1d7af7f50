/*
 * Paints a combo box flat and keeps its look in step with mouse, focus and enabled state. Dispatch
 * is the hub: WM_PAINT goes to PaintFlat, which fills the client area and draws the button, and
 * PaintFrames then draws the borders on the window's own device context. Mouse and focus messages
 * repaint just the frames, which read mouseInControl_ and ActiveControl at that moment. Messages
 * of the edit part take a separate way through ComboWndProc, so its keys reach the combo's KeyDown
 * and KeyUp.
 */
#include "ui/dropdown/unicode/uni_flat_combo.h"

#include <optional>

#include "framework/forms/screen.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/services/keystate.h"
#include "ui/controls/combo_edit_part.h"
#include "ui/foundation/theme_library.h"

namespace ui {

namespace {

constexpr int kMinButtonWidth = 14;
constexpr int kMaxButtonWidth = 32;
constexpr int kThemeDropButton = 1;  // CP_DROPDOWNBUTTON
constexpr int kThemeNormal = 1;      // CBXS_NORMAL
constexpr int kThemePressed = 3;     // CBXS_PRESSED

// The brush lives in a GdiObject, so it is released on return, after FrameRect has used it.
void FrameIn(HDC dc, const RECT& rect, fw::TColor color) {
  const fw::GdiObject<HBRUSH> brush(CreateSolidBrush(fw::ColorToRGB(color)));
  FrameRect(dc, &rect, brush.Get());
}

}  // namespace

// The saved colours start as the control's own, so EnabledChanged has values to restore from the
// beginning. The button is four pixels wider than a system scroll bar.
TASGUniCustomCombo::TASGUniCustomCombo(fw::TComponent* AOwner)
    : TCustomUNIComboBox(AOwner),
      savedColor_(Color()),
      savedParentColor_(ParentColor()),
      buttonWidth_(GetSystemMetrics(SM_CXVSCROLL) + 4) {}

void TASGUniCustomCombo::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  SetCtl3D(!value);
  Invalidate();
}

void TASGUniCustomCombo::SetEtched(bool value) {
  if (etched_ == value) return;
  etched_ = value;
  Invalidate();
}

void TASGUniCustomCombo::SetButtonWidth(int value) {
  if (value < kMinButtonWidth || value > kMaxButtonWidth) return;
  buttonWidth_ = value;
  Invalidate();
}

// The value is kept even without a window; CreateWnd sends it when one is made.
void TASGUniCustomCombo::SetDropWidth(int value) {
  dropWidth_ = value;
  if (value > 0 && HandleAllocated()) SendMessageW(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(value), 0);
}

void TASGUniCustomCombo::CreateWnd() {
  TCustomUNIComboBox::CreateWnd();
  // A width set before there was a window reaches the new one.
  if (dropWidth_ > 0) SendMessageW(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(dropWidth_), 0);
}

bool TASGUniCustomCombo::ActiveControl() const { return fw::Screen != nullptr && fw::Screen->ActiveControl() == this; }

// The highlight needs focusBorder_ as well as the mouse or the focus, and is not shown in the
// designer.
bool TASGUniCustomCombo::FrameHighlighted() {
  return !ComponentState().Contains(fw::csDesigning) && (mouseInControl_ || ActiveControl()) && focusBorder_;
}

bool TASGUniCustomCombo::ButtonHighlighted() {
  if (ComponentState().Contains(fw::csDesigning)) return Enabled();
  return mouseInControl_ || ActiveControl();
}

// Drawing on a GetWindowDC context starts at the window's top left corner, not the screen's, so
// the screen rectangle is moved to 0,0. A window from 300,200 to 400,224 gives 0,0,100,24.
RECT TASGUniCustomCombo::WindowRectAtOrigin() const {
  RECT window{};
  GetWindowRect(const_cast<TASGUniCustomCombo*>(this)->Handle(), &window);
  return RECT{0, 0, window.right - window.left, window.bottom - window.top};
}

void TASGUniCustomCombo::PaintFrames() {
  if (!HandleAllocated()) return;
  const HWND window = Handle();
  HDC dc = GetWindowDC(window);
  if (dc == nullptr) return;
  const RECT rect = WindowRectAtOrigin();
  PaintControlFrame(dc, rect, FrameHighlighted());
  if (Style() != fw::csSimple) PaintButtonFrame(dc, rect);
  ReleaseDC(window, dc);
}

// Both branches paint three nested one-pixel rings. For a 100 by 24 window they start at 0,0, then
// 1,1, then 2,2. BF_ADJUST makes DrawEdge shrink Rect past the edge it drew, which is why the
// highlighted branch needs no InflateRect of its own before the second ring.
void TASGUniCustomCombo::PaintControlFrame(HDC DC, RECT Rect, bool Highlighted) {
  if (Highlighted) {
    DrawEdge(DC, &Rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    FrameIn(DC, Rect, fw::clBtnFace);
  } else {
    const fw::TColor parent = Parent() != nullptr ? Parent()->Brush()->Color() : Color();
    FrameIn(DC, Rect, parent);
    InflateRect(&Rect, -1, -1);
    FrameIn(DC, Rect, parent);
  }
  InflateRect(&Rect, -1, -1);
  FrameIn(DC, Rect, Color());
}

void TASGUniCustomCombo::PaintButtonFrame(HDC DC, RECT Rect) {
  const fw::TRect client = ClientRect();
  // Keeps the inside of the button, already drawn by DrawButton, from being painted over by the
  // edge or the fill. With a client area of 100 by 24 and a button width of 21, the protected part
  // runs from 83 to 96 across and from 4 to 20 down.
  ExcludeClipRect(DC, client.Width() - buttonWidth_ + 4, 4, client.Width() - 4, client.Height() - 4);
  Rect.left = client.Width() - buttonWidth_ - 2;
  InflateRect(&Rect, -2, -2);
  if (ButtonHighlighted()) {
    // While the list is down the edge is drawn flat instead of raised.
    const UINT flags = BF_RECT | (DroppedDown() ? BF_FLAT : 0);
    DrawEdge(DC, &Rect, etched_ ? EDGE_ETCHED : EDGE_RAISED, flags);
  } else {
    const RECT fill{Rect.left, Rect.top + 1, Rect.right - 1, Rect.bottom - 1};
    FillRect(DC, &fill, GetSysColorBrush(COLOR_BTNFACE));
  }
  ExcludeClipRect(DC, Rect.left, Rect.top, Rect.right, Rect.bottom);
}

// Draws the themed button when IsWinXP is set and the theme opens, and the classic one otherwise.
// OpenThemeData may still return null with the library loaded, for instance when visual styles are
// off, and then control falls through to DrawFrameControl.
void TASGUniCustomCombo::DrawButton(HDC DC) {
  const fw::TRect client = ClientRect();
  RECT rect = WindowRectAtOrigin();
  rect.left = client.Width() - buttonWidth_;
  InflateRect(&rect, -1, -1);
  // Themed only while the theme library is there; without it the classic button stands in.
  if (isWinXP_ && ThemeLib.OpenThemeData != nullptr && ThemeLib.DrawThemeBackground != nullptr &&
      ThemeLib.CloseThemeData != nullptr) {
    if (HTHEME theme = ThemeLib.OpenThemeData(Handle(), L"combobox")) {
      // The pressed look follows the physical mouse buttons, wherever the pointer is.
      const bool mouseDown =
          (fw::AsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || (fw::AsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
      ThemeLib.DrawThemeBackground(theme, DC, kThemeDropButton, mouseDown ? kThemePressed : kThemeNormal, &rect,
                                   nullptr);
      ThemeLib.CloseThemeData(theme);
      return;
    }
  }
  DrawFrameControl(DC, &rect, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_FLAT);
  // Takes the button's strip out of the clip region, so the PaintWindow call that follows in
  // PaintFlat cannot draw over it.
  ExcludeClipRect(DC, client.Width() - buttonWidth_ - 4, 0, client.Width() + 2, client.Height());
}

// A device context in WParam is the caller's and is drawn on directly; a paint session is opened
// only without one. The inner block ends that session before PaintFrames gets its own window
// context.
void TASGUniCustomCombo::PaintFlat(fw::TMessage& Message) {
  const auto given = reinterpret_cast<HDC>(Message.WParam);
  {
    std::optional<fw::PaintSession> session;
    if (given == nullptr) session.emplace(Handle());
    const HDC dc = given != nullptr ? given : session->DC();
    if (Style() != fw::csSimple) {
      const RECT client = ClientRect().ToRECT();
      FillRect(dc, &client, Brush()->Handle());
      DrawButton(dc);
    }
    PaintWindow(dc);
  }
  PaintFrames();
}

void TASGUniCustomCombo::EnabledChanged() {
  if (!flat_) return;
  if (Enabled()) {
    SetParentColor(savedParentColor_);
    SetColor(savedColor_);
  } else {
    // Both values are saved before ParentColor is turned on, since that replaces the colour.
    savedParentColor_ = ParentColor();
    savedColor_ = Color();
    SetParentColor(true);
  }
}

void TASGUniCustomCombo::ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) {
  // The combo's own key handling below is part of the key's one change.
  AsOneChange(Message.Msg, [&] { RouteChildMessage(Message, ChildWindow, ChildProc); });
}

// Only messages of the edit part are offered to RouteEditPartMessage, with the combo's key
// handling and the inherited procedure as callbacks. When it returns true the message is done;
// otherwise, and for other child windows, the inherited procedure gets it here.
void TASGUniCustomCombo::RouteChildMessage(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) {
  if (ChildWindow != nullptr && ChildWindow == EditHandle()) {
    // The edit part holds the combo's focus and its keys go through the combo's own handling.
    const auto handle = [this](WORD& key, bool down) {
      if (down) {
        KeyDown(key, fw::KeyboardShiftState());
      } else {
        KeyUp(key, fw::KeyboardShiftState());
      }
    };
    const auto base = [&] { TCustomUNIComboBox::ComboWndProc(Message, ChildWindow, ChildProc); };
    if (RouteEditPartMessage(this, Message, handle, base)) return;
  }
  TCustomUNIComboBox::ComboWndProc(Message, ChildWindow, ChildProc);
}

void TASGUniCustomCombo::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_KILLFOCUS:
      // Handing the focus on to the edit part keeps it inside the combo: no exit.
      if (ComboOwnsWindow(this, reinterpret_cast<HWND>(Message.WParam))) {
        DefaultHandler(Message);
        return;
      }
      break;
    case WM_PAINT:
      if (flat_) {
        PaintFlat(Message);
        return;
      }
      break;
    case WM_NCPAINT:
      // The inherited painting comes first, so that the flat frames end up on top of it.
      TCustomUNIComboBox::Dispatch(Message);
      if (flat_) PaintFrames();
      return;
    case fw::CM_ENTER:
    case fw::CM_EXIT:
      TCustomUNIComboBox::Dispatch(Message);
      if (!ComponentState().Contains(fw::csDesigning)) PaintFrames();
      return;
    case fw::CM_MOUSEENTER:
      TCustomUNIComboBox::Dispatch(Message);
      // Repaints only when the state really changes, so repeated enter messages cause no extra
      // drawing.
      if (!mouseInControl_ && Enabled()) {
        mouseInControl_ = true;
        PaintFrames();
      }
      if (autoFocus_ && CanFocus()) SetFocus();
      return;
    case fw::CM_MOUSELEAVE:
      TCustomUNIComboBox::Dispatch(Message);
      if (mouseInControl_ && Enabled()) {
        mouseInControl_ = false;
        PaintFrames();
      }
      return;
    case fw::CM_ENABLEDCHANGED:
      EnabledChanged();
      break;
    case fw::CN_COMMAND: {
      // The inherited handling runs first and may end the window, hence the HandleAllocated check
      // after it. The button's strip is then invalidated so that it is redrawn for the opened or
      // closed list; no erase is asked for.
      TCustomUNIComboBox::Dispatch(Message);
      const WORD code = HIWORD(Message.WParam);
      if ((code == CBN_DROPDOWN || code == CBN_CLOSEUP) && HandleAllocated()) {
        const fw::TRect client = ClientRect();
        const RECT button{client.Width() - buttonWidth_, 0, client.Width(), client.Height()};
        InvalidateRect(Handle(), &button, FALSE);
      }
      return;
    }
    default:
      break;
  }
  TCustomUNIComboBox::Dispatch(Message);
}

}  // namespace ui
