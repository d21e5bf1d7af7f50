// The left button's release: it ends what the press and the moves started (fixed sizing, pressed buttons,
// OLE drag candidates, disjunct and group selections, enhanced moves, the selection's resize handle), fires
// OnClick for fixed cells, runs the framework's release and last sorts by a header click.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "framework/classes/paired_scope.h"
#include "framework/forms/screen.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {


void TGridInput::WMLButtonUp(fw::TMessage& Message) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  const fw::TShiftState shift = fw::MouseKeysToShiftState(Message.WParam);
  const bool designing = q.ComponentState().Contains(fw::csDesigning);
  // Width changes from here on (fixed sizing, the framework's sizing) mark the release as a sizing one.
  const FlagScope releasing(inLeftButtonUp_);
  // 1.
  movedInRelease_ = false;
  sizedInRelease_ = false;
  disjunctRestart_ = false;
  keepLeftColOnDrag_ = false;
  hoverZone_ = 0;
  if (controlButtonDown_) {
    controlButtonDown_ = false;
    RepaintCellIfValid(TDisplCell{q.DisplOf(q.ControlCell().Col), q.ControlCell().Row});
  }
  mouseDownActive_ = false;
  // The spin halves serve the editor the press opened; one opened later starts from the cell's value.
  q.EditPart().ReleaseSpinButtons();
  if (q.Look() == glListView) {
    q.RepaintRow(0);
    if (q.FixedCols() > 0) q.RepaintCol(0);
  }
  selectAnchorRow_ = TDisplRow{-1};
  selectAnchorCol_ = TDisplCol{-1};
  if (!designing) {
    for (int direction = 0; direction < 4; ++direction) {
      if (q.ExchangePart().ArrowWindow(direction) != nullptr) q.ExchangePart().ArrowWindow(direction)->HideArrow();
    }
  }
  // 2.
  EndFixedSizing(X, Y);
  // 3. A fixed cell drawn as a pressed button is raised again.
  if (fixedButtonDown_) {
    fixedButtonDown_ = false;
    if (q.HandleAllocated()) {
      RECT edge = fixedButtonRect_.ToRECT();
      const HDC dc = ::GetDC(q.Handle());
      if (dc != nullptr) {
        ::DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        ::ReleaseDC(q.Handle(), dc);
      }
    }
  }
  // 4.
  const fw::TGridCoord cell = q.MouseCoord(X, Y);
  const TDisplCol col{cell.X};
  const TDisplRow row{cell.Y};
  const int c = cell.X;
  const int r = cell.Y;
  const bool valid = IsCellHit(cell);
  // 5.
  ReleasePressedCell(col, row, X, Y);
  // 6.
  if (sizeHintVisible_ && (designing || q.HintShowSizing)) q.HideSizeHint();
  // 7. A release on an in-cell or expand button ends here.
  if (valid) {
    const fw::TPoint pt{X, Y};
    const int rc = q.RealOf(col).Index();
    if ((q.IsButton(rc, r) && q.GetCellGraphicRect(c, r).Contains(pt)) ||
        (q.IsExpand(rc, r) && q.GetExpandRect(rc, r).Contains(pt))) {
      clickPending_ = false;
      if (q.GridState() != fw::gsNormal) q.SetGridState(fw::gsNormal);
      if (q.HandleAllocated() && ::GetCapture() == q.Handle()) ::ReleaseCapture();
      Message.Result = 0;
      return;
    }
  }
  // 8. OnClick of fixed cells; outside the cells counts as fixed. The release goes on to its end whether the
  // handler returns or raises: the press's state is at rest after every release.
  const bool fixedCell = r < q.FixedRows() || c < q.FixedCols();
  bool clicked = false;
  if (q.OnClick && clickPending_ && fixedCell) {
    const bool onColumnBorder = r >= 0 && r < q.FixedRows() && c >= 0 && q.Options().Contains(fw::goColSizing) &&
                                ::GetCursor() == fw::Screen->Cursors(fw::crHSplit);
    clicked = !onColumnBorder;
  }
  clickPending_ = false;
  if (clicked) {
    FireEvent(Finished([&] { FinishLeftButtonUp(Message, ShownCell(cell), valid, shift); }), q.OnClick, &q);
  } else {
    FinishLeftButtonUp(Message, ShownCell(cell), valid, shift);
  }
}

// Steps 9 to 19 of the left button's release, after OnClick of a fixed cell.
void TGridInput::FinishLeftButtonUp(fw::TMessage& Message, TDisplCell cell, bool valid, fw::TShiftState shift) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  const TDisplCol col = cell.Col;
  const TDisplRow row = cell.Row;
  const int c = col.Index();
  const int r = row.Index();
  // 9.
  if (q.GridState() == fw::gsSelecting || q.Dragging()) {
    q.SetGridState(fw::gsNormal);
    q.Click();
  }
  // 10. A press that prepared an OLE drag but never dragged.
  if (oleDragPending_) {
    oleDragPending_ = false;
    if (valid && c >= q.FixedCols() && r >= q.FixedRows()) {
      const TMouseActions* actions = q.MouseActions();
      const bool ole = q.DragDropSettings()->OleDropSource;
      const bool ctrl = shift.Contains(fw::ssCtrl);
      if (actions->DisjunctRowSelect() && ole && !ctrl) q.ClearRowSelect();
      if (actions->DisjunctRowSelect() && ole && (ctrl || actions->DisjunctRowSelectNoCtrl())) {
        q.Model().SetShownRowSelect(row, !q.Model().ShownRowSelected(row));
        FireEvent(Completed(), q.OnMouseUp, &q, fw::mbLeft, ctrl ? fw::TShiftState{fw::ssCtrl} : fw::TShiftState{}, X,
                  Y);
        Message.Result = 0;
        return;
      }
      const bool indicator = q.RowIndicator() != nullptr && !q.RowIndicator()->Empty() && q.FixedCols() > 0;
      if (indicator) q.RepaintCell(0, q.Row());
      if (q.Options().Contains(fw::goRowSelect)) {
        q.SetSelection(fw::TGridRect{q.FixedCols(), r, q.ColCount() - 1, r});
      } else {
        q.SetSelection(fw::TGridRect{c, r, c, r});
      }
      if (indicator) q.RepaintCell(0, q.Row());
    }
  }
  // 11. Disjunct rows.
  const TMouseActions* actions = q.MouseActions();
  if (actions->DisjunctRowSelect() && c >= 0 && c < q.ColCount() && !(q.RealOf(col) == TRealCol{0} && q.RowIsNode(r))) {
    if (!(q.RealOf(col) == TRealCol{0} && actions->HotmailRowSelect())) q.SelectionToRowSelect(false);
    if (r >= q.FixedRows() && r < q.RowCount() - q.FixedFooters() && deselectOnUp_) {
      q.Model().SetShownRowSelect(row, false);
      if (actions->HotmailRowSelect()) q.RepaintCell(0, 0);
    }
    deselectOnUp_ = false;
  }
  // 12. A click on an expanded node row selects its group.
  if (valid && c > 0 && q.RowIsNode(r) && !q.IsNodeContracted(r) && q.Grouping()->AutoSelectGroup) {
    // The group's rows that show: its span counts the hidden ones too.
    const int end = q.Model().NodeShownEnd(TDisplRow{r}).Index();
    if (actions->DisjunctRowSelect()) {
      for (int inGroup = r + 1; inGroup < end; ++inGroup) q.Model().SetShownRowSelect(TDisplRow{inGroup}, true);
    } else {
      q.SetSelection(fw::TGridRect{q.FixedCols(), r, q.ColCount() - 1, std::max(r, end - 1)});
    }
  }
  // 13. Disjunct columns.
  if (actions->DisjunctColSelect()) {
    q.SelectionToColSelect(false);
    if (c >= q.FixedCols() && c < q.ColCount() - q.FixedRightCols() && deselectOnUp_) q.SetColSelect(c, false);
    deselectOnUp_ = false;
  }
  // 14. An enhanced move is dropped or refused.
  CompleteEnhancedMove(col, row);
  {
    // A border let go where it was pressed changed no size, and one whose release a handler stopped (a raising
    // selection report cancels the sizing) applied none: nothing is left for a later width or height change
    // (a program's) to finish as the user's sizing.
    const fw::PairedScope sizingOver([this] {
      colSized_ = false;
      rowSized_ = false;
    });
    // 15. The framework's release, the MouseUp override and OnMouseUp.
    q.TBaseGrid::WndProc(Message);
  }
  if (q.GridState() == fw::gsSelecting) q.SetGridState(fw::gsNormal);
  // 16. The selection's resize handle let go: the copied cells fill the new range.
  if (selectionResizing_) {
    const fw::TGridRect now = q.Selection();
    FireEvent(Completed(), q.OnSelectionResize, &q, origSelection_, now);
    {
      // The copy fills the range also in a grid the user does not edit.
      const FlagScope permitted(q.EditingSuspended);
      q.ClipboardPasteSelection();
    }
    selectionResizing_ = false;
    FireEvent(Completed(), q.OnSelectionResized, &q, origSelection_, now);
  }
  // 17 to 19.
  if (movedInRelease_ || sizedInRelease_ || !valid) return;
  HeaderClickSort(col, row, X, Y, shift);
}

void TGridInput::EndFixedSizing(int X, int Y) {
  if (fixedColSizing_) {
    fixedColSizing_ = false;
    fixedColSizeHover_ = false;
    const int i = fixedColSizeIndex_.Index();
    int before = 0;
    for (int col = 0; col < i; ++col) before += q.ColWidths(col);
    // Released left of its own start: no width rather than a negative one.
    int width = std::max(X - before, 0);
    q.SetColWidths(i, width);
    FireEvent(Completed(), q.OnEndColumnSize, &q, q.Model().ReportedCol(i));
    if (q.OnUpdateColumnSize) {
      const int offered = width;
      FireEvent(Completed(), q.OnUpdateColumnSize, &q, q.Model().ReportedCol(i), width);
      if (width != offered) q.SetColWidths(i, width);
    }
  }
  if (fixedRowSizing_) {
    fixedRowSizing_ = false;
    fixedRowSizeHover_ = false;
    const int i = fixedRowSizeIndex_.Index();
    int before = 0;
    for (int row = 0; row < i; ++row) before += q.RowHeights(row);
    q.SetRowHeights(i, std::max(Y - before, 0));
    FireEvent(Completed(), q.OnEndRowSize, &q, i);
  }
}

bool TGridInput::ReleasePressedCell(TDisplCol c, TDisplRow r, int X, int Y) {
  if (pressedCell_.Col.Index() < 0 || pressedCell_.Row.Index() < 0) return false;
  // The pressed cell where it shows now: a handler of the press may have hidden or shown a column since.
  const fw::TGridCoord pressed{q.DisplOf(pressedCell_.Col).Index(), pressedCell_.Row.Index()};
  const bool valid = c.Index() >= 0 && r.Index() >= 0;
  const bool noDisabledLook = q.ControlLook()->NoDisabledButtonLook();
  const bool enabled = q.Options().Contains(fw::goEditing) ||
                       (valid && !noDisabledLook && q.CanEditCellInt(q.RealOf(c).Index(), r.Index()));
  const bool fixedPressed = pressed.X < q.FixedCols() || pressed.Y < q.FixedRows();
  if (enabled || noDisabledLook || fixedPressed) {
    if (!q.RowIsNode(pressed.Y)) q.SetButtonDown(pressed.X, pressed.Y, false);
    if (valid) {
      const fw::TPoint base = q.ShownBaseCellOf(c, r);
      const fw::TPoint pt{X, Y};
      const bool fixedRule = (q.FixedAsButtons && pressed.X < q.FixedCols()) || pressed.Y < q.FixedRows();
      // A normal cell's button counts only when the release is on the pressed cell itself.
      const bool samePressed = base.X == pressed.X && base.Y == pressed.Y;
      // The cell's kind and its expand button are looked up by real column, the graphic rectangle by shown one.
      const int baseReal = q.RealOf(TDisplCol{base.X}).Index();
      // The events and the toggle take the pressed cell's real column.
      const int pressedReal = pressedCell_.Col.Index();
      if (fixedRule ||
          (samePressed && q.IsButton(baseReal, base.Y) && q.GetCellGraphicRect(base.X, base.Y).Contains(pt))) {
        q.ButtonClick(pressedReal, pressed.Y);
      }
      if (q.IsExpand(baseReal, base.Y) &&
          (fixedRule || (samePressed && q.GetExpandRect(baseReal, base.Y).Contains(pt)))) {
        q.ExpandClick(pressedReal, pressed.Y, q.ToggleExpand(pressedReal, pressed.Y));
      }
    }
  }
  pressedCell_ = TRealCell{};
  if (q.HandleAllocated() && ::GetCapture() == q.Handle()) ::ReleaseCapture();
  return true;
}

}  // namespace ui
