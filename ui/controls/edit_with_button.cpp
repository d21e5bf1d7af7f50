/*
 * Keeps the button part, the edit's height and the text's formatting rectangle in step. A WM_SIZE
 * and a new button width both lead to Resized, which enforces the minimum height, places the
 * button and then has UpdateEditRect work out the room left for text. A click on the part and F4
 * meet in ButtonClick. The part can go before the edit does, so button_ turns null then and the
 * button setters skip it.
 */
#include "ui/controls/edit_with_button.h"

#include "framework/services/keystate.h"
#include "ui/foundation/fire_event.h"

namespace ui {

namespace {

constexpr int kButtonSize = 18;

}  // namespace

TAsgEditBtn::TAsgEditBtn(fw::TComponent* AOwner) : fw::TCustomEdit(AOwner) {
  // Windows honours a formatting rectangle in multiline edits alone, and UpdateEditRect relies on
  // one.
  SetMultiLine(true);
  button_ = fw::Create<TAsgEditButton>(this);
  button_->SetBounds(0, 0, kButtonSize, kButtonSize);
  button_->SetVisible(true);
  button_->SetParent(this);
  button_->SetFocusControl(this);
  button_->OnClick = [this](fw::TObject* Sender) { ButtonClick(Sender); };
  controlStyle_.Exclude(fw::csSetCaption);
  SetText("0");
}

void TAsgEditBtn::BeforeDestruction() {
  // The button part goes as an owned component: nothing here reaches for it any more.
  button_ = nullptr;
  fw::TCustomEdit::BeforeDestruction();
}

void TAsgEditBtn::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TCustomEdit::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == button_) button_ = nullptr;
}

void TAsgEditBtn::CreateParams(fw::TCreateParams& Params) {
  fw::TCustomEdit::CreateParams(Params);
  // Clipping children keeps the edit's own painting off the button, which is a child window.
  Params.Style |= WS_CLIPCHILDREN | ES_MULTILINE;
  if (rightAlign_) Params.Style |= ES_RIGHT | fw::kAlignedLineEditStyle;
}

void TAsgEditBtn::CreateWnd() {
  fw::TCustomEdit::CreateWnd();
  // A new window starts with the default rectangle, so it is set again after each creation,
  // including the one SetRightAlign asks for.
  UpdateEditRect();
}

void TAsgEditBtn::UpdateEditRect() {
  if (!HandleAllocated()) return;
  const fw::TRect client = ClientRect();
  const int inset = BorderStyle() != fw::bsNone ? 1 : 3;
  RECT rect{};
  rect.left = inset;
  rect.top = inset;
  // With a client width of 120 and an 18 pixel button the text ends at 120 - (18 + 0 + 5) = 97; a
  // 20 pixel unit moves that to 77, and the extra gap below to 74.
  rect.right = client.Width() - (ButtonWidth() + unitWidth_ + 5);
  if (unitWidth_ > 0) rect.right -= 3;
  rect.bottom = client.Height() + 1;
  SendMessageA(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

void TAsgEditBtn::Resized() {
  const int minHeight = MinHeight();
  if (Height() < minHeight) {
    SetHeight(minHeight);  // the new size comes back here
    // The nested call has already done the layout for the corrected height.
    return;
  }
  PlaceEditButton(button_, Width(), Height(), BorderStyle() != fw::bsNone, Ctl3D());
  UpdateEditRect();
}

void TAsgEditBtn::ButtonClick(fw::TObject* Sender) {
  FireEvent(Completed(), OnClickBtn, Sender);
}

void TAsgEditBtn::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // Key is passed by reference, so inherited handling that changes it also stops the F4 test
  // below.
  fw::TCustomEdit::KeyDown(Key, Shift);
  if (Key == VK_F4 && !fw::IsKeyDown(VK_CONTROL) && !fw::IsKeyDown(VK_LMENU) && !fw::IsKeyDown(VK_RMENU) &&
      !fw::IsKeyDown(VK_MENU)) {
    ButtonClick(this);
  }
}

void TAsgEditBtn::WndProc(fw::TMessage& Message) {
  // Typing is refused before any key event sees the character.
  if (Message.Msg == WM_CHAR && !editorEnabled_) return;
  fw::TCustomEdit::WndProc(Message);
}

void TAsgEditBtn::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_SIZE:
      fw::TCustomEdit::Dispatch(Message);
      Resized();
      return;
    case WM_CUT:
    case WM_PASTE:
      if (editorEnabled_ && !ReadOnly()) fw::TCustomEdit::Dispatch(Message);
      return;
    case fw::CM_ENTER:
      // With the left button down the selection is left alone, so a click can place the caret.
      if (AutoSelect() && !fw::IsKeyDown(VK_LBUTTON)) SelectAll();
      break;
    default:
      break;
  }
  fw::TCustomEdit::Dispatch(Message);
}

void TAsgEditBtn::SetRightAlign(bool value) {
  if (rightAlign_ == value) return;
  rightAlign_ = value;
  // Alignment is a window style read in CreateParams, so an existing window has to be replaced.
  RecreateWnd();
}

void TAsgEditBtn::SetButtonWidth(int value) {
  if (button_ != nullptr) button_->SetWidth(value);
  // The edit's own size has not changed, so the layout is run directly here.
  Resized();
}

void TAsgEditBtn::SetIsWinXP(bool value) {
  isWinXP_ = value;
  if (button_ != nullptr) button_->Button()->SetIsWinXP(value);
}

void TAsgEditBtn::SetGlyph(fw::TBitmap* value) {
  if (button_ != nullptr) button_->SetGlyph(value);
}

void TAsgEditBtn::SetButtonCaption(const std::string& value) {
  if (button_ != nullptr) button_->SetButtonCaption(value);
}

}  // namespace ui
