// How sorting shows in the grid: the presets' sort-header colours, the sort header's own gradient, the
// indicator (plain and numbered for an indexed sort) and the room auto-sizing keeps for it.
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class SortPresentationTest : public fw::testing::StdControlTest {
 protected:
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 200});
    grid->SetColCount(4);
    grid->SetRowCount(5);
    for (int col = 0; col < 4; ++col) grid->SetCells(col, 0, "H" + std::to_string(col));
    for (int row = 1; row < 5; ++row) grid->SetCells(2, row, std::to_string(row));
    return grid;
  }
  // What the sort steps of a painting drew: the probe's report of each mark.
  struct Drawn {
    std::string what;
    fw::TRect where;
    int value;
  };
  static inline std::vector<Drawn>* log_ = nullptr;
  std::vector<Drawn> drawn_;
  void SetUp() override {
    StdControlTest::SetUp();
    log_ = &drawn_;
    TGridPainter::CellPaintProbe = [](const char* what, const fw::TRect& where, int value) {
      const std::string name = what;
      if (name.starts_with("Sort")) log_->push_back({name, where, value});
    };
  }
  void TearDown() override {
    TGridPainter::CellPaintProbe = nullptr;
    log_ = nullptr;
    StdControlTest::TearDown();
  }
  const std::vector<Drawn>& Paint(TVxStringGrid* grid) {
    drawn_.clear();
    fw::testing::MemoryBitmap bitmap(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.DC(), 0, 0);
    return drawn_;
  }
  // Whether the mark's centre lies in the header cell of the shown column.
  static bool Inside(TVxStringGrid* grid, const Drawn& d, int displCol) {
    const fw::TRect cell = grid->CellRect(displCol, 0);
    const int x = (d.where.Left + d.where.Right) / 2;
    return x > cell.Left && x < cell.Right && d.where.Top >= cell.Top - 7 && d.where.Bottom <= cell.Bottom + 8;
  }
};

TEST_F(SortPresentationTest, PresetsSetOrClearTheSortHeaderColours) {
  auto* grid = MakeGrid();
  constexpr fw::TColor kNotSet = 0x1FFFFFFF;
  const struct {
    int style;
    fw::TColor from, to, mirrorFrom, mirrorTo;
  } cases[] = {
      {10, 0xFCF9F2, 0xFCF9F2, 0xF9F1E1, 0xF6ECD8},
      {11, 0xFCF9F2, 0xFCF9F2, 0xF9F1E1, 0xF6ECD8},
      {13, 0xD6CEC7, 0xD6CEC7, 0xD6CEC7, 0xD6CEC7},
      {4, kNotSet, kNotSet, kNotSet, kNotSet},  // every preset starts by clearing them
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    grid->ApplyStyle(c.style);
    const TSortSettings* sort = grid->SortSettings();
    EXPECT_EQ(sort->HeaderColor(), c.from);
    EXPECT_EQ(sort->HeaderColorTo(), c.to);
    EXPECT_EQ(sort->HeaderMirrorColor(), c.mirrorFrom);
    EXPECT_EQ(sort->HeaderMirrorColorTo(), c.mirrorTo);
  }
}

TEST_F(SortPresentationTest, TheSortedColumnsHeaderTakesTheSortHeaderColour) {
  auto* grid = MakeGrid();
  constexpr fw::TColor kGreen = 0x00C000;
  TSortSettings* sort = grid->SortSettings();
  sort->SetHeaderColor(kGreen);
  sort->SetHeaderColorTo(kGreen);
  sort->SetHeaderMirrorColor(kGreen);
  sort->SetHeaderMirrorColorTo(kGreen);
  const auto headerPixel = [&](int col) {
    fw::testing::MemoryBitmap bitmap(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.DC(), 0, 0);
    const fw::TRect r = grid->CellRect(col, 0);
    return bitmap.Pixel(r.Left + 3, r.Bottom - 3);
  };
  EXPECT_NE(headerPixel(2), kGreen);  // no sorted column yet
  sort->Column = 2;
  EXPECT_EQ(headerPixel(2), kGreen);
  EXPECT_NE(headerPixel(3), kGreen);
}

TEST_F(SortPresentationTest, TheIndicatorIsDrawnPlainOrNumberedInTheHeaderCell) {
  auto* grid = MakeGrid();
  std::vector<Drawn>& drawn = drawn_;
  const auto paint = [&] { Paint(grid); };
  const auto inside = [&](const Drawn& d, int col) { return Inside(grid, d, col); };

  TSortSettings* sort = grid->SortSettings();
  sort->Column = 2;
  paint();
  EXPECT_TRUE(drawn.empty());  // Show is off

  sort->SetShow(true);
  paint();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].what, "SortUp");
  EXPECT_TRUE(inside(drawn[0], 2));
  sort->Direction = sdDescending;
  paint();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].what, "SortDown");

  // An indexed sort numbers its columns in the order of the index, each with its own direction.
  sort->IndexShow = true;
  HookGrid::ModelOf(*grid).SortIndexes()->AddSortColumn(3, true);
  HookGrid::ModelOf(*grid).SortIndexes()->AddSortColumn(1, false);
  paint();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].what, "SortIndexDown");
  EXPECT_EQ(drawn[0].value, 2);
  EXPECT_TRUE(inside(drawn[0], 1));
  EXPECT_EQ(drawn[1].what, "SortIndexUp");
  EXPECT_EQ(drawn[1].value, 1);
  EXPECT_TRUE(inside(drawn[1], 3));

  // Too few rows to sort: no indicator.
  grid->SetRowCount(2);
  paint();
  EXPECT_TRUE(drawn.empty());
}

// The fixed columns are the first shown ones: hiding a column before the sorted one can bring it among them,
// where the indicator shows only with SortSettings.FixedCols.
TEST_F(SortPresentationTest, AHiddenColumnBeforeTheSortedOneMovesItAmongTheFixedColumns) {
  auto* grid = MakeGrid();
  grid->SetFixedCols(2);
  TSortSettings* sort = grid->SortSettings();
  sort->SetShow(true);
  sort->Column = 2;
  ASSERT_EQ(Paint(grid).size(), 1u);
  EXPECT_TRUE(Inside(grid, drawn_[0], 2));

  grid->HideColumn(1);  // real column 2 is now the second fixed column
  ASSERT_EQ(grid->FixedCols(), 2);
  EXPECT_TRUE(Paint(grid).empty());
  sort->FixedCols = true;
  ASSERT_EQ(Paint(grid).size(), 1u);
  EXPECT_TRUE(Inside(grid, drawn_[0], 1));

  sort->FixedCols = false;
  grid->UnHideColumn(1);
  ASSERT_EQ(Paint(grid).size(), 1u);
  EXPECT_TRUE(Inside(grid, drawn_[0], 2));
}

TEST_F(SortPresentationTest, AutoSizingKeepsRoomForTheIndicator) {
  auto* grid = MakeGrid();
  grid->SetCells(2, 0, "A long header text");
  grid->AutoSizeCol(2, 0);
  const int plain = grid->ColWidths(2);
  grid->SortSettings()->SetShow(true);
  grid->SortSettings()->Column = 2;
  grid->AutoSizeCol(2, 0);
  EXPECT_EQ(grid->ColWidths(2), plain + 10);
  grid->SortSettings()->Column = 3;  // another column sorted: no room kept here
  grid->AutoSizeCol(2, 0);
  EXPECT_EQ(grid->ColWidths(2), plain);
}

}  // namespace
}  // namespace ui::testing
