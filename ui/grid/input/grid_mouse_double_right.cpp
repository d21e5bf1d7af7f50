// The left double click (column auto-size at a header border, in-cell buttons swallowing it, editing on a
// double click, fixed-cell editing) and the right button (select on right click, OnRightClickCell, links
// opened for editing, the release swallowed while a column or row is being moved).
#include <windows.h>
#include <windowsx.h>

#include "framework/controls/drag_drop.h"
#include "framework/forms/screen.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {


}  // namespace

void TVxStringGrid::WMLButtonDblClk(fw::TMessage& Message) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  TMouseActions* actions = MouseActions();
  const fw::TGridCoord at = MouseCoord(X, Y);
  int c = at.X;
  int r = at.Y;
  fw::PairedScope simulated([this] { simulatedClick_ = false; });
  if (actions->RangeSelectAndEdit() && c >= 0 && r >= 0 && !IsControlCell(RealColIndex(c), r)) {
    simulatedClick_ = true;
  }
  const auto frameworkDoubleClick = [&] { FrameworkPress(Message); };
  if (c == -1) {
    if (FixedRowAlways()) {
      frameworkDoubleClick();
      simulated.Close();
      return;
    }
    c = ColCount() - 1;
    r = 0;
  }
  if (r < 0) {
    frameworkDoubleClick();
    simulated.Close();
    return;
  }
  const int rc = RealColIndex(c);
  const fw::TRect rect = CellRect(c, r);
  if (r < TBaseGrid::FixedRows() && Options().Contains(fw::goColSizing) && actions->AutoSizeColOnDblClick()) {
    int sized = -1;
    if (X - rect.Left < kCellEdgeMargin) {
      sized = c - 1;
    } else if (rect.Right - X < kCellEdgeMargin) {
      sized = c;
    }
    if (sized >= FixedCols()) {
      input_->autoSizedOnDblClick_ = true;
      bool allow = true;
      if (OnColumnSize) OnColumnSize(this, sized, allow);
      if (allow) {
        AutoSizeCol(sized, 0);
        if (OnEndColumnSize) OnEndColumnSize(this, sized);
      }
      simulated.Close();
      FrameworkPress(Message);
      return;
    }
  }
  if ((IsButton(rc, r) && PointInside(GetCellGraphicRect(c, r), X, Y)) ||
      (IsExpand(rc, r) && PointInside(GetExpandRect(rc, r), X, Y))) {
    simulated.Close();
    return;
  }
  if (IsControlCell(rc, r)) {
    frameworkDoubleClick();
    simulated.Close();
    return;
  }
  frameworkDoubleClick();
  if (OnDblClickCell) OnDblClickCell(this, r, c);
  if (actions->EditOnDblClickOnly()) {
    const fw::PairedScope rangeSelectBack(
        [actions, before = actions->RangeSelectAndEdit()] { actions->SetRangeSelectAndEdit(before); });
    actions->SetRangeSelectAndEdit(true);
    if (CanEditCell(rc, r)) {
      fw::TGridOptions options = Options();
      options.Include(fw::goEditing);
      SetOptions(options);
      SaveEditOriginal(c, r);
      ShowCellEdit();
    }
  } else if (actions->RangeSelectAndEdit() && c >= 0 && r >= 0 && CanEditCell(rc, r)) {
    fw::TGridOptions options = Options();
    options.Include(fw::goEditing);
    SetOptions(options);
    const fw::TPoint base = ShownBaseCellOf(TDisplCol{c}, r);
    const fw::TRect baseRect = CellRect(base.X, base.Y);
    MouseDown(fw::mbLeft, fw::TShiftState{}, baseRect.Left + 4, baseRect.Top + 4);
    if (!EditorMode()) ShowCellEdit();
  }
  simulated.Close();
  if ((r < TBaseGrid::FixedRows() && actions->FixedRowsEdit() == fceDblClick) ||
      (c < FixedCols() && actions->FixedColsEdit() == fceDblClick)) {
    EditFixedCell(c, r);
  }
}

void TVxStringGrid::WMRButtonDown(fw::TMessage& Message) {
  const int X = GET_X_LPARAM(Message.LParam);
  const int Y = GET_Y_LPARAM(Message.LParam);
  FrameworkPress(Message);
  TMouseActions* actions = MouseActions();
  const fw::TGridCoord at = MouseCoord(X, Y);
  const int c = at.X;
  const int r = at.Y;
  const bool valid = c >= 0 && r >= 0;
  if (actions->SelectOnRightClick() && valid && !IsFixed(c, r) &&
      !(actions->DisjunctCellSelect() && IsSelected(c, r))) {
    MouseDown(fw::mbLeft, fw::TShiftState{}, X, Y);
    MouseUp(fw::mbLeft, fw::TShiftState{}, X, Y);
    if (IsSelected(c, r)) {
      bool canSelect = true;
      if (OnSelectCell) OnSelectCell(this, c, r, canSelect);
    } else {
      const fw::TPoint base = ShownBaseCellOf(TDisplCol{c}, r);
      const bool keepLeft = Navigation()->KeepHorizScroll();
      const int left = LeftCol();
      fw::PairedScope update;
      if (keepLeft) update = UpdateLock();
      MoveColRow(base.X, base.Y, true, true);
      if (keepLeft) SetLeftCol(left);
    }
    if (actions->DisjunctRowSelect()) {
      const fw::TShiftState keys = fw::KeyboardShiftState();
      if (keys.Contains(fw::ssCtrl) || actions->DisjunctRowSelectNoCtrl()) {
        SetRowSelect(r, !GetRowSelect(r));
      } else if (GetRowSelectCount() > 1 && PopupMenu() != nullptr) {
        if (!GetRowSelect(r)) {
          ClearRowSelect();
          SetRowSelect(r, true);
        }
      } else {
        ClearRowSelect();
        SetRowSelect(r, true);
      }
    }
  }
  if (OnRightClickCell) OnRightClickCell(this, r, c);
  if (URLShow && URLEdit && valid && IsURL(GetCellEx(RealColIndex(c), r))) {
    MoveColRow(c, r, true, true);
    ShowEditor();
  }
}

void TVxStringGrid::WMRButtonUp(fw::TMessage& Message) {
  const fw::TCursor cursor = fw::Screen->Cursor();
  const bool moving = GridState() == fw::gsColMoving || GridState() == fw::gsRowMoving;
  if ((cursor == fw::crDrag || cursor == fw::crNoDrop) && moving) {
    Message.Result = 0;
    return;
  }
  FrameworkPress(Message);
}

}  // namespace ui
