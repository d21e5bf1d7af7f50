// Until cell graphics exist: a new graphic replaces the cell's own, a removed one is freed.
#include "ui/grid/model/string_grid.h"

namespace ui {

TCellGraphic* TVxStringGrid::CreateCellGraphic(int col, int row) {
  RemoveCellGraphic(col, row);
  auto* graphic = new TCellGraphic;
  SetCellGraphicObject(col, row, graphic);
  return graphic;
}

bool TVxStringGrid::RemoveCellGraphic(int col, int row) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr) return false;
  SetCellGraphicObject(col, row, nullptr);
  graphic->Free();
  return true;
}

bool TVxStringGrid::RemoveCellGraphicOfType(int col, int row, TCellType kind) {
  return GetCellType(col, row) == kind && RemoveCellGraphic(col, row);
}

}  // namespace ui
