// An OLE drag out of the grid, started by a mouse move after a press that prepared it: a column dragged by
// its header, or the selected cells as text (and rich text and grid cells). The system's drag loop runs
// inside the move; a move of rows or cells removes or clears what was dragged once the target took it.
#include <windows.h>
#include <ole2.h>

#include <memory>
#include <string>

#include "framework/streams/memory_stream.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/ole_drop_source.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/model/no_active_form.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr DWORD kCopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;

}  // namespace

void TVxStringGrid::StartOleDrag(int c, int r, int X, int Y) {
  TDragDropSettings* settings = DragDropSettings();
  oleDragPending_ = false;
  const int rc = DisplToRealCol(c);
  bool allow = true;
  if (settings->OleColumnsOnly && r >= FixedRows()) {
    allow = false;
  } else if (OnOleDrag) {
    OnOleDrag(this, r, rc, GetCellEx(rc, r), allow);
  }
  if (!allow) {
    // A range selection instead.
    if (GridState() == fw::gsNormal) gridState_ = fw::gsSelecting;
    return;
  }
  // a.
  auto* source = new TGridDropSource(this);
  const fw::ComRef<IDropSource> sourceRef = fw::ComRef<IDropSource>::Share(source);
  if (OnOleDragStart) OnOleDragStart(this, r, rc);
  StartColRowMove();
  POINT screen{X, Y};
  if (HandleAllocated()) ::ClientToScreen(Handle(), &screen);
  const bool columnDrag = r < FixedRows() && settings->OleColumnDragDrop;
  // b. The picture of what is dragged follows the mouse.
  if (settings->ShowCells()) {
    if (DragImageWindow == nullptr) {
      ShowSelection = false;
      const fw::TGridRect sel = Selection();
      const int lastRow = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
      const int lastCol = std::min(LeftCol() + VisibleColCount(), ColCount() - 1);
      DragImageWindow = columnDrag ? CreateDragImage(c, TopRow(), c, lastRow)
                                   : CreateDragImage(std::max(sel.Left, LeftCol()), std::max(sel.Top, TopRow()),
                                                     std::min(sel.Right, lastCol), std::min(sel.Bottom, lastRow));
      ShowSelection = true;
    }
    if (DragImageWindow != nullptr && DragImageWindow->HandleAllocated()) {
      const int left = UseRightToLeftAlignment() ? screen.x + ColWidths(0) - DragImageWindow->Width() : screen.x;
      ::SetWindowPos(DragImageWindow->Handle(), HWND_TOPMOST, left, screen.y, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
  }
  DWORD effect = DROPEFFECT_NONE;
  if (columnDrag) {
    // c. A column by its header.
    THeaderDragButton* header = HeaderDragButton();
    if (!settings->ShowCells() && header != nullptr) {
      header->SetBounds(header->Left(), header->Top(), ColWidths(c), RowHeights(0));
      header->SetCaption(GetCellEx(rc, r));
      header->MoveTo(screen.x, screen.y, true);
    }
    const HRESULT result = OleDragColumn(source, c, kCopyOrMove, effect);
    if (result != DRAGDROP_S_CANCEL && OnOleDragStop) OnOleDragStop(this, static_cast<int>(effect));
    if (header != nullptr) header->HideButton();
    for (int direction : {0, 1}) {
      if (ArrowWindow(direction) != nullptr) ArrowWindow(direction)->HideArrow();
    }
    return;
  }
  // d. The selected cells as text.
  DragSourceRect = Selection();
  std::unique_ptr<fw::TMemoryStream> stream;
  if (Navigation()->AllowFmtClipboard()) {
    stream = std::make_unique<fw::TMemoryStream>();
    WriteCellBlock(TGridRect{DragSourceRect.Left, DragSourceRect.Top, DragSourceRect.Right, DragSourceRect.Bottom},
                   stream.get());
  }
  std::string text;
  GetSelectionAsText(text);
  const HRESULT result = OleDragText(source, text, GetCellEx(rc, r), effect, kCopyOrMove, stream.get());
  if (result != DRAGDROP_S_CANCEL) {
    if (!settings->OleCopyAlways && effect == DROPEFFECT_MOVE) {
      const fw::TGridRect from = DragSourceRect;
      const bool disjunct = MouseActions()->DisjunctRowSelect();
      if (settings->OleRemoveRows && Options().Contains(fw::goRangeSelect)) {
        if (disjunct) RemoveSelectedRows();
        else RemoveRows(from.Top, from.Bottom - from.Top + 1);
      } else if (disjunct) {
        ClearSelection();
      } else {
        // The dragged cells are the shown ones: cleared at their real columns, the hidden ones between kept.
        const FlagScope shownColumns(IncludeHiddenColumns);
        ClearRect(from.Left, from.Top, from.Right, from.Bottom);
      }
    }
    if (OnOleDragStop) OnOleDragStop(this, static_cast<int>(effect));
  }
  DragSourceRect = fw::TGridRect{-1, -1, -1, -1};
}

}  // namespace ui
