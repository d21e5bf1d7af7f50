/*
 * Keeps the process's clipboard format ids for drags and chooses a drop's effect; the ids are 0
 * before RegisterDragFormats and after ForgetDragFormats.
 */
#include "ui/grid/io/drag_formats.h"

#include <ole2.h>

namespace ui {

namespace {

UINT richTextFormat = 0;
UINT columnFormat = 0;
UINT cellsDragFormat = 0;
UINT linkFormat = 0;
bool richTextDrag = false;

}  // namespace

UINT RichTextDragFormat() { return richTextFormat; }
UINT ColumnDragFormat() { return columnFormat; }
UINT CellsDragFormat() { return cellsDragFormat; }
UINT LinkDragFormat() { return linkFormat; }

// Windows gives the same id for the same name in every program, which lets a drag between
// processes match.
void RegisterDragFormats() {
  richTextFormat = ::RegisterClipboardFormatA("Rich Text Format");
  columnFormat = ::RegisterClipboardFormatA("Grid Column");
  cellsDragFormat = ::RegisterClipboardFormatA("TVxStringGrid Cells");
  linkFormat = ::RegisterClipboardFormatA("UniformResourceLocator");
}

void ForgetDragFormats() {
  richTextFormat = 0;
  columnFormat = 0;
  cellsDragFormat = 0;
  linkFormat = 0;
}

bool RichTextDrag() { return richTextDrag; }
void SetRichTextDrag(bool value) { richTextDrag = value; }

DWORD ChooseDropEffect(fw::TShiftState shift, DWORD allowedEffects) {
  // Without Ctrl, allowed effects 3 (copy 1, move 2) give a move; 1 gives a copy, as 1 & 2 is 0.
  if (!shift.Contains(fw::ssCtrl) && (allowedEffects & DROPEFFECT_MOVE) != 0) return DROPEFFECT_MOVE;
  return DROPEFFECT_COPY;
}

}  // namespace ui
