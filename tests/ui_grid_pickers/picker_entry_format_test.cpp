// The time picker and the calculator cell editors hold one text for one entry, whichever way the edit ends:
// a time shows and is stored in the picker's full form (two-digit hours, minutes and seconds), a number with
// the calculator's decimals, and a cell left unchanged keeps its own text; the program's grouping ending the
// edit too. Each way out is tried after the
// others, so the editor has been used and left every way before.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/grid/settings/sort_settings.h"

namespace ui::testing {
namespace {

// GroupAndUnGroup: the program groups on the edited cell's column with the editor open (the grouping ends the
// edit) and ungroups.
enum class EntryExit { Enter, Tab, Click, GroupAndUnGroup };

const char* EntryExitName(EntryExit exit) {
  switch (exit) {
    case EntryExit::Enter:
      return "Enter";
    case EntryExit::Tab:
      return "Tab";
    case EntryExit::Click:
      return "a click on another cell";
    case EntryExit::GroupAndUnGroup:
      return "grouping on its column and ungrouping";
  }
  return "";
}

// Tab first, on an editor never used, and again once Enter, a click and the program have left it.
constexpr EntryExit kEntryExits[] = {EntryExit::Tab, EntryExit::Enter, EntryExit::Click, EntryExit::GroupAndUnGroup,
                                     EntryExit::Tab};

struct EntryCase {
  TEditorType kind;
  const char* cell;
  // What the editor shows for the cell; null: not looked at.
  const char* shown;
  // Typed over the editor's text (the time's positions from the first on, the calculator's number all
  // selected); null: the cell is left unchanged.
  const char* typed;
  const char* stored;
};

const EntryCase kEntryCases[] = {
    {edTimePickerDropDown, "", nullptr, "1145", "11:45:00"},
    {edTimePickerDropDown, "", nullptr, "9", "09:00:00"},
    {edTimePickerDropDown, "10:30", "10:30:00", nullptr, "10:30"},
    {edTimePickerDropDown, "10:30", "10:30:00", "11", "11:30:00"},
    {edTimePickerDropDown, "9:05:07", "09:05:07", nullptr, "9:05:07"},
    {edCalculatorDropDown, "", nullptr, "5", "5.00"},
    {edCalculatorDropDown, "2", "2.00", "+3", "5.00"},
    {edCalculatorDropDown, "1.5", "1.50", nullptr, "1.5"},
};

class PickerEntryFormatTest : public PickerEditorTest {
 protected:
  void Leave(EntryExit exit) {
    if (exit == EntryExit::GroupAndUnGroup) {
      // The rows keep their order: row 1 is the edited one again once the group rows are gone.
      grid_->SortSettings()->AutoSortForGrouping = false;
      grid_->Group(1);
      grid_->UnGroup();
    } else if (exit == EntryExit::Click) {
      const fw::TRect r = grid_->CellRect(3, 4);
      const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    } else {
      const WORD key = exit == EntryExit::Enter ? VK_RETURN : VK_TAB;
      const HWND window = Focused();
      SendMessageA(window, WM_KEYDOWN, key, 1);
      SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    }
    ProcessMessages();
  }
};

TEST_F(PickerEntryFormatTest, OneEntryIsOneTextWhicheverWayTheEditEnds) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  for (const EntryCase& c : kEntryCases) {
    for (const EntryExit exit : kEntryExits) {
      SCOPED_TRACE(std::string(EditorKind(c.kind).storedName) + " on \"" + c.cell + "\", typed " +
                   (c.typed != nullptr ? c.typed : "nothing") + ", left by " + EntryExitName(exit));
      grid_->SetCells(1, 1, c.cell);
      grid_->SetFocus();
      grid_->MoveToCell(0, 1);
      ProcessMessages();
      TVxCustomDropDown* editor = Open(c.kind, 1, 1);
      ASSERT_NE(editor, nullptr);
      if (c.shown != nullptr) {
        EXPECT_EQ(editor->Text(), c.shown);
      }
      if (c.typed != nullptr) {
        SendMessageA(editor->Handle(), EM_SETSEL, 0, c.kind == edCalculatorDropDown ? -1 : 0);
        for (const char ch : std::string(c.typed)) {
          SendMessageA(Focused(), WM_CHAR, static_cast<unsigned char>(ch), 1);
          ProcessMessages();
        }
      }
      Leave(exit);
      // A late write-back would show once the grid's focus moved on again.
      Leave(EntryExit::Click);
      EXPECT_EQ(grid_->Cells(1, 1), c.stored);
    }
  }
}

}  // namespace
}  // namespace ui::testing
