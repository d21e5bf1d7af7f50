// The backgrounds of fixed cells in the gradient looks: the active-cell header, the look's gradient, and the hover,
// pressed and drop-down-button gradients under the mouse.
#include "framework/graphics/canvas.h"
#include "ui/foundation/draw_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

// The drop-down button of a pressed fixed cell.
constexpr int kFixedDropDownWidth = 16;

}  // namespace

// The header cell of the sorted column in the last fixed row, right of the fixed columns unless those sort too.
bool TGridPainter::SortHeaderCell(TDisplCol col, TRealCol realCol, TDisplRow row) {
  const TSortSettings* sort = q.SortSettings();
  // The sorted column is matched by its real index, but its place among the fixed columns is
  // judged by the displayed one. An unset header colour switches the sort look off. With two fixed
  // rows only row 1 qualifies.
  return sort->Column != -1 && sort->HeaderColor() != kColorNotSet && realCol == TRealCol{sort->Column} &&
         row == TDisplRow{q.TBaseGrid::FixedRows() - 1} && (col.Index() >= q.FixedCols() || sort->FixedCols);
}

// While a column is being moved, the column it came from counts as hovered, whatever cell the
// mouse is over now. Otherwise both column and row must match the noted cell.
bool TGridPainter::FixedCellHovered(TDisplCol col, TDisplRow row) {
  if (!q.IsHoverFixedCell(col.Index(), row.Index())) return false;
  if (q.GridState() == fw::gsColMoving) return col == mouse_.MoveFromCol;
  return TDisplCol{mouse_.HoveredFixedCell.X} == col && TDisplRow{mouse_.HoveredFixedCell.Y} == row;
}

bool TGridPainter::FixedDropDownButtonShown(TRealCol realCol) {
  return q.ControlLook()->FixedDropDownButton() && q.CanShowFixedDropDown(realCol);
}

// Gives the room PaintFixedCellBackground leaves in its r, without painting. Both must apply the
// same changes, or contents would be placed beside the painted background. A hovered cell with a
// drop-down button and a right edge of 100 ends at 84.
fw::TRect TGridPainter::FixedCellRoom(TDisplCol col, TRealCol realCol, TDisplRow row, fw::TRect r) {
  if (!FixedCellHovered(col, row)) return r;
  r.Bottom += 1;
  if (FixedDropDownButtonShown(realCol)) r.Right -= kFixedDropDownWidth;
  return r;
}

// On return r is the room left for the cell's contents: unchanged for a cell not hovered,
// otherwise one pixel taller and, with a drop-down button, narrower by the button. For a cell not
// hovered the active-cell colours win over the sort colours, and those over the look's gradient.
void TGridPainter::PaintFixedCellBackground(fw::TCanvas* canvas, TDisplCol col, TRealCol realCol, TDisplRow row,
                                             fw::TRect& r, fw::TColor colorTo, fw::TColor colorMirror,
                                             fw::TColor colorMirrorTo) {
  const TFixedCellColors& set = q.FixedCellColors();
  if (!FixedCellHovered(col, row)) {
    // Only the fixed column and fixed row next to the data mark the current cell. With two fixed
    // columns that is column 1. The checks for more than zero keep the index from becoming -1.
    const bool rowHeader = q.FixedCols() > 0 && row == TDisplRow{q.Row()} && col == TDisplCol{q.FixedCols() - 1};
    const bool colHeader = q.TBaseGrid::FixedRows() > 0 && col == q.CurrentDisplCol() &&
                           row == TDisplRow{q.TBaseGrid::FixedRows() - 1};
    if (q.ActiveCellShow && (rowHeader || colHeader)) {
      DrawMirrorGradient(canvas, r, q.ActiveCellColor, q.ActiveCellColorTo, kColorNotSet, kColorNotSet, true,
                         kColorNotSet, false, true);
    } else if (SortHeaderCell(col, realCol, row)) {
      const TSortSettings* sort = q.SortSettings();
      DrawMirrorGradient(canvas, r, sort->HeaderColor(), sort->HeaderColorTo(), sort->HeaderMirrorColor(),
                         sort->HeaderMirrorColorTo(), true, kColorNotSet, true, true);
    } else if (!q.Flat) {
      // The gradient starts from the brush's current colour, so the caller must set that before
      // calling. A flat grid gets no gradient here.
      DrawMirrorGradient(canvas, r, canvas->Brush()->Color(), colorTo, colorMirror, colorMirrorTo, true,
                         q.Look() == glVista ? fw::clWhite : kColorNotSet, true, true);
    }
    return;
  }

  r.Bottom += 1;
  const bool moving = q.GridState() == fw::gsColMoving;
  // The background is split into two parts only during a press; a merely hovered cell has one
  // gradient under both.
  const bool dropDown =
      mouse_.FixedCellPressed && !moving && q.ControlLook()->FixedDropDownButton() && q.CanShowFixedDropDown(realCol);
  const auto hover = [&](const fw::TRect& part) {
    DrawMirrorGradient(canvas, part, set.HoverFrom, set.HoverTo, set.HoverMirrorFrom, set.HoverMirrorTo, true,
                       set.HoverBorder, false, true);
  };
  const auto pressed = [&](const fw::TRect& part) {
    DrawMirrorGradient(canvas, part, set.DownFrom, set.DownTo, set.DownMirrorFrom, set.DownMirrorTo, true,
                       set.DownBorder, false, true);
  };
  // A cell whose column is being moved keeps the hover colours, although the mouse button is down.
  if (!mouse_.FixedCellPressed || moving) {
    hover(r);
  } else if (dropDown) {
    // The two parts share an edge without overlapping: for a cell from 0 to 100 the button covers
    // 84 to 100 and the rest 0 to 84. Whichever was pressed gets the pressed colours, the other
    // the hover ones.
    const fw::TRect button{r.Right - kFixedDropDownWidth, r.Top, r.Right, r.Bottom};
    const fw::TRect rest{r.Left, r.Top, r.Right - kFixedDropDownWidth, r.Bottom};
    if (mouse_.FixedDropDownPressed) {
      pressed(button);
      hover(rest);
    } else {
      pressed(rest);
      hover(button);
    }
  } else {
    pressed(r);
  }
  // The divider and triangle come after the gradients, which would cover them. The triangle's x
  // lies 8 pixels from the right edge, the middle of the 16 pixel button.
  if (FixedDropDownButtonShown(realCol)) {
    canvas->Pen()->SetColor(mouse_.FixedCellPressed && !moving ? set.DownBorder : set.HoverBorder);
    canvas->MoveTo(r.Right - kFixedDropDownWidth, r.Top);
    canvas->LineTo(r.Right - kFixedDropDownWidth, r.Bottom);
    DrawSmallTriangle(canvas, r.Right - 8, r.Top + 8, fw::clBlack);
    // Taken off last, since the divider and triangle are placed from the full right edge.
    r.Right -= kFixedDropDownWidth;
  }
}

}  // namespace ui
