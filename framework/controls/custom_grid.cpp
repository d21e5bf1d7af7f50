// TCustomGrid: structure, view and selection. The paint loop is in custom_grid_paint.cpp, the scroll bars
// in custom_grid_scroll.cpp.
#include "framework/controls/custom_grid.h"

#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/controls/inplace_edit.h"

namespace fw {

namespace {

constexpr int kDefaultCount = 5;
constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;

// A coordinate of the current cell or anchor that lies in the fixed cells moves to the first normal one.
void LeaveFixed(int& coordinate, int fixedCount) {
  if (coordinate >= 0 && coordinate < fixedCount) coordinate = fixedCount;
}

}  // namespace

TCustomGrid::TCustomGrid(TComponent* AOwner)
    : TCustomControl(AOwner),
      cols_(kDefaultCount, 1, kDefaultColWidth),
      rows_(kDefaultCount, 1, kDefaultRowHeight) {
  cols_.SetLargestSize(kLargestColWidth);
  controlStyle_.Include(csCaptureMouse).Include(csOpaque).Include(csDoubleClicks);
  SetBoundsFields(0, 0, 320, 120);
  SetColor(clWindow);
  SetTabStop(true);
}

// ---- Structure ------------------------------------------------------------------------------------------

void TCustomGrid::CheckCol(int ACol) const {
  if (ACol < 0 || ACol >= ColCount()) throw EInvalidGridOperation("Grid index out of range");
}

void TCustomGrid::CheckRow(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) throw EInvalidGridOperation("Grid index out of range");
}

void TCustomGrid::SetColCount(int value) { ChangeCount(cols_, std::max(value, 1)); }
void TCustomGrid::SetRowCount(int value) { ChangeCount(rows_, std::max(value, 1)); }

void TCustomGrid::ChangeCount(TGridAxis& axis, int value) {
  if (value == axis.Count()) return;
  const int oldCols = ColCount();
  const int oldRows = RowCount();
  // The fixed count shrinks before the count does, so the axis is not left with all its lines
  // fixed: with 2 fixed rows, a change from 5 rows to 2 leaves 1 fixed and 1 normal row.
  if (axis.FixedCount() >= value) axis.SetFixedCount(value - 1);
  axis.SetCount(value);
  StructureChanged(oldCols, oldRows);
}

void TCustomGrid::SetFixedCols(int value) {
  ChangeFixedCount(cols_, value, current_.X, anchor_.X, "Fixed column count must be less than column count");
}

void TCustomGrid::SetFixedRows(int value) {
  ChangeFixedCount(rows_, value, current_.Y, anchor_.Y, "Fixed row count must be less than row count");
}

// Both range checks throw before anything is changed. current and anchor are references to the
// coordinates of the same axis, so a cell swallowed by the new fixed lines moves out to the first
// normal one.
void TCustomGrid::ChangeFixedCount(TGridAxis& axis, int value, int& current, int& anchor, const char* tooMany) {
  if (value < 0) throw EInvalidGridOperation("Grid index out of range");
  if (value >= axis.Count()) throw EInvalidGridOperation(tooMany);
  if (value == axis.FixedCount()) return;
  axis.SetFixedCount(value);
  LeaveFixed(current, value);
  LeaveFixed(anchor, value);
  // The counts have not changed, so passing the present ones keeps StructureChanged from calling
  // SizeChanged and leaves it the view, the scroll range and the repaint.
  StructureChanged(ColCount(), RowCount());
}

// When 5 rows shrink to 3, a current row of 4 moves to 2, the new last row. A coordinate that was
// already 5 or more before the change is left alone.
void TCustomGrid::KeepInside(int& coordinate, int oldCount, const TGridAxis& axis) {
  // Only a cell that was inside the grid follows; a selection moved off the grid stays off it.
  if (coordinate < oldCount && coordinate >= axis.Count()) coordinate = axis.Count() - 1;
}

// Runs after the axis has its new count, with the counts from before. The current cell and the
// anchor are pulled inside first, so the SizeChanged hook of a descendant finds them and the axes
// already settled.
void TCustomGrid::StructureChanged(int oldCols, int oldRows) {
  KeepInside(current_.X, oldCols, cols_);
  KeepInside(anchor_.X, oldCols, cols_);
  KeepInside(current_.Y, oldRows, rows_);
  KeepInside(anchor_.Y, oldRows, rows_);
  // Only growth can wait: a count that fell on either axis gets its layout at once, even inside
  // HoldGrowthLayout, because the view might start at a line that is gone. SizeChanged is called
  // in both cases, so a descendant learns of each step of a held growth.
  const bool held = growthHeld_ > 0 && ColCount() >= oldCols && RowCount() >= oldRows;
  if (!held) ClampView();
  if (oldCols != ColCount() || oldRows != RowCount()) SizeChanged(oldCols, oldRows);
  if (held) {
    growthPending_ = true;
    return;
  }
  UpdateScrollRange();
  Invalidate();
}

// Lets a run of added lines share one layout. Holds nest: with two open, the end of the inner one
// brings growthHeld_ from 2 to 1 and does nothing, and the outer one lays out if any growth was
// noted. The scope keeps a pointer to the grid, so the grid must outlive it.
PairedScope TCustomGrid::HoldGrowthLayout() {
  ++growthHeld_;
  return PairedScope([this] {
    if (--growthHeld_ > 0 || !growthPending_) return;
    growthPending_ = false;
    ClampView();
    UpdateScrollRange();
    Invalidate();
    GrowthLaidOut();
  });
}

void TCustomGrid::SetDefaultColWidth(int value) {
  cols_.ResetSizes(value);
  ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
  rows_.ResetSizes(value);
  RowHeightsChanged();
}

void TCustomGrid::SetColWidths(int index, int value) {
  value = std::max(value, TGridAxis::kHidden);
  if (cols_.Size(index) == value) return;
  cols_.SetSize(index, value);
  ColWidthsChanged();
}

void TCustomGrid::SetRowHeights(int index, int value) {
  value = std::max(value, TGridAxis::kHidden);
  if (rows_.Size(index) == value) return;
  rows_.SetSize(index, value);
  RowHeightsChanged();
}

void TCustomGrid::SetAllRowHeights(const std::vector<int>& heights) {
  const std::vector<int>& now = rows_.Sizes();
  // Compares just the rows both lists have; when those match, nothing is stored. An empty list
  // therefore does nothing, and neither does a longer list whose surplus lies beyond the last row.
  const std::size_t count = std::min(heights.size(), now.size());
  if (std::equal(heights.begin(), heights.begin() + static_cast<std::ptrdiff_t>(count), now.begin())) return;
  rows_.SetSizes(heights);
  RowHeightsChanged();
}

void TCustomGrid::RotateRowHeights(int first, int middle, int end) {
  // The range is half open, so end - 1 is the last row checked. With nothing on one side of middle
  // there is nothing to turn, and the call returns before the checks, whatever the indices are.
  if (first >= middle || middle >= end) return;
  CheckRow(first);
  CheckRow(end - 1);
  const auto begin = rows_.Sizes().begin();
  // Rows all of one height look the same turned: the layout does not change then.
  const bool alike = std::adjacent_find(begin + first, begin + end, std::not_equal_to<int>()) == begin + end;
  rows_.Rotate(first, middle, end);
  if (!alike) RowHeightsChanged();
}

void TCustomGrid::SetGridLineWidth(int value) {
  value = std::max(value, 0);
  if (value == gridLineWidth_) return;
  gridLineWidth_ = value;
  LayoutChanged();
}

void TCustomGrid::SetFixedColor(TColor value) {
  if (value == fixedColor_) return;
  fixedColor_ = value;
  Invalidate();
}

void TCustomGrid::DeleteRow(int ARow) {
  CheckRow(ARow);
  DeleteLine(rows_, ARow);
}

void TCustomGrid::DeleteColumn(int ACol) {
  CheckCol(ACol);
  DeleteLine(cols_, ACol);
}

void TCustomGrid::DeleteRowRange(int ARow, int ACount) {
  if (ACount <= 0) return;
  CheckRow(ARow);
  // The last row is checked as well, before anything goes: in a grid of 10 rows, deleting 3 from
  // row 8 asks for row 10 and throws with the grid unchanged.
  CheckRow(ARow + ACount - 1);
  DeleteLine(rows_, ARow, ACount);
}

void TCustomGrid::DeleteLine(TGridAxis& axis, int index, int count) {
  const int oldCols = ColCount();
  const int oldRows = RowCount();
  axis.Delete(index, count);
  if (axis.Count() == 0) axis.SetCount(1);  // the last line was emptied, the grid keeps one
  // Keeps at least one normal line, as ChangeCount does: with one line left, the fixed count
  // becomes 0.
  if (axis.FixedCount() >= axis.Count()) axis.SetFixedCount(axis.Count() - 1);
  StructureChanged(oldCols, oldRows);
}

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
  CheckCol(FromIndex);
  CheckCol(ToIndex);
  if (FromIndex == ToIndex) return;
  // The sizes move before the hook runs, so ColumnMoved finds the columns in their new order. The
  // current cell and the anchor keep their numbers and so end up on whichever column now stands
  // there.
  cols_.Move(FromIndex, ToIndex);
  ColumnMoved(FromIndex, ToIndex);
  ColWidthsChanged();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex) {
  CheckRow(FromIndex);
  CheckRow(ToIndex);
  if (FromIndex == ToIndex) return;
  rows_.Move(FromIndex, ToIndex);
  RowMoved(FromIndex, ToIndex);
  RowHeightsChanged();
}

void TCustomGrid::ChangeScale(int M, int D) {
  if (M == D || D == 0) return;
  cols_.Scale(M, D);
  rows_.Scale(M, D);
  LayoutChanged();
}

// ---- Hooks ----------------------------------------------------------------------------------------------

void TCustomGrid::DrawCell(int, int, const TRect&, TGridDrawState) {}
bool TCustomGrid::SelectCell(int, int) { return true; }
void TCustomGrid::ColumnMoved(int, int) {}
void TCustomGrid::RowMoved(int, int) {}
void TCustomGrid::SizeChanged(int, int) {}
void TCustomGrid::GrowthLaidOut() {}
void TCustomGrid::TopLeftChanged() {}
bool TCustomGrid::RepaintsHeld() const { return false; }

void TCustomGrid::ColWidthsChanged() { LayoutChanged(); }
void TCustomGrid::RowHeightsChanged() { LayoutChanged(); }

void TCustomGrid::LayoutChanged() {
  ClampView();
  UpdateScrollRange();
  Invalidate();
}

// ---- Drawing and view -----------------------------------------------------------------------------------

void TCustomGrid::SetDefaultDrawing(bool value) {
  if (value == defaultDrawing_) return;
  defaultDrawing_ = value;
  Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value) {
  if (value == options_) return;
  options_ = value;
  Invalidate();
}

int TCustomGrid::ClientExtent(const TGridAxis& axis) const {
  // ClientRect asks the window, which a const grid does not change.
  const TRect client = const_cast<TCustomGrid*>(this)->ClientRect();
  // The axis is told by its address: a reference to cols_ itself gets the width, and anything
  // else, a copy of cols_ included, gets the height.
  return &axis == &cols_ ? client.Width() : client.Height();
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  if (!cols_.InView(ACol, gridLineWidth_, ClientExtent(cols_)) ||
      !rows_.InView(ARow, gridLineWidth_, ClientExtent(rows_))) {
    return TRect{};
  }
  return Bounds(cols_.Start(ACol, gridLineWidth_), rows_.Start(ARow, gridLineWidth_), cols_.Size(ACol),
                rows_.Size(ARow));
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateGridRect(TGridRect{ACol, ARow, ACol, ARow}); }

void TCustomGrid::InvalidateGridRect(const TGridRect& cells) {
  if (!HandleAllocated() || RepaintsHeld()) return;
  // While gathering, the rectangle just grows to the bounding box of what came in: cells (1, 1)
  // and (4, 6) end as columns 1 to 4 and rows 1 to 6, cells in between included.
  if (gatherDepth_ > 0) {
    gathered_ = anyGathered_ ? TGridRect{std::min(gathered_.Left, cells.Left), std::min(gathered_.Top, cells.Top),
                                         std::max(gathered_.Right, cells.Right),
                                         std::max(gathered_.Bottom, cells.Bottom)}
                             : cells;
    anyGathered_ = true;
    return;
  }
  // Most cells a bulk write touches lie out of view.
  const int rowExtent = ClientExtent(rows_);
  if (!rows_.AnyInView(cells.Top, cells.Bottom, gridLineWidth_, rowExtent)) return;
  TRect area{};
  for (int row : rows_.CellsInView(gridLineWidth_, rowExtent)) {
    if (row < cells.Top || row > cells.Bottom) continue;
    for (int col : cols_.CellsInView(gridLineWidth_, ClientExtent(cols_))) {
      if (col < cells.Left || col > cells.Right) continue;
      TRect r = CellRect(col, row);
      // CellRect leaves out the grid line, so the line to the right of the cell and the one below
      // it are added here to be repainted with it.
      r.Right += gridLineWidth_;
      r.Bottom += gridLineWidth_;
      area = area.IsEmpty() ? r
                            : Rect(std::min(area.Left, r.Left), std::min(area.Top, r.Top),
                                   std::max(area.Right, r.Right), std::max(area.Bottom, r.Bottom));
    }
  }
  if (area.IsEmpty()) return;
  const RECT r = area.ToRECT();
  InvalidateRect(Handle(), &r, FALSE);
}

// Bulk changes of cells inside the scope end in one repaint. Scopes nest, and the end of the
// outermost one sends it; the grid must outlive the scope.
PairedScope TCustomGrid::GatherCellRepaints() {
  ++gatherDepth_;
  return PairedScope([this] {
    if (--gatherDepth_ == 0) RepaintGatheredCells();
  });
}

void TCustomGrid::RepaintGatheredCells() {
  if (!anyGathered_) return;
  anyGathered_ = false;
  // InvalidateGridRect would gather the rectangle again while the depth is above 0, so the depth
  // is 0 for this one call. The scope puts it back, also when the call throws.
  const int depth = std::exchange(gatherDepth_, 0);
  const PairedScope restore([this, depth] { gatherDepth_ = depth; });
  InvalidateGridRect(gathered_);
}

int TCustomGrid::VisibleRowCount() const { return rows_.FullyVisibleCount(gridLineWidth_, ClientExtent(rows_)); }
int TCustomGrid::VisibleColCount() const { return cols_.FullyVisibleCount(gridLineWidth_, ClientExtent(cols_)); }

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
  return TGridCoord{cols_.CellAt(X, gridLineWidth_, ClientExtent(cols_)),
                    rows_.CellAt(Y, gridLineWidth_, ClientExtent(rows_))};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord cell = MouseCoord(X, Y);
  ACol = cell.X;
  ARow = cell.Y;
}

void TCustomGrid::SetTopRow(int value) { MoveTopLeft(LeftCol(), value); }
void TCustomGrid::SetLeftCol(int value) { MoveTopLeft(value, TopRow()); }

void TCustomGrid::MoveTopLeft(int leftCol, int topRow) {
  // std::clamp needs an upper bound no lower than the lower one, so the max with the fixed count
  // guards the case where MaxFirst gives less. Asking for column 0 with 1 fixed column gives
  // column 1.
  leftCol =
      std::clamp(leftCol, FixedCols(), std::max(FixedCols(), cols_.MaxFirst(gridLineWidth_, ClientExtent(cols_))));
  topRow = std::clamp(topRow, FixedRows(), std::max(FixedRows(), rows_.MaxFirst(gridLineWidth_, ClientExtent(rows_))));
  if (leftCol == LeftCol() && topRow == TopRow()) return;
  cols_.SetFirst(leftCol);
  rows_.SetFirst(topRow);
  UpdateScrollRange();
  Invalidate();
  if (editorMode_) UpdateEditor();  // the editor stays over its cell
  TopLeftChanged();
}

// With TopRow 3 and 5 rows fully visible, rows 3 to 7 leave the view alone, row 2 becomes the top
// row, and for row 8 FirstEndingAt finds the top row. A fixed or outside coordinate does not
// scroll its direction, and both directions share one MoveTopLeft call and so one repaint.
void TCustomGrid::ScrollInView(int ACol, int ARow) {
  int left = LeftCol();
  if (ACol >= FixedCols() && ACol < ColCount()) {
    if (ACol < left) {
      left = ACol;
    } else if (ACol >= left + VisibleColCount()) {
      left = cols_.FirstEndingAt(ACol, gridLineWidth_, ClientExtent(cols_));
    }
  }
  int top = TopRow();
  if (ARow >= FixedRows() && ARow < RowCount()) {
    if (ARow < top) {
      top = ARow;
    } else if (ARow >= top + VisibleRowCount()) {
      top = rows_.FirstEndingAt(ARow, gridLineWidth_, ClientExtent(rows_));
    }
  }
  MoveTopLeft(left, top);
}

// ---- Selection ------------------------------------------------------------------------------------------

TGridRect TCustomGrid::Selection() const {
  // The anchor may lie on any side of the current cell: anchor (5, 2) and current (2, 7) give
  // columns 2 to 5 and rows 2 to 7. With goRowSelect the columns run over all normal ones instead.
  TGridRect selection{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
                      std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
  if (options_.Contains(goRowSelect)) {
    selection.Left = FixedCols();
    selection.Right = ColCount() - 1;
  }
  return selection;
}

bool TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
  CheckCol(ACol);
  CheckRow(ARow);
  if (!SelectCell(ACol, ARow)) return false;
  const TGridRect before = Selection();
  current_ = TGridCoord{ACol, ARow};
  // Without goRangeSelect the anchor follows even when MoveAnchor is false, so the selection stays
  // one cell, or one row with goRowSelect.
  if (MoveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
  if (Show) ScrollInView(ACol, ARow);
  // The old and the new rectangle are both repainted, so cells that left the selection lose its
  // look. This comes after ScrollInView, because the cells' places are worked out from the view as
  // it is now.
  InvalidateGridRect(before);
  InvalidateGridRect(Selection());
  // The editor follows the current cell only while it is always shown; otherwise a move ends editing.
  if (options_.Contains(goAlwaysShowEditor)) {
    ShowEditor();
  } else if (editorMode_) {
    HideEditor();
  }
  return true;
}

void TCustomGrid::SetCol(int value) { MoveColRow(value, Row(), true, true); }
void TCustomGrid::SetRow(int value) { MoveColRow(Col(), value, true, true); }

void TCustomGrid::SetSelection(const TGridRect& value) {
  // Unlike MoveColRow, this checks no indices and does not scroll, so a rectangle off the grid
  // takes the selection off it. Left and Top become the current cell, Right and Bottom the anchor.
  if (!SelectCell(value.Left, value.Top)) return;
  const TGridRect before = Selection();
  const TGridCoord old = current_;
  current_ = TGridCoord{value.Left, value.Top};
  anchor_ = TGridCoord{value.Right, value.Bottom};
  InvalidateGridRect(before);
  InvalidateGridRect(Selection());
  // As for any other move of the current cell: the editor follows it only while it is always shown.
  if (current_ == old) return;
  if (options_.Contains(goAlwaysShowEditor)) {
    ShowEditor();
  } else if (editorMode_) {
    HideEditor();
  }
}

// ---- Window ---------------------------------------------------------------------------------------------

void TCustomGrid::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.WinClassName = "Trelvik.Grid";
  Params.ClassStyle = CS_DBLCLKS;  // no full repaint on resizing: only the uncovered part is new
  // The grid's painting leaves its child windows (editors, bars) alone: painted over, they would stay blank
  // until something repaints them.
  Params.Style |= WS_CLIPCHILDREN;
  if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) Params.Style |= WS_VSCROLL;
  if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) Params.Style |= WS_HSCROLL;
  if (borderStyle_ == bsSingle) {
    if (Ctl3D()) {
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      Params.Style |= WS_BORDER;
    }
  }
}

void TCustomGrid::CreateWnd() {
  ForgetScrollBars();  // a new window's bars
  TCustomControl::CreateWnd();
  UpdateScrollRange();
}

void TCustomGrid::BoundsChanged() {
  TCustomControl::BoundsChanged();
  ClampView();
  UpdateScrollRange();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
  if (value == scrollBars_) return;
  scrollBars_ = value;
  // The window takes its scroll bars from CreateParams when it is made, so a change asks for a new
  // window; SetBorderStyle does the same for the border.
  RecreateWnd();
}

void TCustomGrid::SetBorderStyle(TFormBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
}

void TCustomGrid::Dispatch(TMessage& Message) {
  // Read for every message, but meaningful for the mouse ones alone. GET_X_LPARAM keeps the sign,
  // so a captured mouse left of or above the grid gives negative coordinates.
  const int x = GET_X_LPARAM(Message.LParam);
  const int y = GET_Y_LPARAM(Message.LParam);
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // Arrow keys are claimed in every case. Tab stays with the dialog's focus movement unless
      // goTabs is set, and characters are claimed only with goEditing.
      Message.Result = DLGC_WANTARROWS | (options_.Contains(goTabs) ? DLGC_WANTTAB : 0) |
                       (options_.Contains(goEditing) ? DLGC_WANTCHARS : 0);
      return;
    // The grid's own press first, then MouseDown and its event. The move and the release run in
    // MouseMove and MouseUp, so a descendant places them among its own steps; a grid without the
    // standard events gets no such calls and runs them here.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      GridMouseDown(MouseKeysToShiftState(Message.WParam), x, y);
      break;
    case WM_MOUSEMOVE:
      if (ControlStyle().Contains(csNoStdEvents)) GridMouseMove(x, y);
      break;
    case WM_LBUTTONUP: {
      if (ControlStyle().Contains(csNoStdEvents)) GridMouseUp(x, y);
      // The window frees the capture before MouseUp runs: that must not cancel what MouseUp ends.
      const bool outer = !inLeftRelease_;
      // A release handled inside another one leaves the flag to the outer one. It is cleared on
      // the exception path too; left set, it would make WM_CAPTURECHANGED skip CancelGridState
      // from then on.
      inLeftRelease_ = true;
      try {
        TCustomControl::Dispatch(Message);
      } catch (...) {
        if (outer) inLeftRelease_ = false;
        throw;
      }
      if (outer) inLeftRelease_ = false;
      return;
    }
    case WM_TIMER:
      if (Message.WParam != kScrollTimer) break;
      GridScrollTimer();
      Message.Result = 0;
      return;
    case WM_CANCELMODE:
      CancelGridState();
      break;
    case WM_CAPTURECHANGED:
      // LParam is the window gaining the capture, so the grid taking it itself cancels nothing.
      if (!inLeftRelease_ && reinterpret_cast<HWND>(Message.LParam) != Handle()) CancelGridState();
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (Message.LParam != 0) break;  // a scroll-bar child's, reflected to it
      ScrollMessage(Message.Msg == WM_HSCROLL ? cols_ : rows_, Message.WParam);
      Message.Result = 0;
      return;
    case WM_SIZE:
      // The base class handles the new size first; the view and the scroll range are then fitted
      // to it.
      TCustomControl::Dispatch(Message);
      ClampView();
      UpdateScrollRange();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(Message);
      InvalidateGridRect(Selection());  // the focused look of the current cell changes
      return;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

}  // namespace fw
