// The grid's rich-text cell editor and its hidden renderer: made on first use, laid over the cell with
// the cell's rich text, growing the row while the user types, and written back when the focus returns to
// the grid.
#include <windows.h>

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/size_while_typing.h"

namespace ui {

TVxRichEdit* TVxStringGrid::GetRichEditEditor() { return edit_->GetRichEditEditor(); }

TVxRichEdit* TGridEditing::GetRichEditEditor() {
  if (richEditor_ == nullptr) {
    richEditor_ = MakeCellEditor<TVxRichEdit>(&q);
    richEditor_->SetParent(&q);
    richEditor_->OnSelectionChange = [this](fw::TObject*) { q.RichEditSelectionChanged(); };
  }
  return richEditor_;
}

TVxRichEdit* TVxStringGrid::GetRichRenderer() { return edit_->GetRichRenderer(); }

TVxRichEdit* TGridEditing::GetRichRenderer() {
  if (richRenderer_ == nullptr) {
    richRenderer_ = fw::Create<TVxRichEdit>(&q);
    richRenderer_->TransparentWindow = true;
    richRenderer_->SetVisible(false);
    richRenderer_->SetBorderStyle(fw::bsNone);
    richRenderer_->SetBounds(0, 0, 0, 0);
    richRenderer_->SetParent(&q);
  }
  return richRenderer_;
}

void TGridEditing::ShowRichEditor(const fw::TRect& cell, fw::TColor color) {
  TVxRichEdit* editor = q.GetRichEditEditor();
  editing_ = true;
  editor->RebuildWindow();
  editor->SetParent(&q);
  editor->SetBorderStyle(fw::bsNone);
  editor->SetHideSelection(false);
  // Inside the cell's grid lines, as every other editor.
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
  TEditLink* link = q.EditLink();
  q.GetEditorProp(q.GetRealCol(), q.Row(), link);
  editor->LockResize();
  try {
    q.CellToRich(q.GetRealCol(), q.Row(), editor);
    if (q.Navigation()->EditSelectAll()) editor->SelectAll();
    editor->SetVisible(true);
    editor->SetEnabled(true);
    const RECT format{2, 2, cell.Right - cell.Left - 2, cell.Bottom - cell.Top - 2};
    SendMessageA(editor->Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
    editor->SetColor(color);
    if (editor->CanFocus()) editor->SetFocus();
    // The character that opened the editor goes into it, over the cell's text as in the text editor.
    if (typedChar_ != 0 && editor->HandleAllocated()) {
      editor->SelectAll();
      PostMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
    }
  } catch (...) {
    editor->UnlockResize();
    throw;
  }
  editor->UnlockResize();
  editControl_ = editor;
}

void TGridEditing::StoreRichEditorValue(TRealCol storeCol, TDisplRow storeRow) {
  const int ACol = storeCol.Index();
  const int ARow = storeRow.Index();
  if (richEditor_ == nullptr) return;
  // Left unchanged, a plain cell stays plain: the editor's rich text is written only when it was changed.
  if (q.EditorValueChanged()) q.SetEditTextDispl(ACol, ARow, q.RichToCellText(richEditor_));
  richEditor_->SetEnabled(false);
  richEditor_->SetVisible(false);
  editing_ = false;
}

void TGridEditing::HandleRichResizeRequest(TVxRichEdit* sender, const fw::TRect& requested) {
  if (sender == richRenderer_) {
    sender->ReqWidth = requested.Right - requested.Left;
    sender->ReqHeight = requested.Bottom - requested.Top;
  }
  if (sender != richEditor_ || !sender->HandleAllocated() || !q.SizeWhileTyping()->Height || sender->ResizeLocked()) {
    return;
  }
  const int needed = requested.Bottom - requested.Top + 5;
  const fw::TRect cell = q.CellRect(q.Col(), q.Row());
  if (q.RowHeights(q.Row()) < needed && cell.Top + needed < q.Height()) {
    sender->SetBounds(sender->Left(), sender->Top(), sender->Width(), needed + 4);
    q.SetRowHeights(q.Row(), needed + 5);
    FireEvent(Completed(), q.OnEndRowSize, &q, q.Row());
  }
}

void TGridEditing::RichEditorKeyDown(WORD key) {
  // Escape cancels: nothing is written back, the cell keeps what it held.
  if (key == VK_ESCAPE) {
    CancelEditorValue();
    q.HandleEditorKey(VK_ESCAPE, fw::TShiftState{});
    return;
  }
  if (q.WordWrap() || q.Multilinecells) return;
  if (q.CanFocus()) q.SetFocus();
  WORD passed = key;
  q.KeyDown(passed, fw::TShiftState{});
}

}  // namespace ui
