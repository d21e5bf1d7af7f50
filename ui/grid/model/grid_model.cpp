// The model part's life: made by the grid's constructor, freed after the grid's destructor ran.
#include "ui/grid/model/grid_model.h"

#include "ui/grid/string_grid.h"

namespace ui {

TGridModel* MakeGridModel(TVxStringGrid& grid) { return new TGridModel(grid); }

void TGridModelDelete::operator()(TGridModel* model) const { delete model; }

}  // namespace ui
