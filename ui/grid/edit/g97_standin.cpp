// Until the mouse-button work lands: the unit editor's relay.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::UnitChanged(fw::TObject* Sender, const std::string& NewUnit) {
  if (OnUnitChanged) OnUnitChanged(Sender, GetRealCol(), Row(), NewUnit);
}

}  // namespace ui
