// A column or row sized by the mouse, as the size change sees it: the border the press found becomes the
// sizing that the change finishes (the other columns or rows scaled with AllColumnSize/AllRowSize, the
// end-of-sizing event, the column-size query), and a width change inside the left button's release marks
// that release as a sizing (it sorts nothing).
#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/arith.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TGridInput::NoteUserColumnSizing() {
  // A width that changes while the left button is let go ends a sizing: that release sorts nothing.
  if (inLeftButtonUp_) sizedInRelease_ = true;
  // The mouse sized the column by its border: this change finishes that sizing.
  const TDisplCol sized = sizeCell_.Col;
  if (std::exchange(colSized_, false) && sized.Index() >= 0 && sized.Index() < q.ColCount()) {
    q.SizingCol = sized.Index();
    q.SizingOldSize = sizeCellExtent_.X;
    q.FinishingColSizing = true;
  }
}

void TVxStringGrid::FinishUserColumnSizing() {
  if (FinishingColSizing && SizingCol >= 0 && SizingCol < ColCount()) {
    const int col = SizingCol;
    // The sizing is over also when a handler of its end raises.
    const fw::PairedScope done([this] {
      FinishingColSizing = false;
      SizingCol = -1;
      SizingRow = -1;
    });
    if (MouseActions()->AllColumnSize() && SizingOldSize > 0) {
      FinishingColSizing = false;
      input_->ScaleOtherColWidths(TDisplCol{col}, SizingOldSize);
      FinishingColSizing = true;
    }
    FireEvent(Completed(), OnEndColumnSize, this, ReportedCol(col));
    int width = ColWidths(col);
    UpdateColumnSize(ReportedCol(col), width);
    if (width != ColWidths(col)) {
      FinishingColSizing = false;
      SetColWidths(col, width);
    }
  }
}

void TGridInput::NoteUserRowSizing() {
  const int sized = sizeCell_.Row.Index();
  if (std::exchange(rowSized_, false) && sized >= 0 && sized < q.RowCount()) {
    q.SizingRow = sized;
    q.SizingOldSize = sizeCellExtent_.Y;
    q.FinishingRowSizing = true;
  }
}

void TVxStringGrid::FinishUserRowSizing() {
  if (FinishingRowSizing && SizingRow >= 0 && SizingRow < RowCount()) {
    const int row = SizingRow;
    if (MouseActions()->AllRowSize() && SizingOldSize > 0) {
      FinishingRowSizing = false;
      input_->ScaleOtherRowHeights(TDisplRow{row}, SizingOldSize);
    }
    FireEvent(Completed(), OnEndRowSize, this, row);
    FinishingRowSizing = false;
    SizingCol = -1;
    SizingRow = -1;
  }
}

namespace {

int Scaled(int size, int newSize, int oldSize) {
  return static_cast<int>(fw::Round(static_cast<double>(size) * newSize / oldSize));
}

}  // namespace

void TGridInput::ScaleOtherColWidths(TDisplCol sized, int oldSize) {
  const int newSize = q.ColWidths(sized.Index());
  for (int i = q.TBaseGrid::FixedCols(); i < q.ColCount(); ++i) {
    if (TDisplCol{i} != sized) q.SetColWidths(i, Scaled(q.ColWidths(i), newSize, oldSize));
  }
}

void TGridInput::ScaleOtherRowHeights(TDisplRow sized, int oldSize) {
  const int newSize = q.RowHeights(sized.Index());
  for (int i = q.TBaseGrid::FixedRows(); i < q.RowCount(); ++i) {
    if (TDisplRow{i} != sized) q.SetRowHeights(i, Scaled(q.RowHeights(i), newSize, oldSize));
  }
}

}  // namespace ui
