// Enhanced column and row moves (EnhRowColMove): while the mouse moves a column or row, its picture or the
// header drag image follows the mouse, arrows point at the place the previous move found, the view scrolls
// at the edges and the cursor tells whether a drop is allowed; the release drops it or refuses it.
#include <windows.h>

#include <algorithm>

#include "framework/forms/screen.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/model/no_active_form.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr int kArrowUp = 0;
constexpr int kArrowDown = 1;
constexpr int kArrowRight = 2;
constexpr int kArrowLeft = 3;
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

void TVxStringGrid::EnhancedMoveStep(int c, int r, int X, int Y, bool& allow) {
  const bool columns = GridState() == fw::gsColMoving;
  const bool showCells = DragDropSettings()->ShowCells();
  THeaderDragButton* header = HeaderDragButton();
  StartColRowMove();
  // c. The picture of the moved column or row.
  // The moved column or row is pictured while it is still in the grid: a program may have taken it away
  // since the press.
  if (columns && input_->moveFrom_ >= FixedCols() && input_->moveFrom_ < ColCount() && r >= 0) {
    if (showCells && DragImageWindow == nullptr) {
      DragImageWindow = CreateDragImage(input_->moveFrom_, TopRow(), input_->moveFrom_,
                                        std::min(TopRow() + VisibleRowCount(), RowCount() - 1));
    }
    if (header != nullptr) {
      header->SetCaption(GetCellEx(DisplToRealCol(input_->moveFrom_), 0));
      header->SetBounds(header->Left(), header->Top(), ColWidths(input_->moveFrom_), RowHeights(r));
    }
  } else if (!columns && input_->moveFrom_ >= FixedRows() && input_->moveFrom_ < RowCount() && c >= 0) {
    if (showCells && DragImageWindow == nullptr) {
      DragImageWindow = CreateDragImage(LeftCol(), input_->moveFrom_, std::min(LeftCol() + VisibleColCount(), ColCount() - 1),
                                        input_->moveFrom_);
    }
    if (header != nullptr) {
      header->SetCaption(GetCellEx(0, input_->moveFrom_));
      header->SetBounds(header->Left(), header->Top(), ColWidths(c), RowHeights(input_->moveFrom_));
    }
  }
  const fw::TPoint image = ClientToScreen(fw::TPoint{X - input_->grabOffset_.X, Y - input_->grabOffset_.Y});
  if (showCells && DragImageWindow != nullptr && DragImageWindow->HandleAllocated()) {
    ::SetWindowPos(DragImageWindow->Handle(), HWND_TOPMOST, image.X, image.Y, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else if (!showCells && header != nullptr && header->HandleAllocated()) {
    ::SetWindowPos(header->Handle(), HWND_TOPMOST, image.X, image.Y, header->Width(), header->Height(),
                   SWP_NOACTIVATE);
  }
  if (columns) {
    // d. The arrows show the target the previous move found.
    const int t = input_->moveTarget_.X;
    const bool shown = t >= FixedCols() && t >= LeftCol() && t <= LeftCol() + VisibleColCount() && t < ColCount();
    if (shown) {
      const fw::TRect cell = CellRect(t, 0);
      const fw::TPoint topLeft = ClientToScreen(fw::TPoint{cell.Left, cell.Top});
      const fw::TPoint bottomLeft = ClientToScreen(fw::TPoint{cell.Left, cell.Bottom});
      const int x = t < input_->moveFrom_ ? topLeft.X - 5 : topLeft.X + ColWidths(t) - 5;
      ShowArrow(ArrowWindow(kArrowUp), true, x, bottomLeft.Y);
      ShowArrow(ArrowWindow(kArrowDown), true, x, topLeft.Y - 8);
    } else {
      ShowArrow(ArrowWindow(kArrowUp), false, 0, 0);
      ShowArrow(ArrowWindow(kArrowDown), false, 0, 0);
    }
    input_->moveTarget_ = fw::TGridCoord{c, 0};
    if (OnColumnMoving) OnColumnMoving(this, c, allow);
  } else {
    // e. Row arrows; none over the floating footer's row.
    const int t = input_->moveTarget_.Y;
    if (!((FloatingFooter()->Visible() && FloatingFooter()->FooterStyle() == fsFixedLastRow) && t == RowCount() - 1)) {
      const bool shown = t >= FixedRows() && t >= TopRow() && t <= TopRow() + VisibleRowCount() && t < RowCount();
      if (shown) {
        const fw::TRect cell = CellRect(0, t);
        const fw::TPoint topLeft = ClientToScreen(fw::TPoint{cell.Left, cell.Top});
        const fw::TPoint topRight = ClientToScreen(fw::TPoint{cell.Right, cell.Top});
        const int y = t < input_->moveFrom_ ? topLeft.Y - 5 : topLeft.Y + RowHeights(t) - 5;
        ShowArrow(ArrowWindow(kArrowRight), true, topLeft.X - 10, y);
        ShowArrow(ArrowWindow(kArrowLeft), true, topRight.X, y);
      } else {
        ShowArrow(ArrowWindow(kArrowRight), false, 0, 0);
        ShowArrow(ArrowWindow(kArrowLeft), false, 0, 0);
      }
    }
    input_->moveTarget_ = fw::TGridCoord{0, r};
    if (OnRowMoving) OnRowMoving(this, r, allow);
  }
  // f. Scrolling at the edges.
  int fixedWidth = 0;
  for (int i = 0; i < FixedCols(); ++i) fixedWidth += ColWidths(i) + GridLineWidth();
  int fixedHeight = 0;
  for (int i = 0; i < FixedRows(); ++i) fixedHeight += RowHeights(i) + GridLineWidth();
  if (columns && VisibleColCount() + FixedCols() < ColCount()) {
    if (X < fixedWidth && LeftCol() > FixedCols()) {
      SetLeftCol(LeftCol() - 1);
      Repaint();
    } else if (X > Width() && LeftCol() + VisibleColCount() < ColCount()) {
      SetLeftCol(LeftCol() + 1);
      Repaint();
    }
  } else if (!columns && VisibleRowCount() + FixedRows() < RowCount()) {
    if (Y < fixedHeight && TopRow() > FixedRows()) {
      SetTopRow(TopRow() - 1);
      Repaint();
    } else if (Y > Height() && TopRow() + VisibleRowCount() < RowCount()) {
      SetTopRow(TopRow() + 1);
      Repaint();
    }
  }
  // g. The header image shows when no picture of the cells does; the cursor tells the verdict.
  if (header != nullptr) {
    if (!header->Enabled()) header->SetEnabled(true);
    // The header image is a pop-up of no parent: its window is made the first time it shows.
    if (!showCells && !::IsWindowVisible(header->Handle())) {
      header->MoveTo(image.X, image.Y, true);
      if (Parent() != nullptr && Parent()->HandleAllocated()) ::SetFocus(Parent()->Handle());
    }
  }
  fw::Screen->SetCursor(allow ? fw::crDrag : fw::crNoDrop);
}

void TVxStringGrid::HideDragVisuals() {
  if (HeaderDragButton() != nullptr) {
    HeaderDragButton()->SetEnabled(false);
    HeaderDragButton()->HideButton();
  }
  if (DragImageWindow != nullptr) fw::FreeAndNil(DragImageWindow);
  for (int direction = 0; direction < 4; ++direction) ShowArrow(ArrowWindow(direction), false, 0, 0);
}

bool TVxStringGrid::CompleteEnhancedMove(int c, int r) {
  const fw::TCursor cursor = fw::Screen->Cursor();
  const fw::TGridState state = GridState();
  if ((cursor != fw::crDrag && cursor != fw::crNoDrop) || (state != fw::gsColMoving && state != fw::gsRowMoving) ||
      !EnhRowColMove) {
    return false;
  }
  // Losing the capture while still moving lets the framework take its moving line away.
  if (HandleAllocated() && ::GetCapture() == Handle()) ::ReleaseCapture();
  HideDragVisuals();
  EndColRowMove();
  const bool counted = cursor != fw::crNoDrop;
  fw::Screen->SetCursor(fw::crDefault);
  if (state == fw::gsColMoving) {
    // A column or row a program took away since the press is moved nowhere.
    if (counted && input_->moveFrom_ >= 0 && input_->moveFrom_ < ColCount() && c >= FixedCols() && c < ColCount() && c != input_->moveFrom_) {
      MoveColumn(input_->moveFrom_, c);
    } else if (!counted) {
      RepaintRow(0);
    }
  } else {
    if (counted && input_->moveFrom_ >= 0 && input_->moveFrom_ < RowCount() && r >= FixedRows() && r < RowCount() && r != input_->moveFrom_) {
      MoveRow(input_->moveFrom_, r);
    } else if (!counted) {
      RepaintCol(0);
    }
  }
  if (HandleAllocated()) ::KillTimer(Handle(), kFrameworkScrollTimer);
  gridState_ = fw::gsNormal;
  input_->movedInRelease_ = true;
  return true;
}

}  // namespace ui
