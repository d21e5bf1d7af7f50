// TVxStringGrid: the disjunct row and column selections (flags indexed by row or column, growing on
// demand, beside the rows in the order they were selected), the per-row modified and disabled marks, and the
// selection test of painting and the mouse.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/cell_key.h"
#include "ui/grid/model/grid_model.h"

namespace ui {
namespace {

bool InRange(int value, int a, int b) { return (value >= a && value <= b) || (value >= b && value <= a); }

// A row flag's key is a real row with persistent row selection, else a display row; only a row the grid
// shows is repainted, so a key of a filtered-out or vanished row never stops the change it goes with.
void RepaintSelectionRow(TVxStringGrid& grid, int key) {
  const int row = grid.MouseActions()->RowSelectPersistent() ? grid.RealToDisplRow(key) : key;
  if (row >= 0 && row < grid.RowCount()) grid.RepaintRow(row);
}

// A column flag's key is a real column; a hidden one, or one past a reduced column count, has nothing to
// repaint.
void RepaintSelectionCol(TVxStringGrid& grid, TRealCol col) {
  if (col.Index() < 0 || grid.IsHiddenColumn(col.Index())) return;
  const TDisplCol shown = grid.DisplOf(col);
  if (shown.Index() < grid.ColCount()) grid.RepaintCol(shown.Index());
}

void* const kFlagSet = reinterpret_cast<void*>(std::uintptr_t{1});

void GrowTo(fw::TList& flags, int count) {
  if (flags.Count() < count) flags.SetCount(count);
}

}  // namespace

bool TGridModel::RowFlag(int row) {
  GrowTo(rowSelectFlags_, row + 1);
  return rowSelectFlags_.Items(row) != nullptr;
}

void TGridModel::SetRowFlag(int row, bool selected) {
  GrowTo(rowSelectFlags_, row + 1);
  rowSelectFlags_.SetItems(row, selected ? kFlagSet : nullptr);
}

bool TGridModel::ColFlag(int col) const {
  return col >= 0 && col < colSelectFlags_.Count() && colSelectFlags_.Items(col) != nullptr;
}

void TGridModel::SetColFlag(int col, bool selected) {
  GrowTo(colSelectFlags_, col + 1);
  colSelectFlags_.SetItems(col, selected ? kFlagSet : nullptr);
}

bool TVxStringGrid::GetRowSelect(int row) {
  if (row < 0 || row >= RowCount() + NumHiddenRows()) {
    throw EVxGridError("Invalid row " + std::to_string(row) + " accessed");
  }
  if (!MouseActions()->DisjunctRowSelect()) {
    const fw::TGridRect range = Selection();
    return InRange(row, range.Top, range.Bottom);
  }
  return model_->RowFlag(row);
}

void TVxStringGrid::SetRowSelect(int row, bool selected) {
  // Also in a grid left with only its fixed rows: a mark past them would select the row added there later.
  if (row < 0 || row >= RowCount() + NumHiddenRows()) {
    throw EVxGridError("Invalid row accessed");
  }
  bool allow = true;
  if ((row >= model_->RowFlagCount() || model_->RowFlag(row) != selected) && OnRowDisjunctSelect) {
    FireEvent(StateBefore(), OnRowDisjunctSelect, this, row, selected, allow);
  }
  if (!allow) return;
  if (model_->RowFlag(row) != selected) RepaintSelectionRow(*this, row);
  model_->SetRowFlag(row, selected);
  if (selected) {
    if (!model_->SelectedRows()->HasValue(row)) model_->SelectedRows()->Add(row);
  } else {
    model_->SelectedRows()->RemoveValue(row);
  }
  FireEvent(Completed(), OnRowDisjunctSelected, this, row);
}

// A row the grid does not show has no mark to read or set: with every normal row removed or filtered out the
// current cell is parked past the rows, and a key or click there would otherwise mark the row a later
// insertion, or the filter switched off, puts in that place (or a hidden row, or raise for a real row past
// the end with persistent selection).
bool TGridModel::ShownRowSelected(TDisplRow row) {
  if (row.Index() < 0 || row.Index() >= q.RowCount()) return false;
  return q.GetRowSelect(q.MouseActions()->RowSelectPersistent() ? q.RealOf(row).Index() : row.Index());
}

void TGridModel::SetShownRowSelect(TDisplRow row, bool selected) {
  if (row.Index() < 0 || row.Index() >= q.RowCount()) return;
  q.SetRowSelect(q.MouseActions()->RowSelectPersistent() ? q.RealOf(row).Index() : row.Index(), selected);
}

bool TVxStringGrid::GetColSelect(int displCol) {
  if (displCol < 0 || displCol >= ColCount()) throw EVxGridError("Invalid column accessed");
  return model_->ColFlag(RealOf(TDisplCol{displCol}).Index());
}

void TVxStringGrid::SetColSelect(int displCol, bool selected) {
  if (displCol < 0 || displCol >= ColCount()) throw EVxGridError("Invalid column accessed");
  const TRealCol col = RealOf(TDisplCol{displCol});
  if (model_->ColFlag(col.Index()) != selected) RepaintSelectionCol(*this, col);
  model_->SetColFlag(col.Index(), selected);
}

void TVxStringGrid::ClearRowSelect() {
  for (int row = 0; row < model_->RowFlagCount(); ++row) {
    if (!model_->RowFlag(row)) continue;
    RepaintSelectionRow(*this, row);
    model_->SetRowFlag(row, false);
  }
  model_->SelectedRows()->Clear();
}

void TVxStringGrid::ClearColSelect() {
  for (int col = 0; col < model_->ColFlagCount(); ++col) {
    if (!model_->ColFlag(col)) continue;
    RepaintSelectionCol(*this, TRealCol{col});
    model_->SetColFlag(col, false);
  }
}

void TVxStringGrid::SelectionToRowSelect(bool all) {
  const fw::TGridRect range = Selection();
  for (int row = FixedRows(); row < RowCount(); ++row) {
    const bool inside = InRange(row, range.Top, range.Bottom);
    if (!inside && !all) continue;
    SetRowSelect(MouseActions()->RowSelectPersistent() ? DisplToRealRow(row) : row, inside);
  }
  if (NumHiddenRows() > 0) Invalidate();
}

void TVxStringGrid::SelectionToColSelect(bool all) {
  const fw::TGridRect range = Selection();
  for (int col = FixedCols(); col < ColCount(); ++col) {
    const bool inside = InRange(col, range.Left, range.Right);
    if (inside || all) SetColSelect(col, inside);
  }
}

int TVxStringGrid::GetRowSelectCount() {
  if (!MouseActions()->DisjunctRowSelect()) {
    const fw::TGridRect range = Selection();
    return std::abs(range.Bottom - range.Top) + 1;
  }
  const int last = std::min(RowCount() + NumHiddenRows(), model_->RowFlagCount());
  int count = 0;
  for (int row = 0; row < last; ++row) {
    if (model_->RowFlag(row)) ++count;
  }
  return count;
}

bool TVxStringGrid::GetRowModified(int row) const {
  const TIntList* modifiedRows = model_->ModifiedRows();
  return row >= 0 && row < modifiedRows->Count() && modifiedRows->GetItem(row) == 1;
}

void TVxStringGrid::SetRowModified(int row, bool modified) {
  TIntList* modifiedRows = model_->ModifiedRows();
  while (modifiedRows->Count() <= row) modifiedRows->Add(0);
  modifiedRows->SetItem(row, modified ? 1 : 0);
  RepaintCell(0, row);
}

bool TVxStringGrid::GetRowEnabled(int row) const {
  const TIntList* disabledRows = model_->DisabledRows();
  return row < 0 || row >= disabledRows->Count() || disabledRows->GetItem(row) == 0;
}

int TGridModel::DisjunctCellKey(TDisplCol col, TDisplRow row) const { return CellKey(q.RealOf(col), row); }

void TGridModel::RepaintDisjunctCell(int key) {
  const auto key32 = static_cast<std::uint32_t>(key);
  const TDisplCol shown = q.DisplOf(TRealCol{static_cast<int>(key32 & 0xFFFFu)});
  const int row = static_cast<int>(key32 >> 16);
  if (shown.Index() >= 0 && shown.Index() < q.ColCount() && row < q.RowCount()) q.RepaintCell(shown.Index(), row);
}

bool TVxStringGrid::IsSelected(int col, int row) {
  if (row < FixedRows() || col < FixedCols()) return false;
  if (MouseActions()->DisjunctCellSelect()) {
    return model_->SelectedCells()->HasValue(model_->DisjunctCellKey(TDisplCol{col}, TDisplRow{row}));
  }
  if (MouseActions()->DisjunctRowSelect()) {
    return model_->ShownRowSelected(TDisplRow{row});
  }
  if (MouseActions()->DisjunctColSelect()) return GetColSelect(col);
  const fw::TGridRect range = GetSelection();
  return col >= range.Left && col <= range.Right && row >= range.Top && row <= range.Bottom;
}

}  // namespace ui
