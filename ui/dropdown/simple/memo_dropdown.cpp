// The memo drop-down: the lines and the edit text that stands for them, the memo in the pop-up, and the
// keys the open memo keeps.
#include "ui/dropdown/simple/memo_dropdown.h"

#include <windows.h>

#include <string>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/graphics/canvas_scope.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/services/keystate.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

constexpr int kMemoHeight = 100;
constexpr char kMoreLines[] = "...";

bool EscOrF4(WORD Key) { return Key == VK_ESCAPE || Key == VK_F4; }

}  // namespace

TVxMemoDropDown::TVxMemoDropDown(fw::TComponent* AOwner)
    : TVxCustomDropDown(AOwner), memoText_(std::make_unique<fw::TStringList>()) {
  memoText_->OnChange = [this](fw::TObject*) { MemoTextChanged(); };
}

void TVxMemoDropDown::SetMemoPopup(fw::TPopupMenu* Value) {
  memoPopup_ = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxMemoDropDown::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TVxCustomDropDown::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == memoPopup_) memoPopup_ = nullptr;
}

TVxMemoDropDown::~TVxMemoDropDown() { memoText_->OnChange = nullptr; }

void TVxMemoDropDown::SetMemoReadOnly(bool Value) {
  memoReadOnly_ = Value;
  if (DroppedDown() && memo_ != nullptr) memo_->SetReadOnly(Value);
}

// ---- the pop-up ----

void TVxMemoDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (DropDownForm() == nullptr) return;
  if (memo_ == nullptr) {
    memo_ = fw::Create<fw::TMemo>(this);
    memo_->SetParent(DropDownForm());
    memo_->SetBounds(memo_->Left(), memo_->Top(), memo_->Width(), kMemoHeight);
    memo_->SetBorderStyle(fw::bsNone);
    memo_->OnChange = [this](fw::TObject*) {
      dropdown::FireEvent(dropdown::Completed(), OnMemoChange, this);
    };
  }
  SetControl(memo_);
}

void TVxMemoDropDown::BeforeDropDown() {
  TVxCustomDropDown::BeforeDropDown();
  if (DropDownForm() != nullptr) DropDownForm()->SetCancelOnDeactivate(false);
  linesAtOpen_ = memoText_->Text();
  if (memo_ == nullptr) return;
  memo_->Lines()->SetText(linesAtOpen_);
  memo_->SetPopupMenu(memoPopup_);
  memo_->SetMaxLength(MaxLength());
  memo_->SetScrollBars(memoScrollBars_);
  memo_->SetReadOnly(memoReadOnly_);
}

void TVxMemoDropDown::HideDropDown(bool Cancel) {
  // The focus coming back while the pop-up closes must not open it again.
  const FlagScope noAutoDrop(autoDrop_, false);
  const bool open = DropDownForm() != nullptr && DropDownForm()->Visible();
  // The lines taken back (or kept) are one change of the edit text at most.
  AsOneChange([this, Cancel, open] {
    // A cancel gives the memo back the lines it opened with (closing, it hands its lines to MemoText), also
    // when the program wrote the text while it was open; the base puts back the text the edit showed then.
    if (Cancel && memo_ != nullptr && open) memo_->Lines()->SetText(linesAtOpen_);
    const FlagScope internal(internalUpdate_);
    TVxCustomDropDown::HideDropDown(Cancel);
  });
}

void TVxMemoDropDown::AfterDropUp() {
  TVxCustomDropDown::AfterDropUp();
  if (memo_ != nullptr) memoText_->SetText(memo_->Lines()->Text());
}

// ---- the edit text ----

std::string TVxMemoDropDown::ShownText() {
  if (memoText_->Count() == 0) return {};
  const std::string first = memoText_->Strings(0);
  const std::string unmeasured = memoText_->Count() > 1 ? first + kMoreLines : first;
  if (!HandleAllocated()) return unmeasured;
  fw::WindowDC dc(Handle());
  if (dc.Get() == nullptr) return unmeasured;
  fw::TCanvas canvas;
  const fw::CanvasDCScope lend(&canvas, dc.Get());
  canvas.Font()->Assign(Font());
  SIZE size{};
  dropdown::GetTextSize(&canvas, first, size);
  const fw::TRect r = GetEditRect();
  const int width = r.Right - r.Left;
  if (size.cx < width) return unmeasured;
  std::string fitted;
  dropdown::FitText(&canvas, first, width, fitted, true);
  return fitted;
}

void TVxMemoDropDown::MemoTextChanged() {
  const std::string shown = ShownText();
  const FlagScope internal(internalUpdate_);
  SetTextDirect(shown);
}

void TVxMemoDropDown::CreateWnd() {
  TVxCustomDropDown::CreateWnd();
  SetTextSilently(ShownText());
}

void TVxMemoDropDown::Change() {
  if (!internalUpdate_) {
    // The typed line replaces the lines; the edit keeps what was typed.
    const fw::PairedScope detached([this, handler = std::exchange(memoText_->OnChange, nullptr)]() mutable {
      memoText_->OnChange = std::move(handler);
    });
    memoText_->Clear();
    memoText_->Add(Text());
  }
  TVxCustomDropDown::Change();
}

void TVxMemoDropDown::DoEnter() {
  TVxCustomDropDown::DoEnter();
  if (autoDrop_) ShowDropDown();
}

// ---- keys in the open memo ----
// Esc, F4 and the Alt combinations go to the edit (which closes the pop-up); every other key, Enter
// included, stays with the memo.

void TVxMemoDropDown::DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Shift.Contains(fw::ssAlt) || EscOrF4(Key)) TVxCustomDropDown::DropDownControlKeyDown(Key, Shift);
  if ((Key == 0x41 || Key == 0x61) && Shift.Contains(fw::ssCtrl) && memo_ != nullptr) memo_->SelectAll();
}

void TVxMemoDropDown::DropDownControlKeyUp(WORD& Key, fw::TShiftState Shift) {
  if (Shift.Contains(fw::ssAlt) || EscOrF4(Key)) TVxCustomDropDown::DropDownControlKeyUp(Key, Shift);
}

void TVxMemoDropDown::DropDownControlKeyPress(char& Key) {
  if (Key == VK_ESCAPE || fw::IsKeyDown(VK_MENU)) TVxCustomDropDown::DropDownControlKeyPress(Key);
}

}  // namespace ui
