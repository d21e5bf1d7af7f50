// Enhanced column and row moves (EnhRowColMove): while the mouse moves a column or row, its picture or the
// header drag image follows the mouse, arrows point at the place the previous move found, the view scrolls
// at the edges and the cursor tells whether a drop is allowed; the release drops it or refuses it.
#include <windows.h>

#include <algorithm>

#include "framework/forms/screen.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/windows/no_active_form.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// The framework grid's auto-scroll timer.
constexpr UINT_PTR kFrameworkScrollTimer = 1;

void ShowArrow(TArrowWindow* arrow, bool show, int x, int y) {
  if (arrow == nullptr) return;
  if (show) {
    arrow->ShowAt(x, y);
  } else {
    arrow->HideArrow();
  }
}

}  // namespace

void TGridInput::EnhancedMoveStep(TDisplCol col, TDisplRow row, int X, int Y, bool& allow) {
  TGridExchange& exchange = q.ExchangePart();
  const int c = col.Index();
  const int r = row.Index();
  const int fromCol = moveFromCol_.Index();
  const int fromRow = moveFromRow_.Index();
  const bool columns = q.GridState() == fw::gsColMoving;
  const bool showCells = q.DragDropSettings()->ShowCells();
  THeaderDragButton* header = exchange.HeaderDragButton();
  q.StartColRowMove();
  // c. The picture of the moved column or row.
  // The moved column or row is pictured while it is still in the grid: a program may have taken it away
  // since the press.
  if (columns && fromCol >= q.FirstMovableCol() && fromCol < q.ColCount() && r >= 0) {
    if (showCells && exchange.DragImageWindow() == nullptr) {
      exchange.DragImageWindow() =
          q.CreateDragImage(fromCol, q.TopRow(), fromCol, std::min(q.TopRow() + q.VisibleRowCount(), q.RowCount() - 1));
    }
    if (header != nullptr) {
      header->SetCaption(q.GetCellEx(q.RealOf(moveFromCol_).Index(), 0));
      header->SetBounds(header->Left(), header->Top(), q.ColWidths(fromCol), q.RowHeights(r));
    }
  } else if (!columns && fromRow >= q.FixedRows() && fromRow < q.RowCount() && c >= 0) {
    if (showCells && exchange.DragImageWindow() == nullptr) {
      exchange.DragImageWindow() = q.CreateDragImage(
          q.LeftCol(), fromRow, std::min(q.LeftCol() + q.VisibleColCount(), q.ColCount() - 1), fromRow);
    }
    if (header != nullptr) {
      header->SetCaption(q.GetCellEx(0, fromRow));
      header->SetBounds(header->Left(), header->Top(), q.ColWidths(c), q.RowHeights(fromRow));
    }
  }
  const fw::TPoint image = q.ClientToScreen(fw::TPoint{X - grabOffset_.X, Y - grabOffset_.Y});
  if (showCells && exchange.DragImageWindow() != nullptr && exchange.DragImageWindow()->HandleAllocated()) {
    ::SetWindowPos(exchange.DragImageWindow()->Handle(), HWND_TOPMOST, image.X, image.Y, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else if (!showCells && header != nullptr && header->HandleAllocated()) {
    ::SetWindowPos(header->Handle(), HWND_TOPMOST, image.X, image.Y, header->Width(), header->Height(),
                   SWP_NOACTIVATE);
  }
  if (columns) {
    // d. The arrows show the target the previous move found.
    const int t = moveTargetCol_.Index();
    const bool shown =
        t >= q.FirstMovableCol() && t >= q.LeftCol() && t <= q.LeftCol() + q.VisibleColCount() && t < q.ColCount();
    if (shown) {
      const fw::TRect cell = q.CellRect(t, 0);
      const fw::TPoint topLeft = q.ClientToScreen(fw::TPoint{cell.Left, cell.Top});
      const fw::TPoint bottomLeft = q.ClientToScreen(fw::TPoint{cell.Left, cell.Bottom});
      const int x = t < fromCol ? topLeft.X - 5 : topLeft.X + q.ColWidths(t) - 5;
      ShowArrow(exchange.ArrowWindow(kArrowUp), true, x, bottomLeft.Y);
      ShowArrow(exchange.ArrowWindow(kArrowDown), true, x, topLeft.Y - 8);
    } else {
      ShowArrow(exchange.ArrowWindow(kArrowUp), false, 0, 0);
      ShowArrow(exchange.ArrowWindow(kArrowDown), false, 0, 0);
    }
    moveTargetCol_ = col;
    FireEvent(StateBefore(), q.OnColumnMoving, &q, q.Model().ReportedCol(c), allow);
  } else {
    // e. Row arrows; none over the floating footer's row.
    const int t = moveTargetRow_.Index();
    if (!((q.FloatingFooter()->Visible() && q.FloatingFooter()->FooterStyle() == fsFixedLastRow) &&
          t == q.RowCount() - 1)) {
      const bool shown =
          t >= q.FixedRows() && t >= q.TopRow() && t <= q.TopRow() + q.VisibleRowCount() && t < q.RowCount();
      if (shown) {
        const fw::TRect cell = q.CellRect(0, t);
        const fw::TPoint topLeft = q.ClientToScreen(fw::TPoint{cell.Left, cell.Top});
        const fw::TPoint topRight = q.ClientToScreen(fw::TPoint{cell.Right, cell.Top});
        const int y = t < fromRow ? topLeft.Y - 5 : topLeft.Y + q.RowHeights(t) - 5;
        ShowArrow(exchange.ArrowWindow(kArrowRight), true, topLeft.X - 10, y);
        ShowArrow(exchange.ArrowWindow(kArrowLeft), true, topRight.X, y);
      } else {
        ShowArrow(exchange.ArrowWindow(kArrowRight), false, 0, 0);
        ShowArrow(exchange.ArrowWindow(kArrowLeft), false, 0, 0);
      }
    }
    moveTargetRow_ = row;
    FireEvent(StateBefore(), q.OnRowMoving, &q, r, allow);
  }
  // f. Scrolling at the edges.
  int fixedWidth = 0;
  for (int i = 0; i < q.FixedCols(); ++i) fixedWidth += q.ColWidths(i) + q.GridLineWidth();
  int fixedHeight = 0;
  for (int i = 0; i < q.FixedRows(); ++i) fixedHeight += q.RowHeights(i) + q.GridLineWidth();
  if (columns && q.VisibleColCount() + q.FixedCols() < q.ColCount()) {
    if (X < fixedWidth && q.LeftCol() > q.FixedCols()) {
      q.SetLeftCol(q.LeftCol() - 1);
      q.Repaint();
    } else if (X > q.Width() && q.LeftCol() + q.VisibleColCount() < q.ColCount()) {
      q.SetLeftCol(q.LeftCol() + 1);
      q.Repaint();
    }
  } else if (!columns && q.VisibleRowCount() + q.FixedRows() < q.RowCount()) {
    if (Y < fixedHeight && q.TopRow() > q.FixedRows()) {
      q.SetTopRow(q.TopRow() - 1);
      q.Repaint();
    } else if (Y > q.Height() && q.TopRow() + q.VisibleRowCount() < q.RowCount()) {
      q.SetTopRow(q.TopRow() + 1);
      q.Repaint();
    }
  }
  // g. The header image shows when no picture of the cells does; the cursor tells the verdict.
  if (header != nullptr) {
    if (!header->Enabled()) header->SetEnabled(true);
    // The header image is a pop-up of no parent: its window is made the first time it shows.
    if (!showCells && !::IsWindowVisible(header->Handle())) {
      header->MoveTo(image.X, image.Y, true);
      if (q.Parent() != nullptr && q.Parent()->HandleAllocated()) ::SetFocus(q.Parent()->Handle());
    }
  }
  fw::Screen->SetCursor(allow ? fw::crDrag : fw::crNoDrop);
}

void TGridInput::HideDragVisuals() {
  TGridExchange& exchange = q.ExchangePart();
  if (exchange.HeaderDragButton() != nullptr) {
    exchange.HeaderDragButton()->SetEnabled(false);
    exchange.HeaderDragButton()->HideButton();
  }
  if (exchange.DragImageWindow() != nullptr) fw::FreeAndNil(exchange.DragImageWindow());
  for (int direction = 0; direction < 4; ++direction) ShowArrow(exchange.ArrowWindow(direction), false, 0, 0);
}

bool TGridInput::CompleteEnhancedMove(TDisplCol col, TDisplRow row) {
  const int c = col.Index();
  const int r = row.Index();
  const int fromCol = moveFromCol_.Index();
  const int fromRow = moveFromRow_.Index();
  const fw::TCursor cursor = fw::Screen->Cursor();
  const fw::TGridState state = q.GridState();
  if ((cursor != fw::crDrag && cursor != fw::crNoDrop) || (state != fw::gsColMoving && state != fw::gsRowMoving) ||
      !q.EnhRowColMove) {
    return false;
  }
  // Losing the capture while still moving lets the framework take its moving line away.
  if (q.HandleAllocated() && ::GetCapture() == q.Handle()) ::ReleaseCapture();
  HideDragVisuals();
  q.EndColRowMove();
  const bool counted = cursor != fw::crNoDrop;
  fw::Screen->SetCursor(fw::crDefault);
  if (state == fw::gsColMoving) {
    // A column a program took away since the press is moved nowhere; the fixed and node columns stay put.
    const int first = q.FirstMovableCol();
    if (counted && fromCol >= first && fromCol < q.ColCount() && c >= first && c < q.ColCount() && c != fromCol) {
      q.MoveColumn(fromCol, c);
    } else if (!counted) {
      q.RepaintRow(0);
    }
  } else {
    if (counted && fromRow >= 0 && fromRow < q.RowCount() && r >= q.FixedRows() && r < q.RowCount() &&
        r != fromRow) {
      q.MoveRow(fromRow, r);
    } else if (!counted) {
      q.RepaintCol(0);
    }
  }
  if (q.HandleAllocated()) ::KillTimer(q.Handle(), kFrameworkScrollTimer);
  q.SetGridState(fw::gsNormal);
  movedInRelease_ = true;
  return true;
}

}  // namespace ui
