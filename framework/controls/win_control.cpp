/*
 * Manages a control's window and its children: making and destroying the window on demand, keeping
 * the object's text and bounds in step with it, and placing, ordering, focusing and painting the
 * children. handle_ decides most paths: while it is null, setters change only the object, and
 * CreateParams later turns that state into a window. Creation runs from parent to child and
 * destruction from child to parent. controls_ holds the children in z-order with the topmost last,
 * while tabList_ holds the windowed ones in tab order. Layout goes through Realign, which the
 * alignDisabled_ counter and csLoading can postpone by leaving csAlignmentNeeded set.
 */
#include "framework/controls/win_control.h"
#include "framework/controls/child_windows.h"
#include "framework/graphics/gdi_handles.h"

#include <algorithm>

#include "framework/rtl/exceptions.h"

namespace fw {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { brush_.SetColor(Color()); }

TWinControl::~TWinControl() {
  // Children go first, each with its own window, while this object is still whole.
  while (!controls_.empty()) controls_.back()->Free();
  // Leave the parent while this is still a TWinControl, so it drops it from its windowed lists too.
  SetParent(nullptr);
  // Does nothing if the window has already gone, since DestroyHandle returns on a null handle_.
  DestroyHandle();
}

void TWinControl::BeforeDestruction() {
  TControl::BeforeDestruction();
  DestroyHandle();
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

// The parent's window must exist first, because CreateParams names it as WndParent. Making the
// parent's window may already make this one through the child loop in CreateHandle; the call below
// then finds handle_ set and returns.
void TWinControl::HandleNeeded() {
  if (handle_ != nullptr) return;
  if (Parent() != nullptr) Parent()->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateHandle() {
  if (handle_ != nullptr) return;
  CreateWnd();
  // Children left without windows here get them later, from CreateChildWindows in UpdateShowing or
  // from HandleNeeded when one is asked for its handle.
  if (ChildWindowsWait(*this)) return;
  // By index: a child's window creation may add controls to this one.
  for (size_t i = 0; i < controls_.size(); ++i) {
    auto* windowed = dynamic_cast<TWinControl*>(controls_[i]);
    if (windowed != nullptr && !WindowWaitsForShow(*windowed)) windowed->CreateHandle();
  }
}

// Children go first and one by one, although DestroyWindow on the parent would take their windows
// too: each windowed child thereby passes through its own DestroyWnd, which saves its text.
// Children without a window are only told that the parent's is going.
void TWinControl::DestroyHandle() {
  if (handle_ == nullptr) return;
  for (TControl* child : controls_) {
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
      windowed->DestroyHandle();
    } else {
      child->ParentWindowDestroying();
    }
  }
  DestroyWnd();
}

// Without a window there is nothing to renew, as the next creation reads the current properties
// anyway. The text survives because DestroyWnd stores it and CreateParams takes it as the caption.
void TWinControl::RecreateWnd() {
  if (handle_ == nullptr) return;
  DestroyHandle();
  HandleNeeded();
}

// Also called by ClientRect when no window exists, so an override should only fill Params and not
// rely on a handle.
void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = TControl::GetText();
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (controlStyle_.Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
  if (Visible()) Params.Style |= WS_VISIBLE;
  if (!Enabled()) Params.Style |= WS_DISABLED;
  if (tabStop_) Params.Style |= WS_TABSTOP;
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  // Reads the parent's field instead of calling Handle(), which would create the parent's window
  // merely because someone asked for a client area.
  if (Parent() != nullptr) Params.WndParent = Parent()->handle_;
  Params.ClassStyle = CS_HREDRAW | CS_VREDRAW;
  if (controlStyle_.Contains(csDoubleClicks)) Params.ClassStyle |= CS_DBLCLKS;
  // The shared arrow, looked up once: every look-up asks the window system for the cursor size, and the
  // parameters are made for each window and for each client area asked for before it.
  static const HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  Params.ClassCursor = arrow;
  Params.WinClassName = "Trelvik.Control";
}

void TWinControl::CreateSubClass(TCreateParams& Params, const char* systemClass) {
  Params.BaseClassName = systemClass;
  Params.WinClassName = std::string("Trelvik.") + systemClass;
}

// With a window, its text counts, since the user may have edited it; without one, the stored text
// does. The buffer has room for the terminating null, and the string is then cut to what was
// copied: "abc" needs 4 characters and ends up with length 3.
std::string TWinControl::GetText() {
  if (handle_ == nullptr) return TControl::GetText();
  const int length = GetWindowTextLengthA(handle_);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(handle_, text.data(), length + 1)));
  return text;
}

void TWinControl::StoreText(const std::string& value) {
  TControl::StoreText(value);
  if (handle_ != nullptr) SetWindowTextA(handle_, value.c_str());
}

void TWinControl::DestroyWnd() {
  // The window may hold what the user typed: keep it for the next window.
  TControl::StoreText(GetText());
  const HWND window = handle_;
  DestroyWindow(window);
  // DestroyWindow sends messages to the control before it returns, and handling them may already
  // change handle_. Only a handle that is still the destroyed one is detached here.
  if (handle_ == window) DetachHandle();
}

void TWinControl::ApplyFont() {
  if (handle_ != nullptr) SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
}

// A visible control under a parent with a window gets its own window now. If the parent has none
// yet, nothing happens here, and the control's window comes with the parent's or on demand.
void TWinControl::UpdateShowing() {
  if (Visible() && handle_ == nullptr && Parent() != nullptr && Parent()->HandleAllocated()) {
    CreateHandle();  // created visible
    return;
  }
  if (handle_ == nullptr) return;
  if (Visible()) CreateChildWindows(*this);  // made while hidden: the children's windows come now
  ShowWindow(handle_, Visible() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// IsWindowVisible also looks at the ancestors, so this is false for a visible control on a hidden
// parent.
bool TWinControl::Showing() const {
  return handle_ != nullptr && IsWindowVisible(handle_) != FALSE;
}

// The control joins the lists and gets its parent_ before the CM_PARENT messages, so their
// handlers can already ask the new parent for its settings.
void TWinControl::InsertControl(TControl* Control) {
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(Control), 1);
  if (anchorClient_.cx < 0) AnchorChildren();  // the size the children's distances start from
  controls_.push_back(Control);
  Control->parent_ = this;
  auto* windowed = dynamic_cast<TWinControl*>(Control);
  if (windowed != nullptr) tabList_.push_back(windowed);
  Control->Perform(CM_PARENTCOLORCHANGED);
  Control->Perform(CM_PARENTFONTCHANGED);
  Control->Perform(CM_PARENTCTL3DCHANGED);
  Control->Perform(CM_PARENTBIDIMODECHANGED);
  if (windowed != nullptr) {
    // With windows on both sides the child's is moved under this one. A child's window without one
    // here is destroyed, to be made again under the right parent; a window only here makes the
    // child's at once unless it has to wait.
    if (windowed->handle_ != nullptr && handle_ != nullptr) {
      ::SetParent(windowed->handle_, handle_);
    } else if (windowed->handle_ != nullptr) {
      windowed->DestroyHandle();
    } else if (handle_ != nullptr && !ChildWindowsWait(*this) && !WindowWaitsForShow(*windowed)) {
      windowed->CreateHandle();
    }
  }
  Control->Invalidate();
  Control->RequestAlign();
}

// Both notices go out while the control is still in controls_ and still has its parent_, so
// handlers can look at it in place. Its window is also destroyed before parent_ is cleared.
void TWinControl::RemoveControl(TControl* Control) {
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(Control), 0);
  if (TWinControl* top = GetTopParent(this)) top->Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(Control), 0);
  Control->Invalidate();
  controls_.erase(std::remove(controls_.begin(), controls_.end(), Control), controls_.end());
  auto* windowed = dynamic_cast<TWinControl*>(Control);
  if (windowed != nullptr) {
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), windowed), tabList_.end());
    windowed->DestroyHandle();
  } else {
    Control->ParentWindowDestroying();
  }
  if (mouseControl_ == Control) mouseControl_ = nullptr;
  if (captureControl_ == Control) {
    captureControl_ = nullptr;
    if (handle_ != nullptr && GetCapture() == handle_) ReleaseCapture();
  }
  Control->parent_ = nullptr;
  // Comes after the removal, so that the remaining aligned children take over the space.
  AlignControl(Control);
}

// The end of controls_ is the front, which is why ControlAtPos walks the list backwards. A
// windowed child's real window is moved as well, to keep both orders equal. The tab order stays as
// it was.
void TWinControl::ChangeZOrder(TControl* Control, bool toFront) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), Control), controls_.end());
  if (toFront) {
    controls_.push_back(Control);
  } else {
    controls_.insert(controls_.begin(), Control);
  }
  auto* windowed = dynamic_cast<TWinControl*>(Control);
  if (windowed != nullptr && windowed->handle_ != nullptr) {
    SetWindowPos(windowed->handle_, toFront ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Control->Invalidate();
}

// A control counts as containing itself; a null Control gives false.
bool TWinControl::ContainsControl(TControl* Control) const {
  for (TControl* c = Control; c != nullptr; c = c->Parent()) {
    if (c == this) return true;
  }
  return false;
}

// A child that fails a test is passed over, not treated as blocking, so the next one beneath it at
// the same point can be returned.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* child = *it;
    if (!AllowWinControls && dynamic_cast<TWinControl*>(child) != nullptr) continue;
    if (child->Visible() && (AllowDisabled || child->Enabled()) && child->BoundsRect().Contains(Pos)) return child;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  // A handler may remove controls: walk a copy and skip those that left.
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    child->WndProc(Message);
    if (Message.Result != 0) return;
  }
}

// Unlike in Broadcast, a non-zero Result does not end the walk.
void TWinControl::NotifyChildren(UINT msg) {
  TMessage message{msg, 0, 0, 0};
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children) child->WndProc(message);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Limits come first, so that the comparison below sees the size that will really be used: asking
  // for width 30 under a minimum of 50 changes nothing when the width is 50 already.
  Constraints()->Apply(AWidth, AHeight);
  if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height()) return;
  const bool resized = AWidth != Width() || AHeight != Height();
  // The fields are set before the window moves. If UpdateBoundsFromWindow runs during
  // SetWindowPos, it finds them equal to the window's place and returns without repeating the
  // work.
  SetBoundsFields(ALeft, ATop, AWidth, AHeight);
  if (handle_ != nullptr) {
    SetWindowPos(handle_, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (resized) AnchorChildren();
  // Realign places this control's own children, while RequestAlign concerns its place within the
  // parent.
  Realign();
  RequestAlign();
  BoundsChanged();
  if (resized) Resize();
}

void TWinControl::UpdateBoundsFromWindow() {
  RECT r{};
  GetWindowRect(handle_, &r);
  // GetWindowRect gives screen coordinates, but a child's Left and Top count from its parent's
  // client area. Top-level windows keep the screen coordinates.
  if ((GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD) != 0) {
    MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
  }
  if (r.left == Left() && r.top == Top() && r.right - r.left == Width() && r.bottom - r.top == Height()) return;
  const bool resized = r.right - r.left != Width() || r.bottom - r.top != Height();
  SetBoundsFields(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (resized) AnchorChildren();
  Realign();
  BoundsChanged();
  if (resized) Resize();
}

TRect TWinControl::ClientRect() {
  if (handle_ != nullptr) {
    RECT r{};
    GetClientRect(handle_, &r);
    return TRect::FromRECT(r);
  }
  // No window yet: take the frame the window will have off the bounds.
  TCreateParams params;
  CreateParams(params);
  // Growing an empty rectangle yields the frame alone. A plain one-pixel border gives -1, -1, 1,
  // 1, so a control 100 wide has a client width of 98. The result is kept from going below 0 for
  // controls smaller than their frame.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
  return Rect(0, 0, std::max<int>(0, Width() - (frame.right - frame.left)),
              std::max<int>(0, Height() - (frame.bottom - frame.top)));
}

void TWinControl::AlignControl(TControl* AControl) {
  if (AControl->Align() != alNone) Realign();
}

// While aligning is held off, only the flag is set; EnableAlign or Loaded then makes up for any
// number of requests with one pass.
void TWinControl::Realign() {
  if (alignDisabled_ > 0 || ComponentState().Contains(csLoading)) {
    controlState_.Include(csAlignmentNeeded);
    return;
  }
  controlState_.Exclude(csAlignmentNeeded);
  TRect area = ClientRect();
  AdjustClientRect(area);
  AlignControls(nullptr, area);
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::AnchorChildren() {
  const TRect client = ClientRect();
  const TSize now{client.Width(), client.Height()};
  // A negative width means no size was recorded yet, so the first call only records one and moves
  // nothing. Later calls pass on the difference: growing from 200 to 230 gives the children a dx
  // of 30.
  const TSize before = std::exchange(anchorClient_, now);
  if (before.cx < 0) return;
  const int dx = now.cx - before.cx;
  const int dy = now.cy - before.cy;
  if (dx == 0 && dy == 0) return;
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    if (child->Align() == alNone) child->AnchorTo(dx, dy);
  }
}

// Holds aligning off while the state is read. The catch keeps the counter balanced, as otherwise a
// failed read would leave this control never aligning again.
void TWinControl::ReadState(TReader* Reader) {
  DisableAlign();
  try {
    TControl::ReadState(Reader);
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
}

void TWinControl::SetCtl3D(bool value) {
  // Setting a value explicitly ends following the parent, even when the value is the one already
  // in force.
  parentCtl3D_ = false;
  if (ctl3D_ == value) return;
  ctl3D_ = value;
  Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (parentCtl3D_ == value) return;
  parentCtl3D_ = value;
  if (value) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Follows the base call, because Realign would only set the flag again while csLoading is still
  // in the state.
  if (controlState_.Contains(csAlignmentNeeded)) Realign();
}

// Calls nest: only the one that brings the counter to 0 aligns. A surplus call leaves it at 0.
void TWinControl::EnableAlign() {
  if (alignDisabled_ > 0) --alignDisabled_;
  if (alignDisabled_ == 0 && controlState_.Contains(csAlignmentNeeded)) Realign();
}

// Each placed child shrinks Rect for those after it. In 200 by 100, an alTop child 20 high leaves
// 200 by 80, an alLeft child 50 wide then gets height 80, and alClient fills 150 by 80. The
// counter is raised because the children's SetBounds asks for aligning again, which would
// otherwise re-enter this pass.
void TWinControl::AlignControls(TControl*, TRect& Rect) {
  DisableAlign();
  // Edges first in list order, then whatever fills the rest.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* child : controls_) {
      if (child->Align() != align || !child->Visible()) continue;
      switch (align) {
        case alTop:
          child->SetBounds(Rect.Left, Rect.Top, Rect.Width(), child->Height());
          // The height is read again after SetBounds, since the child's constraints may have
          // changed it.
          Rect.Top += child->Height();
          break;
        case alBottom:
          child->SetBounds(Rect.Left, Rect.Bottom - child->Height(), Rect.Width(), child->Height());
          Rect.Bottom -= child->Height();
          break;
        case alLeft:
          child->SetBounds(Rect.Left, Rect.Top, child->Width(), Rect.Height());
          Rect.Left += child->Width();
          break;
        case alRight:
          child->SetBounds(Rect.Right - child->Width(), Rect.Top, child->Width(), Rect.Height());
          Rect.Right -= child->Width();
          break;
        default:
          // Rect is not reduced here, so several alClient children all get the same area.
          child->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
      }
    }
  }
  // Drops the requests that the children made during the pass; keeping the flag would start a
  // needless second one.
  controlState_.Exclude(csAlignmentNeeded);
  --alignDisabled_;
}

// The tab stop is changed on the live window's style, so no new window is needed.
void TWinControl::SetTabStop(bool value) {
  if (tabStop_ == value) return;
  tabStop_ = value;
  if (handle_ == nullptr) return;
  LONG_PTR style = GetWindowLongPtrA(handle_, GWL_STYLE);
  style = value ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  SetWindowLongPtrA(handle_, GWL_STYLE, style);
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// The control is taken out before the position is limited, so value is its final index. With A, B,
// C, moving A to 2 gives B, C, A; 10 gives the same, and a negative value puts it first.
void TWinControl::SetTabOrder(int value) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  const size_t position = std::clamp<size_t>(static_cast<size_t>(std::max(value, 0)), 0, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
}

// Each child comes directly before its own descendants, so tabbing goes through a container's
// contents before its next sibling.
void TWinControl::CollectTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    list.push_back(child);
    child->CollectTabOrder(list);
  }
}

bool TWinControl::Focused() { return handle_ != nullptr && GetFocus() == handle_; }

// One hidden or disabled ancestor is enough to refuse. A window need not exist yet, as SetFocus
// makes it through Handle().
bool TWinControl::CanFocus() {
  for (TControl* c = this; c != nullptr; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::SetFocus(Handle());
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  if (order.empty()) return nullptr;
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  std::ptrdiff_t start = std::find(order.begin(), order.end(), CurControl) - order.begin();
  // With four controls, going forward starts at 3, so the first step lands on 0; going backward
  // starts at 0 and the first step lands on 3.
  if (start == count) start = GoForward ? count - 1 : 0;  // from the edge when the current one is not ours
  // Every candidate lies under this control, so they share its top control.
  TWinControl* top = GetTopParent(this);
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    // The remainder can be negative in C++, hence the added count: with four controls, -1 becomes
    // 3. Running up to count steps tries the start position last, which matters when CurControl is
    // not in the list.
    const std::ptrdiff_t index = ((GoForward ? start + step : start - step) % count + count) % count;
    TWinControl* candidate = order[static_cast<size_t>(index)];
    if (candidate == CurControl || (CheckTabStop && !candidate->TabStop()) || !candidate->CanFocus()) continue;
    if (top->OffersFocusTo(candidate)) return candidate;
  }
  return nullptr;
}

bool TWinControl::OffersFocusTo(TWinControl*) { return true; }

bool TWinControl::IsShortCut(WORD, TShiftState) { return false; }

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop)) next->SetFocus();
}

void TWinControl::Invalidate() {
  // An opaque control paints its whole area itself, so its background is not erased first, which
  // avoids flicker.
  if (handle_ != nullptr) InvalidateRect(handle_, nullptr, !controlStyle_.Contains(csOpaque));
}

void TWinControl::Update() {
  if (handle_ != nullptr) UpdateWindow(handle_);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::PaintTo(HDC DC, int X, int Y) {
  const TRect client = ClientRect();
  const OffsetClippedDC placed(DC, X, Y, client.Width(), client.Height());
  if (IsStandardControl() && !client.IsEmpty()) {
    // A system control paints into a bitmap of its own, which has no clipping region, over a copy of what
    // lies beneath it: some system controls lose a region of their own making each time they paint into a
    // clipped device context (Wine's check box does whenever its caption is empty).
    MemoryDC memory(DC);
    GdiObject<HBITMAP> buffer(CreateCompatibleBitmap(DC, client.Width(), client.Height()));
    // Destructors run in reverse order of declaration, so the selection ends before the bitmap and
    // the memory context are released.
    SelectedObject selected(memory.Get(), buffer.Get());
    BitBlt(memory.Get(), 0, 0, client.Width(), client.Height(), DC, 0, 0, SRCCOPY);
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()));
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()));
    BitBlt(DC, 0, 0, client.Width(), client.Height(), memory.Get(), 0, 0, SRCCOPY);
  } else {
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC));
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC));
  }
  // Children are painted after this control and in list order, so that those in front cover the
  // ones behind. Invisible ones are left out along with everything on them.
  for (TControl* child : controls_) {
    auto* windowed = dynamic_cast<TWinControl*>(child);
    if (windowed != nullptr && windowed->Visible()) windowed->PaintTo(DC, windowed->Left(), windowed->Top());
  }
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::PreviewKeyDown(WORD&, TShiftState) {}
void TWinControl::PreviewKeyUp(WORD&, TShiftState) {}
void TWinControl::PreviewKeyPress(char&) {}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// A control without a parent is its own top. The result is null when the topmost control has no
// window class of its own, so callers starting from any TControl must check it.
TWinControl* GetTopParent(TControl* control) {
  if (control == nullptr) return nullptr;
  while (control->Parent() != nullptr) control = control->Parent();
  return dynamic_cast<TWinControl*>(control);
}

}  // namespace fw
