// A descendant's MouseMove and MouseUp overrides choose where the grid's own move and release run: until
// they call the inherited one, the selection is not extended and the size not applied; after it they are,
// and the capture the window frees at the release does not cancel the sizing under way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_test_support.h"

namespace fw {
namespace {

using testing::GridTest;

// Records what the grid's own handling had done on either side of the inherited call.
class OrderGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  std::vector<std::string> Seen;
  bool SkipRelease = false;

 protected:
  void MouseMove(TShiftState Shift, int X, int Y) override {
    Seen.push_back("move before " + Describe());
    TStringGrid::MouseMove(Shift, X, Y);
    Seen.push_back("move after " + Describe());
  }
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    Seen.push_back("up before " + Describe());
    if (SkipRelease) {
      CancelGridState();
      return;
    }
    TStringGrid::MouseUp(Button, Shift, X, Y);
    Seen.push_back("up after " + Describe());
  }

 private:
  std::string Describe() const {
    const TGridRect s = Selection();
    return std::to_string(GridState()) + " sel " + std::to_string(s.Right) + "," + std::to_string(s.Bottom) +
           " width " + std::to_string(ColWidths(1));
  }
};

void SendMouse(TWinControl* grid, UINT message, int x, int y, WPARAM keys = 0) {
  SendMessageA(grid->Handle(), message, keys, MAKELPARAM(x, y));
}

TEST_F(GridTest, TheGridsMoveAndReleaseRunWhereTheOverrideCallsThem) {
  auto* grid = Make<OrderGrid>(Rect(0, 0, 400, 150));
  grid->SetBorderStyle(bsNone);
  grid->SetScrollBars(ssNone);
  grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
  std::vector<std::string> events;
  grid->OnMouseMove = [&](TObject*, TShiftState, int, int) { events.push_back("OnMouseMove"); };
  grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("OnMouseUp"); };

  // Range selection from (1, 1) to (2, 2): the move extends it inside the inherited call.
  SendMouse(grid, WM_LBUTTONDOWN, 75, 35, MK_LBUTTON);
  grid->Seen.clear();
  SendMouse(grid, WM_MOUSEMOVE, 140, 60, MK_LBUTTON);
  EXPECT_EQ(grid->Seen, (std::vector<std::string>{"move before 1 sel 1,1 width 64", "move after 1 sel 2,2 width 64"}));
  SendMouse(grid, WM_LBUTTONUP, 140, 60);
  EXPECT_EQ(events, (std::vector<std::string>{"OnMouseMove", "OnMouseUp"}));

  // Column 1's border dragged 20 pixels right: the width is applied inside the inherited release.
  const int border = 129;
  grid->Seen.clear();
  SendMouse(grid, WM_LBUTTONDOWN, border, 10, MK_LBUTTON);
  ASSERT_EQ(grid->GridState(), gsColSizing);
  SendMouse(grid, WM_MOUSEMOVE, border + 20, 10, MK_LBUTTON);
  SendMouse(grid, WM_LBUTTONUP, border + 20, 10);
  ASSERT_EQ(grid->Seen.size(), 4u);
  EXPECT_EQ(grid->Seen[2], "up before 3 sel 2,2 width 64");
  EXPECT_EQ(grid->Seen[3], "up after 0 sel 2,2 width 84");
  EXPECT_NE(GetCapture(), grid->Handle());

  // An override that does not call it abandons the sizing: the width stays, the capture goes.
  grid->SkipRelease = true;
  SendMouse(grid, WM_LBUTTONDOWN, border + 20, 10, MK_LBUTTON);
  SendMouse(grid, WM_MOUSEMOVE, border + 60, 10, MK_LBUTTON);
  SendMouse(grid, WM_LBUTTONUP, border + 60, 10);
  EXPECT_EQ(grid->ColWidths(1), 84);
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_NE(GetCapture(), grid->Handle());
}

}  // namespace
}  // namespace fw
