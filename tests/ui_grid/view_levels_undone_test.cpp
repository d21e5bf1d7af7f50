// The grid's view levels nest and come undone in any order: two of them (rows the program hides, a filter, one
// node contracted while another stays open, every node contracted at once, a grouping, a sort inside the nodes)
// switched on one after the other and off in either order leave shown exactly the rows the levels still on hide,
// in their order, and every node marked contracted exactly when its rows are hidden by it. A sort inside a node
// orders the node's rows that show and no row below it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/exceptions.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/dropdown/date/date_time_picker_module.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"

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
  // The first node's row hidden by the program over its contracted rows.
  bool nodeRowHidden = false;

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
        } else {
          // Every row goes back to its place before the sort, whatever was hidden or shown since.
          firstTurned = secondTurned = false;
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
          underSecond || (grouped && headersContracted) || (nodeRowHidden && row == kFirstNode)) {
        continue;
      }
      shown.push_back("r" + std::to_string(row));
    }
    return shown;
  }
};

class ViewLevelsTest : public GridUnitTest {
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

  // Every shown row r1 .. r12 holds its own cells: no level, nor the grouping's coming and going, moves a cell
  // to another row or changes it (the grouped column is out of the grid while grouped).
  static void ExpectRowsKeepTheirCells(TVxStringGrid* grid, const ViewLevelsModel& model) {
    for (int row = 1; row < grid->RowCount(); ++row) {
      const std::string name = grid->Cells(1, row);
      if (name.size() < 2 || name[0] != 'r') continue;
      const int r = std::stoi(name.substr(1));
      SCOPED_TRACE(name);
      EXPECT_EQ(grid->Cells(2, row), kFilteredOut.count(r) > 0 ? "y" : "x");
      EXPECT_EQ(grid->Cells(kSortCol, row), std::to_string(100 - r));
      if (!model.grouped) {
        EXPECT_EQ(grid->Cells(kLevelsGroupCol, row), r < kSecondGroup ? "a" : "b");
      }
    }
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
          EXPECT_EQ(ShownRows(grid), model.ShownRows());
          ExpectRowsKeepTheirCells(grid, model);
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

// The filter and every node contracted at once, each switched any number of times in any order (every sequence of
// four switches): the rows shown are what the two still hide, and the hide levels counted are only those standing
// (the filter's, the nodes' while it holds rows): a level whose rows came back while another lay over it closes
// with that one, so none is left open for the next filter to stack on.
TEST_F(ViewLevelsTest, TheFilterAndEveryNodeContractedSwitchedInAnyOrderLeaveNoEmptyLevel) {
  const std::pair<ViewLevel, bool> switches[] = {
      {ViewLevel::Filter, true}, {ViewLevel::Filter, false}, {ViewLevel::AllNodes, true}, {ViewLevel::AllNodes, false}};
  constexpr int kSteps = 4;
  int sequences = 1;
  for (int k = 0; k < kSteps; ++k) sequences *= 4;
  for (int sequence = 0; sequence < sequences; ++sequence) {
    TVxStringGrid* grid = MakeLevelsGrid();
    ViewLevelsModel model;
    std::string done;
    for (int k = 0, rest = sequence; k < kSteps; ++k, rest /= 4) {
      const auto [level, on] = switches[rest % 4];
      done += std::string(k == 0 ? "" : ", ") + (on ? "on " : "off ") + LevelName(level);
      SCOPED_TRACE(done);
      Switch(grid, model, level, on);
      model.Switch(level, on);
      EXPECT_EQ(ShownRows(grid), model.ShownRows());
      EXPECT_EQ(grid->FilterActive(), model.filter);
      const bool contracted = model.firstContracted || model.secondContracted;
      EXPECT_LE(grid->HideLevel(), (model.filter ? 1 : 0) + (contracted ? 1 : 0));
      if (!model.filter && !contracted) {
        EXPECT_EQ(grid->HideLevel(), 0);
      }
      if (model.filter) {
        EXPECT_GE(grid->HideLevel(), 1);
      }
    }
    grid->Free();
  }
}

// The program hides a contracted node's row; a filter switched on before (or while the row is away) and off
// while it is away leaves the node's rows hidden under it: when the row shows again its mark and its rows agree,
// and expanding it shows them. Contracted by itself or with every node; the filter, the node row and the node
// undone in every order that shows the node row before the node opens.
TEST_F(ViewLevelsTest, ANodeRowTheProgramHidesKeepsItsRowsWhateverComesUndoneMeanwhile) {
  enum class Step { FilterOn, Contract, HideNodeRow, FilterOff, ShowNodeRow, Expand };
  const std::vector<std::vector<Step>> onOrders = {{Step::Contract, Step::HideNodeRow, Step::FilterOn},
                                                   {Step::Contract, Step::FilterOn, Step::HideNodeRow},
                                                   {Step::FilterOn, Step::Contract, Step::HideNodeRow}};
  const std::vector<std::vector<Step>> offOrders = {{Step::FilterOff, Step::ShowNodeRow, Step::Expand},
                                                    {Step::ShowNodeRow, Step::FilterOff, Step::Expand},
                                                    {Step::ShowNodeRow, Step::Expand, Step::FilterOff}};
  const auto stepName = [](Step step) {
    switch (step) {
      case Step::FilterOn: return "filter on";
      case Step::Contract: return "contract";
      case Step::HideNodeRow: return "hide the node row";
      case Step::FilterOff: return "filter off";
      case Step::ShowNodeRow: return "show the node row";
      case Step::Expand: return "expand";
    }
    return "";
  };
  for (const bool allNodes : {false, true}) {
    for (const auto& on : onOrders) {
      for (const auto& off : offOrders) {
        std::string name = allNodes ? "all nodes:" : "one node:";
        for (const Step step : on) name += std::string(" ") + stepName(step) + ",";
        for (const Step step : off) name += std::string(" ") + stepName(step) + ",";
        SCOPED_TRACE(name);
        TVxStringGrid* grid = MakeLevelsGrid();
        ViewLevelsModel model;
        std::vector<Step> steps = on;
        steps.insert(steps.end(), off.begin(), off.end());
        for (const Step step : steps) {
          SCOPED_TRACE(std::string("after ") + stepName(step));
          const ViewLevel nodes = allNodes ? ViewLevel::AllNodes : ViewLevel::OneNode;
          switch (step) {
            case Step::FilterOn:
            case Step::FilterOff:
              Switch(grid, model, ViewLevel::Filter, step == Step::FilterOn);
              model.Switch(ViewLevel::Filter, step == Step::FilterOn);
              break;
            case Step::Contract:
            case Step::Expand:
              Switch(grid, model, nodes, step == Step::Contract);
              model.Switch(nodes, step == Step::Contract);
              break;
            case Step::HideNodeRow:
              grid->HideRows(kFirstNode, kFirstNode);
              model.nodeRowHidden = true;
              break;
            case Step::ShowNodeRow:
              grid->UnhideRows(kFirstNode, kFirstNode);
              model.nodeRowHidden = false;
              break;
          }
          EXPECT_EQ(ShownRows(grid), model.ShownRows());
          if (!model.nodeRowHidden) {
            EXPECT_EQ(ContractedMark(grid, model, kFirstNode), model.firstContracted);
          }
          EXPECT_EQ(ContractedMark(grid, model, kSecondNode), model.secondContracted);
        }
        grid->Free();
      }
    }
  }
}

// Grouping and ungrouping keep every row's cells, the grouped column's included, whatever hides rows before or
// while the grid is grouped: a node whose span reaches the fixed footer row (the footer stays shown and out of
// the groups), a group header the program hides with its rows or alone (it goes with the others, and its rows
// take its value).
TEST_F(ViewLevelsTest, GroupAndUnGroupKeepEveryRowsCellsWhateverIsHidden) {
  // Rows r1 .. r6 below a header row, column 4 grouping them in pairs under "a", "b" and "c".
  const auto makeGrid = [this](int footers) {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(7 + footers);
    grid->SetFixedFooters(footers);
    for (int r = 1; r < grid->RowCount(); ++r) {
      const bool footer = r > 6;
      grid->SetCells(1, r, footer ? "footer" : "r" + std::to_string(r));
      grid->SetCells(2, r, std::to_string(10 * r));
      grid->SetCells(kLevelsGroupCol, r, footer ? "f" : std::string(1, static_cast<char>('a' + (r - 1) / 2)));
    }
    return grid;
  };
  const auto allCells = [](TVxStringGrid* grid) {
    std::vector<std::string> cells;
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 1; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
    }
    return cells;
  };
  using Grid = TVxStringGrid*;
  const struct {
    const char* name;
    int footers;
    std::function<void(Grid)> before;  // before the grouping
    std::function<void(Grid)> grouped;  // while grouped (rows: header, [a] r1 r2, [b] r3 r4, [c] r5 r6)
  } cases[] = {
      {"a contracted node reaching over the footer row", 1,
       [](Grid g) {
         g->AddNode(5, 4);
         g->ContractNode(5);
       },
       [](Grid) {}},
      {"every node contracted, the last one reaching over the footer row", 1,
       [](Grid g) {
         g->AddNode(2, 2);
         g->AddNode(5, 4);
         g->ContractAllNodes();
       },
       [](Grid) {}},
      {"a group header hidden with its rows", 0, [](Grid) {}, [](Grid g) { g->HideRows(7, 9); }},
      {"a group header hidden alone", 0, [](Grid) {}, [](Grid g) { g->HideRows(7, 7); }},
      {"a filter switched on while grouped", 0,
       [](Grid g) {
         TFilterData* condition = g->Filter()->Add();
         condition->Column = 2;
         condition->Condition = "1*";
       },
       [](Grid g) { g->SetFilterActive(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVxStringGrid* grid = makeGrid(c.footers);
    const std::vector<std::string> cells = allCells(grid);
    c.before(grid);
    grid->Group(kLevelsGroupCol);
    c.grouped(grid);
    grid->UnGroup();
    grid->SetFilterActive(false);
    grid->ExpandAllNodes();
    grid->UnhideRows(0, grid->RowCount() + grid->NumHiddenRows());
    EXPECT_EQ(allCells(grid), cells);
    grid->Free();
  }
}

// UnSort puts every row back in its order before the sort, whatever changed since: rows hidden since come back
// to their places when shown, rows shown since go to theirs, a removed row leaves no gap, a moved row goes back,
// a row inserted since stays right after the row above it (hidden rows counted), and rows added at the end by
// the count stay at the end.
TEST_F(ViewLevelsTest, UnSortBringsBackTheOrderBeforeTheSortWhateverChangedSince) {
  // Rows r1 .. r8 below a header row; the sort on column 3 turns them round (display row d holds r(9 - d)); the
  // filter keeps the rows whose column 2 starts with x, which r3, r5 and r8 do not.
  const std::set<int> filteredOut = {3, 5, 8};
  const auto makeGrid = [this, &filteredOut] {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(4);
    grid->SetRowCount(9);
    for (int r = 1; r <= 8; ++r) {
      grid->SetCells(1, r, "r" + std::to_string(r));
      grid->SetCells(2, r, filteredOut.count(r) > 0 ? "y" : "x");
      grid->SetCells(kSortCol, r, std::to_string(100 - r));
    }
    TFilterData* condition = grid->Filter()->Add();
    condition->Column = 2;
    condition->Condition = "x*";
    return grid;
  };
  using Grid = TVxStringGrid*;
  const auto none = [](Grid) {};
  const auto insertNew = [](Grid grid, int row) {
    grid->InsertRows(row, 1);
    grid->SetCells(1, row, "new");
  };
  const auto withLastRowFooter = [](Grid grid) {
    grid->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter()->SetVisible(true);
  };
  const std::vector<std::string> all = {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
  const struct {
    const char* name;
    std::function<void(Grid)> before;  // before the sort
    std::function<void(Grid)> change;  // between the sort and UnSort
    std::vector<std::string> unsorted;
    std::function<void(Grid)> undo;  // after UnSort; none for no further check
    std::vector<std::string> undone;
  } cases[] = {
      {"rows hidden since", none, [](Grid g) { g->HideRows(2, 3); }, {"r1", "r2", "r3", "r4", "r5", "r8"},
       [](Grid g) { g->UnhideRows(1, 8); }, all},
      {"rows hidden before and shown since", [](Grid g) { g->HideRows(2, 3); }, [](Grid g) { g->UnhideRows(1, 8); },
       all, nullptr, {}},
      {"a filter switched on since", none, [](Grid g) { g->SetFilterActive(true); }, {"r1", "r2", "r4", "r6", "r7"},
       [](Grid g) { g->SetFilterActive(false); }, all},
      {"a filter on before and off since", [](Grid g) { g->SetFilterActive(true); },
       [](Grid g) { g->SetFilterActive(false); }, all, nullptr, {}},
      {"a row inserted since", none, [&](Grid g) { insertNew(g, 4); },
       {"r1", "r2", "r3", "r4", "r5", "r6", "new", "r7", "r8"}, nullptr, {}},
      {"a row removed since", none, [](Grid g) { g->RemoveRows(2, 1); }, {"r1", "r2", "r3", "r4", "r5", "r6", "r8"},
       nullptr, {}},
      {"a row moved since", none, [](Grid g) { g->MoveRow(1, 6); }, all, nullptr, {}},
      {"a row added at the end since", none,
       [](Grid g) {
         g->SetRowCount(10);
         g->SetCells(1, 9, "new");
       },
       {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "new"}, nullptr, {}},
      {"a row removed while others are hidden", none,
       [](Grid g) {
         g->HideRows(2, 3);
         g->RemoveRows(1, 1);
       },
       {"r1", "r2", "r3", "r4", "r5"}, [](Grid g) { g->UnhideRows(1, 7); }, {"r1", "r2", "r3", "r4", "r5", "r6", "r7"}},
      {"a row inserted after hidden rows", none,
       [&](Grid g) {
         g->HideRows(2, 3);
         insertNew(g, 2);
       },
       {"r1", "r2", "r3", "r4", "r5", "new", "r8"}, [](Grid g) { g->UnhideRows(1, 9); },
       {"r1", "r2", "r3", "r4", "r5", "r6", "new", "r7", "r8"}},
      // Inserted below every row (as a Tab past the last cell or a drop below the rows appends), a row is added
      // at the end, not after the row that sorted last; the footer rows stay below it.
      {"a row inserted below every row since", none, [&](Grid g) { insertNew(g, 9); },
       {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "new"}, nullptr, {}},
      {"a row inserted above a footer row since", [](Grid g) { g->SetFixedFooters(1); },
       [&](Grid g) { insertNew(g, 8); }, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "new", "r8"}, nullptr, {}},
      // The last-row footer goes up with a lower count: the row it comes over is the one gone, and it stays last.
      {"the count lowered under a last-row footer since", withLastRowFooter, [](Grid g) { g->SetRowCount(8); },
       {"r2", "r3", "r4", "r5", "r6", "r7", "r8"}, nullptr, {}},
      // The header and footer rows stay where they are, as the sort leaves them: a lower count makes the row that
      // sorted last a footer row, and UnSort orders the rows between them, the hidden rows among them.
      {"the count lowered under a footer row since", [](Grid g) { g->SetFixedFooters(1); },
       [](Grid g) { g->SetRowCount(8); }, {"r2", "r3", "r4", "r5", "r6", "r7", "r1"}, nullptr, {}},
      {"the count lowered under a footer row beside hidden rows", [](Grid g) { g->SetFixedFooters(1); },
       [](Grid g) {
         g->SetRowCount(8);
         g->HideRows(2, 3);
       },
       {"r2", "r3", "r4", "r7", "r1"}, [](Grid g) { g->UnhideRows(1, 8); },
       {"r2", "r3", "r4", "r5", "r6", "r7", "r1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVxStringGrid* grid = makeGrid();
    c.before(grid);
    grid->SortSettings()->Column = kSortCol;
    grid->QSort();
    c.change(grid);
    grid->UnSort();
    EXPECT_EQ(ShownRows(grid), c.unsorted);
    if (c.undo) {
      c.undo(grid);
      EXPECT_EQ(ShownRows(grid), c.undone);
    }
    grid->Free();
  }
}

// Without a header row the grid keeps one empty row when every row leaves it (all filtered out, hidden by the
// program, or all shown ones removed): that row comes after the others, and UnSort still gives back the order
// before the first sort, run while the rows are away, after they are back, or after another sort between.
TEST_F(ViewLevelsTest, UnSortKeepsTheOrderWhenEveryRowLeavesAGridWithoutHeaderRows) {
  // Rows r1 .. r5 at rows 0 .. 4; the sort on column 3 turns them round. Column 2 holds y for r2 and r4.
  const auto makeGrid = [this] {
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(4);
    grid->SetRowCount(5);
    grid->SetFixedRows(0);
    for (int r = 1; r <= 5; ++r) {
      grid->SetCells(1, r - 1, "r" + std::to_string(r));
      grid->SetCells(2, r - 1, r % 2 == 0 ? "y" : "x");
      grid->SetCells(kSortCol, r - 1, std::to_string(100 - r));
    }
    return grid;
  };
  using Grid = TVxStringGrid*;
  const auto filterOn = [](Grid grid, const char* condition) {
    TFilterData* data = grid->Filter()->Add();
    data->Column = 2;
    data->Condition = condition;
    grid->SetFilterActive(true);
  };
  const auto sort = [](Grid grid) {
    grid->SortSettings()->Column = kSortCol;
    grid->QSort();
  };
  const auto allRows = [](Grid grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid->RowCount(); ++row) rows.push_back(grid->Cells(1, row));
    return rows;
  };
  const std::vector<std::string> allBack = {"r1", "r2", "r3", "r4", "r5", ""};
  const struct {
    const char* name;
    std::function<void(Grid)> steps;  // after the sort
    std::vector<std::string> rows;
  } cases[] = {
      {"UnSort while every row is filtered out",
       [&](Grid g) {
         filterOn(g, "z*");
         g->UnSort();
         g->SetFilterActive(false);
       },
       allBack},
      {"UnSort after every row was filtered out and shown again",
       [&](Grid g) {
         filterOn(g, "z*");
         g->SetFilterActive(false);
         g->UnSort();
       },
       allBack},
      {"a second sort while every row is filtered out",
       [&](Grid g) {
         filterOn(g, "z*");
         sort(g);
         g->SetFilterActive(false);
         g->UnSort();
       },
       allBack},
      {"UnSort while the program hides every row",
       [](Grid g) {
         g->HideRows(0, 4);
         g->UnSort();
         g->UnhideRows(0, 5);
       },
       allBack},
      {"UnSort after the program hid every row and showed them again",
       [](Grid g) {
         g->HideRows(0, 4);
         g->UnhideRows(0, 5);
         g->UnSort();
       },
       allBack},
      {"every shown row removed beside filtered-out ones",
       [&](Grid g) {
         filterOn(g, "x*");
         g->RemoveRows(0, 3);
         g->UnSort();
         g->SetFilterActive(false);
       },
       {"r2", "r4", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVxStringGrid* grid = makeGrid();
    sort(grid);
    ASSERT_EQ(allRows(grid), (std::vector<std::string>{"r5", "r4", "r3", "r2", "r1"}));
    c.steps(grid);
    EXPECT_EQ(allRows(grid), c.rows);
    grid->Free();
  }
}

// Nodes contracted one by one and all at once, undone in another order with the program's calls and the user's
// keys between: the rows shown and the marks read are the ones the nodes still contracted give, and once
// everything is shown again every row stands in its real order with its own cells. Nodes over r2 .. r4 and
// r6 .. r7 (cases name others: one inside another, one reaching over the next one's rows).
TEST_F(ViewLevelsTest, NodesUndoneOutOfOrderKeepMarksRowsAndRealOrder) {
  using Grid = TVxStringGrid*;
  const auto raiseOnRowChange = [](Grid g) {
    g->OnRowChanging = [](fw::TObject*, int, int, bool&) { throw fw::Exception("row changing"); };
  };
  const auto key = [](Grid g, int row, WORD pressed) {
    g->SetSelection(fw::TGridRect{1, row, 1, row});
    SendMessageA(g->Handle(), WM_KEYDOWN, pressed, 1);
    SendMessageA(g->Handle(), WM_KEYUP, pressed, static_cast<LPARAM>(0xC0000001u));
  };
  const std::vector<std::string> all = {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> nodes;  // real row and span, added in this order
    std::function<void(Grid)> steps;
    std::vector<std::string> shown;           // the rows shown after the steps
    std::vector<std::pair<int, bool>> marks;  // display row: whether its node reads contracted
    std::vector<std::string> everything;      // every row shown again, in real order
  } cases[] = {
      {"every node contracted, the program hides every row and shows them while the row change raises",
       {{2, 3}, {6, 2}},
       [&](Grid g) {
         g->ContractAllNodes();
         g->HideRows(1, 8);
         raiseOnRowChange(g);
         EXPECT_THROW(g->UnhideRows(1, 8), fw::Exception);
         g->OnRowChanging = nullptr;
       },
       all, {}, all},
      {"a node reaching over the next one's rows contracted after it, then expanded",
       {{2, 2}, {3, 3}},
       [](Grid g) {
         g->ContractNode(3);
         g->ContractNode(2);
         g->ExpandNode(2);
       },
       {"r1", "r2", "r3", "r6", "r7", "r8"}, {{2, false}, {3, true}}, all},
      {"a contracted node row the program hid, its outer node contracted and expanded",
       {{2, 5}, {4, 2}},
       [](Grid g) {
         g->ContractNode(4);
         g->HideRows(4, 4);
         g->ContractNode(2);
         g->ExpandNode(2);
         g->UnhideRows(4, 4);
       },
       {"r1", "r2", "r3", "r4", "r6", "r7", "r8"}, {{2, false}, {4, true}}, all},
      {"Insert on a contracted node inside an open one: the node row's cells go to the row right below it",
       {{2, 5}, {4, 2}},
       [&](Grid g) {
         g->ContractNode(4);
         key(g, 4, VK_INSERT);
       },
       {"r1", "r2", "r3", "", "r4", "r5", "r6", "r7", "r8"}, {{2, false}, {4, false}},
       {"r1", "r2", "r3", "", "r4", "r5", "r6", "r7", "r8"}},
      {"Insert on a node row with a row the program hid right after it: that row stays behind the node row's cells",
       {{2, 4}},
       [&](Grid g) {
         g->HideRows(3, 3);
         key(g, 2, VK_INSERT);
       },
       {"r1", "", "r2", "r4", "r5", "r6", "r7", "r8"}, {{2, false}},
       {"r1", "", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}},
  };
  Form()->SetBounds(-3000, -3000, 500, 500);
  Form()->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 400});
    grid->SetColCount(3);
    grid->SetRowCount(9);
    for (int r = 1; r <= 8; ++r) {
      grid->SetCells(1, r, "r" + std::to_string(r));
      grid->SetCells(2, r, std::to_string(10 * r));
    }
    grid->Navigation()->SetAllowInsertRow(true);
    grid->SetFocus();
    for (const auto& [real, span] : c.nodes) grid->AddNode(real, span);
    c.steps(grid);
    EXPECT_EQ(ShownRows(grid), c.shown);
    for (const auto& [row, contracted] : c.marks) {
      EXPECT_EQ(grid->IsNodeContracted(row), contracted) << "the node of display row " << row;
    }
    grid->ExpandAllNodes();
    grid->UnhideRows(0, grid->RowCount() + grid->NumHiddenRows());
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(ShownRows(grid), c.everything);
    for (int row = 1; row < grid->RowCount(); ++row) {
      const std::string name = grid->Cells(1, row);
      if (name.empty()) continue;
      EXPECT_EQ(grid->Cells(2, row), std::to_string(10 * std::stoi(name.substr(1)))) << name;
    }
    grid->Free();
  }
}

// The program hides a block holding a node row or a group header over the levels switched on, and shows it again
// before, between or after the levels come off: on the way no row is lost or doubled (each is shown or kept once),
// the grid is freed safely whatever state the levels left (one grid per state), and at the end every row is back
// with its cells. The same with handlers that raise (at the rows' change notices and the current cell's moves)
// from the showing on and at the freeing: the program catches each step's exception, and the freeing lets none
// out of the grid's destructor.
TEST_F(ViewLevelsTest, AHiddenHeaderRowComesBackWholeAndTheGridFreesInEveryState) {
  enum class Kind { On, Off, Hide, Unhide };
  using Step = std::pair<Kind, ViewLevel>;
  const auto names = [](TVxStringGrid* grid) {
    std::vector<std::string> all;
    for (int row = 1; row < grid->RowCount(); ++row) all.push_back(grid->Cells(1, row));
    for (int i = 0; i < HookGrid::ModelOf(*grid).HiddenRows().Count(); ++i) {
      const TGridItem* item = HookGrid::ModelOf(*grid).HiddenRows().Item(i);
      all.push_back(item->CellCount() > 1 ? item->CellText(TRealCol{1}) : std::string());
    }
    std::sort(all.begin(), all.end());
    return all;
  };
  const auto allCells = [](TVxStringGrid* grid) {
    std::vector<std::string> cells;
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 1; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
    }
    return cells;
  };
  // The steps, one by one; the names the block took away are kept for the showing.
  const auto run = [](TVxStringGrid* grid, ViewLevelsModel& model, const Step& step, int blockRows,
                      std::set<std::string>& blockNames) {
    switch (step.first) {
      case Kind::On:
      case Kind::Off: {
        // A raising handler's exception reaches the caller once the level is switched whole.
        const ViewLevelsModel before = model;
        model.Switch(step.second, step.first == Kind::On);
        Switch(grid, before, step.second, step.first == Kind::On);
        break;
      }
      case Kind::Hide: {
        // The first group's header, else the first node's row; the block as far as it reaches shown rows.
        const std::string header = model.grouped ? "a" : "r" + std::to_string(kFirstNode);
        int row = 1;
        while (row < grid->RowCount() && grid->Cells(1, row) != header) ++row;
        if (row >= grid->RowCount()) break;
        const int last = std::min(row + blockRows - 1, grid->RowCount() - 1);
        for (int r = row; r <= last; ++r) blockNames.insert(grid->Cells(1, r));
        grid->HideRows(grid->RealRowIndex(row), grid->RealRowIndex(last));
        break;
      }
      case Kind::Unhide: {
        std::vector<int> reals;
        for (int i = 0; i < HookGrid::ModelOf(*grid).HiddenRows().Count(); ++i) {
          const TGridItem* item = HookGrid::ModelOf(*grid).HiddenRows().Item(i);
          if (item->CellCount() > 1 && blockNames.count(item->CellText(TRealCol{1})) != 0) reals.push_back(item->Idx());
        }
        std::sort(reals.begin(), reals.end());
        // Block by block of neighbouring real rows, from the bottom: a block shown again moves none above it.
        for (std::size_t k = reals.size(); k > 0;) {
          std::size_t first = k - 1;
          while (first > 0 && reals[first - 1] + 1 == reals[first]) --first;
          grid->UnhideRows(reals[first], reals[k - 1]);
          k = first;
        }
        break;
      }
    }
  };
  const ViewLevel headerLevels[] = {ViewLevel::OneNode, ViewLevel::AllNodes, ViewLevel::Grouping};
  const std::vector<ViewLevel> others = {ViewLevel::HiddenRows, ViewLevel::Filter,   ViewLevel::OneNode,
                                         ViewLevel::AllNodes,   ViewLevel::Grouping, ViewLevel::Sort};
  for (const ViewLevel first : headerLevels) {
    for (int second = -1; second < static_cast<int>(others.size()); ++second) {
      const bool withSecond = second >= 0;
      const ViewLevel secondLevel = withSecond ? others[static_cast<std::size_t>(second)] : first;
      if (withSecond && secondLevel == first) continue;
      std::vector<Step> offs = {{Kind::Off, first}, {Kind::Unhide, first}};
      if (withSecond) offs.push_back({Kind::Off, secondLevel});
      std::sort(offs.begin(), offs.end());
      do {
        // The block: the row alone, with the row after it, or every row shown from it on (no normal row shows
        // then, and the current cell waits outside the grid for the showing).
        for (const auto& [blockRows, raising] :
             {std::pair{1, false}, std::pair{2, false}, std::pair{kLevelRows + 2, false}, std::pair{1, true},
              std::pair{kLevelRows + 2, true}}) {
          std::vector<Step> steps = {{Kind::On, first}};
          if (withSecond) steps.push_back({Kind::On, secondLevel});
          steps.push_back({Kind::Hide, first});
          steps.insert(steps.end(), offs.begin(), offs.end());
          std::string name = "block of " + std::to_string(blockRows) + (raising ? ", raising handlers:" : ":");
          for (const auto& [kind, level] : steps) {
            const char* kinds[] = {" on ", " off ", " hide", " show"};
            name += kinds[static_cast<int>(kind)];
            if (kind == Kind::On || kind == Kind::Off) name += LevelName(level);
            name += ",";
          }
          SCOPED_TRACE(name);
          for (std::size_t done = 0; done <= steps.size(); ++done) {
            SCOPED_TRACE("freed after " + std::to_string(done) + " steps");
            TVxStringGrid* grid = MakeLevelsGrid();
            const std::vector<std::string> cells = allCells(grid);
            ViewLevelsModel model;
            std::set<std::string> blockNames;
            const std::vector<std::string> ungrouped = names(grid);
            for (std::size_t k = 0; k < done; ++k) {
              if (raising && steps[k].first == Kind::Unhide) {
                grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("cells changed"); };
                grid->OnRowChanging = [](fw::TObject*, int, int, bool&) { throw fw::Exception("row changing"); };
              }
              try {
                run(grid, model, steps[k], blockRows, blockNames);
              } catch (const fw::Exception&) {
              }
              // Every row is shown or kept once; the groups' header rows come and go with the grouping.
              std::vector<std::string> expected = ungrouped;
              if (model.grouped) expected.insert(expected.end(), {"a", "b"});
              std::sort(expected.begin(), expected.end());
              ASSERT_EQ(names(grid), expected) << "after step " << k + 1;
            }
            if (done == steps.size() && !raising) {
              grid->SetFilterActive(false);
              grid->ExpandAllNodes();
              grid->UnhideRows(0, grid->RowCount() + grid->NumHiddenRows());
              EXPECT_EQ(allCells(grid), cells);
            }
            // Freed with the handlers raising and the current cell parked outside (as while no normal row
            // shows), so that the node rows' return at the teardown brings it back.
            if (raising) {
              grid->OnCellsChanged = nullptr;
              grid->OnRowChanging = nullptr;
              grid->HideSelection();
              grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("cells changed"); };
              grid->OnRowChanging = [](fw::TObject*, int, int, bool&) { throw fw::Exception("row changing"); };
            }
            EXPECT_NO_THROW(grid->Free());
          }
        }
      } while (std::next_permutation(offs.begin(), offs.end()));
    }
  }
}

// Every node contracted at once, then a grouping whose sort takes the node rows away from the rows they hid:
// however the nodes' level is undone after (the last filter level removed, every node expanded, the filter
// switched off, the grouping undone), also while the rows' change notices raise, every row comes back and none
// is left in a level no longer open, out of reach of UnhideRows.
TEST_F(ViewLevelsTest, RowsOfNodesContractedAllAtOnceComeBackAfterAGroupingMovedTheirNodes) {
  using Grid = TVxStringGrid*;
  const struct {
    const char* name;
    std::function<void(Grid)> undo;
  } cases[] = {
      {"the last filter level removed", [](Grid g) { g->RemoveLastFilter(); }},
      {"every node expanded", [](Grid g) { g->ExpandAllNodes(); }},
      {"the filter switched off", [](Grid g) { g->SetFilterActive(false); }},
      {"ungrouped", [](Grid g) { g->UnGroup(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows r1 .. r10 below a header row; nodes over r5 .. r7 and r8 .. r10; column 4 puts the node rows in group
    // "a" and the others in "b", so that the grouping's sort takes both node rows up, away from the rows they hid,
    // which stay behind in two blocks apart.
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(11);
    for (int r = 1; r <= 10; ++r) {
      grid->SetCells(1, r, "r" + std::to_string(r));
      grid->SetCells(kLevelsGroupCol, r, r == 5 || r == 8 ? "a" : "b");
    }
    grid->AddNode(5, 3);
    grid->AddNode(8, 3);
    grid->ContractAllNodes();
    grid->Group(kLevelsGroupCol);
    grid->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("cells changed"); };
    grid->OnRowChanging = [](fw::TObject*, int, int, bool&) { throw fw::Exception("row changing"); };
    // Each raise gets through to the program, which carries on with its next call.
    const auto calledThrough = [](const std::function<void()>& call) {
      try {
        call();
      } catch (const fw::Exception&) {
      }
    };
    calledThrough([&] { c.undo(grid); });
    calledThrough([&] { grid->ExpandAllNodes(); });
    grid->OnCellsChanged = nullptr;
    grid->OnRowChanging = nullptr;
    grid->ExpandAllNodes();
    for (int guard = 0; guard < 4 && grid->NumHiddenRows() > 0; ++guard) {
      grid->UnhideRows(0, grid->RowCount() + grid->NumHiddenRows());
    }
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    std::set<std::string> names;
    for (int row = 1; row < grid->RowCount(); ++row) names.insert(grid->Cells(1, row));
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(names.count("r" + std::to_string(r)), 1u) << "r" << r;
    grid->Free();
  }
}

// A node operation (or the removal of the last filter) first closes an open editor, whose write-back a raising
// validation handler may stop, and then checks the value the edit left waiting, which the handler may stop
// again: the operation then ends before anything moved or goes through whole, every node's mark matching its
// rows; called once the handler lets the value through it does its work, with the typed value in the cell it
// was typed in.
TEST_F(ViewLevelsTest, ANodeOperationWhoseEditorWriteBackRaisesLeavesEveryMarkWithItsRows) {
  using Grid = TVxStringGrid*;
  const std::vector<std::string> all = {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
  const std::vector<std::string> bothClosed = {"r1", "r2", "r5", "r6", "r8"};
  const struct {
    const char* name;
    std::function<void(Grid)> before;  // the nodes' state the editor opens over
    std::function<void(Grid)> operation;
    std::vector<std::string> shownAfter;  // once the operation went through
    bool firstContractedAfter;            // the nodes' marks then
    bool secondContractedAfter;
  } cases[] = {
      {"every node contracted at once", [](Grid) {}, [](Grid g) { g->ContractAllNodes(); }, bothClosed, true, true},
      {"every node expanded after contract-all", [](Grid g) { g->ContractAllNodes(); },
       [](Grid g) { g->ExpandAllNodes(); }, all, false, false},
      {"every node expanded after each was contracted by itself",
       [](Grid g) {
         g->ContractNode(2);
         g->ContractNode(6);
       },
       [](Grid g) { g->ExpandAllNodes(); }, all, false, false},
      {"every node contracted at once over one contracted by itself", [](Grid g) { g->ContractNode(6); },
       [](Grid g) { g->ContractAllNodes(); }, bothClosed, true, true},
      {"one node contracted", [](Grid) {}, [](Grid g) { g->ContractNode(2); },
       {"r1", "r2", "r5", "r6", "r7", "r8"}, true, false},
      {"one node expanded", [](Grid g) { g->ContractNode(6); }, [](Grid g) { g->ExpandNode(6); }, all, false, false},
      {"the last filter removed",
       [](Grid g) {
         TFilterData* filter = g->Filter()->Add();
         filter->Column = 1;
         filter->Condition = "!r8";
         g->SetFilterActive(true);
       },
       [](Grid g) { g->RemoveLastFilter(); }, all, false, false},
  };
  // The user changes r1's second cell, above the nodes, in an editor of each family: the text editor writes back
  // as it loses the focus, the date-time picker when the grid closes it.
  const struct {
    TEditorType kind;
    const char* cell;
    std::vector<WORD> keys;  // after F2, to the editor
    const char* typed;       // the cell once the edit is stored
  } editors[] = {
      {edNormal, "10", {'Z'}, "z"},
      {edDateTimeEdit, "03/04/2021 14:05:33", {VK_RIGHT, VK_UP}, nullptr},
  };
  const bool pickerStartedHere = DateTimePickerShiftFocusMessage() == 0;
  if (pickerStartedHere) StartDateTimePickerModule();
  const fw::PairedScope pickerModule([pickerStartedHere] {
    if (pickerStartedHere) StopDateTimePickerModule();
  });
  Form()->SetBounds(-3000, -3000, 500, 500);
  Form()->Show();
  for (const auto& e : editors) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", editor kind " << static_cast<int>(e.kind));
      auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 400});
      grid->SetColCount(3);
      grid->SetRowCount(9);
      grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
      for (int r = 1; r <= 8; ++r) {
        grid->SetCells(1, r, "r" + std::to_string(r));
        grid->SetCells(2, r, std::to_string(10 * r));
      }
      grid->SetCells(2, 1, e.cell);
      grid->OnGetEditorType = [kind = e.kind](fw::TObject*, int, int, TEditorType& k) { k = kind; };
      grid->AddNode(2, 3);
      grid->AddNode(6, 2);
      c.before(grid);
      const std::vector<std::string> shownBefore = ShownRows(grid);
      // The check raises until the handler lets the value through: it stops the write-back, then the value
      // left waiting at each later call.
      bool raising = true;
      grid->OnCellValidate = [&raising](fw::TObject*, int, int, std::string&, bool&) {
        if (raising) throw fw::Exception("validate handler");
      };
      grid->SetFocus();
      grid->SetSelection(fw::TGridRect{2, 1, 2, 1});
      SendMessageA(grid->Handle(), WM_KEYDOWN, VK_F2, 1);
      SendMessageA(grid->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001u));
      ASSERT_TRUE(grid->Editing());
      for (const WORD key : e.keys) {
        const HWND focused = GetFocus();
        SendMessageA(focused, WM_KEYDOWN, key, 1);
        if (key >= 'A' && key <= 'Z') SendMessageA(focused, WM_CHAR, key - 'A' + 'a', 1);
        SendMessageA(focused, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
      }
      for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(::testing::Message() << "call " << call << " while the check raises");
        // The raise reaches the program through the call, or through the application when the editor's loss
        // of the focus wrote the value back.
        std::vector<std::string> reported;
        App().OnException = [&reported](fw::TObject*, fw::Exception& ex) { reported.push_back(ex.Message()); };
        try {
          c.operation(grid);
        } catch (const fw::Exception& ex) {
          reported.push_back(ex.Message());
        }
        App().OnException = nullptr;
        EXPECT_FALSE(reported.empty());
        for (const std::string& message : reported) EXPECT_EQ(message, "validate handler");
        // Stopped before anything moved, or gone through whole: each node reads contracted exactly when its
        // rows are hidden.
        const std::vector<std::string> shown = ShownRows(grid);
        const auto showing = [&shown](int r) {
          return std::find(shown.begin(), shown.end(), "r" + std::to_string(r)) != shown.end();
        };
        for (const auto& [node, children] : {std::pair{2, std::vector{3, 4}}, std::pair{6, std::vector{7}}}) {
          const bool contracted = grid->IsNodeContracted(grid->RealToDisplRow(node));
          for (const int child : children) {
            EXPECT_NE(showing(child), contracted) << "r" << child << " under r" << node;
          }
        }
        EXPECT_TRUE(shown == shownBefore || shown == c.shownAfter);
      }
      raising = false;
      c.operation(grid);
      EXPECT_EQ(ShownRows(grid), c.shownAfter);
      EXPECT_EQ(grid->IsNodeContracted(grid->RealToDisplRow(2)), c.firstContractedAfter);
      EXPECT_EQ(grid->IsNodeContracted(grid->RealToDisplRow(6)), c.secondContractedAfter);
      if (e.typed != nullptr) {
        EXPECT_EQ(grid->Cells(2, 1), e.typed);
      } else {
        EXPECT_NE(grid->Cells(2, 1), e.cell);
      }
      grid->OnCellValidate = nullptr;
      grid->Free();
    }
  }
}

}  // namespace
}  // namespace ui::testing
