// TVxColGrid: the string grid in the grid drop-down's pop-up. It keeps a copy of the drop-down's columns
// and the header and line settings (stored only: it paints with the string grid's own painting), fills its
// rows from the drop-down's items with each data row's item index in its column-0 object, so a sort keeps
// the link between row and item, and reports a pick (a left release on a data cell without a check box,
// Enter) through DoSelect.
//
// Like the multi-column list it keeps the wheel flag (on while a wheel step moves the current row, which
// then does not change the drop-down's value) and the confirm flag (the current row may be taken as the
// value when the list closes: set by a press or a key, cleared by a wheel step). Made with the pop-up
// window, owned by its drop-down. GUI thread only.
#pragma once

#include <functional>
#include <string>

#include "framework/graphics/image_list.h"
#include "ui/dropdown/lists/list_column.h"
#include "ui/dropdown/lists/multi_column_grid.h"
#include "ui/dropdown/lists/multi_column_look.h"
#include "ui/grid/string_grid.h"

namespace ui {

class TCustomVxGridDropDown;

class TVxColGrid : public TVxStringGrid, public TMultiColumnLook {
 public:
  explicit TVxColGrid(fw::TComponent* AOwner);
  ~TVxColGrid() override;

  TCustomVxGridDropDown* DropDown() const { return dropDown_; }
  void SetDropDown(TCustomVxGridDropDown* Value) { dropDown_ = Value; }

  // Referenced; forgotten when the image list goes.
  fw::TCustomImageList* Images() const { return images_; }
  void SetImages(fw::TCustomImageList* Value);
  // Stored; the string grid's own lines stay at 0 width. Repaints.
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int Value);

  // Stored; the grid does not fire them.
  TDrawCellEvent OnDrawCell;
  TGetCellPropEvent OnGetCellProp;
  TGetCellTextEvent OnGetCellText;
  // Fired by DoSelect with the grid as sender.
  fw::TNotifyEvent OnSelect;
  virtual void DoSelect();

  bool WheelFlag() const { return wheelFlag_; }
  bool ConfirmFlag() const { return confirmFlag_; }
  void SetConfirmFlag(bool Value) { confirmFlag_ = Value; }

  // The drop-down's columns are the store's: list column c (an item's line c) fills the store's column c,
  // shown wherever the grid shows that column, or not while the program hides it.
  static TRealCol StoreColumnOf(TListColumn Column) { return TRealCol{Column.Index()}; }
  TListColumnPlaces ListColumnPlaces();
  // The store's columns (hidden ones included) made Count.
  void SetStoreColumnCount(int Count);

  // The item of a data row (a row of the grid as it shows now): its column-0 object when the row lies in the
  // grid, else the row's index itself.
  int ItemOfRow(TDisplRow Row);
  // The first data row holding Item; row -1 when none does.
  TDisplRow RowOfItem(int Item);
  // The header from the columns' captions and one row per item, each data row's column-0 object its item.
  void FillFromItems(TDropDownItems* Items);

  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  bool DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) override;
  bool DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) override;
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;

 private:
  TCustomVxGridDropDown* dropDown_ = nullptr;
  fw::TCustomImageList* images_ = nullptr;
  int gridLineWidth_ = 1;
  bool wheelFlag_ = false;
  bool confirmFlag_ = false;
  // The shown column under the last left press and the first scrolled column before it: a press on a
  // column partly out of view scrolls it in, and its release is then over the pressed column.
  TDisplCol pressedCol_{-1};
  TDisplCol pressLeftCol_{-1};
};

}  // namespace ui
