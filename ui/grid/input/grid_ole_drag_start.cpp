// An OLE drag out of the grid, started by a mouse move after a press that prepared it: a column dragged by
// its header, or the selected cells as text (and rich text and grid cells). The system's drag loop runs
// inside the move; a move of rows or cells removes or clears what was dragged once the target took it.
#include <windows.h>
#include <ole2.h>

#include <memory>
#include <string>

#include "framework/streams/memory_stream.h"
#include "framework/rtl/ole.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/ole_drop_source.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/windows/no_active_form.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr DWORD kCopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;

}  // namespace

void TGridInput::StartOleDrag(TDisplCol col, TDisplRow row, int X, int Y) {
  TGridExchange& exchange = TGridExchange::Of(q);
  TDragDropSettings* settings = q.DragDropSettings();
  oleDragPending_ = false;
  const int c = col.Index();
  const int r = row.Index();
  const int rc = q.RealOf(col).Index();
  bool allow = true;
  if (settings->OleColumnsOnly && r >= q.FixedRows()) {
    allow = false;
  } else if (q.OnOleDrag) {
    FireEvent(StateBefore(), q.OnOleDrag, &q, r, rc, q.GetCellEx(rc, r), allow);
  }
  if (!allow) {
    // A range selection instead.
    if (q.GridState() == fw::gsNormal) q.SetGridState(fw::gsSelecting);
    return;
  }
  // a.
  auto* source = new TGridDropSource(&q);
  const fw::ComRef<IDropSource> sourceRef = fw::ComRef<IDropSource>::Share(source);
  FireEvent(Completed(), q.OnOleDragStart, &q, r, rc);
  q.StartColRowMove();
  POINT screen{X, Y};
  if (q.HandleAllocated()) ::ClientToScreen(q.Handle(), &screen);
  const bool columnDrag = r < q.FixedRows() && settings->OleColumnDragDrop;
  // b. The picture of what is dragged follows the mouse.
  if (settings->ShowCells()) {
    if (exchange.DragImageWindow() == nullptr) {
      q.ShowSelection = false;
      const fw::TGridRect sel = q.Selection();
      const int lastRow = std::min(q.TopRow() + q.VisibleRowCount(), q.RowCount() - 1);
      const int lastCol = std::min(q.LeftCol() + q.VisibleColCount(), q.ColCount() - 1);
      exchange.DragImageWindow() =
          columnDrag ? q.CreateDragImage(c, q.TopRow(), c, lastRow)
                     : q.CreateDragImage(std::max(sel.Left, q.LeftCol()), std::max(sel.Top, q.TopRow()),
                                         std::min(sel.Right, lastCol), std::min(sel.Bottom, lastRow));
      q.ShowSelection = true;
    }
    if (exchange.DragImageWindow() != nullptr && exchange.DragImageWindow()->HandleAllocated()) {
      const int left =
          q.UseRightToLeftAlignment() ? screen.x + q.ColWidths(0) - exchange.DragImageWindow()->Width() : screen.x;
      ::SetWindowPos(exchange.DragImageWindow()->Handle(), HWND_TOPMOST, left, screen.y, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
  }
  DWORD effect = DROPEFFECT_NONE;
  if (columnDrag) {
    // c. A column by its header.
    THeaderDragButton* header = exchange.HeaderDragButton();
    if (!settings->ShowCells() && header != nullptr) {
      header->SetBounds(header->Left(), header->Top(), q.ColWidths(c), q.RowHeights(0));
      header->SetCaption(q.GetCellEx(rc, r));
      header->MoveTo(screen.x, screen.y, true);
    }
    const HRESULT result = OleDragColumn(source, q.RealOf(col), kCopyOrMove, effect);
    if (result != DRAGDROP_S_CANCEL) FireEvent(Completed(), q.OnOleDragStop, &q, static_cast<int>(effect));
    if (header != nullptr) header->HideButton();
    for (int direction : {0, 1}) {
      if (exchange.ArrowWindow(direction) != nullptr) exchange.ArrowWindow(direction)->HideArrow();
    }
    return;
  }
  // d. The selected cells as text.
  exchange.DragSourceRect() = q.Selection();
  std::unique_ptr<fw::TMemoryStream> stream;
  if (q.Navigation()->AllowFmtClipboard()) {
    stream = std::make_unique<fw::TMemoryStream>();
    const fw::TGridRect& from = exchange.DragSourceRect();
    q.WriteCellBlock(TGridRect{from.Left, from.Top, from.Right, from.Bottom}, stream.get());
  }
  std::wstring text;
  exchange.GetSelectionAsWideText(text);
  const HRESULT result = OleDragText(source, text, q.GetCellEx(rc, r), effect, kCopyOrMove, stream.get());
  if (result != DRAGDROP_S_CANCEL) {
    if (!settings->OleCopyAlways && effect == DROPEFFECT_MOVE) {
      const fw::TGridRect from = exchange.DragSourceRect();
      const bool disjunct = q.MouseActions()->DisjunctRowSelect();
      if (settings->OleRemoveRows && q.Options().Contains(fw::goRangeSelect)) {
        if (disjunct) q.RemoveSelectedRows();
        else q.RemoveRows(from.Top, from.Bottom - from.Top + 1);
      } else if (disjunct) {
        q.ClearSelection();
      } else {
        // The dragged cells are the shown ones: cleared at their real columns, the hidden ones between kept;
        // recorded as a cut's cells are, so that undoing the move gives them back.
        const fw::PairedScope sequence = UndoSequence(q);
        if (TVxGridUndoRedo* undo = q.UndoRedo()) exchange.RecordShownCellsCleared(*undo, from);
        const FlagScope shownColumns(q.IncludeHiddenColumns);
        q.ClearRect(from.Left, from.Top, from.Right, from.Bottom);
      }
    }
    FireEvent(Completed(), q.OnOleDragStop, &q, static_cast<int>(effect));
  }
  exchange.DragSourceRect() = fw::TGridRect{-1, -1, -1, -1};
}

}  // namespace ui
