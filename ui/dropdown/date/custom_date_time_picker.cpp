/*
 * Adds three behaviours to the native date-time control, all driven from WndProc. With Ctl3D off,
 * a flat frame is painted over the native border after the base has painted. With AutoTab on,
 * KeyPress saves the time and posts the shift-focus message; when that arrives, CheckAutoTab
 * compares the times and may post a Right arrow. From drop-down to close-up the window is on the
 * hidden-window watch, whose two messages lead to CloseCalendarWhenLeft.
 */
#include "ui/dropdown/date/custom_date_time_picker.h"

#include "framework/controls/messages.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/dropdown/core/hidden_window_watch.h"
#include "ui/dropdown/date/date_time_picker_module.h"
#include "ui/foundation/style_detection.h"

namespace ui {

namespace {
// The frame colour of a themed picker whose frame shows.
constexpr fw::TColor kThemedFrameColor = static_cast<fw::TColor>(0x00B99D7F);
}  // namespace

TCustomDateTimePicker::TCustomDateTimePicker(fw::TComponent* AOwner) : fw::TDateTimePicker(AOwner) {
  buttonWidth_ = GetSystemMetrics(SM_CXVSCROLL) + 2;
  SetDoubleBuffered(true);
  SetParentCtl3D(false);
  SetCtl3D(false);
  xpOrLater_ = IsWinXPOrLater();
  themed_ = IsVersion6OrLater("COMCTL32.DLL");
}

void TCustomDateTimePicker::SetAutoTab(bool value) { autoTab_ = value; }

void TCustomDateTimePicker::SetBorderStyle(fw::TFormBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  Invalidate();
}

// A bsNone frame is still drawn, only in the parent's colour; without a parent it falls through to
// the themed or the plain frame colour.
fw::TColor TCustomDateTimePicker::FramePenColor() {
  if (borderStyle_ == fw::bsNone && Parent() != nullptr) return Parent()->Brush()->Color();
  return themed_ ? kThemedFrameColor : frameColor_;
}

void TCustomDateTimePicker::DrawFlatFrame(bool NonClient) {
  if (!HandleAllocated()) return;
  fw::WholeWindowDC dc(Handle());
  if (dc.Get() == nullptr) return;
  const int w = Width();
  const int h = Height();
  fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, fw::ColorToRGB(FramePenColor())));
  {
    fw::SelectedObject selected(dc.Get(), pen.Get());
    // LineTo leaves out its end point. For a 100 x 20 control the bottom line runs from x 99 to x
    // 1, and the corner (0, 19) is already covered by this first line, which starts below the
    // window at y 20.
    MoveToEx(dc.Get(), 0, h, nullptr);
    LineTo(dc.Get(), 0, 0);
    LineTo(dc.Get(), w - 1, 0);
    LineTo(dc.Get(), w - 1, h - 1);
    LineTo(dc.Get(), 0, h - 1);
  }
  if (!NonClient || Parent() == nullptr) return;
  // The native sunken edge's inner top-left line, covered in the parent's colour (bsNone's pen already is).
  fw::GdiObject<HPEN> inner(CreatePen(PS_SOLID, 1, fw::ColorToRGB(Parent()->Brush()->Color())));
  fw::SelectedObject selected(dc.Get(), inner.Get());
  // Stays inside the outer frame: at 100 x 20 it runs up from (1, 18) and then right to x 98,
  // leaving the frame's column 99 untouched.
  MoveToEx(dc.Get(), 1, h - 2, nullptr);
  LineTo(dc.Get(), 1, 1);
  LineTo(dc.Get(), w - 1, 1);
}

void TCustomDateTimePicker::PostNextField() {
  if (HandleAllocated()) PostMessageA(Handle(), WM_KEYDOWN, VK_RIGHT, 0);
}

void TCustomDateTimePicker::PostShiftFocus() {
  const UINT message = DateTimePickerShiftFocusMessage();
  if (message != 0 && HandleAllocated()) PostMessageA(Handle(), message, 0, 0);
}

void TCustomDateTimePicker::KeyPress(char& Key) {
  // The old time has to be saved before the digit is handled, and the message posted after it, or
  // CheckAutoTab would compare the new time with itself. Only a time picker saves here; other keys
  // take the plain path.
  if (Key >= '0' && Key <= '9' && autoTab_) {
    if (Kind() == fw::dtkTime) fw::DecodeTime(DateTime(), savedHour_, savedMinute_, savedSecond_, savedMSec_);
    fw::TDateTimePicker::KeyPress(Key);
    PostShiftFocus();
    return;
  }
  fw::TDateTimePicker::KeyPress(Key);
}

// Milliseconds are decoded but not compared. With 10:05:00 saved and 10:07:00 now, the minute
// differs and the caret moves on; with equal times only a Filled field does so.
void TCustomDateTimePicker::CheckAutoTab() {
  if (Kind() != fw::dtkTime) return;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t msec = 0;
  fw::DecodeTime(DateTime(), hour, minute, second, msec);
  // A digit that changed nothing (a field typed over with the value it held) moves on too once it filled a field
  // that is not the last, where the keys' field is known.
  const bool changed = hour != savedHour_ || minute != savedMinute_ || second != savedSecond_;
  if (changed || TypedField() == TTypedField::Filled) PostNextField();
}

void TCustomDateTimePicker::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TDateTimePicker::MouseMove(Shift, X, Y);
  // With a width of 200 and a button width of 19 the button is hot for X from 182 to 199. The
  // repaint below happens only when this state flips, not on every mouse move.
  const bool hot = X > Width() - buttonWidth_ && X < Width();
  if (hot != buttonHot_) {
    buttonHot_ = hot;
    Invalidate();
  }
}

void TCustomDateTimePicker::CloseCalendarWhenLeft() {
  if (!HandleAllocated()) return;
  const HWND calendar = CalendarHandle();
  const HWND focus = GetFocus();
  // GetFocus returns null when no window of this thread has the focus; that counts as still here,
  // so it does not close the calendar by itself.
  const bool focusHere = focus == nullptr || focus == Handle() || IsChild(Handle(), focus) != FALSE ||
                         (calendar != nullptr && (focus == calendar || IsChild(calendar, focus) != FALSE));
  if (calendar != nullptr && IsWindowVisible(Handle()) != FALSE && focusHere) return;
  if (calendar != nullptr) {
    SendMessageA(Handle(), DTM_CLOSEMONTHCAL, 0, 0);
    // A system without the message: the calendar window is hidden as it is when it loses the focus.
    if (CalendarHandle() != nullptr) ShowWindow(calendar, SW_HIDE);
  }
  // Closed now, or closed earlier without a word: the watch ends.
  dropdown::StopWatchingHiddenWindows(Handle());
}

void TCustomDateTimePicker::WndProc(fw::TMessage& Message) {
  const UINT shiftFocus = DateTimePickerShiftFocusMessage();
  // There is no return here: the registered message still goes through the switch to the base
  // class.
  if (shiftFocus != 0 && Message.Msg == shiftFocus) CheckAutoTab();
  switch (Message.Msg) {
    case WM_NCPAINT:
      fw::TDateTimePicker::WndProc(Message);
      // The base paints its border first, so the flat frame has to be drawn afterwards to stay
      // visible.
      if (!Ctl3D()) {
        DrawFlatFrame(true);
        Message.Result = 0;
      }
      return;
    case WM_PAINT:
      fw::TDateTimePicker::WndProc(Message);
      if (!Ctl3D() && IsWinVistaOrLater()) DrawFlatFrame(false);
      return;
    case fw::CM_CTL3DCHANGED:
      fw::TDateTimePicker::WndProc(Message);
      Invalidate();
      return;
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      fw::TDateTimePicker::WndProc(Message);
      mouseInControl_ = Message.Msg == fw::CM_MOUSEENTER;
      // No mouse moves over the control follow once the mouse has left, so the hot state is
      // cleared here.
      if (!mouseInControl_) buttonHot_ = false;
      if (xpOrLater_) Invalidate();
      return;
    case fw::CM_ENTER:
    case fw::CM_EXIT:
      fw::TDateTimePicker::WndProc(Message);
      hasFocus_ = Message.Msg == fw::CM_ENTER;
      return;
    case fw::CN_NOTIFY: {
      // While the calendar is shown the control watches for its window being hidden with its form.
      const UINT code = reinterpret_cast<const NMHDR*>(Message.LParam)->code;
      if (code == DTN_DROPDOWN) dropdown::WatchHiddenWindows(Handle());
      if (code == DTN_CLOSEUP) dropdown::StopWatchingHiddenWindows(Handle());
      fw::TDateTimePicker::WndProc(Message);
      return;
    }
    case dropdown::kWindowHiddenMessage:
    case dropdown::kFocusMovedMessage:
      CloseCalendarWhenLeft();
      return;
    case WM_DESTROY:
      // Taken off the watch while the handle still exists; otherwise the hook would keep posting
      // to a destroyed window.
      dropdown::StopWatchingHiddenWindows(Handle());
      fw::TDateTimePicker::WndProc(Message);
      return;
    default:
      fw::TDateTimePicker::WndProc(Message);
      return;
  }
}

}  // namespace ui
