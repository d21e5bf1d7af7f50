// The column-order list: which column each real position held when the list was last filled, kept up to
// date by every column move, and the columns put back into that order. The list covers every real column,
// hidden ones too: a move addresses it by real position.
#include <algorithm>
#include <vector>

#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

void TVxStringGrid::ResetColumnOrder() {
  model_->ColumnOrder()->Clear();
  for (int col = 0; col < GetColCountEx(); ++col) model_->ColumnOrder()->Add(col);
}

void TGridModel::CompleteColumnOrder() {
  for (int col = ColumnOrder()->Count(); col < q.GetColCountEx(); ++col) ColumnOrder()->Add(col);
}

void TVxStringGrid::RestoreColumnOrder() { model_->RestoreColumnOrderCarrying(nullptr); }

void TGridModel::RestoreColumnOrderCarrying(std::vector<int>* carried) {
  q.UnHideColumnsAll();
  if (ColumnOrder()->Count() == 0) {
    q.ResetColumnOrder();
    return;
  }
  // Each move puts one column on its own place for good, so the passes end; the bound only guards a
  // list that names a position twice.
  const int limit = q.ColCount() * q.ColCount() + 1;
  bool moved = true;
  for (int pass = 0; moved && pass < limit; ++pass) {
    moved = false;
    for (int col = 0; col < q.ColCount() && col < ColumnOrder()->Count(); ++col) {
      const int target = ColumnOrder()->GetItem(col);
      if (target >= 0 && target < col) {
        q.MoveColumn(col, target);
        // Every column is shown here: the positions moved are the real ones.
        if (carried != nullptr && col < static_cast<int>(carried->size())) {
          std::rotate(carried->begin() + target, carried->begin() + col, carried->begin() + col + 1);
        }
        moved = true;
      }
    }
  }
}

}  // namespace ui
