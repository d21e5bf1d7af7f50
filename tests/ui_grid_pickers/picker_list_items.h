// The lists of the grid's list editors for an edit test: two captions in the detail list, three fruit in
// the multi-column and the grid drop-downs (one column each).
#pragma once

#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/lists/dropdown_columns.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/grid_pickers/editors/picker_editor_wrappers.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

inline void FillFruit(TDropDownItems* items) {
  for (const char* fruit : {"Cherry", "Apple", "Banana"}) items->Add()->Text()->Add(fruit);
}

inline void FillPickerLists(TVxStringGrid* grid) {
  TVxDetailDropDown* detail = grid->GetDetailPickerDropDownEditor();
  for (const char* caption : {"Alpha", "Beta"}) detail->Items()->Add()->SetCaption(caption);
  TVxMultiColumnDropDown* multiColumn = grid->GetGridDropDownEditor();
  multiColumn->Columns()->Add();
  FillFruit(multiColumn->Items());
  auto* vxGrid = static_cast<TCustomVxGridDropDown*>(grid->GetVxGridDropDownEditor());
  vxGrid->Columns()->Add();
  FillFruit(vxGrid->Items());
}

}  // namespace ui::testing
