// The drag-and-drop formats a grid offers and recognises beside CF_TEXT and CF_HDROP, the process-wide
// switch for rich text, and the choice between moving and copying. One copy per process; GUI thread.
#pragma once

#include <windows.h>

#include "framework/controls/control_types.h"

namespace ui {

// The registered ids of "Rich Text Format", "Grid Column", "TVxStringGrid Cells" and
// "UniformResourceLocator"; 0 until RegisterDragFormats ran.
UINT RichTextDragFormat();
UINT ColumnDragFormat();
UINT CellsDragFormat();
UINT LinkDragFormat();
// Registers the four names. Registration needs no open clipboard, so it works while another program
// holds the clipboard.
void RegisterDragFormats();
// Back to the ids before any registration (a test seam).
void ForgetDragFormats();

// Rich text is offered by dragged data and accepted by drop targets.
bool RichTextDrag();
void SetRichTextDrag(bool value);

// DROPEFFECT_MOVE when Ctrl is not held and the allowed effects include moving, else DROPEFFECT_COPY.
DWORD ChooseDropEffect(fw::TShiftState shift, DWORD allowedEffects);

}  // namespace ui
