// The grid's rich-text cell editor and its hidden renderer: made on first use, laid over the cell with
// the cell's rich text, growing the row while the user types, and written back when the focus returns to
// the grid.
#include <windows.h>

#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/size_while_typing.h"

namespace ui {

TVxRichEdit* TVxStringGrid::GetRichEditEditor() {
  if (richEditor_ == nullptr) {
    richEditor_ = fw::Create<TVxRichEdit>(this);
    richEditor_->SetVisible(false);
    richEditor_->SetEnabled(false);
    richEditor_->SetParent(this);
    richEditor_->OnSelectionChange = [this](fw::TObject*) { RichEditSelectionChanged(); };
  }
  return richEditor_;
}

TVxRichEdit* TVxStringGrid::GetRichRenderer() {
  if (richRenderer_ == nullptr) {
    richRenderer_ = fw::Create<TVxRichEdit>(this);
    richRenderer_->TransparentWindow = true;
    richRenderer_->SetVisible(false);
    richRenderer_->SetBorderStyle(fw::bsNone);
    richRenderer_->SetBounds(0, 0, 0, 0);
    richRenderer_->SetParent(this);
  }
  return richRenderer_;
}

void TVxStringGrid::ShowRichEditor(const fw::TRect& cell, fw::TColor color) {
  TVxRichEdit* editor = GetRichEditEditor();
  editing_ = true;
  editor->RebuildWindow();
  editor->SetParent(this);
  editor->SetBorderStyle(fw::bsNone);
  editor->SetHideSelection(false);
  // Inside the cell's grid lines, as every other editor.
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
  TEditLink* link = editLink_;
  GetEditorProp(GetRealCol(), Row(), link);
  editor->LockResize();
  try {
    LoadCellIntoRichEdit(GetRealCol(), Row(), editor);
    if (Navigation()->EditSelectAll()) editor->SelectAll();
    editor->SetVisible(true);
    editor->SetEnabled(true);
    const RECT format{2, 2, cell.Right - cell.Left - 2, cell.Bottom - cell.Top - 2};
    SendMessageA(editor->Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
    editor->SetColor(color);
    if (editor->CanFocus()) editor->SetFocus();
  } catch (...) {
    editor->UnlockResize();
    throw;
  }
  editor->UnlockResize();
  editControl_ = editor;
}

void TVxStringGrid::StoreRichEditorValue(int ACol, int ARow) {
  if (richEditor_ == nullptr) return;
  SetEditTextDispl(ACol, ARow, RichToCellText(richEditor_));
  richEditor_->SetEnabled(false);
  richEditor_->SetVisible(false);
  editing_ = false;
}

void TVxStringGrid::HandleRichResizeRequest(TVxRichEdit* sender, const fw::TRect& requested) {
  if (sender == richRenderer_) {
    sender->ReqWidth = requested.Right - requested.Left;
    sender->ReqHeight = requested.Bottom - requested.Top;
  }
  if (sender != richEditor_ || !sender->HandleAllocated() || !SizeWhileTyping()->Height || sender->ResizeLocked()) {
    return;
  }
  const int needed = requested.Bottom - requested.Top + 5;
  const fw::TRect cell = CellRect(Col(), Row());
  if (RowHeights(Row()) < needed && cell.Top + needed < Height()) {
    sender->SetBounds(sender->Left(), sender->Top(), sender->Width(), needed + 4);
    SetRowHeights(Row(), needed + 5);
    if (OnEndRowSize) OnEndRowSize(this, Row());
  }
}

void TVxStringGrid::RichEditorKeyDown(WORD key) {
  if (WordWrap() || Multilinecells) return;
  if (CanFocus()) SetFocus();
  WORD passed = key;
  KeyDown(passed, fw::TShiftState{});
}

}  // namespace ui
