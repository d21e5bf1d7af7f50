// Rows hidden in every way the grid hides them keep their places through every operation that adds, removes
// or moves rows: after the operation everything is shown again and each row must stand where a plain list of
// the rows says. A hidden row stays with the shown row above it: rows put in at a shown row go in front of it
// (behind the hidden rows of the row above), and a moved row takes the hidden rows after it along.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr int kKeyCol = 1;
constexpr int kGroupCol = 2;
constexpr int kFilterCol = 3;
constexpr int kNormalRows = 10;

// The rows in real order, each as its texts "key/group/filter", and which of them are hidden.
struct PlainRows {
  std::vector<std::string> rows;
  std::set<std::string> hidden;

  bool Shown(std::size_t i) const { return hidden.count(rows[i]) == 0; }
  // The place in the list of the shown row at a display row; the end past the last one.
  std::size_t PlaceOf(int displayRow) const {
    int seen = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (Shown(i) && seen++ == displayRow) return i;
    }
    return rows.size();
  }
  void Insert(int displayRow, int count, const std::string& row = "//") {
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(PlaceOf(displayRow)), static_cast<std::size_t>(count), row);
  }
  // The shown row at a display row goes out of view (a node contracted over it).
  void Hide(int displayRow) { hidden.insert(rows[PlaceOf(displayRow)]); }
  void Remove(int displayRow, int count) {
    for (int k = 0; k < count; ++k) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(PlaceOf(displayRow)));
  }
  // The row with the hidden rows after it goes in front of the shown row that follows it at its new place.
  void Move(int from, int to) {
    const std::size_t first = PlaceOf(from);
    const std::size_t end = PlaceOf(from + 1);
    std::vector<std::string> block(rows.begin() + static_cast<std::ptrdiff_t>(first),
                                   rows.begin() + static_cast<std::ptrdiff_t>(end));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(end));
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(PlaceOf(to)), block.begin(), block.end());
  }
};

class HiddenRowsThroughRowOperationsTest : public GridUnitTest {
 protected:
  void SetUp() override {
    GridUnitTest::SetUp();
    Form()->SetBounds(-3000, -3000, 600, 500);
    Form()->Show();
  }

  // A header row and rows K1 .. K10: groups g1 (K1 .. K3), g2 (K4 .. K6), g3 (K7 .. K10); the filter column
  // holds x for K4 and K5 and a for the others.
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 420, 420});
    grid->SetColCount(4);
    grid->SetRowCount(kNormalRows + 1);
    grid->SetDefaultRowHeight(20);
    grid->SetCells(kKeyCol, 0, "key");
    grid->SetCells(kGroupCol, 0, "group");
    grid->SetCells(kFilterCol, 0, "filter");
    for (int n = 1; n <= kNormalRows; ++n) {
      grid->SetCells(kKeyCol, n, "K" + std::to_string(n));
      grid->SetCells(kGroupCol, n, "g" + std::to_string(n <= 3 ? 1 : n <= 6 ? 2 : 3));
      grid->SetCells(kFilterCol, n, (n == 4 || n == 5 ? "x" : "a") + std::to_string(n));
    }
    grid->SortSettings()->AutoSortForGrouping = false;
    grid->Navigation()->SetAllowInsertRow(true);
    grid->Navigation()->SetAllowDeleteRow(true);
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->Navigation()->SetClipboardPasteAction(paInsert);
    // Row sizing on: with nodes, a press in the first column moves a row only then.
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing, fw::goRowMoving, fw::goRowSizing});
    grid->SetFocus();
    ProcessMessages();
    return grid;
  }

  static std::vector<std::string> Rows(TVxStringGrid* grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid->RowCount(); ++row) {
      rows.push_back(grid->Cells(kKeyCol, row) + "/" + grid->Cells(kGroupCol, row) + "/" +
                     grid->Cells(kFilterCol, row));
    }
    return rows;
  }

  // Everything the grid hides comes back as a program brings it back: the filter off and every node expanded
  // show what they hid (nothing stays hidden for good, no hide level stays open), then the rows a program hid
  // block by block, and every column.
  static void ShowEverything(TVxStringGrid* grid, bool programHidRows) {
    grid->SetFilterActive(false);
    grid->ExpandAllNodes();
    EXPECT_EQ(grid->HideLevel(), 0) << "a hide level stays open";
    if (!programHidRows) {
      EXPECT_EQ(grid->NumHiddenRows(), 0) << "rows stay hidden with nothing left to show them";
    }
    for (int guard = 0; grid->NumHiddenRows() > 0 && guard < 50; ++guard) {
      std::vector<int> indices;
      for (int i = 0; i < HookGrid::ModelOf(*grid).HiddenRows().Count(); ++i)
        indices.push_back(HookGrid::ModelOf(*grid).HiddenRows().Item(i)->Idx());
      std::sort(indices.begin(), indices.end());
      int last = indices.front();
      for (std::size_t k = 1; k < indices.size() && indices[k] == last + 1; ++k) last = indices[k];
      grid->UnhideRows(indices.front(), last);
    }
    grid->UnHideColumnsAll();
  }

  // Every node the grid has covers the rows of its span and counts in their levels, and the grid counts it.
  static void ExpectSoundNodes(TVxStringGrid* grid) {
    int nodes = 0;
    std::vector<int> levels(static_cast<std::size_t>(grid->RowCount()), 0);
    for (int row = 0; row < grid->RowCount(); ++row) {
      if (!grid->RowIsNode(row)) continue;
      ++nodes;
      for (int r = row; r < row + grid->NodeSpanOf(row) && r < grid->RowCount(); ++r)
        ++levels[static_cast<std::size_t>(r)];
    }
    EXPECT_EQ(grid->NodeCount(), nodes);
    for (int row = 0; row < grid->RowCount(); ++row) {
      const int level = grid->RowNodeLevel(TDisplRow{row});
      EXPECT_EQ(level, levels[static_cast<std::size_t>(row)]) << "the level of row " << row;
    }
  }

  // A node over the shown row at a display row and the shown row after it, contracted.
  static void ContractedNodeAt(TVxStringGrid* grid, int row) {
    grid->AddNode(grid->RealRowIndex(row), 2);
    grid->ContractNode(grid->RealRowIndex(row));
  }

  static void Key(TVxStringGrid* grid, WORD key) {
    SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }

  // The user drags a row by its fixed cell onto another row.
  static void DragRow(TVxStringGrid* grid, int from, int to) {
    const fw::TPoint start = Mid(grid, 0, from);
    const fw::TPoint end = Mid(grid, 0, to);
    Press(grid, start.X, start.Y);
    Move(grid, start.X, start.Y + (end.Y > start.Y ? 4 : -4), MK_LBUTTON);
    Move(grid, end.X, end.Y, MK_LBUTTON);
    Release(grid, end.X, end.Y);
  }
};

TEST_F(HiddenRowsThroughRowOperationsTest, EveryRowOperationKeepsEveryKindOfHiddenRowInPlace) {
  struct Hiding {
    const char* name;
    std::set<std::string> hidden;  // the rows it hides, as their texts
    std::function<void(TVxStringGrid*)> apply;
    bool programHidRows = false;  // rows only a program shows again
  };
  const std::set<std::string> k4k5 = {"K4/g2/x4", "K5/g2/x5"};
  const std::vector<Hiding> hidings = {
      {"rows a program hid", k4k5, [](TVxStringGrid* g) { g->HideRows(4, 5); }, true},
      {"a contracted node", k4k5,
       [](TVxStringGrid* g) {
         g->AddNode(3, 3);
         g->ContractNode(3);
       }},
      {"every node contracted at once", k4k5,
       [](TVxStringGrid* g) {
         g->AddNode(3, 3);
         g->ContractAllNodes();
       }},
      {"a filter", k4k5,
       [](TVxStringGrid* g) {
         TFilterData* condition = g->Filter()->Add();
         condition->Column = kFilterCol;
         condition->Condition = "a*";
         g->SetFilterActive(true);
       }},
      {"a hidden column", {}, [](TVxStringGrid* g) { g->HideColumn(kFilterCol); }},
  };

  struct Operation {
    const char* name;
    std::function<void(TVxStringGrid*)> run;
    std::function<void(PlainRows&)> expect;
  };
  const auto select = [](TVxStringGrid* g, int col, int row) {
    g->SetSelection(fw::TGridRect{col, row, col, row});
  };
  const std::vector<Operation> operations = {
      {"InsertRows in front of a row with hidden rows after it", [](TVxStringGrid* g) { g->InsertRows(3, 1); },
       [](PlainRows& p) { p.Insert(3, 1); }},
      {"InsertRows in front of the row after hidden rows", [](TVxStringGrid* g) { g->InsertRows(4, 2); },
       [](PlainRows& p) { p.Insert(4, 2); }},
      {"MoveRow down past hidden rows", [](TVxStringGrid* g) { g->MoveRow(2, 6); }, [](PlainRows& p) { p.Move(2, 6); }},
      {"MoveRow up past hidden rows", [](TVxStringGrid* g) { g->MoveRow(6, 2); }, [](PlainRows& p) { p.Move(6, 2); }},
      {"MoveRow of the row the hidden rows follow", [](TVxStringGrid* g) { g->MoveRow(3, 5); },
       [](PlainRows& p) { p.Move(3, 5); }},
      {"RemoveRows above hidden rows", [](TVxStringGrid* g) { g->RemoveRows(2, 1); },
       [](PlainRows& p) { p.Remove(2, 1); }},
      {"RemoveRowsEx of rows around hidden rows", [](TVxStringGrid* g) { g->RemoveRowsEx(3, 2); },
       [](PlainRows& p) { p.Remove(3, 2); }},
      {"RemoveRowsShift of rows around hidden rows", [](TVxStringGrid* g) { g->RemoveRowsShift(3, 2); },
       [](PlainRows& p) { p.Remove(3, 2); }},
      {"a drag of a row's fixed cell down", [](TVxStringGrid* g) { DragRow(g, 2, 6); },
       [](PlainRows& p) { p.Move(2, 6); }},
      {"a drag of a row's fixed cell up", [](TVxStringGrid* g) { DragRow(g, 7, 2); },
       [](PlainRows& p) { p.Move(7, 2); }},
      {"the Insert key above hidden rows",
       [select](TVxStringGrid* g) {
         select(g, kKeyCol, 2);
         Key(g, VK_INSERT);
       },
       [](PlainRows& p) { p.Insert(2, 1); }},
      {"the Insert key on the row after hidden rows",
       [select](TVxStringGrid* g) {
         select(g, kKeyCol, 4);
         Key(g, VK_INSERT);
       },
       [](PlainRows& p) { p.Insert(4, 1); }},
      {"the Delete key below hidden rows",
       [select](TVxStringGrid* g) {
         select(g, kKeyCol, 4);
         Key(g, VK_DELETE);
       },
       [](PlainRows& p) { p.Remove(4, 1); }},
      {"a paste that inserts a row",
       [select](TVxStringGrid* g) {
         fw::Clipboard()->SetAsText("P");
         select(g, kKeyCol, 3);
         PressWithControl(g, 'V');
       },
       [](PlainRows& p) { p.Insert(3, 1, "P//"); }},
      {"RemoveRows of the row the hidden rows follow", [](TVxStringGrid* g) { g->RemoveRows(3, 1); },
       [](PlainRows& p) { p.Remove(3, 1); }},
      {"the Delete key on the row the hidden rows follow",
       [select](TVxStringGrid* g) {
         select(g, kKeyCol, 3);
         Key(g, VK_DELETE);
       },
       [](PlainRows& p) { p.Remove(3, 1); }},
      {"RemoveRows of a contracted node's row",
       [](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         g->RemoveRows(6, 1);
       },
       [](PlainRows& p) { p.Remove(6, 1); }},
      {"RemoveRowsEx of a contracted node's row and the row after",
       [](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         g->RemoveRowsEx(6, 2);
       },
       [](PlainRows& p) {
         p.Hide(7);
         p.Remove(6, 2);
       }},
      {"RemoveRowsShift of a contracted node's row",
       [](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         g->RemoveRowsShift(6, 1);
       },
       [](PlainRows& p) { p.Remove(6, 1); }},
      {"the Delete key on a contracted node's row",
       [select](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         select(g, kKeyCol, 6);
         Key(g, VK_DELETE);
       },
       [](PlainRows& p) { p.Remove(6, 1); }},
      {"RemoveNode of a contracted node",
       [](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         g->RemoveNode(g->RealRowIndex(6));
       },
       [](PlainRows&) {}},
      {"MoveRow of a contracted node's row",
       [](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         g->MoveRow(6, 2);
       },
       [](PlainRows& p) {
         p.Hide(7);
         p.Move(6, 2);
       }},
      {"InsertRows under a contracted node's row",
       [](TVxStringGrid* g) {
         ContractedNodeAt(g, 6);
         g->InsertRows(7, 1);
       },
       [](PlainRows& p) {
         p.Hide(7);
         p.Insert(7, 1);
       }},
      {"a node contracted with every other",
       [](TVxStringGrid* g) {
         g->AddNode(g->RealRowIndex(6), 2);
         g->ContractAllNodes();
       },
       [](PlainRows& p) { p.Hide(7); }},
      {"every node contracted and expanded",
       [](TVxStringGrid* g) {
         g->ContractAllNodes();
         g->ExpandAllNodes();
       },
       [](PlainRows&) {}},
      {"grouping and ungrouping",
       [](TVxStringGrid* g) {
         g->Group(kGroupCol);
         g->UnGroup();
       },
       [](PlainRows&) {}},
      {"a filter switched on and off",
       [](TVxStringGrid* g) {
         const bool wasActive = g->FilterActive();
         g->SetFilterActive(false);
         TFilterData* condition = g->Filter()->AddCondition();
         condition->Column = kGroupCol;
         condition->Condition = "g1*";
         g->SetFilterActive(true);
         g->SetFilterActive(false);
         g->Filter()->RemoveColumnConditions(kGroupCol);
         g->SetFilterActive(wasActive);
       },
       [](PlainRows&) {}},
  };

  for (const Hiding& hiding : hidings) {
    for (const Operation& operation : operations) {
      SCOPED_TRACE(std::string(operation.name) + " with " + hiding.name);
      TVxStringGrid* grid = MakeGrid();
      PlainRows expected{Rows(grid), hiding.hidden};
      hiding.apply(grid);
      ASSERT_EQ(grid->RowCount(), kNormalRows + 1 - static_cast<int>(hiding.hidden.size()));
      operation.run(grid);
      ProcessMessages();
      operation.expect(expected);
      ShowEverything(grid, hiding.programHidRows);
      EXPECT_EQ(grid->NumHiddenRows(), 0);
      EXPECT_EQ(Rows(grid), expected.rows);
      ExpectSoundNodes(grid);
      grid->Free();
    }
  }
}

// Down on the last row appends a row; under a column preview footer the row goes in above the last row, which
// moves down and takes the rows hidden behind it along.
TEST_F(HiddenRowsThroughRowOperationsTest, ARowAppendedUnderAFooterLeavesTheRowsHiddenBehindTheLastOne) {
  TVxStringGrid* grid = MakeGrid();
  grid->Navigation()->SetAppendOnArrowDown(true);
  grid->FloatingFooter()->SetFooterStyle(fsColumnPreview);
  grid->FloatingFooter()->SetVisible(true);
  PlainRows expected{Rows(grid), {"K9/g3/a9", "K10/g3/a10"}};
  grid->HideRows(9, 10);
  const int lastRow = grid->RowCount() - 1;
  grid->SetSelection(fw::TGridRect{kKeyCol, lastRow - 1, kKeyCol, lastRow - 1});
  Key(grid, VK_DOWN);
  ProcessMessages();
  ASSERT_EQ(grid->RowCount(), lastRow + 2) << "a row was appended";
  expected.Insert(lastRow, 1);
  ShowEverything(grid, true);
  EXPECT_EQ(Rows(grid), expected.rows);
}

}  // namespace
}  // namespace ui::testing
