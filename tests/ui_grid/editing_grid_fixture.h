// A shown form with a focused 5 x 6 grid that allows editing, the grid unit started: the ground of the
// in-place editor's tests. And the one way the editor tests open a cell's editor.
#pragma once

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {

// Makes (col, row) current and opens the editor on it as the input handling does.
inline void OpenCellEditor(TVxStringGrid* grid, int col, int row) {
  grid->MoveToCell(col, row);
  grid->SaveEditOriginal(col, row);
  grid->ShowCellEdit();
}

class EditingGridTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    Form()->Show();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->SetFocus();
  }
  // A whole keystroke on the focused window, through the message queue (whose loop adds the character).
  void Key(WORD key) {
    const HWND focused = GetFocus();
    PostMessageA(focused, WM_KEYDOWN, key, 1);
    PostMessageA(focused, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  TVxStringGrid* grid_ = nullptr;
};

}  // namespace ui::testing
