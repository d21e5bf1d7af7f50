// TCustomGrid: the in-place editor protocol. The editor is made once through CreateEditor, shown over the
// current cell when CanEditShow allows it, and follows the cell while it is always shown (goAlwaysShowEditor)
// or closes when the cell moves.
#include <exception>

#include "framework/controls/custom_grid.h"
#include "framework/controls/inplace_edit.h"

namespace fw {

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

bool TCustomGrid::CanEditShow() {
  return options_.Contains(goEditing) && !options_.Contains(goRowSelect) && Col() >= FixedCols() &&
         Col() < ColCount() && Row() >= FixedRows() && Row() < RowCount();
}

std::string TCustomGrid::GetEditText(int, int) { return std::string(); }
void TCustomGrid::SetEditText(int, int, const std::string&) {}
std::string TCustomGrid::GetEditMask(int, int) { return std::string(); }
int TCustomGrid::GetEditLimit() { return 0; }

void TCustomGrid::SetEditorMode(bool value) {
  if (value) {
    ShowEditor();
  } else {
    HideEditor();
  }
}

void TCustomGrid::ShowEditor() {
  if (!CanEditShow()) return;
  if (inplaceEdit_ == nullptr) {
    inplaceEdit_ = CreateEditor();
    if (inplaceEdit_ == nullptr) return;
    inplaceEdit_->SetParent(this);
  }
  const TGridCoord cell{Col(), Row()};
  const bool refill = !editorMode_ || !(editCell_ == cell);
  editorMode_ = true;
  editCell_ = cell;
  UpdateEditor();
  // A handler that raises while the editor is filled leaves no editor shown without the focus: the editor
  // takes it, then the exception passes on.
  std::exception_ptr raised;
  if (refill) {
    try {
      inplaceEdit_->UpdateContents();
    } catch (...) {
      raised = std::current_exception();
    }
  }
  if (HandleAllocated() && inplaceEdit_->Visible() && inplaceEdit_->CanFocus()) inplaceEdit_->SetFocus();
  if (raised) std::rethrow_exception(raised);
}

void TCustomGrid::ShowEditorChar(char Ch) {
  // A character typed while the cell's editor is open already (opened by the program over a cell scrolled or
  // sized out of view, where it cannot take the focus) goes on after the editor's text, as in a focused editor.
  const bool openAlready = editorMode_ && editCell_ == TGridCoord{Col(), Row()} && inplaceEdit_ != nullptr;
  const bool focusedBefore = openAlready && inplaceEdit_->HandleAllocated() && inplaceEdit_->Focused();
  // The user types into the cell they see: one scrolled out of view comes back first, with an editor the
  // program opened over it.
  ScrollInView(Col(), Row());
  // The typed character reaches the editor also when a handler raised while it opened.
  std::exception_ptr raised;
  try {
    ShowEditor();
  } catch (...) {
    raised = std::current_exception();
  }
  if (editorMode_) {
    if (!openAlready) {
      // The character that opens the editor takes the place of the cell's text, as typing over all of it does:
      // one change of the editor's text, and none for a character the editor refuses.
      inplaceEdit_->SelectAll();
    } else if (inplaceEdit_->HandleAllocated() && !focusedBefore) {
      inplaceEdit_->SetSelStart(static_cast<int>(inplaceEdit_->Text().size()));
    }
    if (inplaceEdit_->HandleAllocated()) inplaceEdit_->Perform(WM_CHAR, static_cast<unsigned char>(Ch), 0);
  }
  if (raised) std::rethrow_exception(raised);
}

bool TCustomGrid::PassKeyToEditorOutOfView(WPARAM key, LPARAM keyData) {
  if (!editorMode_ || inplaceEdit_ == nullptr || !inplaceEdit_->HandleAllocated() || inplaceEdit_->Focused()) {
    return false;
  }
  ScrollInView(Col(), Row());
  if (!inplaceEdit_->Visible() || !inplaceEdit_->CanFocus()) return false;
  inplaceEdit_->SetFocus();
  // The typing goes on after the editor's text, as it does for a character typed at it out of view.
  inplaceEdit_->SetSelStart(static_cast<int>(inplaceEdit_->Text().size()));
  SendMessageA(inplaceEdit_->Handle(), WM_KEYDOWN, key, keyData);
  return true;
}

void TCustomGrid::HideEditor() {
  if (!editorMode_) return;
  editorMode_ = false;
  if (inplaceEdit_ == nullptr) return;
  const bool hadFocus = inplaceEdit_->HandleAllocated() && inplaceEdit_->Focused();
  inplaceEdit_->Hide();
  if (hadFocus && CanFocus()) SetFocus();
  InvalidateCell(editCell_.X, editCell_.Y);  // the cell shows its (new) text again
}

void TCustomGrid::UpdateEditor() {
  if (inplaceEdit_ == nullptr || !editorMode_) return;
  const TRect cell = CellRect(Col(), Row());
  if (cell.IsEmpty()) {
    inplaceEdit_->Hide();  // scrolled out of view: it comes back with the cell
    return;
  }
  inplaceEdit_->SetBounds(cell.Left, cell.Top, cell.Width(), cell.Height());
  inplaceEdit_->Show();
}

}  // namespace fw
