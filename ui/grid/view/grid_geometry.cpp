// The used range, the range the file operations cover, screen-to-cell, the sizing zone and its events,
// and the footer row's calculation.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::GetUsedRect(fw::TRect& rect) {
  bool found = false;
  rect = fw::TRect{0, 0, 0, 0};
  // Every cell of the store, by real column.
  const int columns = GetColCountEx();
  for (int row = 0; row < RowCount(); ++row) {
    for (int col = 0; col < columns; ++col) {
      if (GetCellEx(col, row).empty()) continue;
      if (!found) {
        rect = fw::TRect{col, row, col, row};
        found = true;
        continue;
      }
      rect.Left = std::min(rect.Left, col);
      rect.Top = std::min(rect.Top, row);
      rect.Right = std::max(rect.Right, col);
      rect.Bottom = std::max(rect.Bottom, row);
    }
  }
}

// The file range: with SaveFixedCells (or the switch of the axis) the whole axis, else the normal cells.
int TVxStringGrid::SaveColStart() const { return SaveFixedCells || SaveFixedCols ? 0 : FixedCols(); }
int TVxStringGrid::SaveRowStart() const { return SaveFixedCells || SaveFixedRows ? 0 : FixedRows(); }
int TVxStringGrid::SaveColEnd() const {
  return SaveFixedCells || SaveFixedCols ? ColCount() - 1 : ColCount() - FixedRightCols() - 1;
}
int TVxStringGrid::SaveRowEnd() const {
  return SaveFixedCells || SaveFixedRows ? RowCount() - 1 : RowCount() - FixedFooters() - 1;
}
int TVxStringGrid::SaveColCount() const {
  return SaveFixedCells || SaveFixedCols ? ColCount() : ColCount() - FixedCols() - FixedRightCols();
}
int TVxStringGrid::SaveRowCount() const {
  return SaveFixedCells || SaveFixedRows ? RowCount() : RowCount() - FixedRows() - FixedFooters();
}

void TVxStringGrid::CellAtScreenPoint(fw::TPoint point, int& col, int& row) {
  const fw::TPoint client = ScreenToClient(point);
  MouseToCell(client.X, client.Y, col, row);
}

bool TVxStringGrid::InSizingZone(int x, int y) {
  int col = -1;
  int row = -1;
  MouseToCell(x, y, col, row);
  if (col < 0 || row < 0) return false;
  const fw::TRect r = CellRectEx(col, row);
  bool inZone = false;
  if (row <= FixedRows() && Options().Contains(fw::goColSizing)) {
    inZone = std::abs(x - r.Left) < 4 || std::abs(x - r.Right) < 4;
  }
  if (col <= FixedCols() && Options().Contains(fw::goRowSizing)) {
    inZone = std::abs(y - r.Top) < 4 || std::abs(y - r.Bottom) < 4;
  }
  return inZone;
}

void TVxStringGrid::CalcSizingState(int X, int Y, fw::TGridState& State, int& Index, int& SizingPos,
                                    int& SizingOfs) {
  TBaseGrid::CalcSizingState(X, Y, State, Index, SizingPos, SizingOfs);
  int col = -1;
  int row = -1;
  MouseToCell(X - 6, Y, col, row);
  // A border the framework takes is asked about by its own column (row): beside a column narrower than the
  // reach the cell left of (above) the point is another one, or none.
  if (State == fw::gsColSizing) col = Index;
  if (row >= 0 && row < FixedRows() && col >= 0 && OnColumnSize) {
    bool allow = true;
    FireEvent(StateBefore(), OnColumnSize, this, model_->ReportedCol(col), allow);
    if (!allow) State = fw::gsNormal;
  }
  MouseToCell(X, Y - 6, col, row);
  if (State == fw::gsRowSizing) row = Index;
  if (col >= 0 && col < FixedCols() && row >= 0 && OnRowSize) {
    bool allow = true;
    FireEvent(StateBefore(), OnRowSize, this, row, allow);
    if (!allow) State = fw::gsNormal;
  }
}

}  // namespace ui
