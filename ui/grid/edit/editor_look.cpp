// The colour and font a cell editor takes: the cell painter's resolved visuals for the shown cell, left
// in the grid canvas's brush and font.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

fw::TColor TGridEditing::ResolveEditorLook(TDisplCol col, TDisplRow row) {
  TCellVisuals v{TCellGradientDirection{}, false, TVAlignment{}, fw::TAlignment{},
                 kColorNotSet, kColorNotSet, kColorNotSet};
  fw::TGridDrawState state;
  fw::TCanvas* canvas = q.Canvas();
  // The painter's resolve maps its display column to the real one for the cell-store reads.
  q.ResolveCellVisuals({.Col = col.Index(), .Row = row.Index(), .WithSelection = false, .Font = canvas->Font(),
                        .Brush = canvas->Brush(), .Visuals = &v, .State = &state});
  return canvas->Brush()->Color();
}

}  // namespace ui
