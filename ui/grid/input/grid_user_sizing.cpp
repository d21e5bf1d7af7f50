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
#include "ui/grid/model/grid_model.h"

namespace ui {

void TGridInput::NoteUserColumnSizing() {
  // A width that changes while the left button is let go ends a sizing: that release sorts nothing.
  if (inLeftButtonUp_) sizedInRelease_ = true;
  // The mouse sized the column by its border: this change finishes that sizing.
  const TDisplCol sized = sizeCell_.Col;
  if (std::exchange(colSized_, false) && sized.Index() >= 0 && sized.Index() < q.ColCount()) {
    userSizing_.Col = sized.Index();
    userSizing_.OldSize = sizeCellExtent_.X;
    userSizing_.FinishingCol = true;
  }
}

void TGridInput::FinishUserColumnSizing() {
  if (userSizing_.FinishingCol && userSizing_.Col >= 0 && userSizing_.Col < q.ColCount()) {
    const int col = userSizing_.Col;
    // The sizing is over also when a handler of its end raises.
    const fw::PairedScope done([this] {
      userSizing_.FinishingCol = false;
      userSizing_.Col = -1;
      userSizing_.Row = -1;
    });
    if (q.MouseActions()->AllColumnSize() && userSizing_.OldSize > 0) {
      userSizing_.FinishingCol = false;
      ScaleOtherColWidths(TDisplCol{col}, userSizing_.OldSize);
      userSizing_.FinishingCol = true;
    }
    FireEvent(Completed(), q.OnEndColumnSize, &q, q.Model().ReportedCol(col));
    int width = q.ColWidths(col);
    q.UpdateColumnSize(q.Model().ReportedCol(col), width);
    if (width != q.ColWidths(col)) {
      userSizing_.FinishingCol = false;
      q.SetColWidths(col, width);
    }
  }
}

void TGridInput::NoteUserRowSizing() {
  const int sized = sizeCell_.Row.Index();
  if (std::exchange(rowSized_, false) && sized >= 0 && sized < q.RowCount()) {
    userSizing_.Row = sized;
    userSizing_.OldSize = sizeCellExtent_.Y;
    userSizing_.FinishingRow = true;
  }
}

void TGridInput::FinishUserRowSizing() {
  if (userSizing_.FinishingRow && userSizing_.Row >= 0 && userSizing_.Row < q.RowCount()) {
    const int row = userSizing_.Row;
    if (q.MouseActions()->AllRowSize() && userSizing_.OldSize > 0) {
      userSizing_.FinishingRow = false;
      ScaleOtherRowHeights(TDisplRow{row}, userSizing_.OldSize);
    }
    FireEvent(Completed(), q.OnEndRowSize, &q, row);
    userSizing_.FinishingRow = false;
    userSizing_.Col = -1;
    userSizing_.Row = -1;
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
