// The program moves rows or columns while a user's editor is open on a cell: the editor closes with its value in
// its cell, and that cell goes wherever the step takes it. The user then goes on by keys and clicks: opens an
// editor again and leaves it unchanged, cancels it or types into it, or leaves the cell. The oracle is the same
// step done on the grid with the first edit's value already in its cell and no editor open: every cell must end
// as there, but for the cell a second editor changed; an editor left unchanged or cancelled changes nothing.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// A program step that moves the edited cell (or the cells around it), with what it needs set up first.
struct MovingStep {
  const char* name;
  std::function<void(TVxStringGrid&)> before;
  std::function<void(TVxStringGrid&)> step;
};

std::vector<MovingStep> MovingSteps() {
  const auto nothing = [](TVxStringGrid&) {};
  return {
      {"rows inserted at the edited row", nothing, [](TVxStringGrid& g) { g.InsertRows(3, 2); }},
      {"a row inserted below", nothing, [](TVxStringGrid& g) { g.InsertRows(4, 1); }},
      {"a row removed above", nothing, [](TVxStringGrid& g) { g.RemoveRows(1, 1); }},
      {"a column inserted before", nothing, [](TVxStringGrid& g) { g.InsertCols(1, 1); }},
      {"a column hidden before", nothing, [](TVxStringGrid& g) { g.HideColumn(1); }},
      {"a sort turning the rows round",
       [](TVxStringGrid& g) {
         g.SortSettings()->Column = 3;
         g.SortSettings()->Direction = sdDescending;
       },
       [](TVxStringGrid& g) { g.QSort(); }},
      {"grouped on a column", nothing, [](TVxStringGrid& g) { g.Group(4); }},
  };
}

// How the user goes on once the step closed the editor: with an editor of the given kind opened again by F2, or
// not (edNone).
enum class UserGoesOn {
  ReopensUnchangedEnter,
  ReopensUnchangedTab,
  ReopensAndCancels,
  ReopensAndTypes,
  KeyDown,
  Click
};
struct GoingOn {
  UserGoesOn user;
  TEditorType second;
};

std::vector<GoingOn> WaysOfGoingOn() {
  std::vector<GoingOn> ways;
  for (const TEditorType second : {edNormal, edComboEdit}) {
    for (const UserGoesOn user : {UserGoesOn::ReopensUnchangedEnter, UserGoesOn::ReopensUnchangedTab,
                                  UserGoesOn::ReopensAndCancels, UserGoesOn::ReopensAndTypes}) {
      ways.push_back({user, second});
    }
  }
  ways.push_back({UserGoesOn::KeyDown, edNone});
  ways.push_back({UserGoesOn::Click, edNone});
  return ways;
}

const char* WayDescribed(UserGoesOn u) {
  switch (u) {
    case UserGoesOn::ReopensUnchangedEnter: return "opens an editor again and leaves it unchanged by Enter";
    case UserGoesOn::ReopensUnchangedTab: return "opens an editor again and leaves it unchanged by Tab";
    case UserGoesOn::ReopensAndCancels: return "opens an editor again and cancels it";
    case UserGoesOn::ReopensAndTypes: return "opens an editor again, types and presses Enter";
    case UserGoesOn::KeyDown: return "presses Down";
    case UserGoesOn::Click: return "clicks another cell";
  }
  return "";
}

struct FirstEdit {
  const char* name;
  TEditorType kind;
  std::string opening;
  std::vector<WORD> keys;
  std::string value;  // what the keys give
  // The cell lies in the node column (real column 0 of a grid with nodes and no fixed column, the only one
  // shown), which the grid's selection never checks: the value the editor left waits for its check.
  bool nodeColumn = false;
};

std::vector<FirstEdit> FirstEdits() {
  return {
      {"text editor typed", edNormal, "c2r3", {VK_END, 'Z'}, "c2r3z"},
      {"text editor typed in the node column", edNormal, "c0r1", {VK_END, 'Z'}, "c0r1z", true},
      {"list combo picked in the node column", edComboList, "Apple", {VK_DOWN}, "Banana", true},
  };
}

class ProgramMovesCellsDuringEditTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    grid_->OnCellValidate = [this](fw::TObject*, int, int, std::string&, bool&) { ++validated_; };
    // An edit tells of its one cell; the program's row and column steps tell of the rows and columns they moved.
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      if (cells.Left == cells.Right && cells.Top == cells.Bottom) ++told_;
    };
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
  }

  // A grid of texts naming their cells (the edited one holds the first edit's opening text), two groups in the
  // last column, and the step's own set-up.
  void Reset(const MovingStep& step, const FirstEdit& first, const std::string& edited) {
    grid_->HideCellEditor();
    grid_->UnGroup();
    grid_->RemoveAllNodes();
    grid_->UnHideColumnsAll();
    grid_->SortSettings()->Column = -1;
    grid_->SortSettings()->Direction = sdAscending;
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 5; ++c) {
        grid_->SetCells(
            c, r, c == 4 && r > 0 ? "g" + std::to_string(r % 2) : "c" + std::to_string(c) + "r" + std::to_string(r));
      }
    }
    grid_->SetFixedCols(first.nodeColumn ? 0 : 1);
    if (first.nodeColumn) {
      grid_->AddNode(2, 3);
      grid_->HideColumns(1, 4);
    }
    step.before(*grid_);
    // The grid keeps the current cell out of the node column: there it is the first row's.
    const int col = first.nodeColumn ? 0 : 2, row = first.nodeColumn ? 1 : 3;
    grid_->SetCells(grid_->DisplToRealCol(col), row, edited);
    grid_->MoveToCell(col, row);
    grid_->SetFocus();
    Keys().Settle();
    ASSERT_EQ(grid_->Col(), col);
    ASSERT_EQ(grid_->Row(), row);
  }

  void Leave(UserGoesOn user) {
    switch (user) {
      case UserGoesOn::ReopensUnchangedEnter:
      case UserGoesOn::ReopensAndTypes: Keys().Press(VK_RETURN); break;
      case UserGoesOn::ReopensUnchangedTab: Keys().Press(VK_TAB); break;
      case UserGoesOn::ReopensAndCancels: Keys().Press(VK_ESCAPE); break;
      case UserGoesOn::KeyDown: Keys().Press(VK_DOWN); break;
      case UserGoesOn::Click: PostClickOnCell(1, 1); break;
    }
  }

  int validated_ = 0;
  int told_ = 0;
};

TEST_F(ProgramMovesCellsDuringEditTest, TheEditsValueStaysInItsCellAndAnEditorLeftAloneChangesNothing) {
  for (const MovingStep& step : MovingSteps()) {
    for (const FirstEdit& first : FirstEdits()) {
      for (const auto& [user, second] : WaysOfGoingOn()) {
        SCOPED_TRACE(std::string(step.name) + " under the " + first.name + "; the user then " + WayDescribed(user) +
                     (second == edNormal      ? " (text editor)"
                      : second == edComboEdit ? " (combo)"
                                              : ""));
        kind_ = first.kind;
        // The oracle: the step with the first edit's value in its cell and no editor open.
        ASSERT_NO_FATAL_FAILURE(Reset(step, first, first.value));
        step.step(*grid_);
        std::vector<std::vector<std::string>> expected = Cells();
        const fw::TGridCoord currentAfter{grid_->Col(), grid_->Row()};

        ASSERT_NO_FATAL_FAILURE(Reset(step, first, first.opening));
        Keys().Press(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        Keys().Burst(first.keys);
        validated_ = 0;
        told_ = 0;
        step.step(*grid_);
        Keys().Settle();
        const fw::TGridCoord current{grid_->Col(), grid_->Row()};
        ASSERT_TRUE(current == currentAfter) << "the step left the current cell elsewhere than without an editor";
        int changes = 1;
        if (second != edNone) {
          kind_ = second;
          Keys().Press(VK_F2);
          ASSERT_TRUE(grid_->Editing());
          if (user == UserGoesOn::ReopensAndTypes) {
            Keys().Burst({VK_END, 'Y'});
            const fw::TPoint base = grid_->BaseCellOf(grid_->GetRealCol(), grid_->Row());
            std::string& typedInto = expected[static_cast<size_t>(base.Y)][static_cast<size_t>(base.X)];
            typedInto += "y";
            ++changes;
          }
        }
        Leave(user);
        EXPECT_EQ(Cells(), expected);
        // No event without a change. (Where the grid never checks the first edit's value, as in the node column,
        // its change goes untold: that is the write-back's concern, not this table's.)
        EXPECT_LE(validated_, changes);
        EXPECT_LE(told_, changes);
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
