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
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/model/shown_cells.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/html_hint_window.h"

namespace ui {

namespace {

constexpr int kFixedSizeMargin = 3;
constexpr int kSizeHintWidth = 200;

}  // namespace

void TGridInput::RepaintCellIfValid(const TDisplCell& cell) {
  if (IsShownCell(q, cell)) q.RepaintCell(cell.Col.Index(), cell.Row.Index());
}

void TGridInput::MouseMove(fw::TShiftState Shift, int X, int Y) {
  const fw::TGridCoord cell = q.MouseCoord(X, Y);
  const TDisplCol c{cell.X};
  const TDisplRow r{cell.Y};
  const bool valid = IsCellHit(cell);
  const bool designing = q.ComponentState().Contains(fw::csDesigning);
  const fw::TGridRect sel0 = q.Selection();

  // 1. A drag of range-select-and-edit selects; editing comes back at the release.
  if (mouseDownActive_ && q.MouseActions()->RangeSelectAndEdit() && q.Options().Contains(fw::goEditing) &&
      !q.Editing()) {
    fw::TGridOptions options = q.Options();
    options.Exclude(fw::goEditing);
    q.SetOptions(options);
  }
  // 2. The selection rectangle follows a range selection.
  if (q.SelectionRectangle && q.GridState() == fw::gsSelecting && !(q.Selection() == lastSelRect_)) {
    lastSelRect_ = q.Selection();
  }

  // 3 to 6. Hover feedback.
  if (valid && !designing) HoverRowAndScrollBar(c, r);
  HoverFixedAndButtons(c, r, X, Y);

  // 7, 8. Row or column selection started in the fixed cells.
  DragSelectFixedRowsCols(c, r, Y);

  // 9. Fixed columns and rows: the sizing zone and the sizing line.
  FixedSizingHover(c, r, X, Y);

  // 10. The selection's resize handle.
  const bool onHandle = q.SelectionResizer && q.SelectionRectangle && InSelectionResizeHandle(X, Y);

  // 11. An OLE drag the press prepared.
  if (oleDragPending_ && valid && (fw::AsyncKeyState(VK_LBUTTON) & 0x8000) != 0 &&
      (std::abs(X - mouseDownPos_.X) > 3 || std::abs(Y - mouseDownPos_.Y) > 3) &&
      q.DragDropSettings()->OleDropSource && q.GridState() != fw::gsColSizing && !onHandle) {
    StartOleDrag(c, r, X, Y);
  }

  bool cursorChosen = false;
  if (!designing) {
    // 12a. The framework sizes a column or row.
    if (q.GridState() == fw::gsColSizing) colSized_ = true;
    if (q.GridState() == fw::gsRowSizing) rowSized_ = true;
    // 12b. The framework's own move may be refused at every step; the events name the line the framework moves
    // (the grid's note of the pressed line is not made on every way the framework starts a move).
    if (q.GridState() == fw::gsColMoving && q.OnColumnMove) {
      bool allow = true;
      FireEvent(StateBefore(), q.OnColumnMove, &q, q.Model().ReportedCol(q.MoveIndex()), allow);
      if (!allow) q.SetGridState(fw::gsNormal);
    } else if (q.GridState() == fw::gsRowMoving && q.OnRowMove) {
      bool allow = true;
      FireEvent(StateBefore(), q.OnRowMove, &q, q.MoveIndex(), allow);
      if (!allow) q.SetGridState(fw::gsNormal);
    }
    // 12c to 12g. Enhanced moves.
    bool allow = true;
    if ((q.GridState() == fw::gsColMoving || q.GridState() == fw::gsRowMoving) && q.RowCount() > 1 &&
        !(fw::TPoint{X, Y} == mouseDownPos_) && q.EnhRowColMove && !fixedColSizing_ && !fixedRowSizing_) {
      EnhancedMoveStep(c, r, X, Y, allow);
    }
    // 12h. The zone a press would act on.
    FindHoverZone(c, r, X, Y, onHandle, cursorChosen);
  }

  // 13. Links and anchors.
  if (valid && LinkHover(c, r, X, Y)) cursorChosen = true;

  // 14. No zone or link asked for a cursor: the program's own comes back.
  if (!cursorChosen && q.Cursor() != q.Painter().GridCursor()) {
    internalCursor_ = true;
    q.TBaseGrid::SetCursor(q.Painter().GridCursor());
  }

  // 15. Hints and balloons of another cell close.
  CloseOtherHints(c, r);

  // 16. The range selection's rectangle is repainted as it grows.
  if (q.SelectionRectangle && q.GridState() == fw::gsSelecting && !(q.Selection() == lastInvalidatedSel_)) {
    q.InvalidateGridRect(q.Selection());
    lastInvalidatedSel_ = q.Selection();
  }

  // 17. The framework's move and OnMouseMove.
  q.TBaseGrid::MouseMove(Shift, X, Y);

  // 18. The left column stays where the press found it.
  if (q.Navigation()->KeepHorizScroll() && keepLeftColOnDrag_ && q.GridState() != fw::gsColMoving &&
      q.LeftCol() != mouseDownLeftCol_.Index()) {
    // Painting comes back however the scroll ends, also when a top-left handler raises.
    const fw::PairedScope paintBack = SuspendPaintScope();
    q.SetLeftCol(mouseDownLeftCol_.Index());
  }

  // 19, 20. Sizing reports and the size hint.
  ReportSizing(X, Y);

  // 21. The drag image and arrows keep in step with the picture.
  if (q.EnhRowColMove && q.HandleAllocated()) q.Update();

  // 22.
  const fw::TGridRect after = q.Selection();
  if (!(after == sel0)) q.SelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
}

void TGridInput::HoverRowAndScrollBar(TDisplCol c, TDisplRow r) {
  if (q.HoverRow && r.Index() != q.HoverRowIndex) {
    const int previous = q.HoverRowIndex;
    q.HoverRowIndex = r.Index();
    q.RepaintRow(r.Index());
    if (previous >= 0 && previous < q.RowCount()) q.RepaintRow(previous);
  }
  fw::TScrollBar* bar = q.CellScrollBar();
  if (bar == nullptr) return;
  // The cell's scroll state is read at its real column; the bar is placed on the shown cell.
  const TRealCol rc = q.RealOf(c);
  if (!q.IsScrollBarCell(rc.Index(), r.Index())) {
    if (bar->Visible()) bar->SetVisible(false);
    cellScrollBarCell_ = TRealCell{};
    return;
  }
  cellScrollBarCell_ = TRealCell{rc, r};
  const int position = q.GetScrollBarPosition(rc.Index(), r.Index());
  bar->SetPosition(position);
  const TScrollBarRange range = q.GetScrollBarRange(rc.Index(), r.Index());
  // Where the painter draws the cell's bar (of the whole area of a merged cell).
  const fw::TRect place = q.CellScrollBarRect(c, r);
  if (range.Minimum < range.Maximum && !(bar->Visible() && bar->Left() == place.Left && bar->Top() == place.Top)) {
    bar->SetPageSize(range.Minimum);
    bar->SetMin(0);
    bar->SetMax(range.Maximum);
    bar->SetBounds(place.Left, place.Top, place.Width(), place.Height());
    bar->SetPosition(position);
    bar->SetVisible(true);
  }
}

void TGridInput::HoverFixedAndButtons(TDisplCol c, TDisplRow r, int X, int Y) {
  const fw::TGridCoord cell{c.Index(), r.Index()};
  // 4. Hot fixed cells.
  if (q.HoverFixedCells != hfNone && !hoverFrozen_ && !(hoveredFixedCell_ == cell)) {
    const fw::TGridCoord previous = hoveredFixedCell_;
    hoveredFixedCell_ = cell;
    if (IsCellHit(previous) && q.IsHoverFixedCell(previous.X, previous.Y)) RepaintCellIfValid(ShownCell(previous));
    if (IsCellHit(cell) && q.IsHoverFixedCell(cell.X, cell.Y)) RepaintCellIfValid(ShownCell(cell));
  }
  // 5. The list-view header look.
  const TDisplCell shown{c, r};
  if (q.Look() == glListView && !(listViewHoverCell_ == shown)) {
    const TDisplCell previous = listViewHoverCell_;
    if (IsCellHit(previous) && q.IsFixed(previous.Col.Index(), previous.Row.Index())) RepaintCellIfValid(previous);
    listViewHoverCell_ = shown;
    if (IsCellHit(shown) && q.IsFixed(c.Index(), shown.Row.Index())) RepaintCellIfValid(shown);
  }
  // 6. Hot in-cell and expand buttons, of the area's base cell where the painter draws them (a face may reach
  // into the covered part of a merged area).
  bool onButton = false;
  TDisplCell owner = shown;
  if (IsCellHit(cell)) {
    const fw::TPoint pt{X, Y};
    const fw::TPoint base = q.ShownBaseCellOf(c, r);
    owner = TDisplCell{TDisplCol{base.X}, TDisplRow{base.Y}};
    const int rc = q.RealOf(owner.Col).Index();
    onButton = (q.IsButton(rc, base.Y) && q.GetCellGraphicRect(base.X, base.Y).Contains(pt)) ||
               (q.IsExpand(rc, base.Y) && q.GetExpandRect(rc, base.Y).Contains(pt));
  }
  if (onButton) {
    if (!(hoverButtonCell_ == owner)) {
      const TDisplCell previous = hoverButtonCell_;
      hoverButtonCell_ = owner;
      RepaintCellIfValid(previous);
      RepaintCellIfValid(owner);
    }
  } else if (IsCellHit(hoverButtonCell_)) {
    const TDisplCell previous = hoverButtonCell_;
    hoverButtonCell_ = TDisplCell{};
    RepaintCellIfValid(previous);
  }
}

void TGridInput::DragSelectFixedRowsCols(TDisplCol c, TDisplRow r, int Y) {
  // 7. Whole rows over the fixed column.
  const int rowAnchor = selectAnchorRow_.Index();
  if (rowAnchor >= 0 && q.MouseActions()->RowSelect() && hoverZone_ == 2 && r.Index() >= q.FixedRows() &&
      r.Index() <= q.RowCount() - q.FixedFooters()) {
    const int to = std::max(q.FixedRows(), r.Index());
    const fw::TGridRect rows{q.FixedCols(), std::min(rowAnchor, to), q.ColCount() - 1, std::max(rowAnchor, to)};
    if (!(q.Selection() == rows)) {
      q.SetSelection(rows);
      if (q.SelectionRectangle) {
        const fw::TGridRect shown{q.LeftCol(), rows.Top, q.LeftCol() + q.VisibleColCount(), rows.Bottom};
        q.InvalidateGridRect(shown);
        lastSelRect_ = rows;
      }
    }
    if (Y > q.Height() - 4) {
      if (q.TopRow() + q.VisibleRowCount() < q.RowCount()) q.SetTopRow(q.TopRow() + 1);
    } else if (q.FixedRows() > 0 && Y < q.CellRect(0, 0).Bottom && q.TopRow() > q.FixedRows()) {
      q.SetTopRow(q.TopRow() - 1);
      scrolledUpOnSelect_ = true;
    }
  }
  // 8. Whole columns over the fixed row.
  const int colAnchor = selectAnchorCol_.Index();
  if (colAnchor >= 0 && q.MouseActions()->ColSelect() && hoverZone_ == 1 && c.Index() >= 0) {
    const int to = std::max(q.FixedCols(), c.Index());
    const fw::TGridRect cols{std::min(colAnchor, to), q.FixedRows(), std::max(colAnchor, to), q.RowCount() - 1};
    if (!(q.Selection() == cols)) {
      q.SetSelection(cols);
      if (q.SelectionRectangle) {
        q.InvalidateGridRect(fw::TGridRect{cols.Left, q.TopRow(), cols.Right, q.TopRow() + q.VisibleRowCount()});
        lastSelRect_ = cols;
      }
    }
  }
}

void TGridInput::FixedSizingHover(TDisplCol c, TDisplRow r, int X, int Y) {
  const bool valid = IsCellHit(fw::TGridCoord{c.Index(), r.Index()}) && !q.ComponentState().Contains(fw::csDesigning);
  fixedColSizeHover_ = false;
  int x = 0;
  for (int i = 0; i < q.FixedCols(); ++i) {
    if (valid && std::abs(x + q.ColWidths(i) - X) < kFixedSizeMargin) {
      fixedColSizeHover_ = q.MouseActions()->SizeFixedCol();
    }
    x += q.ColWidths(i) + 1;
  }
  if (fixedColSizing_) {
    q.DrawColSizeLine(fixedColSizePos_);
    fixedColSizePos_ = X;
    q.DrawColSizeLine(X);
  }
  fixedRowSizeHover_ = false;
  int y = 0;
  for (int i = 0; i < q.FixedRows(); ++i) {
    if (valid && std::abs(y + q.RowHeights(i) - Y) < kFixedSizeMargin) {
      fixedRowSizeHover_ = q.MouseActions()->SizeFixedRow();
    }
    y += q.RowHeights(i) + 1;
  }
  if (fixedRowSizing_) {
    q.DrawRowSizeLine(fixedRowSizePos_);
    fixedRowSizePos_ = Y;
    q.DrawRowSizeLine(Y);
  }
}

void TGridInput::FindHoverZone(TDisplCol col, TDisplRow row, int X, int Y, bool onHandle, bool& cursorChosen) {
  hoverZone_ = onHandle ? 5 : 0;
  const int c = col.Index();
  const int r = row.Index();
  if (c < 0 || r < 0) return;
  const TMouseActions* actions = q.MouseActions();
  const bool fixedRow = r < q.FixedRows();
  const bool fixedCol = c < q.FixedCols();
  const int lastRow = q.RowCount() - 1 -
                      ((q.FloatingFooter()->Visible() && q.FloatingFooter()->FooterStyle() == fsFixedLastRow) ? 1 : 0);
  const int firstRow = scrolledUpOnSelect_ ? 0 : q.FixedRows();
  scrolledUpOnSelect_ = false;
  if (fixedRow && fixedCol && actions->AllSelect()) {
    hoverZone_ = 3;
  } else if (fixedRow && !fixedCol && actions->ColSelect() && !q.InSizingZone(X, Y)) {
    hoverZone_ = 1;
  } else if (fixedCol && !fixedRow && r >= firstRow && r <= lastRow && actions->RowSelect() && !q.InSizingZone(X, Y) &&
             !(q.RealOf(col) == TRealCol{0} && q.RowIsNode(r) && q.HitsNodeGlyph(r, X))) {
    hoverZone_ = 2;
  }
  if (hoverZone_ >= 1 && hoverZone_ <= 3) {
    internalCursor_ = true;
    cursorChosen = true;
  }
}

void TGridInput::CloseOtherHints(TDisplCol c, TDisplRow r) {
  const TDisplCell shown{c, r};
  if (IsCellHit(hintCell_) && !(hintCell_ == shown)) {
    if (fw::Application != nullptr) fw::Application->CancelHint();
    hintCell_ = TDisplCell{};
  }
  if (q.Balloon()->Enable() && !(balloonCell_ == shown)) {
    if (balloonHandle_ != nullptr) ::SendMessageA(balloonHandle_, TTM_POP, 0, 0);
    balloonCell_ = TDisplCell{};
  }
}

void TGridInput::ReportSizing(int X, int Y) {
  const bool designing = q.ComponentState().Contains(fw::csDesigning);
  const bool frameworkCol = q.GridState() == fw::gsColSizing;
  const bool frameworkRow = q.GridState() == fw::gsRowSizing;
  int colWidth = 0;
  int rowHeight = 0;
  // Without a cell at the press point, the last column (row) is sized.
  const bool sizedColKnown = sizeCell_.Col.Index() >= 0;
  const bool sizedRowKnown = sizeCell_.Row.Index() >= 0;
  const TDisplCol sizedCol = sizedColKnown ? sizeCell_.Col : TDisplCol{q.ColCount() - 1};
  const TDisplRow sizedRow = sizedRowKnown ? sizeCell_.Row : TDisplRow{q.RowCount() - 1};
  // The framework's drag stops a border at its cell's other edge: the size told is never below 0.
  if (frameworkCol) colWidth = std::max(X - q.CellRect(sizedCol.Index(), 0).Left - sizeGrabOffset_.X, 0);
  if (frameworkRow) rowHeight = std::max(Y - q.CellRect(0, sizedRow.Index()).Top - sizeGrabOffset_.Y, 0);
  // 19. The column reported is the real one sized, a fixed one too; the row, the row sized (the last one for
  // a press past every cell, as measured above).
  if (q.OnColumnSizing) {
    if (fixedColSizing_) {
      FireEvent(Completed(), q.OnColumnSizing, &q, q.Model().ReportedCol(fixedColSizeIndex_.Index()), fixedColSizePos_);
    } else if (frameworkCol) {
      FireEvent(Completed(), q.OnColumnSizing, &q, q.Model().ReportedCol(sizedCol.Index()), colWidth);
    }
  }
  if (q.OnRowSizing) {
    if (fixedRowSizing_) FireEvent(Completed(), q.OnRowSizing, &q, fixedRowSizeIndex_.Index(), fixedRowSizePos_);
    else if (frameworkRow) FireEvent(Completed(), q.OnRowSizing, &q, sizedRow.Index(), rowHeight);
  }
  // 20.
  if (!designing && !q.HintShowSizing) return;
  if (fixedColSizing_) {
    ShowSizeHint("cw=<b>" + std::to_string(fixedColSizePos_) + "</b>", TDisplCol{0}, TDisplRow{0});
  } else if (fixedRowSizing_) {
    ShowSizeHint("rh=<b>" + std::to_string(fixedRowSizePos_) + "</b>", TDisplCol{0}, TDisplRow{0});
  } else if (frameworkCol) {
    ShowSizeHint("cw=<b>" + std::to_string(colWidth) + "</b>", sizedCol,
                 sizedColKnown ? sizeCell_.Row : TDisplRow{0});
  } else if (frameworkRow) {
    ShowSizeHint("rh=<b>" + std::to_string(rowHeight) + "</b>", sizedRowKnown ? sizeCell_.Col : TDisplCol{0},
                 sizedRow);
  }
}

void TGridInput::ShowSizeHint(const std::string& text, TDisplCol col, TDisplRow row) {
  THTMLHintWindow* window = q.Painter().ScrollHintWindow();
  if (window == nullptr || !q.HandleAllocated()) return;
  const fw::TRect size = window->CalcHintRect(kSizeHintWidth, text, nullptr);
  const fw::TRect cell = q.CellRect(col.Index(), row.Index());
  POINT origin{cell.Left, cell.Top};
  ::ClientToScreen(q.Handle(), &origin);
  window->SetColor(q.HintColor);
  window->ActivateHint(fw::Bounds(origin.x, origin.y, size.Width(), size.Height()), text);
  sizeHintVisible_ = true;
}

void TVxStringGrid::HideSizeHint() {
  if (!input_->SizeHintVisible()) return;
  if (THTMLHintWindow* window = painter_->ScrollHintWindow()) window->ReleaseHandle();
  input_->ForgetSizeHint();
}

}  // namespace ui
