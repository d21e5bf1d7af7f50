/*
 * Turns a form's stored properties into a Win32 window and keeps the two in step. Setters such as
 * SetBorderStyle or SetMenu store the value and act at once if a window exists; otherwise
 * CreateParams and CreateWnd apply it when one is made. Messages enter through Dispatch, which
 * sends a change of visibility to ApplyVisibility, WM_CLOSE to Close and focus changes to
 * activeControl_, and passes what it does not use to TWinControl. ShowModal runs the application's
 * loop until modalResult_ is set and CloseModal lets it stand. Screen must exist before a form is
 * constructed, and Release leaves the freeing to a posted message.
 */
#include "framework/forms/form.h"

#include <vector>

#include "framework/controls/child_windows.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "framework/graphics/screen_depth.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_commands.h"
#include "framework/messaging/exception_boundary.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/keystate.h"

namespace fw {

namespace {

constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;

// Travels through EnumThreadWindows as the LPARAM: keep is the window to leave alone, disabled
// gathers the result.
struct DisableContext {
  HWND keep;
  std::vector<HWND> disabled;
};

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM param) {
  auto* context = reinterpret_cast<DisableContext*>(param);
  // A window that is already disabled is left out, so the later restore does not enable something
  // that was disabled for another reason.
  if (window != context->keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
    context->disabled.push_back(window);
  }
  return TRUE;
}

// The windows a modal form disables: every visible, enabled top-level window of the thread but its own.
std::vector<HWND> DisableThreadWindows(HWND keep) {
  DisableContext context{keep, {}};
  EnumThreadWindows(GetCurrentThreadId(), &CollectEnabledWindow, reinterpret_cast<LPARAM>(&context));
  // Disabling waits until the enumeration is over, because EnableWindow sends messages whose
  // handlers could create or destroy windows.
  for (HWND window : context.disabled) EnableWindow(window, FALSE);
  return context.disabled;
}

// Each child window of a form hears of a change of the system's colours (a callback of EnumChildWindows).
BOOL CALLBACK HandOnSysColorChange(HWND child, LPARAM) {
  SendMessageA(child, WM_SYSCOLORCHANGE, 0, 0);
  return TRUE;
}

}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  // Writes the stored flag at construction, so the form starts hidden and ApplyVisibility has its
  // first real change when the form is shown.
  StoreVisible(false);
  SetParentFont(false);
  controlStyle_.Include(csAcceptsControls);
  SetBoundsFields(0, 0, kDefaultWidth, kDefaultHeight);
  SetColor(clBtnFace);
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() { Screen->RemoveForm(this); }

// OnCreate runs from here and not from the constructor, because a virtual call in the constructor
// would not reach a derived form's DoCreate.
void TCustomForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  // OnDestroy comes before the base's part, so its handler still finds the form whole.
  DoDestroy();
  TWinControl::BeforeDestruction();
}

// A failing OnCreate is reported and ends only itself: the form is made all the same.
void TCustomForm::DoCreate() {
  try {
    if (OnCreate) OnCreate(this);
  } catch (...) {
    HandleException(this);
  }
}

void TCustomForm::DoDestroy() {
  try {
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    // The exception ends here, so a failing OnDestroy does not stop the form from being destroyed.
    HandleException(this);
  }
}

void TCustomForm::DoShow() {
  // An exception from OnShow is not caught here: it leaves ApplyVisibility before the window is
  // shown.
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // Replaces the style the base chose, which is meant for a control inside a parent; the rest of
  // the method builds the form's style from nothing.
  Params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  Params.ExStyle = 0;
  if (!Enabled()) Params.Style |= WS_DISABLED;
  // For a window without WS_CHILD this is its owner, not its parent. Owned by the main form's
  // window, the other forms stay above it and disappear while it is minimised. The main form
  // itself, or a form made before the main form has a window, gets no owner.
  Params.WndParent = nullptr;
  if (Application != nullptr) {
    TCustomForm* main = Application->MainForm();
    if (main != nullptr && main != this && main->HandleAllocated()) Params.WndParent = main->Handle();
  }
  switch (borderStyle_) {
    case bsNone: Params.Style |= WS_POPUP; break;
    case bsSingle: Params.Style |= WS_CAPTION; break;
    case bsSizeable: Params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      Params.Style |= WS_POPUP | WS_CAPTION;
      Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
    case bsToolWindow:
      Params.Style |= WS_CAPTION;
      Params.ExStyle |= WS_EX_TOOLWINDOW;
      break;
    case bsSizeToolWin:
      Params.Style |= WS_CAPTION | WS_THICKFRAME;
      Params.ExStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  // Windows shows the minimise and maximise boxes only together with WS_SYSMENU, so without
  // biSystemMenu neither is set. With all three icons, bsSizeable gets the menu and both boxes,
  // while bsDialog gets the menu alone.
  if (borderStyle_ != bsNone && borderIcons_.Contains(biSystemMenu)) {
    Params.Style |= WS_SYSMENU;
    if (borderStyle_ == bsSingle || borderStyle_ == bsSizeable) {
      if (borderIcons_.Contains(biMinimize)) Params.Style |= WS_MINIMIZEBOX;
      if (borderIcons_.Contains(biMaximize)) Params.Style |= WS_MAXIMIZEBOX;
    }
  }
  if (formStyle_ == fsStayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
  // Must follow the border switch and the choice of owner, since it takes WS_POPUP out again and
  // replaces WndParent. It throws when the main form offers no MDI client window, and then no
  // window is made.
  if (formStyle_ == fsMDIChild) MDIChildParams(Params);
  // poDefault leaves both place and size to Windows; poDefaultPosOnly leaves only X and Y, so the
  // form keeps its own width and height. CreateWnd reads back what Windows chose.
  if (position_ == poDefault || position_ == poDefaultPosOnly) Params.X = Params.Y = CW_USEDEFAULT;
  if (position_ == poDefault || position_ == poDefaultSizeOnly) Params.Width = Params.Height = CW_USEDEFAULT;
  Params.WinClassName = "Trelvik.Form";
}

void TCustomForm::CreateWnd() {
  // The base makes the window first because each later step uses it. Menu and translucency are put
  // on from the stored fields, so a recreated window gets them as well.
  TWinControl::CreateWnd();
  if (formStyle_ == fsMDIForm) CreateMDIClient();
  // Windows may have chosen the position or size.
  UpdateBoundsFromWindow();
  if (menu_ != nullptr) menu_->SetWindowHandle(Handle());
  ApplyAlphaBlend();
}

void TCustomForm::SetAlphaBlend(bool value) {
  if (alphaBlend_ == value) return;
  alphaBlend_ = value;
  ApplyAlphaBlend();
}

void TCustomForm::SetAlphaBlendValue(BYTE value) {
  if (alphaBlendValue_ == value) return;
  alphaBlendValue_ = value;
  ApplyAlphaBlend();
}

void TCustomForm::ApplyAlphaBlend() {
  // Without a window the values just stay stored; CreateWnd calls this again once there is one.
  if (!HandleAllocated()) return;
  const HWND window = Handle();
  const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
  if (alphaBlend_) {
    // The layered style has to be on the window before SetLayeredWindowAttributes, which fails
    // without it.
    if ((exStyle & WS_EX_LAYERED) == 0) SetWindowLongPtrA(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, alphaBlendValue_, LWA_ALPHA);
  } else if ((exStyle & WS_EX_LAYERED) != 0) {
    SetWindowLongPtrA(window, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    // Once the window is no longer layered, its content, frame and children must all be painted
    // afresh.
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void TCustomForm::ShowNoActivate() {
  if (Visible()) return;
  // ApplyVisibility reads this flag while SetVisible runs. It is cleared on both ways out, since a
  // flag left standing would keep the next ordinary Show from activating the form.
  showingNoActivate_ = true;
  try {
    SetVisible(true);
  } catch (...) {
    showingNoActivate_ = false;
    throw;
  }
  showingNoActivate_ = false;
}

TCustomForm* GetParentForm(TControl* Control) {
  if (auto* form = dynamic_cast<TCustomForm*>(Control)) return form;
  return dynamic_cast<TCustomForm*>(GetTopParent(Control));
}

// menu_ itself stays set, so CreateWnd can hang the same menu on the next window.
void TCustomForm::DestroyWnd() {
  // The window would destroy the menu it shows.
  if (menu_ != nullptr) menu_->SetWindowHandle(nullptr);
  TWinControl::DestroyWnd();
  clientHandle_ = nullptr;  // went with the frame
}

void TCustomForm::SetMenu(TMainMenu* value) {
  if (menu_ == value) return;
  if (menu_ != nullptr) {
    menu_->SetWindowHandle(nullptr);
    menu_->RemoveFreeNotification(this);
  }
  menu_ = value;
  if (value == nullptr) return;
  // Asks to be told when the menu is freed, so that Notification can clear menu_ before it
  // dangles. The old menu's request was withdrawn above, as its end no longer concerns this form.
  value->FreeNotification(this);
  if (HandleAllocated()) value->SetWindowHandle(Handle());
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == menu_) menu_ = nullptr;
  if (Operation == opRemove && AComponent == windowMenu_) windowMenu_ = nullptr;
}

bool TCustomForm::IsShortCut(WORD Key, TShiftState Shift) {
  return menu_ != nullptr && menu_->IsShortCut(Key, Shift);
}

void TCustomForm::RecreateKeepingVisibility() {
  if (!HandleAllocated()) return;
  RecreateWnd();
  // CreateParams sets no WS_VISIBLE, so the new window starts hidden. ShowWindow is called
  // directly, because the form's Visible has not changed and OnShow must not run again; SW_SHOWNA
  // does not activate the window.
  if (Visible()) ShowWindow(Handle(), SW_SHOWNA);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  RecreateKeepingVisibility();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (borderIcons_ == value) return;
  borderIcons_ = value;
  RecreateKeepingVisibility();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (formStyle_ == value) return;
  // Looks at both the old and the new style, so it must come before the assignment. Going into or
  // out of MDI changes the parent or the client window and needs a new window; going from fsNormal
  // to fsStayOnTop only changes the stacking order.
  const bool mdi = value == fsMDIChild || value == fsMDIForm || formStyle_ == fsMDIChild || formStyle_ == fsMDIForm;
  formStyle_ = value;
  if (mdi) {
    RecreateKeepingVisibility();
    return;
  }
  if (HandleAllocated()) {
    SetWindowPos(Handle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (windowState_ == value) return;
  windowState_ = value;
  // For a hidden form the state is only remembered; ApplyVisibility picks its show command from
  // it.
  if (!HandleAllocated() || !Visible()) return;
  ShowWindow(Handle(), value == wsMinimized ? SW_MINIMIZE : value == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
}

void TCustomForm::SetActiveControl(TWinControl* value) {
  // Null is allowed and clears the active control; the form itself or a control that is not on it
  // is refused.
  if (value != nullptr && (value == this || !ContainsControl(value))) throw EInvalidOperation("Invalid control");
  activeControl_ = value;
  // When the form cannot take the focus yet, the stored control is the first choice of
  // FocusFirstControl later on.
  if (value != nullptr && Visible() && HandleAllocated() && value->CanFocus()) value->SetFocus();
}

bool TCustomForm::Active() const {
  return HandleAllocated() && GetActiveWindow() == const_cast<TCustomForm*>(this)->Handle();
}

void TCustomForm::ApplyPosition() {
  TCustomForm* over = nullptr;
  switch (position_) {
    case poMainFormCenter:
      over = Application != nullptr ? Application->MainForm() : nullptr;
      break;
    case poOwnerFormCenter:
      over = dynamic_cast<TCustomForm*>(Owner());
      break;
    case poScreenCenter:
    case poDesktopCenter:
      break;
    default:
      return;
  }
  // Falls back to the screen when the form would be centred on itself or on a form that is not
  // visible.
  if (over == this || (over != nullptr && !over->Visible())) over = nullptr;
  const TRect area = over != nullptr ? over->BoundsRect()
                                     : Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  // Half the spare space goes on each side: a 320 by 240 form on a 1920 by 1080 screen lands at
  // 800, 420. Over a form at Left 100 that is 800 wide, Left becomes 100 + 240 = 340. A form
  // larger than the area sticks out on both sides.
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::ApplyVisibility() {
  if (!Visible()) {
    DoHide();
    if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
    return;
  }
  // OnShow runs before the window appears, so a size or window state its handler sets already
  // counts in the steps below.
  DoShow();
  // A form placed on a parent and made while hidden has no children's windows yet.
  if (HandleAllocated()) CreateChildWindows(*this);
  // Centring happens on the first showing only; later ones leave the form where it was moved to.
  if (!positioned_) {
    ApplyPosition();
    positioned_ = true;
  }
  if (showingNoActivate_) {
    ShowWindow(Handle(), windowState_ == wsMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    return;
  }
  const int command = windowState_ == wsMinimized   ? SW_SHOWMINIMIZED
                      : windowState_ == wsMaximized ? SW_SHOWMAXIMIZED
                                                    : SW_SHOWNORMAL;
  ShowWindow(Handle(), command);
  // A minimised window has no control ready for the focus, so HandleSize or WM_ACTIVATE gives it
  // once the window is restored.
  firstFocusWaiting_ = windowState_ == wsMinimized;
  if (!firstFocusWaiting_) FocusFirstControl();
}

void TCustomForm::FocusFirstControl() {
  // The remembered control comes first, as long as it can take the focus; if no control can, the
  // focus stays where it is.
  if (activeControl_ != nullptr && activeControl_->CanFocus()) {
    activeControl_->SetFocus();
  } else if (TWinControl* first = FindNextControl(nullptr, true, true)) {
    first->SetFocus();
  }
}

void TCustomForm::Close() {
  if (modal_) {
    // Only asks for the end: ShowModal's loop sees the result after the current message and has
    // CloseModal put the questions to OnCloseQuery and OnClose.
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  const bool isMain = Application != nullptr && Application->MainForm() == this;
  TCloseAction action = isMain ? caFree : caHide;
  DoClose(action);
  // For the main form caNone is the only action that keeps the program running; with caHide or
  // caMinimize it still terminates.
  if (action == caNone) return;
  // Closing the main form ends the program.
  if (isMain) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    // Release rather than Free, because Close may have been called from one of the form's own
    // handlers.
    case caFree: Release(); break;
    default: break;
  }
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::CloseModal() {
  TCloseAction action = caHide;
  if (CloseQuery()) {
    DoClose(action);
  } else {
    action = caNone;
  }
  // Back to mrNone means the closing was refused, and ShowModal's loop goes on. With any other
  // action the result stands, and ShowModal hides the form itself.
  if (action == caNone) modalResult_ = mrNone;
  if (action == caFree) Release();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  if (Application == nullptr) throw EInvalidOperation("A modal form needs the application's message loop");
  // Ends a press or drag in progress, whose window is about to be disabled and might never see the
  // button come up.
  if (HWND captured = GetCapture()) SendMessageA(captured, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  const HWND previousActive = GetActiveWindow();
  // Only windows disabled here are enabled again, which lets modal forms nest: A disables the main
  // form, then B, opened from A, disables only A. When B ends, A is enabled and the main form
  // stays disabled until A ends.
  const std::vector<HWND> disabled = DisableThreadWindows(Handle());
  const auto restore = [&] {
    // The windows are enabled before the form hides; otherwise Windows would find none of them fit
    // to activate and could bring another program to the front. Some may have been destroyed
    // during the loop, hence IsWindow.
    for (HWND window : disabled) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    if (Visible()) Hide();
    modal_ = false;
    if (previousActive != nullptr && IsWindow(previousActive)) SetActiveWindow(previousActive);
  };
  modal_ = true;
  // Cleared before Show, so a result left from an earlier run does not end this one, while one set
  // in OnShow counts.
  modalResult_ = mrNone;
  try {
    Show();
    do {
      Application->HandleMessage();
      // Termination is looked at first and ends the loop without asking OnCloseQuery.
      if (Application->Terminated()) {
        modalResult_ = mrCancel;
      } else if (modalResult_ != mrNone) {
        CloseModal();
      }
    } while (modalResult_ == mrNone);
  } catch (...) {
    // Without this an exception would leave the program's other windows disabled.
    restore();
    throw;
  }
  restore();
  return modalResult_;
}

void TCustomForm::Release() { PostMessageA(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::PreviewKeyDown(WORD& Key, TShiftState Shift) {
  if (keyPreview_) KeyDown(Key, Shift);
}

void TCustomForm::PreviewKeyUp(WORD& Key, TShiftState Shift) {
  if (keyPreview_) KeyUp(Key, Shift);
}

void TCustomForm::PreviewKeyPress(char& Key) {
  if (keyPreview_) KeyPress(Key);
}

void TCustomForm::HandleDialogKey(TMessage& Message) {
  const auto key = static_cast<WORD>(Message.WParam);
  // Tab goes through the whole form, backwards with Shift; with Ctrl held it is left to the base.
  if (key == VK_TAB && !IsKeyDown(VK_CONTROL)) {
    SelectNext(activeControl_, !IsKeyDown(VK_SHIFT), true);
    Message.Result = 1;
    return;
  }
  if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && activeControl_ != nullptr &&
      activeControl_->Parent() != nullptr) {
    // Arrows move only within the active control's parent, for instance among the buttons of one
    // group; Left and Up go backwards.
    activeControl_->Parent()->SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
    Message.Result = 1;
    return;
  }
  TWinControl::Dispatch(Message);
}

// Every control on the form hears which control got the focus (buttons follow it as the default).
void TCustomForm::BroadcastFocusChange(TWinControl* parent, TMessage& Message) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* child = parent->Controls(i);
    // Each control gets a fresh copy, so whatever one of them writes into the message does not
    // reach the next.
    TMessage copy{CM_FOCUSCHANGED, Message.WParam, Message.LParam, 0};
    child->WndProc(copy);
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) BroadcastFocusChange(windowed, Message);
  }
}

void TCustomForm::HandleSize(TMessage& Message) {
  const bool wasMinimized = windowState_ == wsMinimized;
  // A window made for a hidden form also gets WM_SIZE, with SIZE_RESTORED; taking that over would
  // turn a stored wsMaximized into wsNormal before the form is ever shown.
  if (Visible()) {
    switch (Message.WParam) {
      case SIZE_MINIMIZED: windowState_ = wsMinimized; break;
      case SIZE_MAXIMIZED: windowState_ = wsMaximized; break;
      case SIZE_RESTORED: windowState_ = wsNormal; break;
      default: break;
    }
  }
  TWinControl::Dispatch(Message);
  // A form shown minimised (its first focus waited) and now restored while active: the focus goes to a control.
  if (firstFocusWaiting_ && wasMinimized && windowState_ != wsMinimized && Active()) FocusAControl();
}

void TCustomForm::FocusAControl() {
  const auto onAControl = [this] {
    const HWND focus = GetFocus();
    // The form's own window holding the focus does not count, since Windows puts it there by
    // default on activation.
    return focus != nullptr && focus != Handle() && IsChild(Handle(), focus);
  };
  if (!onAControl()) FocusFirstControl();
  // Waits on while no control could take it yet (the restored window not laid out yet).
  firstFocusWaiting_ = !onAControl();
}

void TCustomForm::ForgetControl(TControl* control) {
  if (activeControl_ == nullptr) return;
  // Walks up the parents, so taking away a panel also clears an active edit that lies on it. The
  // control passed in is only compared, not read.
  for (TControl* c = activeControl_; c != nullptr; c = c->Parent()) {
    if (c == control) {
      activeControl_ = nullptr;
      return;
    }
  }
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CLOSE:
      // Not passed on, because the default handling of WM_CLOSE destroys the window whatever
      // OnCloseQuery and OnClose decided.
      Close();
      Message.Result = 0;
      return;
    case WM_ACTIVATE: {
      const bool activating = LOWORD(Message.WParam) != WA_INACTIVE;
      // The base goes first: default handling gives the focus to the form's own window, and only
      // after that can it be moved to a control.
      TWinControl::Dispatch(Message);
      if (activating) {
        if (activeControl_ != nullptr && activeControl_->HandleAllocated() && activeControl_->CanFocus()) {
          ::SetFocus(activeControl_->Handle());
          // A focus handler may have moved the focus elsewhere, so the control is told only if it
          // really has it.
          if (GetFocus() == activeControl_->Handle()) activeControl_->Perform(CM_UIACTIVATE);
        } else if (firstFocusWaiting_ && HIWORD(Message.WParam) == 0 && !IsIconic(Handle())) {
          FocusAControl();
        }
        if (OnActivate) OnActivate(this);
      } else {
        PressWatch::ActivationLost();
        if (OnDeactivate) OnDeactivate(this);
      }
      return;
    }
    case WM_SIZE: HandleSize(Message); return;
    case WM_WINDOWPOSCHANGED: {
      TWinControl::Dispatch(Message);
      // A form going out of sight (hidden, closed, minimised) takes the hint of its controls with it: the hint
      // window is a window of its own and would stand over where the form was until its pause ended.
      const auto* place = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
      const bool hidden = place != nullptr && (place->flags & SWP_HIDEWINDOW) != 0;
      const bool minimised = HandleAllocated() && IsIconic(Handle());
      if (Application != nullptr && (hidden || minimised)) Application->CancelHintWithin(this);
      return;
    }
    case WM_DISPLAYCHANGE:
      SetScreenBitsPerPixel(static_cast<int>(Message.WParam));
      TWinControl::Dispatch(Message);
      return;
    case WM_SYSCOLORCHANGE:
      // Only top-level windows hear of it; the standard controls keep the colours they paint with until their
      // top-level window hands it on.
      TWinControl::Dispatch(Message);
      // EnumChildWindows visits nested children too, so the callback need not go down itself.
      EnumChildWindows(Handle(), HandOnSysColorChange, 0);
      return;
    case WM_COMMAND:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_MENUCHAR:
      // WM_COMMAND and the drawing messages come from menus and from controls alike; those no menu
      // claims go to the base.
      if (!DispatchMenuMessage(Message)) TWinControl::Dispatch(Message);
      return;
    case CM_VISIBLECHANGED: ApplyVisibility(); return;
    case CM_CANCELMODE:
      // From a pressed control: the focused control hears it (and compares itself with the sender).
      if (activeControl_ != nullptr) activeControl_->Perform(CM_CANCELMODE, Message.WParam, Message.LParam);
      return;
    case CM_DIALOGKEY: HandleDialogKey(Message); return;
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TWinControl*>(Message.LParam);
      // When the form itself gets the focus the last control is kept, so the next activation can
      // return to it.
      if (focused != this) activeControl_ = focused;
      BroadcastFocusChange(this, Message);
      return;
    }
    case CM_CONTROLCHANGE: ForgetControl(reinterpret_cast<TControl*>(Message.WParam)); return;
    case CM_RELEASE:
      // Nothing of the form is touched after this.
      Free();
      return;
    default:
      TWinControl::Dispatch(Message);
  }
}

}  // namespace fw
