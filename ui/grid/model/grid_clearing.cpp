// TVxStringGrid: clearing cell ranges, rows, columns, the selection and the whole grid, and trimming texts.
#include <optional>
#include <string>

#include "ui/foundation/flag_scope.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {
namespace {

// Blanks and control characters cut from both ends.
std::string TrimmedText(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

}  // namespace

void TVxStringGrid::ClearRect(int col1, int row1, int col2, int row2) {
  const bool destroying = ComponentState().Contains(fw::csDestroying);
  // The change is told over the cells that held a text or properties, the ones the clearing changed: clearing
  // empty cells is no change.
  std::optional<fw::TRect> cleared;
  const auto took = [&cleared](int realCol, int row) {
    const fw::TRect cell{realCol, row, realCol, row};
    cleared = cleared ? fw::CoveringRect(*cleared, cell) : cell;
  };
  for (int row = row1; row <= row2; ++row) {
    for (int col = col1; col <= col2; ++col) {
      const int realCol = IncludeHiddenColumns ? DisplToRealCol(col) : col;
      if (PropsAt(TRealCol{realCol}, TDisplRow{row}) != nullptr) {
        if (model_->KeepsCellObjects()) {
          DetachCellObject(realCol, row);
        } else {
          RemoveCellGraphic(realCol, row);
          ReplaceCellProperties(realCol, row, nullptr);
        }
        took(realCol, row);
      } else if (HasCellLook(realCol, row)) {
        // A level without properties goes as the properties it stands for would.
        SetCellNodeLevel(TRealCol{realCol}, TDisplRow{row}, 0);
        took(realCol, row);
      }
      if (destroying) continue;
      if (!GetRawCellText(realCol, row).empty()) {
        SetCellEx(realCol, row, "");
        took(realCol, row);
      }
      if (realCol != col) RepaintCell(col, row);
    }
  }
  if (col1 == 0 && row1 == 0 && col2 >= ColCount() - 1 && row2 >= RowCount() - 1) SetCellPropsUsed(false);
  if (destroying || model_->CellsChangedSuppressed() || !cleared) return;
  CellsChanged(*cleared);
}

void TVxStringGrid::ClearRows(int row, int count) {
  if (RowCount() <= 0 || ColCount() <= 0 || count <= 0) return;
  ClearRect(0, row, GetColCountEx() - 1, row + count - 1);
}

void TVxStringGrid::ClearCols(int col, int count) {
  if (RowCount() <= 0 || ColCount() <= 0 || count <= 0) return;
  ClearRect(col, 0, col + count - 1, RowCount() - 1);
}

void TVxStringGrid::ClearSelection() {
  if (MouseActions()->DisjunctRowSelect()) {
    for (int row = FixedRows(); row < RowCount(); ++row) {
      if (model_->ShownRowSelected(TDisplRow{row})) ClearRows(row, 1);
    }
  } else if (MouseActions()->DisjunctColSelect()) {
    for (int col = FixedCols(); col < ColCount(); ++col) {
      if (GetColSelect(col)) ClearCols(RealColIndex(col), 1);
    }
  } else {
    // The selected range is shown cells: cleared at their real columns, a hidden column between kept.
    const fw::TGridRect range = Selection();
    const FlagScope shownColumns(IncludeHiddenColumns);
    ClearRect(range.Left, range.Top, range.Right, range.Bottom);
  }
}

void TVxStringGrid::ClearAll() {
  if (!ComponentState().Contains(fw::csDestroying)) RemoveAllNodes();
  if (RowCount() > 0 && ColCount() > 0) ClearRect(0, 0, GetColCountEx() - 1, RowCount() - 1);
  ForgetLookupText();
  if (NumHiddenColumns() > 0) Invalidate();
}

void TVxStringGrid::TrimRect(int col1, int row1, int col2, int row2) {
  for (int row = row1; row <= row2; ++row) {
    for (int col = col1; col <= col2; ++col) {
      const int realCol = IncludeHiddenColumns ? DisplToRealCol(col) : col;
      SetCellEx(realCol, row, TrimmedText(GetCellEx(realCol, row)));
    }
  }
}

}  // namespace ui
