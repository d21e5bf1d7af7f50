// The grid's ways of hiding rows nest and come undone in any order: two of them (rows the program hides, a
// filter, one node contracted while another stays open, every node contracted at once) switched on one after
// the other and off in either order leave shown exactly the rows the ways still on hide, in their order, and
// every node marked contracted exactly when its rows are hidden by it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

enum class ViewLevel { HiddenRows, Filter, OneNode, AllNodes };

const char* LevelName(ViewLevel level) {
  switch (level) {
    case ViewLevel::HiddenRows: return "hidden rows";
    case ViewLevel::Filter: return "filter";
    case ViewLevel::OneNode: return "one node contracted";
    case ViewLevel::AllNodes: return "all nodes contracted";
  }
  return "";
}

// Rows r1 .. r12 below a header row; nodes over r2 .. r4 and r7 .. r9; the filter keeps the rows whose
// column 2 starts with x, which r3, r5, r8 and r11 do not; the program hides r5 and r6.
constexpr int kLevelRows = 12;
constexpr int kFirstNode = 2;
constexpr int kSecondNode = 7;
constexpr int kNodeSpan = 3;
const std::set<int> kFilteredOut = {3, 5, 8, 11};
const std::set<int> kProgramHidden = {5, 6};

// What the ways on hide, as a plain model: the rows shown in order, and which nodes are contracted.
struct ViewLevelsModel {
  bool hiddenRows = false;
  bool filter = false;
  bool firstContracted = false;
  bool secondContracted = false;

  void Switch(ViewLevel level, bool on) {
    switch (level) {
      case ViewLevel::HiddenRows: hiddenRows = on; break;
      case ViewLevel::Filter: filter = on; break;
      case ViewLevel::OneNode: firstContracted = on; break;
      case ViewLevel::AllNodes:
        // Every node contracts, and expanding them all opens every one.
        firstContracted = on;
        secondContracted = on;
        break;
    }
  }
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> shown;
    for (int r = 1; r <= kLevelRows; ++r) {
      const bool underFirst = firstContracted && r > kFirstNode && r < kFirstNode + kNodeSpan;
      const bool underSecond = secondContracted && r > kSecondNode && r < kSecondNode + kNodeSpan;
      if ((hiddenRows && kProgramHidden.count(r) > 0) || (filter && kFilteredOut.count(r) > 0) || underFirst ||
          underSecond) {
        continue;
      }
      shown.push_back("r" + std::to_string(r));
    }
    return shown;
  }
};

class ViewLevelsTest : public fw::testing::StdControlTest {
 protected:
  TVxStringGrid* MakeLevelsGrid() {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(3);
    grid->SetRowCount(kLevelRows + 1);
    for (int r = 1; r <= kLevelRows; ++r) {
      grid->SetCells(1, r, "r" + std::to_string(r));
      grid->SetCells(2, r, kFilteredOut.count(r) > 0 ? "y" : "x");
    }
    grid->AddNode(kFirstNode, kNodeSpan);
    grid->AddNode(kSecondNode, kNodeSpan);
    TFilterData* condition = grid->Filter()->Add();
    condition->Column = 2;
    condition->Condition = "x*";
    return grid;
  }

  // The real row of a row r1 .. r12.
  static int RealRowOf(int r) { return r; }

  static void Switch(TVxStringGrid* grid, ViewLevel level, bool on) {
    switch (level) {
      case ViewLevel::HiddenRows:
        if (on) {
          grid->HideRows(RealRowOf(*kProgramHidden.begin()), RealRowOf(*kProgramHidden.rbegin()));
        } else {
          grid->UnhideRows(RealRowOf(*kProgramHidden.begin()), RealRowOf(*kProgramHidden.rbegin()));
        }
        break;
      case ViewLevel::Filter:
        grid->SetFilterActive(on);
        break;
      case ViewLevel::OneNode:
        if (on) {
          grid->ContractNode(RealRowOf(kFirstNode));
        } else {
          grid->ExpandNode(RealRowOf(kFirstNode));
        }
        break;
      case ViewLevel::AllNodes:
        if (on) {
          grid->ContractAllNodes();
        } else {
          grid->ExpandAllNodes();
        }
        break;
    }
  }

  static std::vector<std::string> ShownRows(TVxStringGrid* grid) {
    std::vector<std::string> shown;
    for (int row = 1; row < grid->RowCount(); ++row) shown.push_back(grid->Cells(1, row));
    return shown;
  }

  // A node's mark, read where its row shows.
  static bool ContractedMark(TVxStringGrid* grid, int r) {
    return grid->IsNodeContracted(grid->RealToDisplRow(RealRowOf(r)));
  }
};

TEST_F(ViewLevelsTest, EveryPairSwitchedOnAndOffInEitherOrderLeavesWhatTheOtherHides) {
  const ViewLevel levels[] = {ViewLevel::HiddenRows, ViewLevel::Filter, ViewLevel::OneNode, ViewLevel::AllNodes};
  for (const ViewLevel first : levels) {
    for (const ViewLevel second : levels) {
      if (first == second) continue;
      for (const bool firstOffFirst : {true, false}) {
        const std::string name = std::string("on ") + LevelName(first) + ", on " + LevelName(second) + ", off " +
                                 (firstOffFirst ? LevelName(first) : LevelName(second)) + " first";
        SCOPED_TRACE(name);
        TVxStringGrid* grid = MakeLevelsGrid();
        ViewLevelsModel model;
        std::vector<std::pair<ViewLevel, bool>> steps = {{first, true}, {second, true}};
        if (firstOffFirst) {
          steps.push_back({first, false});
          steps.push_back({second, false});
        } else {
          steps.push_back({second, false});
          steps.push_back({first, false});
        }
        for (const auto& [level, on] : steps) {
          SCOPED_TRACE(std::string(on ? "after on " : "after off ") + LevelName(level));
          Switch(grid, level, on);
          model.Switch(level, on);
          EXPECT_EQ(ShownRows(grid), model.ShownRows());
          EXPECT_EQ(ContractedMark(grid, kFirstNode), model.firstContracted);
          EXPECT_EQ(ContractedMark(grid, kSecondNode), model.secondContracted);
        }
        grid->Free();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
