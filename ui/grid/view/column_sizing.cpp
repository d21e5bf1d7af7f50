// The reaction to changed counts: the stretched column that fills the client width, and the column-size
// query; the reaction to changed column widths and row heights (the editors following their cell, a sizing by
// the mouse noted and finished) is the input side's (input/grid_user_sizing.cpp).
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
  // Growth while its layout is held shows its flat bars at the hold's end (GrowthLaidOut).
  const bool held = GrowthLayoutHeld() && ColCount() >= OldColCount && RowCount() >= OldRowCount;
  if (!held) ShowFlatScrollBarsForCounts();
}

void TVxStringGrid::GrowthLaidOut() {
  TBaseGrid::GrowthLaidOut();
  ShowFlatScrollBarsForCounts();
  LayOutRowCount();
}

void TVxStringGrid::ShowFlatScrollBarsForCounts() {
  if (!FlatScrollBarsOn()) return;
  FlatShowScrollBar(SB_VERT, VisibleRowCount() + TBaseGrid::FixedRows() < RowCount());
  SyncFlatVScrollBar();
  FlatShowScrollBar(SB_HORZ, VisibleColCount() + TBaseGrid::FixedCols() < ColCount());
  SyncFlatHScrollBar();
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

void TVxStringGrid::UpdateColumnSize(int ACol, int& AWidth) {
  FireEvent(Completed(), OnUpdateColumnSize, this, ACol, AWidth);
}

void TVxStringGrid::UpdateColumnSize2(int ACol, int& AWidth) {
  FireEvent(Completed(), OnUpdateColumnSize, this, ACol, AWidth);
}

}  // namespace ui
