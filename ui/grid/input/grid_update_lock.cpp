// The grid's redraw lock, its version, the widths that column scaling starts from, the fixed-cell hover
// rule and the repaints its option objects ask for.
#include <windows.h>

#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

void TVxStringGrid::BeginUpdate() {
  if (!Visible()) return;
  ++updateCount_;
  if (HandleAllocated()) {
    SendMessageA(Handle(), WM_SETREDRAW, 0, 0);
    input_->HoldRedraw(true);
  }
}

// Counts down whether or not the grid is visible, so a grid hidden or shown between the two calls is
// never left without painting.
void TVxStringGrid::EndUpdate() {
  if (updateCount_ <= 0) return;
  --updateCount_;
  if (updateCount_ == 0) input_->HoldRedraw(false);
  if (updateCount_ != 0 || ComponentState().Contains(fw::csDestroying) || !HandleAllocated()) return;
  SendMessageA(Handle(), WM_SETREDRAW, 1, 0);
  InvalidateRect(Handle(), nullptr, FALSE);
  painter_->DrawBorderFrame();
}

fw::PairedScope TVxStringGrid::UpdateLock() {
  const int before = updateCount_;
  BeginUpdate();
  if (updateCount_ == before) return fw::PairedScope();
  return fw::PairedScope([this] { EndUpdate(); });
}

fw::PairedScope TGridInput::SuspendPaintScope() {
  q.SuspendPaint();
  return fw::PairedScope([this] { q.ClearUpdateCount(); });
}

std::uint32_t TVxStringGrid::GetVersionNr() { return 0x06000404; }

std::string TVxStringGrid::GetVersionString() {
  const std::uint32_t number = GetVersionNr();
  return std::to_string(number >> 24) + "." + std::to_string((number >> 16) & 0xFF) + "." +
         std::to_string((number >> 8) & 0xFF) + "." + std::to_string(number & 0xFF) + " Mar, 2012";
}

void TGridInput::RememberSynchWidths() {
  synchWidth_ = q.Width();
  synchColWidths_.clear();
  for (int col = 0; col < q.GetColCountEx(); ++col) synchColWidths_.push_back(q.ColumnWidthOf(TRealCol{col}));
}

bool TVxStringGrid::IsHoverFixedCell(int col, int row) {
  const bool fixedColumn = col < FixedCols();
  const bool fixedRow = row < TBaseGrid::FixedRows();
  switch (HoverFixedCells) {
    case hfAll: return fixedColumn || fixedRow;
    case hfFixedRows: return fixedRow;
    case hfFixedColumns: return fixedColumn;
    default: return false;
  }
}

bool TVxStringGrid::HasCellBorderEvent() { return static_cast<bool>(OnGetCellBorder); }

void TVxStringGrid::ShowModifiedChanged(fw::TObject*) {
  for (int row = 0; row < RowCount(); ++row) InvalidateCell(0, row);
}

void TVxStringGrid::BandsChanged(fw::TObject*) { Invalidate(); }

}  // namespace ui
