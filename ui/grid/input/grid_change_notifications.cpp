// The framework's change notifications as the grid answers them, and the search bar's accelerators.
#include <windows.h>

#include "framework/controls/messages.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

// Only the search bar's buttons answer accelerators; nothing else runs, not even the inherited handling.
void TGridInput::CMDialogChar(fw::TMessage& Message) {
  Message.Result = 0;
  if (SearchFooterVisible(q) && q.Painter().SearchFooterDialogChar(Message)) Message.Result = 1;
}

void TGridInput::CMEnabledChanged(fw::TMessage& Message) {
  q.TBaseGrid::WndProc(Message);
  q.Invalidate();
}

void TGridInput::CMColorChanged(fw::TMessage& Message) {
  q.TBaseGrid::WndProc(Message);
  if (q.FloatingFooter()->Visible()) q.FloatingFooter()->Invalidate();
}

void TGridInput::CMFontChanged(fw::TMessage& Message) { q.TBaseGrid::WndProc(Message); }

void TGridInput::CMCursorChanged(fw::TMessage& Message) {
  q.TBaseGrid::WndProc(Message);
  if (!internalCursor_) hoverZone_ = 0;
  internalCursor_ = false;
}

}  // namespace ui
