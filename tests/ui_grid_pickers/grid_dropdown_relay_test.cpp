// The grid drop-down's relays of its grid's events (senders and arguments, what the relays add), the
// events it never fires, and the clicks in the list that pick a row or must not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui_grid_pickers/grid_dropdown_support.h"
#include "ui/grid/io/drag_drop_settings.h"

namespace ui::testing {
namespace {

// One recorded event. The defaulted equality compares name, sender pointer and argument text
// together, so a relay that passes the right numbers but the wrong sender still fails. The stream
// operator gives a failed expectation a readable form, such as ButtonClick(1,2,1) from an address.
struct Call {
  std::string Name;
  fw::TObject* Sender = nullptr;
  std::string Args;
  friend bool operator==(const Call&, const Call&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << c.Name << '(' << c.Args << ") from " << static_cast<const void*>(c.Sender);
  }
};

// Joins the values with commas through a stream, and the comma fold writes them from left to
// right. The separator is empty before the first value and a comma afterwards, so Args(2, 1, true)
// gives "2,1,1". A bool comes out as 1 or 0, a char as the character itself and a WORD as a
// decimal number; the expected texts rely on this.
template <typename... T>
std::string Args(const T&... values) {
  std::ostringstream out;
  const char* separator = "";
  ((out << separator << values, separator = ","), ...);
  return out.str();
}

// Fixture that turns the drop-down's events into a list of Call records. A test hooks the handlers
// with RecordAll, empties Calls just before the step it is interested in, and then looks at what
// was added.
class GridRelayTest : public GridDropDownTest {
 public:
  // Holds the calls in the order they came. Opening the list can add entries as well, so clear it
  // before a step whose calls are to be counted or searched.
  std::vector<Call> Calls;

  // Every relayed event records its name, sender and arguments.
  void RecordAll(TVxGridDropDown* list) {
    // The handlers below capture by value, so they hold their own copy of this lambda and stay
    // valid after RecordAll returns. The copy still points at the fixture, which therefore has to
    // outlive the list's use of its handlers.
    auto record = [this](const char* name, fw::TObject* sender, std::string args) {
      Calls.push_back({name, sender, std::move(args)});
    };
    // KeepOpen is read inside the handler, not afterwards, because the flag is set only for the
    // duration of the click. A correct relay therefore ends the text with 1, as in "2,1,a,1". The
    // button and ellipsis handlers do the same.
    list->OnGridAnchorClick = [=, this](fw::TObject* s, int r, int c, const std::string& a, bool&) {
      record("AnchorClick", s, Args(r, c, a, list->DropDownForm()->KeepOpen()));
    };
    list->OnGridAnchorEnter = [=](fw::TObject* s, int r, int c, const std::string& a) {
      record("AnchorEnter", s, Args(r, c, a));
    };
    list->OnGridAnchorExit = [=](fw::TObject* s, int r, int c, const std::string& a) {
      record("AnchorExit", s, Args(r, c, a));
    };
    list->OnGridAnchorHint = [=](fw::TObject* s, int r, int c, std::string& a) {
      record("AnchorHint", s, Args(r, c, a));
    };
    // Column before row here, while the anchor events above give the row first. The recorded text
    // keeps the event's own order, so a relay that swapped the two numbers would show up as
    // "2,1,1" instead of "1,2,1".
    list->OnGridButtonClick = [=](fw::TObject* s, int c, int r) {
      record("ButtonClick", s, Args(c, r, list->DropDownForm()->KeepOpen()));
    };
    // The bool& parameters of these events are neither recorded nor written: the recorder only
    // watches, so the answer the relay passed in goes back unchanged.
    list->OnGridColumnSize = [=](fw::TObject* s, int c, bool&) { record("ColumnSize", s, Args(c)); };
    list->OnGridColumnSizing = [=](fw::TObject* s, int c, int w) { record("ColumnSizing", s, Args(c, w)); };
    list->OnGridEndColumnSize = [=](fw::TObject* s, int c) { record("EndColumnSize", s, Args(c)); };
    list->OnGridRowSize = [=](fw::TObject* s, int r, bool&) { record("RowSize", s, Args(r)); };
    list->OnGridRowSizing = [=](fw::TObject* s, int r, int h) { record("RowSizing", s, Args(r, h)); };
    list->OnGridEndRowSize = [=](fw::TObject* s, int r) { record("EndRowSize", s, Args(r)); };
    list->OnGridRowMove = [=](fw::TObject* s, int r, bool&) { record("RowMove", s, Args(r)); };
    list->OnGridRowMoving = [=](fw::TObject* s, int r, bool&) { record("RowMoving", s, Args(r)); };
    list->OnGridRowMoved = [=](fw::TObject* s, int f, int t) { record("RowMoved", s, Args(f, t)); };
    list->OnGridColumnMove = [=](fw::TObject* s, int c, bool&) { record("ColumnMove", s, Args(c)); };
    list->OnGridColumnMoving = [=](fw::TObject* s, int c, bool&) { record("ColumnMoving", s, Args(c)); };
    list->OnGridColumnMoved = [=](fw::TObject* s, int f, int t) { record("ColumnMoved", s, Args(f, t)); };
    list->OnGridCustomCellDraw = [=](fw::TObject* s, fw::TCanvas*, int c, int r, fw::TGridDrawState, const fw::TRect&,
                                     bool) { record("CustomCellDraw", s, Args(c, r)); };
    list->OnGridCustomCellBkgDraw = [=](fw::TObject* s, fw::TCanvas*, int c, int r, fw::TGridDrawState,
                                        const fw::TRect&, bool) { record("CustomCellBkgDraw", s, Args(c, r)); };
    list->OnGridCellBalloon = [=](fw::TObject* s, int c, int r, std::string& title, std::string&, int&) {
      record("CellBalloon", s, Args(c, r, title));
    };
    // Records the alignment as it arrives, before a handler could change it. This makes visible
    // what the relay filled in from the drop-down's column.
    list->OnGridGetAlignment = [=](fw::TObject* s, int r, int c, fw::TAlignment& h, TVAlignment&) {
      record("GetAlignment", s, Args(r, c, static_cast<int>(h)));
    };
    // The brush colour is read on arrival for the same reason: it shows whether the column's
    // colour was put into the brush before the handler was asked.
    list->OnGridGetCellColor = [=](fw::TObject* s, int r, int c, fw::TGridDrawState, fw::TBrush* b, fw::TFont*) {
      record("GetCellColor", s, Args(r, c, b->Color()));
    };
    list->OnGridGetCellGradient = [=](fw::TObject* s, int r, int c, fw::TColor&, fw::TColor&, fw::TColor&, fw::TColor&,
                                      TCellGradientDirection&) { record("GetCellGradient", s, Args(r, c)); };
    // The brackets make an empty format visible: "1,2,[]" says that the handler received an empty
    // string, which a bare "1,2," would show less clearly.
    list->OnGridGetFloatFormat = [=](fw::TObject* s, int c, int r, bool&, std::string& f) {
      record("GetFloatFormat", s, Args(c, r, "[" + f + "]"));
    };
    list->OnGridGetEditorType = [=](fw::TObject* s, int c, int r, TEditorType&) {
      record("GetEditorType", s, Args(c, r));
    };
    list->OnGridGetEditorProp = [=](fw::TObject* s, int r, int c) { record("GetEditorProp", s, Args(r, c)); };
    list->OnGridCanEditCell = [=](fw::TObject* s, int r, int c, bool&) { record("CanEditCell", s, Args(r, c)); };
    list->OnGridEllipsClick = [=](fw::TObject* s, int c, int r, std::string&) {
      record("EllipsClick", s, Args(c, r, list->DropDownForm()->KeepOpen()));
    };
    list->OnGridGetDiplText = [=](fw::TObject* s, int c, int r, std::string&) { record("GetDiplText", s, Args(c, r)); };
    list->OnGridGetFormat = [=](fw::TObject* s, int c, TSortStyle&, std::string&, std::string&) {
      record("GetFormat", s, Args(c));
    };
    list->OnGridHint = [=](fw::TObject* s, int r, int c, std::string&) { record("Hint", s, Args(r, c)); };
    list->OnGridOfficeHint = [=](fw::TObject* s, int c, int r, TVxHintInfo*) { record("OfficeHint", s, Args(c, r)); };
    list->OnGridMouseMove = [=](fw::TObject* s, fw::TShiftState, int x, int y) { record("MouseMove", s, Args(x, y)); };
    list->OnGridMouseDown = [=](fw::TObject* s, fw::TMouseButton, fw::TShiftState, int x, int y) {
      record("MouseDown", s, Args(x, y));
    };
    list->OnGridMouseUp = [=](fw::TObject* s, fw::TMouseButton, fw::TShiftState, int x, int y) {
      record("MouseUp", s, Args(x, y));
    };
    // The key code is a WORD and is written as a number, so F6 gives "117". The char of KeyPress
    // below is written as the character.
    list->OnGridKeyDown = [=](fw::TObject* s, WORD& k, fw::TShiftState) { record("KeyDown", s, Args(k)); };
    list->OnGridKeyUp = [=](fw::TObject* s, WORD& k, fw::TShiftState) { record("KeyUp", s, Args(k)); };
    list->OnGridKeyPress = [=](fw::TObject* s, char& k) { record("KeyPress", s, Args(k)); };
    list->OnGridRightClickCell = [=](fw::TObject* s, int r, int c) { record("RightClickCell", s, Args(r, c)); };
    list->OnGridScrollHint = [=](fw::TObject* s, int r, std::string&) { record("ScrollHint", s, Args(r)); };
    // The event carries nothing but its sender, so the argument text stays empty.
    list->OnGridTopLeftChanged = [=](fw::TObject* s) { record("TopLeftChanged", s, ""); };
    list->OnGridSearchEditChange = [=](fw::TObject* s, const std::string& v, bool&) {
      record("SearchEditChange", s, Args(v));
    };
    list->OnGridAutoAddRow = [=](fw::TObject* s, int r) { record("AutoAddRow", s, Args(r)); };
    list->OnGridInsertRow = [=](fw::TObject* s, int r) { record("InsertRow", s, Args(r)); };
    list->OnGridInsertCol = [=](fw::TObject* s, int c) { record("InsertCol", s, Args(c)); };
    list->OnGridDeleteRow = [=](fw::TObject* s, int r) { record("DeleteRow", s, Args(r)); };
    list->OnGridCanAddRow = [=](fw::TObject* s, bool&) { record("CanAddRow", s, ""); };
    list->OnGridCanInsertRow = [=](fw::TObject* s, int r, bool&) { record("CanInsertRow", s, Args(r)); };
    list->OnGridCanDeleteRow = [=](fw::TObject* s, int r, bool&) { record("CanDeleteRow", s, Args(r)); };
    list->OnGridCheckBoxClick = [=](fw::TObject* s, int c, int r, bool state) {
      record("CheckBoxClick", s, Args(c, r, state));
    };
    // Never fired.
    list->OnGridCanSort = [=](fw::TObject* s, int c, bool&) { record("CanSort", s, Args(c)); };
    list->OnGridClickSort = [=](fw::TObject* s, int c) { record("ClickSort", s, Args(c)); };
    list->OnGridCustomCompare = [=](fw::TObject* s, const std::string&, const std::string&, int&) {
      record("CustomCompare", s, "");
    };
    // The values compared are left out, since the test that uses this record looks only at the
    // name. The result parameter is not written either.
    list->OnGridRawCompare = [=](fw::TObject* s, int, int, int, int&) { record("RawCompare", s, ""); };
    list->OnGridSpinClick = [=](fw::TObject* s, int, int, int, bool) { record("SpinClick", s, ""); };
  }
};

// One row of the table below: how to fire an event and which single Call must come of it. Name
// must match the text RecordAll uses for that event, because the recorded call is looked up by it.
struct Relay {
  const char* Name;
  std::function<void()> Fire;
  // Whether the drop-down, not the grid, is the sender.
  bool FromDropDown;
  // The expected argument text, in the format the Args function writes.
  std::string Args;
};

// Fires the grid's events one after the other on a single open list and compares what reaches the
// drop-down's handlers. The rows share the list and the local variables, so a new row must not
// close the list or depend on what an earlier row left behind.
TEST_F(GridRelayTest, TheGridsEventsReachTheDropDownsEventsWithTheirSendersAndArguments) {
  auto* list = MakeList();
  // Column 1 gets an alignment and a colour that differ from the values passed in later (left
  // justified, a white brush). If the relays did not apply the column's settings, the recorded
  // alignment and colour would be the passed ones and the comparison would fail.
  list->Columns()->Items(1)->SetAlignment(fw::taRightJustify);
  list->Columns()->Items(1)->SetColor(0x00FF00);
  RecordAll(list);
  // The list has to be open before the rows run: the opening binds the grid's events, and the
  // handlers ask the pop-up form for its keep-open flag.
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  // Needed for the key rows, which send window messages instead of calling an event directly.
  const HWND window = grid->Handle();
  // These variables stand in for the parameters the events take by reference. The table's lambdas
  // capture them by reference, so they must live as long as the table.
  bool flag = true;
  int number = 0;
  std::string text = "x";
  fw::TAlignment alignment = fw::taLeftJustify;
  TVAlignment vertical = vtaTop;
  fw::TColor color = 0;
  TCellGradientDirection direction = GradientHorizontal;
  TEditorType editor = edNormal;
  TSortStyle style{};
  fw::TBrush brush;
  brush.SetColor(fw::clWhite);
  fw::TFont font;
  // The grid's events as the grid fires them, through the bindings of the opening; the events the grid
  // does not have yet (anchors, live sizing and moves, balloons, right clicks, row insertion and deletion
  // checks, check boxes) through their relays.
  const std::vector<Relay> relays{
      {"ButtonClick", [&] { grid->OnButtonClick(grid, 1, 2); }, false, "1,2,1"},
      {"ColumnSize", [&] { grid->OnColumnSize(grid, 1, flag); }, false, "1"},
      {"EndColumnSize", [&] { grid->OnEndColumnSize(grid, 1); }, false, "1"},
      {"RowSize", [&] { grid->OnRowSize(grid, 2, flag); }, false, "2"},
      {"EndRowSize", [&] { grid->OnEndRowSize(grid, 2); }, false, "2"},
      {"RowMoved", [&] { grid->OnRowMoved(grid, 1, 3); }, false, "1,3"},
      {"ColumnMoved", [&] { grid->OnColumnMoved(grid, 0, 1); }, false, "0,1"},
      {"CustomCellDraw", [&] { grid->OnCustomCellDraw(grid, grid->Canvas(), 1, 2, {}, {}, false); }, false, "1,2"},
      {"CustomCellBkgDraw", [&] { grid->OnCustomCellBkgDraw(grid, grid->Canvas(), 1, 2, {}, {}, false); }, false,
       "1,2"},
      // The column's own alignment and colour come first; the float format starts empty.
      {"GetAlignment", [&] { grid->OnGetAlignment(grid, 2, 1, alignment, vertical); }, false,
       Args(2, 1, static_cast<int>(fw::taRightJustify))},
      {"GetCellColor", [&] { grid->OnGetCellColor(grid, 2, 1, {}, &brush, &font); }, false, Args(2, 1, 0x00FF00)},
      {"GetCellGradient", [&] { grid->OnGetCellGradient(grid, 2, 1, color, color, color, color, direction); }, false,
       "2,1"},
      {"GetFloatFormat", [&] { grid->OnGetFloatFormat(grid, 1, 2, flag, text); }, false, "1,2,[]"},
      {"GetEditorType", [&] { grid->OnGetEditorType(grid, 1, 2, editor); }, false, "1,2"},
      // The grid names the column first, the event's first number is its row.
      {"GetEditorProp", [&] { grid->OnGridGetEditorProp(grid, 1, 2); }, false, "1,2"},
      {"CanEditCell", [&] { grid->OnCanEditCell(grid, 2, 1, flag); }, false, "2,1"},
      {"EllipsClick", [&] { grid->OnEllipsClick(grid, 1, 2, text); }, false, "1,2,1"},
      {"GetDiplText", [&] { grid->OnGetDisplText(grid, 1, 2, text); }, false, "1,2"},
      {"GetFormat", [&] { grid->OnGetFormat(grid, 1, style, text, text); }, false, "1"},
      {"Hint", [&] { grid->OnGridHint(grid, 2, 1, text); }, false, "2,1"},
      {"OfficeHint", [&] { grid->OnOfficeHint(grid, 1, 2, nullptr); }, false, "1,2"},
      {"MouseMove", [&] { grid->OnMouseMove(grid, {}, 5, 6); }, false, "5,6"},
      {"MouseDown", [&] { grid->OnMouseDown(grid, fw::mbLeft, {}, 5, 6); }, false, "5,6"},
      {"MouseUp", [&] { grid->OnMouseUp(grid, fw::mbLeft, {}, 5, 6); }, false, "5,6"},
      {"ScrollHint", [&] { grid->OnScrollHint(grid, 3, text); }, false, "3"},
      {"TopLeftChanged", [&] { grid->OnTopLeftChanged(grid); }, true, ""},
      {"SearchEditChange", [&] { grid->OnSearchEditChange(grid, "ab", flag); }, false, "ab"},
      {"AutoAddRow", [&] { grid->OnAutoAddRow(grid, 5); }, false, "5"},
      {"InsertCol", [&] { grid->OnAutoInsertCol(grid, 1); }, false, "1"},
      {"DeleteRow", [&] { grid->OnAutoDeleteRow(grid, 2); }, false, "2"},
      {"CanAddRow", [&] { grid->OnCanAddRow(grid, flag); }, false, ""},
      {"CanInsertRow", [&] { grid->OnCanInsertRow(grid, 2, flag); }, false, "2"},
      // The list's keys come from the drop-down (F6: a key the grid itself leaves alone).
      {"KeyDown", [&] { KeyDown(window, VK_F6); }, true, Args(VK_F6)},
      {"KeyUp", [&] { KeyUp(window, VK_F6); }, true, Args(VK_F6)},
      {"KeyPress", [&] { Char(window, 'q'); }, true, "q"},
      {"AnchorClick", [&] { grid->OnAnchorClick(grid, 2, 1, "a", flag); }, false, "2,1,a,1"},
      {"AnchorEnter", [&] { grid->OnAnchorEnter(grid, 2, 1, "a"); }, false, "2,1,a"},
      {"AnchorExit", [&] { grid->OnAnchorExit(grid, 2, 1, "a"); }, false, "2,1,a"},
      {"AnchorHint", [&] { grid->OnAnchorHint(grid, 2, 1, text); }, false, "2,1,x"},
      {"ColumnSizing", [&] { grid->OnColumnSizing(grid, 1, 90); }, false, "1,90"},
      {"RowSizing", [&] { grid->OnRowSizing(grid, 2, 30); }, false, "2,30"},
      {"RowMove", [&] { grid->OnRowMove(grid, 2, flag); }, false, "2"},
      {"RowMoving", [&] { grid->OnRowMoving(grid, 2, flag); }, false, "2"},
      {"ColumnMove", [&] { grid->OnColumnMove(grid, 1, flag); }, false, "1"},
      {"ColumnMoving", [&] { grid->OnColumnMoving(grid, 1, flag); }, false, "1"},
      {"CellBalloon", [&] { grid->OnCellBalloon(grid, 1, 2, text, text, number); }, false, "1,2,x"},
      {"RightClickCell", [&] { grid->OnRightClickCell(grid, 2, 1); }, false, "2,1"},
      {"InsertRow", [&] { grid->OnAutoInsertRow(grid, 2); }, false, "2"},
      {"CanDeleteRow", [&] { grid->OnCanDeleteRow(grid, 2, flag); }, false, "2"},
      {"CheckBoxClick", [&] { grid->OnCheckBoxClick(grid, 1, 2, true); }, false, "1,2,1"},
  };
  for (const Relay& relay : relays) {
    SCOPED_TRACE(relay.Name);
    // A relay may write into the text. The float format row passes "x" and its handler must still
    // see an empty string, while the AnchorHint and CellBalloon rows further down expect "x"
    // again.
    text = "x";
    // Drops the records of the opening and of the previous row, so the count below belongs to this
    // row alone.
    Calls.clear();
    relay.Fire();
    // A key may also start the grid's own work (a typed character opens its editor): only the relayed event counts.
    const auto named = [&](const Call& call) { return call.Name == relay.Name; };
    // Exactly one call of this name is required: none means a missing relay, two a doubled one. On
    // failure the first recorded call is printed, or an empty one if nothing was recorded. As an
    // ASSERT it also guarantees that the search below finds something to dereference.
    ASSERT_EQ(std::count_if(Calls.begin(), Calls.end(), named), 1) << (Calls.empty() ? Call{} : Calls[0]);
    EXPECT_EQ(*std::find_if(Calls.begin(), Calls.end(), named),
              (Call{relay.Name, relay.FromDropDown ? static_cast<fw::TObject*>(list) : grid, relay.Args}));
  }
  // The keep-open flag is set only while a click handler runs.
  EXPECT_FALSE(list->DropDownForm()->KeepOpen());
  // None of the fired events may have picked a row or closed the list on the way.
  EXPECT_TRUE(list->DroppedDown());
}

// The end of a column move in the open list clears the pop-up's keep-open flag: afterwards activating
// another window closes the list again, as it does after every other use of the list.
TEST_F(GridRelayTest, TheEndOfAColumnMoveLetsTheListCloseAgain) {
  // Drags the first column onto the second with real mouse messages, since the flag has to be
  // cleared by the grid's own end of a move and not by a direct call of the event.
  auto* list = MakeList();
  list->SetColumnMoving(true);
  Open(list);
  ASSERT_TRUE(list->DroppedDown());
  TVxColGrid* grid = list->GetGrid();
  grid->EnhRowColMove = true;
  grid->DragDropSettings()->SetShowCells(false);
  bool keptOpenWhileMoving = false;
  // Samples the flag in the middle of the drag. It starts out false, so the check after the drag
  // also proves that the moving event was relayed at all.
  list->OnGridColumnMoving = [&](fw::TObject*, int, bool&) { keptOpenWhileMoving = list->DropDownForm()->KeepOpen(); };
  // The test sets the flag itself. Only so does finding it false after the drag show that the end
  // of the move cleared it.
  list->DropDownForm()->SetKeepOpen(true);
  // Centre of a header cell (row 0), packed as the x and y of a mouse message. A cell from 64 to
  // 128 across gives x = 96.
  const auto mid = [grid](int col) {
    const fw::TRect r = grid->CellRect(col, 0);
    return MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  // The order is that of a real drag: hover, press on column 0, move to column 1 with the button
  // held, release there. Without the move between press and release it would be a plain click on
  // the header.
  Send(grid->Handle(), WM_MOUSEMOVE, 0, mid(0));
  Send(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, mid(0));
  Send(grid->Handle(), WM_MOUSEMOVE, MK_LBUTTON, mid(1));
  Send(grid->Handle(), WM_LBUTTONUP, 0, mid(1));
  EXPECT_TRUE(keptOpenWhileMoving);
  // The header of column 0 now stands in column 1, so a move really took place.
  EXPECT_EQ(grid->Cells(1, 0), "Fruit");
  EXPECT_FALSE(list->DropDownForm()->KeepOpen());
  // The list must still be open here; otherwise the last check would pass without the activation
  // having closed anything.
  ASSERT_TRUE(list->DroppedDown());
  ASSERT_TRUE(ActivateOtherForm());
  EXPECT_FALSE(list->DroppedDown());
}

// Gives the list handlers for the sort events and then takes it through a sort by hand, to show
// that these handlers stay silent while the rows are still sorted.
TEST_F(GridRelayTest, TheSortCompareAndSpinEventsAreNeverFired) {
  auto* list = MakeList();
  list->SetSorting(gsSingleColumn);
  RecordAll(list);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  // The comparison events stay unbound on the grid even though the list has handlers for both.
  EXPECT_FALSE(grid->OnCustomCompare);
  EXPECT_FALSE(grid->OnRawCompare);
  Calls.clear();
  // Goes through the steps of a sort: the drop-down's question, the sort by column 1, the
  // drop-down's notice. The column has to be set before QSort, which takes no arguments.
  list->GridCanSort();
  grid->SortSettings()->Column = 1;
  grid->QSort();
  list->GridClickSort();
  // Other events may well be recorded during the sort, so the names are checked one by one instead
  // of expecting Calls to be empty.
  for (const Call& call : Calls) {
    EXPECT_TRUE(call.Name != "CanSort" && call.Name != "ClickSort" && call.Name != "CustomCompare" &&
                call.Name != "RawCompare" && call.Name != "SpinClick")
        << call;
  }
  // Proves that the sort did run: a default list opens with "red" in this cell, and "brown" comes
  // before it in the alphabet.
  EXPECT_EQ(grid->Cells(1, 1), "brown");
}

// Tries the clicks that must leave the list open first, then one that must pick. The order
// matters, because a pick closes the list.
TEST_F(GridRelayTest, ALeftClickOnADataRowPicksItAndOtherClicksDoNot) {
  auto* list = MakeList();
  int selects = 0;
  // The sender must be the drop-down, not the grid that took the click.
  list->OnSelect = [&](fw::TObject* sender) {
    EXPECT_EQ(sender, list);
    ++selects;
  };
  RecordAll(list);
  // Starts from item 0, so the pick of item 3 is a real change. Setting the index from the program
  // must not count as a selection: the counter is expected to be 0 further down.
  list->SetItemIndex(0);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  // The check box sits in row 3, a row that a click would otherwise pick.
  grid->CreateCellGraphic(0, 3)->CellType = ctCheckBox;
  // The header, a right click on a data row, a left click on a check box.
  Click(grid, 0, 0);
  // Names the right button's messages explicitly; the row is an ordinary data row, so only the
  // button keeps it from being picked.
  Click(grid, 0, 2, WM_RBUTTONDOWN, WM_RBUTTONUP);
  Click(grid, 0, 3);
  // One check covers the three clicks, since a pick by one of them would have closed the list and
  // raised the counter.
  EXPECT_TRUE(list->DroppedDown());
  EXPECT_EQ(selects, 0);
  // Empties the records so that the press found below is the one of the next click, not of the
  // three before.
  Calls.clear();
  Click(grid, 0, 4);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(selects, 1);
  // Row 0 is the header, so row 4 is the item with index 3.
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  // The click's press came through the relays from the grid (after the selection's own questions).
  const auto press =
      std::find_if(Calls.begin(), Calls.end(), [](const auto& call) { return call.Name == "MouseDown"; });
  // Stops the test before the next line would dereference the end iterator.
  ASSERT_NE(press, Calls.end());
  EXPECT_EQ(press->Sender, grid);
}

}  // namespace
}  // namespace ui::testing
