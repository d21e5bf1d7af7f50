// What the mouse move's hover state looks like when the grid paints: the in-cell and expand button under
// the mouse drawn hot (recorded through the grid's paint probe, since the face depends on the theme), and
// with URLUnderlineOnHover only the anchor under the mouse underlined (read as pixels in the link colour).
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/view/grid_painter.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/foundation/draw_utils.h"
#include "ui/grid/view/grid_painter.h"

namespace ui::testing {
namespace {

using fw::testing::MemoryBitmap;

struct Face {
  fw::TRect where;
  int state;
};
std::vector<Face>* faces = nullptr;
void RecordFace(const char* what, const fw::TRect& where, int value) {
  if (faces != nullptr && std::string(what) == "button") faces->push_back({where, value});
}

class HoverPaintingTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    faces = &faces_;
    TGridPainter::CellPaintProbe = RecordFace;
    grid_ = Make<MouseGrid>(fw::TRect{0, 0, 380, 200});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetDefaultColWidth(70);
    grid_->SetDefaultRowHeight(24);
  }
  void TearDown() override {
    TGridPainter::CellPaintProbe = nullptr;
    faces = nullptr;
    StdControlTest::TearDown();
  }
  // The button faces painted, by the row of their cell.
  std::vector<int> ButtonStates(const std::vector<int>& rows) {
    faces_.clear();
    bitmap_ = std::make_unique<MemoryBitmap>(grid_->Width(), grid_->Height());
    grid_->PaintTo(bitmap_->DC(), 0, 0);
    std::vector<int> states;
    for (int row : rows) {
      const fw::TRect cell = grid_->CellRect(1, row);
      int state = -1;
      for (const Face& f : faces_) {
        if (f.where.Top >= cell.Top - 1 && f.where.Bottom <= cell.Bottom + 1) state = f.state;
      }
      states.push_back(state);
    }
    return states;
  }
  // Pixels in the link colour in the lower half of a part of a cell (where the underline runs).
  int LinkPixels(int col, int row, int fromX, int toX) {
    bitmap_ = std::make_unique<MemoryBitmap>(grid_->Width(), grid_->Height());
    grid_->PaintTo(bitmap_->DC(), 0, 0);
    const fw::TRect cell = grid_->CellRect(col, row);
    const RECT part{fromX, (cell.Top + cell.Bottom) / 2, toX, cell.Bottom};
    return bitmap_->Count(part, grid_->URLColor);
  }

  MouseGrid* grid_ = nullptr;
  std::vector<Face> faces_;
  std::unique_ptr<MemoryBitmap> bitmap_;
};

TEST_F(HoverPaintingTest, TheButtonUnderTheMouseIsDrawnHot) {
  AddOption(grid_, fw::goEditing);
  for (int row : {2, 3}) {
    TCellGraphic* button = grid_->CreateCellGraphic(1, row);
    button->CellType = ctButton;
    button->CellHAlign = haFull;
    button->CellVAlign = vaFull;
    button->CellText = "Go";
  }
  TCellGraphic* expand = grid_->CreateCellGraphic(1, 4);
  expand->CellType = ctExpand;
  EXPECT_EQ(ButtonStates({2, 3, 4}), (std::vector<int>{fsNormal, fsNormal, fsNormal}));

  struct Step {
    const char* where;
    fw::TPoint point;
    std::vector<int> states;
  };
  const fw::TRect expandCell = grid_->CellRect(1, 4);
  const std::vector<Step> steps = {
      {"over the first button", Mid(grid_, 1, 2), {fsHot, fsNormal, fsNormal}},
      {"over the second", Mid(grid_, 1, 3), {fsNormal, fsHot, fsNormal}},
      {"over the expand button", fw::TPoint{expandCell.Right - 5, expandCell.Top + 5}, {fsNormal, fsNormal, fsHot}},
      {"beside the expand button", fw::TPoint{expandCell.Left + 5, expandCell.Bottom - 3},
       {fsNormal, fsNormal, fsNormal}},
      {"on a plain cell", Mid(grid_, 3, 3), {fsNormal, fsNormal, fsNormal}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.where);
    Move(grid_, step.point.X, step.point.Y);
    EXPECT_EQ(ButtonStates({2, 3, 4}), step.states);
  }
  // A pressed button keeps its down face under the mouse.
  grid_->GetCellGraphic(1, 2)->CellBoolean = true;
  Move(grid_, Mid(grid_, 1, 2).X, Mid(grid_, 1, 2).Y);
  EXPECT_EQ(ButtonStates({2})[0], fsDown);
}

TEST_F(HoverPaintingTest, OnlyTheAnchorUnderTheMouseIsUnderlined) {
  grid_->SetColWidths(2, 200);
  grid_->URLUnderlineOnHover = true;
  grid_->SetCells(2, 2, "<a href=\"one\">first</a>   <a href=\"two\">second</a>");
  grid_->SetCells(2, 3, "<a href=\"three\">third</a>");
  const fw::TRect cell = grid_->CellRect(2, 2);
  const fw::TRect other = grid_->CellRect(2, 3);
  const int middle = cell.Left + 60;  // between the two anchors
  const int firstAlone = LinkPixels(2, 2, cell.Left, middle);
  const int secondAlone = LinkPixels(2, 2, middle, cell.Right);
  const int thirdAlone = LinkPixels(2, 3, other.Left, other.Right);

  // Over the first anchor: only its half gains the underline, and the first anchor of the cell below
  // (the same index) stays as it was.
  Move(grid_, cell.Left + 12, (cell.Top + cell.Bottom) / 2);
  ASSERT_EQ(grid_->Painter().Mouse().HoverAnchorIndex, 1);
  EXPECT_GT(LinkPixels(2, 2, cell.Left, middle), firstAlone);
  EXPECT_EQ(LinkPixels(2, 2, middle, cell.Right), secondAlone);
  EXPECT_EQ(LinkPixels(2, 3, other.Left, other.Right), thirdAlone);
  // Off the anchors the underline goes.
  Move(grid_, Mid(grid_, 4, 4).X, Mid(grid_, 4, 4).Y);
  EXPECT_EQ(LinkPixels(2, 2, cell.Left, middle), firstAlone);
  Move(grid_, other.Left + 12, (other.Top + other.Bottom) / 2);
  EXPECT_GT(LinkPixels(2, 3, other.Left, other.Right), thirdAlone);
  EXPECT_EQ(LinkPixels(2, 2, cell.Left, middle), firstAlone);
}

}  // namespace
}  // namespace ui::testing
