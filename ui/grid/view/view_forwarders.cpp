// The grid's members that the painting part answers, each handing the call to TGridPainter (view/grid_painter.h),
// where the state or the operation itself is: the drawing objects and the images the painter holds, the look, and
// a cell graphic's measure.
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

fw::TBitmap* TVxStringGrid::RowIndicator() { return painter_->RowIndicatorSlot().get(); }
fw::TCustomImageList* TVxStringGrid::GridImages() const { return painter_->GridImages(); }
TPictureContainer* TVxStringGrid::PictureContainer() const { return painter_->PictureContainer(); }
TGridLook TVxStringGrid::Look() const { return painter_->Look(); }
int TVxStringGrid::CurrentStyle() const { return painter_->CurrentStyle(); }
const TControlFaceColors& TVxStringGrid::FaceColors() const { return painter_->FaceColors(); }
TFloatingFooter* TVxStringGrid::FloatingFooter() { return painter_->FloatingFooter(); }
TFooterPanel* TVxStringGrid::FooterPanel() const { return painter_->FooterPanel(); }
TBackGround* TVxStringGrid::BackGround() { return painter_->BackGroundSlot().get(); }
fw::TScrollBar* TVxStringGrid::CellScrollBar() const { return painter_->CellScrollBarSlot(); }
TFocusHelper* TVxStringGrid::FocusHelper() { return painter_->FocusHelperSlot().get(); }

void TVxStringGrid::GetCellGraphicSize(int col, int row, int& width, int& height) {
  painter_->MeasureCellGraphic(TRealCol{col}, TDisplRow{row}, nullptr, width, height);
}

void TVxStringGrid::GetPrintGraphicSize(int col, int row, int targetWidth, int targetHeight, double scale, int& width,
                                        int& height) {
  const TGridPainter::TGraphicPaper paper{targetWidth, targetHeight, scale};
  painter_->MeasureCellGraphic(TRealCol{col}, TDisplRow{row}, &paper, width, height);
}

}  // namespace ui
