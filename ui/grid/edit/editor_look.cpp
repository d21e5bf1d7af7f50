// The colour and font a cell editor takes: the cell painter's resolved visuals for the shown cell, left
// in the grid canvas's brush and font.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

fw::TColor TGridEditing::ResolveEditorLook(TDisplCol col, TDisplRow row) {
  TCellGradientDirection gradientDirection{};
  bool wordWrap = false;
  TVAlignment vAlign{};
  fw::TAlignment hAlign{};
  fw::TColor colorMirrorTo = kColorNotSet;
  fw::TColor colorMirror = kColorNotSet;
  fw::TColor colorTo = kColorNotSet;
  fw::TGridDrawState state;
  fw::TCanvas* canvas = q.Canvas();
  // The painter's resolve maps its display column to the real one for the cell-store reads.
  q.ResolveCellVisuals(col.Index(), row.Index(), gradientDirection, wordWrap, vAlign, hAlign, canvas->Font(),
                       colorMirrorTo, colorMirror, colorTo, canvas->Brush(), true, false, false, state);
  return canvas->Brush()->Color();
}

}  // namespace ui
