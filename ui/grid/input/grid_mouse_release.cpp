// The left button's release: it ends what the press and the moves started (fixed sizing, pressed buttons,
// OLE drag candidates, disjunct and group selections, enhanced moves, the selection's resize handle), fires
// OnClick for fixed cells, runs the framework's release and last sorts by a header click.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "framework/forms/screen.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/model/string_grid.h"

namespace ui {


void TVxStringGrid::WMLButtonUp(fw::TMessage& Message) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  const fw::TShiftState shift = fw::MouseKeysToShiftState(Message.WParam);
  const bool designing = ComponentState().Contains(fw::csDesigning);
  // Width changes from here on (fixed sizing, the framework's sizing) mark the release as a sizing one.
  const FlagScope releasing(input_->inLeftButtonUp_);
  // 1.
  input_->movedInRelease_ = false;
  input_->sizedInRelease_ = false;
  input_->disjunctRestart_ = false;
  input_->keepLeftColOnDrag_ = false;
  input_->hoverZone_ = 0;
  if (input_->controlButtonDown_) {
    input_->controlButtonDown_ = false;
    input_->RepaintCellIfValid(fw::TGridCoord{DisplOf(ControlCell.Col).Index(), ControlCell.Row});
  }
  input_->mouseDownActive_ = false;
  // The spin halves serve the editor the press opened; one opened later starts from the cell's value.
  spinUpPressed_ = false;
  spinDownPressed_ = false;
  if (Look() == glListView) {
    RepaintRow(0);
    if (FixedCols() > 0) RepaintCol(0);
  }
  input_->selectAnchor_ = -1;
  if (!designing) {
    for (int direction = 0; direction < 4; ++direction) {
      if (ArrowWindow(direction) != nullptr) ArrowWindow(direction)->HideArrow();
    }
  }
  // 2.
  input_->EndFixedSizing(X, Y);
  // 3. A fixed cell drawn as a pressed button is raised again.
  if (input_->fixedButtonDown_) {
    input_->fixedButtonDown_ = false;
    if (HandleAllocated()) {
      RECT edge = input_->fixedButtonRect_.ToRECT();
      const HDC dc = ::GetDC(Handle());
      if (dc != nullptr) {
        ::DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        ::ReleaseDC(Handle(), dc);
      }
    }
  }
  // 4.
  const fw::TGridCoord cell = MouseCoord(X, Y);
  const int c = cell.X;
  const int r = cell.Y;
  const bool valid = IsCellHit(cell);
  // 5.
  input_->ReleasePressedCell(c, r, X, Y);
  // 6.
  if (sizeHintVisible_ && (designing || HintShowSizing)) HideSizeHint();
  // 7. A release on an in-cell or expand button ends here.
  if (valid) {
    const fw::TPoint pt{X, Y};
    const int rc = RealColIndex(c);
    if ((IsButton(rc, r) && GetCellGraphicRect(c, r).Contains(pt)) || (IsExpand(rc, r) && GetExpandRect(rc, r).Contains(pt))) {
      input_->clickPending_ = false;
      if (GridState() != fw::gsNormal) gridState_ = fw::gsNormal;
      if (HandleAllocated() && ::GetCapture() == Handle()) ::ReleaseCapture();
      Message.Result = 0;
      return;
    }
  }
  // 8. OnClick of fixed cells; outside the cells counts as fixed.
  const bool fixedCell = r < FixedRows() || c < FixedCols();
  if (OnClick && input_->clickPending_ && fixedCell) {
    const bool onColumnBorder = r >= 0 && r < FixedRows() && c >= 0 && Options().Contains(fw::goColSizing) &&
                                ::GetCursor() == fw::Screen->Cursors(fw::crHSplit);
    if (!onColumnBorder) OnClick(this);
  }
  input_->clickPending_ = false;
  // 9.
  if (GridState() == fw::gsSelecting || Dragging()) {
    gridState_ = fw::gsNormal;
    Click();
  }
  // 10. A press that prepared an OLE drag but never dragged.
  if (input_->oleDragPending_) {
    input_->oleDragPending_ = false;
    if (valid && c >= FixedCols() && r >= FixedRows()) {
      const TMouseActions* actions = MouseActions();
      const bool ole = DragDropSettings()->OleDropSource;
      const bool ctrl = shift.Contains(fw::ssCtrl);
      if (actions->DisjunctRowSelect() && ole && !ctrl) ClearRowSelect();
      if (actions->DisjunctRowSelect() && ole && (ctrl || actions->DisjunctRowSelectNoCtrl())) {
        SetRowSelect(r, !GetRowSelect(r));
        if (OnMouseUp) OnMouseUp(this, fw::mbLeft, ctrl ? fw::TShiftState{fw::ssCtrl} : fw::TShiftState{}, X, Y);
        Message.Result = 0;
        return;
      }
      const bool indicator = RowIndicator() != nullptr && !RowIndicator()->Empty() && FixedCols() > 0;
      if (indicator) RepaintCell(0, Row());
      if (Options().Contains(fw::goRowSelect)) {
        SetSelection(fw::TGridRect{FixedCols(), r, ColCount() - 1, r});
      } else {
        SetSelection(fw::TGridRect{c, r, c, r});
      }
      if (indicator) RepaintCell(0, Row());
    }
  }
  // 11. Disjunct rows.
  const TMouseActions* actions = MouseActions();
  if (actions->DisjunctRowSelect() && c >= 0 && c < ColCount() && !(c == 0 && RowIsNode(r))) {
    if (!(c == 0 && actions->HotmailRowSelect())) SelectionToRowSelect(false);
    if (r >= FixedRows() && r < RowCount() - FixedFooters() && input_->deselectOnUp_) {
      SetRowSelect(r, false);
      if (actions->HotmailRowSelect()) RepaintCell(0, 0);
    }
    input_->deselectOnUp_ = false;
  }
  // 12. A click on an expanded node row selects its group.
  if (valid && c > 0 && RowIsNode(r) && !IsNodeContracted(r) && Grouping()->AutoSelectGroup) {
    const int span = NodeSpanOf(r);
    if (actions->DisjunctRowSelect()) {
      for (int row = r + 1; row < std::min(r + span, RowCount()); ++row) SetRowSelect(row, true);
    } else {
      SetSelection(fw::TGridRect{FixedCols(), r, ColCount() - 1, std::min(r + span - 1, RowCount() - 1)});
    }
  }
  // 13. Disjunct columns.
  if (actions->DisjunctColSelect()) {
    SelectionToColSelect(false);
    if (c >= FixedCols() && c < ColCount() - FixedRightCols() && input_->deselectOnUp_) SetColSelect(c, false);
    input_->deselectOnUp_ = false;
  }
  // 14. An enhanced move is dropped or refused.
  input_->CompleteEnhancedMove(c, r);
  // 15. The framework's release, the MouseUp override and OnMouseUp.
  TBaseGrid::WndProc(Message);
  if (GridState() == fw::gsSelecting) gridState_ = fw::gsNormal;
  // 16. The selection's resize handle let go: the copied cells fill the new range.
  if (input_->selectionResizing_) {
    const fw::TGridRect now = Selection();
    if (OnSelectionResize) OnSelectionResize(this, input_->origSelection_, now);
    {
      // The copy fills the range also in a grid the user does not edit.
      const FlagScope permitted(EditingSuspended);
      ClipboardPasteSelection();
    }
    input_->selectionResizing_ = false;
    if (OnSelectionResized) OnSelectionResized(this, input_->origSelection_, now);
  }
  // 17 to 19.
  if (input_->movedInRelease_ || input_->sizedInRelease_ || !valid) return;
  input_->HeaderClickSort(c, r, X, Y, shift);
}

void TGridInput::EndFixedSizing(int X, int Y) {
  if (fixedColSizing_) {
    fixedColSizing_ = false;
    fixedColSizeHover_ = false;
    const int i = fixedColSizeIndex_;
    int before = 0;
    for (int col = 0; col < i; ++col) before += q.ColWidths(col);
    // Released left of its own start: no width rather than a negative one.
    int width = std::max(X - before, 0);
    q.SetColWidths(i, width);
    if (q.OnEndColumnSize) q.OnEndColumnSize(&q, i);
    if (q.OnUpdateColumnSize) {
      const int offered = width;
      q.OnUpdateColumnSize(&q, i, width);
      if (width != offered) q.SetColWidths(i, width);
    }
  }
  if (fixedRowSizing_) {
    fixedRowSizing_ = false;
    fixedRowSizeHover_ = false;
    const int i = fixedRowSizeIndex_;
    int before = 0;
    for (int row = 0; row < i; ++row) before += q.RowHeights(row);
    q.SetRowHeights(i, std::max(Y - before, 0));
    if (q.OnEndRowSize) q.OnEndRowSize(&q, i);
  }
}

bool TGridInput::ReleasePressedCell(int c, int r, int X, int Y) {
  if (!IsCellHit(pressedCell_)) return false;
  const fw::TGridCoord pressed = pressedCell_;
  const bool valid = c >= 0 && r >= 0;
  const bool noDisabledLook = q.ControlLook()->NoDisabledButtonLook();
  const bool enabled = q.Options().Contains(fw::goEditing) || (valid && !noDisabledLook && q.CanEditCellInt(c, r));
  const bool fixedPressed = pressed.X < q.FixedCols() || pressed.Y < q.FixedRows();
  if (enabled || noDisabledLook || fixedPressed) {
    if (!q.RowIsNode(pressed.Y)) q.SetButtonDown(pressed.X, pressed.Y, false);
    if (valid) {
      const fw::TPoint base = q.ShownBaseCellOf(TDisplCol{c}, r);
      const fw::TPoint pt{X, Y};
      const bool fixedRule = (q.FixedAsButtons && pressed.X < q.FixedCols()) || pressed.Y < q.FixedRows();
      // A normal cell's button counts only when the release is on the pressed cell itself.
      const bool samePressed = base.X == pressed.X && base.Y == pressed.Y;
      // The cell's kind and its expand button are looked up by real column, the graphic rectangle by shown one.
      const int baseReal = q.RealColIndex(base.X);
      // The events and the toggle take the pressed cell's real column.
      const int pressedReal = q.RealColIndex(pressed.X);
      if (fixedRule || (samePressed && q.IsButton(baseReal, base.Y) && q.GetCellGraphicRect(base.X, base.Y).Contains(pt))) {
        q.ButtonClick(pressedReal, pressed.Y);
      }
      if (q.IsExpand(baseReal, base.Y) && (fixedRule || (samePressed && q.GetExpandRect(baseReal, base.Y).Contains(pt)))) {
        q.ExpandClick(pressedReal, pressed.Y, q.ToggleExpand(pressedReal, pressed.Y));
      }
    }
  }
  pressedCell_ = fw::TGridCoord{-1, -1};
  if (q.HandleAllocated() && ::GetCapture() == q.Handle()) ::ReleaseCapture();
  return true;
}

}  // namespace ui
