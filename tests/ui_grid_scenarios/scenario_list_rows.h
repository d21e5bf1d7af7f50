// The rows the program gives the grid's list editors (the combo boxes, the multi-column and grid drop-downs, the
// detail list), so that a cycle picks, looks up and types a row's text in them as a user does on a form.
#pragma once

#include <iterator>
#include <string>

#include "ui/grid/core/editor_type.h"

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

inline constexpr const char* kListRows[] = {"Apple", "Apricot", "Banana", "Cherry"};
// The row a cycle types into a list editor: its whole text, which every look-up and completion keeps.
inline constexpr const char* kTypedListRow = "Banana";

// The list editors that carry the rows.
inline constexpr bool CarriesListRows(TEditorType kind) {
  return kind == edComboEdit || kind == edComboList || kind == edUniComboEdit || kind == edUniComboList ||
         kind == edGridDropDown || kind == edVxGridDropDown || kind == edDetailDropDown;
}

// The text (a cell's, in its plain form) is one of the rows.
bool IsListRow(const std::string& text);

// Fills the list editors of the grid with the rows, as a program does once before the user edits.
void GiveListRows(TVxStringGrid& grid);

}  // namespace ui::scenarios
