// The real/display index maps without a window: hidden columns at the table's edges and past it, and the row
// maps over hidden rows, each map undoing the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/grid/model/grid_row_col_map.h"

namespace ui::testing {
namespace {

// A map with the given real columns hidden, each keeping the width 10 + its index.
TGridRowColMap MapHiding(const std::vector<int>& hidden) {
  TGridRowColMap map;
  for (int col : hidden) map.HideColumn(col, 10 + col);
  return map;
}

// The hidden columns among the first `columns`, as (column, kept width) pairs.
std::vector<std::pair<int, int>> HiddenOf(const TGridRowColMap& map, int columns) {
  std::vector<std::pair<int, int>> hidden;
  for (int col = 0; col < columns; ++col) {
    if (!map.IsColumnVisible(col)) hidden.emplace_back(col, map.KeptWidth(col));
  }
  return hidden;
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

TEST(GridRowColMap, HiddenColumnsKeepTheirWidthsThroughShifts) {
  using Hidden = std::vector<std::pair<int, int>>;
  // Three columns inserted at 2: the ones from 2 on move right by three, the new ones are shown.
  TGridRowColMap inserted = MapHiding({1, 3, 5});
  for (int i = 9; i >= 5; --i) inserted.TakeColumnEntry(i, i - 3);
  for (int i = 2; i < 5; ++i) inserted.ClearColumnEntry(i);
  EXPECT_EQ(HiddenOf(inserted, 10), (Hidden{{1, 11}, {6, 13}, {8, 15}}));
  EXPECT_EQ(inserted.HiddenColumnCount(), 3);

  // Two columns removed at 3 of eight: one hidden among them leaves the count, the last two come back shown.
  TGridRowColMap removed = MapHiding({1, 3, 5});
  const int gone = removed.HiddenAmong(3, 2);
  for (int i = 3; i < 8; ++i) {
    if (i + 2 < 8) {
      removed.TakeColumnEntry(i, i + 2);
    } else {
      removed.ClearColumnEntry(i);
    }
  }
  removed.ForgetHidden(gone);
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(HiddenOf(removed, 10), (Hidden{{1, 11}, {3, 15}}));
  EXPECT_EQ(removed.HiddenColumnCount(), 2);

  // Past the table's end a column takes a shown entry.
  TGridRowColMap edge = MapHiding({500});
  edge.TakeColumnEntry(500, 600);
  EXPECT_TRUE(edge.IsColumnVisible(500));

  // A column moved both ways: the ones between shift, the widths go with their columns; a move out of the
  // entries given changes nothing.
  TGridRowColMap moved = MapHiding({1, 4});
  moved.MoveColumnEntry(1, 5, 8);
  EXPECT_EQ(HiddenOf(moved, 8), (Hidden{{3, 14}, {5, 11}}));
  moved.MoveColumnEntry(5, 0, 8);
  EXPECT_EQ(HiddenOf(moved, 8), (Hidden{{0, 11}, {4, 14}}));
  moved.MoveColumnEntry(0, 9, 8);
  EXPECT_EQ(HiddenOf(moved, 8), (Hidden{{0, 11}, {4, 14}}));

  // Shown again, a column hands back its width.
  EXPECT_EQ(moved.ShowColumn(4), 14);
  EXPECT_EQ(moved.HiddenColumnCount(), 1);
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
