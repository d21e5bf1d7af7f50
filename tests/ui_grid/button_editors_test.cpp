// The edit-with-button, unit and push-button cell editors through the grid: the ellipsis button by click
// and by F4, the numeric and floating filters, value and unit split and joined, the unit menu, and the
// push button's caption and Escape.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/services/beep.h"
#include "framework/services/keystate.h"
#include "framework/menus/menu.h"
#include "framework/rtl/formatsettings.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/controls/edit_with_button.h"
#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// Drives the grid's button-carrying cell editors with window messages and checks what reaches the
// editor's text, the cell and the grid's events. Typically a test fills a cell, opens an editor on
// it, then clicks, types or pastes; OnEllipsClick gets the text by reference, so what a handler
// writes there becomes the new text. Key state, beep and popup menu go through service doubles,
// which let a test choose the answers and count the calls. Ellipsis records one such event with
// the text as it was before the handler changed it.
struct Ellipsis {
  int col;
  int row;
  std::string value;
  bool operator==(const Ellipsis&) const = default;
};

using ButtonEditorsTest = CellEditorTest;

// Every accepted click adds one "+", so the final cell text counts them: the first click, F4
// alone, F4 with Shift and the click that ends the edit give "old++++".
TEST_F(ButtonEditorsTest, TheEllipsisButtonByClickAndByF4ButNotCtrlOrAltF4) {
  grid_->SetCells(2, 1, "old");
  std::vector<Ellipsis> asked;
  grid_->OnEllipsClick = [&](fw::TObject*, int col, int row, std::string& s) {
    asked.push_back({col, row, s});
    s += "+";
  };
  EditAt(edEditBtn, 2, 1);
  TGridEditBtn* editor = grid_->GetEditBtnEditor();
  ASSERT_TRUE(editor->Visible());
  EXPECT_EQ(editor->Text(), "old");

  ClickButtonPart(editor);
  EXPECT_EQ(asked, (std::vector<Ellipsis>{{2, 1, "old"}}));
  EXPECT_EQ(editor->Text(), "old+");
  EXPECT_EQ(editor->SelLength(), 4);  // the new value is selected

  struct Case {
    int heldKey;  // 0: none
    bool clicks;
  };
  for (const Case c : {Case{0, true}, Case{VK_CONTROL, false}, Case{VK_LMENU, false}, Case{VK_RMENU, false},
                       Case{VK_SHIFT, true}}) {
    SCOPED_TRACE(c.heldKey);
    // Windows reports a held left or right Alt under its own code and under VK_MENU too, so the
    // double answers for both. SHORT(-32768) sets the high bit, the sign of a key that is down.
    fw::ServiceDouble keys(fw::KeyState, [&](int key) -> SHORT {
      const bool alt = key == VK_MENU && (c.heldKey == VK_LMENU || c.heldKey == VK_RMENU);
      return key == c.heldKey || alt ? SHORT(-32768) : SHORT(0);
    });
    const size_t before = asked.size();
    SendMessageA(editor->Handle(), WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(asked.size(), before + (c.clicks ? 1 : 0));
  }
  EXPECT_TRUE(grid_->Editing());

  // With StopEditAfterClick the click ends the edit with the value taken.
  editor->StopEditAfterClick = true;
  ClickButtonPart(editor);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_FALSE(editor->Visible());
  EXPECT_EQ(grid_->Cells(2, 1), "old++++");
  editor->StopEditAfterClick = false;
}

// Each case puts its text in the cell before the edit opens, since the editor takes its text from
// there, then selects, types one character and compares text and beeps. Both results are needed
// because the kinds refuse differently: "x" in the numeric edit beeps once, "a" in the floating
// edit vanishes without a sound.
TEST_F(ButtonEditorsTest, NumericAndFloatFiltersBeepOrDropAsTheirRulesSay) {
  int beeps = 0;
  fw::ServiceDouble beep(fw::DefaultBeep, [&](std::uint32_t) { ++beeps; });
  fw::FormatSettings.DecimalSeparator = '.';
  fw::FormatSettings.ThousandSeparator = ',';
  struct Case {
    TEditorType kind;
    const char* text;
    int selStart;
    int selLength;
    char typed;
    bool ctrl;
    const char* after;
    int beeps;
  };
  const Case cases[] = {
      {edNumericEditBtn, "12", 0, 0, '-', false, "-12", 0},
      {edNumericEditBtn, "-12", 0, 0, '-', false, "-12", 1},   // a second minus
      {edNumericEditBtn, "12", 1, 0, '-', false, "12", 1},     // not at the start
      {edNumericEditBtn, "12", 2, 0, 'x', false, "12", 1},
      {edNumericEditBtn, "12", 2, 0, '3', false, "123", 0},
      {edFloatEditBtn, "1.5", 3, 0, '.', false, "1.5", 0},     // a second point: dropped silently
      {edFloatEditBtn, "1.5", 1, 1, '.', false, "1.5", 0},     // replacing the point keeps one
      {edFloatEditBtn, "15", 1, 0, '.', false, "1.5", 0},
      {edFloatEditBtn, "15", 1, 0, ',', false, "15", 0},       // the thousand separator
      {edFloatEditBtn, "15", 1, 0, '-', false, "15", 1},       // a misplaced minus beeps
      {edFloatEditBtn, "-15", 0, 1, '-', false, "-15", 0},     // a selected minus is replaced
      {edFloatEditBtn, "15", 2, 0, 'a', false, "15", 0},       // other characters dropped silently
      {edUnitEditBtn, "15", 2, 0, 'a', false, "15a", 0},        // the plain unit edit filters nothing
      {edNumericUnitEditBtn, "15", 2, 0, 'a', false, "15", 1},
  };
  grid_->SetColWidths(1, 160);  // room for the typed text beside the unit and the button
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " + " + c.typed);
    grid_->SetCells(1, 1, c.text);
    EditAt(c.kind, 1, 1);
    const bool unit = c.kind == edUnitEditBtn || c.kind == edNumericUnitEditBtn;
    TAsgEditBtn* editor = unit ? static_cast<TAsgEditBtn*>(grid_->GetUnitEditBtnEditor())
                               : static_cast<TAsgEditBtn*>(grid_->GetEditBtnEditor());
    ASSERT_TRUE(editor->Visible());
    // EM_SETSEL takes start and end, not a length: start 1 and length 1 select 1 to 2, the point
    // in "1.5".
    SendMessageA(editor->Handle(), EM_SETSEL, c.selStart, c.selStart + c.selLength);
    // Cleared only now, so that a beep from opening the editor would not count against the typed
    // character.
    beeps = 0;
    // Reports other keys as up, so a modifier really held at the keyboard cannot change how the
    // character is taken.
    fw::ServiceDouble keys(fw::KeyState,
                           [&](int key) -> SHORT { return c.ctrl && key == VK_CONTROL ? SHORT(-32768) : SHORT(0); });
    Char(editor, c.typed);
    EXPECT_EQ(editor->Text(), c.after);
    EXPECT_EQ(beeps, c.beeps);
    grid_->HideCellEditor();
  }
}

// The caret stands between "a" and "b", so "XY" without its line break gives "aXYb" and moves the
// caret from 1 to 3. The cell is compared while the edit is still open: the paste reaches the grid
// without waiting for the editor to close.
TEST_F(ButtonEditorsTest, PasteDropsOneTrailingLineBreakAndAsksTheClipboardEvents) {
  grid_->SetCells(1, 1, "ab");
  EditAt(edEditBtn, 1, 1);
  TGridEditBtn* editor = grid_->GetEditBtnEditor();
  fw::Clipboard()->SetAsText("XY\r\n");
  int asked = 0;
  grid_->OnClipboardPaste = [&](fw::TObject* sender, bool&) {
    EXPECT_EQ(sender, editor);
    ++asked;
  };
  SendMessageA(editor->Handle(), EM_SETSEL, 1, 1);
  SendMessageA(editor->Handle(), WM_PASTE, 0, 0);
  EXPECT_EQ(editor->Text(), "aXYb");
  EXPECT_EQ(editor->SelStart(), 3);  // the caret after the inserted text
  EXPECT_EQ(grid_->Cells(1, 1), "aXYb");

  // This event refuses the second paste; had it gone through, the text would be "aXYXYb".
  // OnClipboardPaste still counts it, which shows that it is asked even when the other event says
  // no.
  grid_->OnClipboardBeforePasteCell = [](fw::TObject*, int, int, std::string&, bool& allow) { allow = false; };
  SendMessageA(editor->Handle(), WM_PASTE, 0, 0);
  EXPECT_EQ(editor->Text(), "aXYb");
  EXPECT_EQ(asked, 2);
}

// Works on the editor alone, with no cell being edited. Units are tried in list order and the
// first that fits is taken, even when a longer one would fit too: with "g" before "kg", "12kg"
// splits into "12k" and "g".
TEST_F(ButtonEditorsTest, UnitListsSplitTheValueByTheirOrder) {
  TGridUnitEditBtn* editor = grid_->GetUnitEditBtnEditor();
  struct Case {
    std::vector<std::string> units;
    const char* value;
    const char* text;
    const char* unit;
  };
  const Case cases[] = {
      {{"kg", "g"}, "12kg", "12", "kg"},
      {{"g", "kg"}, "12kg", "12k", "g"},
      {{"kg", "g"}, "12lb", "keep", "u"},  // no unit ends it: nothing changes
      {{"m", "mm"}, "12mm", "12", "mm"},   // a unit counts by its first occurrence: "m" does not end "12mm"
      {{"m"}, "m5m", "keep", "u"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    editor->Units()->Clear();
    for (const std::string& unit : c.units) editor->Units()->Add(unit);
    // Marker values: if no unit matches, both must survive, which tells an untouched editor from
    // one that was emptied.
    editor->SetText("keep");
    editor->SetUnitID("u");
    editor->SetTextWithUnit(c.value);
    EXPECT_EQ(editor->Text(), c.text);
    EXPECT_EQ(editor->UnitID(), c.unit);
  }
}

TEST_F(ButtonEditorsTest, TheUnitEditorWritesValueAndUnitWithoutABlankAndKeepsAValueWithoutUnit) {
  TGridUnitEditBtn* editor = grid_->GetUnitEditBtnEditor();
  editor->Units()->Add("kg");
  editor->Units()->Add("g");
  grid_->SetCells(1, 2, "12kg");
  EditAt(edUnitEditBtn, 1, 2);
  EXPECT_EQ(editor->Text(), "12");
  EXPECT_EQ(editor->UnitID(), "kg");
  editor->SetText("14");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(1, 2), "14kg");

  // A value that ends in no listed unit is shown whole, with an empty unit. A "kg" left from the
  // edit before would be joined on at closing and turn "7 lb" into "7 lbkg".
  grid_->SetCells(1, 3, "7 lb");
  EditAt(edUnitEditBtn, 1, 3);
  EXPECT_EQ(editor->Text(), "7 lb");
  EXPECT_EQ(editor->UnitID(), "");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(1, 3), "7 lb");
}

TEST_F(ButtonEditorsTest, AUnitChosenFromTheMenuChangesTheTextAndTellsTheGrid) {
  TGridUnitEditBtn* editor = grid_->GetUnitEditBtnEditor();
  editor->Units()->Add("kg");
  editor->Units()->Add("g");
  grid_->SetCells(3, 1, "5kg");
  std::vector<std::string> changes;
  grid_->OnUnitChanged = [&](fw::TObject*, int col, int row, const std::string& unit) {
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 1);
    changes.push_back(unit);
  };
  grid_->OnEllipsClick = [](fw::TObject*, int, int, std::string& s) { s = "6"; };
  EditAt(edUnitEditBtn, 3, 1);
  // The menu's answer, counted from one: 2 picks "g", the second unit. The double captures it by
  // reference, so later assignments change what the next menu returns.
  UINT chosen = 2;
  std::vector<std::string> shown;
  fw::ServiceDouble track(fw::TrackPopupMenuService, [&](HMENU menu, UINT, int, int, HWND) -> UINT {
    shown.clear();
    char text[16];
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
      shown.push_back(text);
    }
    return chosen;
  });
  ClickButtonPart(editor);
  EXPECT_EQ(shown, (std::vector<std::string>{"kg", "g"}));
  EXPECT_EQ(editor->Text(), "6");  // the ellipsis value first
  EXPECT_EQ(editor->UnitID(), "g");
  chosen = 2;  // the same unit again: no change to tell
  SendMessageA(editor->Handle(), WM_KEYDOWN, VK_F4, 0);
  chosen = 9;  // outside the units: ignored
  SendMessageA(editor->Handle(), WM_KEYDOWN, VK_F4, 0);
  EXPECT_EQ(editor->UnitID(), "g");
  EXPECT_EQ(changes, std::vector<std::string>{"g"});
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(3, 1), "6g");
}

TEST_F(ButtonEditorsTest, ThePushButtonTakesTheEllipsisValueAndEscapePutsTheCellBack) {
  grid_->SetCells(2, 2, "A");
  grid_->OnEllipsClick = [](fw::TObject*, int, int, std::string& s) { s += "B"; };
  EditAt(edButton, 2, 2);
  TGridButton* button = grid_->GetButtonEditor();
  ASSERT_TRUE(button->Visible());
  EXPECT_EQ(button->Caption(), "A");
  const fw::TRect cell = grid_->CellRect(2, 2);
  // The button starts one pixel to the left of the cell and is one wider, so its right edge still
  // falls on the cell's: a cell from 60 to 120 gives left 59 and width 61.
  EXPECT_EQ(button->Left(), cell.Left - 1);
  EXPECT_EQ(button->Width(), cell.Right - cell.Left + 1);

  SendMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(button->Caption(), "AB");
  EXPECT_EQ(grid_->Cells(2, 2), "AB");
  // Space acts as a second click, and the handler now starts from "AB", the result of the first.
  // The value before the edit stays "A" through both clicks, which is what Escape needs below.
  Key(button, VK_SPACE);
  EXPECT_EQ(grid_->Cells(2, 2), "ABB");
  EXPECT_EQ(grid_->EditPart().ValueBeforeEdit(), "A");

  SendMessageA(button->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(grid_->Cells(2, 2), "A");
  EXPECT_FALSE(button->Visible());
  EXPECT_FALSE(grid_->Editing());
}

TEST_F(ButtonEditorsTest, APushButtonOnAnotherParentClicksWithoutChangingItsCaption) {
  auto* button = Make<TGridButton>(fw::TRect{10, 10, 80, 24});
  button->SetCaption("C");
  int clicks = 0;
  button->OnClick = [&](fw::TObject*) { ++clicks; };
  // Present only to be noticed: if the button took the grid's ellipsis value, its caption would
  // become "changed".
  grid_->OnEllipsClick = [](fw::TObject*, int, int, std::string& s) { s = "changed"; };
  SendMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  ProcessMessages();
  EXPECT_EQ(button->Caption(), "C");
  EXPECT_EQ(clicks, 1);
}

// A key through the queue, as the keyboard gives it: the character comes from the key. A line break the one
// line of the edit with a button has no room for leaves the text and reports no change; a letter reports its
// own.
TEST_F(ButtonEditorsTest, AKeyThatLeavesTheEditWithAButtonAsItWasReportsNoChange) {
  struct Case {
    const char* name;
    WORD key;
    const char* text;  // after the key
    int changes;
  };
  const Case cases[] = {{"Enter", VK_RETURN, "x", 0}, {"a letter", 'A', "xa", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = Make<TAsgEditBtn>(fw::TRect{10, 10, 160, 24});
    Form()->Show();
    edit->SetText("x");
    edit->SetFocus();
    SendMessageA(edit->Handle(), EM_SETSEL, 1, 1);
    int changes = 0;
    // Attached after the text and the caret are set, so only the key can raise the count.
    edit->OnChange = [&changes](fw::TObject*) { ++changes; };
    // Posted, not sent: a sent WM_KEYDOWN goes straight to the window procedure and bypasses the
    // message loop, where TranslateMessage makes the character.
    PostMessageA(edit->Handle(), WM_KEYDOWN, c.key, 1);
    PostMessageA(edit->Handle(), WM_KEYUP, c.key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(changes, c.changes);
    edit->Free();
  }
}

}  // namespace
}  // namespace ui::testing
