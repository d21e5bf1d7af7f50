// The grid's answers to its child windows' notifications (a date picker's change; the balloon tooltip's
// requests for text go to the input side), the non-client paint that adds the outer border, and the SyncGrid
// writer.
#include <windows.h>
#include <commctrl.h>

#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

void TGridPainter::WMNotify(fw::TMessage& Message) {
  auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
  if (header == nullptr) {
    q.TBaseGrid::WndProc(Message);
    return;
  }
  switch (header->code) {
    case DTN_DATETIMECHANGE:
      // The picker takes the notice first: the program's handler reads the new value from it.
      q.TBaseGrid::WndProc(Message);
      q.EditPart().NotifyDateTimeChange(header);
      return;
    case TTN_SHOW:
    case TTN_POP:
      return;
    default:
      break;
  }
  q.TBaseGrid::WndProc(Message);
}

void TGridPainter::WMNCPaint(fw::TMessage& Message) {
  q.TBaseGrid::WndProc(Message);
  if (q.UpdateCount() == 0) {
    DrawBorderFrame();
    Message.Result = 0;
  }
}

void TVxStringGrid::SetSyncGrid(TSyncGrid* value) { SyncGrid()->Assign(value); }

}  // namespace ui
