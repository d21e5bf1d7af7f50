// TCustomVxGridDropDown: a drop-down edit whose pop-up holds a full string grid, its own TVxColGrid. The
// grid shows the drop-down's Columns and Items (UseItems, the default) or rows the program writes into it
// through GetGrid (UseItems off). The value is a row, ItemIndex, shown in the edit as the row's text in
// LookupColumn. Typing in the edit finds the first row whose lookup text starts with the typed characters
// (lmLookup) or narrows the grid to the rows that contain them (lmNarrowDown); lmNone leaves the rows. The
// found row (or the first the narrowing leaves) becomes the value with its text only while the completion is
// on: Backspace, Esc and Delete switch it off for what is typed next, any other key on again, as in the
// multi-column list; an edit that takes no typing (list-only) chooses by the look-up alone. As the user edits
// the text, ItemIndex follows it before OnChange reports it (not with lmNone): the entry the text names, -1
// for a text that names none; a text the program writes leaves ItemIndex as the program set it.
//
// Each opening re-applies the drop-down's settings objects (search footer, bands, navigation, mouse
// actions), sorting, editing and sizing choices and binds the grid's events to the DoGrid... relays, which
// fire the drop-down's OnGrid... events (the grid as sender, except OnGridTopLeftChanged and the key events,
// which come from the drop-down). With UseItems each opening refills the rows from the items; without it
// the rows belong to the program and stay between openings. A header click that sorts keeps the current
// item's row current: every data row's column-0 object holds its item index.
//
// While the list is open ItemIndex follows the grid's row selection (not during wheel steps); Esc restores
// the row of the opening. The list starts at the current value's row, so accepting it without a move keeps
// the value. Narrowing filters stay until the control is entered again or the lookup entry is emptied.
//
// Construction follows the drop-down base: the header font, the collections and the settings objects are
// made in the constructor (the base's style calls reach the header font), the grid with the pop-up window,
// the defaults in AfterConstruction after the base's. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/classes/stringlist.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown_events.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown_grid.h"
#include "ui/dropdown/lists/list_grid_layout.h"
#include "ui/dropdown/lists/lookup_completion.h"
#include "ui/dropdown/lists/multi_column_look.h"
#include "ui/grid/events/edit_events.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/settings/bands.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/events/cell_draw_events.h"
#include "ui/grid/events/cell_text_events.h"
#include "ui/grid/events/scroll_events.h"

namespace ui {

// How typed characters act: a prefix look-up, a narrowing filter, or nothing.
enum TLookupMethod : std::uint8_t { lmLookup, lmNarrowDown, lmNone };
// dsDropDownList: the edit takes no typing of its own; characters only look up entries.
enum TDropDownStyle : std::uint8_t { dsDropDown, dsDropDownList };
// gsSingleColumn: a header click sorts by one column; gsMultiColumn also shows the sort index.
enum TGridSorting : std::uint8_t { gsNone, gsSingleColumn, gsMultiColumn };

class TCustomVxGridDropDown : public TVxCustomDropDown, public TMultiColumnLook {
 public:
  explicit TCustomVxGridDropDown(fw::TComponent* AOwner);
  ~TCustomVxGridDropDown() override;
  void AfterConstruction() override;

  // ---- the grid and the value ----
  // The grid in the pop-up; made with the pop-up window.
  TVxColGrid* GetGrid() const { return grid_; }
  int ItemIndex() const { return itemIndex_; }
  // With UseItems: ignored at or beyond the number of items, else the text is the item's lookup line.
  // Without: ignored when equal to the current value or not below the grid's RowCount; the text is the
  // grid's cell (LookupColumn, Value + 1), empty for a negative value; without a grid only stored.
  void SetItemIndex(int Value);
  // The first entry whose lookup text is S exactly (an item without the lookup line is none); -1 when none.
  int IndexOfLookup(const std::string& S) const;
  // EndUpdate rebuilds the lookup list from the items; BeginUpdate does nothing.
  void BeginUpdate() {}
  void EndUpdate() { completion_.Rebuild(items_.get(), lookupColumn_.Index()); }
  const fw::TStringList* LookupList() const { return &completion_.List(); }
  // The characters typed for the look-up.
  const std::string& LookupEntry() const { return lookupEntry_; }

  // ---- published ----
  TDropDownItems* Items() const { return items_.get(); }
  void SetItems(TDropDownItems* Value) { items_->Assign(Value); }
  bool UseItems() const { return useItems_; }
  void SetUseItems(bool Value) { useItems_ = Value; }
  // The items' line and the grid's real column that the value shows and the look-up searches.
  int LookupColumn() const { return lookupColumn_.Index(); }
  void SetLookupColumn(int realCol) { lookupColumn_ = TRealCol{realCol}; }
  TLookupMethod LookupMethod() const { return lookupMethod_; }
  void SetLookupMethod(TLookupMethod Value) { lookupMethod_ = Value; }
  TDropDownStyle Style() const { return style_; }
  // Also allows typing in the edit only for dsDropDown.
  void SetStyle(TDropDownStyle Value);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool Value) { caseSensitive_ = Value; }
  bool ColumnSizing() const { return columnSizing_; }
  void SetColumnSizing(bool Value) { columnSizing_ = Value; }
  bool ColumnMoving() const { return columnMoving_; }
  void SetColumnMoving(bool Value) { columnMoving_ = Value; }
  bool RowSizing() const { return rowSizing_; }
  void SetRowSizing(bool Value) { rowSizing_ = Value; }
  bool RowMoving() const { return rowMoving_; }
  void SetRowMoving(bool Value) { rowMoving_ = Value; }
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool Value) { rowSelect_ = Value; }
  bool GridEditable() const { return gridEditable_; }
  void SetGridEditable(bool Value) { gridEditable_ = Value; }
  TGridSorting Sorting() const { return sorting_; }
  void SetSorting(TGridSorting Value) { sorting_ = Value; }
  bool AutoShowDropDown() const { return autoShowDropDown_; }
  void SetAutoShowDropDown(bool Value) { autoShowDropDown_ = Value; }
  bool AutoSizeColumns() const { return autoSizeColumns_; }
  void SetAutoSizeColumns(bool Value) { autoSizeColumns_ = Value; }
  bool DropDownAutoWidth() const { return dropDownAutoWidth_; }
  void SetDropDownAutoWidth(bool Value) { dropDownAutoWidth_ = Value; }
  bool ColumnSizeWithDropDown() const { return columnSizeWithDropDown_; }
  void SetColumnSizeWithDropDown(bool Value) { columnSizeWithDropDown_ = Value; }
  int DropDownRowHeight() const { return dropDownRowHeight_; }
  void SetDropDownRowHeight(int Value) { dropDownRowHeight_ = Value; }
  // Stored; the grid paints the selection with its own colours.
  fw::TColor SelectionTextColor() const { return selectionTextColor_; }
  void SetSelectionTextColor(fw::TColor Value) { selectionTextColor_ = Value; }
  bool HoverRow() const { return hoverRow_; }
  void SetHoverRow(bool Value) { hoverRow_ = Value; }
  fw::TColor HoverRowColor() const { return hoverRowColor_; }
  void SetHoverRowColor(fw::TColor Value) { hoverRowColor_ = Value; }
  fw::TColor HoverRowColorTo() const { return hoverRowColorTo_; }
  void SetHoverRowColorTo(fw::TColor Value) { hoverRowColorTo_ = Value; }
  // Referenced; given to the grid at once when it exists; forgotten when the list goes.
  fw::TCustomImageList* GridImages() const { return gridImages_; }
  void SetGridImages(fw::TCustomImageList* Value);
  // The settings objects the grid copies at each opening; writing copies.
  TSearchFooter* SearchFooter() const { return searchFooter_.get(); }
  void SetSearchFooter(TSearchFooter* Value) { searchFooter_->Assign(Value); }
  TBands* Bands() const { return bands_.get(); }
  void SetBands(TBands* Value) { bands_->Assign(Value); }
  TNavigation* Navigation() const { return navigation_.get(); }
  void SetNavigation(TNavigation* Value) { navigation_->Assign(Value); }
  TMouseActions* MouseActions() const { return mouseActions_.get(); }
  void SetMouseActions(TMouseActions* Value) { mouseActions_->Assign(Value); }

  // After a row was picked in the list.
  fw::TNotifyEvent OnSelect;

  // ---- the grid's events, relayed ----
  TAnchorClickEvent OnGridAnchorClick;
  TAnchorEvent OnGridAnchorEnter;
  TAnchorEvent OnGridAnchorExit;
  TAnchorHintEvent OnGridAnchorHint;
  TButtonClickEvent OnGridButtonClick;
  // Stored; never fired (the grid's sort events keep the current item).
  TCanSortEvent OnGridCanSort;
  TClickSortEvent OnGridClickSort;
  TCustomCompareEvent OnGridCustomCompare;
  TRawCompareEvent OnGridRawCompare;
  TColumnSizeEvent OnGridColumnSize;
  TColumnSizingEvent OnGridColumnSizing;
  TEndColumnSizeEvent OnGridEndColumnSize;
  TRowSizeEvent OnGridRowSize;
  TRowSizingEvent OnGridRowSizing;
  TEndRowSizeEvent OnGridEndRowSize;
  TRowSizeEvent OnGridRowMove;
  TRowSizeEvent OnGridRowMoving;
  fw::TMovedEvent OnGridRowMoved;
  TColumnSizeEvent OnGridColumnMove;
  TColumnSizeEvent OnGridColumnMoving;
  fw::TMovedEvent OnGridColumnMoved;
  TCustomCellDrawEvent OnGridCustomCellDraw;
  TCustomCellDrawEvent OnGridCustomCellBkgDraw;
  TGridBalloonEvent OnGridCellBalloon;
  TGridAlignEvent OnGridGetAlignment;
  TGridColorEvent OnGridGetCellColor;
  TGridGradientEvent OnGridGetCellGradient;
  TFloatFormatEvent OnGridGetFloatFormat;
  TGetEditorTypeEvent OnGridGetEditorType;
  TClickCellEvent OnGridGetEditorProp;
  TCanEditCellEvent OnGridCanEditCell;
  TEllipsClickEvent OnGridEllipsClick;
  TGetDisplTextEvent OnGridGetDiplText;
  TGridFormatEvent OnGridGetFormat;
  TGridHintEvent OnGridHint;
  TOfficeHintEvent OnGridOfficeHint;
  fw::TMouseMoveEvent OnGridMouseMove;
  fw::TMouseEvent OnGridMouseDown;
  fw::TMouseEvent OnGridMouseUp;
  fw::TKeyEvent OnGridKeyDown;
  fw::TKeyEvent OnGridKeyUp;
  fw::TKeyPressEvent OnGridKeyPress;
  TClickCellEvent OnGridRightClickCell;
  TScrollHintEvent OnGridScrollHint;
  fw::TNotifyEvent OnGridTopLeftChanged;
  TSearchEditChangeEvent OnGridSearchEditChange;
  // Stored; never fired.
  TSpinClickEvent OnGridSpinClick;
  TAutoAddRowEvent OnGridAutoAddRow;
  TAutoInsertRowEvent OnGridInsertRow;
  TAutoInsertColEvent OnGridInsertCol;
  TAutoDeleteRowEvent OnGridDeleteRow;
  TCanAddRowEvent OnGridCanAddRow;
  TCanInsertRowEvent OnGridCanInsertRow;
  TCanDeleteRowEvent OnGridCanDeleteRow;
  TCheckBoxClickEvent OnGridCheckBoxClick;

  // ---- the drop-down protocol ----
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void ShowDropDown() override;
  void PlaceDropDownControl() override;
  void SizeDropDownForm() override;
  void HideDropDown(bool Cancel) override;
  void DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, fw::TShiftState Shift) override;
  void DropDownControlKeyPress(char& Key) override;
  void DropDownFormSizing() override;
  void SelectNextItem() override;
  void SelectPreviousItem() override;
  void SetSelectionColorStyle(int Style) override;
  void ApplyStyle(int Style) override;
  void WndProc(fw::TMessage& Message) override;

  // 6.0.1.0.
  std::uint32_t GetVersionNumber() const override;
  // A new item collection owned by the control.
  virtual TDropDownItems* CreateItems();

  // ---- the relays, in the order of the grid's events ----
  virtual void DoGridAnchorClick(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor, bool& AutoHandle);
  virtual void DoGridAnchorEnter(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor);
  virtual void DoGridAnchorExit(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor);
  virtual void DoGridAnchorHint(fw::TObject* Sender, int ARow, int ACol, std::string& Anchor);
  virtual void DoGridButtonClick(fw::TObject* Sender, int ACol, int ARow);
  virtual void DoGridCanSort(fw::TObject* Sender, int ACol, bool& DoSort);
  virtual void DoGridClickSort(fw::TObject* Sender, int ACol);
  virtual void DoGridCustomCompare(fw::TObject* Sender, const std::string& str1, const std::string& str2, int& Res);
  virtual void DoGridRawCompare(fw::TObject* Sender, int ACol, int Row1, int Row2, int& Res);
  virtual void DoGridColumnSize(fw::TObject* Sender, int ACol, bool& Allow);
  virtual void DoGridColumnSizing(fw::TObject* Sender, int ACol, int ColumnSize);
  virtual void DoGridEndColumnSize(fw::TObject* Sender, int ACol);
  virtual void DoGridRowSize(fw::TObject* Sender, int ARow, bool& Allow);
  virtual void DoGridRowSizing(fw::TObject* Sender, int ARow, int RowSize);
  virtual void DoGridEndRowSize(fw::TObject* Sender, int ARow);
  virtual void DoGridRowMove(fw::TObject* Sender, int ARow, bool& Allow);
  virtual void DoGridRowMoving(fw::TObject* Sender, int ARow, bool& Allow);
  virtual void DoGridRowMoved(fw::TObject* Sender, int FromIndex, int ToIndex);
  virtual void DoGridColumnMove(fw::TObject* Sender, int ACol, bool& Allow);
  virtual void DoGridColumnMoving(fw::TObject* Sender, int ACol, bool& Allow);
  virtual void DoGridColumnMoved(fw::TObject* Sender, int FromIndex, int ToIndex);
  virtual void DoGridCustomCellDraw(fw::TObject* Sender, fw::TCanvas* Canvas, int ACol, int ARow,
                                    fw::TGridDrawState AState, const fw::TRect& ARect, bool Printing);
  virtual void DoGridCustomCellBkgDraw(fw::TObject* Sender, fw::TCanvas* Canvas, int ACol, int ARow,
                                       fw::TGridDrawState AState, const fw::TRect& ARect, bool Printing);
  virtual void DoGridCellBalloon(fw::TObject* Sender, int ACol, int ARow, std::string& ATitle, std::string& AText,
                                 int& AIcon);
  virtual void DoGridGetAlignment(fw::TObject* Sender, int ARow, int ACol, fw::TAlignment& HAlign,
                                  TVAlignment& VAlign);
  virtual void DoGridGetCellColor(fw::TObject* Sender, int ARow, int ACol, fw::TGridDrawState AState,
                                  fw::TBrush* ABrush, fw::TFont* AFont);
  virtual void DoGridGetCellGradient(fw::TObject* Sender, int ARow, int ACol, fw::TColor& Color, fw::TColor& ColorTo,
                                     fw::TColor& ColorMirror, fw::TColor& ColorMirrorTo, TCellGradientDirection& GD);
  virtual void DoGridGetFloatFormat(fw::TObject* Sender, int ACol, int ARow, bool& IsFloat, std::string& FloatFormat);
  virtual void DoGridGetEditorType(fw::TObject* Sender, int ACol, int ARow, TEditorType& AEditor);
  virtual void DoGridGetEditorProp(fw::TObject* Sender, int ACol, int ARow);
  virtual void DoGridCanEditCell(fw::TObject* Sender, int ARow, int ACol, bool& CanEdit);
  virtual void DoGridEllipsClick(fw::TObject* Sender, int ACol, int ARow, std::string& S);
  virtual void DoGridGetDiplText(fw::TObject* Sender, int ACol, int ARow, std::string& Value);
  virtual void DoGridGetFormat(fw::TObject* Sender, int ACol, TSortStyle& AStyle, std::string& aPrefix,
                               std::string& aSuffix);
  virtual void DoGridHint(fw::TObject* Sender, int ARow, int ACol, std::string& hintstr);
  virtual void DoGridOfficeHint(fw::TObject* Sender, int ACol, int ARow, TVxHintInfo* OfficeHint);
  virtual void DoGridMouseMove(fw::TObject* Sender, fw::TShiftState Shift, int X, int Y);
  virtual void DoGridMouseDown(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y);
  virtual void DoGridMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y);
  virtual void DoGridKeyDown(fw::TObject* Sender, WORD& Key, fw::TShiftState Shift);
  virtual void DoGridKeyUp(fw::TObject* Sender, WORD& Key, fw::TShiftState Shift);
  virtual void DoGridKeyPress(fw::TObject* Sender, char& Key);
  virtual void DoGridRightClickCell(fw::TObject* Sender, int ARow, int ACol);
  virtual void DoGridScrollHint(fw::TObject* Sender, int ARow, std::string& hintstr);
  virtual void DoGridTopLeftChanged(fw::TObject* Sender);
  virtual void DoGridSearchEditChange(fw::TObject* Sender, const std::string& Value, bool& DefaultSearch);
  virtual void DoGridSpinClick(fw::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown);
  virtual void DoGridAutoAddRow(fw::TObject* Sender, int ARow);
  virtual void DoGridInsertRow(fw::TObject* Sender, int ARow);
  virtual void DoGridInsertCol(fw::TObject* Sender, int ACol);
  virtual void DoGridDeleteRow(fw::TObject* Sender, int ARow);
  virtual void DoGridCanAddRow(fw::TObject* Sender, bool& CanAdd);
  virtual void DoGridCanInsertRow(fw::TObject* Sender, int ARow, bool& CanInsert);
  virtual void DoGridCanDeleteRow(fw::TObject* Sender, int ARow, bool& CanDelete);

  // The grid's header-click sorting: before a sort the value is remembered, after it its row is made current
  // again when it was current (whatever column sorts). The sort changes no value: rows it moves under the
  // current cell are not picked, and a value of the program's rows follows its row to its new place (a row a
  // narrowing hides stays where it is).
  void GridCanSort();
  void GridClickSort();
  // The grid's check-box clicks, passed on to OnGridCheckBoxClick.
  void GridCheckBoxClick(fw::TObject* Sender, int ACol, int ARow, bool State);

 protected:
  // The text and the chosen entry (another entry of the same text is a change; so is a sort that renumbers the
  // value's row of the program's, as ItemIndex then reads another number).
  std::string ChangeState() override { return Text() + '\n' + std::to_string(itemIndex_); }
  void Loaded() override;
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;
  void DoEnter() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  // Notes whether a character reached the control: one its key handlers (a program's, a grid editor's) cleared
  // looks nothing up.
  void KeyPress(char& Key) override;
  void Change() override;
  // The completion of the typed text.
  void TextChanged() override;
  // A cancel of the open list: the item it opened with.
  void RestoreOpeningValue() override;

 private:
  // The edit's message: its keys' look-up and steps.
  void HandleListMessage(fw::TMessage& Message);
  // Entry becomes the value and EntryText the text, as one change.
  void TakeEntry(int Entry, const std::string& EntryText);
  // The number of entries the row steps count: the items, or the grid's data rows (those a narrowing hides
  // included).
  int EntryCount() const;
  // The item of grid row Row (the row itself without a grid). An item's row is RowOfEntry's: none while no
  // row shows it, never the row that stands at the item's number.
  int ItemOfRow(TDisplRow Row) const;
  // The text of the lookup column in a grid row.
  std::string LookupCell(TDisplRow Row) const;
  void Step(TListStep Direction);
  // While the user edits the text, the value follows it before the change is reported: the entry the text
  // names, -1 when none (not with lmNone, where typing chooses nothing).
  void FollowText();

  // ---- the list (grid_dropdown_list.cpp) ----
  // The opening's own work, inside the one change ShowDropDown makes of it.
  void ShowList();
  void ApplyColumnSettings();
  void ApplyGridOptions();
  void BindGridEvents();
  void ScaleColumns();
  void RowSelected(TDisplRow Row);
  void RowPicked();
  // Accepting the open list changes nothing: no row was moved to since the opening and the text is the one it
  // opened with (which may name no row: it stays; a list opened with no value keeps none).
  bool AcceptsAsOpened() { return !rowMoved_ && Text() == OpeningText(); }
  // A pick: the entry becomes the value and its text the control's, also when it was the value already.
  void PickEntry(int Entry);
  // Around a sort of the program's rows (a header click's, the one each opening takes again): the value's shown
  // row noted before it, and found again after it, the value then counting the row where the sort took it; so
  // does the value the open list's cancel gives back.
  void NoteValueRowBeforeSort();
  void FindValueRowAfterSort();

  // ---- typing (grid_dropdown_typing.cpp) ----
  // An entry is what ItemIndex takes: an item with UseItems; without, a data row of the program's, counted
  // from the first below the header rows with the rows a narrowing hides, so that a value names the same row
  // while the list is narrowed and after.
  int EntryOfRow(TDisplRow Row) const;
  // The row is a data row the list shows: one that holds an entry (a narrowing that leaves no row leaves the
  // current row on none).
  bool ShowsEntry(TDisplRow Row) const;
  // The look-up for a typed character: the row it lands on (the first row a narrowing leaves, the row of
  // the entry it found), row -1 when none. Without Proposes the character only joins the entry (and narrows
  // the rows): no entry becomes the value or writes its text.
  TDisplRow Lookup(char Key, bool Proposes);
  // The first entry whose lookup text starts with Entry without its outer blanks; -1 when none.
  int PrefixSearch(const std::string& Entry) const;
  // The found item's lookup line, or the found data row's lookup cell.
  std::string FoundText(int FoundEntry) const;
  // The grid row showing an entry: the row holding the item, or the data row; row -1 when none (also for a
  // data row a narrowing hides).
  TDisplRow RowOfEntry(int Entry) const;
  // The lookup text of an entry's data row (without UseItems), shown or hidden.
  std::string EntryText(int Entry) const;
  // Backspace: removes the selected text, or drops the entry's last character and writes the entry as the
  // text; true when it only removed a selection (the entry is as it was).
  bool LookupBackspace();
  // Selects the text after the lookup entry.
  void SelectAfterEntry();

  bool balloonFlag_ = false;
  // Set while BeforeDropDown fills and positions the rows: row selections then leave the value alone.
  bool opening_ = false;
  // Set from a header click's sort asked for to its end: the rows it moves under the current cell leave the
  // value alone.
  bool headerSorting_ = false;
  // For the program's rows, at a sort's start: the value's shown row (-1 when none), its identity in the
  // grid's row indices, and whether it was the current row; the identity of the row the open list's cancel
  // gives back (-1 when none is shown).
  TDisplRow sortValueRow_{-1};
  std::int32_t sortValueIdentity_ = -1;
  bool sortValueCurrent_ = false;
  std::int32_t sortOpeningIdentity_ = -1;
  bool caseSensitive_ = false;
  bool columnSizing_ = false;
  bool columnMoving_ = false;
  TRealCol lookupColumn_{0};
  TLookupMethod lookupMethod_ = lmLookup;
  bool useItems_ = true;
  std::unique_ptr<TDropDownItems> items_;
  int itemIndex_ = -1;
  TVxColGrid* grid_ = nullptr;
  TDisplRow selectedRow_{-1};
  // A row was selected in the open list since it opened (by keys, the mouse or a search).
  bool rowMoved_ = false;
  TLookupCompletion completion_;
  bool rowSelect_ = true;
  std::unique_ptr<TSearchFooter> searchFooter_;
  std::unique_ptr<TBands> bands_;
  std::unique_ptr<TNavigation> navigation_;
  std::unique_ptr<TMouseActions> mouseActions_;
  int oldItemIndex_ = -1;
  bool dropDownAutoWidth_ = true;
  bool columnSizeWithDropDown_ = true;
  fw::TColor selectionTextColor_ = 0;
  int dropDownRowHeight_ = 22;
  int rememberedItem_ = -1;
  TDropDownStyle style_ = dsDropDown;
  std::string lookupEntry_;
  // The character of the WM_CHAR under way got past the key handlers.
  bool charReached_ = false;
  // A message of the user's editing is being handled (IsUserEditMessage), or a character typed in the list.
  bool userEditing_ = false;
  bool hoverRow_ = false;
  fw::TColor hoverRowColor_ = fw::clInfoBk;
  fw::TColor hoverRowColorTo_ = fw::clNone;
  TGridSorting sorting_ = gsNone;
  bool gridEditable_ = false;
  fw::TCustomImageList* gridImages_ = nullptr;
  bool rowMoving_ = false;
  bool rowSizing_ = false;
  bool autoShowDropDown_ = false;
  bool autoSizeColumns_ = true;
};

// The published form.
class TVxGridDropDown : public TCustomVxGridDropDown {
 public:
  using TCustomVxGridDropDown::TCustomVxGridDropDown;
};

}  // namespace ui
