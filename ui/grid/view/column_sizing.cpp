// The reaction to changed counts, column widths and row heights: the stretched column that fills the
// client width, the editors following their cell, and the column-size query; a sizing by the mouse is
// noted and finished by the input side (input/grid_user_sizing.cpp).
#include "framework/classes/paired_scope.h"
#include "framework/controls/inplace_edit.h"
#include "framework/forms/application.h"
#include "framework/rtl/arith.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/model/shown_cells.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/footer_panel.h"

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
  painter_->StretchStoredColumn();
  TBaseGrid::SizeChanged(OldColCount, OldRowCount);
  if (FlatScrollBarsOn()) {
    FlatShowScrollBar(SB_VERT, VisibleRowCount() + TBaseGrid::FixedRows() < RowCount());
    SyncFlatVScrollBar();
    FlatShowScrollBar(SB_HORZ, VisibleColCount() + TBaseGrid::FixedCols() < ColCount());
    SyncFlatHScrollBar();
  }
}

void TGridPainter::StretchStoredColumn() {
  if (!q.ColumnSize()->Stretch()) return;
  const int col = q.ColumnSize()->StretchColumn;
  if (col < -1 || col >= q.ColCount()) return;
  q.StretchColumn(col);
}

void TVxStringGrid::StretchColumn(int Col) {
  const fw::TComponentState state = ComponentState();
  if (state.Contains(fw::csLoading) || state.Contains(fw::csDestroying) || Terminating()) return;
  if (Col == -1) Col = ColCount() - 1;
  if (Col >= ColCount()) throw EVxGridError("Stretch column index out of range");
  if (ColCount() == 0 || !ColumnSize()->Stretch() || painter_->Stretching()) return;
  {
    const FlagScope stretching = painter_->StretchRun();
    const int client = ClientWidth();
    if (ColCount() == 1) {
      SetColWidths(Col, client);
    } else {
      // In 64 bits: many wide columns add up past an int.
      long long others = 0;
      for (int col = 0; col < ColCount(); ++col) {
        if (col != Col) others += ColWidths(col);
      }
      if (others < client) {
        SetColWidths(Col, client - static_cast<int>(others) - 1);
      } else if (LeftCol() == TBaseGrid::FixedCols()) {
        SetColWidths(Col, DefaultColWidth());
      }
    }
  }
  painter_->NoteStretchDone();
  if (FloatingFooter()->Visible() && FooterPanel() != nullptr) {
    // Docked again at the bottom, under any control that came since.
    FooterPanel()->SetAlign(fw::alNone);
    FooterPanel()->SetAlign(fw::alBottom);
  }
}

void TVxStringGrid::ColWidthsChanged() {
  NoteUserColumnSizing();
  HideSizeHint();
  if (painter_->StretchDone()) painter_->StretchStoredColumn();
  TBaseGrid::ColWidthsChanged();
  {
    // The editors follow their cell also when a handler of the sizing's end raises.
    const fw::PairedScope follow([this] {
      // An editor follows the current cell; a selection parked outside the grid (no normal row left) has none.
      const bool currentInGrid = Col() >= 0 && Col() < ColCount() && Row() >= 0 && Row() < RowCount();
      if (currentInGrid && EditorMode() && InplaceEditor() != nullptr) {
        const fw::TRect r = CellRect(Col(), Row());
        InplaceEditor()->SetBounds(r.Left, r.Top, r.Width(), r.Height());
      }
      // A shown editor control follows its cell too (keeping its own height: a combo's is its edit's).
      fw::TWinControl* editControl = EditControl();
      if (currentInGrid && Editing() && NonTextEditing() && editControl != nullptr && editControl->Visible()) {
        const fw::TRect r = CellAreaRect(*this, TDisplCol{Col()}, TDisplRow{Row()});
        editControl->SetBounds(r.Left, r.Top, r.Width(), editControl->Height());
      }
    });
    FinishUserColumnSizing();
  }
  painter_->HideEditorOverCheckBox();
  RepaintFloatingFooter();
  UpdateCellControls(false);
  if (ColumnSize()->Stretch() && ScrollProportional) UpdateVertScrollBar();
}

void TVxStringGrid::RowHeightsChanged() {
  NoteUserRowSizing();
  HideSizeHint();
  TBaseGrid::RowHeightsChanged();
  FinishUserRowSizing();
  painter_->HideEditorOverCheckBox();
  UpdateCellControls(false);
}

void TVxStringGrid::UpdateColumnSize(int ACol, int& AWidth) {
  FireEvent(Completed(), OnUpdateColumnSize, this, ACol, AWidth);
}

void TVxStringGrid::UpdateColumnSize2(int ACol, int& AWidth) {
  FireEvent(Completed(), OnUpdateColumnSize, this, ACol, AWidth);
}

}  // namespace ui
