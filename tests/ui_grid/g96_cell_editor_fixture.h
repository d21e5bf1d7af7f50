// A shown form with a 5 x 6 editable grid whose cells all take the editor kind kind_, for the tests of
// the grid's combo and spin editors; EditAt opens the editor on a cell as the input handling does.
#pragma once

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {

class CellEditorTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
    grid_->Handle();
    Form()->Show();
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }
  void EditAt(int col, int row) {
    grid_->MoveToCell(col, row);
    grid_->SaveEditOriginal(col, row);
    grid_->ShowCellEdit();
  }

  TVxStringGrid* grid_ = nullptr;
  TEditorType kind_ = edNormal;
};

}  // namespace ui::testing
