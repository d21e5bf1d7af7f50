// A value typed into a cell waits for its check: the program closed its editor and the check raised. The program
// then shows, hides, moves, inserts or removes columns, or moves, exchanges, sorts, inserts, removes, groups, hides
// or shows rows, shows everything, or adds rows above the footer row its row became. The value
// stays the typed cell's: checked (by the step itself, Enter, a click on another cell, Escape, a program's step) the
// check and the change name the cell typed in, wherever the step took it, and that cell holds the text. A step that
// may take the cell away checks the value first; where that check raises too and the step goes on, a cell the step
// removed takes the value with it, and one it moved keeps it. An edit opened after the step on the current cell,
// another cell now, stores into the cell where it opened, once the waiting value was told.
// The oracle is the same steps done with the typed text already in its cell and no edit. The same steps find the
// edit in other states too (its editor open, its value accepted, its value refused and the edit cancelled): the
// value before the edit goes back only into the cell it was read from, wherever the step took that cell.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr int kWaitingTypedCol = 3;  // the real column typed in, before the step
constexpr int kWaitingRow = 2;

// A step of the program's on the columns before the typed cell (or on the rows), what it needs set up first, the
// real cell the check names (the typed cell's place once the step is done, or before it where the step checks the
// value itself), and whether it does: the current cell following its moved column is a move, which checks the
// value; rows inserted, removed, grouped or hidden and columns removed end the edit before they change. Where the
// check the step makes raises and the step goes on all the same, the value waits on; a step that removed its cell
// leaves nothing to tell.
struct WaitingColumnStep {
  const char* name;
  std::function<void(TVxStringGrid&)> before;
  std::function<void(TVxStringGrid&)> step;
  int toldCol;
  int toldRow;
  bool checksTheValue;
  bool checkRaisesInStep = false;
  bool cellGoes = false;
};

std::vector<WaitingColumnStep> WaitingColumnSteps() {
  const auto nothing = [](TVxStringGrid&) {};
  return {
      {"a hidden column before it shown", [](TVxStringGrid& g) { g.HideColumn(1); },
       [](TVxStringGrid& g) { g.UnHideColumn(1); }, kWaitingTypedCol, kWaitingRow, false},
      {"a column before it hidden", nothing, [](TVxStringGrid& g) { g.HideColumn(1); }, kWaitingTypedCol, kWaitingRow,
       false},
      // No editor opens on a hidden column: the value is checked where it is, and a refusal could only keep the text
      // the cell held.
      {"its own column hidden", nothing, [](TVxStringGrid& g) { g.HideColumn(kWaitingTypedCol); }, kWaitingTypedCol,
       kWaitingRow, false},
      {"a column before it moved after it", nothing, [](TVxStringGrid& g) { g.MoveColumn(1, 4); }, kWaitingTypedCol - 1,
       kWaitingRow, true},
      {"a column inserted before it", nothing, [](TVxStringGrid& g) { g.InsertCols(1, 1); }, kWaitingTypedCol + 1,
       kWaitingRow, false},
      // The current cell stays at its shown place, where the inserted column comes.
      {"a column inserted just before it, a column before that hidden", [](TVxStringGrid& g) { g.HideColumn(1); },
       [](TVxStringGrid& g) { g.InsertCols(kWaitingTypedCol, 1); }, kWaitingTypedCol + 1, kWaitingRow, false},
      {"its row moved down", nothing, [](TVxStringGrid& g) { g.MoveRow(kWaitingRow, 4); }, kWaitingTypedCol, 4, false},
      // Its row made the last, the footer's row, which goes down with the rows the program adds.
      {"its row the floating footer's, rows added",
       nothing,
       [](TVxStringGrid& g) {
         g.SetRowCount(kWaitingRow + 1);
         g.FloatingFooter()->SetVisible(true);
         g.SetRowCount(6);
       },
       kWaitingTypedCol, 5, false},
      {"its row a fixed footer row, rows added",
       nothing,
       [](TVxStringGrid& g) {
         g.SetRowCount(kWaitingRow + 1);
         g.SetFixedFooters(1);
         for (int k = 0; k < 3; ++k) g.AddRow();
       },
       kWaitingTypedCol, 5, false},
      {"rows inserted above it", nothing, [](TVxStringGrid& g) { g.InsertRows(1, 2); }, kWaitingTypedCol, kWaitingRow,
       true},
      {"a row above it removed", nothing, [](TVxStringGrid& g) { g.RemoveRows(1, 1); }, kWaitingTypedCol, kWaitingRow,
       true},
      {"a row above it removed by RemoveRowsEx", nothing, [](TVxStringGrid& g) { g.RemoveRowsEx(1, 1); },
       kWaitingTypedCol, kWaitingRow, true},
      {"a row above it removed, the check raising", nothing, [](TVxStringGrid& g) { g.RemoveRows(1, 1); },
       kWaitingTypedCol, kWaitingRow - 1, false, true},
      {"a row above it removed by RemoveRowsEx, the check raising", nothing,
       [](TVxStringGrid& g) { g.RemoveRowsEx(1, 1); }, kWaitingTypedCol, kWaitingRow - 1, false, true},
      {"its row removed, the check raising", nothing, [](TVxStringGrid& g) { g.RemoveRows(kWaitingRow, 1); },
       kWaitingTypedCol, kWaitingRow, false, true, true},
      {"its row removed by RemoveRowsEx, the check raising", nothing,
       [](TVxStringGrid& g) { g.RemoveRowsEx(kWaitingRow, 1); }, kWaitingTypedCol, kWaitingRow, false, true, true},
      {"a column before it removed", nothing, [](TVxStringGrid& g) { g.RemoveCols(1, 1); }, kWaitingTypedCol,
       kWaitingRow, true},
      {"its own column removed", nothing, [](TVxStringGrid& g) { g.RemoveCols(kWaitingTypedCol, 1); },
       kWaitingTypedCol, kWaitingRow, true},
      {"grouped by a column before it", nothing, [](TVxStringGrid& g) { g.Group(1); }, kWaitingTypedCol, kWaitingRow,
       true},
      {"ungrouped", [](TVxStringGrid& g) { g.Group(1); }, [](TVxStringGrid& g) { g.UnGroup(); }, kWaitingTypedCol,
       kWaitingRow, true},
      {"its row's node contracted", [](TVxStringGrid& g) { g.AddNode(kWaitingRow - 1, 2); },
       [](TVxStringGrid& g) { g.ContractNode(kWaitingRow - 1); }, kWaitingTypedCol, kWaitingRow, true},
      {"a row above it moved below it", nothing, [](TVxStringGrid& g) { g.MoveRow(1, 4); }, kWaitingTypedCol,
       kWaitingRow - 1, false},
      {"its row exchanged with another", nothing, [](TVxStringGrid& g) { g.SwapRows(kWaitingRow, 4); },
       kWaitingTypedCol, kWaitingRow, true},
      {"its rows sorted",
       nothing,
       [](TVxStringGrid& g) {
         g.SortSettings()->Column = 4;
         g.SortSettings()->Direction = sdDescending;
         g.QSort();
       },
       kWaitingTypedCol, kWaitingRow, true},
      {"a row above it hidden", nothing, [](TVxStringGrid& g) { g.HideRows(1, 1); }, kWaitingTypedCol,
       kWaitingRow, true},
      {"a hidden row above it shown", [](TVxStringGrid& g) { g.HideRows(1, 1); },
       [](TVxStringGrid& g) { g.UnhideRows(1, 1); }, kWaitingTypedCol, kWaitingRow, true},
      {"everything shown",
       [](TVxStringGrid& g) {
         g.HideColumn(1);
         g.HideRows(1, 1);
       },
       [](TVxStringGrid& g) {
         g.UnHideColumnsAll();
         g.UnhideRows(0, g.RowCount() + g.NumHiddenRows() - 1);
       },
       kWaitingTypedCol, kWaitingRow, true},
      {"a contracted node above it expanded",
       [](TVxStringGrid& g) {
         g.AddNode(kWaitingRow - 1, 2);
         g.ContractNode(kWaitingRow - 1);
       },
       [](TVxStringGrid& g) { g.ExpandNode(kWaitingRow - 1); }, kWaitingTypedCol, kWaitingRow, true},
  };
}

enum class CheckedBy { Enter, ClickElsewhere, Escape, ProgramStep };

const char* CheckedByName(CheckedBy by) {
  switch (by) {
    case CheckedBy::Enter: return "Enter";
    case CheckedBy::ClickElsewhere: return "a click on another cell";
    case CheckedBy::Escape: return "Escape";
    case CheckedBy::ProgramStep: return "a row hidden by the program";
  }
  return "";
}

std::string CellName(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

class WaitingValueColumnStepsTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    grid_->OnCellValidate = [this](fw::TObject*, int col, int row, std::string& value, bool& valid) {
      heard_.push_back("validate " + CellName(col, row) + " " + value);
      // The value checked is in the cell the check names: the edit's, wherever the steps took it.
      if (grid_->GetRawCellText(col, row) != value)
        checkedElsewhere_.push_back(CellName(col, row) + " holds " + grid_->GetRawCellText(col, row));
      if (raise_) throw fw::Exception("validate handler");
      valid = !refuse_;
    };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      if (cells.Left == cells.Right && cells.Top == cells.Bottom) {
        heard_.push_back("changed " + CellName(cells.Left, cells.Top) + " " +
                         grid_->GetRawCellText(cells.Left, cells.Top));
      }
    };
    App().OnException = [](fw::TObject*, fw::Exception&) {};
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
  }

  // Cells naming their real place, the step's set-up, the typed cell holding `typed` and current.
  void Reset(const WaitingColumnStep& step, const std::string& typed) {
    grid_->FloatingFooter()->SetVisible(false);
    grid_->SetFixedFooters(0);
    grid_->UnGroup();
    grid_->RemoveAllNodes();
    grid_->UnHideColumnsAll();
    grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows() - 1);
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 5; ++c) grid_->SetCells(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
    }
    step.before(*grid_);
    grid_->SetCells(kWaitingTypedCol, kWaitingRow, typed);
    grid_->MoveToCell(grid_->RealToDisplCol(kWaitingTypedCol), kWaitingRow);
    grid_->SetFocus();
    Keys().Settle();
    heard_.clear();
    checkedElsewhere_.clear();
  }

  // "9" typed over the cell, its editor closed by the program while the check raises: the value waits.
  void TypeAndLeaveWaiting(const WaitingColumnStep& step) {
    Reset(step, "c3r2");
    Keys().Type("9");
    ASSERT_TRUE(grid_->Editing());
    raise_ = true;
    try {
      grid_->HideCellEditor();
    } catch (const fw::Exception&) {
    }
    raise_ = false;
    Keys().Settle();
    ASSERT_FALSE(grid_->Editing());
    ASSERT_TRUE(grid_->EditPart().ValidatePending());
    // The close and the focus's return to the grid each asked the check, which raised: nothing was told.
    ASSERT_FALSE(heard_.empty());
    for (const std::string& heard : heard_)
      ASSERT_EQ(heard, "validate " + CellName(kWaitingTypedCol, kWaitingRow) + " 9");
    heard_.clear();
  }

  // The step, its own checks raising where it says so: the first named the typed cell before the step, any later
  // one (a move of the current cell the step made) the cell where the step took it.
  void RunStep(const WaitingColumnStep& step) {
    raise_ = step.checkRaisesInStep;
    try {
      step.step(*grid_);
    } catch (const fw::Exception&) {
    }
    raise_ = false;
    Keys().Settle();
    if (!step.checkRaisesInStep) return;
    const std::string before = "validate " + CellName(kWaitingTypedCol, kWaitingRow) + " 9";
    const std::string after = "validate " + CellName(step.toldCol, step.toldRow) + " 9";
    ASSERT_FALSE(heard_.empty());
    ASSERT_EQ(heard_.front(), before);
    for (const std::string& heard : heard_) ASSERT_TRUE(heard == before || heard == after) << heard;
    heard_.clear();
  }

  std::vector<std::string> heard_;
  std::vector<std::string> checkedElsewhere_;
  bool raise_ = false;
  bool refuse_ = false;
};

TEST_F(WaitingValueColumnStepsTest, TheWaitingValueIsCheckedAndToldInTheCellTypedIn) {
  for (const WaitingColumnStep& step : WaitingColumnSteps()) {
    for (const CheckedBy by :
         {CheckedBy::Enter, CheckedBy::ClickElsewhere, CheckedBy::Escape, CheckedBy::ProgramStep}) {
      SCOPED_TRACE(std::string(step.name) + ", then checked by " + CheckedByName(by));
      const auto programStep = [](TVxStringGrid& g) { g.HideRows(1, 1); };
      ASSERT_NO_FATAL_FAILURE(Reset(step, "9"));
      step.step(*grid_);
      if (by == CheckedBy::ProgramStep) programStep(*grid_);
      const std::vector<std::vector<std::string>> expected = Cells();

      ASSERT_NO_FATAL_FAILURE(TypeAndLeaveWaiting(step));
      ASSERT_NO_FATAL_FAILURE(RunStep(step));
      switch (by) {
        case CheckedBy::Enter:
          // Enter opens an editor: on the typed cell it goes on with the waiting value, and Enter again ends it.
          Keys().Press(VK_RETURN);
          if (grid_->Editing()) Keys().Press(VK_RETURN);
          break;
        case CheckedBy::ClickElsewhere: PostClickOnCell(1, 4); break;
        // Escape cancels what is typed into the editor Enter opened: a value that waited in its cell stays.
        case CheckedBy::Escape:
          Keys().Press(VK_RETURN);
          if (grid_->Editing()) Keys().Press(VK_ESCAPE);
          break;
        case CheckedBy::ProgramStep: programStep(*grid_);
      }
      Keys().Settle();
      const std::string typed = CellName(step.toldCol, step.toldRow);
      const std::vector<std::string> told =
          step.cellGoes ? std::vector<std::string>{}
                        : std::vector<std::string>{"validate " + typed + " 9", "changed " + typed + " 9"};
      EXPECT_EQ(heard_, told);
      EXPECT_EQ(Cells(), expected);
      EXPECT_FALSE(grid_->EditPart().ValidatePending());
    }
  }
}

// Escape on the grid while the value waits puts back, into the cell typed in, the text it held before the edit,
// or leaves the value waiting where the current cell is another one now: it never writes another cell.
TEST_F(WaitingValueColumnStepsTest, EscapeOnTheGridWritesNoCellButTheOneTypedIn) {
  for (const WaitingColumnStep& step : WaitingColumnSteps()) {
    SCOPED_TRACE(step.name);
    ASSERT_NO_FATAL_FAILURE(Reset(step, "9"));
    step.step(*grid_);
    std::vector<std::vector<std::string>> expected = Cells();

    ASSERT_NO_FATAL_FAILURE(TypeAndLeaveWaiting(step));
    ASSERT_NO_FATAL_FAILURE(RunStep(step));
    grid_->SetFocus();
    Keys().Settle();
    Keys().Press(VK_ESCAPE);
    Keys().Settle();

    // A step that checks the value itself leaves none waiting: Escape then changes nothing.
    std::vector<std::vector<std::string>> cells = Cells();
    if (!step.cellGoes && !step.checksTheValue) {
      const std::string typedCell = cells[static_cast<size_t>(step.toldRow)][static_cast<size_t>(step.toldCol)];
      EXPECT_TRUE(typedCell == "9" || typedCell == "c3r2") << typedCell;
      cells[static_cast<size_t>(step.toldRow)][static_cast<size_t>(step.toldCol)] = "9";
    }
    EXPECT_EQ(cells, expected);
  }
}

enum class EditState { Open, Waiting, Accepted, RefusedAndCancelled };

const char* EditStateName(EditState state) {
  switch (state) {
    case EditState::Open: return "its editor open";
    case EditState::Waiting: return "its value waiting for its check";
    case EditState::Accepted: return "its value accepted by Enter";
    case EditState::RefusedAndCancelled: return "its value refused by Enter, then Escape";
  }
  return "";
}

// "9" typed over "before" in the typed cell, left in each state, then the step: the check, wherever it comes, names
// the cell that holds the value it checks, once. The program's RestoreEditOriginal then puts "before" back into the
// cell typed in (where that is still the current cell) and writes no other cell, wherever the step took the
// cells.
TEST_F(WaitingValueColumnStepsTest, RestoreEditOriginalWritesNoCellButTheOneTypedIn) {
  for (const WaitingColumnStep& step : WaitingColumnSteps()) {
    for (const EditState state :
         {EditState::Open, EditState::Waiting, EditState::Accepted, EditState::RefusedAndCancelled}) {
      SCOPED_TRACE(std::string(step.name) + ", the edit with " + EditStateName(state));
      ASSERT_NO_FATAL_FAILURE(Reset(step, "before"));
      Keys().Type("9");
      ASSERT_TRUE(grid_->Editing());
      switch (state) {
        case EditState::Open: break;
        case EditState::Waiting:
          raise_ = true;
          try {
            grid_->HideCellEditor();
          } catch (const fw::Exception&) {
          }
          raise_ = false;
          Keys().Settle();
          ASSERT_TRUE(grid_->EditPart().ValidatePending());
          break;
        case EditState::Accepted: Keys().Press(VK_RETURN); break;
        case EditState::RefusedAndCancelled:
          refuse_ = true;
          Keys().Press(VK_RETURN);
          refuse_ = false;
          ASSERT_TRUE(grid_->Editing());
          Keys().Press(VK_ESCAPE);
          break;
      }
      heard_.clear();
      step.step(*grid_);
      Keys().Settle();
      // An edit the step left under way ends by Enter (the first opens an editor on a value still waiting).
      if (grid_->EditPart().ValidatePending() && !grid_->Editing()) Keys().Press(VK_RETURN);
      if (grid_->Editing()) Keys().Press(VK_RETURN);
      const auto checksOfTheValue = std::count_if(heard_.begin(), heard_.end(), [](const std::string& heard) {
        return heard.starts_with("validate ") && heard.ends_with(" 9");
      });
      const bool valueUnchecked = state == EditState::Open || state == EditState::Waiting;
      EXPECT_EQ(checksOfTheValue, valueUnchecked ? 1 : 0);
      EXPECT_EQ(checkedElsewhere_, std::vector<std::string>{});

      const std::vector<std::vector<std::string>> stepped = Cells();
      grid_->RestoreEditOriginal();
      Keys().Settle();
      const std::vector<std::vector<std::string>> restored = Cells();
      for (size_t r = 0; r < restored.size(); ++r) {
        for (size_t c = 0; c < restored[r].size(); ++c) {
          if (restored[r][c] == stepped[r][c]) continue;
          EXPECT_TRUE(stepped[r][c] == "9" && restored[r][c] == "before")
              << "RestoreEditOriginal wrote " << restored[r][c] << " over " << stepped[r][c] << " in "
              << CellName(static_cast<int>(c), static_cast<int>(r));
        }
      }
    }
  }
}

TEST_F(WaitingValueColumnStepsTest, AnEditOpenedAfterTheStepStoresIntoTheCellWhereItOpened) {
  for (const WaitingColumnStep& step : WaitingColumnSteps()) {
    SCOPED_TRACE(step.name);
    ASSERT_NO_FATAL_FAILURE(Reset(step, "9"));
    step.step(*grid_);
    const fw::TPoint opened{grid_->GetRealCol(), grid_->Row()};
    std::vector<std::vector<std::string>> expected = Cells();
    std::string& openedText = expected[static_cast<size_t>(opened.Y)][static_cast<size_t>(opened.X)];
    const std::string openedBefore = openedText;
    openedText += "x";

    ASSERT_NO_FATAL_FAILURE(TypeAndLeaveWaiting(step));
    ASSERT_NO_FATAL_FAILURE(RunStep(step));
    ASSERT_EQ(grid_->GetRealCol(), opened.X);
    Keys().Press(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    Keys().Burst({VK_END, 'X'});
    Keys().Press(VK_RETURN);
    const std::string typed = CellName(step.toldCol, step.toldRow);
    const std::string where = CellName(opened.X, opened.Y);
    // The waiting value first, where it was typed; then the new edit, where it opened. An editor opened on the typed
    // cell with the value still waiting goes on with it.
    std::vector<std::string> told;
    if (!step.cellGoes && (where != typed || step.checksTheValue))
      told.insert(told.end(), {"validate " + typed + " 9", "changed " + typed + " 9"});
    told.insert(told.end(),
                {"validate " + where + " " + openedBefore + "x", "changed " + where + " " + openedBefore + "x"});
    EXPECT_EQ(heard_, told);
    EXPECT_EQ(Cells(), expected);
  }
}

// Refused where no editor can open on it again, the value leaves the cell with the text it held, and the click that
// asked the check goes where it was meant to.
TEST_F(WaitingValueColumnStepsTest, ARefusedValueInAHiddenColumnLeavesTheTextTheCellHeld) {
  const std::vector<WaitingColumnStep> steps = WaitingColumnSteps();
  const auto found = std::find_if(steps.begin(), steps.end(), [](const WaitingColumnStep& step) {
    return std::string(step.name) == "its own column hidden";
  });
  ASSERT_NE(found, steps.end());
  const WaitingColumnStep& ownColumnHidden = *found;
  ASSERT_NO_FATAL_FAILURE(TypeAndLeaveWaiting(ownColumnHidden));
  ownColumnHidden.step(*grid_);
  refuse_ = true;
  PostClickOnCell(1, 4);
  refuse_ = false;
  EXPECT_EQ(heard_, std::vector<std::string>{"validate " + CellName(kWaitingTypedCol, kWaitingRow) + " 9"});
  EXPECT_EQ(grid_->GetRawCellText(kWaitingTypedCol, kWaitingRow), "c3r2");
  EXPECT_FALSE(grid_->Editing());
  EXPECT_FALSE(grid_->EditPart().ValidatePending());
  EXPECT_EQ(grid_->Col(), 1);
  EXPECT_EQ(grid_->Row(), 4);
}

}  // namespace
}  // namespace ui::testing
