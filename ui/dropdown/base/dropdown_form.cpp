/*
 * Runs the pop-up window of a drop-down control: it is created owned by the drop-down's form, lays
 * out its bars inside the border, paints its background and decides when to close. SetDropDown has
 * to come before the window is created, because CreateParams takes the owner from it. Losing
 * activation and the drop-down's window being hidden both end in the drop-down's HideDropDown with
 * cancelOnDeactivate_, so the drop-down runs the close. The watch for hidden windows starts in
 * DoShow and ends in DoHide, DestroyWnd or the destructor, whichever comes first.
 */
#include "ui/dropdown/base/dropdown_form.h"

#include <windows.h>

#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"
#include "framework/controls/messages.h"
#include "framework/rtl/clock.h"
#include "ui/dropdown/base/dropdown_bars.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/core/hidden_window_watch.h"

namespace ui {

namespace {

// Tab, the arrows and every other key reach the pop-up's key events.
constexpr LRESULT kWantedKeys = DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTALLKEYS;

}  // namespace

TDropDownForm::TDropDownForm(fw::TComponent* AOwner) : fw::TForm(AOwner), canvas_(this) {}

TDropDownForm::~TDropDownForm() { StopWatching(); }

void TDropDownForm::CreateParams(fw::TCreateParams& Params) {
  fw::TForm::CreateParams(Params);
  Params.ExStyle |= WS_EX_TOPMOST;
  if (dropDown_ != nullptr) {
    fw::TCustomForm* owner = fw::GetParentForm(dropDown_);
    // For a top-level window this is the owner, not a parent: Windows keeps the pop-up above that
    // form and destroys it with the form. A window cannot own itself, hence the test against this.
    if (owner != nullptr && owner != this) Params.WndParent = owner->Handle();
  }
  // A class of its own: the drop shadow is a class style, and it must not reach the other forms.
  Params.WinClassName = "Trelvik.DropDownForm";
}

void TDropDownForm::AdjustClientRect(fw::TRect& Rect) {
  fw::TForm::AdjustClientRect(Rect);
  if (dropDown_ == nullptr) return;
  const int border = dropDown_->DropDownBorderWidth();
  Rect = fw::TRect{Rect.Left + border, Rect.Top + border, Rect.Right - border, Rect.Bottom - border};
}

HWND TDropDownForm::GetRootWindow() {
  if (dropDown_ == nullptr || !dropDown_->HandleAllocated()) return nullptr;
  // GetParent answers the owner for an owned pop-up window, so the climb can pass from a form to
  // the form that owns it.
  HWND window = dropDown_->Handle();
  while (HWND parent = GetParent(window)) window = parent;
  return window;
}

bool TDropDownForm::Contains(HWND Window) {
  if (Window == nullptr || !HandleAllocated()) return false;
  const HWND self = Handle();
  return Window == self || IsChild(self, Window) != FALSE;
}

// ---- the bars ----

void TDropDownForm::UpdateHeaderFooter() {
  if (dropDown_ == nullptr) return;
  UpdateBar(header_, dropDown_->DropDownHeader(), fw::alTop, dropDown_->OnDrawHeader, dropDown_->OnGetHeaderText);
  UpdateBar(footer_, dropDown_->DropDownFooter(), fw::alBottom, dropDown_->OnDrawFooter, dropDown_->OnGetFooterText);
}

// An existing bar is updated and follows the appearance's visibility; a missing one is made only when the
// appearance is visible. A bar once made is never freed before the form. The bar draws with the drop-down's
// events.
template <class Bar>
void TDropDownForm::UpdateBar(Bar*& BarRef, TBarAppearance* Appearance, fw::TAlign Align,
                              const TDrawBackGroundEvent& Draw, const TGetTextEvent& GetText) {
  if (BarRef != nullptr) {
    // Height and alignment are set at creation only; an existing bar gets its drop-down, buttons
    // and visibility again.
    BarRef->SetDropDown(dropDown_);
    BarRef->RebuildButtons();
    BarRef->SetVisible(Appearance->Visible());
  } else if (Appearance->Visible()) {
    BarRef = fw::Create<Bar>(this);
    BarRef->SetParent(this);
    BarRef->SetHeight(Appearance->Height());
    BarRef->SetDropDown(dropDown_);
    BarRef->RebuildButtons();
    BarRef->SetAlign(Align);
  }
  // Still null when the appearance is hidden and no bar was ever made.
  if (BarRef == nullptr) return;
  BarRef->OnDrawBackGround = Draw;
  BarRef->OnGetText = GetText;
}

// ---- painting ----

void TDropDownForm::PaintWindow(HDC DC) {
  fw::TForm::PaintWindow(DC);
  canvas_.PaintOn(DC, [this] { Paint(); });
}

// The limit is inclusive: after a deactivation at tick 10000, a click at 10250 is still guarded
// and one at 10251 is not.
bool TDropDownForm::ReopenGuarded() const { return fw::TickCount() - deactivationTime_ <= kReopenGuardMs; }

void TDropDownForm::StopWatching() {
  // The field is cleared before the call, so the several paths that end the watch can follow one
  // another and it is ended once.
  if (watching_ != nullptr) dropdown::StopWatchingHiddenWindows(std::exchange(watching_, nullptr));
}

void TDropDownForm::DestroyWnd() {
  // The watch and the canvas both hold on to the window, so they let go while it still exists.
  StopWatching();
  canvas_.FreeHandle();
  fw::TForm::DestroyWnd();
}

void TDropDownForm::PaintNow() {
  if (!HandleAllocated()) return;
  Paint();
  canvas_.FreeHandle();
}

void TDropDownForm::Paint() {
  if (dropDown_ == nullptr) return;
  const int border = dropDown_->DropDownBorderWidth();
  const fw::TRect client = ClientRect();
  const fw::TRect inner{client.Left + border, client.Top + border, client.Right - border, client.Bottom - border};
  const fw::TColor from = dropDown_->DropDownColor();
  const fw::TColor to = dropDown_->DropDownColorTo();
  // A gradient needs both colours. With the first alone the fill is solid; without the first no
  // background is drawn, even if the second is set.
  if (from != fw::clNone && to != fw::clNone) {
    dropdown::DrawStepGradient(&canvas_, from, to, dropDown_->GradientDirection() == dropdown::gdHorizontal, inner, 80);
  } else if (from != fw::clNone) {
    canvas_.Brush()->SetStyle(fw::bsSolid);
    canvas_.Brush()->SetColor(from);
    canvas_.FillRect(inner);
  }
  if (border > 0) {
    canvas_.Pen()->SetWidth(border);
    canvas_.Pen()->SetColor(dropDown_->DropDownBorderColor());
    // A clear brush makes Rectangle draw its outline only; a solid one would cover the background
    // just painted.
    canvas_.Brush()->SetStyle(fw::bsClear);
    canvas_.Rectangle(client.Left + border / 2, client.Top + border / 2, client.Right, client.Bottom);
  }
}

// ---- messages ----

void TDropDownForm::Activated(fw::TMessage& Message) {
  fw::TForm::Dispatch(Message);
  if (keepOpen_) return;
  if (LOWORD(Message.WParam) != WA_INACTIVE) {
    // The application's caption stays drawn active while its pop-up has the activation.
    if (HWND root = GetRootWindow()) SendMessageA(root, WM_NCACTIVATE, 1, 0);
    return;
  }
  if (!Visible()) return;
  // Noted before the walk below, so the time is set even when the pop-up then stays open.
  deactivationTime_ = fw::TickCount();
  const HWND self = HandleAllocated() ? Handle() : nullptr;
  // LParam names the window being activated. If its chain of parents and owners leads to the
  // pop-up, as for a dialog the pop-up owns, the pop-up stays open. A null handle skips the loop
  // and closes it.
  for (HWND w = reinterpret_cast<HWND>(Message.LParam); w != nullptr;) {
    w = GetParent(w);
    if (w != nullptr && w == self) return;
  }
  if (dropDown_ != nullptr) {
    dropDown_->HideDropDown(cancelOnDeactivate_);
  } else {
    Hide();
  }
}

void TDropDownForm::DoShow() {
  StopWatching();
  if (HandleAllocated()) {
    watching_ = Handle();
    dropdown::WatchHiddenWindows(watching_);
  }
  fw::TCustomForm::DoShow();
}

void TDropDownForm::OwnerHidden() {
  if (!Visible() || dropDown_ == nullptr) return;
  // The message does not say which window was hidden. IsWindowVisible is true only while the
  // window and all its parents show, so hiding an unrelated window closes nothing; a drop-down
  // without a window counts as hidden.
  if (dropDown_->HandleAllocated() && IsWindowVisible(dropDown_->Handle()) != FALSE) return;
  dropDown_->HideDropDown(cancelOnDeactivate_);
}

void TDropDownForm::DoHide() {
  StopWatching();
  // Runs on leaving the method, after the base DoHide and its handlers. The Visible() test leaves
  // the window alone if the form is visible again by then.
  const fw::PairedScope hidden([this] {
    if (!Visible() && HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
  });
  fw::TCustomForm::DoHide();
}

void TDropDownForm::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_ACTIVATE: Activated(Message); return;
    case dropdown::kWindowHiddenMessage: OwnerHidden(); return;
    case fw::CM_DIALOGKEY:
      // Tab in the picker does not move among the pop-up's children: it is the drop-down's key.
      if (Message.WParam == VK_TAB && dropDown_ != nullptr) {
        // The key is a local copy: whatever the drop-down does with it, the message is answered as
        // handled.
        WORD key = VK_TAB;
        dropDown_->DropDownFormKeyDown(key, fw::KeyboardShiftState());
        Message.Result = 1;
        return;
      }
      fw::TForm::Dispatch(Message);
      return;
    case WM_NCHITTEST:
      // Only the bars and the picker take the mouse.
      Message.Result = HTNOWHERE;
      return;
    case WM_GETDLGCODE: Message.Result = kWantedKeys; return;
    case WM_SIZING:
      DefaultHandler(Message);
      dropdown::FireEvent(dropdown::Completed(), OnSizing, this);
      return;
    case WM_GETMINMAXINFO: {
      DefaultHandler(Message);
      // The user's sizing keeps to the size constraints too.
      auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
      // A constraint of 0 means no limit and keeps the minimum already in the structure; a
      // MinWidth of 120 stops the drag at 120 pixels.
      if (Constraints()->MinWidth() > 0) info->ptMinTrackSize.x = Constraints()->MinWidth();
      if (Constraints()->MinHeight() > 0) info->ptMinTrackSize.y = Constraints()->MinHeight();
      return;
    }
    case WM_SIZE:
      fw::TForm::Dispatch(Message);
      // Painted at once, after the base class has handled the new size, instead of waiting for the
      // next WM_PAINT.
      PaintNow();
      return;
    default: fw::TForm::Dispatch(Message);
  }
}

}  // namespace ui
