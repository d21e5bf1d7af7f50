// The current cell scrolled out of view (a filter switched off puts the top row back, the program scrolls):
// a key that edits it brings it back first, so that the user sees what is typed and the edit ends as it does
// on a cell in view. Also for an edit the program opened while the cell was out of view.
#include <windows.h>

#include <string>

#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/editing_grid_fixture.h"

namespace ui::testing {
namespace {

class ScrolledOutCellEditTest : public EditingGridTest {
 protected:
  void SetUp() override {
    EditingGridTest::SetUp();
    grid_->SetColCount(12);
    grid_->SetRowCount(40);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  }

  bool EditorShownAndFocused() {
    fw::TInplaceEdit* editor = grid_->GetInplaceEditor();
    return editor != nullptr && editor->HandleAllocated() && IsWindowVisible(editor->Handle()) &&
           GetFocus() == editor->Handle();
  }
};

enum class Away { None, Below, Above, Right };
enum class WayIn { Typed, F2, Enter, Program };

TEST_F(ScrolledOutCellEditTest, AKeyEditsTheCellInViewAndEndsTheEditAsOnAShownCell) {
  struct Case {
    Away away;
    WayIn in;
    WORD out;
    const char* stored;
  };
  const Away aways[] = {Away::None, Away::Below, Away::Above, Away::Right};
  const WayIn ways[] = {WayIn::Typed, WayIn::F2, WayIn::Enter, WayIn::Program};
  const WORD outs[] = {VK_RETURN, VK_TAB, VK_ESCAPE};
  for (const Away away : aways) {
    for (const WayIn in : ways) {
      for (const WORD out : outs) {
        SCOPED_TRACE(::testing::Message() << "away " << static_cast<int>(away) << " in " << static_cast<int>(in)
                                        << " out " << out);
        const int col = away == Away::Right ? 10 : 2;
        const int row = away == Away::Below ? 30 : 3;
        grid_->SetCells(col, row, "old");
        grid_->MoveToCell(col, row);
        if (away != Away::None) {
          grid_->SetTopRow(away == Away::Above ? 25 : 1);
          grid_->SetLeftCol(1);
          ASSERT_TRUE(grid_->CellRect(col, row).IsEmpty());
        }
        switch (in) {
          case WayIn::Typed: break;
          case WayIn::F2: Key(VK_F2); break;
          case WayIn::Enter: Key(VK_RETURN); break;
          case WayIn::Program: grid_->ShowCellEdit(); break;
        }
        if (in != WayIn::Program) {
          // Opened by the user's key: the cell came into view with the editor over it.
          Key('B');
          EXPECT_FALSE(grid_->CellRect(col, row).IsEmpty());
          EXPECT_TRUE(EditorShownAndFocused());
        }
        const bool typed = in != WayIn::Program;
        Key(out);
        // Enter and Escape end the edit; Tab goes on to the next cell, in its editor.
        if (out == VK_TAB) {
          EXPECT_EQ(grid_->Col(), col + 1);
        } else {
          EXPECT_FALSE(grid_->Editing());
          EXPECT_FALSE(grid_->EditorMode());
        }
        // The editor selects the cell's text as it opens: what is typed takes its place.
        const std::string expected = out == VK_ESCAPE || !typed ? "old" : "b";
        EXPECT_EQ(grid_->Cells(col, row), expected);
        // A click on a third cell writes back nothing late.
        const fw::TRect third = grid_->CellRect(1, grid_->TopRow());
        PostClick(grid_->Handle(), (third.Left + third.Right) / 2, (third.Top + third.Bottom) / 2);
        EXPECT_EQ(grid_->Cells(col, row), expected);
        if (grid_->EditorMode()) Key(VK_ESCAPE);
        EXPECT_FALSE(grid_->Editing());
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
