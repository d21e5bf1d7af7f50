// Until the mouse-button work and the write-back land: the unit editor's relay and the Escape restore.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::UnitChanged(fw::TObject* Sender, const std::string& NewUnit) {
  if (OnUnitChanged) OnUnitChanged(Sender, GetRealCol(), Row(), NewUnit);
}

void TVxStringGrid::RestoreEditOriginal() {
  const int col = GetRealCol();
  SetCellEx(col, Row(), valueBeforeEdit_);
  SetCellEx(col, Row(), GetCellEx(col, Row()));
}

}  // namespace ui
