// Until the editor controls' write-back and the focus window exist: storing a shown editor's value
// writes and announces nothing (the editor simply counts as written back), and there is no focus window
// to hide.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::StoreCellEditorValue(int, int) {
  nonTextEditing_ = false;
  donePending_ = false;
}

void TVxStringGrid::HideFocusWindow() {}

}  // namespace ui
