// Until the editor controls' write-back exists: storing a shown editor's value writes and announces
// nothing (the editor simply counts as written back).
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::StoreCellEditorValue(int, int) {
  nonTextEditing_ = false;
  donePending_ = false;
}

}  // namespace ui
