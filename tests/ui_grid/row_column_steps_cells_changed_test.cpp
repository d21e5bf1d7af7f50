// A program's step on rows or columns tells OnCellsChanged once, over the smallest rectangle (store columns, rows
// of the grid) of the cells whose text then differs from the text they held as the step began, or not at all when
// no text differs: a cell the step took out of the grid counts where it held something, a cell it brought in
// where it holds something. An edit open as the step begins is told first, by its own event for its cell. The
// oracle is every cell's text, the hidden columns' too, copied before and after the step and compared here.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui_grid/differing_texts.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// The grid as the step finds it: 6 columns by 7 rows, one fixed row and column unless the state says otherwise.
struct GridState {
  const char* name;
  std::function<void(TVxStringGrid&)> fill;
  bool editOpen = false;  // a text editor open on (3, 4), a character typed
};

void FillEvery(TVxStringGrid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      grid.SetCells(col, row, "c" + std::to_string(col) + "r" + std::to_string(row));
    }
  }
}

// Every row holds the same texts: a step that moves rows leaves most cells' texts as they were.
void FillAlike(TVxStringGrid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, row, "c" + std::to_string(col));
  }
}

// Most cells empty: a step moves empty cells onto empty ones, which is no change.
void FillFew(TVxStringGrid& grid) {
  grid.SetCells(1, 0, "head");
  grid.SetCells(3, 4, "x");
  grid.SetCells(4, 5, "y");
}

std::vector<GridState> States() {
  return {
      {"every cell filled", FillEvery},
      {"a few cells filled", FillFew},
      {"every cell empty", [](TVxStringGrid&) {}},
      {"two fixed rows, every cell filled",
       [](TVxStringGrid& g) {
         g.SetFixedRows(2);
         FillEvery(g);
       }},
      {"a hidden column, every cell filled",
       [](TVxStringGrid& g) {
         FillEvery(g);
         g.HideColumn(2);
       }},
      {"a merged area over (2, 2)-(3, 4), a few cells filled",
       [](TVxStringGrid& g) {
         FillFew(g);
         g.SetCells(2, 2, "area");
         g.MergeCells(2, 2, 2, 3);
       }},
      {"every row alike", FillAlike},
      {"the group count shown, every cell filled",
       [](TVxStringGrid& g) {
         g.Grouping()->ShowGroupCount = true;
         FillEvery(g);
       }},
      {"texts kept past the last row and column, every cell filled",
       [](TVxStringGrid& g) {
         g.SetColCount(8);
         g.SetRowCount(9);
         FillEvery(g);
         g.SetColCount(6);
         g.SetRowCount(7);
       }},
      {"an edit open on (3, 4), a few cells filled", FillFew, true},
      {"an edit open on (3, 4), every cell filled", FillEvery, true},
  };
}

struct RowColumnStep {
  const char* name;
  std::function<void(TVxStringGrid&)> step;
  std::function<void(TVxStringGrid&)> before = [](TVxStringGrid&) {};
};

std::vector<RowColumnStep> RowColumnSteps() {
  return {
      {"InsertRows inside", [](TVxStringGrid& g) { g.InsertRows(3, 2); }},
      {"InsertRows after the last row", [](TVxStringGrid& g) { g.InsertRows(g.RowCount(), 1); }},
      {"RemoveRows inside", [](TVxStringGrid& g) { g.RemoveRows(3, 2); }},
      {"RemoveRows of the last row", [](TVxStringGrid& g) { g.RemoveRows(g.RowCount() - 1, 1); }},
      {"RemoveRowsEx", [](TVxStringGrid& g) { g.RemoveRowsEx(3, 1); }},
      {"RemoveRowsShift", [](TVxStringGrid& g) { g.RemoveRowsShift(3, 1); }},
      {"RemoveSelectedRows", [](TVxStringGrid& g) { g.RemoveSelectedRows(); },
       [](TVxStringGrid& g) {
         g.SetSelection(fw::TGridRect{1, 3, 2, 4});
       }},
      {"InsertCols inside", [](TVxStringGrid& g) { g.InsertCols(2, 1); }},
      {"RemoveCols inside", [](TVxStringGrid& g) { g.RemoveCols(1, 1); }},
      {"RemoveCols of the last column", [](TVxStringGrid& g) { g.RemoveCols(g.GetColCountEx() - 1, 1); }},
      {"HideRows", [](TVxStringGrid& g) { g.HideRows(3, 4); }},
      {"UnhideRows", [](TVxStringGrid& g) { g.UnhideRows(3, 4); }, [](TVxStringGrid& g) { g.HideRows(3, 4); }},
      {"Group", [](TVxStringGrid& g) { g.Group(3); }},
      {"UnGroup", [](TVxStringGrid& g) { g.UnGroup(); }, [](TVxStringGrid& g) { g.Group(3); }},
  };
}

using RowColumnStepsCellsChangedTest = EditingGridTest;

TEST_F(RowColumnStepsCellsChangedTest, EveryStepTellsTheCellsWhoseTextDiffersOnce) {
  for (const GridState& state : States()) {
    for (const RowColumnStep& step : RowColumnSteps()) {
      SCOPED_TRACE(std::string(step.name) + ", " + state.name);
      auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
      grid->SetColCount(6);
      grid->SetRowCount(7);
      grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
      grid->SortSettings()->AutoSortForGrouping = false;
      grid->SetFocus();
      state.fill(*grid);
      step.before(*grid);
      std::vector<std::string> expected;
      if (state.editOpen) {
        grid->MoveToCell(3, 4);
        Key(VK_F2);
        Key('Z');
        ASSERT_TRUE(grid->Editing());
        // The edit tells its own cell as it closes, before the step moves anything.
        expected.push_back(RectNamed(fw::TRect{3, 4, 3, 4}));
      }
      std::vector<std::string> told;
      grid->OnCellsChanged = [&told](fw::TObject*, const fw::TRect& cells) { told.push_back(RectNamed(cells)); };
      const GridTexts before = AllTexts(grid);
      step.step(*grid);
      const std::vector<std::string> differing = BoxOfDiffering(before, AllTexts(grid));
      expected.insert(expected.end(), differing.begin(), differing.end());
      EXPECT_EQ(told, expected);
      grid->OnCellsChanged = nullptr;
      grid->Free();
    }
  }
}

// Clearing cells tells the cells it emptied, the same way: clearing cells that held nothing is no change, and a row
// the user appends (Down on the last row), which the grid clears as it puts it in, tells nothing.
TEST_F(RowColumnStepsCellsChangedTest, ClearingTellsTheCellsItEmptiedOnce) {
  const std::vector<RowColumnStep> clearing = {
      {"ClearRows", [](TVxStringGrid& g) { g.ClearRows(3, 2); }},
      {"ClearCols", [](TVxStringGrid& g) { g.ClearCols(2, 2); }},
      {"ClearRect", [](TVxStringGrid& g) { g.ClearRect(1, 1, 4, 5); }},
      {"ClearSelection", [](TVxStringGrid& g) { g.ClearSelection(); },
       [](TVxStringGrid& g) { g.SetSelection(fw::TGridRect{2, 3, 4, 5}); }},
      {"ClearAll", [](TVxStringGrid& g) { g.ClearAll(); }},
      {"Down on the last row appending one",
       [this](TVxStringGrid& g) {
         g.Navigation()->SetAppendOnArrowDown(true);
         g.MoveToCell(1, g.RowCount() - 1);
         const int rows = g.RowCount();
         Key(VK_DOWN);
         EXPECT_EQ(g.RowCount(), rows + 1) << "no row appended";
       }},
  };
  for (const GridState& state : States()) {
    if (state.editOpen) continue;
    for (const RowColumnStep& step : clearing) {
      SCOPED_TRACE(std::string(step.name) + ", " + state.name);
      auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
      grid->SetColCount(6);
      grid->SetRowCount(7);
      grid->SetFocus();
      state.fill(*grid);
      step.before(*grid);
      std::vector<std::string> told;
      grid->OnCellsChanged = [&told](fw::TObject*, const fw::TRect& cells) { told.push_back(RectNamed(cells)); };
      const GridTexts before = AllTexts(grid);
      step.step(*grid);
      EXPECT_EQ(told, BoxOfDiffering(before, AllTexts(grid)));
      grid->OnCellsChanged = nullptr;
      grid->Free();
    }
  }
}

}  // namespace
}  // namespace ui::testing
