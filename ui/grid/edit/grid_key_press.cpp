// The grid's handling of typed characters that no editor takes: Escape puts back the value from before
// the edit, Enter advances to the next cell, and typing into a read-only sorted grid jumps to the first row
// whose sort-column text starts with what was typed.
#include <windows.h>

#include <cctype>

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

void TVxStringGrid::KeyPress(char& Key) {
  if (Key == VK_ESCAPE) {
    if (Options().Contains(fw::goEditing) && edit_->ValidatePending()) RestoreEditOriginal();
    FireEvent(Completed(), OnKeyPress, this, Key);
    return;
  }
  const int realCol = GetRealCol();
  if (Key == VK_RETURN && !Navigation()->AdvanceOnEnter() && !CanEditCell(realCol, Row())) {
    FireEvent(Completed(), OnKeyPress, this, Key);
    Key = 0;
    return;
  }
  const bool gridFocused = HandleAllocated() && GetFocus() == Handle();
  if (Key == VK_RETURN && (!gridFocused || IsControlCell(realCol, Row()))) {
    AdvanceEdit(Col(), Row(), false, true, true, false, edit_->NonTextEditing());
    if (!Navigation()->AdvanceAutoEdit()) {
      FireEvent(Completed(), OnKeyPress, this, Key);
    } else if (IsControlCell(GetRealCol(), Row())) {
      FireEvent(Completed(), OnKeyPress, this, Key);
      if (Navigation()->AdvanceOnEnter()) ShowCellEdit();
    }
    Key = 0;
    return;
  }
  if (!Options().Contains(fw::goEditing) && Navigation()->AutoGotoWhenSorted()) {
    std::string wanted = edit_->TypeLookup(Key, Navigation()->AutoGotoIncremental());
    for (char& c : wanted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const int found = SearchSortColumn(wanted);
    if (found < 0) {
      edit_->ForgetLookupText();
    } else {
      SetRow(found);
    }
  }
  TBaseGrid::KeyPress(Key);
}

}  // namespace ui
