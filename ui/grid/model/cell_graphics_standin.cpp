// Until cell graphics exist: a cell's graphic is the cell graphic its properties hold, and nothing holds
// a scroll-bar range.
#include "ui/grid/model/string_grid.h"

namespace ui {

TCellType TVxStringGrid::GetCellType(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  return graphic != nullptr ? graphic->CellType : ctEmpty;
}
TCellGraphic* TVxStringGrid::GetCellGraphic(int col, int row) {
  return dynamic_cast<TCellGraphic*>(GetCellGraphicObject(col, row));
}
void TVxStringGrid::SetScrollBarRange(int, int, TScrollBarRange) {}

}  // namespace ui
