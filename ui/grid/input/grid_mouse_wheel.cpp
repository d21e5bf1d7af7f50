// The mouse wheel: zooming with Ctrl, scrolling or moving the selection by the configured step, the
// wheel events, and the framework's wheel hooks that run when the message goes on to the inherited
// handling.
#include <windows.h>

#include <cstdlib>

#include "framework/controls/messages.h"
#include "framework/rtl/arith.h"
#include "framework/services/keystate.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr int kZoomExtraSize = 4;

}  // namespace

void TVxStringGrid::AfterKeyNavigate(int, bool&) {}

void TGridInput::WMMouseWheel(fw::TMessage& Message) {
  if (q.Parent() != nullptr && q.Parent()->Perform(fw::CM_MOUSEWHEEL, Message.WParam, Message.LParam) != 0) {
    q.TBaseGrid::WndProc(Message);
    return;
  }
  const int delta = static_cast<short>(HIWORD(Message.WParam));
  const bool down = delta < 0;
  bool handled = false;
  if (fw::IsKeyDown(VK_CONTROL) && q.IntelliZoom) {
    q.Zoom(down ? -WheelScrollLines() : WheelScrollLines());
    q.AutoSizeCells(true, kZoomExtraSize, kZoomExtraSize);
    // The zoom is the wheel's whole effect: the inherited handling would move a row as well.
    Message.Result = 1;
    return;
  }
  if (q.EnableWheel) {
    if (q.RowCount() <= q.FixedRows()) return;
    TMouseActions* mouse = q.MouseActions();
    const bool scroll = mouse->WheelAction() == waScroll;
    int step = mouse->WheelIncrement() >= 1 ? mouse->WheelIncrement() : WheelScrollLines();
    const int oldRow = q.Row();
    int target = q.Row();
    if (scroll) {
      if (down) {
        if (q.TopRow() < q.RowCount() - q.VisibleRowCount() && q.TopRow() + step >= q.FixedRows()) {
          q.SetTopRow(q.TopRow() + step);
        }
      } else {
        if (q.TopRow() - step < q.FixedRows()) step = q.TopRow() - q.FixedRows();
        if (q.TopRow() > q.FixedRows()) q.SetTopRow(q.TopRow() - step);
      }
    } else {
      target = down ? q.Row() + step : q.Row() - step;
    }
    const int lastRow = q.RowCount() - q.FixedFooters() - 1;
    if (target > lastRow) target = lastRow;
    if (target < q.FixedRows()) target = q.FixedRows();
    if (q.Col() > q.ColCount() - 1) q.SetCol(q.ColCount() - 1);
    if (q.Col() < q.FixedCols()) q.SetCol(q.FixedCols());
    if (target >= q.FixedRows() && target < q.RowCount()) {
      // The framework closes its text editor when the cell moves; an editor control is closed here, with its
      // value written back, so that it is never left over a cell that is no longer the current one.
      if (!scroll && q.Editing() && q.NonTextEditing()) q.HideCellEditor();
      const int leftCol = q.LeftCol();
      // Painting comes back however the step ends, also when a row-change handler raises.
      const fw::PairedScope paintBack = SuspendPaintScope();
      if (mouse->DisjunctRowSelect() && !scroll) q.ClearRowSelect();
      if (!scroll) {
        q.SetRow(target);
        if (q.Row() != target) {
          q.SetRow(q.Row() + static_cast<int>(fw::Round((target - q.Row()) / 2.0)));
          if (!down && q.TopRow() > q.FixedRows()) q.SetTopRow(q.TopRow() - 1);
        }
      }
      if (q.Options().Contains(fw::goRowSelect) && q.Navigation()->KeepHorizScroll()) q.SetLeftCol(leftCol);
    }
    handled = true;
    q.AfterKeyNavigate(std::abs(q.Row() - oldRow), handled);
    if ((mouse->WheelIncrement() != 0 || mouse->DisjunctRowSelect()) && handled) {
      Message.Result = 1;
      fw::TShiftState shift;
      fw::TPoint point{0, 0};
      if (mouse->DisjunctRowSelect()) {
        shift = fw::KeyboardShiftState();
        point = fw::TPoint{static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))};
      }
      bool eventHandled = false;
      const fw::TMouseWheelUpDownEvent& event = down ? q.OnMouseWheelDown : q.OnMouseWheelUp;
      if (event) event(&q, shift, point, eventHandled);
    }
    if (SearchFooterVisible(q) && q.TopRow() == q.RowCount() - q.VisibleRowCount()) q.ScrollAboveSearchFooter();
  }
  if (q.MouseActions()->WheelIncrement() == 0 || !handled) q.TBaseGrid::WndProc(Message);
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
  if (q.Editing() && q.NonTextEditing()) q.HideCellEditor();
  const bool directEdit = q.MouseActions()->DirectEdit();
  q.MouseActions()->SetDirectEdit(false);
  bool result = true;
  try {
    if (q.Options().Contains(fw::goRowSelect) && q.Navigation()->KeepHorizScroll()) {
      const fw::PairedScope paintBack = SuspendPaintScope();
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

}  // namespace ui
