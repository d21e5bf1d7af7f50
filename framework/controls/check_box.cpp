#include "framework/controls/check_box.h"

#include "framework/controls/accelerators.h"
#include "framework/controls/platform_button_keys.h"

namespace fw {

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetBoundsFields(0, 0, 97, 17);
  SetTabStop(true);
  SetParentColor(true);
  // The window reports clicks and double clicks; the mouse messages are none of their own.
  controlStyle_.Exclude(csSetCaption).Exclude(csClickEvents).Exclude(csDoubleClicks);
}

void TButtonControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "BUTTON");
  Params.Style |= ButtonType();
  if (alignment_ == taLeftJustify) Params.Style |= BS_LEFTTEXT;
  if (wordWrap_) Params.Style |= BS_MULTILINE;
}

void TButtonControl::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  RecreateWnd();
}

void TButtonControl::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  RecreateWnd();
}

void TButtonControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      // A press a box came between is no click, though the window takes the release as one.
      if (HIWORD(Message.WParam) == BN_CLICKED && !ReleaseOfAnInterruptedPress()) Toggle();
      if (HIWORD(Message.WParam) == BN_DOUBLECLICKED) DblClick();
      return;
    case CM_DIALOGCHAR:
      if (IsAccel(Message.WParam, Caption()) && CanFocus()) {
        SetFocus();
        // The held accelerator's repeats toggle no more.
        if (!IsAutoRepeat(Message.LParam)) Toggle();
        Message.Result = 1;
        return;
      }
      break;
    case WM_KEYDOWN:
      if (!PlatformButtonTakesKey(KeyPresses(), Message)) return;
      break;
    case BM_SETCHECK:
      if (AdoptCheck(Message.WParam)) {
        Message.Result = 0;
        return;
      }
      [[fallthrough]];
    case BM_SETSTATE:
      // The box draws a press or a check over its face in place, and the dotted frame of the focus with it
      // in a way that each such drawing turns it off or on again; the whole face paints afresh instead, with
      // the frame where the focus is.
      TWinControl::Dispatch(Message);
      if (Focused()) Invalidate();
      return;
    default:
      break;
  }
  TWinControl::Dispatch(Message);
}

void TButtonControl::KeyPressesGivenUp() {
  if (HandleAllocated()) LetPlatformButtonUp(Handle());
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {}

void TCustomCheckBox::CreateWnd() {
  TButtonControl::CreateWnd();
  SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(state_), 0);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (state_ == value) return;
  state_ = value;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(state_), 0);
  if (!ClicksDisabled()) Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

bool TCustomCheckBox::AdoptCheck(WPARAM check) {
  const TCheckBoxState value = check == BST_CHECKED ? cbChecked : check == BST_INDETERMINATE ? cbGrayed : cbUnchecked;
  if (value == state_) return false;
  SetState(value);
  return true;
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBoundsFields(0, 0, 113, 17); }

void TRadioButton::CreateWnd() {
  TButtonControl::CreateWnd();
  SendMessageA(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  SetTabStop(value);
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!value) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      if (sibling != nullptr && sibling != this) sibling->SetChecked(false);
    }
  }
  if (!ClicksDisabled()) Click();
}

bool TRadioButton::AdoptCheck(WPARAM check) {
  const bool value = check == BST_CHECKED;
  if (value == checked_) return false;
  SetChecked(value);
  return true;
}

}  // namespace fw
