// The grid drop-down's list: the grid made with the pop-up, the settings, options and rows it takes at each
// opening, the pop-up's width and the columns scaled to it, the row that follows the list while it is
// open, picking and closing, and the current item kept across a header-click sort.
#include <windows.h>

#include <optional>

#include "ui/dropdown/base/dropdown_form.h"
#include "framework/classes/paired_scope.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/grid/core/int_list.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// Extra width of every column the grid sizes to its texts itself.
constexpr int kAutoSizeExtraWidth = 4;

void SetOption(fw::TGridOptions& Options, fw::TGridOption Option, bool On) {
  if (On) {
    Options.Include(Option);
  } else {
    Options.Exclude(Option);
  }
}

}  // namespace

// ---- the pop-up ----

void TCustomVxGridDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (DropDownForm() == nullptr) return;
  if (grid_ == nullptr) {
    grid_ = fw::Create<TVxColGrid>(this);
    grid_->SetParent(DropDownForm());
  }
  grid_->SetDropDown(this);
  grid_->SetBounds(0, 0, grid_->Width(), 180);
  grid_->SetColor(DropDownColor());
  grid_->SetDoubleBuffered(true);
  grid_->Navigation()->SetHomeEndKey(heFirstLastRow);
}

void TCustomVxGridDropDown::PlaceDropDownControl() {
  SetControl(grid_);
  TVxCustomDropDown::PlaceDropDownControl();
}

// ---- opening ----

void TCustomVxGridDropDown::BeforeDropDown() {
  // Closing by deactivation keeps the chosen row.
  if (DropDownForm() != nullptr) DropDownForm()->SetCancelOnDeactivate(false);
  if (grid_ != nullptr) {
    // Filling and positioning the rows selects cells of rows whose items are not in place yet: the value
    // follows the grid only once the list is positioned.
    const FlagScope opening(opening_);
    TVxColGrid& grid = *grid_;
    // The items refill every row: the rows a narrowing hid come back first, or they would return later
    // beside the refilled ones. The narrowing is made again once the rows are in place.
    if (useItems_) grid.RemoveAllFilters();
    ApplyColumnSettings();
    grid.SetColor(DropDownColor());
    TSortSettings& sort = *grid.SortSettings();
    sort.SetShow(sorting_ != gsNone);
    sort.IndexShow = sorting_ == gsMultiColumn;
    balloonFlag_ = false;
    BindGridEvents();
    grid.SearchFooter()->Assign(searchFooter_.get());
    grid.MouseActions()->Assign(mouseActions_.get());
    grid.Navigation()->Assign(navigation_.get());
    grid.Bands()->Assign(bands_.get());
    ApplyGridOptions();
    grid.ApplyStyle(GetStyle());
    if (useItems_) {
      TVxCustomDropDown::BeforeDropDown();
      grid.SetRowCount(items_->Count() + 1);
      grid.SetFixedRows(1);
      grid.FillFromItems(items_.get());
    } else {
      // The value's row while the text is its text (not the first row of that text: rows may share it); else the
      // row the text names, when a narrowing shows it; else the value's row; else the first row shown.
      const TDisplRow found = RowOfEntry(PrefixSearch(Text()));
      const TDisplRow value = RowOfEntry(itemIndex_);
      if (ShowsEntry(value) && EntryText(itemIndex_) == Text()) {
        grid.SetRow(value.Index());
      } else if (ShowsEntry(found)) {
        grid.SetRow(found.Index());
      } else if (ShowsEntry(value)) {
        grid.SetRow(value.Index());
      } else if (grid.FixedRows() < grid.RowCount()) {
        grid.SetRow(grid.FixedRows());
      }
    }
    if (sort.Column >= 0 && sort.Show()) {
      // The sort the list takes again moves the program's rows as a header click's does: the value follows its
      // row (the items keep theirs through their links).
      NoteValueRowBeforeSort();
      grid.QSort();
      FindValueRowAfterSort();
    }
    if (useItems_ && lookupMethod_ == lmNarrowDown) {
      const std::string typed = fw::Trim(lookupEntry_);
      if (!typed.empty()) grid.NarrowDown(typed, lookupColumn_.Index());
    }
    // The current item's row, found after the sort, so the list starts at the value; the first row shown when
    // a narrowing hides it (never the row that happens to stand at the value's number).
    if (useItems_) {
      const TDisplRow row = RowOfEntry(itemIndex_);
      if (ShowsEntry(row)) {
        grid.SetRow(row.Index());
      } else if (grid.FixedRows() < grid.RowCount()) {
        grid.SetRow(grid.FixedRows());
      }
    }
  }
  oldItemIndex_ = itemIndex_;
  if (grid_ == nullptr || !useItems_) TVxCustomDropDown::BeforeDropDown();
}

void TCustomVxGridDropDown::ApplyColumnSettings() {
  TVxColGrid& grid = *grid_;
  grid.SetDropDown(this);
  grid.AssignLook(*this);
  const int columns = Columns()->Count();
  if (grid.GetColCountEx() < columns) grid.SetStoreColumnCount(columns);
  if (useItems_) grid.SetRowCount(items_->Count() + 1);
  const TListColumnPlaces places = grid.ListColumnPlaces();
  for (int c = 0; c < columns; ++c) {
    const std::optional<int> shown = places(TListColumn{c});
    if (shown) grid.SetColWidths(*shown, Columns()->Items(c)->Width());
  }
  grid.HoverRow = hoverRow_;
  grid.HoverRowColor = hoverRowColor_;
  grid.HoverRowColorTo = hoverRowColorTo_;
  grid.SetImages(Images());
  grid.SetDefaultRowHeight(dropDownRowHeight_);
  grid.SetRowHeights(0, headerHeight_);
  fw::TGridOptions options = grid.Options();
  SetOption(options, fw::goColSizing, columnSizing_);
  SetOption(options, fw::goColMoving, columnMoving_);
  SetOption(options, fw::goRowSizing, rowSizing_);
  SetOption(options, fw::goRowMoving, rowMoving_);
  grid.SetOptions(options);
  if (DropDownForm() == nullptr || grid.Parent() != DropDownForm()) return;
  if (autoSizeColumns_) {
    if (useItems_) {
      AutoSizeListColumns(grid, grid.Columns(), items_.get(), grid.Images(), DropDownForm()->Canvas(), places);
    } else {
      grid.TVxStringGrid::AutoSizeColumns(true, kAutoSizeExtraWidth);
    }
  }
  WordWrapListHeights(grid, grid.Columns(), items_.get(), grid.Images(), DropDownForm()->Canvas(), grid.FixedRows(),
                      grid.DefaultRowHeight(), places);
}

void TCustomVxGridDropDown::ApplyGridOptions() {
  TVxColGrid& grid = *grid_;
  fw::TGridOptions options = grid.Options();
  options.Include(fw::goThumbTracking);
  SetOption(options, fw::goRowSelect, rowSelect_);
  SetOption(options, fw::goEditing, gridEditable_);
  grid.SetOptions(options);
  grid.SetGridImages(gridImages_);
}

void TCustomVxGridDropDown::ShowDropDown() {
  // The opening is one change at most, told once the list shows: the sort it takes again may renumber the
  // value's row of the program's (a program's DropDown is no user's action that would tell it).
  AsOneChange([this] { ShowList(); });
}

void TCustomVxGridDropDown::ShowList() {
  TVxCustomDropDown::ShowDropDown();
  if (grid_ == nullptr) return;
  TVxColGrid& grid = *grid_;
  if (!useItems_) {
    // One column for each of the store's columns, the hidden ones too.
    while (Columns()->Count() < grid.GetColCountEx()) Columns()->Add();
  }
  if (!DroppedDown()) return;
  ScaleColumns();
  if (grid.VisibleRowCount() + grid.FixedRows() < grid.RowCount()) {
    if (grid.Row() > grid.TopRow() + grid.VisibleRowCount() || grid.Row() < grid.TopRow()) grid.SetTopRow(grid.Row());
  }
  grid.SetTabStop(true);
  if (grid.CanFocus()) grid.SetFocus();
  // The list starts at the value's row: accepting it without a move keeps the value, and the text with it.
  selectedRow_ = TDisplRow{grid.Row()};
  rowMoved_ = false;
}

void TCustomVxGridDropDown::SizeDropDownForm() {
  TVxCustomDropDown::SizeDropDownForm();
  if (!dropDownAutoWidth_ || DropDownForm() == nullptr || grid_ == nullptr) return;
  FitPopupToTable(*grid_, *DropDownForm(), DropDownBorderWidth(), grid_->FixedRows());
}

void TCustomVxGridDropDown::DropDownFormSizing() { ScaleColumns(); }

void TCustomVxGridDropDown::ScaleColumns() {
  if (!columnSizeWithDropDown_ || grid_ == nullptr || DropDownForm() == nullptr) return;
  // The grid stands inside the pop-up's border.
  const int available = DropDownForm()->Width() - 2 * DropDownBorderWidth();
  ScaleListColumns(*grid_, grid_->Columns(), available, grid_->FixedRows(), grid_->ListColumnPlaces());
}

// ---- the row while the list is open ----

void TCustomVxGridDropDown::RowSelected(TDisplRow Row) {
  selectedRow_ = Row;
  if (grid_ == nullptr || grid_->WheelFlag() || opening_ || headerSorting_) return;
  rowMoved_ = true;
  if (useItems_) {
    SetItemIndex(ItemOfRow(Row));
    return;
  }
  TakeEntry(EntryOfRow(Row), LookupCell(Row));
}

void TCustomVxGridDropDown::RowPicked() {
  {
    // A pick closes the list also when a change handler raises on the way: the picked row is the value.
    const fw::PairedScope close([this] { HideDropDown(false); });
    if (grid_ != nullptr && grid_->ConfirmFlag() && ShowsEntry(TDisplRow{grid_->Row()}) &&
        !AcceptsAsOpened())
      PickEntry(EntryOfRow(TDisplRow{grid_->Row()}));
  }
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

void TCustomVxGridDropDown::PickEntry(int Entry) {
  SetItemIndex(Entry);
  // Writing the value it holds writes no text: a pick of the value's own row still shows that row.
  if (useItems_ || Entry < 0 || itemIndex_ != Entry) return;
  const std::string text = EntryText(Entry);
  if (Text() != text) SetText(text);
}

void TCustomVxGridDropDown::HideDropDown(bool Cancel) {
  // The list closes also when a change handler raises while the item follows the closing.
  const fw::PairedScope close([this, Cancel] { TVxCustomDropDown::HideDropDown(Cancel); });
  // A cancel puts the item back with the opening text, as one change (RestoreOpeningValue).
  if (Cancel || DropDownForm() == nullptr || !DropDownForm()->Visible()) return;
  if (grid_ != nullptr && grid_->ConfirmFlag() && ShowsEntry(selectedRow_) && !AcceptsAsOpened())
    PickEntry(EntryOfRow(selectedRow_));
  oldItemIndex_ = itemIndex_;
}

void TCustomVxGridDropDown::RestoreOpeningValue() {
  // The item's text it writes on the way is no change of its own: the opening text follows it.
  SetItemIndex(oldItemIndex_);
}

// ---- header-click sorting ----

void TCustomVxGridDropDown::GridCanSort() {
  rememberedItem_ = itemIndex_;
  headerSorting_ = true;
  NoteValueRowBeforeSort();
}

void TCustomVxGridDropDown::GridClickSort() {
  headerSorting_ = true;
  const fw::PairedScope ended([this] { headerSorting_ = false; });
  if (grid_ == nullptr) return;
  if (useItems_) {
    const TDisplRow row = RowOfEntry(rememberedItem_);
    if (ShowsEntry(row)) grid_->SetRow(row.Index());
    return;
  }
  FindValueRowAfterSort();
}

void TCustomVxGridDropDown::NoteValueRowBeforeSort() {
  sortValueRow_ = TDisplRow{-1};
  sortValueCurrent_ = false;
  sortOpeningIdentity_ = -1;
  if (useItems_ || grid_ == nullptr) return;
  // The program's rows have no item links: the value's row is known again after the sort by its place in
  // the row indices, which the sort carries along with the rows.
  const TDisplRow row = RowOfEntry(itemIndex_);
  const TDisplRow openingRow = RowOfEntry(oldItemIndex_);
  if (!ShowsEntry(row) && !ShowsEntry(openingRow)) return;
  if (grid_->RowIndexes()->Count() != grid_->RowCount()) grid_->InitRowIndexes();
  if (ShowsEntry(openingRow)) sortOpeningIdentity_ = grid_->RowIndexes()->GetItem(openingRow.Index());
  if (!ShowsEntry(row)) return;
  sortValueRow_ = row;
  sortValueIdentity_ = grid_->RowIndexes()->GetItem(row.Index());
  sortValueCurrent_ = row.Index() == grid_->Row();
}

void TCustomVxGridDropDown::FindValueRowAfterSort() {
  if (useItems_ || grid_ == nullptr) return;
  TIntList* identities = grid_->RowIndexes();
  for (int r = grid_->FixedRows(); r < grid_->RowCount() && r < identities->Count(); ++r) {
    const std::int32_t identity = identities->GetItem(r);
    // The value the cancel gives back is the row it was, where the sort took it, too.
    if (sortOpeningIdentity_ >= 0 && identity == sortOpeningIdentity_) oldItemIndex_ = EntryOfRow(TDisplRow{r});
    if (sortValueRow_.Index() < 0 || identity != sortValueIdentity_) continue;
    // The value counts its row where the sort took it; the text names the same row as before.
    itemIndex_ = EntryOfRow(TDisplRow{r});
    if (sortValueCurrent_) grid_->SetRow(r);
  }
}

}  // namespace ui
