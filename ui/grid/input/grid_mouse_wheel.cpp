// The mouse wheel: zooming with Ctrl, scrolling or moving the selection by the configured step, the
// wheel events, and the framework's wheel hooks that run when the message goes on to the inherited
// handling.
#include <windows.h>

#include <cstdlib>

#include "framework/controls/messages.h"
#include "framework/rtl/arith.h"
#include "framework/services/keystate.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr int kZoomExtraSize = 4;

}  // namespace

void TVxStringGrid::AfterKeyNavigate(int, bool&) {}

void TVxStringGrid::WMMouseWheel(fw::TMessage& Message) {
  if (Parent() != nullptr && Parent()->Perform(fw::CM_MOUSEWHEEL, Message.WParam, Message.LParam) != 0) {
    TBaseGrid::WndProc(Message);
    return;
  }
  const int delta = static_cast<short>(HIWORD(Message.WParam));
  const bool down = delta < 0;
  bool handled = false;
  if (fw::IsKeyDown(VK_CONTROL) && IntelliZoom) {
    Zoom(down ? -WheelScrollLines() : WheelScrollLines());
    AutoSizeCells(true, kZoomExtraSize, kZoomExtraSize);
    // The zoom is the wheel's whole effect: the inherited handling would move a row as well.
    Message.Result = 1;
    return;
  }
  if (EnableWheel) {
    if (RowCount() <= FixedRows()) return;
    TMouseActions* mouse = MouseActions();
    const bool scroll = mouse->WheelAction() == waScroll;
    int step = mouse->WheelIncrement() >= 1 ? mouse->WheelIncrement() : WheelScrollLines();
    const int oldRow = Row();
    int target = Row();
    if (scroll) {
      if (down) {
        if (TopRow() < RowCount() - VisibleRowCount() && TopRow() + step >= FixedRows()) SetTopRow(TopRow() + step);
      } else {
        if (TopRow() - step < FixedRows()) step = TopRow() - FixedRows();
        if (TopRow() > FixedRows()) SetTopRow(TopRow() - step);
      }
    } else {
      target = down ? Row() + step : Row() - step;
    }
    const int lastRow = RowCount() - FixedFooters() - 1;
    if (target > lastRow) target = lastRow;
    if (target < FixedRows()) target = FixedRows();
    if (Col() > ColCount() - 1) SetCol(ColCount() - 1);
    if (Col() < FixedCols()) SetCol(FixedCols());
    if (target >= FixedRows() && target < RowCount()) {
      // The framework closes its text editor when the cell moves; an editor control is closed here, with its
      // value written back, so that it is never left over a cell that is no longer the current one.
      if (!scroll && editing_ && nonTextEditing_) HideCellEditor();
      const int leftCol = LeftCol();
      // Painting comes back however the step ends, also when a row-change handler raises.
      const fw::PairedScope paintBack = SuspendPaintScope();
      if (mouse->DisjunctRowSelect() && !scroll) ClearRowSelect();
      if (!scroll) {
        SetRow(target);
        if (Row() != target) {
          SetRow(Row() + static_cast<int>(fw::Round((target - Row()) / 2.0)));
          if (!down && TopRow() > FixedRows()) SetTopRow(TopRow() - 1);
        }
      }
      if (Options().Contains(fw::goRowSelect) && Navigation()->KeepHorizScroll()) SetLeftCol(leftCol);
    }
    handled = true;
    AfterKeyNavigate(std::abs(Row() - oldRow), handled);
    if ((mouse->WheelIncrement() != 0 || mouse->DisjunctRowSelect()) && handled) {
      Message.Result = 1;
      fw::TShiftState shift;
      fw::TPoint point{0, 0};
      if (mouse->DisjunctRowSelect()) {
        shift = fw::KeyboardShiftState();
        point = fw::TPoint{static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))};
      }
      bool eventHandled = false;
      const fw::TMouseWheelUpDownEvent& event = down ? OnMouseWheelDown : OnMouseWheelUp;
      if (event) event(this, shift, point, eventHandled);
    }
    if (SearchFooterVisible() && TopRow() == RowCount() - VisibleRowCount()) ScrollAboveSearchFooter();
  }
  if (MouseActions()->WheelIncrement() == 0 || !handled) TBaseGrid::WndProc(Message);
}

// With waScroll or the wheel off the hooks only fire the events; otherwise the base grid's one-row step
// runs with DirectEdit off, keeping the horizontal scroll of a row-select grid when asked to.
bool TGridInput::BaseWheelStep(bool down, fw::TShiftState Shift, fw::TPoint MousePos) {
  if (q.MouseActions()->WheelAction() == waScroll || !q.EnableWheel) {
    bool handled = false;
    const fw::TMouseWheelUpDownEvent& event = down ? q.OnMouseWheelDown : q.OnMouseWheelUp;
    if (event) event(&q, Shift, MousePos, handled);
    return handled;
  }
  const auto baseStep = [&] {
    return down ? q.TBaseGrid::DoMouseWheelDown(Shift, MousePos) : q.TBaseGrid::DoMouseWheelUp(Shift, MousePos);
  };
  // As in the grid's own wheel step: an editor control is closed before the current cell moves.
  if (q.editing_ && q.nonTextEditing_) q.HideCellEditor();
  const bool directEdit = q.MouseActions()->DirectEdit();
  q.MouseActions()->SetDirectEdit(false);
  bool result = true;
  try {
    if (q.Options().Contains(fw::goRowSelect) && q.Navigation()->KeepHorizScroll()) {
      const fw::PairedScope paintBack = q.SuspendPaintScope();
      const int leftCol = q.LeftCol();
      result = baseStep();
      q.SetLeftCol(leftCol);
    } else {
      const bool editing = q.EditorMode();
      if (down || (q.Col() < q.ColCount() && q.Row() < q.RowCount())) result = baseStep();
      // The step closed the editor: the grid takes the focus back. A step that found no row to go to leaves
      // the edit open, with its focus.
      if (editing && !q.EditorMode() && q.CanFocus()) q.SetFocus();
    }
  } catch (...) {
    q.MouseActions()->SetDirectEdit(directEdit);
    throw;
  }
  q.MouseActions()->SetDirectEdit(directEdit);
  return result;
}

bool TVxStringGrid::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  return input_->BaseWheelStep(true, Shift, MousePos);
}

bool TVxStringGrid::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  return input_->BaseWheelStep(false, Shift, MousePos);
}

}  // namespace ui
