/*
 * Copies a cell's settings, finds the base of a merged area and asks for repaints. The setters
 * store the value first and then invalidate the cell's area in the owner grid, while the plain
 * fields are written with no repaint. Assign goes through three of these setters, so one copy
 * invalidates the area three times.
 */
#include "ui/grid/core/cell_properties.h"

#include "ui/grid/core/base_grid.h"

namespace ui {

TCellProperties::TCellProperties(TBaseGrid* owner, int col, int row)
    : OwnerGrid(owner), OwnerCol(col), OwnerRow(row), wordWrap_(owner == nullptr || owner->WordWrap()) {}

void TCellProperties::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TCellProperties*>(Source);
  if (source == nullptr) {
    fw::TPersistent::Assign(Source);
    return;
  }
  // The position is copied but OwnerGrid is not, so the repaints below land on the source's column
  // and row in this object's own grid.
  OwnerCol = source->OwnerCol;
  OwnerRow = source->OwnerRow;
  // The merge fields go together and first: the setters below repaint the cell's area, which must never
  // see a covered cell with a base cell's spans (or the reverse).
  CellSpanY = source->CellSpanY;
  CellSpanX = source->CellSpanX;
  IsBaseCell = source->IsBaseCell;
  CellObject = source->CellObject;
  BrushStyle = source->BrushStyle;
  SetBrushColor(source->BrushColor());
  FontSize = source->FontSize;
  FontColor = source->FontColor;
  FontStyle = source->FontStyle;
  BorderWidth = source->BorderWidth;
  BorderColor = source->BorderColor;
  Alignment = source->Alignment;
  SetVAlignment(source->VAlignment());
  SetWordWrap(source->WordWrap());
  Editor = source->Editor;
  FontName = source->FontName;
  ReadOnly = source->ReadOnly;
  Control = source->Control;
}

fw::TPoint TCellProperties::BaseCellFromSpans(int col, int row) const {
  // Only a covered cell holds distances; a base cell's spans are extents and must not be
  // subtracted. A covered cell at (5, 7) with spans 2 and 1 gives (3, 6).
  if (!IsBaseCell && CellSpanX != -1 && CellSpanY != -1) return fw::TPoint{col - CellSpanX, row - CellSpanY};
  return fw::TPoint{col, row};
}

void TCellProperties::Repaint() {
  if (OwnerGrid != nullptr) OwnerGrid->InvalidateCellArea(OwnerCol, OwnerRow);
}

void TCellProperties::SetBrushColor(fw::TColor value) {
  brushColor_ = value;
  Repaint();
}

void TCellProperties::SetBrushColorTo(fw::TColor value) {
  brushColorTo_ = value;
  Repaint();
}

void TCellProperties::SetVAlignment(TVAlignment value) {
  vAlignment_ = value;
  Repaint();
}

void TCellProperties::SetWordWrap(bool value) {
  wordWrap_ = value;
  Repaint();
}

}  // namespace ui
