// The mouse cursor over the grid: the select arrows of the header zones, the cells' own cursors and the
// split cursors while a fixed column or row is sized.
#include <windows.h>

#include "framework/forms/screen.h"
#include "framework/services/cursorpos.h"
#include "ui/grid/input/grid_cursors.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::WMSetCursor(fw::TMessage& Message) {
  POINT mouse = fw::CursorPos();
  if (HandleAllocated()) ::ScreenToClient(Handle(), &mouse);
  // Over a scroll bar a header zone no longer applies.
  if (VisibleColCount() < ColCount() && input_->hoverZone_ == 2 && mouse.y > Height() - GetSystemMetrics(SM_CYHSCROLL)) {
    input_->hoverZone_ = 0;
  }
  if (VisibleRowCount() < RowCount() && input_->hoverZone_ == 1 && mouse.x > Width() - GetSystemMetrics(SM_CXVSCROLL)) {
    input_->hoverZone_ = 0;
  }
  const bool sizing = GridState() == fw::gsColSizing || GridState() == fw::gsRowSizing;
  if (input_->hoverZone_ != 0 && !sizing) {
    const TGridCursorId id = input_->hoverZone_ == 1 ? gcColSelect : input_->hoverZone_ == 2 ? gcRowSelect : gcSelectAll;
    ::SetCursor(LoadGridCursor(id));
    Message.Result = 1;
  } else {
    TBaseGrid::WndProc(Message);
    const fw::TGridCoord cell = MouseCoord(mouse.x, mouse.y);
    if (cell.X >= 0 && cell.Y >= 0) GetCellCursor(cell.X, cell.Y, mouse.x, mouse.y);
  }
  if (input_->fixedColSizeHover_ || input_->fixedColSizing_) ::SetCursor(fw::Screen->Cursors(fw::crHSplit));
  if (input_->fixedRowSizeHover_ || input_->fixedRowSizing_) ::SetCursor(fw::Screen->Cursors(fw::crVSplit));
}

}  // namespace ui
