// The grid's mouse move: hover feedback (hover row, hot fixed cells, the list-view header, hot buttons,
// the cell scroll bar), row and column selection over the fixed cells, the sizing line of fixed columns
// and rows, the hover zones a press acts on, the cursor, sizing reports and the size hint.
// The framework grid's own move handling (range selection, its sizing and moving lines) and OnMouseMove
// run at step 17, after the hover and drag steps before it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/controls/scroll_bar.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "framework/services/keystate.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/settings/html_hint_window.h"

namespace ui {

namespace {

constexpr int kFixedSizeMargin = 3;
constexpr int kSizeHintWidth = 200;

}  // namespace

void TVxStringGrid::RepaintCellIfValid(fw::TGridCoord cell) {
  if (IsCellHit(cell) && cell.X < ColCount() && cell.Y < RowCount()) RepaintCell(cell.X, cell.Y);
}

void TVxStringGrid::MouseMove(fw::TShiftState Shift, int X, int Y) {
  const fw::TGridCoord cell = MouseCoord(X, Y);
  const int c = cell.X;
  const int r = cell.Y;
  const bool valid = IsCellHit(cell);
  const bool designing = ComponentState().Contains(fw::csDesigning);
  const fw::TGridRect sel0 = Selection();

  // 1. A drag of range-select-and-edit selects; editing comes back at the release.
  if (input_->mouseDownActive_ && MouseActions()->RangeSelectAndEdit() && Options().Contains(fw::goEditing) && !Editing()) {
    fw::TGridOptions options = Options();
    options.Exclude(fw::goEditing);
    SetOptions(options);
  }
  // 2. The selection rectangle follows a range selection.
  if (SelectionRectangle && GridState() == fw::gsSelecting && !(Selection() == input_->lastSelRect_)) input_->lastSelRect_ = Selection();

  // 3 to 6. Hover feedback.
  if (valid && !designing) HoverRowAndScrollBar(c, r);
  HoverFixedAndButtons(c, r, X, Y);

  // 7, 8. Row or column selection started in the fixed cells.
  DragSelectFixedRowsCols(c, r, Y);

  // 9. Fixed columns and rows: the sizing zone and the sizing line.
  FixedSizingHover(c, r, X, Y);

  // 10. The selection's resize handle.
  const bool onHandle = SelectionResizer && SelectionRectangle && InSelectionResizeHandle(X, Y);

  // 11. An OLE drag the press prepared.
  if (input_->oleDragPending_ && valid && (fw::AsyncKeyState(VK_LBUTTON) & 0x8000) != 0 &&
      (std::abs(X - input_->mouseDownPos_.X) > 3 || std::abs(Y - input_->mouseDownPos_.Y) > 3) &&
      DragDropSettings()->OleDropSource && GridState() != fw::gsColSizing && !onHandle) {
    StartOleDrag(c, r, X, Y);
  }

  bool cursorChosen = false;
  if (!designing) {
    // 12a. The framework sizes a column or row.
    if (GridState() == fw::gsColSizing) input_->colSized_ = true;
    if (GridState() == fw::gsRowSizing) input_->rowSized_ = true;
    // 12b. The framework's own move may be refused at every step.
    if (GridState() == fw::gsColMoving && OnColumnMove) {
      bool allow = true;
      OnColumnMove(this, input_->moveFrom_, allow);
      if (!allow) gridState_ = fw::gsNormal;
    } else if (GridState() == fw::gsRowMoving && OnRowMove) {
      bool allow = true;
      OnRowMove(this, input_->moveFrom_, allow);
      if (!allow) gridState_ = fw::gsNormal;
    }
    // 12c to 12g. Enhanced moves.
    bool allow = true;
    if ((GridState() == fw::gsColMoving || GridState() == fw::gsRowMoving) && RowCount() > 1 &&
        !(fw::TPoint{X, Y} == input_->mouseDownPos_) && EnhRowColMove && !input_->fixedColSizing_ && !input_->fixedRowSizing_) {
      EnhancedMoveStep(c, r, X, Y, allow);
    }
    // 12h. The zone a press would act on.
    FindHoverZone(c, r, X, Y, onHandle, cursorChosen);
  }

  // 13. Links and anchors.
  if (valid && LinkHover(c, r, X, Y)) cursorChosen = true;

  // 14. No zone or link asked for a cursor: the program's own comes back.
  if (!cursorChosen && Cursor() != gridCursor_) {
    input_->internalCursor_ = true;
    TBaseGrid::SetCursor(gridCursor_);
  }

  // 15. Hints and balloons of another cell close.
  CloseOtherHints(c, r);

  // 16. The range selection's rectangle is repainted as it grows.
  if (SelectionRectangle && GridState() == fw::gsSelecting && !(Selection() == input_->lastInvalidatedSel_)) {
    InvalidateGridRect(Selection());
    input_->lastInvalidatedSel_ = Selection();
  }

  // 17. The framework's move and OnMouseMove.
  TBaseGrid::MouseMove(Shift, X, Y);

  // 18. The left column stays where the press found it.
  if (Navigation()->KeepHorizScroll() && input_->keepLeftColOnDrag_ && GridState() != fw::gsColMoving &&
      LeftCol() != input_->mouseDownLeftCol_) {
    // Painting comes back however the scroll ends, also when a top-left handler raises.
    const fw::PairedScope paintBack = SuspendPaintScope();
    SetLeftCol(input_->mouseDownLeftCol_);
  }

  // 19, 20. Sizing reports and the size hint.
  ReportSizing(X, Y);

  // 21. The drag image and arrows keep in step with the picture.
  if (EnhRowColMove && HandleAllocated()) Update();

  // 22.
  const fw::TGridRect after = Selection();
  if (!(after == sel0)) SelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
}

void TVxStringGrid::HoverRowAndScrollBar(int c, int r) {
  if (HoverRow && r != HoverRowIndex) {
    const int previous = HoverRowIndex;
    HoverRowIndex = r;
    RepaintRow(r);
    if (previous >= 0 && previous < RowCount()) RepaintRow(previous);
  }
  fw::TScrollBar* bar = CellScrollBar();
  if (bar == nullptr) return;
  // The cell's scroll state is read at its real column; the bar is placed on the shown cell.
  const int rc = RealOf(TDisplCol{c}).Index();
  if (!IsScrollBarCell(rc, r)) {
    if (bar->Visible()) bar->SetVisible(false);
    CellScrollBarCell = TRealCell{};
    return;
  }
  CellScrollBarCell = TRealCell{TRealCol{rc}, r};
  const int position = GetScrollBarPosition(rc, r);
  bar->SetPosition(position);
  const TScrollBarRange range = GetScrollBarRange(rc, r);
  const fw::TRect cell = CellRect(c, r);
  const int line = GridLineWidth();
  const int left = cell.Right - 17 - line;
  if (range.Minimum < range.Maximum && !(bar->Visible() && bar->Left() == left && bar->Top() == cell.Top + line)) {
    bar->SetPageSize(range.Minimum);
    bar->SetMin(0);
    bar->SetMax(range.Maximum);
    bar->SetBounds(left, cell.Top + line, 17, cell.Height() - 2 * line);
    bar->SetPosition(position);
    bar->SetVisible(true);
  }
}

void TVxStringGrid::HoverFixedAndButtons(int c, int r, int X, int Y) {
  const fw::TGridCoord cell{c, r};
  // 4. Hot fixed cells.
  if (HoverFixedCells != hfNone && !input_->hoverFrozen_ && !(HoveredFixedCell == cell)) {
    const fw::TGridCoord previous = HoveredFixedCell;
    HoveredFixedCell = cell;
    if (IsCellHit(previous) && IsHoverFixedCell(previous.X, previous.Y)) RepaintCellIfValid(previous);
    if (IsCellHit(cell) && IsHoverFixedCell(c, r)) RepaintCellIfValid(cell);
  }
  // 5. The list-view header look.
  if (Look() == glListView && !(input_->listViewHoverCell_ == cell)) {
    const fw::TGridCoord previous = input_->listViewHoverCell_;
    if (IsCellHit(previous) && IsFixed(previous.X, previous.Y)) RepaintCellIfValid(previous);
    input_->listViewHoverCell_ = cell;
    if (IsCellHit(cell) && IsFixed(c, r)) RepaintCellIfValid(cell);
  }
  // 6. Hot in-cell and expand buttons.
  bool onButton = false;
  if (IsCellHit(cell)) {
    const fw::TPoint pt{X, Y};
    const int rc = RealColIndex(c);
    onButton = (IsButton(rc, r) && GetCellGraphicRect(c, r).Contains(pt)) ||
               (IsExpand(rc, r) && GetExpandRect(rc, r).Contains(pt));
  }
  if (onButton) {
    if (!(hoverButtonCell_ == cell)) {
      const fw::TGridCoord previous = hoverButtonCell_;
      hoverButtonCell_ = cell;
      RepaintCellIfValid(previous);
      RepaintCellIfValid(cell);
    }
  } else if (IsCellHit(hoverButtonCell_)) {
    const fw::TGridCoord previous = hoverButtonCell_;
    hoverButtonCell_ = fw::TGridCoord{-1, -1};
    RepaintCellIfValid(previous);
  }
}

void TVxStringGrid::DragSelectFixedRowsCols(int c, int r, int Y) {
  if (input_->selectAnchor_ < 0) return;
  // 7. Whole rows over the fixed column.
  if (MouseActions()->RowSelect() && input_->hoverZone_ == 2 && r >= FixedRows() && r <= RowCount() - FixedFooters()) {
    const int to = std::max(FixedRows(), r);
    const fw::TGridRect rows{FixedCols(), std::min(input_->selectAnchor_, to), ColCount() - 1, std::max(input_->selectAnchor_, to)};
    if (!(Selection() == rows)) {
      SetSelection(rows);
      if (SelectionRectangle) {
        const fw::TGridRect shown{LeftCol(), rows.Top, LeftCol() + VisibleColCount(), rows.Bottom};
        InvalidateGridRect(shown);
        input_->lastSelRect_ = rows;
      }
    }
    if (Y > Height() - 4) {
      if (TopRow() + VisibleRowCount() < RowCount()) SetTopRow(TopRow() + 1);
    } else if (FixedRows() > 0 && Y < CellRect(0, 0).Bottom && TopRow() > FixedRows()) {
      SetTopRow(TopRow() - 1);
      input_->scrolledUpOnSelect_ = true;
    }
  }
  // 8. Whole columns over the fixed row.
  if (MouseActions()->ColSelect() && input_->hoverZone_ == 1 && c >= 0) {
    const int to = std::max(FixedCols(), c);
    const fw::TGridRect cols{std::min(input_->selectAnchor_, to), FixedRows(), std::max(input_->selectAnchor_, to), RowCount() - 1};
    if (!(Selection() == cols)) {
      SetSelection(cols);
      if (SelectionRectangle) {
        InvalidateGridRect(fw::TGridRect{cols.Left, TopRow(), cols.Right, TopRow() + VisibleRowCount()});
        input_->lastSelRect_ = cols;
      }
    }
  }
}

void TVxStringGrid::FixedSizingHover(int c, int r, int X, int Y) {
  const bool valid = IsCellHit(fw::TGridCoord{c, r}) && !ComponentState().Contains(fw::csDesigning);
  input_->fixedColSizeHover_ = false;
  int x = 0;
  for (int i = 0; i < FixedCols(); ++i) {
    if (valid && std::abs(x + ColWidths(i) - X) < kFixedSizeMargin) input_->fixedColSizeHover_ = MouseActions()->SizeFixedCol();
    x += ColWidths(i) + 1;
  }
  if (input_->fixedColSizing_) {
    DrawColSizeLine(input_->fixedColSizePos_);
    input_->fixedColSizePos_ = X;
    DrawColSizeLine(X);
  }
  input_->fixedRowSizeHover_ = false;
  int y = 0;
  for (int i = 0; i < FixedRows(); ++i) {
    if (valid && std::abs(y + RowHeights(i) - Y) < kFixedSizeMargin) input_->fixedRowSizeHover_ = MouseActions()->SizeFixedRow();
    y += RowHeights(i) + 1;
  }
  if (input_->fixedRowSizing_) {
    DrawRowSizeLine(input_->fixedRowSizePos_);
    input_->fixedRowSizePos_ = Y;
    DrawRowSizeLine(Y);
  }
}

void TVxStringGrid::FindHoverZone(int c, int r, int X, int Y, bool onHandle, bool& cursorChosen) {
  input_->hoverZone_ = onHandle ? 5 : 0;
  if (c < 0 || r < 0) return;
  const TMouseActions* actions = MouseActions();
  const bool fixedRow = r < FixedRows();
  const bool fixedCol = c < FixedCols();
  const int lastRow = RowCount() - 1 - ((FloatingFooter()->Visible() && FloatingFooter()->FooterStyle() == fsFixedLastRow) ? 1 : 0);
  const int firstRow = input_->scrolledUpOnSelect_ ? 0 : FixedRows();
  input_->scrolledUpOnSelect_ = false;
  if (fixedRow && fixedCol && actions->AllSelect()) {
    input_->hoverZone_ = 3;
  } else if (fixedRow && !fixedCol && actions->ColSelect() && !InSizingZone(X, Y)) {
    input_->hoverZone_ = 1;
  } else if (fixedCol && !fixedRow && r >= firstRow && r <= lastRow && actions->RowSelect() && !InSizingZone(X, Y) &&
             !(c == 0 && RowIsNode(r) && HitsNodeGlyph(r, X))) {
    input_->hoverZone_ = 2;
  }
  if (input_->hoverZone_ >= 1 && input_->hoverZone_ <= 3) {
    input_->internalCursor_ = true;
    cursorChosen = true;
  }
}

void TVxStringGrid::CloseOtherHints(int c, int r) {
  if (hintCell_.X >= 0 && hintCell_.Y >= 0 && !(hintCell_.X == c && hintCell_.Y == r)) {
    if (fw::Application != nullptr) fw::Application->CancelHint();
    hintCell_ = fw::TPoint{-1, -1};
  }
  if (Balloon()->Enable() && !(balloonCell_.X == c && balloonCell_.Y == r)) {
    if (balloonHandle_ != nullptr) ::SendMessageA(balloonHandle_, TTM_POP, 0, 0);
    balloonCell_ = fw::TPoint{-1, -1};
  }
}

void TVxStringGrid::ReportSizing(int X, int Y) {
  const bool designing = ComponentState().Contains(fw::csDesigning);
  const bool frameworkCol = GridState() == fw::gsColSizing;
  const bool frameworkRow = GridState() == fw::gsRowSizing;
  int colWidth = 0;
  int rowHeight = 0;
  if (frameworkCol) {
    const int col = input_->sizeCell_.X >= 0 ? input_->sizeCell_.X : ColCount() - 1;
    colWidth = X - CellRect(col, 0).Left - input_->sizeGrabOffset_.X;
  }
  if (frameworkRow) {
    const int row = input_->sizeCell_.Y >= 0 ? input_->sizeCell_.Y : RowCount() - 1;
    rowHeight = Y - CellRect(0, row).Top - input_->sizeGrabOffset_.Y;
  }
  // 19.
  if (OnColumnSizing) {
    if (input_->fixedColSizing_) OnColumnSizing(this, 0, input_->fixedColSizePos_);
    else if (frameworkCol) OnColumnSizing(this, input_->sizeCell_.X, colWidth);
  }
  if (OnRowSizing) {
    if (input_->fixedRowSizing_) OnRowSizing(this, 0, input_->fixedRowSizePos_);
    else if (frameworkRow) OnRowSizing(this, input_->sizeCell_.Y, rowHeight);
  }
  // 20.
  if (!designing && !HintShowSizing) return;
  if (input_->fixedColSizing_) {
    ShowSizeHint("cw=<b>" + std::to_string(input_->fixedColSizePos_) + "</b>", 0, 0);
  } else if (input_->fixedRowSizing_) {
    ShowSizeHint("rh=<b>" + std::to_string(input_->fixedRowSizePos_) + "</b>", 0, 0);
  } else if (frameworkCol) {
    ShowSizeHint("cw=<b>" + std::to_string(colWidth) + "</b>", input_->sizeCell_.X >= 0 ? input_->sizeCell_.X : ColCount() - 1,
                 input_->sizeCell_.X >= 0 ? input_->sizeCell_.Y : 0);
  } else if (frameworkRow) {
    ShowSizeHint("rh=<b>" + std::to_string(rowHeight) + "</b>", input_->sizeCell_.Y >= 0 ? input_->sizeCell_.X : 0,
                 input_->sizeCell_.Y >= 0 ? input_->sizeCell_.Y : RowCount() - 1);
  }
}

void TVxStringGrid::ShowSizeHint(const std::string& text, int col, int row) {
  THTMLHintWindow* window = ScrollHintWindow();
  if (window == nullptr || !HandleAllocated()) return;
  const fw::TRect size = window->CalcHintRect(kSizeHintWidth, text, nullptr);
  const fw::TRect cell = CellRect(col, row);
  POINT origin{cell.Left, cell.Top};
  ::ClientToScreen(Handle(), &origin);
  window->SetColor(HintColor);
  window->ActivateHint(fw::Bounds(origin.x, origin.y, size.Width(), size.Height()), text);
  sizeHintVisible_ = true;
}

void TVxStringGrid::HideSizeHint() {
  if (ScrollHintWindow() != nullptr) ScrollHintWindow()->ReleaseHandle();
  sizeHintVisible_ = false;
}

}  // namespace ui
