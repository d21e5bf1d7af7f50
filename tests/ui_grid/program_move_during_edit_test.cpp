// The program makes a cell current while the user edits another with F2, having given the grid the focus or
// not: whichever call moves the cell, the text editor closes with the grid's edit and the typed text stays in
// the cell it was typed into; a move the grid refuses leaves the edit going on, unless the focus ended it.
#include <windows.h>

#include <functional>
#include <string>

#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class ProgramMoveDuringEditTest : public EditingGridTest {
 protected:
  void SetUp() override {
    EditingGridTest::SetUp();
    grid_->SetCells(1, 1, "alpha");
    grid_->SetCells(3, 4, "delta");
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  }
  bool TextEditorShown() const {
    fw::TInplaceEdit* editor = grid_->GetInplaceEditor();
    return editor != nullptr && editor->HandleAllocated() && IsWindowVisible(editor->Handle()) != FALSE;
  }
};

TEST_F(ProgramMoveDuringEditTest, EveryMoveClosesTheEditorWithTheEditAndKeepsTheTypedText) {
  struct Case {
    const char* name;
    std::function<void(TVxStringGrid&)> move;
    bool focusGridFirst;  // the program gives the grid the focus before it moves the cell
    bool refused = false;  // the move is refused: without the focus taken the edit goes on
  };
  const Case cases[] = {
      {"SetCol", [](TVxStringGrid& g) { g.SetCol(3); }, false},
      {"SetRow", [](TVxStringGrid& g) { g.SetRow(4); }, false},
      {"MoveToCell", [](TVxStringGrid& g) { g.MoveToCell(3, 4); }, false},
      {"SelectSingleCell", [](TVxStringGrid& g) { g.SelectSingleCell(3, 4); }, false},
      {"SetSelection", [](TVxStringGrid& g) { g.SetSelection(fw::TGridRect{3, 4, 4, 5}); }, false},
      {"SetCol after the focus", [](TVxStringGrid& g) { g.SetCol(3); }, true},
      {"SetRow after the focus", [](TVxStringGrid& g) { g.SetRow(4); }, true},
      {"the same cell after the focus", [](TVxStringGrid& g) {
         g.SetCol(1);
         g.SetRow(1);
       }, true},
      {"a refused SetRow", [](TVxStringGrid& g) { g.SetRow(5); }, false, true},
      {"a refused SetRow after the focus", [](TVxStringGrid& g) { g.SetRow(5); }, true, true},
      {"a refused MoveToCell after the focus", [](TVxStringGrid& g) { g.MoveToCell(3, 5); }, true, true},
  };
  // Row 5 is disabled: the grid refuses to make it current.
  for (int row = 0; row <= 5; ++row) HookGrid::ModelOf(*grid_).DisabledRows()->Add(row == 5 ? 1 : 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->SetCells(1, 1, "alpha");
    grid_->MoveToCell(1, 1);
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    Key(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    ASSERT_TRUE(WaitForFocus(grid_->GetInplaceEditor()->Handle()));
    SendMessageA(grid_->GetInplaceEditor()->Handle(), EM_SETSEL, 5, 5);
    Key('X');
    if (c.focusGridFirst) grid_->SetFocus();
    c.move(*grid_);
    ProcessMessages();
    const bool editGoesOn = c.refused && !c.focusGridFirst;
    EXPECT_EQ(TextEditorShown(), editGoesOn);
    EXPECT_EQ(grid_->EditorMode(), editGoesOn);
    EXPECT_EQ(grid_->Editing(), editGoesOn);
    if (c.refused) {
      EXPECT_EQ(grid_->Row(), 1);
    }
    EXPECT_EQ(grid_->Cells(1, 1), "alphax");
    EXPECT_EQ(grid_->Cells(3, 4), "delta");
    // An edit still going on leaves the typed text where it was when it ends.
    grid_->SetFocus();
    grid_->HideEditor();
    ProcessMessages();
    EXPECT_EQ(grid_->Cells(1, 1), "alphax");
  }
}

}  // namespace
}  // namespace ui::testing
