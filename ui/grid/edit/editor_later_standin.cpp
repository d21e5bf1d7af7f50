// Until the editor controls' write-back and the focus window exist: storing a shown editor's value
// writes only the kinds whose controls are there and announces the end of their edit; there is no focus
// window to hide.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::StoreCellEditorValue(int ACol, int ARow) {
  nonTextEditing_ = false;
  const int realCol = DisplToRealCol(ACol);
  typedChar_ = 0;
  StoreButtonKindEditorValue(realCol, ARow);
  if (currentEditor_ != edNormal && donePending_) NotifyEditingDone(realCol, ARow);
  donePending_ = false;
}

void TVxStringGrid::HideFocusWindow() {}

}  // namespace ui
