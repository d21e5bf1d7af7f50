// The time picker drop-down editor cleared by the user (its text cut to the mask's blanks) empties the cell,
// whichever way the edit ends, the program's row operations too; opened on an empty cell and left so, it
// writes nothing. And every kind's editor left unchanged and closed by a row operation writes nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/grid/edit/editor_kinds.h"

namespace ui::testing {
namespace {

// How the edit ends: by the user, or by a program's row operation.
enum class TimeExit { Enter, Tab, Click, UnhideRows, HideRows };

class ClearedTimePickerTest : public PickerEditorTest {
 protected:
  void End(TimeExit exit) {
    switch (exit) {
      case TimeExit::Enter: Press(VK_RETURN); break;
      case TimeExit::Tab: Press(VK_TAB); break;
      case TimeExit::Click: ClickCell(3, 4); break;
      case TimeExit::UnhideRows: grid_->UnhideRows(4, 4); break;
      case TimeExit::HideRows: grid_->HideRows(3, 3); break;
    }
  }
  // Ctrl+X as the user presses it on the window with the focus.
  void CutWithKeys() {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    SetKeyboardState(state);
    {
      const auto held = Hold({VK_CONTROL});
      PostMessageA(Focused(), WM_KEYDOWN, 'X', 1);
      ProcessMessages();
      PostMessageA(Focused(), WM_KEYUP, 'X', static_cast<LPARAM>(0xC0000001u));
      ProcessMessages();
    }
    state[VK_CONTROL] = state[VK_LCONTROL] = 0;
    SetKeyboardState(state);
  }
};

TEST_F(ClearedTimePickerTest, ACutTimeEmptiesTheCellAndAnEmptyOneLeftSoWritesNothing) {
  constexpr int col = 1, row = 2;
  const struct {
    const char* name;
    TimeExit exit;
  } exits[] = {
      {"Enter", TimeExit::Enter},
      {"Tab", TimeExit::Tab},
      {"a click on another cell", TimeExit::Click},
      {"UnhideRows", TimeExit::UnhideRows},
      {"HideRows", TimeExit::HideRows},
  };
  // A cell text the editor cannot read as a time, a whole time, and an empty cell.
  const struct {
    const char* held;
    bool cut;
    const char* expected;
  } cases[] = {
      {"12", true, ""},
      {"09:30:00", true, ""},
      {"", false, ""},
      {"", true, ""},
  };
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  for (const auto& exit : exits) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(exit.name) + ", cell \"" + c.held + "\"" + (c.cut ? ", cut" : ", unchanged"));
      grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows());
      grid_->SetCells(col, row, c.held);
      grid_->HideRows(4, 4);
      TVxCustomDropDown* editor = Open(edTimePickerDropDown, col, row);
      ASSERT_NE(editor, nullptr);
      if (c.cut) {
        CutWithKeys();
        EXPECT_EQ(grid_->Cells(col, row), c.held) << "written back before the edit ended";
      }
      End(exit.exit);
      ProcessMessages();
      EXPECT_EQ(grid_->Cells(col, row), c.expected);
      grid_->SetFocus();
      grid_->MoveToCell(0, 1);
      ProcessMessages();
      EXPECT_EQ(grid_->Cells(col, row), c.expected);
    }
  }
}

// A time cut to the mask's blanks and taken into the clock by F4 is no leaving of the editor: the mask reports
// nothing, the clock opens and the edit goes on. A key closing the clock then ends the edit as it would have
// without it, with nothing reported: Escape gives the cell back, Enter stores the cut time as an empty cell.
TEST_F(ClearedTimePickerTest, ACutTimeTakenIntoTheClockByF4ReportsNothingAndTheEditGoesOn) {
  constexpr int col = 1, row = 2;
  std::vector<std::string> reported;
  App().OnException = [&](fw::TObject*, fw::Exception& E) { reported.push_back(E.what()); };
  const struct {
    const char* name;
    WORD closing;
    const char* expected;
  } cases[] = {{"closed by Escape", VK_ESCAPE, "09:30:00"}, {"closed by Enter", VK_RETURN, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reported.clear();
    grid_->SetCells(col, row, "09:30:00");
    TVxCustomDropDown* editor = Open(edTimePickerDropDown, col, row);
    ASSERT_NE(editor, nullptr);
    CutWithKeys();
    PostMessageA(Focused(), WM_KEYDOWN, VK_F4, 1);
    PostMessageA(Focused(), WM_KEYUP, VK_F4, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_TRUE(editor->DroppedDown());
    EXPECT_TRUE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(col, row), "09:30:00");

    Press(c.closing);
    ProcessMessages();
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_FALSE(editor->DroppedDown());
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(col, row), c.expected);
    grid_->SetFocus();
    grid_->MoveToCell(0, 1);
    ProcessMessages();
  }
  App().OnException = nullptr;
}

// Every kind's editor left unchanged and closed by a program's row operation (rows shown again, other rows
// hidden) leaves its cell byte for byte, also a text the editor cannot show as its value.
TEST_F(ClearedTimePickerTest, AnUnchangedEditorClosedByARowOperationLeavesTheCellAsItWas) {
  constexpr int col = 1, row = 2;
  for (const TEditorType kind : EveryEditorKind()) {
    if (FamilyOf(kind) == KindFamily::NoEditor) continue;
    for (const char* held : {"12", "n/a", ""}) {
      for (const TimeExit exit : {TimeExit::UnhideRows, TimeExit::HideRows}) {
        SCOPED_TRACE(std::string(EditorKind(kind).storedName) + " holding \"" + held + "\", " +
                     (exit == TimeExit::UnhideRows ? "UnhideRows" : "HideRows"));
        grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows());
        grid_->SetCells(col, row, held);
        grid_->HideRows(4, 4);
        kind_ = kind;
        EditAt(col, row);
        ProcessMessages();
        End(exit);
        ProcessMessages();
        EXPECT_FALSE(grid_->Editing());
        EXPECT_EQ(grid_->Cells(col, row), held);
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
