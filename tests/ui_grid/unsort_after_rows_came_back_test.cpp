// UnSort gives back the rows' order before the sort whichever way rows left the grid and came back (the filter,
// the program's hide, a contracted node, every node contracted, a grouping), and whenever they did: before the
// first sort, while sorted, or partly after UnSort. A grid without header rows keeps an empty row when every row
// leaves it; that row comes after the others. Rows still away at UnSort come back to their own places.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// Rows r1 .. r6 at rows 0 .. 5 of a grid without header rows. Column 2 holds y for r2, r4 and r6, x for the
// others; column 3 sorts the rows backwards; column 4 groups r1 .. r3 under "a" and r4 .. r6 under "b".
constexpr int kUnsortRows = 6;
constexpr int kUnsortKeyCol = 3;
constexpr int kUnsortGroupCol = 4;

class UnSortAfterRowsCameBackTest : public GridUnitTest {
 protected:
  TVxStringGrid* MakeGrid(bool node) {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(kUnsortRows);
    grid->SetFixedRows(0);
    for (int r = 1; r <= kUnsortRows; ++r) {
      grid->SetCells(1, r - 1, "r" + std::to_string(r));
      grid->SetCells(2, r - 1, r % 2 == 0 ? "y" : "x");
      grid->SetCells(kUnsortKeyCol, r - 1, std::to_string(100 - r));
      grid->SetCells(kUnsortGroupCol, r - 1, r <= 3 ? "a" : "b");
    }
    // r1 holds the others: the sort of a grid with nodes orders a node's rows.
    if (node) grid->AddNode(0, kUnsortRows);
    return grid;
  }

  static std::vector<std::string> AllRows(TVxStringGrid* grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid->RowCount(); ++row) rows.push_back(grid->Cells(1, row));
    return rows;
  }

  // The rows shown stand in their order before the sort: r-names rising, the row the grid kept after them.
  static void ExpectInTheirOrder(TVxStringGrid* grid) {
    const std::vector<std::string> rows = AllRows(grid);
    int last = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (rows[k].empty()) {
        EXPECT_EQ(k + 1, rows.size()) << "the kept row stands above others";
        continue;
      }
      if (rows[k][0] != 'r') continue;  // a group's header row
      const int r = std::stoi(rows[k].substr(1));
      EXPECT_GT(r, last) << rows[k] << " stands below a row that came after it";
      last = r;
    }
  }
};

TEST_F(UnSortAfterRowsCameBackTest, EveryWayOfHidingAndShowingAtEveryStepOfASort) {
  using Grid = TVxStringGrid*;
  const auto filterOn = [](Grid grid, const char* condition) {
    TFilterData* data = grid->Filter()->Add();
    data->Column = 2;
    data->Condition = condition;
    grid->SetFilterActive(true);
  };
  const auto filterOff = [](Grid grid) { grid->SetFilterActive(false); };
  const auto unhideAll = [](Grid grid) { grid->UnhideRows(0, kUnsortRows + 4); };
  const struct {
    const char* name;
    bool node;  // the grid has a node over every row
    bool keptRow;  // every row leaves: the grid keeps an empty one
    std::function<void(Grid)> leave;
    std::function<void(Grid)> back;
    std::function<void(Grid)> backLast;  // what shows the rest, if any
  } ways[] = {
      {"the filter", false, false, [&](Grid g) { filterOn(g, "y*"); }, filterOff, nullptr},
      {"the filter hiding every row", false, true, [&](Grid g) { filterOn(g, "z*"); }, filterOff, nullptr},
      {"the program's hide", false, false, [](Grid g) { g->HideRows(1, 2); }, unhideAll, nullptr},
      {"the program hiding every row", false, true, [](Grid g) { g->HideRows(0, kUnsortRows - 1); }, unhideAll,
       nullptr},
      // The program hides the three rows the filter leaves one by one: every row is gone, by two ways.
      {"the program hiding the rows the filter leaves", false, true,
       [&](Grid g) {
         filterOn(g, "y*");
         for (int k = 0; k < 3; ++k) {
           const int real = g->RealRowIndex(0);
           g->HideRows(real, real);
         }
       },
       filterOff, unhideAll},
      {"the filter over a row the program hid", false, false,
       [&](Grid g) {
         g->HideRows(1, 1);
         filterOn(g, "x*");
       },
       filterOff, unhideAll},
      {"a contracted node", true, false, [](Grid g) { g->ContractNode(0); }, [](Grid g) { g->ExpandNode(0); }, nullptr},
      {"every node contracted", true, false, [](Grid g) { g->ContractAllNodes(); }, [](Grid g) { g->ExpandAllNodes(); },
       nullptr},
      {"a grouping", false, false, [](Grid g) { g->Group(kUnsortGroupCol); }, [](Grid g) { g->UnGroup(); }, nullptr},
  };
  // When the rows leave and come back, against the sort (S) and UnSort (U): L leave, B back, R the rest back.
  const char* orders[] = {"LBRSU", "LSBRU", "SLBRU", "SLUBR", "LBSUR", "SLBUR"};
  for (const auto& way : ways) {
    for (const char* order : orders) {
      SCOPED_TRACE(std::string(way.name) + ", steps " + order);
      TVxStringGrid* grid = MakeGrid(way.node);
      for (const char* step = order; *step != '\0'; ++step) {
        switch (*step) {
          case 'L': way.leave(grid); break;
          case 'B': way.back(grid); break;
          case 'R':
            if (way.backLast) way.backLast(grid);
            break;
          case 'S':
            grid->SortSettings()->Column = kUnsortKeyCol;
            if (way.node) {
              grid->QSortGroup();
            } else {
              grid->QSort();
            }
            break;
          case 'U':
            grid->UnSort();
            ExpectInTheirOrder(grid);
            break;
        }
      }
      std::vector<std::string> all = {"r1", "r2", "r3", "r4", "r5", "r6"};
      if (way.keptRow) all.emplace_back();
      EXPECT_EQ(AllRows(grid), all);
      EXPECT_EQ(grid->NumHiddenRows(), 0);
      grid->Free();
    }
  }
}

}  // namespace
}  // namespace ui::testing
