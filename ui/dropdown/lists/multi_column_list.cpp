// The multi-column drop-down's list: the grid made with the pop-up, filled at each opening (column widths,
// automatic widths, word-wrap heights), the pop-up's width and the columns scaled to it, the row that
// follows the list while it is open, picking and closing, and the row moves of the edit's keys.
#include <windows.h>

#include <algorithm>

#include "ui/dropdown/base/dropdown_form.h"
#include "framework/classes/paired_scope.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/lists/list_grid_layout.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

// ---- the pop-up ----

void TVxMultiColumnDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (DropDownForm() == nullptr) return;
  if (grid_ == nullptr) {
    grid_ = fw::Create<TMultiColumnGrid>(this);
    grid_->SetParent(DropDownForm());
  }
  grid_->SetDropDown(this);
  grid_->SetBounds(0, 0, grid_->Width(), 180);
  grid_->SetColor(DropDownColor());
  grid_->SetDoubleBuffered(true);
}

void TVxMultiColumnDropDown::PlaceDropDownControl() {
  SetControl(grid_);
  TVxCustomDropDown::PlaceDropDownControl();
}

void TVxMultiColumnDropDown::BeforeDropDown() {
  TVxCustomDropDown::BeforeDropDown();
  // Closing by deactivation keeps the chosen row.
  if (DropDownForm() != nullptr) DropDownForm()->SetCancelOnDeactivate(false);
  if (grid_ != nullptr) {
    FillList();
    fw::TGridOptions options = grid_->Options();
    options.Include(fw::goThumbTracking);
    grid_->SetOptions(options);
    grid_->SetColor(DropDownColor());
    grid_->OnSelectCell = [this](fw::TObject*, int, int ARow, bool&) { RowSelected(ARow); };
    grid_->OnSelect = [this](fw::TObject*) { RowPicked(); };
    int row = itemIndex_ + 1;
    if (row < grid_->FixedRows()) row = 1;
    if (row < grid_->RowCount()) grid_->SetRow(row);
  }
  oldItemIndex_ = itemIndex_;
}

void TVxMultiColumnDropDown::FillList() {
  TMultiColumnGrid& grid = *grid_;
  grid.AssignLook(*this);
  const int columns = columns_->Count();
  const int rows = items_->Count() + 1;
  grid.SetColCount(columns);
  grid.SetRowCount(rows);
  if (grid.RowCount() > 1) {
    grid.SetFixedRows(1);
    grid.SetRow(1);
    grid.SetRowCount(rows);
  }
  for (int c = 0; c < columns && c < grid.ColCount(); ++c) grid.SetColWidths(c, columns_->Items(c)->Width());
  grid.SetImages(Images());
  grid.SetDefaultRowHeight(dropDownRowHeight_);
  grid.SetRowHeights(0, headerHeight_);
  fw::TGridOptions options = grid.Options();
  if (columnSizing_) {
    options.Include(fw::goColSizing);
  } else {
    options.Exclude(fw::goColSizing);
  }
  grid.SetOptions(options);
  AutoSizeColumns();
  WordWrapHeights();
}

void TVxMultiColumnDropDown::AutoSizeColumns() {
  TMultiColumnGrid& grid = *grid_;
  if (grid.Parent() != DropDownForm() || DropDownForm() == nullptr) return;
  // The list's grid shows every column at its own index.
  AutoSizeListColumns(grid, grid.Columns(), items_.get(), grid.Images(), DropDownForm()->Canvas(),
                      OwnIndexPlaces(grid));
}

void TVxMultiColumnDropDown::WordWrapHeights() {
  TMultiColumnGrid& grid = *grid_;
  if (grid.Parent() != DropDownForm() || DropDownForm() == nullptr) return;
  WordWrapListHeights(grid, grid.Columns(), items_.get(), grid.Images(), DropDownForm()->Canvas(), grid.FixedRows(),
                      kMinWrappedRowHeight, OwnIndexPlaces(grid));
}

void TVxMultiColumnDropDown::ShowDropDown() {
  // Filling and positioning the list moves its row: the value follows the grid only once it is open, also
  // when a handler stops the opening.
  const FlagScope showing(showing_);
  TVxCustomDropDown::ShowDropDown();
  if (grid_ != nullptr && DropDownForm() != nullptr && DropDownForm()->Visible()) {
    ScaleColumns();
    if (grid_->RowCount() > 1) {
      const int row = itemIndex_ < 0 ? 1 : itemIndex_ + 1;
      if (row < grid_->RowCount()) grid_->SetRow(row);
      const fw::TRect cell = grid_->CellRect(0, grid_->Row());
      // Out of view: the current row becomes the last visible one.
      if (cell.Left == 0 && cell.Top == 0) grid_->SetTopRow(grid_->Row() - grid_->VisibleRowCount() + 1);
    }
  }
  rowMoved_ = false;
}

void TVxMultiColumnDropDown::SizeDropDownForm() {
  TVxCustomDropDown::SizeDropDownForm();
  if (!dropDownAutoWidth_ || DropDownForm() == nullptr || grid_ == nullptr) return;
  FitPopupToTable(*grid_, *DropDownForm(), DropDownBorderWidth(), grid_->FixedRows());
}

void TVxMultiColumnDropDown::DropDownFormSizing() { ScaleColumns(); }

void TVxMultiColumnDropDown::ScaleColumns() {
  if (!columnSizeWithDropDown_ || grid_ == nullptr || DropDownForm() == nullptr) return;
  // The grid stands inside the pop-up's border.
  const int available = DropDownForm()->Width() - 2 * DropDownBorderWidth();
  ScaleListColumns(*grid_, grid_->Columns(), available, grid_->FixedRows(), OwnIndexPlaces(*grid_));
}

// ---- the row while the list is open ----

void TVxMultiColumnDropDown::RowSelected(int Row) {
  if (grid_ == nullptr || grid_->WheelFlag() || showing_) return;
  rowMoved_ = true;
  SetItemIndex(Row - 1);
}

void TVxMultiColumnDropDown::RowPicked() {
  {
    // A pick closes the list also when a change handler raises on the way: the picked row is the value.
    const fw::PairedScope close([this] { HideDropDown(false); });
    if (grid_ != nullptr && grid_->ConfirmFlag() && !AcceptsAsOpened()) SetItemIndex(grid_->Row() - 1);
  }
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

void TVxMultiColumnDropDown::HideDropDown(bool Cancel) {
  if (DropDownForm() == nullptr || !DropDownForm()->Visible()) {
    TVxCustomDropDown::HideDropDown(Cancel);
    return;
  }
  // The item follows the closing also when a handler raises while the list closes.
  const fw::PairedScope follow([this, Cancel] {
    // A cancel put back the item it opened with already.
    if (Cancel) return;
    if (grid_ != nullptr && grid_->ConfirmFlag() && !AcceptsAsOpened()) SetItemIndex(grid_->Row() - 1);
    oldItemIndex_ = itemIndex_;
  });
  TVxCustomDropDown::HideDropDown(Cancel);
}

// ---- the row moves of the edit's keys and the wheel ----

void TVxMultiColumnDropDown::Step(TListStep Direction) {
  const auto target = ListStepTarget(Direction, itemIndex_, items_->Count());
  if (!target) return;
  // In the open list the step moves the list's row, which the value follows: the highlight shows the value.
  if (grid_ != nullptr && DropDownForm() != nullptr && DropDownForm()->Visible()) {
    const int row = grid_->FixedRows() + *target;
    if (row < grid_->RowCount()) {
      rowMoved_ = true;
      grid_->SetRow(row);
    }
  }
  if (itemIndex_ != *target) SetItemIndex(*target);
}

void TVxMultiColumnDropDown::SelectNextItem() {
  TVxCustomDropDown::SelectNextItem();
  Step(TListStep::Next);
}

void TVxMultiColumnDropDown::SelectPreviousItem() {
  TVxCustomDropDown::SelectPreviousItem();
  Step(TListStep::Previous);
}

}  // namespace ui
