// The grid drop-down's value: rows from the items and their link to the items across a sort, ItemIndex
// without items, opening and accepting or cancelling, the row steps, the styles and the version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_grid_pickers/grid_dropdown_support.h"

namespace ui::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(GridDropDownTest, OpeningFillsTheRowsFromTheItemsAndStartsAtTheValuesRow) {
  auto* list = MakeList();
  list->SetItemIndex(2);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->Cells(0, 0), "Fruit");
  EXPECT_EQ(grid->Cells(1, 0), "Colour");
  EXPECT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Banana", "Date"}));
  EXPECT_EQ(grid->Cells(1, 4), "brown");
  for (int r = 1; r < 5; ++r) EXPECT_EQ(grid->ItemOfRow(TDisplRow{r}), r - 1);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
}

TEST_F(GridDropDownTest, AcceptingTheListWithoutAMoveKeepsTheValue) {
  // Enter in the edit confirms the list; Enter in the list picks its current row.
  for (const bool inList : {false, true}) {
    SCOPED_TRACE(inList);
    auto* list = MakeList();
    list->SetItemIndex(2);
    ASSERT_TRUE(OpenList(list));
    KeyDown(inList ? list->GetGrid()->Handle() : list->Handle(), VK_RETURN);
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
    list->Free();
  }
}

TEST_F(GridDropDownTest, AClickOnTheLastColumnPicksItsRow) {
  // The columns scaled to the pop-up reach past the list's client area: the press scrolls the last one in.
  auto* list = MakeList();
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  Click(grid, grid->ColCount() - 1, 3);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
}

TEST_F(GridDropDownTest, EscapeGivesBackTheValueOfTheOpeningAndAMovedRowIsKeptOtherwise) {
  auto* list = MakeList();
  list->SetItemIndex(1);
  ASSERT_TRUE(OpenList(list));
  const HWND grid = list->GetGrid()->Handle();
  Stroke(grid, VK_DOWN);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  Stroke(grid, VK_ESCAPE);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Apple", 1}));

  ASSERT_TRUE(OpenList(list));
  EXPECT_EQ(list->GetGrid()->Row(), 2);
  Stroke(grid, VK_DOWN);
  Stroke(grid, VK_DOWN);
  KeyDown(grid, VK_RETURN);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
}

// A cancel gives back the value and the text of the opening, also a text the user typed that names no row,
// after a browse or none; it reports one change when it changes the text and none when it leaves it as it is.
TEST_F(GridDropDownTest, ACancelGivesBackTheTypedTextAndTheValueOfTheOpening) {
  for (const bool items : {true, false}) {
    // A text the user typed that names no row, or no value with a text the program wrote that names a row.
    for (const bool typed : {true, false}) {
      for (const bool escape : {true, false}) {
        for (const bool browsed : {true, false}) {
          SCOPED_TRACE(std::string(items ? "items" : "the program's rows") + (typed ? ", typed" : ", written") +
                       (browsed ? ", browsed" : "") + (escape ? ", Esc" : ", CloseUp(true)"));
          auto* list = items ? MakeList() : MakeProgramList();
          list->SetFocus();
          if (typed) {
            list->SetItemIndex(1);
            list->SelectAll();
            Char(list->Handle(), 'z');
            Char(list->Handle(), 'q');
          } else {
            list->SetText("Banana");
          }
          const Value opening = ValueOf(list);
          // The value follows the typed text to no row.
          ASSERT_EQ(opening, typed ? (Value{"zq", -1}) : (Value{"Banana", -1}));
          Stroke(list->Handle(), VK_F4);
          ASSERT_TRUE(list->DroppedDown());
          const HWND grid = list->GetGrid()->Handle();
          if (browsed) {
            Stroke(grid, VK_DOWN);
            ASSERT_NE(ValueOf(list), opening);
          }
          const bool textBack = list->Text() != opening.Text;
          int changes = 0;
          list->OnChange = [&changes](fw::TObject*) { ++changes; };
          if (escape) {
            Stroke(grid, VK_ESCAPE);
          } else {
            list->CloseUp(true);
          }
          EXPECT_FALSE(list->DroppedDown());
          EXPECT_EQ(ValueOf(list), opening);
          EXPECT_EQ(changes, textBack ? 1 : 0);
          list->Free();
        }
      }
    }
  }
}

TEST_F(GridDropDownTest, LeftWithoutAChangeItKeepsTheTypedTextAndTheValue) {
  enum class Start { Typed, None, Written };
  for (const bool items : {true, false}) {
    for (const Start start : {Start::Typed, Start::None, Start::Written}) {
      for (const LeaveWay& way : kLeaveWays) {
        // A text the user typed over a value that names no row (the value follows it to none), no value at
        // all, or no value with a text the program wrote that names a row.
        SCOPED_TRACE(std::string(items ? "items" : "the program's rows") +
                     (start == Start::Typed  ? ", a typed text, "
                      : start == Start::None ? ", no value, "
                                             : ", a written text, ") +
                     way.name);
        SetForegroundWindow(Form()->Handle());
        auto* list = items ? MakeList() : MakeProgramList();
        list->SetItemIndex(start == Start::Typed ? 1 : -1);
        list->SetFocus();
        if (start == Start::Typed) {
          list->SelectAll();
          Char(list->Handle(), 'z');
          Char(list->Handle(), 'q');
        } else if (start == Start::Written) {
          list->SetText("Banana");
        }
        const Value typed = ValueOf(list);
        if (way.opens) {
          PressOnFocus(list, VK_F4);
          ASSERT_TRUE(list->DroppedDown());
        }
        Leave(way, list);
        EXPECT_FALSE(list->DroppedDown());
        EXPECT_EQ(ValueOf(list), typed);
        list->Free();
      }
    }
  }
}

TEST_F(GridDropDownTest, TheCurrentItemsRowIsCurrentAgainAfterTheListWasSorted) {
  auto* list = MakeList();
  list->SetItemIndex(0);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  ASSERT_EQ(grid->Row(), 1);
  // What a header click on column 0 does: the sort bookkeeping around the grid's sort.
  list->GridCanSort();
  grid->SortSettings()->Column = 0;
  grid->SortSettings()->Direction = sdAscending;
  grid->QSort();
  list->GridClickSort();
  EXPECT_EQ(Column0(grid), (Strings{"Apple", "Banana", "Cherry", "Date"}));
  // The column-0 objects moved with their rows.
  EXPECT_EQ(grid->ItemOfRow(TDisplRow{1}), 1);
  EXPECT_EQ(grid->ItemOfRow(TDisplRow{3}), 0);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  // Picking a row after the sort takes that row's item, not the item of the row's number.
  Stroke(grid->Handle(), VK_UP);
  KeyDown(grid->Handle(), VK_RETURN);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
}

TEST_F(GridDropDownTest, ASortedListOpensAtTheValuesRow) {
  auto* list = MakeList();
  list->SetSorting(gsSingleColumn);
  list->SetItemIndex(3);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  grid->SortSettings()->Column = 0;
  list->CloseUp(true);
  ASSERT_TRUE(OpenList(list));
  EXPECT_EQ(Column0(grid), (Strings{"Apple", "Banana", "Cherry", "Date"}));
  EXPECT_EQ(grid->Row(), 4);
  list->CloseUp(false);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
}

TEST_F(GridDropDownTest, ItemIndexWithoutItemsTakesTheTextOfItsGridRow) {
  auto* list = MakeProgramList({{"Cherry"}, {"Apple"}, {"Banana"}, {"Date"}});
  ASSERT_EQ(list->GetGrid()->RowCount(), 5);
  // Entry k is grid row k + 1.
  list->SetItemIndex(2);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  list->SetItemIndex(1);
  EXPECT_EQ(ValueOf(list), (Value{"Apple", 1}));
  // Not below the grid's RowCount: ignored.
  for (const int beyond : {5, 6}) {
    list->SetItemIndex(beyond);
    EXPECT_EQ(ValueOf(list), (Value{"Apple", 1}));
  }
  // The same value again does not rewrite the text.
  list->SetText("typed");
  list->SetItemIndex(1);
  EXPECT_EQ(ValueOf(list), (Value{"typed", 1}));
  list->SetItemIndex(-1);
  EXPECT_EQ(ValueOf(list), (Value{"", -1}));
}

TEST_F(GridDropDownTest, ItemIndexWithItemsIgnoresValuesBeyondTheItems) {
  auto* list = MakeList();
  list->SetItemIndex(3);
  list->SetItemIndex(4);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  list->SetLookupColumn(1);
  list->SetItemIndex(3);
  EXPECT_EQ(ValueOf(list), (Value{"brown", 3}));
}

TEST_F(GridDropDownTest, TheProgramsRowsStayBetweenOpeningsAndColumnsFollowTheGrid) {
  auto* list = MakeProgramList();
  list->SetText("Ban");
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  // The text's prefix finds its row.
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(list->Columns()->Count(), 2);
  Stroke(grid->Handle(), VK_DOWN);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  KeyDown(grid->Handle(), VK_RETURN);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  ASSERT_TRUE(OpenList(list));
  EXPECT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Banana", "Date"}));
}

TEST_F(GridDropDownTest, WrappedRowsWithoutAnItemTakeTheDefaultRowHeight) {
  auto* list = MakeProgramList();
  list->SetDropDownRowHeight(19);
  list->Columns()->Add()->SetWordwrap(true);
  list->Items()->Add()->Text()->Add("a text long enough to wrap over more than one line of the column");
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  ASSERT_EQ(grid->RowCount(), 5);
  EXPECT_GT(grid->RowHeights(1), 24);
  for (int r = 2; r < 5; ++r) EXPECT_EQ(grid->RowHeights(r), 19) << r;
}

TEST_F(GridDropDownTest, TheEditsArrowsStepThroughTheEntries) {
  auto* list = MakeList();
  const HWND edit = list->Handle();
  KeyDown(edit, VK_DOWN);
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  KeyDown(edit, VK_NEXT);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  KeyDown(edit, VK_DOWN);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  KeyDown(edit, VK_UP);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  KeyDown(edit, VK_PRIOR);
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  // Home and End move only in a list the edit does not type into.
  KeyDown(edit, VK_END);
  EXPECT_EQ(list->ItemIndex(), 0);
}

TEST_F(GridDropDownTest, StylesUpToTwelveSetTheListColoursAndLaterOnesLeaveThem) {
  auto* list = MakeList();
  struct Case {
    int Style;
    fw::TColor HeaderColor, HeaderColorTo, LineColor;
  };
  const std::vector<Case> cases{{0, 0xD68759, 0x933803, 0x962D00}, {12, fw::clBtnFace, fw::clBtnFace, 0x808080}};
  for (const Case& c : cases) {
    list->ApplyStyle(c.Style);
    EXPECT_EQ(list->HeaderColor(), c.HeaderColor) << c.Style;
    EXPECT_EQ(list->HeaderColorTo(), c.HeaderColorTo) << c.Style;
    EXPECT_EQ(list->LineColor(), c.LineColor) << c.Style;
  }
  list->ApplyStyle(4);
  for (const int style : {13, 14, 15}) {
    list->ApplyStyle(style);
    EXPECT_EQ(list->HeaderColor(), 0xFFEFE3u) << style;
    EXPECT_EQ(list->HeaderColorTo(), 0xFFD2AFu) << style;
    EXPECT_EQ(list->LineColor(), 0xFFD2AFu) << style;
    EXPECT_EQ(list->FixedLineColor(), 0xFFD2AFu) << style;
  }
}

TEST_F(GridDropDownTest, ConstructionDefaultsAndVersion) {
  auto* list = MakeDropDown<TVxGridDropDown>();
  EXPECT_EQ(list->Version(), "6.0.1.0");
  EXPECT_EQ(list->HeaderColor(), fw::clWhite);
  EXPECT_EQ(list->HeaderColorTo(), 0x808080u);
  EXPECT_EQ(list->HeaderFont()->Color(), 0x723708u);
  EXPECT_EQ(list->LineColor(), 0xF1EDEBu);
  EXPECT_EQ(list->FixedLineColor(), 0xD1BBA4u);
  EXPECT_EQ(list->Navigation()->HomeEndKey(), heFirstLastRow);
  ASSERT_NE(list->GetGrid(), nullptr);
  EXPECT_EQ(list->GetGrid()->Navigation()->HomeEndKey(), heFirstLastRow);
  EXPECT_TRUE(list->GetGrid()->FixedRowAlways());
  EXPECT_TRUE(list->GetGrid()->Options().Contains(fw::goRowSelect));
  list->SetStyle(dsDropDownList);
  EXPECT_FALSE(list->EditorEnabled());
  list->SetStyle(dsDropDown);
  EXPECT_TRUE(list->EditorEnabled());
}

}  // namespace
}  // namespace ui::testing

namespace ui::testing {
namespace {

TEST_F(GridDropDownTest, AHeaderClickSortsTheListAndKeepsTheCurrentItemsRow) {
  auto* list = MakeList();
  list->SetSorting(gsSingleColumn);
  list->SetItemIndex(0);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  const Strings before = Column0(grid);
  const fw::TRect header = grid->CellRect(0, 0);
  const LPARAM at = MAKELPARAM((header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2);
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, at);
  EXPECT_NE(Column0(grid), before);  // the click sorted the column the other way
  EXPECT_EQ(grid->ItemOfRow(TDisplRow{grid->Row()}), 0);
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
}

// Without items a sort moves the program's rows, a header click's or the one each opening takes again: the
// value's row is current again where it went, the value counts it there, and a new number is told once. The
// list closed either way keeps that row: a cancel gives back the row the list opened on, where the sort took it.
TEST_F(GridDropDownTest, ASortOfTheProgramsRowsKeepsTheValuesRow) {
  // Cherry, Apple, Banana and Date stand at 2, 0, 1 and 3 once sorted.
  const int sortedAt[] = {2, 0, 1, 3};
  for (const bool byOpening : {false, true}) {
    for (const bool cancel : {false, true}) {
      for (int value = 0; value < 4; ++value) {
        auto* list = MakeProgramList();
        list->SetSorting(gsSingleColumn);
        list->SetItemIndex(value);
        const std::string text = list->Text();
        SCOPED_TRACE(text + (byOpening ? ", sorted as the list opens" : ", sorted by a header click") +
                     (cancel ? ", cancelled" : ", accepted"));
        TVxColGrid* grid = list->GetGrid();
        if (byOpening) grid->SortSettings()->Column = 0;
        std::vector<Value> told;
        list->OnChange = [&told, list](fw::TObject*) { told.push_back(ValueOf(list)); };
        ASSERT_TRUE(OpenList(list));
        if (!byOpening) {
          const fw::TRect header = grid->CellRect(0, 0);
          const LPARAM at = MAKELPARAM((header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2);
          SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
          SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, at);
        }
        ASSERT_EQ(Column0(grid), (Strings{"Apple", "Banana", "Cherry", "Date"}));
        EXPECT_EQ(ValueOf(list), (Value{text, sortedAt[value]}));
        EXPECT_EQ(grid->Cells(0, grid->Row()), text);
        EXPECT_EQ(told, sortedAt[value] == value ? std::vector<Value>{} : std::vector<Value>{ValueOf(list)});
        told.clear();
        list->CloseUp(cancel);
        EXPECT_EQ(ValueOf(list), (Value{text, sortedAt[value]}));
        EXPECT_TRUE(told.empty()) << "the closing changed nothing";
        list->OnChange = nullptr;
        list->Free();
      }
    }
  }
}

// A list a narrowing left without the value's row: neither its opening, a header click's sort nor an accepting
// without a move makes another row the value; a row moved to and accepted is the value, its text shown.
TEST_F(GridDropDownTest, AHeaderClickSortOfAListNarrowedWithoutTheValuesRowKeepsTheValue) {
  for (const bool items : {true, false}) {
    for (const bool cancel : {true, false}) {
      SCOPED_TRACE(std::string(items ? "items" : "the program's rows") + (cancel ? ", cancelled" : ", accepted"));
      auto* list = items ? MakeList() : MakeProgramList();
      list->SetLookupMethod(lmNarrowDown);
      list->SetSorting(gsSingleColumn);
      list->SetItemIndex(2);
      ASSERT_EQ(ValueOf(list), (Value{"Banana", 2}));
      list->SetFocus();
      // Typed: the rows whose fruit holds an "e" stay, the value's Banana goes. The narrowing proposes its first
      // row as the value (the text always names it); the program writes Banana back, its row staying hidden.
      Char(list->Handle(), 'e');
      list->SetItemIndex(2);
      ASSERT_TRUE(OpenList(list));
      const Value opened = ValueOf(list);
      EXPECT_EQ(opened.ItemIndex, 2);
      TVxColGrid* grid = list->GetGrid();
      ASSERT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Date"}));
      // The list starts at its first row shown, not at the row that stands at the value's number.
      EXPECT_EQ(grid->Row(), grid->FixedRows());
      const fw::TRect header = grid->CellRect(0, 0);
      const LPARAM at = MAKELPARAM((header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2);
      SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, at);
      ProcessMessages();
      ASSERT_EQ(Column0(grid), (Strings{"Apple", "Cherry", "Date"}));
      // The sort made no row the value.
      EXPECT_EQ(ValueOf(list), opened);
      if (cancel) {
        list->CloseUp(true);
        EXPECT_EQ(ValueOf(list), opened);
      } else {
        // Accepted without a move: nothing was chosen, the value and the text stay.
        KeyDown(grid->Handle(), VK_RETURN);
        EXPECT_EQ(ValueOf(list), opened);
        // A row moved to and accepted is the user's choice, and the text names it.
        ASSERT_TRUE(OpenList(list));
        KeyDown(grid->Handle(), VK_DOWN);
        const std::string shown = grid->Cells(0, grid->Row());
        KeyDown(grid->Handle(), VK_RETURN);
        EXPECT_EQ(list->Text(), shown);
        const int value = list->ItemIndex();
        ASSERT_GE(value, 0);
        EXPECT_EQ(items ? list->Items()->Items(value)->Line(0) : grid->RealRowText(0, value + grid->FixedRows()),
                  shown);
      }
      EXPECT_FALSE(list->DroppedDown());
      list->Free();
    }
  }
}

// A pick of the value's own row shows that row's text again, also after the program wrote another text.
TEST_F(GridDropDownTest, APickOfTheValuesOwnRowShowsItsTextAgain) {
  for (const bool items : {true, false}) {
    SCOPED_TRACE(items ? "items" : "the program's rows");
    auto* list = items ? MakeList() : MakeProgramList();
    list->SetItemIndex(2);
    ASSERT_TRUE(OpenList(list));
    TVxColGrid* grid = list->GetGrid();
    ASSERT_EQ(grid->Cells(0, grid->Row()), "Banana");
    list->SetText("3.5");
    KeyDown(grid->Handle(), VK_RETURN);
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
    list->Free();
  }
}

}  // namespace
}  // namespace ui::testing
