#include "framework/controls/inplace_edit.h"

#include <exception>

#include "framework/classes/paired_scope.h"
#include "framework/controls/custom_grid.h"

namespace fw {

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner), grid_(dynamic_cast<TCustomGrid*>(AOwner)) {
  SetBorderStyle(bsNone);
  SetVisible(false);
  SetTabStop(false);
  SetParentCtl3D(false);
}

void TInplaceEdit::CreateParams(TCreateParams& Params) {
  TCustomMaskEdit::CreateParams(Params);
  Params.Style |= ES_AUTOHSCROLL;
}

void TInplaceEdit::BoundsChanged() {
  TCustomMaskEdit::BoundsChanged();
  // A little room at both ends, as the cell's own text has.
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(2, 2));
}

void TInplaceEdit::UpdateContents() {
  if (grid_ == nullptr) return;
  updating_ = true;
  // A handler that raises while the cell's mask or length limit is asked leaves the editor without them, but
  // with the cell's text (never the text of the cell edited before): its exception passes on once that is in.
  std::exception_ptr raised;
  try {
    SetEditMask(grid_->GetEditMask(grid_->Col(), grid_->Row()));
    if (!IsMasked()) SetMaxLength(grid_->GetEditLimit());
  } catch (...) {
    raised = std::current_exception();
    SetEditMask(std::string());
  }
  try {
    startText_ = grid_->GetEditText(grid_->Col(), grid_->Row());
    TakeCellLook();
    SetText(startText_);
    // The text as the window took it: one it cannot hold whole (a NUL inside, as in a cell's 16-bit form) is
    // cut there, and Escape and an unchanged text compare with what the window shows, not with what it lost.
    startText_ = GetText();
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
  SelectAll();
  SetModified(false);
  ForgetUndo();
  if (raised) std::rethrow_exception(raised);
}

void TInplaceEdit::ShowCellsText(const std::string& text) {
  const ValueScope<bool> filling(updating_, true);
  SetText(text);
  ForgetUndo();
}

// The window is one for every edit: its undo reaches back no further than the text this edit opened on (a text
// the window showed already is not set again, which would have emptied it).
void TInplaceEdit::ForgetUndo() {
  if (HandleAllocated()) SendMessageA(Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
}

void TInplaceEdit::Change() {
  if (!updating_ && grid_ != nullptr) grid_->SetEditText(grid_->Col(), grid_->Row(), EditedText());
  TCustomMaskEdit::Change();
}

bool TInplaceEdit::ForGrid(WORD key, TShiftState shift) {
  const bool ctrl = shift.Contains(ssCtrl);
  const int length = static_cast<int>(EditText().size());
  switch (key) {
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_RETURN: case VK_ESCAPE:
      return true;
    case VK_TAB:
      return grid_->Options().Contains(goTabs);
    case VK_LEFT: case VK_HOME:
      return ctrl || (SelStart() == 0 && SelLength() == 0);
    case VK_RIGHT: case VK_END:
      return ctrl || (SelStart() == length && SelLength() == 0);
    default:
      return false;
  }
}

void TInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
  if (grid_ == nullptr || !ForGrid(Key, Shift)) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    return;
  }
  TCustomMaskEdit::KeyDown(Key, Shift);  // the editor's own OnKeyDown sees it first
  if (Key == 0) return;
  if (Key == VK_ESCAPE && GetText() != startText_) SetText(startText_);  // abandons the edit
  grid_->KeyDown(Key, Shift);
  Key = 0;
}

void TInplaceEdit::KeyPress(char& Key) {
  // Enter, Escape and Tab did their work as keys; the edit would only beep at them.
  if (Key == '\r' || Key == 27 || Key == '\t') {
    Key = 0;
    return;
  }
  TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::DoExit() { TCustomEdit::DoExit(); }

void TInplaceEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS |
                     (grid_ != nullptr && grid_->Options().Contains(goTabs) ? DLGC_WANTTAB : 0);
    return;
  }
  TCustomMaskEdit::Dispatch(Message);
}

}  // namespace fw
