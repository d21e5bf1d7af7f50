// TFilterData and its collection (settings/filter_data.h): one filter condition of a column.
#include "ui/grid/settings/filter_data.h"

#include "ui/grid/string_grid.h"

namespace ui {

void TFilterData::Assign(fw::TPersistent* Source) {
  auto* src = dynamic_cast<TFilterData*>(Source);
  if (src == nullptr) return;
  Column = src->Column;
  Condition = src->Condition;
  CaseSensitive = src->CaseSensitive;
  Data = src->Data;
  Prefix = src->Prefix;
  Suffix = src->Suffix;
  Operation = src->Operation;
}

// The grid is passed to the base collection and also kept in grid_, which the repaint after a
// removal uses.
TFilter::TFilter(TVxStringGrid* Grid) : fw::TCollection(fw::ItemClass<TFilterData>(), Grid), grid_(Grid) {}

TFilterData* TFilter::AddCondition() {
  TFilterData* data = Add();
  // Add has already counted the new item, so a count of 1 means it is the first, with no condition
  // before it to combine with.
  data->Operation = Count() == 1 ? foNONE : foAND;
  return data;
}

// A miss appends a condition for the column, so a mere lookup can change the filter; HasFilter
// asks without adding.
TFilterData* TFilter::ColumnCondition(int realCol) {
  for (int i = 0; i < Count(); ++i) {
    if (Items(i)->Column == realCol) return Items(i);
  }
  TFilterData* data = AddCondition();
  data->Column = realCol;
  return data;
}

void TFilter::RemoveColumnConditions(int realCol) {
  const TRealCol col{realCol};
  // Runs backwards because Delete shifts later items down: with columns 2, 2, 5, removing 2
  // deletes index 1, then 0, and skips none.
  for (int i = Count() - 1; i >= 0; --i) {
    if (Items(i)->Column == col.Index()) Delete(i);
  }
  // A hidden column's header shows nowhere.
  if (grid_ != nullptr && !grid_->IsHiddenColumn(col.Index())) grid_->RepaintCell(grid_->DisplOf(col).Index(), 0);
}

bool TFilter::HasFilter(int realCol) const {
  for (int i = 0; i < Count(); ++i) {
    if (Items(i)->Column == realCol) return true;
  }
  return false;
}

}  // namespace ui
