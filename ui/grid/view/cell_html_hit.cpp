// What lies under a client point of an HTML cell: the link, or the form control, that a press acts on and
// the hover underlines. The text is laid out where the painter lays it out, in the rectangle the content
// steps leave it (the painter's own walk, see view/cell_text_place.cpp) and with the painter's layout settings,
// so that a link is found exactly where it is drawn: beside the cell's graphic, right of a row indicator, left
// of a sort indicator or filter button, in a merged area and moved up by a scrolled cell's position.
#include <windows.h>

#include "framework/graphics/bitmap.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

bool TVxStringGrid::HitTestCellHTML(TDisplCol col, TDisplRow row, const std::string& text, int X, int Y,
                                    THTMLTextParams& params) {
  TGridPainter& painter = Painter();
  const TGridPainter::TCellTextPlace place = painter.CellTextPlace(col, row);
  // A cell whose graphic takes the text's place shows no text to hit. A check box or radio button stands where
  // the text's alignment puts it, drawn over the start of a left-aligned text: a point on it is the box's.
  if (!place.drawn) return false;
  const int realCol = place.realCol.Index();
  const TCellGraphic* graphic = GetCellGraphic(realCol, place.row.Index());
  if (graphic != nullptr && (HasCheckBox(realCol, place.row.Index()) || graphic->CellType == ctRadioButton) &&
      PlacedCellGraphic(col, row).hit.Contains(fw::TPoint{X, Y})) {
    return false;
  }

  // Laid out off screen in the cell's font as painted, so the grid's canvas is left as it is between paints.
  fw::TBitmap scratch;
  scratch.SetWidth(1);
  scratch.SetHeight(1);
  fw::TCanvas* canvas = scratch.Canvas();
  ApplyCellFont(realCol, place.col.Index(), canvas->Brush(), canvas->Font(), place.row.Index());
  canvas->Font()->SetSize(canvas->Font()->Size() + painter_->ZoomLevel());
  params.Text = text;
  params.Bounds = place.html;
  painter.CellHTMLLayout(place.realCol, place.row, params);
  params.HitX = X;
  params.HitY = Y;
  params.HitTestOnly = true;
  params.HoverBackColor = fw::clNone;
  params.HoverTextColor = fw::clNone;
  params.LinkColor = URLColor;
  return DrawHTMLText(canvas, params);
}

}  // namespace ui
