// A grouping over rows hidden inside a group (by the program, by a filter, under a contracted node of the
// program's): each group header's node covers its group's rows, the hidden ones among them too, so that
// contracting it hides every row of its group, opening it leaves hidden what the other ways still hide, every
// node is marked contracted exactly when its rows are hidden by it, and ungrouping gives every row its values.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

enum class HiddenBy { Program, Filter, ContractedNode };
enum class Toggle { Program, GlyphClick, ArrowKeys };

const char* HiddenByName(HiddenBy way) {
  switch (way) {
    case HiddenBy::Program: return "HideRows";
    case HiddenBy::Filter: return "filter";
    case HiddenBy::ContractedNode: return "contracted node";
  }
  return "";
}

const char* ToggleName(Toggle way) {
  switch (way) {
    case Toggle::Program: return "program";
    case Toggle::GlyphClick: return "glyph click";
    case Toggle::ArrowKeys: return "Left/Right";
  }
  return "";
}

// Names in column 1, groups in column 2 (column 3 repeats the names), below a header row.
const std::vector<std::string> kRowNamesOverHiddenRows = {"a", "h", "c", "d"};
const std::vector<std::string> kGroups = {"B", "B", "B", "C"};

using GroupOverHiddenRowsTest = GridUnitTest;

// Column 1 of a real row, shown or hidden.
std::string NameOfRealRow(TVxStringGrid* grid, int real) {
  if (const TGridItem* item = HookGrid::ModelOf(*grid).HiddenRows().FindIdx(TRealRow{real}))
    return item->CellText(TRealCol{1});
  return grid->GetRawCellText(1, grid->RealToDisplRow(real));
}

std::vector<std::string> ShownNames(TVxStringGrid* grid) {
  std::vector<std::string> names;
  for (int row = 1; row < grid->RowCount(); ++row) names.push_back(grid->GetRawCellText(1, row));
  return names;
}

int NodeLevelOf(TVxStringGrid* grid, int row) { return grid->RowNodeLevel(TDisplRow{row}); }

// Every shown node hides exactly the rows of its span when marked contracted; an open one shows every row of its
// span but those kept hidden by another way and those under a contracted sub-node.
void ExpectMarksMatchRows(TVxStringGrid* grid, const std::set<std::string>& keptHidden) {
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    if (!grid->RowIsNode(row)) continue;
    const int real = grid->RealRowIndex(row);
    const bool contracted = grid->IsNodeContracted(row);
    int subNodeEnd = real;
    for (int r = real + 1; r < real + grid->NodeSpanOf(row); ++r) {
      const bool shown = !grid->IsHiddenRow(r);
      const std::string name = NameOfRealRow(grid, r);
      if (contracted) {
        EXPECT_FALSE(shown) << "row " << name << " shows under the contracted node " << grid->GetRawCellText(1, row);
        continue;
      }
      const bool underSubNode = r < subNodeEnd;
      EXPECT_EQ(shown, !underSubNode && keptHidden.count(name) == 0)
          << "row " << name << " under the open node " << grid->GetRawCellText(1, row);
      if (shown && grid->RowIsNode(grid->RealToDisplRow(r)) && grid->IsNodeContracted(grid->RealToDisplRow(r))) {
        subNodeEnd = std::max(subNodeEnd, r + grid->NodeSpanOf(grid->RealToDisplRow(r)));
      }
    }
  }
}

// One case: the row hidden one way, the grid grouped, the header contracted and opened again one way, ungrouped.
void CheckGroupOverHiddenRow(GroupOverHiddenRowsTest& test, HiddenBy way, Toggle toggle, int hidden, bool summary) {
  const std::string hiddenName = kRowNamesOverHiddenRows[static_cast<std::size_t>(hidden - 1)];
  SCOPED_TRACE(std::string(HiddenByName(way)) + ", " + ToggleName(toggle) + ", " + hiddenName + " hidden" +
               (summary ? ", summaries" : ""));
  auto* grid = test.Make<TVxStringGrid>(fw::TRect{0, 0, 380, 280});
  // A column after the grouped one: a merged header row spans two columns.
  grid->SetColCount(4);
  grid->SetRowCount(5);
  grid->SetCells(1, 0, "Name");
  grid->SetCells(2, 0, "Kind");
  for (int row = 1; row <= 4; ++row) {
    grid->SetCells(1, row, kRowNamesOverHiddenRows[static_cast<std::size_t>(row - 1)]);
    grid->SetCells(2, row, kGroups[static_cast<std::size_t>(row - 1)]);
    grid->SetCells(3, row, "n" + kRowNamesOverHiddenRows[static_cast<std::size_t>(row - 1)]);
  }
  grid->MouseActions()->SetPreciseNodeClick(false);
  grid->Grouping()->Summary = summary;
  grid->Grouping()->MergeHeader = toggle == Toggle::ArrowKeys;

  std::set<std::string> keptHidden;
  switch (way) {
    case HiddenBy::Program:
      grid->HideRows(hidden, hidden);
      keptHidden.insert(hiddenName);
      break;
    case HiddenBy::Filter: {
      TFilterData* condition = grid->Filter()->Add();
      condition->Condition = "*";
      condition->Column = 1;
      grid->OnCustomFilter = [grid, hiddenName](fw::TObject*, int row, bool& accept) {
        accept = grid->Cells(1, row) != hiddenName;
      };
      grid->SetFilterActive(true);
      keptHidden.insert(hiddenName);
      break;
    }
    case HiddenBy::ContractedNode:
      grid->AddNode(hidden - 1, 2);
      grid->ContractNode(hidden - 1);
      break;
  }
  ASSERT_TRUE(grid->IsHiddenRow(hidden));

  grid->Group(2);
  ASSERT_TRUE(grid->RowIsNode(1));
  ASSERT_EQ(grid->GetRawCellText(1, 1), "B");
  ExpectMarksMatchRows(grid, keptHidden);

  const auto toggleHeader = [&](bool contract) {
    switch (toggle) {
      case Toggle::Program:
        if (contract) {
          grid->ContractNode(grid->RealRowIndex(1));
        } else {
          grid->ExpandNode(grid->RealRowIndex(1));
        }
        break;
      case Toggle::GlyphClick: {
        const fw::TPoint p = Mid(grid, 0, 1);
        Click(grid, p.X, p.Y);
        break;
      }
      case Toggle::ArrowKeys:
        grid->SetCol(1);
        grid->SetRow(1);
        SendMessageA(grid->Handle(), WM_KEYDOWN, contract ? VK_LEFT : VK_RIGHT, 1);
        SendMessageA(grid->Handle(), WM_KEYUP, contract ? VK_LEFT : VK_RIGHT, static_cast<LPARAM>(0xC0000001u));
        break;
    }
  };
  // Closed: the header, then the next group; no row of group B shows.
  toggleHeader(true);
  ASSERT_TRUE(grid->IsNodeContracted(1));
  std::vector<std::string> closed = {"B"};
  if (summary) closed.push_back("");
  closed.insert(closed.end(), {"C", "d"});
  if (summary) closed.push_back("");
  EXPECT_EQ(ShownNames(grid), closed);
  ExpectMarksMatchRows(grid, keptHidden);

  // Open again: the program's and the filter's row stays hidden; the row of a node inside the group comes
  // with the whole subtree, its node marked open, but for a node whose rows reach past the group's last shown
  // row, which keeps its mark and its rows.
  toggleHeader(false);
  ASSERT_FALSE(grid->IsNodeContracted(1));
  const bool nodeReachesPast = way == HiddenBy::ContractedNode && hidden == 3;
  std::vector<std::string> open = {"B"};
  for (int row = 1; row <= 3; ++row) {
    const std::string& name = kRowNamesOverHiddenRows[static_cast<std::size_t>(row - 1)];
    if (keptHidden.count(name) == 0 && !(nodeReachesPast && row == hidden)) open.push_back(name);
  }
  if (summary) open.push_back("");
  open.insert(open.end(), {"C", "d"});
  if (summary) open.push_back("");
  EXPECT_EQ(ShownNames(grid), open);
  ExpectMarksMatchRows(grid, keptHidden);

  grid->UnGroup();
  EXPECT_EQ(grid->ColCount(), 4);
  EXPECT_EQ(grid->RowCount() + grid->NumHiddenRows(), 5);
  ExpectMarksMatchRows(grid, keptHidden);
  // Every way undone: every row back in its place with its values.
  switch (way) {
    case HiddenBy::Program: grid->UnhideRows(1, 4); break;
    case HiddenBy::Filter: grid->SetFilterActive(false); break;
    case HiddenBy::ContractedNode: grid->ExpandAllNodes(); break;
  }
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  // Every row's level as before the grouping: the program's node counts in its two rows, no header in any.
  const int nodeRow = way == HiddenBy::ContractedNode ? hidden - 1 : -1;
  for (int row = 1; row <= 4 && row < grid->RowCount(); ++row) {
    EXPECT_EQ(NodeLevelOf(grid, row), row == nodeRow || row == nodeRow + 1 ? 1 : 0) << row;
    EXPECT_EQ(grid->GetRawCellText(1, row), kRowNamesOverHiddenRows[static_cast<std::size_t>(row - 1)]) << row;
    EXPECT_EQ(grid->GetRawCellText(2, row), kGroups[static_cast<std::size_t>(row - 1)]) << row;
    EXPECT_EQ(grid->GetRawCellText(3, row), "n" + kRowNamesOverHiddenRows[static_cast<std::size_t>(row - 1)]) << row;
  }
  grid->SetVisible(false);
}

TEST_F(GroupOverHiddenRowsTest, AGroupHeaderCoversTheRowsHiddenInItsGroupThroughContractExpandAndUnGroup) {
  const HiddenBy hiddenWays[] = {HiddenBy::Program, HiddenBy::Filter, HiddenBy::ContractedNode};
  const Toggle toggles[] = {Toggle::Program, Toggle::GlyphClick, Toggle::ArrowKeys};
  // The hidden row: inside its group, and its group's last.
  const int hiddenRows[] = {2, 3};
  for (const HiddenBy way : hiddenWays) {
    for (const Toggle toggle : toggles) {
      for (const int hidden : hiddenRows) {
        for (const bool summary : {false, true}) CheckGroupOverHiddenRow(*this, way, toggle, hidden, summary);
      }
    }
  }
}

// A row hidden inside a group, before the grouping or while grouped, counts the group's header in its level as
// the group's shown rows do: shown again while grouped it stands one level in, and once ungrouped it is back at
// the level it had, whichever of the two comes first.
TEST_F(GroupOverHiddenRowsTest, ARowHiddenInsideAGroupTakesTheHeadersLevelAndGivesItBack) {
  for (const HiddenBy way : {HiddenBy::Program, HiddenBy::Filter}) {
    for (const bool hiddenBeforeGrouping : {true, false}) {
      for (const bool shownWhileGrouped : {true, false}) {
        SCOPED_TRACE(std::string(HiddenByName(way)) +
                     (hiddenBeforeGrouping ? ", hidden before grouping" : ", hidden while grouped") +
                     (shownWhileGrouped ? ", shown while grouped" : ", shown after ungrouping"));
        auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 280});
        grid->SetColCount(3);
        grid->SetRowCount(5);
        for (int row = 1; row <= 4; ++row) {
          grid->SetCells(1, row, kRowNamesOverHiddenRows[static_cast<std::size_t>(row - 1)]);
          grid->SetCells(2, row, kGroups[static_cast<std::size_t>(row - 1)]);
        }
        // Row h, the second of group B.
        const auto hide = [&] {
          if (way == HiddenBy::Program) {
            grid->HideRows(grid->RealRowIndex(2), grid->RealRowIndex(2));
            return;
          }
          TFilterData* condition = grid->Filter()->Add();
          condition->Condition = "*";
          condition->Column = 1;
          grid->OnCustomFilter = [grid](fw::TObject*, int row, bool& accept) { accept = grid->Cells(1, row) != "h"; };
          grid->SetFilterActive(true);
        };
        const auto show = [&] {
          if (way == HiddenBy::Program) {
            grid->UnhideRows(0, grid->RowCount() + grid->NumHiddenRows());
          } else {
            grid->SetFilterActive(false);
          }
        };
        if (hiddenBeforeGrouping) hide();
        grid->Group(2);
        ASSERT_EQ(grid->GetRawCellText(1, 1), "B");
        if (!hiddenBeforeGrouping) hide();
        ASSERT_EQ(grid->NumHiddenRows(), 1);
        if (shownWhileGrouped) {
          show();
          ASSERT_EQ(grid->GetRawCellText(1, 3), "h");
          EXPECT_EQ(NodeLevelOf(grid, 3), NodeLevelOf(grid, 2));
          EXPECT_EQ(NodeLevelOf(grid, 3), 1);
          EXPECT_EQ(grid->ParentNodeRow(3), 1);
        }
        grid->UnGroup();
        if (!shownWhileGrouped) show();
        ASSERT_EQ(grid->NumHiddenRows(), 0);
        ASSERT_EQ(ShownNames(grid), kRowNamesOverHiddenRows);
        for (int row = 1; row <= 4; ++row) EXPECT_EQ(NodeLevelOf(grid, row), 0) << row;
        grid->SetVisible(false);
      }
    }
  }
}

// A program's node over a row the program hid counts it among the span's real rows: the row after the span
// is in no node (its level, its parent), a click on the open node selects its shown rows only, its contraction
// and opening leave the program's row hidden, and its removal takes its level off its rows.
TEST_F(GroupOverHiddenRowsTest, AProgramsNodeOverAHiddenRowEndsWithItsSpansRealRows) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 280});
  grid->SetColCount(3);
  grid->SetRowCount(7);
  for (int row = 0; row < 7; ++row) grid->SetCells(1, row, "r" + std::to_string(row));
  grid->MouseActions()->SetPreciseNodeClick(false);
  grid->Grouping()->AutoSelectGroup = true;
  grid->HideRows(2, 2);
  grid->AddNode(1, 3);
  const auto level = [grid](int row) { return grid->RowNodeLevel(TDisplRow{row}); };
  ASSERT_EQ(ShownNames(grid), (std::vector<std::string>{"r1", "r3", "r4", "r5", "r6"}));
  EXPECT_EQ(level(1), 1);
  EXPECT_EQ(level(2), 1);
  EXPECT_EQ(level(3), 0);
  EXPECT_EQ(grid->ParentNodeRow(2), 1);
  EXPECT_EQ(grid->ParentNodeRow(3), -1);

  const fw::TPoint p = Mid(grid, 1, 1);
  Click(grid, p.X, p.Y);
  EXPECT_EQ(grid->Selection().Top, 1);
  EXPECT_EQ(grid->Selection().Bottom, 2);

  grid->ContractNode(1);
  EXPECT_EQ(ShownNames(grid), (std::vector<std::string>{"r1", "r4", "r5", "r6"}));
  grid->ExpandNode(1);
  EXPECT_EQ(ShownNames(grid), (std::vector<std::string>{"r1", "r3", "r4", "r5", "r6"}));
  EXPECT_TRUE(grid->IsHiddenRow(2));

  grid->RemoveNode(1);
  for (int row = 0; row < grid->RowCount(); ++row) EXPECT_EQ(level(row), 0) << grid->GetRawCellText(1, row);
  grid->UnhideRows(2, 2);
  EXPECT_EQ(ShownNames(grid), (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5", "r6"}));
}

}  // namespace
}  // namespace ui::testing
