// Every step of the program's that ends a user's open edit ends it the one way an edit ends: the cell checked and
// told when the user changed its text, nothing asked or told when the editor was left with the text the cell held.
// The edit is opened and typed or pasted into by keys through the message queue, in the plain text editor, the edit
// with a button, the push button (pressed with no ellipsis handler, which leaves its value) and the floating spin
// (whose reading of an empty cell is 0, told again by an undo with nothing to undo), also on a cell holding a 16-bit
// text, and where it went on after a Shift+Down the text editor checked its value on and a raising
// row-change handler kept from moving (Shift stays down over the paste that follows). The step then runs on rows and
// columns away from the edited cell. The oracle is the cell's text before the edit and the value the user left in
// the editor; an editor left with the cell's value leaves the program the cell's text to read while it is open, as
// no notice takes back what it showed there.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/exceptions.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kShiftHeld;

constexpr int kEndedEditCol = 2;
constexpr int kEndedEditRow = 2;

// A step of the program's that ends an open edit, with what it needs set up before the edit opens.
struct EndingStep {
  const char* name;
  std::function<void(TVxStringGrid&)> before;
  std::function<void(TVxStringGrid&)> step;
};

std::vector<EndingStep> EndingSteps() {
  const auto nothing = [](TVxStringGrid&) {};
  const auto node = [](TVxStringGrid& g) { g.AddNode(4, 2); };
  const auto contractedNode = [](TVxStringGrid& g) {
    g.AddNode(4, 2);
    g.ContractNode(4);
  };
  // Row 4 alone fails the filter.
  const auto condition = [](TVxStringGrid& g) {
    TFilterData* data = g.Filter()->AddCondition();
    data->Column = 3;
    data->Condition = "!c3r4";
  };
  const auto filtered = [condition](TVxStringGrid& g) {
    condition(g);
    g.SetFilterActive(true);
  };
  const auto sorted = [](TVxStringGrid& g) {
    g.SortSettings()->Column = 3;
    g.QSort();
  };
  return {
      {"HideCellEditor", nothing, [](TVxStringGrid& g) { g.HideCellEditor(); }},
      {"ExpandAllNodes, no node", nothing, [](TVxStringGrid& g) { g.ExpandAllNodes(); }},
      {"ExpandAllNodes", contractedNode, [](TVxStringGrid& g) { g.ExpandAllNodes(); }},
      {"ContractAllNodes", node, [](TVxStringGrid& g) { g.ContractAllNodes(); }},
      {"ContractNode", node, [](TVxStringGrid& g) { g.ContractNode(4); }},
      {"ExpandNode", contractedNode, [](TVxStringGrid& g) { g.ExpandNode(4); }},
      {"UnHideColumnsAll", [](TVxStringGrid& g) { g.HideColumn(4); }, [](TVxStringGrid& g) { g.UnHideColumnsAll(); }},
      {"UnHideColumnsAll, none hidden", nothing, [](TVxStringGrid& g) { g.UnHideColumnsAll(); }},
      {"HideColumn", nothing, [](TVxStringGrid& g) { g.HideColumn(4); }},
      {"HideRows", nothing, [](TVxStringGrid& g) { g.HideRows(4, 4); }},
      {"UnhideRows", [](TVxStringGrid& g) { g.HideRows(4, 4); }, [](TVxStringGrid& g) { g.UnhideRows(4, 4); }},
      {"SetFilterActive(true)", condition, [](TVxStringGrid& g) { g.SetFilterActive(true); }},
      {"SetFilterActive(false)", filtered, [](TVxStringGrid& g) { g.SetFilterActive(false); }},
      {"RemoveLastFilter", filtered, [](TVxStringGrid& g) { g.RemoveLastFilter(); }},
      {"InsertRows", nothing, [](TVxStringGrid& g) { g.InsertRows(4, 1); }},
      {"RemoveRows", nothing, [](TVxStringGrid& g) { g.RemoveRows(4, 1); }},
      {"RemoveRowsEx", nothing, [](TVxStringGrid& g) { g.RemoveRowsEx(4, 1); }},
      {"InsertCols", nothing, [](TVxStringGrid& g) { g.InsertCols(4, 1); }},
      {"RemoveCols", nothing, [](TVxStringGrid& g) { g.RemoveCols(4, 1); }},
      {"MoveColumn", nothing, [](TVxStringGrid& g) { g.MoveColumn(3, 4); }},
      {"MoveRow", nothing, [](TVxStringGrid& g) { g.MoveRow(4, 5); }},
      {"SwapRows", nothing, [](TVxStringGrid& g) { g.SwapRows(4, 5); }},
      {"QSort", [](TVxStringGrid& g) { g.SortSettings()->Column = 3; }, [](TVxStringGrid& g) { g.QSort(); }},
      {"UnSort", sorted, [](TVxStringGrid& g) { g.UnSort(); }},
      {"Group", nothing, [](TVxStringGrid& g) { g.Group(4); }},
      {"UnGroup", [](TVxStringGrid& g) { g.Group(4); }, [](TVxStringGrid& g) { g.UnGroup(); }},
  };
}

// The user's keys on the edited cell.
enum class EditKeys {
  TypedOver,        // characters typed over the cell's text
  Pasted,           // F2, then Shift+Insert
  Opened,           // F2 alone
  PastedAfterStop,  // F2, then Shift+Down (the move stopped) and Insert with Shift still down
  OpenedAfterStop,  // F2, then Shift+Down (the move stopped)
  Pressed,          // F2, then Space on the push button (no ellipsis handler: the value stays)
  Undone,           // F2, then Ctrl+Z with nothing typed to undo
};

struct UserEdit {
  const char* name;
  std::vector<TEditorType> kinds;
  std::string before;
  EditKeys keys;
  std::string after;  // the value the user leaves in the editor, as the cell holds it
  bool wide = false;  // the cell holds `before` as a 16-bit text (its stored form differs from its characters)
};

const UserEdit kUserEdits[] = {
    {"typed over", {edNormal, edEditBtn}, "x", EditKeys::TypedOver, "ab"},
    {"pasted into an empty cell", {edNormal, edEditBtn}, "", EditKeys::Pasted, "ab"},
    {"left as it opened", {edNormal, edEditBtn, edButton}, "x", EditKeys::Opened, "x"},
    {"left as it opened on an empty cell", {edNormal, edEditBtn, edButton}, "", EditKeys::Opened, ""},
    {"left as it opened on a 16-bit text", {edEditBtn, edButton}, "new", EditKeys::Opened, "new", true},
    {"pressed", {edButton}, "x", EditKeys::Pressed, "x"},
    {"pressed on a 16-bit text", {edButton}, "new", EditKeys::Pressed, "new", true},
    // The text editor checks its value on Shift+Down; the edit goes on where the grid answers with no move.
    {"pasted into an empty cell after a move stopped", {edNormal}, "", EditKeys::PastedAfterStop, "ab"},
    {"left as it opened after a move stopped", {edNormal}, "x", EditKeys::OpenedAfterStop, "x"},
    // The spin shows an empty cell as 0: the undo's change notice is no value of the user's.
    {"undone on an empty cell", {edNormal, edFloatSpinEdit}, "", EditKeys::Undone, ""},
    {"left as it opened on an empty cell", {edFloatSpinEdit}, "", EditKeys::Opened, ""},
    {"typed over", {edFloatSpinEdit}, "x", EditKeys::TypedOver, "7.00"},
};

const char* KindName(TEditorType kind) {
  switch (kind) {
    case edNormal: return "the text editor";
    case edEditBtn: return "the edit with a button";
    case edFloatSpinEdit: return "the floating spin";
    default: return "the push button";
  }
}

class ProgramStepEndsEditTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    grid_->OnCellValidate = [this](fw::TObject*, int col, int row, std::string& value, bool&) {
      heard_.push_back("validate " + CellName(col, row) + " " + value);
    };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      // A single cell's notice: the steps' own notices of the rows or columns they change cover more.
      if (cells.Left != cells.Right || cells.Top != cells.Bottom) return;
      heard_.push_back("changed " + CellName(cells.Left, cells.Top) + " " +
                       grid_->GetRawCellText(cells.Left, cells.Top));
    };
    App().OnException = [](fw::TObject*, fw::Exception&) {};
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
  }

  static std::string CellName(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

  // Cells naming their places, the step's set-up done (a grouping's rows in place), the edited cell holding the
  // edit's text before it and current.
  void Reset(const EndingStep& step, const UserEdit& edit) {
    grid_->UnGroup();
    grid_->RemoveAllNodes();
    grid_->SetFilterActive(false);
    grid_->Filter()->Clear();
    grid_->UnHideColumnsAll();
    grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows() - 1);
    grid_->SortSettings()->Column = -1;
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 5; ++c) grid_->SetCells(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
    }
    step.before(*grid_);
    if (edit.wide) {
      grid_->SetCellWideText(kEndedEditCol, kEndedEditRow, std::wstring(edit.before.begin(), edit.before.end()));
    } else {
      grid_->SetCells(kEndedEditCol, kEndedEditRow, edit.before);
    }
    grid_->MoveToCell(kEndedEditCol, kEndedEditRow);
    grid_->SetFocus();
    Keys().Settle();
  }

  void Edit(const UserEdit& edit) {
    fw::Clipboard()->SetAsText(edit.after);
    const auto stopMoves = [this] {
      grid_->OnRowChanging = [](fw::TObject*, int, int, bool&) { throw fw::Exception("row change handler"); };
    };
    switch (edit.keys) {
      case EditKeys::TypedOver: Keys().Type(edit.after); break;
      case EditKeys::Pasted:
        Keys().Press(VK_F2);
        Keys().Press(VK_INSERT, kShiftHeld);
        break;
      case EditKeys::Opened: Keys().Press(VK_F2); break;
      case EditKeys::PastedAfterStop:
        Keys().Press(VK_F2);
        stopMoves();
        Keys().PressHeld({VK_DOWN, VK_INSERT}, kShiftHeld);
        break;
      case EditKeys::OpenedAfterStop:
        Keys().Press(VK_F2);
        stopMoves();
        Keys().Press(VK_DOWN, kShiftHeld);
        break;
      case EditKeys::Pressed:
        Keys().Press(VK_F2);
        Keys().Press(VK_SPACE);
        break;
      case EditKeys::Undone:
        Keys().Press(VK_F2);
        Keys().Press('Z', trelvik::testing::kCtrlHeld);
        break;
    }
    grid_->OnRowChanging = nullptr;
    Keys().Settle();
  }

  std::vector<std::string> heard_;
};

TEST_F(ProgramStepEndsEditTest, TheCellIsCheckedAndToldExactlyWhenTheUserChangedItsText) {
  for (const UserEdit& edit : kUserEdits) {
    for (const TEditorType kind : edit.kinds) {
      kind_ = kind;
      for (const EndingStep& step : EndingSteps()) {
        SCOPED_TRACE(std::string(KindName(kind)) + ", " + edit.name + ", ended by " + step.name);
        ASSERT_NO_FATAL_FAILURE(Reset(step, edit));
        const std::string found = grid_->GetRawCellText(kEndedEditCol, kEndedEditRow);
        ASSERT_NO_FATAL_FAILURE(Edit(edit));
        ASSERT_TRUE(grid_->Editing());
        ASSERT_EQ(grid_->Row(), kEndedEditRow);
        heard_.clear();
        const std::string seen = grid_->GetRawCellText(kEndedEditCol, kEndedEditRow);
        step.step(*grid_);
        Keys().Settle();
        EXPECT_FALSE(grid_->Editing());
        EXPECT_FALSE(grid_->EditPart().ValidatePending());
        const std::string cell = CellName(kEndedEditCol, kEndedEditRow);
        const std::vector<std::string> told =
            edit.after == edit.before
                ? std::vector<std::string>{}
                : std::vector<std::string>{"validate " + cell + " " + edit.after, "changed " + cell + " " + edit.after};
        EXPECT_EQ(heard_, told);
        if (edit.after == edit.before) {
          EXPECT_EQ(seen, found) << "the cell the program read while the editor was open";
        }
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
