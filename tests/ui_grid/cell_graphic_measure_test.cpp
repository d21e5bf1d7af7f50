// The room a cell graphic takes on screen against on paper: the same cell measured both ways, where the
// text rules, the full alignments and the kinds only one of them sizes tell the two apart.
#include <string>
#include <utility>

#include "framework/graphics/bitmap.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/model/grid_cell_draw.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// A cell-draw object that wants a fixed width and lets the cell give the height.
class WidthOnlyDrawer : public fw::TObject, public IGridCellDraw {
 public:
  void Draw(fw::TCanvas*, const fw::TRect&, int, int, bool, TVxStringGrid*) override {}
  int GetWidth() override { return 7; }
  int GetHeight() override { return 0; }
  bool IsBackground() override { return false; }
};

using GraphicMeasureTest = fw::testing::StdControlTest;

TEST_F(GraphicMeasureTest, ScreenAndPaperMeasureTheSameCellByTheirOwnRules) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 320, 200});
  grid->SetColCount(4);
  grid->SetRowCount(4);
  grid->SetColWidths(1, 90);
  grid->SetRowHeights(2, 33);
  const fw::TRect cell = grid->CellRectEx(1, 2);
  const std::pair<int, int> cellSize{cell.Width(), cell.Height()};
  fw::TBitmap bitmap;
  bitmap.SetSize(40, 30);
  WidthOnlyDrawer drawer;

  const struct {
    const char* name;
    TCellType type;
    fw::TObject* content;
    TCellVAlign vAlign;
    std::pair<int, int> screen, paper;
  } cases[] = {
      // Beside no text side of a cell with text: nothing on screen, the natural size on paper.
      {"bitmap under the text rule", ctBitmap, &bitmap, vaTop, {0, 0}, {40, 30}},
      {"bitmap at full height", ctBitmap, &bitmap, vaFull, {0, cellSize.second}, {40, 30}},
      {"node", ctNode, nullptr, vaTop, {0, 0}, {20, 20}},
      {"progress", ctProgress, nullptr, vaTop, {0, 0}, {90, 33}},
      // On screen a zero part takes the whole cell; on paper only that part is replaced.
      {"drawer without a height", ctInterface, &drawer, vaTop, cellSize, {7, cellSize.second}},
      {"interface without the interface", ctInterface, &bitmap, vaTop, cellSize, {0, 0}},
  };
  grid->SetCells(1, 2, "text");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCellGraphic* graphic = grid->CreateCellGraphic(1, 2);
    graphic->CellType = c.type;
    graphic->CellContent = c.content;
    graphic->CellVAlign = c.vAlign;
    std::pair<int, int> screen{-1, -1};
    grid->GetCellGraphicSize(1, 2, screen.first, screen.second);
    EXPECT_EQ(screen, c.screen);
    std::pair<int, int> paper{-1, -1};
    grid->GetPrintGraphicSize(1, 2, 500, 400, 1.0, paper.first, paper.second);
    EXPECT_EQ(paper, c.paper);
    grid->RemoveCellGraphic(1, 2);
  }
}

}  // namespace
}  // namespace ui::testing
