// The mouse cursor over the grid: the select arrows of the header zones, the cells' own cursors and the
// split cursors while a fixed column or row is sized.
#include <windows.h>

#include "framework/forms/screen.h"
#include "framework/services/cursorpos.h"
#include "ui/grid/input/grid_cursors.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TGridInput::WMSetCursor(fw::TMessage& Message) {
  POINT mouse = fw::CursorPos();
  if (q.HandleAllocated()) ::ScreenToClient(q.Handle(), &mouse);
  // Over a scroll bar a header zone no longer applies.
  if (q.VisibleColCount() < q.ColCount() && hoverZone_ == 2 && mouse.y > q.Height() - GetSystemMetrics(SM_CYHSCROLL)) {
    hoverZone_ = 0;
  }
  if (q.VisibleRowCount() < q.RowCount() && hoverZone_ == 1 && mouse.x > q.Width() - GetSystemMetrics(SM_CXVSCROLL)) {
    hoverZone_ = 0;
  }
  const bool sizing = q.GridState() == fw::gsColSizing || q.GridState() == fw::gsRowSizing;
  if (hoverZone_ != 0 && !sizing) {
    const TGridCursorId id = hoverZone_ == 1 ? gcColSelect : hoverZone_ == 2 ? gcRowSelect : gcSelectAll;
    ::SetCursor(LoadGridCursor(id));
    Message.Result = 1;
  } else {
    q.TBaseGrid::WndProc(Message);
    const fw::TGridCoord cell = q.MouseCoord(mouse.x, mouse.y);
    if (cell.X >= 0 && cell.Y >= 0) q.GetCellCursor(q.Model().ReportedCol(cell.X), cell.Y, mouse.x, mouse.y);
  }
  if (fixedColSizeHover_ || fixedColSizing_) ::SetCursor(fw::Screen->Cursors(fw::crHSplit));
  if (fixedRowSizeHover_ || fixedRowSizing_) ::SetCursor(fw::Screen->Cursors(fw::crVSplit));
}

}  // namespace ui
