// An edit the program opens (MoveToCell, then ShowCellEdit) after the user clicked another cell: however
// the user ends it, only the cell it was opened on can change.
#include <windows.h>

#include <string>

#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/editing_grid_fixture.h"

namespace ui::testing {
namespace {

class CodeOpenedEditTest : public EditingGridTest {
 protected:
  void SetUp() override {
    EditingGridTest::SetUp();
    grid_->SetCells(1, 1, "Engineering");
    grid_->MergeCells(1, 1, 3, 1);  // a heading over three columns
    grid_->SetCells(2, 3, "1200");
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  }

  // The user clicks the middle of a cell, through the message queue.
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    PostClick(grid_->Handle(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // The program opens the editor on (col, row) the way its code does; false when the editor never came.
  bool OpenFromCode(int col, int row) {
    grid_->MoveToCell(col, row);
    grid_->ShowCellEdit();
    fw::TInplaceEdit* editor = grid_->GetInplaceEditor();
    return editor != nullptr && WaitForFocus(editor->Handle());
  }
};

TEST_F(CodeOpenedEditTest, EndingItNeverWritesIntoTheCellClickedBefore) {
  struct Case {
    const char* name;
    bool typeFirst;
    WORD endKey;
    const char* value;  // of the edited cell afterwards
  };
  const Case cases[] = {
      {"escape", false, VK_ESCAPE, "1200"},
      {"typed then escape", true, VK_ESCAPE, "1200"},
      {"typed then enter", true, VK_RETURN, "12005"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->SetCells(2, 3, "1200");
    ClickCell(1, 1);
    ASSERT_EQ(grid_->Col(), 1);
    ASSERT_EQ(grid_->Row(), 1);
    ASSERT_TRUE(OpenFromCode(2, 3));
    if (c.typeFirst) {
      fw::TInplaceEdit* editor = grid_->GetInplaceEditor();
      SendMessageA(editor->Handle(), EM_SETSEL, 4, 4);
      Key('5');
    }
    Key(c.endKey);
    // The user then clicks elsewhere, which ends whatever edit is left.
    ClickCell(4, 5);
    EXPECT_EQ(grid_->Cells(1, 1), "Engineering");
    EXPECT_EQ(grid_->Cells(2, 3), c.value);
  }
}

}  // namespace
}  // namespace ui::testing
