/*
 * Fills the grid's list editors from one fixed array of row texts and tests a cell's text against
 * that same array, so filling and checking cannot drift apart.
 */
#include "tests/ui_grid_scenarios/scenario_list_rows.h"

#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/string_grid.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

namespace ui::scenarios {

bool IsListRow(const std::string& text) {
  for (const char* row : kListRows) {
    // Compares the whole text, case included: "Banana" matches, "banana" or "Ban" does not.
    if (text == row) return true;
  }
  return false;
}

// Nothing is cleared first, so a second call on the same grid appends the rows again.
void GiveListRows(TVxStringGrid& grid) {
  for (const std::string row : kListRows) {
    grid.GetComboEditor()->Items()->Add(row);
    // Widens char by char, which holds only while the rows are plain ASCII.
    grid.GetUniComboEditor()->Items()->Add(std::wstring(row.begin(), row.end()));
    grid.GetDetailPickerDropDownEditor()->Items()->Add()->SetCaption(row);
  }
  // The lists of rows: one column, the one their look-up reads.
  TVxMultiColumnDropDown* multiColumn = grid.GetGridDropDownEditor();
  multiColumn->Columns()->Add();
  multiColumn->SetLookupColumn(0);
  for (const char* row : kListRows) multiColumn->Items()->Add()->Text()->Add(row);
  // If the cast gives null, this editor silently gets no rows.
  if (auto* rows = dynamic_cast<TCustomVxGridDropDown*>(grid.GetVxGridDropDownEditor())) {
    rows->Columns()->Add();
    rows->SetLookupColumn(0);
    for (const char* row : kListRows) rows->Items()->Add()->Text()->Add(row);
  }
}

}  // namespace ui::scenarios
