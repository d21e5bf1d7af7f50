// The grid drop-down's relays: the grid's events bound at each opening, each passed on to the drop-down's
// OnGrid... event with the arguments the grid gave (the grid as sender unless noted), and the few that do
// more: the pop-up kept open while a click handler runs, balloon hints re-initialised by the first mouse
// move after an opening, and the column's own alignment and colour offered first.
#include <utility>

#include "framework/classes/paired_scope.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// A handler that opens a window of its own must not close the list: the pop-up stays open while it runs,
// and closes normally again afterwards, also when the handler raises.
fw::PairedScope KeepOpenWhileHandled(TCustomVxGridDropDown* dropDown) {
  // The flag is raised before the caller fires its event, and the guard returned below lowers it.
  // A caller has to keep that guard in a named local: an unnamed temporary would end with its own
  // statement, and the pop-up could close again before the handler had run.
  if (dropDown->DropDownForm() != nullptr) dropDown->DropDownForm()->SetKeepOpen(true);
  // The closure holds the plain drop-down pointer, so the drop-down has to outlive the guard.
  // Returning the guard straight from this expression builds it in the caller's variable, so its
  // closing step belongs to the caller's scope and not to this function's end.
  return fw::PairedScope([dropDown] {
    // The form is asked for again here rather than remembered from above, because the handler ran
    // in between and the drop-down may have no form by now.
    if (dropDown->DropDownForm() != nullptr) dropDown->DropDownForm()->SetKeepOpen(false);
  });
}

}  // namespace

// Called by BeforeDropDown once the column settings are applied and before the rows are filled,
// positioned or sorted, so those steps already reach the relays. Each assignment replaces the
// binding of the opening before, so repeated openings do not pile up handlers. It also means that
// a handler a program sets directly on the grid for one of these events is lost at the next
// opening; the drop-down's own OnGrid... events are the ones that last.
void TCustomVxGridDropDown::BindGridEvents() {
  // The grid has to exist here: it is dereferenced without a test, and BeforeDropDown makes the
  // call only inside its own check of grid_.
  TVxColGrid& grid = *grid_;
  using namespace std::placeholders;
  // Each binding names a relay method and this drop-down, not the program's handler. The relay
  // reads its OnGrid... event when the grid fires, so a handler assigned or removed while the list
  // is open counts from the next firing. The two custom drawing events below are the exception.
  grid.OnButtonClick = std::bind(&TCustomVxGridDropDown::DoGridButtonClick, this, _1, _2, _3);
  grid.OnColumnSize = std::bind(&TCustomVxGridDropDown::DoGridColumnSize, this, _1, _2, _3);
  grid.OnEndColumnSize = std::bind(&TCustomVxGridDropDown::DoGridEndColumnSize, this, _1, _2);
  grid.OnRowSize = std::bind(&TCustomVxGridDropDown::DoGridRowSize, this, _1, _2, _3);
  grid.OnEndRowSize = std::bind(&TCustomVxGridDropDown::DoGridEndRowSize, this, _1, _2);
  grid.OnRowMoved = std::bind(&TCustomVxGridDropDown::DoGridRowMoved, this, _1, _2, _3);
  grid.OnColumnMoved = std::bind(&TCustomVxGridDropDown::DoGridColumnMoved, this, _1, _2, _3);
  // Emptied first, so that a handler the program has removed since the last opening leaves no
  // binding behind. The grid gets a drawing relay only when a handler exists at this moment; one
  // assigned while the list is open takes effect at the next opening. The background event below
  // follows the same rule.
  grid.OnCustomCellDraw = nullptr;
  if (OnGridCustomCellDraw) {
    grid.OnCustomCellDraw = std::bind(&TCustomVxGridDropDown::DoGridCustomCellDraw, this, _1, _2, _3, _4, _5, _6, _7);
  }
  grid.OnCustomCellBkgDraw = nullptr;
  if (OnGridCustomCellBkgDraw) {
    grid.OnCustomCellBkgDraw =
        std::bind(&TCustomVxGridDropDown::DoGridCustomCellBkgDraw, this, _1, _2, _3, _4, _5, _6, _7);
  }
  // Bound whether or not the program has a handler; the relay itself returns at once without one.
  // The grid passes the row before the column here, while the drawing events above pass the column
  // first. Both are plain ints, so a swapped pair would still compile.
  grid.OnGetAlignment = std::bind(&TCustomVxGridDropDown::DoGridGetAlignment, this, _1, _2, _3, _4, _5);
  grid.OnGetCellColor = std::bind(&TCustomVxGridDropDown::DoGridGetCellColor, this, _1, _2, _3, _4, _5, _6);
  grid.OnGetCellGradient =
      std::bind(&TCustomVxGridDropDown::DoGridGetCellGradient, this, _1, _2, _3, _4, _5, _6, _7, _8);
  // This binding matters even without a program handler, because the relay empties the format text
  // before it looks for one.
  grid.OnGetFloatFormat = std::bind(&TCustomVxGridDropDown::DoGridGetFloatFormat, this, _1, _2, _3, _4, _5);
  grid.OnGetEditorType = std::bind(&TCustomVxGridDropDown::DoGridGetEditorType, this, _1, _2, _3, _4);
  grid.OnGridGetEditorProp = std::bind(&TCustomVxGridDropDown::DoGridGetEditorProp, this, _1, _2, _3);
  grid.OnCanEditCell = std::bind(&TCustomVxGridDropDown::DoGridCanEditCell, this, _1, _2, _3, _4);
  grid.OnEllipsClick = std::bind(&TCustomVxGridDropDown::DoGridEllipsClick, this, _1, _2, _3, _4);
  grid.OnGetDisplText = std::bind(&TCustomVxGridDropDown::DoGridGetDiplText, this, _1, _2, _3, _4);
  grid.OnGetFormat = std::bind(&TCustomVxGridDropDown::DoGridGetFormat, this, _1, _2, _3, _4, _5);
  grid.OnGridHint = std::bind(&TCustomVxGridDropDown::DoGridHint, this, _1, _2, _3, _4);
  grid.OnOfficeHint = std::bind(&TCustomVxGridDropDown::DoGridOfficeHint, this, _1, _2, _3, _4);
  // Needed even when the program has no mouse handler: the relay also renews the balloon hints on
  // the first move after an opening.
  grid.OnMouseMove = std::bind(&TCustomVxGridDropDown::DoGridMouseMove, this, _1, _2, _3, _4);
  grid.OnMouseDown = std::bind(&TCustomVxGridDropDown::DoGridMouseDown, this, _1, _2, _3, _4, _5);
  grid.OnMouseUp = std::bind(&TCustomVxGridDropDown::DoGridMouseUp, this, _1, _2, _3, _4, _5);
  // Taken over by the pop-up's key forwarder when the list shows.
  grid.OnKeyUp = std::bind(&TCustomVxGridDropDown::DoGridKeyUp, this, _1, _2, _3);
  grid.OnScrollHint = std::bind(&TCustomVxGridDropDown::DoGridScrollHint, this, _1, _2, _3);
  grid.OnTopLeftChanged = std::bind(&TCustomVxGridDropDown::DoGridTopLeftChanged, this, _1);
  grid.OnSearchEditChange = std::bind(&TCustomVxGridDropDown::DoGridSearchEditChange, this, _1, _2, _3);
  grid.OnAutoAddRow = std::bind(&TCustomVxGridDropDown::DoGridAutoAddRow, this, _1, _2);
  grid.OnAutoInsertCol = std::bind(&TCustomVxGridDropDown::DoGridInsertCol, this, _1, _2);
  grid.OnAutoDeleteRow = std::bind(&TCustomVxGridDropDown::DoGridDeleteRow, this, _1, _2);
  grid.OnCanAddRow = std::bind(&TCustomVxGridDropDown::DoGridCanAddRow, this, _1, _2);
  grid.OnCanInsertRow = std::bind(&TCustomVxGridDropDown::DoGridCanInsertRow, this, _1, _2, _3);
  grid.OnAnchorClick = std::bind(&TCustomVxGridDropDown::DoGridAnchorClick, this, _1, _2, _3, _4, _5);
  grid.OnAnchorEnter = std::bind(&TCustomVxGridDropDown::DoGridAnchorEnter, this, _1, _2, _3, _4);
  grid.OnAnchorExit = std::bind(&TCustomVxGridDropDown::DoGridAnchorExit, this, _1, _2, _3, _4);
  grid.OnAnchorHint = std::bind(&TCustomVxGridDropDown::DoGridAnchorHint, this, _1, _2, _3, _4);
  // A header click's sort: the current item is remembered before and its row found again after.
  grid.OnCanSort = [this](fw::TObject* Sender, int ACol, bool& DoSort) {
    // This comes before the program's handler and before the sort, while the rows still stand in
    // their old order. It notes the current item and, for the program's own rows, the identity of
    // the value's row. It also raises headerSorting_, which makes RowSelected leave the value
    // alone while the sort moves the selection.
    GridCanSort();
    // A sort refused (or a handler raising here) moves no row.
    bool asked = false;
    // Declared ahead of the handler call, so it also runs when the handler raises. It holds asked
    // and DoSort by reference and therefore judges their final values, not those at this line.
    const fw::PairedScope refused([this, &asked, &DoSort] {
      // Three outcomes: the handler raises, asked is still false and the flag is cleared; the
      // handler sets DoSort to false, asked is true and the flag is cleared; the sort is allowed
      // and the flag stays up until GridClickSort lowers it afterwards. Left up after a refusal,
      // it would make RowSelected ignore the user's later row moves.
      if (!asked || !DoSort) headerSorting_ = false;
    });
    // The program's answer comes back through DoSort, which the guard above reads when this
    // closure ends.
    DoGridCanSort(Sender, ACol, DoSort);
    // Reached only when the handler returned normally, which is how the guard tells a finished
    // question from one that raised.
    asked = true;
  };
  grid.OnClickSort = [this](fw::TObject* Sender, int ACol) {
    // The value's row is found again and headerSorting_ lowered before the program hears of the
    // sort, so its handler meets the drop-down in its settled state. In the other order, a row
    // selected by the handler would be ignored by RowSelected.
    GridClickSort();
    DoGridClickSort(Sender, ACol);
  };
  grid.OnColumnSizing = std::bind(&TCustomVxGridDropDown::DoGridColumnSizing, this, _1, _2, _3);
  grid.OnRowSizing = std::bind(&TCustomVxGridDropDown::DoGridRowSizing, this, _1, _2, _3);
  grid.OnRowMove = std::bind(&TCustomVxGridDropDown::DoGridRowMove, this, _1, _2, _3);
  grid.OnRowMoving = std::bind(&TCustomVxGridDropDown::DoGridRowMoving, this, _1, _2, _3);
  grid.OnColumnMove = std::bind(&TCustomVxGridDropDown::DoGridColumnMove, this, _1, _2, _3);
  grid.OnColumnMoving = std::bind(&TCustomVxGridDropDown::DoGridColumnMoving, this, _1, _2, _3);
  grid.OnCellBalloon = std::bind(&TCustomVxGridDropDown::DoGridCellBalloon, this, _1, _2, _3, _4, _5, _6);
  grid.OnRightClickCell = std::bind(&TCustomVxGridDropDown::DoGridRightClickCell, this, _1, _2, _3);
  grid.OnAutoInsertRow = std::bind(&TCustomVxGridDropDown::DoGridInsertRow, this, _1, _2);
  grid.OnCanDeleteRow = std::bind(&TCustomVxGridDropDown::DoGridCanDeleteRow, this, _1, _2, _3);
  grid.OnCheckBoxClick = std::bind(&TCustomVxGridDropDown::GridCheckBoxClick, this, _1, _2, _3, _4);
  // A pick in the grid ends the opening: RowPicked takes the row as the value, hides the list and
  // then fires the drop-down's OnSelect.
  grid.OnSelect = [this](fw::TObject*) { RowPicked(); };
  // Only the row matters to the value, so the column is dropped. The grid's last argument is left
  // as it came, so this closure never refuses a selection. RowSelected itself decides whether the
  // move changes the value: while opening, header sorting or wheel scrolling it just notes the
  // row.
  grid.OnSelectCell = [this](fw::TObject*, int, int ARow, bool&) { RowSelected(TDisplRow{ARow}); };
  // A row or column move that ends lets the list close again when another window takes the activation.
  grid.ColRowMoveStarted = [](fw::TObject*) {};
  grid.ColRowMoveEnded = [this](fw::TObject*) {
    if (DropDownForm() != nullptr) DropDownForm()->SetKeepOpen(false);
  };
}

// ---- the relays ----

void TCustomVxGridDropDown::DoGridAnchorClick(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor,
                                              bool& AutoHandle) {
  // Without a handler nothing can open a window, so the relay leaves before touching the pop-up's
  // keep-open flag, and AutoHandle stays as the grid set it.
  if (!OnGridAnchorClick) return;
  // The guard lives to the end of the method and so spans the event call below.
  const fw::PairedScope keptOpen = KeepOpenWhileHandled(this);
  dropdown::FireEvent(dropdown::Completed(), OnGridAnchorClick, Sender, ARow, ACol, Anchor, AutoHandle);
}

// Unlike a click on the anchor, entering or leaving it does not hold the pop-up open: a handler
// that shows a window of its own gets no such protection here.
void TCustomVxGridDropDown::DoGridAnchorEnter(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor) {
  dropdown::FireEvent(dropdown::Completed(), OnGridAnchorEnter, Sender, ARow, ACol, Anchor);
}

void TCustomVxGridDropDown::DoGridAnchorExit(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor) {
  dropdown::FireEvent(dropdown::Completed(), OnGridAnchorExit, Sender, ARow, ACol, Anchor);
}

// The text is a changeable reference here, where the enter, exit and click relays pass it as
// const: this handler may replace it.
void TCustomVxGridDropDown::DoGridAnchorHint(fw::TObject* Sender, int ARow, int ACol, std::string& Anchor) {
  dropdown::FireEvent(dropdown::Completed(), OnGridAnchorHint, Sender, ARow, ACol, Anchor);
}

void TCustomVxGridDropDown::DoGridButtonClick(fw::TObject* Sender, int ACol, int ARow) {
  // As for the anchor click: no handler, no change to the keep-open flag.
  if (!OnGridButtonClick) return;
  const fw::PairedScope keptOpen = KeepOpenWhileHandled(this);
  dropdown::FireEvent(dropdown::Completed(), OnGridButtonClick, Sender, ACol, ARow);
}

// Called from the OnCanSort closure after GridCanSort has noted the value's row. A handler that
// sets DoSort to false makes the closure drop the sorting state again.
void TCustomVxGridDropDown::DoGridCanSort(fw::TObject* Sender, int ACol, bool& DoSort) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCanSort, Sender, ACol, DoSort);
}

// Runs after GridClickSort, so a handler that reads the drop-down's item index gets the value's
// place in the new order.
void TCustomVxGridDropDown::DoGridClickSort(fw::TObject* Sender, int ACol) {
  dropdown::FireEvent(dropdown::Completed(), OnGridClickSort, Sender, ACol);
}

void TCustomVxGridDropDown::DoGridCustomCompare(fw::TObject* Sender, const std::string& str1, const std::string& str2,
                                                int& Res) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCustomCompare, Sender, str1, str2, Res);
}

void TCustomVxGridDropDown::DoGridRawCompare(fw::TObject* Sender, int ACol, int Row1, int Row2, int& Res) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRawCompare, Sender, ACol, Row1, Row2, Res);
}

// The relay gives no answer of its own: Allow keeps what the grid put there unless the handler
// changes it. The same goes for the other relays with an Allow argument.
void TCustomVxGridDropDown::DoGridColumnSize(fw::TObject* Sender, int ACol, bool& Allow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridColumnSize, Sender, ACol, Allow);
}

// The size is passed by value, so a handler learns of it here but cannot correct it through the
// argument.
void TCustomVxGridDropDown::DoGridColumnSizing(fw::TObject* Sender, int ACol, int ColumnSize) {
  dropdown::FireEvent(dropdown::Completed(), OnGridColumnSizing, Sender, ACol, ColumnSize);
}

void TCustomVxGridDropDown::DoGridEndColumnSize(fw::TObject* Sender, int ACol) {
  dropdown::FireEvent(dropdown::Completed(), OnGridEndColumnSize, Sender, ACol);
}

void TCustomVxGridDropDown::DoGridRowSize(fw::TObject* Sender, int ARow, bool& Allow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRowSize, Sender, ARow, Allow);
}

void TCustomVxGridDropDown::DoGridRowSizing(fw::TObject* Sender, int ARow, int RowSize) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRowSizing, Sender, ARow, RowSize);
}

void TCustomVxGridDropDown::DoGridEndRowSize(fw::TObject* Sender, int ARow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridEndRowSize, Sender, ARow);
}

void TCustomVxGridDropDown::DoGridRowMove(fw::TObject* Sender, int ARow, bool& Allow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRowMove, Sender, ARow, Allow);
}

void TCustomVxGridDropDown::DoGridRowMoving(fw::TObject* Sender, int ARow, bool& Allow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRowMoving, Sender, ARow, Allow);
}

// Both positions are passed as the grid reports them, with no conversion to an entry number. A
// program that keeps data beside the rows has to allow for the fixed rows itself.
void TCustomVxGridDropDown::DoGridRowMoved(fw::TObject* Sender, int FromIndex, int ToIndex) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRowMoved, Sender, FromIndex, ToIndex);
}

void TCustomVxGridDropDown::DoGridColumnMove(fw::TObject* Sender, int ACol, bool& Allow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridColumnMove, Sender, ACol, Allow);
}

void TCustomVxGridDropDown::DoGridColumnMoving(fw::TObject* Sender, int ACol, bool& Allow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridColumnMoving, Sender, ACol, Allow);
}

void TCustomVxGridDropDown::DoGridColumnMoved(fw::TObject* Sender, int FromIndex, int ToIndex) {
  dropdown::FireEvent(dropdown::Completed(), OnGridColumnMoved, Sender, FromIndex, ToIndex);
}

// Reached from the grid only when a handler was assigned at the time of the opening; see the test
// in BindGridEvents.
void TCustomVxGridDropDown::DoGridCustomCellDraw(fw::TObject* Sender, fw::TCanvas* Canvas, int ACol, int ARow,
                                                 fw::TGridDrawState AState, const fw::TRect& ARect, bool Printing) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCustomCellDraw, Sender, Canvas, ACol, ARow, AState, ARect, Printing);
}

void TCustomVxGridDropDown::DoGridCustomCellBkgDraw(fw::TObject* Sender, fw::TCanvas* Canvas, int ACol, int ARow,
                                                    fw::TGridDrawState AState, const fw::TRect& ARect,
                                                    bool Printing) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCustomCellBkgDraw, Sender, Canvas, ACol, ARow, AState, ARect,
                      Printing);
}

void TCustomVxGridDropDown::DoGridCellBalloon(fw::TObject* Sender, int ACol, int ARow, std::string& ATitle,
                                              std::string& AText, int& AIcon) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCellBalloon, Sender, ACol, ARow, ATitle, AText, AIcon);
}

void TCustomVxGridDropDown::DoGridGetAlignment(fw::TObject* Sender, int ARow, int ACol, fw::TAlignment& HAlign,
                                               TVAlignment& VAlign) {
  if (!OnGridGetAlignment) return;
  // The grid names the store's column, and list column c fills store column c.
  if (ACol >= 0 && ACol < Columns()->Count()) HAlign = Columns()->Items(ACol)->Alignment();
  // The handler receives HAlign already holding the column's alignment when ACol is in range, so
  // it can keep or override it. With three list columns, ACol 2 is prepared this way, while ACol 3
  // or a negative one keeps the alignment the grid gave. VAlign is passed on as it came.
  dropdown::FireEvent(dropdown::Completed(), OnGridGetAlignment, Sender, ARow, ACol, HAlign, VAlign);
}

void TCustomVxGridDropDown::DoGridGetCellColor(fw::TObject* Sender, int ARow, int ACol, fw::TGridDrawState AState,
                                               fw::TBrush* ABrush, fw::TFont* AFont) {
  if (!OnGridGetCellColor) return;
  // The store's column, as for the alignment.
  if (ACol >= 0 && ACol < Columns()->Count() && ABrush != nullptr) ABrush->SetColor(Columns()->Items(ACol)->Color());
  // The column's colour is already in the brush, so whatever the handler sets last wins. The test
  // for a null brush above protects only that first write: a null brush still reaches the handler.
  // The font is not prepared here.
  dropdown::FireEvent(dropdown::Completed(), OnGridGetCellColor, Sender, ARow, ACol, AState, ABrush, AFont);
}

void TCustomVxGridDropDown::DoGridGetCellGradient(fw::TObject* Sender, int ARow, int ACol, fw::TColor& Color,
                                                  fw::TColor& ColorTo, fw::TColor& ColorMirror,
                                                  fw::TColor& ColorMirrorTo, TCellGradientDirection& GD) {
  dropdown::FireEvent(dropdown::Completed(), OnGridGetCellGradient, Sender, ARow, ACol, Color, ColorTo, ColorMirror,
                      ColorMirrorTo, GD);
}

void TCustomVxGridDropDown::DoGridGetFloatFormat(fw::TObject* Sender, int ACol, int ARow, bool& IsFloat,
                                                 std::string& FloatFormat) {
  // The list shows its numbers as they are stored unless the drop-down's own handler names a format.
  FloatFormat.clear();
  // The return comes after the clearing on purpose: with no handler the grid still gets the
  // emptied format back, not the one it passed in. IsFloat is left alone in both cases.
  if (!OnGridGetFloatFormat) return;
  dropdown::FireEvent(dropdown::Completed(), OnGridGetFloatFormat, Sender, ACol, ARow, IsFloat, FloatFormat);
}

void TCustomVxGridDropDown::DoGridGetEditorType(fw::TObject* Sender, int ACol, int ARow, TEditorType& AEditor) {
  dropdown::FireEvent(dropdown::Completed(), OnGridGetEditorType, Sender, ACol, ARow, AEditor);
}

void TCustomVxGridDropDown::DoGridGetEditorProp(fw::TObject* Sender, int ACol, int ARow) {
  // The grid names the column first; the event takes the row first.
  dropdown::FireEvent(dropdown::Completed(), OnGridGetEditorProp, Sender, ACol, ARow);
}

void TCustomVxGridDropDown::DoGridCanEditCell(fw::TObject* Sender, int ARow, int ACol, bool& CanEdit) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCanEditCell, Sender, ARow, ACol, CanEdit);
}

// Such a click often opens a dialog, so the pop-up is held open as for buttons and anchors. S is a
// changeable reference, through which the handler can give back a new text.
void TCustomVxGridDropDown::DoGridEllipsClick(fw::TObject* Sender, int ACol, int ARow, std::string& S) {
  if (!OnGridEllipsClick) return;
  const fw::PairedScope keptOpen = KeepOpenWhileHandled(this);
  dropdown::FireEvent(dropdown::Completed(), OnGridEllipsClick, Sender, ACol, ARow, S);
}

void TCustomVxGridDropDown::DoGridGetDiplText(fw::TObject* Sender, int ACol, int ARow, std::string& Value) {
  dropdown::FireEvent(dropdown::Completed(), OnGridGetDiplText, Sender, ACol, ARow, Value);
}

// There is no row argument: the style, prefix and suffix are asked for a column as a whole.
void TCustomVxGridDropDown::DoGridGetFormat(fw::TObject* Sender, int ACol, TSortStyle& AStyle, std::string& aPrefix,
                                            std::string& aSuffix) {
  dropdown::FireEvent(dropdown::Completed(), OnGridGetFormat, Sender, ACol, AStyle, aPrefix, aSuffix);
}

void TCustomVxGridDropDown::DoGridHint(fw::TObject* Sender, int ARow, int ACol, std::string& hintstr) {
  dropdown::FireEvent(dropdown::Completed(), OnGridHint, Sender, ARow, ACol, hintstr);
}

// The column comes first here and the row first in DoGridHint, so a handler body cannot be moved
// from one to the other unchanged. The hint object is passed as a pointer, and the handler changes
// it in place.
void TCustomVxGridDropDown::DoGridOfficeHint(fw::TObject* Sender, int ACol, int ARow, TVxHintInfo* OfficeHint) {
  dropdown::FireEvent(dropdown::Completed(), OnGridOfficeHint, Sender, ACol, ARow, OfficeHint);
}

// BeforeDropDown clears balloonFlag_, so the block below runs once for each opening, and every
// later move goes straight to the event.
void TCustomVxGridDropDown::DoGridMouseMove(fw::TObject* Sender, fw::TShiftState Shift, int X, int Y) {
  if (!balloonFlag_ && grid_ != nullptr) {
    // The balloon window follows the list's window: the first move after an opening makes it again.
    if (grid_->Balloon()->Enable()) {
      // Switching off and on again is what makes the balloon anew. It is done only for an enabled
      // balloon, so one the program has switched off stays off.
      grid_->Balloon()->SetEnable(false);
      grid_->Balloon()->SetEnable(true);
    }
    // Set even when the balloon was disabled, so enabling it later in the same opening does not
    // trigger the renewal here. It is also set before the event fires, so a handler that raises
    // does not cause a second renewal.
    balloonFlag_ = true;
  }
  dropdown::FireEvent(dropdown::Completed(), OnGridMouseMove, Sender, Shift, X, Y);
}

void TCustomVxGridDropDown::DoGridMouseDown(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X,
                                            int Y) {
  dropdown::FireEvent(dropdown::Completed(), OnGridMouseDown, Sender, Button, Shift, X, Y);
}

void TCustomVxGridDropDown::DoGridMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X,
                                          int Y) {
  dropdown::FireEvent(dropdown::Completed(), OnGridMouseUp, Sender, Button, Shift, X, Y);
}

void TCustomVxGridDropDown::DoGridKeyDown(fw::TObject* Sender, WORD& Key, fw::TShiftState Shift) {
  dropdown::FireEvent(dropdown::Completed(), OnGridKeyDown, Sender, Key, Shift);
}

void TCustomVxGridDropDown::DoGridKeyUp(fw::TObject* Sender, WORD& Key, fw::TShiftState Shift) {
  dropdown::FireEvent(dropdown::Completed(), OnGridKeyUp, Sender, Key, Shift);
}

void TCustomVxGridDropDown::DoGridKeyPress(fw::TObject* Sender, char& Key) {
  dropdown::FireEvent(dropdown::Completed(), OnGridKeyPress, Sender, Key);
}

void TCustomVxGridDropDown::DoGridRightClickCell(fw::TObject* Sender, int ARow, int ACol) {
  dropdown::FireEvent(dropdown::Completed(), OnGridRightClickCell, Sender, ARow, ACol);
}

void TCustomVxGridDropDown::DoGridScrollHint(fw::TObject* Sender, int ARow, std::string& hintstr) {
  dropdown::FireEvent(dropdown::Completed(), OnGridScrollHint, Sender, ARow, hintstr);
}

void TCustomVxGridDropDown::DoGridTopLeftChanged(fw::TObject*) {
  // The sender is the drop-down itself; the other relays in these sources pass on the grid's own
  // Sender. A handler that casts its sender has to expect this difference.
  dropdown::FireEvent(dropdown::Completed(), OnGridTopLeftChanged, this);
}

// Value is read-only, so the handler can react to the typed text but not rewrite it; its one way
// to answer is DefaultSearch.
void TCustomVxGridDropDown::DoGridSearchEditChange(fw::TObject* Sender, const std::string& Value,
                                                   bool& DefaultSearch) {
  dropdown::FireEvent(dropdown::Completed(), OnGridSearchEditChange, Sender, Value, DefaultSearch);
}

void TCustomVxGridDropDown::DoGridSpinClick(fw::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown) {
  dropdown::FireEvent(dropdown::Completed(), OnGridSpinClick, Sender, ACol, ARow, AValue, UpDown);
}

// Tells of a row without asking for consent: there is no argument to refuse it with. The question
// is a separate event, relayed by DoGridCanAddRow.
void TCustomVxGridDropDown::DoGridAutoAddRow(fw::TObject* Sender, int ARow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridAutoAddRow, Sender, ARow);
}

// Bound to the grid's OnAutoInsertRow; the drop-down's event drops the Auto from the name, as it
// does for inserted columns and deleted rows.
void TCustomVxGridDropDown::DoGridInsertRow(fw::TObject* Sender, int ARow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridInsertRow, Sender, ARow);
}

void TCustomVxGridDropDown::DoGridInsertCol(fw::TObject* Sender, int ACol) {
  dropdown::FireEvent(dropdown::Completed(), OnGridInsertCol, Sender, ACol);
}

void TCustomVxGridDropDown::DoGridDeleteRow(fw::TObject* Sender, int ARow) {
  dropdown::FireEvent(dropdown::Completed(), OnGridDeleteRow, Sender, ARow);
}

// Unlike the questions about inserting and deleting, this one carries no row number.
void TCustomVxGridDropDown::DoGridCanAddRow(fw::TObject* Sender, bool& CanAdd) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCanAddRow, Sender, CanAdd);
}

void TCustomVxGridDropDown::DoGridCanInsertRow(fw::TObject* Sender, int ARow, bool& CanInsert) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCanInsertRow, Sender, ARow, CanInsert);
}

void TCustomVxGridDropDown::DoGridCanDeleteRow(fw::TObject* Sender, int ARow, bool& CanDelete) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCanDeleteRow, Sender, ARow, CanDelete);
}

// The state arrives by value, so the handler is told of it but cannot change it through the
// argument.
void TCustomVxGridDropDown::GridCheckBoxClick(fw::TObject* Sender, int ACol, int ARow, bool State) {
  dropdown::FireEvent(dropdown::Completed(), OnGridCheckBoxClick, Sender, ACol, ARow, State);
}

}  // namespace ui
