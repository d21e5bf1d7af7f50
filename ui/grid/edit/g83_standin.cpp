// Until the edit cycle's own work lands: putting the value from before an edit back, and the relay of a
// check box's click.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::RestoreEditOriginal() {
  SetCellEx(GetRealCol(), Row(), ValueBeforeEdit());
  SetCellEx(GetRealCol(), Row(), GetCellEx(GetRealCol(), Row()));
}

void TVxStringGrid::CheckBoxClick(int, int, bool) {}

}  // namespace ui
