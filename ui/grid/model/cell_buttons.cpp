// TVxStringGrid: push and expand buttons, in-cell scroll bars and the events of ratings and pickers.
#include "framework/rtl/arith.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The answer of both rectangle getters below when the cell has nothing to place: zero width and
// height, so callers need no separate flag.
constexpr fw::TRect kNoRect{0, 0, 0, 0};

}  // namespace

// ---- Push and expand buttons -----------------------------------------------------------------------------

void TVxStringGrid::SetButtonDown(int displayCol, int row, bool down) {
  // Graphics are looked up by real column, while RepaintCell below takes the display column, so
  // the two must not be swapped once columns are hidden or moved.
  TCellGraphic* graphic = GetCellGraphic(DisplToRealCol(displayCol), row);
  // A node's CellBoolean is left untouched, and nothing is repainted for it.
  if (graphic == nullptr || graphic->CellType == ctNode) return;
  graphic->CellBoolean = down;
  RepaintCell(displayCol, row);
}

fw::TRect TVxStringGrid::GetCellGraphicRect(int displayCol, int row) {
  const TCellGraphic* graphic = GetCellGraphic(DisplToRealCol(displayCol), row);
  if (graphic == nullptr) return kNoRect;
  // A push button's face where the painter draws it (and records it in CellValue), by the same placement.
  if (graphic->CellType == ctButton || graphic->CellType == ctBitButton) {
    return PlacedCellGraphic(TDisplCol{displayCol}, TDisplRow{row}).hit;
  }
  const fw::TRect cell = CellRectEx(displayCol, row);
  // For the other kinds CellValue packs the offset from the cell's corner, x in the low 16 bits
  // and y in the high 16, and CellIndex packs width and height the same way. CellValue 196613 (3 *
  // 65536 + 5) gives Left + 5 and Top + 3; CellIndex 1048596 (16 * 65536 + 20) gives 20 wide and
  // 16 high.
  const auto offset = static_cast<std::uint32_t>(fw::Round(graphic->CellValue));
  fw::TRect r;
  r.Left = cell.Left + static_cast<int>(offset & 0xFFFFu);
  r.Top = cell.Top + static_cast<int>((offset >> 16) & 0xFFFFu);
  r.Right = r.Left + (graphic->CellIndex & 0xFFFF);
  r.Bottom = r.Top + ((graphic->CellIndex >> 16) & 0xFFFF);
  // Full alignment overrides the packed numbers on its own axis only; the other axis keeps its
  // offset and size.
  if (graphic->CellVAlign == vaFull) {
    r.Top = cell.Top;
    r.Bottom = cell.Bottom;
  }
  if (graphic->CellHAlign == haFull) {
    r.Left = cell.Left;
    r.Right = cell.Right;
  }
  return r;
}

fw::TRect TVxStringGrid::GetExpandRect(int col, int row) {
  if (!IsExpand(col, row)) return kNoRect;
  // The face the painter draws at the top right of the base cell's area, by the same placement.
  const fw::TPoint base = BaseCellOf(col, row);
  return PlacedCellGraphic(DisplOf(TRealCol{base.X}), TDisplRow{base.Y}).hit;
}

// Flips the flag on the base cell, so every cell of a merged area shares one state, and returns
// the new state. False therefore means either just collapsed or nothing to toggle. Row height and
// repainting are left to the caller.
bool TVxStringGrid::ToggleExpand(int col, int row) {
  if (col < 0 || row < 0) return false;
  const fw::TPoint base = BaseCellOf(col, row);
  TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  if (graphic == nullptr) return false;
  const bool expanded = !graphic->CellVariantValue.AsBoolean();
  graphic->CellVariantValue = expanded;
  return expanded;
}

// Both heights sit in the base cell's graphic: with CellIndex 24 and CellAngle 120, expanded gives
// 120 and collapsed 24.
int TVxStringGrid::GetExpandHeight(int col, int row, bool expanded) {
  const fw::TPoint base = BaseCellOf(col, row);
  const TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  if (graphic == nullptr) return DefaultRowHeight();
  return expanded ? graphic->CellAngle : graphic->CellIndex;
}

// ---- In-cell scroll bars ---------------------------------------------------------------------------------

void TVxStringGrid::SetScrollBarPosition(int col, int row, int position) {
  // This test has to come first, as the graphic is dereferenced below without a null check.
  if (!IsScrollBarCell(col, row)) return;
  const fw::TPoint base = BaseCellOf(col, row);
  GetCellGraphic(base.X, base.Y)->CellIndex = position;
  // The base column is a real one and must be converted for the repaint.
  RepaintCell(RealToDisplCol(base.X), base.Y);
}

// Returns -1 for a cell without a scroll bar.
int TVxStringGrid::GetScrollBarPosition(int col, int row) {
  if (!IsScrollBarCell(col, row)) return -1;
  const fw::TPoint base = BaseCellOf(col, row);
  return GetCellGraphic(base.X, base.Y)->CellIndex;
}

// Stores the limits only: the position in CellIndex is not moved into the new range, and no
// repaint is requested.
void TVxStringGrid::SetScrollBarRange(int col, int row, TScrollBarRange range) {
  if (!IsScrollBarCell(col, row)) return;
  const fw::TPoint base = BaseCellOf(col, row);
  TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  graphic->CellAngle = range.Minimum;
  graphic->CellErrFrom = range.Maximum;
}

TScrollBarRange TVxStringGrid::GetScrollBarRange(int col, int row) {
  if (!IsScrollBarCell(col, row)) return TScrollBarRange{-1, -1};
  const fw::TPoint base = BaseCellOf(col, row);
  const TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  return TScrollBarRange{graphic->CellAngle, graphic->CellErrFrom};
}

// ---- Events of cell objects ------------------------------------------------------------------------------

bool TVxStringGrid::RatingChange(int col, int row, double& newRate) {
  // Starts true, so the new rating stands unless a handler clears it.
  bool allow = true;
  FireEvent(StateBefore(), OnRatingChange, this, col, row, newRate, allow);
  return allow;
}

void TVxStringGrid::ColorSelect() {
  // Tested first so that the editor is not even asked for when nobody listens.
  if (!OnColorSelect) return;
  // Without a colour editor (no creator registered) nothing was chosen to report.
  TVxColorPickerDropDown* editor = GetColorDropDownEditor();
  if (editor == nullptr) return;
  std::string text;
  editor->GetColorText(text);
  FireEvent(Completed(), OnColorSelect, this, GetRealCol(), Row(), editor->SelectedColor(), text);
}

void TVxStringGrid::ImageSelect() {
  if (!OnImageSelect) return;
  TVxImagePickerDropDown* editor = GetImageDropDownEditor();
  if (editor == nullptr) return;
  FireEvent(Completed(), OnImageSelect, this, GetRealCol(), Row(), editor->ItemIndex());
}

}  // namespace ui
