// The settings the cell renderers read: the background, the link display switches and the grid's image
// list with the image index of image-list cells, and the picture container HTML cells name pictures from.
#include "framework/graphics/image_list.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/background.h"

namespace ui {

// Stores what cell drawing reads later: the link switches in the grid itself, the image list and
// picture container through slots of the painter.
TCellPaintProbe TGridPainter::CellPaintProbe = nullptr;

// The grid keeps its own background object and takes over value's settings one by one; null leaves
// the present ones unchanged.
void TVxStringGrid::SetBackGround(TBackGround* value) {
  if (value == nullptr) return;
  BackGround()->SetBitmap(value->Bitmap());
  BackGround()->SetLeft(value->Left());
  BackGround()->SetTop(value->Top());
  BackGround()->SetDisplay(value->Display());
  BackGround()->SetCells(value->Cells());
  BackGround()->SetColor(value->Color());
  BackGround()->SetColorTo(value->ColorTo());
}

void TVxStringGrid::SetURLShow(bool value) {
  if (URLShow == value) return;
  URLShow = value;
  Invalidate();
}

void TVxStringGrid::SetURLColor(fw::TColor value) {
  URLColor = value;
  if (URLShow) Invalidate();
}

void TVxStringGrid::SetURLFull(bool value) {
  URLFull = value;
  // Plain text is treated as a link only while URLShow is on, so with it off this switch changes
  // nothing there.
  if (URLShow) Invalidate();
}

void TVxStringGrid::SetURLShowInText(bool value) {
  if (URLShowInText == value) return;
  URLShowInText = value;
  Invalidate();
}

void TVxStringGrid::SetGridImages(fw::TCustomImageList* value) {
  if (painter_->GridImages() == value) return;
  painter_->GridImagesSlot() = value;
  // The slot holds a bare pointer, so the grid asks to be told when the list is destroyed.
  if (value != nullptr) value->FreeNotification(this);
}

void TVxStringGrid::SetPictureContainer(TPictureContainer* value) {
  if (painter_->PictureContainer() == value) return;
  painter_->PictureContainerSlot() = value;
  if (value != nullptr) value->FreeNotification(this);
  Invalidate();
}

bool TVxStringGrid::GetCellImageIndex(int col, int row, int& index) {
  // The type test must precede the read below, which uses the cell's graphic without a null check.
  // On false, index keeps the caller's value.
  if (GridImages() == nullptr || GetCellType(col, row) != ctImageList) return false;
  index = GetCellGraphic(col, row)->CellIndex;
  return true;
}

void TVxStringGrid::SetCellImageIndex(int col, int row, int index) {
  if (GridImages() == nullptr || GetCellType(col, row) != ctImageList) return;
  GetCellGraphic(col, row)->CellIndex = index;
}

}  // namespace ui
