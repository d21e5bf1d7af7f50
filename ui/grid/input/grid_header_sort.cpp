// Sorting by a click on the sort header row, at the end of a left release: the single-column cycle
// (initial direction, the reverse, with UndoSort the unsorted order) or the indexed sort over several
// columns with the index key held; the check-box and radio release events of normal cells come first.
#include <windows.h>

#include "framework/services/clock.h"
#include "framework/services/keystate.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr int kBorderMargin = 4;
constexpr int kHeaderButtonZone = 16;

}  // namespace

void TVxStringGrid::HeaderClickSort(int c, int r, int X, int Y, fw::TShiftState Shift) {
  TSortSettings* sort = SortSettings();
  // 18.
  if (c < FixedCols() && !sort->FixedCols) return;
  const int col = RealOf(TDisplCol{c}).Index();
  if (HasCheckBox(col, r) && OnCheckBoxMouseUp) {
    fw::TCheckBoxState state = fw::cbUnchecked;
    GetCheckBoxStateEx(col, r, state);
    OnCheckBoxMouseUp(this, col, r, state);
  }
  if (IsRadio(col, r) && OnRadioMouseUp) {
    int index = -1;
    GetRadioIndex(col, r, index);
    OnRadioMouseUp(this, col, r, index);
  }
  // 19.
  if (input_->autoSizedOnDblClick_) {
    input_->autoSizedOnDblClick_ = false;
    return;
  }
  const fw::TRect cell = CellRect(c, r);
  if (r == 0 && Options().Contains(fw::goColSizing) &&
      (X - cell.Left < kBorderMargin || cell.Right - X < kBorderMargin)) {
    return;
  }
  const bool inButtonZone = X > cell.Right - kHeaderButtonZone;
  if (inButtonZone && ControlLook()->FixedDropDownButton() && CanShowFixedDropDown(col)) return;
  if (inButtonZone && ColumnHasFilterValues(col)) return;
  const fw::TGridCoord pressed = MouseCoord(input_->mouseDownPos_.X, input_->mouseDownPos_.Y);
  if (r != sort->Row() || pressed.Y != sort->Row() || FixedRows() < 1 || IsInCheckBox(col, r, X, Y) || !sort->Show() ||
      input_->movedInRelease_ || RowCount() <= 2) {
    return;
  }
  bool doSort = !IsIgnoredColumn(col);
  if (OnCanSort) OnCanSort(this, col, doSort);
  if (!doSort) {
    RepaintCell(c, sort->Row());
    return;
  }
  // a.
  HideCellEditor();
  if (RowIndexes()->Count() != RowCount()) InitRowIndexes();
  if (sort->AutoColumnMerge) SplitAllCells();
  const bool keepLeft = Navigation()->KeepHorizScroll() && Options().Contains(fw::goRowSelect);
  const int leftCol = LeftCol();
  fw::PairedScope update;
  if (keepLeft) update = UpdateLock();
  const std::uint32_t started = fw::TickCount();
  const bool ascendingFirst = sort->InitSortDirection == sdAscending;
  if (sort->IndexShow) {
    // b. Several columns: the index key adds a column or turns one round.
    const int key = sort->IndexSortKey == ikCtrl ? VK_CONTROL : VK_SHIFT;
    const bool keyHeld = fw::IsKeyDown(key) || Shift.Contains(key == VK_CONTROL ? fw::ssCtrl : fw::ssShift);
    TSortIndexList* indexes = SortIndexes();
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
    if (GridHasNodes()) QSortGroupIndexed();
    else QSortIndexed();
    sort->Column = indexes->Count() > 0 ? indexes->ColumnAt(0) : -1;
  } else {
    // c. One column: its direction turns round, and with UndoSort the third click un-sorts.
    bool unsort = false;
    if (sort->Column == col) {
      const TSortDirection before = sort->Direction;
      sort->Direction = before == sdAscending ? sdDescending : sdAscending;
      if (before != sort->InitSortDirection && sort->UndoSort && !GridHasNodes()) unsort = true;
    } else {
      sort->Direction = sort->InitSortDirection;
      sort->Column = col;
    }
    if (unsort) {
      UnSort();
      sort->Column = -1;
    } else if (GridHasNodes()) {
      QSortGroup();
    } else {
      QSort();
    }
  }
  // d.
  if (keepLeft) {
    SetLeftCol(leftCol);
    update.Close();
  }
  sortTime_ = fw::TickCount() - started;
  // e.
  if (sort->AutoColumnMerge) RemergeColumns();
  if (ControlList()->Count() > 0) UpdateCellControls(true);
  if (OnClickSort) OnClickSort(this, sort->Column);
}

}  // namespace ui
