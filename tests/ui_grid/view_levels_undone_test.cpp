// The grid's view levels nest and come undone in any order: two of them (rows the program hides, a filter, one
// node contracted while another stays open, every node contracted at once, a grouping, a sort inside the nodes)
// switched on one after the other and off in either order leave shown exactly the rows the levels still on hide,
// in their order, and every node marked contracted exactly when its rows are hidden by it. A sort inside a node
// orders the node's rows that show and no row below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

enum class ViewLevel { HiddenRows, Filter, OneNode, AllNodes, Grouping, Sort };

const char* LevelName(ViewLevel level) {
  switch (level) {
    case ViewLevel::HiddenRows: return "hidden rows";
    case ViewLevel::Filter: return "filter";
    case ViewLevel::OneNode: return "one node contracted";
    case ViewLevel::AllNodes: return "all nodes contracted";
    case ViewLevel::Grouping: return "grouping";
    case ViewLevel::Sort: return "sort";
  }
  return "";
}

// Rows r1 .. r12 below a header row; nodes over r2 .. r4 and r7 .. r9; the filter keeps the rows whose
// column 2 starts with x, which r3, r5, r8 and r11 do not; the program hides r5 and r6. Column 3 sorts the rows
// backwards; column 4 groups r1 .. r6 under "a" and r7 .. r12 under "b" (the grouping's sort moves no row).
constexpr int kLevelRows = 12;
constexpr int kFirstNode = 2;
constexpr int kSecondNode = 7;
constexpr int kNodeSpan = 3;
const std::set<int> kFilteredOut = {3, 5, 8, 11};
const std::set<int> kProgramHidden = {5, 6};
constexpr int kSortCol = 3;
constexpr int kLevelsGroupCol = 4;
constexpr int kSecondGroup = 7;

// What the levels on hide, as a plain model: the rows shown in order, and which nodes are contracted.
struct ViewLevelsModel {
  bool hiddenRows = false;
  bool filter = false;
  bool firstContracted = false;
  bool secondContracted = false;
  bool grouped = false;
  bool headersContracted = false;
  bool sorted = false;
  // The nodes whose two children the sort turned round, and how many rows showed when it ran.
  bool firstTurned = false;
  bool secondTurned = false;
  std::size_t shownAtSort = 0;
  // An unsort after rows were shown or hidden since the sort leaves the order as it is (the grid's row list
  // then no longer tells where each row was): only which rows show is compared from there on.
  bool orderLeft = false;

  // Whether a node's children both show: the sort orders the children of an open node alone.
  bool ChildrenShow(int node, bool contracted) const {
    if (contracted || (grouped && headersContracted)) return false;
    for (int r = node + 1; r < node + kNodeSpan; ++r) {
      if ((filter && kFilteredOut.count(r) > 0) || (hiddenRows && kProgramHidden.count(r) > 0)) return false;
    }
    return true;
  }

  void Switch(ViewLevel level, bool on) {
    switch (level) {
      case ViewLevel::HiddenRows: hiddenRows = on; break;
      case ViewLevel::Filter: filter = on; break;
      case ViewLevel::OneNode: firstContracted = on; break;
      case ViewLevel::AllNodes:
        // Contracting every node opens them all first; a node inside a contracted group keeps its mark.
        firstContracted = on && !grouped;
        secondContracted = on && !grouped;
        headersContracted = on && grouped;
        break;
      case ViewLevel::Grouping:
        grouped = on;
        headersContracted = false;
        // Ungrouping opens every node, a node of the program's too, before it takes the group rows out.
        if (!on) firstContracted = secondContracted = false;
        break;
      case ViewLevel::Sort:
        if (on) {
          firstTurned = ChildrenShow(kFirstNode, firstContracted);
          secondTurned = ChildrenShow(kSecondNode, secondContracted);
          shownAtSort = ShownRows().size();
        } else if (ShownRows().size() == shownAtSort) {
          firstTurned = secondTurned = false;
        } else {
          orderLeft = true;
        }
        sorted = on;
        break;
    }
  }
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> shown;
    for (int r = 1; r <= kLevelRows; ++r) {
      // The sort turned a node's two children round.
      int row = r;
      if (firstTurned && (r == kFirstNode + 1 || r == kFirstNode + 2)) row = 2 * kFirstNode + 3 - r;
      if (secondTurned && (r == kSecondNode + 1 || r == kSecondNode + 2)) row = 2 * kSecondNode + 3 - r;
      const bool underFirst = firstContracted && row > kFirstNode && row < kFirstNode + kNodeSpan;
      const bool underSecond = secondContracted && row > kSecondNode && row < kSecondNode + kNodeSpan;
      // The groups' header rows stand above r1 and r7, which no level hides and no sort moves.
      if (grouped && (row == 1 || row == kSecondGroup)) shown.push_back(row == 1 ? "a" : "b");
      if ((hiddenRows && kProgramHidden.count(row) > 0) || (filter && kFilteredOut.count(row) > 0) || underFirst ||
          underSecond || (grouped && headersContracted)) {
        continue;
      }
      shown.push_back("r" + std::to_string(row));
    }
    return shown;
  }
};

class ViewLevelsTest : public fw::testing::StdControlTest {
 protected:
  TVxStringGrid* MakeLevelsGrid() {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(kLevelRows + 1);
    for (int r = 1; r <= kLevelRows; ++r) {
      grid->SetCells(1, r, "r" + std::to_string(r));
      grid->SetCells(2, r, kFilteredOut.count(r) > 0 ? "y" : "x");
      grid->SetCells(kSortCol, r, std::to_string(100 - r));
      grid->SetCells(kLevelsGroupCol, r, r < kSecondGroup ? "a" : "b");
    }
    grid->AddNode(kFirstNode, kNodeSpan);
    grid->AddNode(kSecondNode, kNodeSpan);
    TFilterData* condition = grid->Filter()->Add();
    condition->Column = 2;
    condition->Condition = "x*";
    return grid;
  }

  // The real row of a row r1 .. r12: below the groups' header rows while the grid is grouped (a sort moves no
  // row named here: a node's row, r5 and r6 stay where they are).
  static int RealRowOf(const ViewLevelsModel& model, int r) {
    return model.grouped ? r + (r < kSecondGroup ? 1 : 2) : r;
  }

  static void Switch(TVxStringGrid* grid, const ViewLevelsModel& model, ViewLevel level, bool on) {
    switch (level) {
      case ViewLevel::HiddenRows:
        if (on) {
          grid->HideRows(RealRowOf(model, *kProgramHidden.begin()), RealRowOf(model, *kProgramHidden.rbegin()));
        } else {
          grid->UnhideRows(RealRowOf(model, *kProgramHidden.begin()), RealRowOf(model, *kProgramHidden.rbegin()));
        }
        break;
      case ViewLevel::Filter:
        grid->SetFilterActive(on);
        break;
      case ViewLevel::OneNode:
        if (on) {
          grid->ContractNode(RealRowOf(model, kFirstNode));
        } else {
          grid->ExpandNode(RealRowOf(model, kFirstNode));
        }
        break;
      case ViewLevel::AllNodes:
        if (on) {
          grid->ContractAllNodes();
        } else {
          grid->ExpandAllNodes();
        }
        break;
      case ViewLevel::Grouping:
        if (on) {
          grid->Group(kLevelsGroupCol);
        } else {
          grid->UnGroup();
        }
        break;
      case ViewLevel::Sort:
        // The sort a grid with nodes gets from a header click: the children inside each open node.
        if (on) {
          grid->SortSettings()->Column = kSortCol;
          grid->QSortGroup();
        } else {
          grid->UnSort();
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
  static bool ContractedMark(TVxStringGrid* grid, const ViewLevelsModel& model, int r) {
    return grid->IsNodeContracted(grid->RealToDisplRow(RealRowOf(model, r)));
  }
};

TEST_F(ViewLevelsTest, EveryPairSwitchedOnAndOffInEitherOrderLeavesWhatTheOtherHides) {
  const ViewLevel levels[] = {ViewLevel::HiddenRows, ViewLevel::Filter,   ViewLevel::OneNode,
                              ViewLevel::AllNodes,   ViewLevel::Grouping, ViewLevel::Sort};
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
          Switch(grid, model, level, on);
          model.Switch(level, on);
          std::vector<std::string> shown = ShownRows(grid);
          std::vector<std::string> expected = model.ShownRows();
          if (model.orderLeft) {
            std::sort(shown.begin(), shown.end());
            std::sort(expected.begin(), expected.end());
          }
          EXPECT_EQ(shown, expected);
          // A node's row inside a contracted group is not shown: there is no mark to read.
          if (model.grouped && model.headersContracted) continue;
          EXPECT_EQ(ContractedMark(grid, model, kFirstNode), model.firstContracted);
          EXPECT_EQ(ContractedMark(grid, model, kSecondNode), model.secondContracted);
        }
        grid->Free();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
