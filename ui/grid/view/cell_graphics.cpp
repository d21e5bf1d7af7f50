// TVxStringGrid: a cell's graphic — finding it (the shared row check box in column 0 while rows are
// selected by check box), attaching and removing it, and the room it takes on screen and on paper.
#include <algorithm>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/arith.h"
#include "ui/grid/model/grid_cell_draw.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

bool BesideTextHorizontally(const TCellGraphic* graphic) {
  return graphic->CellHAlign == haBeforeText || graphic->CellHAlign == haAfterText;
}

bool BesideTextVertically(const TCellGraphic* graphic) {
  return graphic->CellVAlign == vaUnderText || graphic->CellVAlign == vaAboveText;
}

int PackedLow(int value) { return value & 0xFFFF; }
int PackedHigh(int value) { return (value >> 16) & 0xFFFF; }

// The square a check box or radio button takes.
int GlyphSide(TControlLook* look, TCellType type) {
  return type == ctRadioButton ? look->RadioSize() : look->CheckSize();
}

// A radio group's items side by side (one line) or stacked (lines at least minLine high).
void RadioGroupSize(fw::TCanvas* canvas, const fw::TStrings* items, bool sideBySide, int minLine, int& width,
                    int& height) {
  const int lineHeight = canvas->TextHeight("gh");
  width = sideBySide ? 0 : 12;
  for (int i = 0; i < items->Count(); ++i) {
    const int itemWidth = canvas->TextWidth(items->Strings(i)) + 12;
    width = sideBySide ? width + itemWidth : std::max(width, itemWidth);
  }
  height = sideBySide ? lineHeight : std::max(minLine, lineHeight) * items->Count();
}

// An image list's images in a row or in a column.
void ImagesSize(const TCellGraphic* graphic, const fw::TCustomImageList* images, int& width, int& height) {
  const auto* indices = graphic->CellContent.As<TIntList>();
  const int count = indices != nullptr ? indices->Count() : 0;
  width = graphic->CellBoolean ? count * images->Width() : images->Width();
  height = graphic->CellBoolean ? images->Height() : count * images->Height();
}

}  // namespace

TCellGraphic* TVxStringGrid::GetCellGraphic(int col, int row) {
  fw::TObject* object = GetCellGraphicObject(col, row);
  auto* graphic = dynamic_cast<TCellGraphic*>(object);
  if (col != 0 || !MouseActions()->HotmailRowSelect()) return graphic;
  if (object != nullptr && graphic == nullptr) return nullptr;

  TCellGraphic* box = painter_->RowCheckBox();
  box->CellType = ctRowCheckBox;
  if (row == 0) {
    const int selected = model_->SelectedRows()->Count();
    const int normalRows = RowCount() - FixedRows();
    box->CellAngle = selected > 0 && selected < normalRows ? 1 : 0;
    box->CellBoolean = selected >= normalRows;
  } else {
    box->CellAngle = 0;
    box->CellBoolean = GetRowSelect(DisplToRealRow(row));
  }
  box->CellTransparent = ControlLook()->ControlStyle() == TControlStyle::csFlat;
  return box;
}

TCellType TVxStringGrid::GetCellType(int col, int row) {
  if (col < 0 || row < 0) return ctEmpty;
  fw::TObject* object = GetCellGraphicObject(col, row);
  const auto* graphic = dynamic_cast<TCellGraphic*>(object);
  if (object != nullptr && graphic == nullptr) return ctEmpty;
  if (col == 0 && MouseActions()->HotmailRowSelect()) return ctRowCheckBox;
  return graphic != nullptr ? graphic->CellType : ctEmpty;
}

TCellGraphic* TVxStringGrid::CreateCellGraphic(int col, int row) {
  // The graphic replaced is read from the slot itself, as the new one is stored: a cell past the counts (a
  // pasted block that runs beyond the grid) holds one as well, and it would be lost otherwise.
  if (auto* slot = dynamic_cast<TCellProperties*>(Objects(col, row)); slot != nullptr) {
    if (auto* old = dynamic_cast<TCellGraphic*>(slot->GraphicObject);
        old != nullptr && old != painter_->RowCheckBox()) {
      slot->GraphicObject = nullptr;
      if (!old->Shared()) old->Free();
    }
  }
  auto graphic = std::make_unique<TCellGraphic>();
  SetCellGraphicObject(col, row, graphic.get());
  // Read back from the slot itself: a cell past the counts keeps its properties in the store too, and only a
  // grid that is going away stores nothing (the graphic is freed then and the caller told by null).
  const auto* props = dynamic_cast<TCellProperties*>(Objects(col, row));
  if (props == nullptr || props->GraphicObject != graphic.get()) return nullptr;
  const int displayCol = RealToDisplCol(col);
  if (NumHiddenColumns() > 0 && displayCol != col) RepaintCell(displayCol, row);
  return graphic.release();
}

bool TVxStringGrid::RemoveCellGraphic(int col, int row) {
  auto* graphic = dynamic_cast<TCellGraphic*>(GetCellGraphicObject(col, row));
  if (graphic == nullptr) return false;
  GetCellProperties(col, row)->GraphicObject = nullptr;
  if (!graphic->Shared() && graphic != painter_->RowCheckBox()) graphic->Free();
  if (!ComponentState().Contains(fw::csDestroying)) RepaintCell(RealToDisplCol(col), row);
  return true;
}

bool TVxStringGrid::RemoveCellGraphicOfType(int col, int row, TCellType kind) {
  return GetCellType(col, row) == kind && RemoveCellGraphic(col, row);
}

void TGridPainter::MeasureCellGraphic(TRealCol realCol, TDisplRow displRow, const TGraphicPaper* paper, int& width,
                                      int& height) {
  width = 0;
  height = 0;
  const TCellGraphic* graphic = q.GetCellGraphic(realCol.Index(), displRow.Index());
  if (graphic == nullptr) return;
  const bool noText = q.GetCellEx(realCol.Index(), displRow.Index()).empty();
  if (paper == nullptr) {
    MeasureScreenGraphic(*graphic, realCol, displRow, noText, width, height);
  } else {
    MeasurePrintedGraphic(*graphic, realCol, displRow, noText, *paper, width, height);
  }
}

void TGridPainter::MeasureScreenGraphic(const TCellGraphic& cellGraphic, TRealCol realCol, TDisplRow displRow,
                                        bool noText, int& width, int& height) {
  const TCellGraphic* graphic = &cellGraphic;
  const int col = realCol.Index();
  const int row = displRow.Index();
  const int displayCol = q.DisplOf(realCol).Index();
  fw::TCanvas* canvas = q.Canvas();
  // A size; a side under the text rule counts where the graphic lies beside the text that way, or there is no
  // text.
  const auto natural = [&](int w, int h, bool widthRule, bool heightRule) {
    width = !widthRule || BesideTextHorizontally(graphic) || noText ? w : 0;
    height = !heightRule || BesideTextVertically(graphic) || noText ? h : 0;
  };
  // On screen the size is the one the graphic is painted with (its layout); the rules say what of it counts.
  TCellVAlign layoutV = vaTop;
  TCellHAlign layoutH = haLeft;
  bool drawText = true;
  int painted = 0;
  int paintedHeight = 0;
  q.GetCellGraphicLayout(col, row, layoutV, layoutH, drawText, paintedHeight, painted);
  bool keepWidth = false;
  switch (graphic->CellType) {
    case ctBitmap:
    case ctImageList:
    case ctDataImage:
      natural(painted, paintedHeight, true, true);
      break;
    case ctIcon:
      natural(painted, paintedHeight, true, false);
      break;
    case ctRadioButton:
      // The button alone, without the room the painter leaves around it.
      width = height = GlyphSide(q.ControlLook(), graphic->CellType);
      break;
    case ctRadio:
      if (const auto* items = graphic->CellContent.As<fw::TStrings>()) {
        RadioGroupSize(canvas, items, graphic->CellBoolean, 16, width, height);
      }
      break;
    case ctShape:
      // A shape takes the row's height as it is: it asks for no room.
      break;
    case ctButton:
    case ctBitButton:
      width = painted;
      height = paintedHeight;
      if (!noText) {
        if (graphic->CellHAlign == haCenter) width = 0;
        if (graphic->CellHAlign == haFull) width = canvas->TextWidth(graphic->CellText) + 4;
        if (BesideTextVertically(graphic)) {
          width = 0;
        } else {
          height = 0;
        }
      } else if (graphic->CellHAlign == haFull) {
        canvas->Font()->Assign(q.Font());
        width = canvas->TextWidth(graphic->CellText) + 4;
        keepWidth = !graphic->CellText.empty();
      }
      break;
    case ctInterface:
      width = painted;
      height = paintedHeight;
      // Without the interface, or with either part 0, the whole merged area.
      if (width == 0 || height == 0) {
        const fw::TPoint area = q.CellSize(displayCol, row);
        width = area.X;
        height = area.Y;
      }
      break;
    case ctRating:
      width = painted;
      height = paintedHeight;
      keepWidth = true;
      break;
    default:
      // Check boxes, images, pictures, the pie; 0 for the kinds that take no room of their own.
      width = painted;
      height = paintedHeight;
      break;
  }
  const fw::TRect cell = q.CellRectEx(displayCol, row);
  if (graphic->CellVAlign == vaFull) height = cell.Height();
  if (graphic->CellHAlign == haFull && !keepWidth) width = cell.Width();
}

void TGridPainter::MeasurePrintedGraphic(const TCellGraphic& cellGraphic, TRealCol realCol, TDisplRow displRow,
                                         bool noText, const TGraphicPaper& paper, int& width, int& height) {
  const TCellGraphic* graphic = &cellGraphic;
  const int col = realCol.Index();
  const int row = displRow.Index();
  const int displayCol = q.DisplOf(realCol).Index();
  // An image list's image counts its width where it lies beside the text or there is no text.
  const bool widthCounts = BesideTextHorizontally(graphic) || noText;
  // On paper: the natural sizes for the target, without the full-width and full-height rules.
  switch (graphic->CellType) {
    case ctBitmap:
    case ctIcon:
      if (const auto* picture = (graphic->CellType == ctBitmap ? graphic->CellContent : graphic->CellIconContent)
                                    .As<fw::TGraphic>()) {
        width = picture->Width();
        height = picture->Height();
      }
      break;
    case ctImageList:
      if (const fw::TCustomImageList* images = q.GetCellImageList(col, row)) {
        width = widthCounts ? images->Width() : 0;
        height = images->Height();
      }
      break;
    case ctDataImage:
      if (const fw::TCustomImageList* images = q.GetCellImageList(col, row)) {
        width = images->Width();
        height = images->Height();
      }
      break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
    case ctRadioButton: width = height = GlyphSide(q.ControlLook(), graphic->CellType); break;
    case ctNode:
    case ctProgressPie:
      width = height = 20;
      break;
    case ctRadio:
      if (const auto* items = graphic->CellContent.As<fw::TStrings>()) {
        RadioGroupSize(q.Canvas(), items, graphic->CellBoolean, 0, width, height);
      }
      break;
    case ctImages:
      if (const fw::TCustomImageList* images = q.GetCellImageList(col, row)) ImagesSize(graphic, images, width, height);
      break;
    case ctPicture:
    case ctFilePicture:
      graphic->GetPictureSize(paper.Width, paper.Height, width, height);
      if (paper.Scale != 0.0) {
        width = static_cast<int>(fw::Round(width / paper.Scale));
        height = static_cast<int>(fw::Round(height / paper.Scale));
      }
      break;
    case ctProgress:
    case ctXPProgress:
      width = q.ColWidths(displayCol);
      height = q.RowHeights(row);
      break;
    case ctButton:
    case ctBitButton:
      width = PackedLow(graphic->CellIndex);
      height = PackedHigh(graphic->CellIndex);
      break;
    case ctInterface:
      if (auto* drawer = dynamic_cast<IGridCellDraw*>(graphic->CellContent.Object()); drawer != nullptr) {
        // Each zero part alone takes the cell rectangle's.
        const fw::TRect cell = q.CellRectEx(displayCol, row);
        width = drawer->GetWidth();
        height = drawer->GetHeight();
        if (width == 0) width = cell.Width();
        if (height == 0) height = cell.Height();
      }
      break;
    case ctShape: width = height = q.RowHeights(row) - 2 * q.CellMargin().Y; break;
    default:
      break;
  }
}

}  // namespace ui
