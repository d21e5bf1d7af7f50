// The grid drop-down's grid: construction, the rows filled from the items with the item-to-row link, the
// keys, the wheel and the mouse releases that pick a row.
#include "ui/grid_pickers/grid_dropdown/grid_dropdown_grid.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ui/dropdown/core/fire_event.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// The item index a data row keeps in the object of its cell in the store's column 0.
constexpr TRealCol kItemTagCol{0};
fw::TObject* ItemTag(int Item) { return reinterpret_cast<fw::TObject*>(static_cast<std::intptr_t>(Item)); }
int TagItem(fw::TObject* Tag) { return static_cast<int>(reinterpret_cast<std::intptr_t>(Tag)); }

}  // namespace

TVxColGrid::TVxColGrid(fw::TComponent* AOwner) : TVxStringGrid(AOwner), TMultiColumnLook(this, 0x808080, 0) {
  SetFixedRowAlways(true);
  SetFixedRows(1);
  SetFixedCols(0);
  fw::TGridOptions options = Options();
  options.Include(fw::goHorzLine);
  options.Include(fw::goRowSelect);
  options.Exclude(fw::goRangeSelect);
  SetOptions(options);
  SetParentCtl3D(false);
  SetCtl3D(false);
  SetBorderStyle(fw::bsNone);
  gridLineWidth_ = 1;
}

TVxColGrid::~TVxColGrid() = default;

void TVxColGrid::SetImages(fw::TCustomImageList* Value) {
  if (images_ == Value) return;
  images_ = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxColGrid::SetGridLineWidth(int Value) {
  gridLineWidth_ = Value;
  TBaseGrid::SetGridLineWidth(0);
  Invalidate();
}

void TVxColGrid::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TVxStringGrid::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == images_ && !ComponentState().Contains(fw::csDestroying)) {
    images_ = nullptr;
  }
}

void TVxColGrid::DoSelect() {
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

// ---- the columns of the list ----

TListColumnPlaces TVxColGrid::ListColumnPlaces() {
  return [this](TListColumn Column) -> std::optional<int> {
    const TRealCol col = StoreColumnOf(Column);
    if (col.Index() < 0 || col.Index() >= GetColCountEx() || IsHiddenColumn(col.Index())) return std::nullopt;
    return DisplOf(col).Index();
  };
}

void TVxColGrid::SetStoreColumnCount(int Count) {
  // ColCount counts the shown columns; the hidden ones stay hidden beside them. A hidden column past the new
  // count goes with the other columns the list drops: left hidden, it would be a column the grid no longer has.
  // The grid keeps one.
  const int all = GetColCountEx();
  if (Count < all) UnHideColumns(std::max(Count, 0), all - 1);
  SetColCount(std::max(1, Count - NumHiddenColumns()));
}

// ---- the rows and their items ----

int TVxColGrid::ItemOfRow(TDisplRow Row) {
  if (Row.Index() < 0 || Row.Index() >= RowCount()) return Row.Index();
  return TagItem(GetCellUserObject(kItemTagCol.Index(), Row.Index()));
}

TDisplRow TVxColGrid::RowOfItem(int Item) {
  if (Item < 0) return TDisplRow{-1};
  for (int r = FixedRows(); r < RowCount(); ++r) {
    if (TagItem(GetCellUserObject(kItemTagCol.Index(), r)) == Item) return TDisplRow{r};
  }
  return TDisplRow{-1};
}

void TVxColGrid::FillFromItems(TDropDownItems* Items) {
  if (dropDown_ == nullptr) return;
  const int columns = Columns()->Count();
  if (GetColCountEx() != columns) SetStoreColumnCount(columns);
  // The rows are repainted once, when they are all filled.
  const fw::PairedScope repaints = GatherCellRepaints();
  for (int c = 0; c < columns; ++c) {
    const TRealCol col = StoreColumnOf(TListColumn{c});
    SetCellEx(col.Index(), 0, Columns()->Items(c)->Header());
    SetCellUserObject(col.Index(), 0, ItemTag(-1));
  }
  for (int k = 0; k < Items->Count(); ++k) {
    const TDropDownItem* item = Items->Items(k);
    for (int c = 0; c < columns; ++c) SetCellEx(StoreColumnOf(TListColumn{c}).Index(), k + 1, item->Line(c));
    SetCellUserObject(kItemTagCol.Index(), k + 1, ItemTag(k));
  }
}

// ---- keys, wheel and mouse ----

void TVxColGrid::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
    return;
  }
  TVxStringGrid::Dispatch(Message);
}

void TVxColGrid::WndProc(fw::TMessage& Message) {
  // Tab never reaches the list's key events: it is the drop-down's key, leaving the open list with the row
  // chosen in it and moving on from the control. Enter picks through KeyDown and types no character.
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_TAB) {
    if (dropDown_ != nullptr) {
      WORD key = VK_TAB;
      dropDown_->DropDownFormKeyDown(key, fw::KeyboardShiftState());
    }
    return;
  }
  if (Message.Msg == WM_CHAR && Message.WParam == VK_RETURN) {
    Message.Result = 1;
    return;
  }
  if (Message.Msg == WM_LBUTTONDOWN) {
    const auto x = static_cast<short>(LOWORD(Message.LParam));
    const auto y = static_cast<short>(HIWORD(Message.LParam));
    pressedCol_ = TDisplCol{MouseCoord(x, y).X};
    pressLeftCol_ = TDisplCol{LeftCol()};
  }
  // A key, a click or a turn of the wheel in the list is one change of the drop-down's value at most (a notch
  // of the wheel moves the row by several).
  if (dropDown_ != nullptr && TVxCustomDropDown::IsUserActionMessage(Message.Msg)) {
    dropDown_->OneUserAction([&] { TVxStringGrid::WndProc(Message); });
    return;
  }
  TVxStringGrid::WndProc(Message);
}

void TVxColGrid::KeyDown(WORD& Key, fw::TShiftState Shift) {
  confirmFlag_ = true;
  if (Shift.Contains(fw::ssAlt) && (Key == VK_UP || Key == VK_DOWN)) {
    if (dropDown_ != nullptr && dropDown_->HandleAllocated()) SendMessageA(dropDown_->Handle(), WM_KEYDOWN, Key, 0);
    return;
  }
  if (Key == VK_RETURN) {
    WORD none = 0;
    TVxStringGrid::KeyDown(none, Shift);
    DoSelect();
    return;
  }
  TVxStringGrid::KeyDown(Key, Shift);
}

bool TVxColGrid::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  const FlagScope wheel(wheelFlag_);
  confirmFlag_ = false;
  return TVxStringGrid::DoMouseWheelDown(Shift, MousePos);
}

bool TVxColGrid::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  const FlagScope wheel(wheelFlag_);
  confirmFlag_ = false;
  return TVxStringGrid::DoMouseWheelUp(Shift, MousePos);
}

void TVxColGrid::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  confirmFlag_ = true;
  TVxStringGrid::MouseDown(Button, Shift, X, Y);
}

void TVxColGrid::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxStringGrid::MouseUp(Button, Shift, X, Y);
  if (Button != fw::mbLeft) return;
  fw::TGridCoord cell = MouseCoord(X, Y);
  if (TDisplCol{LeftCol()} != pressLeftCol_ && pressedCol_.Index() >= 0) cell.X = pressedCol_.Index();
  if (cell.X < 0 || cell.Y < FixedRows() || cell.Y >= RowCount()) return;
  // The check box is the stored cell's: the shown column is looked up in the store.
  if (HasCheckBox(RealOf(TDisplCol{cell.X}).Index(), cell.Y)) return;
  DoSelect();
}

}  // namespace ui
