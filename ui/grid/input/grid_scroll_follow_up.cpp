// What follows every scroll of the grid: the current cell kept clear of the search bar, the fixed
// background's cells, the selection rectangle, a shown non-text editor closed, the flat scroll bars, the
// floating footer and the cell controls, and a synchronised grid scrolled along.
#include "framework/classes/paired_scope.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/scroll_control.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/view/background.h"

namespace ui {

namespace {

bool HasCells(const fw::TGridRect& cells) {
  return cells.Left >= 0 && cells.Top >= 0 && cells.Right >= 0 && cells.Bottom >= 0;
}

}  // namespace

void TVxStringGrid::TopLeftChanged() {
  fw::TGridRect shiftedBackground = painter_->FixedBackgroundCells();
  const bool fixedBackground = HasCells(shiftedBackground);
  if (fixedBackground) {
    const TDisplCell from = input_->ScrolledFrom();
    const int dx = from.Col.Index() - LeftCol();
    const int dy = from.Row.Index() - TopRow();
    shiftedBackground = fw::TGridRect{shiftedBackground.Left + dx, shiftedBackground.Top + dy,
                                      shiftedBackground.Right + dx, shiftedBackground.Bottom + dy};
  }

  // Scrolled down with the search bar showing: one row further when the bar would cover the current cell.
  // The scroll that makes comes back here and does everything below for the new position.
  if (SearchFooter() != nullptr && SearchFooter()->Visible() && model_->SearchPanel() != nullptr &&
      TopRow() > input_->ScrolledFrom().Row.Index()) {
    const fw::TRect current = CellRect(Col(), Row());
    if (current.Bottom > ClientHeight() - model_->SearchPanel()->Height()) {
      const int top = TopRow();
      SetTopRow(top + 1);
      if (TopRow() != top) return;
    }
  }

  // The program's scroll handler runs inside the framework grid's step, and the scroll has happened whether it
  // returns or raises: what follows a scroll is done either way.
  const fw::PairedScope followUp(
      [this, fixedBackground, shiftedBackground] { input_->FollowScroll(fixedBackground, shiftedBackground); });
  TBaseGrid::TopLeftChanged();
}

void TGridInput::FollowScroll(bool fixedBackground, const fw::TGridRect& shiftedBackground) {
  if (q.SelectionRectangle && q.Selection().Bottom > q.Selection().Top) q.Invalidate();
  if (fixedBackground) {
    if (HasCells(shiftedBackground)) q.InvalidateGridRect(shiftedBackground);
    const fw::TGridRect covered = q.Painter().FixedBackgroundCells();
    if (HasCells(covered)) q.InvalidateGridRect(covered);
  } else if ((!q.BackGround()->Bitmap()->Empty() && q.BackGround()->Display() == bdTile) ||
             (q.BackGround()->IsGradient() && q.BackGround()->ColorTo() != kColorNotSet)) {
    q.Invalidate();
  }
  // A control of its own stays where it was laid: the edit ends. The text editor follows the cell.
  if (q.Editing() && !IsTextEditorKind(q.EditPart().CurrentEditor())) q.HideCellEditor();
  q.SyncFlatVScrollBar();
  q.SyncFlatHScrollBar();
  q.RepaintFloatingFooter();
  q.UpdateCellControls(false);
  RememberTopLeft();
  if (q.ComponentState().Contains(fw::csDesigning)) q.Invalidate();
  if (fw::TStringGrid* synced = q.SyncGrid()->Grid()) {
    if (q.SyncGrid()->ScrollVertical()) synced->SetTopRow(q.TopRow());
    if (q.SyncGrid()->ScrollHorizontal()) synced->SetLeftCol(q.LeftCol());
  }
  q.RepaintMetroScrollControls();
}

void TGridInput::RememberTopLeft() { scrolledFrom_ = TDisplCell{TDisplCol{q.LeftCol()}, TDisplRow{q.TopRow()}}; }

}  // namespace ui
