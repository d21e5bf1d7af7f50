// The left-button press: its steps in a fixed order, from the selection-resize handle over the cell kinds,
// merged cells, disjunct selections, links and the select zones down to the ordinary press and direct
// editing. The framework's own press runs only where a step asks for it.
#include <windows.h>
#include <windowsx.h>

#include <cstdlib>

#include "framework/graphics/gdi_handles.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr int kResizeHandleSize = 6;
// A press this close to a cell's left or right edge belongs to the border (sizing), not the cell.
// How close to a fixed column's (row's) border the fixed sizing takes it.
constexpr int kFixedSizingMargin = 3;

bool NearSideEdge(const fw::TRect& rect, int X) {
  return X - rect.Left < kCellEdgeMargin || rect.Right - X < kCellEdgeMargin;
}

}  // namespace

bool TGridInput::InSelectionResizeHandle(int X, int Y) {
  const fw::TGridRect sel = q.Selection();
  const fw::TRect cell = q.CellRect(sel.Right, sel.Bottom);
  if (cell.Right <= cell.Left || cell.Bottom <= cell.Top) return false;
  const int left = q.BiDiMode() == fw::bdLeftToRight ? cell.Right - kResizeHandleSize : cell.Left;
  const fw::TRect handle{left, cell.Bottom - kResizeHandleSize, left + kResizeHandleSize, cell.Bottom};
  return PointInside(handle, X, Y);
}

void TGridInput::GrabSelectionResizer(fw::TMessage& Message, bool frameworkPress) {
  const fw::TGridRect sel = q.Selection();
  q.gridState_ = fw::gsSelecting;
  origSelection_ = sel;
  q.ClipboardCopySelection();
  selectionResizing_ = true;
  if (frameworkPress) q.FrameworkPress(Message);
  {
    // The framework moved the current cell to the point; the selection stays as it was. Its range
    // selection drags the current cell and keeps the anchor, so the anchor goes to the top-left corner
    // and the current cell to the handle's: the drag stretches the selection from its top-left.
    const FlagScope simulated(q.simulatedClick_);
    q.SetSelection(fw::TGridRect{sel.Left, sel.Top, sel.Left, sel.Top});
    q.MoveColRow(sel.Right, sel.Bottom, false, false);
  }
  q.MouseMove(fw::TShiftState{}, GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
}

void TVxStringGrid::WMLButtonDown(fw::TMessage& Message) {
  int X = GET_X_LPARAM(Message.LParam);
  int Y = GET_Y_LPARAM(Message.LParam);
  input_->clickPending_ = true;
  input_->mouseDownActive_ = true;
  input_->keepLeftColOnDrag_ = true;
  spinUpPressed_ = false;
  spinDownPressed_ = false;

  fw::TGridOptions options = Options();
  TMouseActions* actions = MouseActions();
  if (SelectionResizer && SelectionRectangle && input_->InSelectionResizeHandle(X, Y)) {
    input_->GrabSelectionResizer(Message, !options.Contains(fw::goEditing) && !actions->RangeSelectAndEdit());
    Message.Result = 1;
    return;
  }

  const fw::TGridCoord at = MouseCoord(X, Y);
  int c = at.X;
  int r = at.Y;
  const fw::TGridRect sel = Selection();
  if (options.Contains(fw::goEditing) && actions->RangeSelectAndEdit()) {
    // Half-open: the selection's last column and row count as outside.
    const bool inside = c >= sel.Left && c < sel.Right && r >= sel.Top && r < sel.Bottom;
    if (!inside) {
      options.Exclude(fw::goEditing);
      SetOptions(options);
    }
  }

  bool allow = true;
  if (OnCanClickCell) OnCanClickCell(this, r, c, allow);
  if (!allow) return;

  if (input_->hoverZone_ == 5) {
    input_->GrabSelectionResizer(Message, !Options().Contains(fw::goEditing));
    return;
  }

  const fw::TShiftState single = SingleModifier();
  const fw::TShiftState keys = fw::KeyboardShiftState();
  const bool valid = c >= 0 && r >= 0 && c < ColCount() && r < RowCount();
  if (actions->DisjunctCellSelect() && !single.Contains(fw::ssCtrl) && valid && !IsFixed(c, r)) {
    disjunctCells_->Clear();
    Invalidate();
  }

  lookupText_.clear();
  input_->moveTarget_ = fw::TGridCoord{-1, -1};
  input_->oleDragPending_ = false;
  input_->pressedCell_ = fw::TGridCoord{-1, -1};
  input_->mouseDownLeftCol_ = LeftCol();
  input_->lastTopRow_ = TopRow();

  if (c == 0 && r != 0) {
    input_->sizeCell_ = MouseCoord(X, Y - 4);
  } else if (r == 0) {
    input_->sizeCell_ = MouseCoord(X - 5, Y);
  } else {
    input_->sizeCell_ = MouseCoord(X - 5, Y - 4);
  }
  if (Look() == glListView && input_->listViewHoverCell_.X >= 0 && input_->listViewHoverCell_.Y >= 0) {
    RepaintCell(input_->listViewHoverCell_.X, input_->listViewHoverCell_.Y);
  }
  const bool sizeCellValid = input_->sizeCell_.X >= 0 && input_->sizeCell_.Y >= 0;
  if (sizeCellValid) input_->sizeCellExtent_ = fw::TPoint{ColWidths(input_->sizeCell_.X), RowHeights(input_->sizeCell_.Y)};
  input_->mouseDownPos_ = fw::TPoint{X, Y};

  const bool fixedRowCell = c >= 0 && r >= 0 && r < TBaseGrid::FixedRows();
  const bool fixedColCell = c >= 0 && r >= 0 && c < FixedCols();

  if (c == -1 || r == -1) {
    HideCellEditor();
    if (!FixedRowAlways()) FrameworkPress(Message);
    return;
  }

  const int origCol = c;
  const int origRow = r;
  // The shown cell of the merged area clicked; the area itself is found at the clicked cell's real column.
  const fw::TPoint base = ShownBaseCellOf(TDisplCol{c}, r);
  c = base.X;
  r = base.Y;
  if (actions->CaretPositioning()) CaretPositionRequest = true;

  if (input_->fixedColSizeHover_) {
    input_->fixedColSizing_ = true;
    input_->fixedColSizePos_ = X;
    DrawColSizeLine(X);
    int start = 0;
    for (int i = 0; i < FixedCols(); ++i) {
      if (std::abs(start + ColWidths(i) - X) < kFixedSizingMargin) input_->fixedColSizeIndex_ = i;
      start += ColWidths(i) + 1;
    }
    return;
  }
  if (input_->fixedRowSizeHover_) {
    input_->fixedRowSizing_ = true;
    input_->fixedRowSizePos_ = Y;
    DrawRowSizeLine(Y);
    int start = 0;
    for (int i = 0; i < TBaseGrid::FixedRows(); ++i) {
      if (std::abs(start + RowHeights(i) - Y) < kFixedSizingMargin) input_->fixedRowSizeIndex_ = i;
      start += RowHeights(i) + 1;
    }
    return;
  }

  const bool isFixed = IsFixed(c, r);
  if (fixedRowCell || fixedColCell || isFixed) HideCellEditor();
  const bool otherFixed = isFixed && !fixedRowCell && !fixedColCell;

  if (FixedAsButtons && options.Contains(fw::goFixedVertLine) && options.Contains(fw::goFixedHorzLine) && Ctl3D() &&
      (fixedRowCell || fixedColCell || otherFixed) && !(RowIsNode(r) && HitsNodeGlyph(r, X))) {
    input_->fixedButtonRect_ = CellRect(c, r);
    input_->pressedCell_ = fw::TGridCoord{c, r};
    input_->fixedButtonDown_ = true;
    if (HandleAllocated()) {
      const fw::WindowDC dc(Handle());
      RECT edge{input_->fixedButtonRect_.Left, input_->fixedButtonRect_.Top, input_->fixedButtonRect_.Right, input_->fixedButtonRect_.Bottom};
      DrawEdge(dc.Get(), &edge, BDR_SUNKENINNER, BF_RECT);
    }
  }

  if (input_->PressCellKind(c, r, X, Y, single)) return;

  if (!isFixed && !OnMouseDown && IsMergedCell(RealOf(TDisplCol{c}).Index(), r)) {
    const fw::TRect baseRect = CellRect(c, r);
    if (BiDiMode() == fw::bdLeftToRight) {
      X = baseRect.Left + 2;
    } else {
      X = baseRect.Left + 2;
      for (int col = c; col < origCol; ++col) X += ColWidths(col);
    }
    Y = baseRect.Top + 2;
    Message.LParam = MAKELPARAM(X, Y);
  }

  if (c >= ColCount() || r >= RowCount()) {
    FrameworkPress(Message);
    return;
  }

  if (sizeCellValid) {
    const fw::TRect sizeRect = CellRect(input_->sizeCell_.X, input_->sizeCell_.Y);
    input_->sizeGrabOffset_ = fw::TPoint{input_->mouseDownPos_.X - sizeRect.Right, input_->mouseDownPos_.Y - sizeRect.Bottom};
  } else {
    input_->sizeGrabOffset_ = input_->mouseDownPos_;
  }

  if (actions->DisjunctRowSelect() && r >= TBaseGrid::FixedRows() && (c > 0 || !actions->HotmailRowSelect())) {
    if (keys.Contains(fw::ssShift)) {
      FrameworkPress(Message);
      SetSelection(fw::TGridRect{c, r, sel.Left, sel.Top});
      return;
    }
    if (keys.Contains(fw::ssCtrl) || actions->DisjunctRowSelectNoCtrl()) {
      input_->deselectOnUp_ = GetRowSelect(actions->RowSelectPersistent() ? RealRowIndex(r) : r);
    } else {
      input_->disjunctRestart_ = true;
      if (!keys.Contains(fw::ssAlt)) ClearRowSelect();
    }
  }
  if (actions->DisjunctColSelect() && c >= FixedCols()) {
    if (keys.Contains(fw::ssCtrl)) {
      input_->deselectOnUp_ = GetColSelect(c);
    } else {
      input_->disjunctRestart_ = true;
      ClearColSelect();
    }
  }

  if (input_->PressLinkOrControl(c, r, origCol, origRow, X, Y)) return;
  input_->moveFrom_ = -1;
  if (input_->PressZone(c, r, X, Y, keys)) return;

  if (fixedRowCell && c >= FixedCols()) {
    input_->moveFrom_ = c;
  } else if (fixedColCell && r >= TBaseGrid::FixedRows()) {
    input_->moveFrom_ = r;
  }
  const fw::TRect cellRect = CellRect(c, r);
  input_->grabOffset_ = fw::TPoint{X - cellRect.Left, Y - cellRect.Top};

  const int rc = RealColIndex(c);
  bool canEdit = Options().Contains(fw::goEditing) || actions->RangeSelectAndEdit();
  CanEditCellEx(rc, r, canEdit);
  if (input_->PressCheckOrRadio(c, r, X, Y, canEdit)) return;

  const bool normal = !isFixed;
  const bool alwaysDropDown = normal && ControlLook()->DropDownAlwaysVisible() && HasComboBox(rc, r);
  const bool dblClickOnly = actions->EditOnDblClickOnly();
  const bool direct = normal && (canEdit || (dblClickOnly && alwaysDropDown)) &&
                      (actions->DirectEdit() || alwaysDropDown);
  if (direct) {
    HideCellEditor();
    if (CanFocus()) SetFocus();
  }

  const fw::TGridRect now = Selection();
  const bool inCurrent = PointInside(cellRect, X, Y) && now.Left == c && now.Right == c && now.Top == r && now.Bottom == r;
  bool endSelecting = false;
  if (!inCurrent && actions->RangeSelectAndEdit() && normal && !canEdit) {
    fw::TGridOptions current = Options();
    current.Exclude(fw::goEditing);
    SetOptions(current);
    endSelecting = true;
  }

  if (otherFixed) {
    const TFloatingFooter* footer = FloatingFooter();
    const bool footerRow = footer->Visible() && footer->FooterStyle() == fsFixedLastRow && r == RowCount() - 1;
    if (!footerRow && OnClickCell) OnClickCell(this, r, c);
    return;
  }

  input_->PressCell(Message, c, r, origCol, origRow, X, Y);
  if (IsMergedCell(RealOf(TDisplCol{c}).Index(), r) && normal && (inCurrent || actions->DirectEdit()) && canEdit) ShowCellEdit();

  if (direct && X >= cellRect.Left + kCellEdgeMargin && X <= cellRect.Right - kCellEdgeMargin && !IsControlCell(rc, r)) {
    if (dblClickOnly && alwaysDropDown) {
      fw::TGridOptions current = Options();
      current.Include(fw::goEditing);
      SetOptions(current);
      if (CanFocus()) SetFocus();
    }
    bool change = true;
    const int oldRow = Row();
    const int oldCol = Col();
    if (oldRow != r && OnRowChanging) OnRowChanging(this, oldRow, r, change);
    if (oldCol != c && OnColChanging) OnColChanging(this, oldCol, c, change);
    if ((oldRow != r || oldCol != c) && OnCellChanging) OnCellChanging(this, oldRow, oldCol, r, c, change);
    if (change) {
      const bool origIsBase = IsBaseCell(RealOf(TDisplCol{origCol}).Index(), origRow);
      const int editCol = origIsBase ? origCol : c;
      const int editRow = origIsBase ? origRow : r;
      SetSelection(fw::TGridRect{editCol, editRow, editCol, editRow});
      SaveEditOriginal(editCol, editRow);
      ShowEditor();
    }
  }
  if (endSelecting) gridState_ = fw::gsSelecting;
}

void TGridInput::PressCell(fw::TMessage& Message, int col, int row, int, int, int X, int) {
  TMouseActions* actions = q.MouseActions();
  const bool atEdge = row == q.TopRow() + q.VisibleRowCount() || col == q.LeftCol() + q.VisibleColCount() ||
                      (col == q.LeftCol() && q.LeftCol() > q.FixedCols());
  const bool holdUpdates = q.Options().Contains(fw::goRowSelect) && q.Navigation()->KeepHorizScroll();
  fw::PairedScope update;
  if (holdUpdates) update = q.UpdateLock();
  if (!q.SelectionHidden()) {
    const fw::PairedScope alwaysEditBack(
        [this, alwaysEdit = q.Navigation()->AlwaysEdit()] { q.Navigation()->SetAlwaysEdit(alwaysEdit); });
    q.Navigation()->SetAlwaysEdit(false);
    q.FrameworkPress(Message);
  }
  if (holdUpdates) {
    q.SetLeftCol(mouseDownLeftCol_);
    update.Close();
  }
  if (q.GridState() == fw::gsSelecting && atEdge && actions->NoAutoRangeScroll()) q.gridState_ = fw::gsNormal;
  if (q.TopRow() != lastTopRow_ && actions->NoScrollOnPartialRow()) {
    q.SetTopRow(lastTopRow_);
    if (q.HandleAllocated()) SendMessageA(q.Handle(), WM_LBUTTONUP, 0, 0);
  }
  const bool fixedRowCell = row < q.TBaseGrid::FixedRows();
  const bool onBorder = fixedRowCell && q.Options().Contains(fw::goColSizing) && NearSideEdge(q.CellRect(col, row), X);
  if (!onBorder && q.OnClickCell) q.OnClickCell(&q, row, col);
  if (q.OnCellValidate) {
    q.SaveEditOriginal(q.Col(), q.Row());
    q.validatedValue_.clear();
  }
}

}  // namespace ui
