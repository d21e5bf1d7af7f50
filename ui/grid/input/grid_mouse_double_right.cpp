// The left double click (column auto-size at a header border, in-cell buttons swallowing it, editing on a
// double click, fixed-cell editing) and the right button (select on right click, OnRightClickCell, links
// opened for editing, the release swallowed while a column or row is being moved).
#include <windows.h>
#include <windowsx.h>

#include "framework/controls/drag_drop.h"
#include "framework/forms/screen.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/cell_press_point.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {


}  // namespace

fw::TRect TGridInput::NoteMoveSource(TDisplCol col, TDisplRow row, bool headerCell, bool fixedColumnCell, int X,
                                     int Y) {
  moveFromCol_ = TDisplCol{-1};
  moveFromRow_ = TDisplRow{-1};
  if (headerCell && col.Index() >= q.FirstMovableCol()) {
    moveFromCol_ = col;
  } else if (fixedColumnCell && row.Index() >= q.TBaseGrid::FixedRows()) {
    moveFromRow_ = row;
  }
  const fw::TRect cell = q.CellRect(col.Index(), row.Index());
  grabOffset_ = fw::TPoint{X - cell.Left, Y - cell.Top};
  return cell;
}

void TGridInput::NoteDoubleClickPress(fw::TGridCoord at, int X, int Y) {
  mouseDownPos_ = fw::TPoint{X, Y};
  moveTargetCol_ = TDisplCol{-1};
  moveTargetRow_ = TDisplRow{-1};
  moveFromCol_ = TDisplCol{-1};
  moveFromRow_ = TDisplRow{-1};
  const bool valid = at.X >= 0 && at.Y >= 0 && at.X < q.ColCount() && at.Y < q.RowCount();
  if (!valid) return;
  NoteMoveSource(TDisplCol{at.X}, TDisplRow{at.Y}, at.Y < q.TBaseGrid::FixedRows(), at.X < q.FixedCols(), X, Y);
}

void TGridInput::WMLButtonDblClk(fw::TMessage& Message) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  TMouseActions* actions = q.MouseActions();
  const fw::TGridCoord at = q.MouseCoord(X, Y);
  int c = at.X;
  int r = at.Y;
  // The framework takes the double click as a press and may start a column or row move from the cell under
  // the mouse; the press this grid keeps must name that cell and point, not those of an earlier press (the
  // first click of the pair may have gone to another window).
  NoteDoubleClickPress(at, X, Y);
  fw::PairedScope simulated([this] { simulatedClick_ = false; });
  if (actions->RangeSelectAndEdit() && c >= 0 && r >= 0 && !q.IsControlCell(q.RealColIndex(c), r)) {
    simulatedClick_ = true;
  }
  const auto frameworkDoubleClick = [&] { FrameworkPress(Message); };
  if (c == -1) {
    if (q.FixedRowAlways()) {
      frameworkDoubleClick();
      simulated.Close();
      return;
    }
    c = q.ColCount() - 1;
    r = 0;
  }
  if (r < 0) {
    frameworkDoubleClick();
    simulated.Close();
    return;
  }
  const int rc = q.RealColIndex(c);
  const fw::TRect rect = q.CellRect(c, r);
  if (r < q.TBaseGrid::FixedRows() && q.Options().Contains(fw::goColSizing) && actions->AutoSizeColOnDblClick()) {
    int sized = -1;
    if (X - rect.Left < kCellEdgeMargin) {
      sized = c - 1;
    } else if (rect.Right - X < kCellEdgeMargin) {
      sized = c;
    }
    if (sized >= q.FixedCols()) {
      autoSizedOnDblClick_ = true;
      bool allow = true;
      FireEvent(StateBefore(), q.OnColumnSize, &q, q.Model().ReportedCol(sized), allow);
      if (allow) {
        q.AutoSizeCol(sized, 0);
        FireEvent(Completed(), q.OnEndColumnSize, &q, q.Model().ReportedCol(sized));
      }
      simulated.Close();
      FrameworkPress(Message);
      return;
    }
  }
  // A face on the area's base cell, where the painter draws it (it may reach into a merged area's covered part).
  const fw::TPoint base = q.ShownBaseCellOf(TDisplCol{c}, TDisplRow{r});
  const int baseReal = q.RealColIndex(base.X);
  if ((q.IsButton(baseReal, base.Y) && PointInside(q.GetCellGraphicRect(base.X, base.Y), X, Y)) ||
      (q.IsExpand(baseReal, base.Y) && PointInside(q.GetExpandRect(baseReal, base.Y), X, Y))) {
    simulated.Close();
    return;
  }
  if (q.IsControlCell(rc, r)) {
    frameworkDoubleClick();
    simulated.Close();
    return;
  }
  frameworkDoubleClick();
  FireEvent(Completed(), q.OnDblClickCell, &q, r, q.Model().ReportedCol(c));
  if (actions->EditOnDblClickOnly()) {
    const fw::PairedScope rangeSelectBack(
        [actions, before = actions->RangeSelectAndEdit()] { actions->SetRangeSelectAndEdit(before); });
    actions->SetRangeSelectAndEdit(true);
    if (q.CanEditCell(rc, r)) {
      fw::TGridOptions options = q.Options();
      options.Include(fw::goEditing);
      q.SetOptions(options);
      q.SaveEditOriginal(c, r);
      q.ShowCellEdit();
    }
  } else if (actions->RangeSelectAndEdit() && c >= 0 && r >= 0 && q.CanEditCell(rc, r)) {
    fw::TGridOptions options = q.Options();
    options.Include(fw::goEditing);
    q.SetOptions(options);
    const fw::TPoint base = q.ShownBaseCellOf(TDisplCol{c}, TDisplRow{r});
    // A base scrolled out of view keeps the press where it was, on the area's shown part.
    fw::TPoint at{X, Y};
    CellPressPoint(q.CellRect(base.X, base.Y), at, 4);
    q.MouseDown(fw::mbLeft, fw::TShiftState{}, at.X, at.Y);
    if (!q.EditorMode()) q.ShowCellEdit();
  }
  simulated.Close();
  if ((r < q.TBaseGrid::FixedRows() && actions->FixedRowsEdit() == fceDblClick) ||
      (c < q.FixedCols() && actions->FixedColsEdit() == fceDblClick)) {
    q.EditFixedCell(c, r);
  }
}

void TGridInput::WMRButtonDown(fw::TMessage& Message) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  FrameworkPress(Message);
  TMouseActions* actions = q.MouseActions();
  const fw::TGridCoord at = q.MouseCoord(X, Y);
  const int c = at.X;
  const int r = at.Y;
  const bool valid = c >= 0 && r >= 0;
  if (actions->SelectOnRightClick() && valid && !q.IsFixed(c, r) &&
      !(actions->DisjunctCellSelect() && q.IsSelected(c, r))) {
    q.MouseDown(fw::mbLeft, fw::TShiftState{}, X, Y);
    q.MouseUp(fw::mbLeft, fw::TShiftState{}, X, Y);
    if (q.IsSelected(c, r)) {
      bool canSelect = true;
      FireEvent(StateBefore(), q.OnSelectCell, &q, q.Model().ReportedCol(c), r, canSelect);
    } else {
      const fw::TPoint base = q.ShownBaseCellOf(TDisplCol{c}, TDisplRow{r});
      const bool keepLeft = q.Navigation()->KeepHorizScroll();
      const int left = q.LeftCol();
      fw::PairedScope update;
      if (keepLeft) update = q.UpdateLock();
      q.MoveColRow(base.X, base.Y, true, true);
      if (keepLeft) q.SetLeftCol(left);
    }
    if (actions->DisjunctRowSelect()) {
      const fw::TShiftState keys = fw::KeyboardShiftState();
      // The row's flag by the kind the row selection keeps.
      const TDisplRow row{r};
      if (keys.Contains(fw::ssCtrl) || actions->DisjunctRowSelectNoCtrl()) {
        q.Model().SetShownRowSelect(row, !q.Model().ShownRowSelected(row));
      } else if (q.GetRowSelectCount() > 1 && q.PopupMenu() != nullptr) {
        if (!q.Model().ShownRowSelected(row)) {
          q.ClearRowSelect();
          q.Model().SetShownRowSelect(row, true);
        }
      } else {
        q.ClearRowSelect();
        q.Model().SetShownRowSelect(row, true);
      }
    }
  }
  FireEvent(Completed(), q.OnRightClickCell, &q, r, q.Model().ReportedCol(c));
  if (q.URLShow && q.URLEdit && valid && IsURL(q.GetCellEx(q.RealColIndex(c), r))) {
    q.MoveColRow(c, r, true, true);
    q.ShowEditor();
  }
}

void TGridInput::WMRButtonUp(fw::TMessage& Message) {
  const fw::TCursor cursor = fw::Screen->Cursor();
  const bool moving = q.GridState() == fw::gsColMoving || q.GridState() == fw::gsRowMoving;
  if ((cursor == fw::crDrag || cursor == fw::crNoDrop) && moving) {
    Message.Result = 0;
    return;
  }
  FrameworkPress(Message);
}

}  // namespace ui
