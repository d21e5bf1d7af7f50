// The column-order list: which column each real position held when the list was last filled, kept up to
// date by every column move, and the columns put back into that order. The list covers every real column,
// hidden ones too: a move addresses it by real position.
#include <algorithm>
#include <vector>

#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

TIntList* TVxStringGrid::ColumnOrder() { return model_->ColumnOrderSlot().get(); }

void TVxStringGrid::ResetColumnOrder() {
  ColumnOrder()->Clear();
  for (int col = 0; col < GetColCountEx(); ++col) ColumnOrder()->Add(col);
}

void TVxStringGrid::CompleteColumnOrder() {
  for (int col = ColumnOrder()->Count(); col < GetColCountEx(); ++col) ColumnOrder()->Add(col);
}

void TVxStringGrid::RestoreColumnOrder() { RestoreColumnOrderCarrying(nullptr); }

void TVxStringGrid::RestoreColumnOrderCarrying(std::vector<int>* carried) {
  UnHideColumnsAll();
  if (ColumnOrder()->Count() == 0) {
    ResetColumnOrder();
    return;
  }
  // Each move puts one column on its own place for good, so the passes end; the bound only guards a
  // list that names a position twice.
  const int limit = ColCount() * ColCount() + 1;
  bool moved = true;
  for (int pass = 0; moved && pass < limit; ++pass) {
    moved = false;
    for (int col = 0; col < ColCount() && col < ColumnOrder()->Count(); ++col) {
      const int target = ColumnOrder()->GetItem(col);
      if (target >= 0 && target < col) {
        MoveColumn(col, target);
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
