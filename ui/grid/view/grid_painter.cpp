// The painting part's life: made by the grid's constructor, freed after the grid's destructor ran.
#include "ui/grid/view/grid_painter.h"

#include "framework/graphics/bitmap.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/background.h"
#include "ui/grid/view/focus_helper.h"

namespace ui {

TGridPainter::TGridPainter(TVxStringGrid& grid) : q(grid) {
  // No face colours applied yet.
  faceColors_.NormalFill = kColorNotSet;
}

TGridPainter::~TGridPainter() = default;

TGridPainter* MakeGridPainter(TVxStringGrid& grid) { return new TGridPainter(grid); }

void TGridPainterDelete::operator()(TGridPainter* painter) const { delete painter; }

}  // namespace ui
