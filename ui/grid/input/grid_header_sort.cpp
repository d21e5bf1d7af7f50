// Sorting by a click on the sort header row, at the end of a left release: the single-column cycle
// (initial direction, the reverse, with UndoSort the unsorted order) or the indexed sort over several
// columns with the index key held; the check-box and radio release events of normal cells come first.
#include <windows.h>

#include "framework/rtl/clock.h"
#include "framework/services/keystate.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

constexpr int kBorderMargin = 4;
constexpr int kHeaderButtonZone = 16;

}  // namespace

void TGridInput::HeaderClickSort(TDisplCol displCol, TDisplRow row, int X, int Y, fw::TShiftState Shift) {
  TSortSettings* sort = q.SortSettings();
  const int c = displCol.Index();
  const int r = row.Index();
  // 18.
  if (c < q.FixedCols() && !sort->FixedCols) return;
  const int col = q.RealOf(displCol).Index();
  if (q.HasCheckBox(col, r) && q.OnCheckBoxMouseUp) {
    fw::TCheckBoxState state = fw::cbUnchecked;
    q.GetCheckBoxStateEx(col, r, state);
    FireEvent(Completed(), q.OnCheckBoxMouseUp, &q, col, r, state);
  }
  if (q.IsRadio(col, r) && q.OnRadioMouseUp) {
    int index = -1;
    q.GetRadioIndex(col, r, index);
    FireEvent(Completed(), q.OnRadioMouseUp, &q, col, r, index);
  }
  // 19.
  if (autoSizedOnDblClick_) {
    autoSizedOnDblClick_ = false;
    return;
  }
  const fw::TRect cell = q.CellRect(c, r);
  if (r == 0 && q.Options().Contains(fw::goColSizing) &&
      (X - cell.Left < kBorderMargin || cell.Right - X < kBorderMargin)) {
    return;
  }
  const bool inButtonZone = X > cell.Right - kHeaderButtonZone;
  if (inButtonZone && q.ControlLook()->FixedDropDownButton() && q.CanShowFixedDropDown(q.RealOf(displCol))) return;
  if (inButtonZone && q.Painter().ColumnHasFilterValues(q.RealOf(displCol))) return;
  const fw::TGridCoord pressed = q.MouseCoord(mouseDownPos_.X, mouseDownPos_.Y);
  if (r != sort->Row() || pressed.Y != sort->Row() || q.FixedRows() < 1 || q.IsInCheckBox(col, r, X, Y) ||
      !sort->Show() || movedInRelease_ || q.RowCount() <= 2) {
    return;
  }
  bool doSort = !q.IsIgnoredColumn(col);
  FireEvent(StateBefore(), q.OnCanSort, &q, col, doSort);
  if (!doSort) {
    q.RepaintCell(c, sort->Row());
    return;
  }
  // a.
  q.HideCellEditor();
  if (q.RowIndexes()->Count() != q.RowCount()) q.InitRowIndexes();
  if (sort->AutoColumnMerge) q.SplitAllCells();
  const bool keepLeft = q.Navigation()->KeepHorizScroll() && q.Options().Contains(fw::goRowSelect);
  const int leftCol = q.LeftCol();
  fw::PairedScope update;
  if (keepLeft) update = q.UpdateLock();
  const std::uint32_t started = fw::TickCount();
  const bool ascendingFirst = sort->InitSortDirection == sdAscending;
  if (sort->IndexShow) {
    // b. Several columns: the index key adds a column or turns one round.
    const int key = sort->IndexSortKey == ikCtrl ? VK_CONTROL : VK_SHIFT;
    const bool keyHeld = fw::IsKeyDown(key) || Shift.Contains(key == VK_CONTROL ? fw::ssCtrl : fw::ssShift);
    TSortIndexList* indexes = q.Model().SortIndexes();
    if (keyHeld) {
      if (indexes->FindSortColumn(col) < 0) {
        indexes->AddSortColumn(col, ascendingFirst);
      } else {
        indexes->ToggleIndex(col);
      }
    } else if (indexes->Count() != 1 || indexes->ColumnAt(0) != col) {
      indexes->Clear();
      indexes->AddSortColumn(col, ascendingFirst);
    } else {
      indexes->ToggleIndex(col);
    }
    if (q.GridHasNodes()) q.QSortGroupIndexed();
    else q.QSortIndexed();
    sort->Column = indexes->Count() > 0 ? indexes->ColumnAt(0) : -1;
  } else {
    // c. One column: its direction turns round, and with UndoSort the third click un-sorts.
    bool unsort = false;
    if (sort->Column == col) {
      const TSortDirection before = sort->Direction;
      sort->Direction = before == sdAscending ? sdDescending : sdAscending;
      if (before != sort->InitSortDirection && sort->UndoSort && !q.GridHasNodes()) unsort = true;
    } else {
      sort->Direction = sort->InitSortDirection;
      sort->Column = col;
    }
    if (unsort) {
      q.UnSort();
      sort->Column = -1;
    } else if (q.GridHasNodes()) {
      q.QSortGroup();
    } else {
      q.QSort();
    }
  }
  // d.
  if (keepLeft) {
    q.SetLeftCol(leftCol);
    update.Close();
  }
  sortTime_ = fw::TickCount() - started;
  // e.
  if (sort->AutoColumnMerge) q.RemergeColumns();
  if (q.Model().ControlList()->Count() > 0) q.UpdateCellControls(true);
  FireEvent(Completed(), q.OnClickSort, &q, sort->Column);
}

}  // namespace ui
