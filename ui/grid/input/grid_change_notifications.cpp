// The framework's change notifications as the grid answers them, and the search bar's accelerators.
#include <windows.h>

#include "framework/controls/messages.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

// Only the search bar's buttons answer accelerators; nothing else runs, not even the inherited handling.
void TVxStringGrid::CMDialogChar(fw::TMessage& Message) {
  Message.Result = 0;
  if (SearchFooterVisible() && SearchFooterDialogChar(Message)) Message.Result = 1;
}

void TVxStringGrid::CMEnabledChanged(fw::TMessage& Message) {
  TBaseGrid::WndProc(Message);
  Invalidate();
}

void TVxStringGrid::CMColorChanged(fw::TMessage& Message) {
  TBaseGrid::WndProc(Message);
  if (FloatingFooter()->Visible()) FloatingFooter()->Invalidate();
}

void TVxStringGrid::CMFontChanged(fw::TMessage& Message) { TBaseGrid::WndProc(Message); }

void TVxStringGrid::CMCursorChanged(fw::TMessage& Message) {
  TBaseGrid::WndProc(Message);
  if (!input_->internalCursor_) input_->hoverZone_ = 0;
  input_->internalCursor_ = false;
}

}  // namespace ui
