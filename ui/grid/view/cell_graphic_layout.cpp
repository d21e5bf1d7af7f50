// Where a cell's graphic goes and how much room it takes, by the graphic's kind; whether the cell's text is
// drawn beside it; and the graphic's placement as the painter makes it, for the painter and the hit tests.
#include "framework/graphics/graphic.h"
#include "framework/graphics/image_list.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/model/grid_cell_draw.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

// A node row's glyph in column 0 takes 12 pixels per level and 4 more.
constexpr int kNodeLevelWidth = 12;
constexpr int kNodeBoxRoom = 4;

// A missing graphic, or content of another type that the cast turned into null, takes no room.
void SizeOf(const fw::TGraphic* graphic, int& width, int& height) {
  width = graphic != nullptr ? graphic->Width() : 0;
  height = graphic != nullptr ? graphic->Height() : 0;
}

}  // namespace

// Expects a real column. Without a graphic it returns null with drawText true and a size of 0, and
// leaves both alignments untouched, so callers have to initialise them. A size of 0 with a graphic
// means the kind has no size of its own.
TCellGraphic* TVxStringGrid::GetCellGraphicLayout(int realCol, int row, TCellVAlign& vAlign, TCellHAlign& hAlign,
                                                  bool& drawText, int& height, int& width) {
  drawText = true;
  height = 0;
  width = 0;
  TCellGraphic* graphic = GetCellGraphic(realCol, row);
  if (graphic == nullptr) return nullptr;
  vAlign = graphic->CellVAlign;
  hAlign = graphic->CellHAlign;
  const int checkSize = ControlLook()->CheckSize();
  switch (graphic->CellType) {
    case ctBitmap:
      SizeOf(graphic->CellContent.As<fw::TGraphic>(), width, height);
      break;
    case ctIcon:
      SizeOf(graphic->CellIconContent.As<fw::TGraphic>(), width, height);
      break;
    case ctImageList:
    case ctDataImage:
      if (fw::TCustomImageList* list = GetCellImageList(realCol, row); list != nullptr) {
        width = list->Width();
        height = list->Height();
        // Only with an image list does the image replace the number; without one the cell still
        // shows its text.
        if (graphic->CellType == ctDataImage) drawText = false;
      }
      break;
    case ctCheckBox:
    case ctTriStateCheckBox:
      width = height = checkSize;
      break;
    // These boxes stand in place of the cell's text, unlike the two kinds above, which are drawn
    // beside it.
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
      width = height = checkSize;
      drawText = false;
      break;
    // These kinds draw over the whole cell area and bring their own text where they have one, so
    // they report no size.
    case ctRotated:
    case ctRadio:
    case ctProgress:
    case ctRangeIndicator:
    case ctXPProgress:
      drawText = false;
      break;
    case ctImages:
      if (fw::TCustomImageList* list = GetCellImageList(realCol, row); list != nullptr) {
        const auto* indices = graphic->CellContent.As<TIntList>();
        const int count = indices != nullptr ? indices->Count() : 0;
        width = graphic->CellBoolean ? count * list->Width() : list->Width();
        height = graphic->CellBoolean ? list->Height() : count * list->Height();
      }
      break;
    case ctPicture:
    case ctFilePicture: {
      // Sized for the whole (merged) cell by the picture's stretch mode and margin.
      const fw::TPoint area = CellSize(RealToDisplCol(realCol), row);
      // CellSize wants a display column, hence the conversion from the real one.
      graphic->GetPictureSize(area.X, area.Y, width, height);
      break;
    }
    case ctButton:
    case ctBitButton:
      // The button's size is packed, width in the low word and height in the high one: 0x00140050
      // is 80 by 20.
      width = graphic->CellIndex & 0xFFFF;
      height = (graphic->CellIndex >> 16) & 0xFFFF;
      break;
    case ctProgressPie:
      // Has to equal kPieSize, with which the pie is drawn.
      width = height = 20;
      break;
    case ctInterface:
      if (auto* drawer = dynamic_cast<IGridCellDraw*>(graphic->CellContent.Object()); drawer != nullptr) {
        width = drawer->GetWidth();
        height = drawer->GetHeight();
      }
      break;
    case ctRadioButton:
      // The 4 pixels are room around the button, which MeasureScreenGraphic leaves out again.
      width = height = ControlLook()->RadioSize() + 4;
      break;
    case ctShape:
      // A square as high as the row without its margins: a row of 22 with a margin of 2 gives 18.
      width = height = RowHeights(row) - 2 * CellMargin().Y;
      break;
    case ctRating:
      width = RatingStarsWidth(graphic->CellAngle);
      height = 16;
      drawText = false;
      break;
    default:
      break;
  }
  return graphic;
}

// Adds the room of the node glyph, which the grid's own layout does not know: level 2 takes 2 * 12
// + 4 = 28 pixels. This replaces the width even where the cell has no graphic and null is
// returned.
TCellGraphic* TGridPainter::GetPaintedGraphicLayout(TRealCol realCol, TDisplRow row, TCellVAlign& vAlign,
                                                    TCellHAlign& hAlign, bool& drawText, int& height, int& width) {
  TCellGraphic* graphic = q.GetCellGraphicLayout(realCol.Index(), row.Index(), vAlign, hAlign, drawText, height, width);
  if (realCol == TRealCol{0} && q.RowIsNode(row.Index())) {
    width = q.GetNodeLevel(row.Index()) * kNodeLevelWidth + kNodeBoxRoom;
  }
  return graphic;
}

// Gathers what PlaceCellGraphic needs, the same way for the painter and the hit tests. The
// vertical alignment is the caller's, so the layout's own goes into layoutV and is dropped, while
// the horizontal one is taken from the layout.
TGraphicPlacementInput TGridPainter::GraphicPlacementInput(TRealCol realCol, TDisplRow row, const fw::TRect& cell,
                                                           TCellVAlign vAlign, int textWidth) {
  TGraphicPlacementInput in;
  in.cell = cell;
  in.margin = q.CellMargin();
  in.vAlign = vAlign;
  in.textWidth = textWidth;
  TCellVAlign layoutV = vaTop;
  bool drawText = true;
  const TCellGraphic* graphic =
      q.GetCellGraphicLayout(realCol.Index(), row.Index(), layoutV, in.hAlign, drawText, in.height, in.width);
  if (graphic != nullptr) {
    in.type = graphic->CellType;
    // Copied for each kind, but it is a number of stars only for a rating.
    in.ratingStars = graphic->CellAngle;
  }
  const int alignment = q.GetCellAlignment(realCol.Index(), row.Index());
  in.textH = static_cast<fw::TAlignment>(alignment & 0xFF);
  in.textV = static_cast<TVAlignment>((alignment >> 8) & 0xFF);
  in.gridV = q.VAlignment;
  in.radioSize = q.ControlLook()->RadioSize();
  return in;
}

// Repeats the painter's steps without drawing: base cell, graphic area, text width, placement. A
// change to how the painter derives one of these has to be made here too, or clicks miss the
// graphic. A cell without a graphic gives an empty placement.
TGraphicPlacement TVxStringGrid::PlacedCellGraphic(TDisplCol col, TDisplRow row) {
  // The area is painted from its base cell, at the first column of it that shows.
  const fw::TPoint base = ShownBaseCellOf(col, row);
  const TDisplCol baseCol{base.X};
  const TDisplRow baseRow{base.Y};
  const TRealCol realCol = RealOf(baseCol);
  TCellVAlign vAlign = vaTop;
  TCellHAlign hAlign = haLeft;
  bool drawText = true;
  int height = 0;
  int width = 0;
  // Only the vertical alignment and drawText are used from this call; GraphicPlacementInput reads
  // the rest again.
  if (GetCellGraphicLayout(realCol.Index(), baseRow.Index(), vAlign, hAlign, drawText, height, width) == nullptr) {
    return TGraphicPlacement{};
  }
  const fw::TRect area = painter_->GraphicArea(baseCol, realCol, baseRow, painter_->ShownContentRect(base));
  // The text the text step draws before the graphic, measured as its extent is.
  int textWidth = 0;
  const std::string text = GetCellEx(realCol.Index(), baseRow.Index());
  if (drawText && !text.empty()) {
    fw::TPoint extent{0, 0};
    GetCellTextExtent(realCol.Index(), baseRow.Index(), extent, false, false);
    // An HTML text's extent has the 2 pixels the text step adds already.
    const int added = CellTextType(text, EnableHTML) == kCellHTML ? 0 : 2;
    // An extent of 40 counts as 42 for plain text and stays 40 for HTML; a text without width adds
    // nothing.
    textWidth = extent.X > 0 ? extent.X + added : 0;
  }
  return PlaceCellGraphic(painter_->GraphicPlacementInput(realCol, baseRow, area, vAlign, textWidth));
}

}  // namespace ui
