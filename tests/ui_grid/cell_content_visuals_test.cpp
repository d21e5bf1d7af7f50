// What the cell content step paints with when the grid paints: the colours the cell shows without the
// range selection (the disjunct cell selection kept) and the painter's draw state, resolved once per cell.
#include <map>
#include <memory>
#include <utility>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/ui_test_support.h"
#include "ui/grid/model/cell_key.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

using ContentVisualsTest = fw::testing::StdControlTest;

TEST_F(ContentVisualsTest, ContentTakesTheUnselectedColoursAndThePaintersStateWithOneResolvePerCell) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 320, 200});
  grid->SetColCount(5);
  grid->SetRowCount(8);
  grid->SetDefaultColWidth(60);
  const fw::TColor selection = 0x0A0201;
  const fw::TColor selectionText = 0xFF0000;
  grid->SetSelectionColor(selection);
  grid->SelectionTextColor = selectionText;
  grid->MouseActions()->SetDisjunctCellSelect(true);
  HookGrid::ModelOf(*grid).SelectedCells()->Add(CellKey(TRealCol{3}, TDisplRow{4}));
  grid->SetCol(2);
  grid->SetRow(3);
  // The current cell, listed as well.
  HookGrid::ModelOf(*grid).SelectedCells()->Add(CellKey(TRealCol{2}, TDisplRow{3}));

  struct Seen {
    fw::TColor brush, font;
    fw::TGridDrawState state;
  };
  std::map<std::pair<int, int>, Seen> seen;
  std::map<std::pair<int, int>, int> colourQueries;
  grid->OnGetCellColor = [&](fw::TObject*, int row, int col, fw::TGridDrawState, fw::TBrush*, fw::TFont*) {
    ++colourQueries[{col, row}];
  };
  grid->OnCustomCellBkgDraw = [&](fw::TObject*, fw::TCanvas* canvas, int col, int row, fw::TGridDrawState state,
                                  const fw::TRect&, bool) {
    seen[{col, row}] = {canvas->Brush()->Color(), canvas->Font()->Color(), state};
  };
  fw::testing::MemoryBitmap bitmap(grid->Width(), grid->Height());
  grid->PaintTo(bitmap.DC(), 0, 0);

  const fw::TColor plainFont = grid->Font()->Color();
  const struct {
    const char* name;
    int col, row;
    fw::TColor brush, font;
    bool selected;
  } cases[] = {
      {"plain cell", 1, 5, grid->Color(), plainFont, false},
      {"listed disjunct cell", 3, 4, selection, selectionText, true},
      {"listed current cell", 2, 3, selection, selectionText, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(seen.count({c.col, c.row}));
    const Seen& s = seen[{c.col, c.row}];
    EXPECT_EQ(s.brush, c.brush);
    EXPECT_EQ(s.font, c.font);
    EXPECT_EQ(s.state.Contains(fw::gdSelected), c.selected);
  }

  // Without the disjunct cell list the current cell is selected by the range: the painter fills it in the
  // selection colour, the content step gets its own colours with the selected flag.
  grid->MouseActions()->SetDisjunctCellSelect(false);
  seen.clear();
  colourQueries.clear();
  grid->PaintTo(bitmap.DC(), 0, 0);
  const Seen& current = seen[{2, 3}];
  EXPECT_EQ(current.brush, grid->Color());
  EXPECT_EQ(current.font, plainFont);
  EXPECT_TRUE(current.state.Contains(fw::gdSelected));
  const fw::TRect r = grid->CellRectEx(2, 3);
  EXPECT_EQ(bitmap.Pixel(r.Left + 3, r.Top + 3), selection);

  ASSERT_FALSE(colourQueries.empty());
  for (const auto& [cell, count] : colourQueries) {
    EXPECT_EQ(count, 1) << "cell " << cell.first << "," << cell.second;
  }
}

}  // namespace
}  // namespace ui::testing
