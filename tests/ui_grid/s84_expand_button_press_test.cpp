// A press on a cell's expand button, through the real grid on a hidden form: the button is pressed with
// the mouse captured and the cell clicked, a double click on it is swallowed, and both hold where a hidden
// column sets the displayed column apart from the real one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/model/string_grid.h"

namespace ui::testing {
namespace {

class ExpandButtonPressTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(-3000, -3000, 700, 420);
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 640, 380});
    grid_->SetColCount(6);
    grid_->SetRowCount(6);
    grid_->SetDefaultColWidth(90);
    grid_->SetDefaultRowHeight(30);
    Form()->Show();
  }
  void TearDown() override {
    grid_->Free();
    StdControlTest::TearDown();
  }

  TVxStringGrid* grid_ = nullptr;
};

TEST_F(ExpandButtonPressTest, PressedWithCaptureAndDoubleClicksSwallowedAlsoBesideAHiddenColumn) {
  TCellGraphic* expand = grid_->CreateCellGraphic(3, 2);  // real column 3
  expand->CellType = ctExpand;
  std::vector<std::string> cellClicks;
  grid_->OnClickCell = [&](fw::TObject*, int ARow, int ACol) {
    cellClicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
  };
  int doubleClicks = 0;
  grid_->OnDblClick = [&](fw::TObject*) { ++doubleClicks; };

  for (const bool hideColumn : {false, true}) {
    SCOPED_TRACE(hideColumn ? "column 1 hidden" : "all columns shown");
    if (hideColumn) grid_->HideColumn(1);
    const int shown = grid_->RealToDisplCol(3);
    ASSERT_EQ(shown, hideColumn ? 2 : 3);
    cellClicks.clear();
    doubleClicks = 0;
    expand->CellBoolean = false;

    // The button sits at the cell's top right.
    const fw::TRect cell = grid_->CellRect(shown, 2);
    const LPARAM onButton = MAKELPARAM(cell.Right - 7, cell.Top + 7);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    EXPECT_EQ(GetCapture(), grid_->Handle());
    EXPECT_TRUE(expand->CellBoolean);
    EXPECT_EQ(cellClicks, std::vector<std::string>{std::to_string(shown) + ",2"});
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, onButton);
    ReleaseCapture();

    SendMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, onButton);
    EXPECT_EQ(doubleClicks, 0);
    SendMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.Left + 10, cell.Top + 20));
    EXPECT_EQ(doubleClicks, 1);
  }
}

}  // namespace
}  // namespace ui::testing
