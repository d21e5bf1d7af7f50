/*
 * Runs a push button that draws its own face, from mouse and key messages to the click. Mouse and
 * focus changes set flags and ask for a repaint, and DrawButton picks the colours from them.
 * Mouse, Enter, Space and accelerator clicks meet in Click, which passes on the modal result and
 * may close the linked pop-up. A short timer runs while the button is hot, to notice a cursor that
 * left without a message.
 */
#include "ui/dropdown/base/vx_button.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "framework/controls/accelerators.h"
#include "framework/controls/find_vcl_window.h"
#include "framework/forms/form.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/services/cursorpos.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// Results that close the pop-up (all but none and retry), and those of them that cancel.
bool ClosesPopup(fw::TModalResult Result) {
  // The second part is a range by value: a result placed between mrIgnore and mrYesToAll closes
  // the pop-up as well.
  return Result == fw::mrOk || Result == fw::mrCancel || Result == fw::mrAbort ||
         (Result >= fw::mrIgnore && Result <= fw::mrYesToAll);
}

bool Cancels(fw::TModalResult Result) {
  return Result == fw::mrCancel || Result == fw::mrAbort || Result == fw::mrIgnore || Result == fw::mrNo ||
         Result == fw::mrNoToAll;
}

}  // namespace

TVxButton::TVxButton(fw::TComponent* AOwner) : fw::TCustomControl(AOwner) {
  SetBounds(0, 0, 23, 22);
  // Replaces the whole style set of the base class. Capturing the mouse makes MouseUp arrive even
  // when the button is released outside.
  controlStyle_ = fw::TControlStyle{fw::csCaptureMouse, fw::csClickEvents, fw::csDoubleClicks};
  SetParentFont(true);
  Font()->SetName("Tahoma");
  SetShowHint(false);
  SetDoubleBuffered(true);
  unHotTimer_ = fw::Create<fw::TTimer>(this);
  // Off until MouseEntered starts it; MouseLeft or a tick with the cursor outside stops it again.
  unHotTimer_->SetEnabled(false);
  unHotTimer_->SetInterval(1);
  unHotTimer_->OnTimer = [this](fw::TObject*) { UnHotTimerTick(); };
}

void TVxButton::SetImages(fw::TCustomImageList* Value) {
  if (images_ == Value) return;
  images_ = Value;
  // Needed for Notification to clear the pointer when the list is destroyed. A list replaced
  // earlier may still notify, but it no longer equals images_ and is ignored.
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TCustomControl::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == images_) images_ = nullptr;
}

void TVxButton::AutoSizeToContent() {
  if (appearance_ == nullptr) return;
  // Measuring on the screen's DC works before the button has a window of its own.
  const fw::WindowDC screen(nullptr);
  fw::TCanvas canvas;
  canvas.SetHandle(screen.Get());
  canvas.SetFont(appearance_->Font());
  SIZE size{};
  dropdown::GetTextSize(&canvas, Caption(), size);
  // The DC belongs to screen, so the canvas lets go of it before it is released.
  canvas.SetHandle(nullptr);
  // Width and height are each the larger of caption and image, not their sum: a 40 x 13 caption
  // with a 16 x 16 image gives a button of 48 x 20.
  if (images_ != nullptr && imageIndex_ >= 0) {
    size.cx = std::max<LONG>(size.cx, images_->Width());
    size.cy = std::max<LONG>(size.cy, images_->Height());
  }
  SetBounds(Left(), Top(), size.cx + 8, size.cy + 4);
}

// ---- painting ----

void TVxButton::DrawButton(fw::TCanvas* ACanvas) {
  if (appearance_ == nullptr) return;
  const TVxButtonAppearance& a = *appearance_;
  fw::TColor from = a.Color();
  fw::TColor to = a.ColorTo();
  fw::TColor border = a.BorderColor();
  // The order sets the priority: disabled beats pressed, and pressed beats hot. Keyboard focus
  // gives the hot colours too; HandleAllocated is asked first so that painting elsewhere doesn't
  // create the window.
  if (!Enabled()) {
    from = a.ColorDisabled();
    to = a.ColorDisabledTo();
    border = a.BorderColorDisabled();
  } else if (pressedInside_ && mouseInside_) {
    from = to = a.ColorDown();
    border = a.BorderColorDown();
  } else if (mouseInside_ || (HandleAllocated() && GetFocus() == Handle())) {
    from = to = a.ColorHot();
    border = a.BorderColorHot();
  }
  const fw::TRect r = ClientRect();
  dropdown::DrawFilledRect(ACanvas, r, from, a.Gradient(), 1, border, to);
  ACanvas->Brush()->SetStyle(fw::bsClear);
  ACanvas->SetFont(appearance_->Font());
  dropdown::DrawImageText(ACanvas, r, Caption(), imageIndex_, images_);
}

void TVxButton::Paint() {
  // Enabled may have changed since the last paint, so state_ is brought into line here, and a
  // press under way is dropped when the button is disabled.
  if (Enabled() && state_ == TState::Disabled) state_ = TState::Up;
  if (!Enabled()) {
    state_ = TState::Disabled;
    tracking_ = false;
  }
  PaintParentBackground();
  DrawButton(Canvas());
}

// The parent paints itself into this button's DC, moved so that the part under the button lands on it.
void TVxButton::PaintParentBackground() {
  fw::TWinControl* parent = Parent();
  if (parent == nullptr) return;
  const HDC dc = Canvas()->Handle();
  const fw::TRect client = ClientRect();
  // Clipping keeps the parent from painting outside the button. SelectClipRgn copies the region,
  // so clip may free its own afterwards.
  const fw::GdiObject<HRGN> clip(CreateRectRgn(client.Left, client.Top, client.Right, client.Bottom));
  SelectClipRgn(dc, clip.Get());
  const int saved = SaveDC(dc);
  POINT origin{};
  GetWindowOrgEx(dc, &origin);
  // With the button at 30, 4 and an origin of 0, 0, the origin becomes 30, 4, so the parent's
  // pixel 30, 4 lands on the button's top-left corner. RestoreDC undoes this along with whatever
  // the parent changed in the DC.
  SetWindowOrgEx(dc, origin.x + Left(), origin.y + Top(), nullptr);
  parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  RestoreDC(dc, saved);
  SelectClipRgn(dc, nullptr);
}

// ---- mouse ----

void TVxButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  if (Button == fw::mbLeft && Enabled()) {
    pressedInside_ = true;
    state_ = TState::Down;
    Invalidate();
    // While tracking_ is set, MouseMove only switches state_ between Down and Up and doesn't look
    // for the control under the cursor.
    tracking_ = true;
  }
  fw::TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TVxButton::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseMove(Shift, X, Y);
  if (tracking_) {
    // The bottom row counts as inside.
    const bool inside = X >= 0 && X <= ClientWidth() - 1 && Y >= 0 && Y <= ClientHeight();
    const TState state = inside ? TState::Down : TState::Up;
    if (state != state_) {
      state_ = state;
      Invalidate();
    }
  } else if (!mouseInside_) {
    CheckControlUnderCursor();
  }
}

void TVxButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseUp(Button, Shift, X, Y);
  pressedInside_ = false;
  Invalidate();
  if (!tracking_) return;
  tracking_ = false;
  state_ = TState::Up;
  // Enter and leave messages may have been missed during the capture, so the hot mark is cleared
  // and worked out afresh from the real cursor position.
  mouseInside_ = false;
  if (ClientRect().Contains(fw::TPoint{X, Y})) Invalidate();
  CheckControlUnderCursor();
}

void TVxButton::CheckControlUnderCursor() {
  const POINT cursor = fw::CursorPos();
  if (fw::FindVCLWindow(fw::TPoint{cursor.x, cursor.y}) == this) {
    // LParam names this button, so Dispatch takes the message as its own and calls MouseEntered or
    // MouseLeft.
    Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(this));
  } else {
    Perform(fw::CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this));
  }
}

void TVxButton::MouseEntered() {
  mouseInside_ = true;
  // The flag changes in any case, but a disabled button looks the same hot or not and needs no
  // repaint.
  if (Enabled()) Invalidate();
  unHotTimer_->SetEnabled(true);
}

void TVxButton::MouseLeft() {
  unHotTimer_->SetEnabled(false);
  mouseInside_ = false;
  if (Enabled()) Invalidate();
}

void TVxButton::UnHotTimerTick() {
  const POINT cursor = fw::CursorPos();
  if (ClientRect().Contains(ScreenToClient(fw::TPoint{cursor.x, cursor.y}))) return;
  unHotTimer_->SetEnabled(false);
  mouseInside_ = false;
  if (Enabled()) Invalidate();
}

// ---- keys and clicks ----

void TVxButton::KeyboardClick() {
  state_ = TState::Down;
  Invalidate();
  // The flag is set around Click so that it skips the inherited click; state_ stays Down until
  // WM_KEYUP.
  const FlagScope internal(internalClick_);
  Click();
}

void TVxButton::Click() {
  // The form has its modal result before the pop-up closes, so code run by the closing can already
  // read it.
  if (fw::TCustomForm* form = fw::GetParentForm(this)) form->SetModalResult(modalResult_);
  if (dropDown_ != nullptr && ClosesPopup(modalResult_)) dropDown_->HideDropDown(Cancels(modalResult_));
  if (!internalClick_) fw::TCustomControl::Click();
}

void TVxButton::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
      // One click per press, as the key goes down: the held key's repeats click no more.
      if ((Message.WParam == VK_RETURN || Message.WParam == VK_SPACE) &&
          KeyPresses().Held(static_cast<WORD>(Message.WParam)) && !KeyPresses().Repeating()) {
        KeyboardClick();
      }
      break;
    case WM_KEYUP:
      if (Message.WParam == VK_RETURN || Message.WParam == VK_SPACE) state_ = TState::Up;
      break;
    case fw::CM_DIALOGCHAR:
      if (Enabled() && fw::IsAccel(Message.WParam, Caption())) {
        if (!fw::IsAutoRepeat(Message.LParam)) Click();
        // A held accelerator's repeats are answered as handled too, so they don't travel on to
        // other controls.
        Message.Result = 1;
        return;
      }
      break;
    case fw::CM_ENABLEDCHANGED:
    case fw::CM_FOCUSCHANGED:
      // The base class goes first; the repaint follows because the colours depend on both Enabled
      // and focus.
      fw::TCustomControl::Dispatch(Message);
      Invalidate();
      return;
    case fw::CM_TEXTCHANGED:
      DefaultHandler(Message);
      return;
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      fw::TCustomControl::Dispatch(Message);
      if (Message.LParam == 0 || reinterpret_cast<fw::TControl*>(Message.LParam) == this) {
        Message.Msg == fw::CM_MOUSEENTER ? MouseEntered() : MouseLeft();
      }
      return;
    case WM_ERASEBKGND:
      Message.Result = 1;
      break;
    default:
      break;
  }
  fw::TCustomControl::Dispatch(Message);
}

}  // namespace ui
