// The real/display index maps without a window: hidden columns at the table's edges and past it, and the row
// maps over hidden rows, each map undoing the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/grid/model/grid_row_col_map.h"

namespace ui::testing {
namespace {

// A map with the given real columns hidden.
TGridRowColMap MapHiding(const std::vector<int>& hidden) {
  TGridRowColMap map;
  for (int col : hidden) map.SetColumnVisible(col, false);
  map.hiddenColumnCount_ = static_cast<int>(hidden.size());
  return map;
}

TEST(GridRowColMap, ShownColumnsMapBothWaysAroundHiddenOnes) {
  const TGridRowColMap map = MapHiding({0, 3, 4, 9});
  const std::vector<int> shown{1, 2, 5, 6, 7, 8, 10};
  for (int displ = 0; displ < static_cast<int>(shown.size()); ++displ) {
    const int real = shown[static_cast<std::size_t>(displ)];
    EXPECT_EQ(map.DisplToRealCol(displ), real) << displ;
    EXPECT_EQ(map.RealToDisplCol(real), displ) << real;
    EXPECT_FALSE(map.IsHiddenColumn(real));
  }
  // A hidden column maps to the display column of the next shown one.
  EXPECT_EQ(map.RealToDisplCol(3), 2);
  EXPECT_EQ(map.RealToDisplCol(4), 2);
  EXPECT_TRUE(map.IsHiddenColumn(3));
  EXPECT_FALSE(map.IsColumnVisible(9));
}

TEST(GridRowColMap, ColumnsAtAndPastTheTableEdge) {
  TGridRowColMap map = MapHiding({511});
  // From 512 on a column maps to itself and cannot be hidden.
  EXPECT_EQ(map.RealToDisplCol(512), 512);
  EXPECT_EQ(map.DisplToRealCol(600), 600);
  EXPECT_EQ(map.RealToDisplCol(511), 511);
  EXPECT_EQ(map.DisplToRealCol(510), 510);
  EXPECT_TRUE(map.IsHiddenColumn(511));
  // The table's last entry takes a write, yet column 512 is never hidden.
  map.SetColumnVisible(512, false);
  EXPECT_FALSE(map.IsHiddenColumn(512));
  EXPECT_FALSE(map.IsHiddenColumn(-1));
  // Out of the table a column reads visible and a write is dropped.
  map.SetColumnVisible(-1, false);
  map.SetColumnVisible(513, false);
  EXPECT_TRUE(map.IsColumnVisible(-1));
  EXPECT_TRUE(map.IsColumnVisible(513));
  // Without hidden columns both maps are the identity, whatever the table says.
  TGridRowColMap none;
  none.SetColumnVisible(2, false);
  EXPECT_EQ(none.RealToDisplCol(5), 5);
  EXPECT_EQ(none.DisplToRealCol(5), 5);
}

TEST(GridRowColMap, RowMapsUndoEachOtherOverHiddenRows) {
  struct Case {
    std::vector<int> hidden;
    int rows;
  };
  const Case cases[] = {
      {{}, 5},            // nothing hidden: identity
      {{0}, 6},           // the first row
      {{2, 3, 4}, 8},     // a run
      {{1, 5, 9}, 10},    // spread out, the last one included
  };
  for (const Case& c : cases) {
    int displ = 0;
    for (int real = 0; real < c.rows; ++real) {
      const bool isHidden = std::find(c.hidden.begin(), c.hidden.end(), real) != c.hidden.end();
      EXPECT_EQ(TGridRowColMap::RealToDisplRow(c.hidden, real), displ) << real;
      if (isHidden) continue;
      EXPECT_EQ(TGridRowColMap::DisplToRealRow(c.hidden, displ), real) << displ;
      ++displ;
    }
    EXPECT_EQ(TGridRowColMap::DisplToRealRow(c.hidden, -1), -1);
  }
  EXPECT_EQ(TGridRowColMap::HiddenRowsBefore({2, 3, 7}, 7), 2);
  EXPECT_EQ(TGridRowColMap::HiddenRowsBefore({2, 3, 7}, 8), 3);
}

}  // namespace
}  // namespace ui::testing
