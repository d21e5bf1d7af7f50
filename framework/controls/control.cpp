/*
 * Carries the behaviour that controls share whether or not they have a window: bounds, parent
 * link, appearance properties, mouse input and repainting. Many setters store the new value and
 * then send a CM_ message through Perform, which runs windowProc_ if one is set and WndProc
 * otherwise. WndProc watches the left button and hands on to Dispatch, which turns messages into
 * virtual calls, events or repaints. Colour, font and reading direction can follow the parent,
 * each under a flag of its own. Repainting and alignment are asked of parent_, so here they do
 * nothing for a control without one.
 */
#include "framework/controls/control.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/controls/control_action_link.h"
#include "framework/controls/win_control.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/syslocale.h"

namespace fw {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  controlStyle_ = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // Editing the font object in place lands in FontChanged too, so it counts as a change of the
  // control's own font.
  font_.OnChange = [this](TObject*) { FontChanged(); };
  // Setting the present bounds again makes SetBounds apply the new limits; if the size already
  // fits, nothing further happens.
  constraints_.OnChange = [this](TObject*) { SetBounds(left_, top_, width_, height_); };
}

// The derived parts are already destroyed here, so virtual calls on this object now reach
// TControl's own versions.
TControl::~TControl() {
  FreeAndNil(actionLink_);
  drag_detail::Forget(this);
  SetParent(nullptr);
}

void TControl::SetParent(TWinControl* value) {
  if (parent_ == value) return;
  // Thrown before the old parent is touched: a refused call leaves the control where it was.
  if (value == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_ != nullptr) parent_->RemoveControl(this);
  if (value != nullptr) value->InsertControl(this);
}

// Writes the fields alone, with no constraints, repaint, alignment or event, which suits a
// constructor setting its default size.
void TControl::SetBoundsFields(int ALeft, int ATop, int AWidth, int AHeight) {
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // The limits come before the comparison, so a request cut back to the present size counts as no
  // change.
  constraints_.Apply(AWidth, AHeight);
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  // Must be worked out before SetBoundsFields overwrites the old size; a mere move does not call
  // Resize.
  const bool resized = AWidth != width_ || AHeight != height_;
  // Invalidated once with the old bounds and once with the new, so that both the area left and the
  // area taken paint again.
  InvalidateOnParent(BoundsRect());
  SetBoundsFields(ALeft, ATop, AWidth, AHeight);
  InvalidateOnParent(BoundsRect());
  RequestAlign();
  BoundsChanged();
  if (resized) Resize();
}

void TControl::ReadState(TReader* Reader) {
  // The parent is in place before TComponent::ReadState runs; a reader parent that is not a
  // TWinControl leaves the control's parent as it is.
  if (auto* parent = dynamic_cast<TWinControl*>(Reader->Parent())) SetParent(parent);
  TComponent::ReadState(Reader);
}

// Moves or stretches the control by the given shifts. With left 10, width 50 and dx 20: both side
// anchors give width 70, right alone gives left 30, neither gives left 20, and left alone changes
// nothing. Top and bottom work the same way with dy.
void TControl::AnchorTo(int dx, int dy) {
  int l = left_, t = top_, w = width_, h = height_;
  if (anchors_.Contains(akRight)) {
    if (anchors_.Contains(akLeft)) w += dx; else l += dx;
  } else if (!anchors_.Contains(akLeft)) {
    l += dx / 2;
  }
  if (anchors_.Contains(akBottom)) {
    if (anchors_.Contains(akTop)) h += dy; else t += dy;
  } else if (!anchors_.Contains(akTop)) {
    t += dy / 2;
  }
  // Shrinking stops at zero: width 30 with dx -50 would come to -20.
  SetBounds(l, t, std::max(w, 0), std::max(h, 0));
}

// Windows knows only which window holds the capture; captureControl_ names the window-less child
// that the window holds it for, if there is one.
bool TControl::MouseCapture() const {
  TWinControl* holder = FindControl(GetCapture());
  if (holder == nullptr) return false;
  return (holder->captureControl_ != nullptr ? holder->captureControl_ : holder) == this;
}

void TControl::SetMouseCapture(bool value) {
  if (MouseCapture() == value) return;
  if (!value) {
    // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns, and its
    // handlers should find no child still named.
    if (TWinControl* holder = FindControl(GetCapture())) holder->captureControl_ = nullptr;
    ReleaseCapture();
    return;
  }
  if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
    SetCapture(windowed->Handle());
  } else if (parent_ != nullptr) {
    // A window-less control borrows its parent's window for the capture; without a parent the call
    // has no effect.
    parent_->captureControl_ = this;
    SetCapture(parent_->Handle());
  }
}

void TControl::BeginDrag(bool Immediate, int Threshold) { drag_detail::Begin(this, Immediate, Threshold); }
bool TControl::Dragging() const { return drag_detail::IsDragging(this); }
void TControl::EndDrag(bool Drop) { drag_detail::End(this, Drop); }

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  // An assigned handler starts from acceptance and may refuse; with no handler the drop is
  // refused.
  Accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
  if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::SetBiDiMode(TBiDiMode value) {
  // Cleared before the comparison, so setting the mode already in use still detaches the control
  // from its parent's.
  parentBiDiMode_ = false;
  if (biDiMode_ == value) return;
  biDiMode_ = value;
  Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool value) {
  if (parentBiDiMode_ == value) return;
  parentBiDiMode_ = value;
  // Turning the flag on takes over the parent's mode through Dispatch; turning it off keeps the
  // present mode.
  if (value) Perform(CM_PARENTBIDIMODECHANGED);
}

// Reading order is right to left in any mode but bdLeftToRight, while alignment needs exactly
// bdRightToLeft.
bool TControl::UseRightToLeftReading() const { return SysLocale.MiddleEast && biDiMode_ != bdLeftToRight; }
bool TControl::UseRightToLeftAlignment() const { return SysLocale.MiddleEast && biDiMode_ == bdRightToLeft; }

// A graphic control has no window to turn a right click into WM_CONTEXTMENU: it does so itself, and hands
// it to its parent when it has no menu.
void TControl::ContextMenuFromRightClick(int x, int y) {
  const TPoint screen = ClientToScreen(TPoint{x, y});
  // The WORD casts keep negative screen coordinates intact: -5 travels as 0xFFFB, and GET_X_LPARAM
  // reads it back as -5.
  const LPARAM at = MAKELPARAM(static_cast<WORD>(screen.X), static_cast<WORD>(screen.Y));
  if (Perform(WM_CONTEXTMENU, 0, at) == 0 && parent_ != nullptr) {
    parent_->Perform(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(parent_->HandleAllocated() ? parent_->Handle() : nullptr),
                     at);
  }
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::Changed() {
  if (parent_ != nullptr) parent_->Perform(CM_CHANGED, 0, reinterpret_cast<LPARAM>(this));
}

TRect TControl::ClientRect() { return Rect(0, 0, width_, height_); }

// Width minus client width is the frame, which is kept: width 108 with client width 100 and a
// value of 200 gives width 208.
void TControl::SetClientWidth(int value) { SetWidth(width_ - ClientWidth() + value); }
void TControl::SetClientHeight(int value) { SetHeight(height_ - ClientHeight() + value); }

TPoint TControl::ClientToScreen(TPoint p) {
  // A window knows where its client area is (below a caption, inside a border).
  if (auto* windowed = dynamic_cast<TWinControl*>(this); windowed != nullptr && windowed->HandleAllocated()) {
    POINT point{p.X, p.Y};
    ::ClientToScreen(windowed->handle_, &point);
    return TPoint{point.x, point.y};
  }
  // Without a window of its own, the control adds its offset and asks its parent, climbing until a
  // control with a window can answer.
  const TPoint onParent{p.X + left_, p.Y + top_};
  return parent_ != nullptr ? parent_->ClientToScreen(onParent) : onParent;
}

TPoint TControl::ScreenToClient(TPoint p) {
  // Finds where the client origin lands on the screen and subtracts it, which relies on the
  // conversion being a plain shift.
  const TPoint origin = ClientToScreen(TPoint{0, 0});
  return TPoint{p.X - origin.X, p.Y - origin.Y};
}

bool TControl::Showing() const { return visible_ && parent_ != nullptr && parent_->Showing(); }

void TControl::SetVisible(bool value) {
  if (visible_ == value) return;
  // Runs while visible_ still has its old value, so an exception thrown there leaves the control
  // unchanged.
  VisibleChanging();
  visible_ = value;
  Perform(CM_VISIBLECHANGED, value);
  RequestAlign();
}

void TControl::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetName(const std::string& NewName) {
  // Compared before the name changes: a caption "Button1" on a control named "Button1" follows the
  // rename, a caption "Save" stays.
  const bool followName = controlStyle_.Contains(csSetCaption) && GetText() == Name();
  TComponent::SetName(NewName);
  if (followName) SetText(NewName);
}

void TControl::SetText(const std::string& value) {
  if (GetText() == value) return;
  // Virtual, so a descendant decides what storing means: a pick-only combo box selects the
  // matching item, and keeps its selection if there is none. CM_TEXTCHANGED follows either way.
  StoreText(value);
  Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (parentColor_ == value) return;
  parentColor_ = value;
  // Without a parent only the flag is stored, as there is no colour to take yet.
  if (value && parent_ != nullptr) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (parentFont_ == value) return;
  parentFont_ = value;
  if (value && parent_ != nullptr) Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged() {
  // takingParentFont_ is set while Dispatch copies the parent's font; any other change makes the
  // font the control's own.
  if (!takingParentFont_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

bool TControl::ShowHint() const {
  // While following, the answer is read from the parent at each call, so the control's own
  // showHint_ may differ from it.
  if (parentShowHint_ && parent_ != nullptr) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool value) {
  parentShowHint_ = false;
  if (showHint_ == value) return;
  showHint_ = value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (parentShowHint_ == value) return;
  parentShowHint_ = value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetAlign(TAlign value) {
  if (align_ == value) return;
  align_ = value;
  RequestAlign();
}

void TControl::SetCursor(TCursor value) {
  if (cursor_ == value) return;
  cursor_ = value;
  Perform(CM_CURSORCHANGED);
}

void TControl::RequestAlign() {
  if (parent_ != nullptr) parent_->AlignControl(this);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Handled at once, not queued; the result starts at 0, which is what the caller gets if no
  // handler sets it.
  TMessage message{Msg, WParam, LParam, 0};
  if (windowProc_) {
    // A copy: the method may put the previous one back while it runs.
    const TWndMethod method = windowProc_;
    method(message);
  } else {
    WndProc(message);
  }
  return message.Result;
}

void TControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press_.Pressed();
      break;
    case WM_LBUTTONUP: {
      // Lives until Dispatch has returned, so it spans the click handling too; that is why this
      // case dispatches itself instead of breaking.
      const PressWatch::Release release(press_);
      Dispatch(Message);
      return;
    }
    default:
      break;
  }
  Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // The button cases return because HandleMouseButton calls DefaultHandler itself; a break would
    // run it twice.
    case WM_LBUTTONDOWN: HandleMouseButton(Message, mbLeft, true, false); return;
    case WM_LBUTTONDBLCLK: HandleMouseButton(Message, mbLeft, true, true); return;
    case WM_LBUTTONUP: HandleMouseButton(Message, mbLeft, false, false); return;
    case WM_RBUTTONDOWN: HandleMouseButton(Message, mbRight, true, false); return;
    case WM_RBUTTONDBLCLK: HandleMouseButton(Message, mbRight, true, true); return;
    case WM_RBUTTONUP: HandleMouseButton(Message, mbRight, false, false); return;
    case WM_MBUTTONDOWN: HandleMouseButton(Message, mbMiddle, true, false); return;
    case WM_MBUTTONDBLCLK: HandleMouseButton(Message, mbMiddle, true, true); return;
    case WM_MBUTTONUP: HandleMouseButton(Message, mbMiddle, false, false); return;
    case WM_MOUSEMOVE:
      if (!controlStyle_.Contains(csNoStdEvents)) {
        MouseMove(MouseKeysToShiftState(Message.WParam), GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
      }
      break;
    case CM_VISIBLECHANGED:
      // A window-less control lives in its parent's pixels: what it covered, or covers now, paints again.
      if (parent_ != nullptr && parent_->HandleAllocated()) {
        // InvalidateOnParent skips a control that is not visible, so it could not clear one just
        // hidden. On hiding (WParam 0) the background is erased even for an opaque control, which
        // no longer covers it.
        const RECT area = BoundsRect().ToRECT();
        InvalidateRect(parent_->handle_, &area, Message.WParam == 0 || !controlStyle_.Contains(csOpaque));
      }
      break;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      break;
    case CM_PARENTCOLORCHANGED:
      if (parentColor_ && parent_ != nullptr && color_ != parent_->Color()) {
        // Written directly, since SetColor would clear parentColor_ and end the following.
        color_ = parent_->Color();
        Perform(CM_COLORCHANGED);
      }
      break;
    case WM_CONTEXTMENU:
      if (ShowPopupMenu(Message)) return;
      break;
    case CM_MOUSEWHEEL: {
      const WheelArguments wheel = ReadWheel(Message);
      // The control gets the first chance, then its parent, and so on upwards; a result of 1 means
      // handled.
      if (DoMouseWheel(wheel.shift, wheel.delta, wheel.point)) {
        Message.Result = 1;
      } else {
        Message.Result = parent_ != nullptr ? parent_->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam) : 0;
      }
      return;
    }
    case CM_BIDIMODECHANGED:
      Invalidate();
      break;
    case CM_PARENTBIDIMODECHANGED:
      if (parentBiDiMode_ && parent_ != nullptr && biDiMode_ != parent_->BiDiMode()) {
        biDiMode_ = parent_->BiDiMode();
        Perform(CM_BIDIMODECHANGED);
      }
      break;
    case CM_PARENTFONTCHANGED:
      if (parentFont_ && parent_ != nullptr) {
        takingParentFont_ = true;
        // A change reported by the font arrives in FontChanged, which sends CM_FONTCHANGED and,
        // thanks to the flag, leaves parentFont_ set.
        font_.Assign(parent_->Font());
        takingParentFont_ = false;
      }
      break;
    default:
      break;
  }
  DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage&) {}

TControl::WheelArguments TControl::ReadWheel(const TMessage& Message) {
  return WheelArguments{MouseKeysToShiftState(GET_KEYSTATE_WPARAM(Message.WParam)),
                        GET_WHEEL_DELTA_WPARAM(Message.WParam),
                        TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)}};
}

bool TControl::MouseWheelHandled(const TMessage& Message) {
  // The reverse of the CM_MOUSEWHEEL order in Dispatch: the parents are asked first, and this
  // control only if they decline.
  if (parent_ != nullptr && parent_->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam) != 0) return true;
  const WheelArguments wheel = ReadWheel(Message);
  return DoMouseWheel(wheel.shift, wheel.delta, wheel.point);
}

// The general event comes first; if it leaves the turn unhandled, the sign of the delta picks the
// down or up event. A delta of 0 is then unhandled.
bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (handled) return true;
  if (WheelDelta < 0) return DoMouseWheelDown(Shift, MousePos);
  if (WheelDelta > 0) return DoMouseWheelUp(Shift, MousePos);
  return false;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
  return handled;
}

void TControl::HandleMouseButton(TMessage& Message, TMouseButton Button, bool down, bool doubleClick) {
  const int x = GET_X_LPARAM(Message.LParam);
  const int y = GET_Y_LPARAM(Message.LParam);
  TShiftState shift = MouseKeysToShiftState(Message.WParam);
  const bool stdEvents = !controlStyle_.Contains(csNoStdEvents);
  if (down) {
    // The focused control of the form ends a mode of its own (a dropped-down list) at a press elsewhere.
    if (TWinControl* top = GetTopParent(this)) {
      top->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(this));
    }
    // Without csDoubleClicks a double-click is just a second press.
    const bool asDouble = doubleClick && controlStyle_.Contains(csDoubleClicks);
    if (Button == mbLeft && dragMode_ == dmAutomatic) BeginDrag(false);
    if (Button == mbLeft && controlStyle_.Contains(csCaptureMouse)) {
      controlState_.Include(csLButtonDown);
      // A double-click does not arm csClicked, so press, release, double-click, release gives one
      // Click and one DblClick. Without csDoubleClicks the same sequence gives two Clicks.
      if (controlStyle_.Contains(csClickEvents) && !asDouble) controlState_.Include(csClicked);
    }
    if (asDouble) {
      shift.Include(ssDouble);
      if (Button == mbLeft) DblClick();
    }
    if (stdEvents) MouseDown(Button, shift, x, y);
  } else {
    if (Button == mbLeft) {
      // A click needs an armed press and a release inside the client area, so dragging off the
      // control before letting go cancels it.
      const bool clicked = controlState_.Contains(csClicked) && ClientRect().Contains(TPoint{x, y}) &&
                           !ReleaseOfAnInterruptedPress();
      // Cleared after clicked is worked out but before Click runs, so a handler that pumps
      // messages does not find the old press still armed.
      controlState_.Exclude(csLButtonDown).Exclude(csClicked);
      if (clicked) Click();
    }
    if (stdEvents) MouseUp(Button, shift, x, y);
    if (Button == mbRight && dynamic_cast<TWinControl*>(this) == nullptr) ContextMenuFromRightClick(x, y);
  }
  DefaultHandler(Message);
}

void TControl::Click() {
  // An assigned OnClick replaces the action link's execution; the two do not both run here.
  if (OnClick) {
    OnClick(this);
  } else if (actionLink_ != nullptr) {
    actionLink_->Execute(this);
  }
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::InvalidateOnParent(const TRect& r) {
  if (parent_ == nullptr || !parent_->HandleAllocated() || !visible_) return;
  const RECT native = r.ToRECT();
  // An opaque control paints its whole area, so the parent's background is not erased beneath it.
  InvalidateRect(parent_->handle_, &native, !controlStyle_.Contains(csOpaque));
}

void TControl::Invalidate() { InvalidateOnParent(BoundsRect()); }

void TControl::Update() {
  // Climbs the parents, since pending painting belongs to a window and a window-less control has
  // none.
  if (parent_ != nullptr) parent_->Update();
}

void TControl::Repaint() {
  // Update paints only what is already marked, so the area must be invalidated first.
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (parent_ != nullptr) parent_->ChangeZOrder(this, true);
}

void TControl::SendToBack() {
  if (parent_ != nullptr) parent_->ChangeZOrder(this, false);
}

}  // namespace fw
