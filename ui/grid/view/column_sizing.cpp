// The reaction to changed counts, column widths and row heights: the stretched column that fills the
// client width, proportional sizing of every column (row) after the user sized one, the end-of-sizing
// events and the column-size query.
#include <algorithm>
#include <utility>

#include "framework/controls/inplace_edit.h"
#include "framework/forms/application.h"
#include "framework/rtl/arith.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

bool Terminating() { return fw::Application != nullptr && fw::Application->Terminated(); }

}  // namespace

void TVxStringGrid::SizeChanged(int OldColCount, int OldRowCount) {
  const fw::TComponentState state = ComponentState();
  if (Parent() == nullptr || state.Contains(fw::csLoading) || state.Contains(fw::csReading) || Terminating()) {
    TBaseGrid::SizeChanged(OldColCount, OldRowCount);
    return;
  }
  StretchStoredColumn();
  TBaseGrid::SizeChanged(OldColCount, OldRowCount);
  if (FlatScrollBarsOn()) {
    FlatShowScrollBar(SB_VERT, VisibleRowCount() + TBaseGrid::FixedRows() < RowCount());
    SyncFlatVScrollBar();
    FlatShowScrollBar(SB_HORZ, VisibleColCount() + TBaseGrid::FixedCols() < ColCount());
    SyncFlatHScrollBar();
  }
}

void TVxStringGrid::StretchStoredColumn() {
  if (!ColumnSize()->Stretch()) return;
  const int col = ColumnSize()->StretchColumn;
  if (col < -1 || col >= ColCount()) return;
  StretchColumn(col);
}

void TVxStringGrid::StretchColumn(int Col) {
  const fw::TComponentState state = ComponentState();
  if (state.Contains(fw::csLoading) || state.Contains(fw::csDestroying) || Terminating()) return;
  if (Col == -1) Col = ColCount() - 1;
  if (Col >= ColCount()) throw EVxGridError("Stretch column index out of range");
  if (ColCount() == 0 || !ColumnSize()->Stretch() || stretching_) return;
  {
    const FlagScope stretching(stretching_);
    const int client = ClientWidth();
    if (ColCount() == 1) {
      SetColWidths(Col, client);
    } else {
      int others = 0;
      for (int col = 0; col < ColCount(); ++col) {
        if (col != Col) others += ColWidths(col);
      }
      if (others < client) {
        SetColWidths(Col, client - others - 1);
      } else if (LeftCol() == TBaseGrid::FixedCols()) {
        SetColWidths(Col, DefaultColWidth());
      }
    }
  }
  stretchDone_ = true;
  if (floatingFooter_->Visible() && footerPanel_ != nullptr) {
    // Docked again at the bottom, under any control that came since.
    footerPanel_->SetAlign(fw::alNone);
    footerPanel_->SetAlign(fw::alBottom);
  }
}

void TVxStringGrid::ScaleOtherSizes(bool columns, int sized, int oldSize) {
  const int count = columns ? ColCount() : RowCount();
  const int first = columns ? TBaseGrid::FixedCols() : TBaseGrid::FixedRows();
  const int newSize = columns ? ColWidths(sized) : RowHeights(sized);
  for (int i = first; i < count; ++i) {
    if (i == sized) continue;
    if (columns) {
      SetColWidths(i, static_cast<int>(fw::Round(static_cast<double>(ColWidths(i)) * newSize / oldSize)));
    } else {
      SetRowHeights(i, static_cast<int>(fw::Round(static_cast<double>(RowHeights(i)) * newSize / oldSize)));
    }
  }
}

void TVxStringGrid::ColWidthsChanged() {
  // A width that changes while the left button is let go ends a sizing: that release sorts nothing.
  if (inLeftButtonUp_) sizedInRelease_ = true;
  // The mouse sized the column by its border: this change finishes that sizing.
  if (std::exchange(colSized_, false) && sizeCell_.X >= 0 && sizeCell_.X < ColCount()) {
    SizingCol = sizeCell_.X;
    SizingOldSize = sizeCellExtent_.X;
    FinishingColSizing = true;
  }
  if (sizeHintVisible_) HideSizeHint();
  if (stretchDone_) StretchStoredColumn();
  TBaseGrid::ColWidthsChanged();
  if (FinishingColSizing && SizingCol >= 0 && SizingCol < ColCount()) {
    const int col = SizingCol;
    if (mouseActions_->AllColumnSize() && SizingOldSize > 0) {
      FinishingColSizing = false;
      ScaleOtherSizes(true, col, SizingOldSize);
      FinishingColSizing = true;
    }
    if (OnEndColumnSize) OnEndColumnSize(this, col);
    int width = ColWidths(col);
    UpdateColumnSize(col, width);
    if (width != ColWidths(col)) {
      FinishingColSizing = false;
      SetColWidths(col, width);
    }
    FinishingColSizing = false;
    SizingCol = -1;
    SizingRow = -1;
  }
  // An editor follows the current cell; a selection parked outside the grid (no normal row left) has none.
  const bool currentInGrid = Col() >= 0 && Col() < ColCount() && Row() >= 0 && Row() < RowCount();
  if (currentInGrid && EditorMode() && InplaceEditor() != nullptr) {
    const fw::TRect r = CellRect(Col(), Row());
    InplaceEditor()->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  }
  // A shown editor control follows its cell too (keeping its own height: a combo's is its edit's).
  if (currentInGrid && editing_ && nonTextEditing_ && editControl_ != nullptr && editControl_->Visible()) {
    const fw::TRect r = CellAreaRect(TDisplCol{Col()}, Row());
    editControl_->SetBounds(r.Left, r.Top, r.Width(), editControl_->Height());
  }
  HideEditorOverCheckBox();
  RepaintFloatingFooter();
  UpdateCellControls(false);
  if (ColumnSize()->Stretch() && ScrollProportional) UpdateVertScrollBar();
}

void TVxStringGrid::RowHeightsChanged() {
  if (std::exchange(rowSized_, false) && sizeCell_.Y >= 0 && sizeCell_.Y < RowCount()) {
    SizingRow = sizeCell_.Y;
    SizingOldSize = sizeCellExtent_.Y;
    FinishingRowSizing = true;
  }
  if (sizeHintVisible_) HideSizeHint();
  TBaseGrid::RowHeightsChanged();
  if (FinishingRowSizing && SizingRow >= 0 && SizingRow < RowCount()) {
    const int row = SizingRow;
    if (mouseActions_->AllRowSize() && SizingOldSize > 0) {
      FinishingRowSizing = false;
      ScaleOtherSizes(false, row, SizingOldSize);
    }
    if (OnEndRowSize) OnEndRowSize(this, row);
    FinishingRowSizing = false;
    SizingCol = -1;
    SizingRow = -1;
  }
  HideEditorOverCheckBox();
  UpdateCellControls(false);
}

void TVxStringGrid::UpdateColumnSize(int ACol, int& AWidth) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, ACol, AWidth);
}

void TVxStringGrid::UpdateColumnSize2(int ACol, int& AWidth) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, ACol, AWidth);
}

}  // namespace ui
