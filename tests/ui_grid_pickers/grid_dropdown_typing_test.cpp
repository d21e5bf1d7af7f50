// Typing in the grid drop-down: the prefix look-up, the narrowing filter and no look-up, a list that takes
// no typing of its own, and the search while the list has the focus, also after a sort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/grid_dropdown_support.h"

namespace ui::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(GridDropDownTest, TypingLooksUpTheFirstEntryStartingWithTheTypedCharacters) {
  auto* list = MakeList();
  const HWND edit = list->Handle();
  Type(edit, "b");
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  EXPECT_EQ(list->LookupEntry(), "b");
  // The typed part stands before the caret, the rest is selected.
  EXPECT_EQ(list->SelStart(), 1);
  EXPECT_EQ(list->SelLength(), 5);
  Type(edit, "a");
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  EXPECT_EQ(list->LookupEntry(), "ba");
}

TEST_F(GridDropDownTest, TypingInAListOfTheProgramsRowsTakesTheFoundRowsEntry) {
  auto* list = MakeProgramList();
  const HWND edit = list->Handle();
  // The value counts the data rows from the first: Apple's row under the header is entry 1.
  Type(edit, "a");
  EXPECT_EQ(ValueOf(list), (Value{"Apple", 1}));
  KeyDown(edit, VK_DOWN);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  ASSERT_TRUE(OpenList(list));
  EXPECT_EQ(list->GetGrid()->Row(), 3);
}

TEST_F(GridDropDownTest, NarrowingLeavesTheRowsContainingTheEntryUntilItIsEmptyOrTheControlIsEntered) {
  auto* list = MakeProgramList();
  auto* other = MakeDropDown<TVxGridDropDown>(fw::TRect{20, 60, 220, 81});
  list->SetLookupMethod(lmNarrowDown);
  TVxColGrid* grid = list->GetGrid();
  const HWND edit = list->Handle();
  Type(edit, "e");
  EXPECT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Date"}));
  // The first remaining row's text, the rest after the entry selected.
  EXPECT_EQ(list->Text(), "Cherry");
  EXPECT_EQ(list->SelStart(), 1);
  Type(edit, "r");
  EXPECT_EQ(Column0(grid), (Strings{"Cherry"}));
  // Emptying the entry brings every row back: the first Backspace takes the proposal back, the next two the
  // entry's letters.
  for (int i = 0; i < 3; ++i) Stroke(edit, VK_BACK, '\b');
  EXPECT_EQ(list->LookupEntry(), "");
  EXPECT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Banana", "Date"}));

  Type(edit, "an");
  EXPECT_EQ(Column0(grid), (Strings{"Banana"}));
  ASSERT_TRUE(Focus(other));
  ASSERT_TRUE(Focus(list));
  EXPECT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Banana", "Date"}));
  EXPECT_EQ(list->LookupEntry(), "");
}

// A narrowing proposes its first remaining row as a look-up proposes the row it finds: the text and the value
// name that row together, whether the value's own row was hidden ("n" leaves Banana alone) or stays among the
// rows ("e" leaves Cherry first), and an Escape in the list opened afterwards keeps the pair. Typed in the open
// list, Escape gives back the value and the text of the opening.
TEST_F(GridDropDownTest, ANarrowingsTextNamesTheValue) {
  struct Case {
    bool items;
    bool inOpenList;
    char typed;
    Value afterTyping;
    Value afterEscape;
  };
  const Value date{"Date", 3};
  const std::vector<Case> cases = {
      {true, false, 'n', {"Banana", 2}, {"Banana", 2}},  {false, false, 'n', {"Banana", 2}, {"Banana", 2}},
      {true, false, 'e', {"Cherry", 0}, {"Cherry", 0}},  {false, false, 'e', {"Cherry", 0}, {"Cherry", 0}},
      {true, true, 'n', {"Banana", 2}, date},            {false, true, 'n', {"Banana", 2}, date},
      {true, true, 'e', {"Cherry", 0}, date},            {false, true, 'e', {"Cherry", 0}, date},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.items ? "items" : "the program's rows") + (c.inOpenList ? ", open list " : ", edit ") +
                 c.typed);
    auto* list = c.items ? MakeList() : MakeProgramList();
    list->SetLookupMethod(lmNarrowDown);
    TVxColGrid* grid = list->GetGrid();
    // Opened once, so that the list holds its rows.
    ASSERT_TRUE(OpenList(list));
    Stroke(grid->Handle(), VK_ESCAPE);
    list->SetItemIndex(3);
    ASSERT_EQ(ValueOf(list), date);
    if (c.inOpenList) {
      ASSERT_TRUE(OpenList(list));
    }
    Stroke(c.inOpenList ? grid->Handle() : list->Handle(), LOBYTE(VkKeyScanA(c.typed)), c.typed);
    EXPECT_EQ(ValueOf(list), c.afterTyping);
    if (!c.inOpenList) {
      ASSERT_TRUE(OpenList(list));
    }
    Stroke(grid->Handle(), VK_ESCAPE);
    ASSERT_FALSE(list->DroppedDown());
    EXPECT_EQ(ValueOf(list), c.afterEscape);
    list->Free();
  }
}

TEST_F(GridDropDownTest, NarrowingTheOpenListAndPickingTakesTheRemainingRowsItem) {
  auto* list = MakeList();
  list->SetLookupMethod(lmNarrowDown);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  Type(grid->Handle(), "an");
  EXPECT_EQ(Column0(grid), (Strings{"Banana"}));
  EXPECT_EQ(grid->Row(), 1);
  KeyDown(grid->Handle(), VK_RETURN);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
}

// Without items the value counts the program's data rows with those a narrowing hides: a row picked from a
// narrowed list, a value written while its row is hidden and a cancel after a narrowing that leaves no row
// each name the row whose text the control shows, during the narrowing and after it.
TEST_F(GridDropDownTest, AProgramRowsValueNamesItsRowWhileTheListIsNarrowed) {
  auto* list = MakeProgramList();
  auto* other = MakeDropDown<TVxGridDropDown>(fw::TRect{20, 60, 220, 81});
  list->SetLookupMethod(lmNarrowDown);
  TVxColGrid* grid = list->GetGrid();
  ASSERT_TRUE(OpenList(list));
  Type(grid->Handle(), "an");
  ASSERT_EQ(Column0(grid), (Strings{"Banana"}));
  KeyDown(grid->Handle(), VK_RETURN);
  ASSERT_FALSE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  list->SetItemIndex(0);
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0})) << "written while its row is hidden";
  list->SetItemIndex(2);

  // The first row taken in the list, then a narrowing that leaves none: the cancel puts the value the list
  // opened with back.
  ASSERT_TRUE(OpenList(list));
  KeyDown(grid->Handle(), VK_HOME);
  ASSERT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  Type(grid->Handle(), "zz");
  ASSERT_EQ(grid->RowCount(), grid->FixedRows());
  list->CloseUp(true);
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));

  // Entering the control again takes the narrowing away: the value still names its row.
  ASSERT_TRUE(Focus(other));
  ASSERT_TRUE(Focus(list));
  ASSERT_EQ(grid->NumHiddenRows(), 0);
  EXPECT_EQ(grid->Cells(0, list->ItemIndex() + grid->FixedRows()), list->Text());
}

// Enter in a list that a narrowing left without a row picks nothing: the value stays.
TEST_F(GridDropDownTest, EnterInAListNarrowedToNoRowKeepsTheValue) {
  for (const bool items : {true, false}) {
    SCOPED_TRACE(items ? "items" : "the program's rows");
    auto* list = items ? MakeList() : MakeProgramList();
    list->SetLookupMethod(lmNarrowDown);
    list->SetItemIndex(2);
    ASSERT_TRUE(OpenList(list));
    TVxColGrid* grid = list->GetGrid();
    Type(grid->Handle(), "zz");
    ASSERT_EQ(grid->RowCount(), grid->FixedRows());
    KeyDown(grid->Handle(), VK_DOWN);
    KeyDown(grid->Handle(), VK_RETURN);
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
    list->Free();
  }
}

TEST_F(GridDropDownTest, BackspaceInTheOpenListTakesTheFoundRestAwayAndThenEmptiesTheEntry) {
  for (const TLookupMethod method : {lmLookup, lmNarrowDown}) {
    SCOPED_TRACE(method == lmLookup ? "look-up" : "narrowing");
    auto* list = MakeList();
    list->SetLookupMethod(method);
    ASSERT_TRUE(OpenList(list));
    TVxColGrid* grid = list->GetGrid();
    const HWND window = grid->Handle();
    const Strings shown = method == lmNarrowDown ? Strings{"Banana"} : Strings{"Cherry", "Apple", "Banana", "Date"};
    Type(window, "ba");
    ASSERT_EQ(list->Text(), "Banana");
    ASSERT_EQ(list->LookupEntry(), "ba");
    // The first Backspace takes the selected rest away and searches nothing: the list keeps its rows.
    Stroke(window, VK_BACK, '\b');
    EXPECT_EQ(list->Text(), "Ba");
    EXPECT_EQ(list->SelLength(), 0);
    EXPECT_EQ(list->LookupEntry(), "");
    EXPECT_EQ(Column0(grid), shown);
    // The next one writes the (empty) entry as the text; an empty narrowing shows every row again and lands
    // on the first, whose entry the list's row takes into the text.
    Stroke(window, VK_BACK, '\b');
    EXPECT_EQ(list->Text(), method == lmNarrowDown ? "Cherry" : "");
    EXPECT_EQ(list->LookupEntry(), "");
    EXPECT_EQ(Column0(grid), (Strings{"Cherry", "Apple", "Banana", "Date"}));
    EXPECT_TRUE(list->DroppedDown());
    list->Free();
  }
}

// Backspace typed from the keyboard into the edit right after a narrowing proposed its first remaining row takes
// the proposal (the selected rest) back and nothing more: the text keeps what stands before the caret, and the
// entry and the rows it leaves stay; the next Backspace then widens the narrowing. With items and with the
// program's rows.
TEST_F(GridDropDownTest, BackspaceInTheEditTakesANarrowingsProposalBackAndNothingMore) {
  struct Case {
    const char* typed;
    const char* proposed;
    const char* left;    // the text after the first Backspace
    Strings rows;        // the rows the entry leaves
    const char* second;  // the text after the second Backspace
    Strings widened;
  };
  const Strings all{"Cherry", "Apple", "Banana", "Date"};
  const Case cases[] = {
      {"e", "Cherry", "C", {"Cherry", "Apple", "Date"}, "", all},
      {"er", "Cherry", "Ch", {"Cherry"}, "e", {"Cherry", "Apple", "Date"}},
      {"an", "Banana", "Ba", {"Banana"}, "a", {"Apple", "Banana", "Date"}},
  };
  trelvik::testing::RealKeyboard keys(App());
  for (const bool items : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(items ? "items, " : "the program's rows, ") + c.typed);
      auto* list = items ? MakeList() : MakeProgramList();
      list->SetLookupMethod(lmNarrowDown);
      TVxColGrid* grid = list->GetGrid();
      if (items) {
        // Opened once, so that the list holds the items' rows.
        ASSERT_TRUE(OpenList(list));
        list->CloseUp(true);
      }
      SetForegroundWindow(Form()->Handle());
      ASSERT_TRUE(Focus(list));
      keys.Type(c.typed);
      ASSERT_EQ(list->Text(), c.proposed);
      ASSERT_EQ(list->SelLength(), static_cast<int>(std::string(c.proposed).size() - std::string(c.typed).size()));
      keys.Press(VK_BACK);
      EXPECT_EQ(list->Text(), c.left);
      EXPECT_EQ(list->LookupEntry(), c.typed);
      EXPECT_EQ(Column0(grid), c.rows);
      keys.Press(VK_BACK);
      EXPECT_EQ(list->Text(), c.second);
      EXPECT_EQ(Column0(grid), c.widened);
      list->Free();
      ProcessMessages();
    }
  }
}

// The clipboard's keys (Ctrl+C, Ctrl+X, Ctrl+V from the keyboard, which the edit also gets as control
// characters) do what they say and look nothing up: a copy leaves the value, a cut empties the text, a paste
// shows what was pasted (completed as any edit of the text is), never the first row an empty entry would find.
TEST_F(GridDropDownTest, TheClipboardKeysLookNothingUp) {
  struct Case {
    const char* name;
    WORD key;
    Value after;
  };
  const Case cases[] = {
      {"copy", 'C', {"Banana", 2}},
      {"cut", 'X', {"", -1}},
      {"paste", 'V', {"Date", 3}},
  };
  trelvik::testing::RealKeyboard keys(App());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = MakeList();
    list->SetItemIndex(2);
    fw::TClipboard().SetAsText("Date");
    SetForegroundWindow(Form()->Handle());
    ASSERT_TRUE(Focus(list));
    list->SelectAll();
    keys.Press(c.key, trelvik::testing::kCtrlHeld);
    EXPECT_EQ(ValueOf(list), c.after);
    EXPECT_EQ(list->LookupEntry(), "");
    list->Free();
    ProcessMessages();
  }
}

TEST_F(GridDropDownTest, AnOpeningRefillsANarrowedListWithEachItemOnce) {
  const Strings all{"Cherry", "Apple", "Banana", "Date"};
  auto* list = MakeList();
  auto* other = MakeDropDown<TVxGridDropDown>(fw::TRect{20, 60, 220, 81});
  list->SetLookupMethod(lmNarrowDown);
  ASSERT_TRUE(OpenList(list));
  TVxColGrid* grid = list->GetGrid();
  Stroke(grid->Handle(), VK_ESCAPE);
  // Typed in the edit, the narrowing stays across the opening, over the refilled rows.
  Type(list->Handle(), "an");
  ASSERT_TRUE(OpenList(list));
  EXPECT_EQ(Column0(grid), (Strings{"Banana"}));
  EXPECT_EQ(grid->NumHiddenRows(), 3);
  Stroke(grid->Handle(), VK_ESCAPE);
  // Entering the control again takes the narrowing away: every item comes back once.
  ASSERT_TRUE(Focus(other));
  ASSERT_TRUE(Focus(list));
  EXPECT_EQ(Column0(grid), all);

  // Typed in the list, Esc ends the entry: the next opening shows every item, with no hidden copy left.
  ASSERT_TRUE(OpenList(list));
  Type(grid->Handle(), "an");
  EXPECT_EQ(Column0(grid), (Strings{"Banana"}));
  Stroke(grid->Handle(), VK_ESCAPE);
  ASSERT_TRUE(OpenList(list));
  EXPECT_EQ(Column0(grid), all);
  EXPECT_EQ(grid->NumHiddenRows(), 0);
}

TEST_F(GridDropDownTest, WithoutLookUpTypingMovesNoRowAndNoValue) {
  auto* list = MakeProgramList();
  list->SetLookupMethod(lmNone);
  list->SetItemIndex(0);
  TVxColGrid* grid = list->GetGrid();
  grid->SetRow(1);
  Type(list->Handle(), "d");
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(Column0(grid).size(), 4u);
  EXPECT_EQ(list->LookupEntry(), "");
}

TEST_F(GridDropDownTest, ADropDownListTakesNoTypingAndGoesToItsEndsWithHomeAndEnd) {
  auto* list = MakeList();
  list->SetStyle(dsDropDownList);
  EXPECT_FALSE(list->EditorEnabled());
  const HWND edit = list->Handle();
  KeyDown(edit, VK_END);
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  KeyDown(edit, VK_HOME);
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  Type(edit, "b");
  EXPECT_EQ(ValueOf(list), (Value{"Banana", 2}));
  // Enter and Esc are no part of an entry.
  Type(edit, "\r\x1b");
  EXPECT_EQ(list->LookupEntry(), "b");
  // Nothing starts with "bc", but an entry starts with c: the c starts a new entry.
  Type(edit, "c");
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  EXPECT_EQ(list->LookupEntry(), "c");
  // Nothing starts with "cx" nor with x: the entry goes, the value stays.
  Type(edit, "x");
  EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
  EXPECT_EQ(list->LookupEntry(), "");
}

TEST_F(GridDropDownTest, TypingInTheOpenListLandsOnTheFoundItemsOwnRowAlsoAfterASort) {
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted);
    auto* list = MakeList();
    ASSERT_TRUE(OpenList(list));
    TVxColGrid* grid = list->GetGrid();
    if (sorted) {
      grid->SortSettings()->Column = 0;
      grid->QSort();
      ASSERT_EQ(Column0(grid), (Strings{"Apple", "Banana", "Cherry", "Date"}));
    }
    Char(grid->Handle(), 'c');
    EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
    EXPECT_EQ(grid->Row(), sorted ? 3 : 1);
    EXPECT_EQ(grid->Cells(0, grid->Row()), "Cherry");
    EXPECT_TRUE(list->DroppedDown());
    KeyDown(grid->Handle(), VK_RETURN);
    EXPECT_EQ(ValueOf(list), (Value{"Cherry", 0}));
    list->Free();
  }
}

TEST_F(GridDropDownTest, AutoShowDropDownOpensTheListAtTheFirstCharacter) {
  auto* list = MakeList();
  list->SetAutoShowDropDown(true);
  Type(list->Handle(), "d");
  ProcessMessages();
  EXPECT_TRUE(list->DroppedDown());
  EXPECT_EQ(ValueOf(list), (Value{"Date", 3}));
  EXPECT_EQ(list->GetGrid()->Row(), 4);
}

TEST_F(GridDropDownTest, ALookupColumnBehindAHiddenColumnIsSearchedAndEndsTheEditOfItsCells) {
  auto* list = MakeProgramList();
  list->SetLookupColumn(1);
  list->SetGridEditable(true);
  list->SetRowSelect(false);
  TVxColGrid* grid = list->GetGrid();
  // The program hides the first column: the colours show in the first column.
  grid->HideColumn(0);
  Type(list->Handle(), "g");
  EXPECT_EQ(list->Text(), "green");

  ASSERT_TRUE(OpenList(list));
  grid->SetCol(0);
  grid->ShowCellEdit();
  ASSERT_TRUE(grid->Editing());
  // The release of Enter while a cell of the lookup column is edited closes the list.
  KeyUp(list->Handle(), VK_RETURN);
  EXPECT_FALSE(list->DroppedDown());
}

}  // namespace
}  // namespace ui::testing
