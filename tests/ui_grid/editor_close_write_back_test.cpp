// Closing editors: the check-box editor toggled by a press and Space and ended by its keys, the value
// before editing put back, and the cell checker around validation (forgotten when freed).
#include <windows.h>

#include <string>
#include <vector>

#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/edit/cell_checker.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class WriteBackTest : public EditingGridTest {
 protected:
  void EditAt(int col, int row) {
    OpenCellEditor(grid_, col, row);
  }
  static void Key(fw::TWinControl* control, WORD key) {
    SendMessageA(control->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(control->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
  }

};

TEST_F(WriteBackTest, TheCheckBoxEditorTogglesOnceAndItsKeysEndTheEdit) {
  grid_->DefaultEditor = edCheckBox;
  grid_->SetCells(2, 2, "Caption");
  std::vector<bool> states;
  grid_->OnCheckBoxClick = [&](fw::TObject*, int col, int row, bool state) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    states.push_back(state);
  };
  int done = 0;
  grid_->OnEditingDone = [&](fw::TObject*) { ++done; };
  EditAt(2, 2);
  TGridCheckBox* box = grid_->GetCheckBoxEditor();
  ASSERT_TRUE(box->Visible());
  EXPECT_EQ(box->Caption(), "Caption");
  EXPECT_FALSE(box->Checked());
  ASSERT_TRUE(WaitForFocus(box->Handle()));

  // A click toggles once (the press), Space once more.
  SendMessageA(box->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(box->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  ProcessMessages();
  EXPECT_TRUE(box->Checked());
  SendMessageA(box->Handle(), WM_KEYDOWN, VK_SPACE, 1);
  SendMessageA(box->Handle(), WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
  ProcessMessages();
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(states, (std::vector<bool>{true, false}));

  // Down stores the state (the editor hidden and disabled, the edit announced) and moves the cursor down.
  Key(box, VK_DOWN);
  EXPECT_FALSE(box->Visible());
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(grid_->Row(), 3);
  EXPECT_EQ(GetFocus(), grid_->Handle());

  // Left stores it and leaves the cursor where it is; Enter advances to the next cell.
  EditAt(2, 3);
  ASSERT_TRUE(WaitForFocus(box->Handle()));
  Key(box, VK_LEFT);
  EXPECT_FALSE(box->Visible());
  EXPECT_EQ(done, 2);
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_EQ(grid_->Row(), 3);
  grid_->Navigation()->SetAdvanceOnEnter(true);
  EditAt(2, 3);
  ASSERT_TRUE(WaitForFocus(box->Handle()));
  Key(box, VK_RETURN);
  EXPECT_EQ(grid_->Col(), 3);  // the edit goes on in the next cell
  EXPECT_EQ(done, 3);
}

TEST_F(WriteBackTest, RestoreEditOriginalPutsTheValueBeforeEditingBack) {
  grid_->SetCells(1, 2, "before");
  grid_->MoveToCell(1, 2);
  EXPECT_EQ(grid_->EditPart().ValueBeforeEdit(), "before");
  grid_->SetCells(1, 2, "typed");
  grid_->RestoreEditOriginal();
  EXPECT_EQ(grid_->Cells(1, 2), "before");
}

// A checker that records its calls and changes what it is given.
class RecordingChecker : public TVxStringGridCheck {
 public:
  using TVxStringGridCheck::TVxStringGridCheck;
  std::string Correct(int ACol, int ARow, const std::string& Value) override {
    calls.push_back("correct " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + Value);
    return Value + "!";
  }
  std::string MarkError(int, int, const std::string& Value) override {
    calls.push_back("mark " + Value);
    return "[" + Value + "]";
  }
  std::vector<std::string> calls;
};

TEST_F(WriteBackTest, TheCheckerCorrectsBeforeAndMarksAfterTheValidationEvent) {
  // Owned by nobody: the grid still hears of its freeing.
  auto* checker = fw::Create<RecordingChecker>(nullptr);
  grid_->SetCellChecker(checker);
  std::vector<std::string> seen;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool&) { seen.push_back(value); };
  const auto validate = [&](const std::string& value) {
    EditAt(2, 1);
    const bool valid = grid_->ValidateCell(value);
    grid_->HideEditor();
    return valid;
  };
  ASSERT_TRUE(validate("a"));
  EXPECT_TRUE(checker->calls.empty());  // both switches off: never called
  EXPECT_EQ(grid_->Cells(2, 1), "a");

  checker->AutoCorrect = true;
  checker->AutoMarkError = true;
  ASSERT_TRUE(validate("b"));
  EXPECT_EQ(checker->calls, (std::vector<std::string>{"correct 2,1 b", "mark b!"}));
  EXPECT_EQ(seen.back(), "b!");
  EXPECT_EQ(grid_->Cells(2, 1), "[b!]");

  // The base checker changes nothing; a freed checker is forgotten.
  auto* base = fw::Create<TVxStringGridCheck>(Form());
  EXPECT_EQ(base->Correct(1, 1, "x"), "x");
  EXPECT_EQ(base->MarkError(1, 1, "x"), "x");
  base->Free();
  checker->Free();
  EXPECT_EQ(grid_->CellChecker(), nullptr);
  ASSERT_TRUE(validate("c"));
  EXPECT_EQ(grid_->Cells(2, 1), "c");
}

}  // namespace
}  // namespace ui::testing
