// A value the validation refused, as typed or with the handler's correction shown in its place, is no value of
// the cell's, in the text editor and in the editor controls alike: Escape after it puts the cell's text from
// before the edit back, and every other way out has the handler check what the editor shows before it is stored
// and reported.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class RefusedValueTest : public EditingGridTest {
 protected:
  void SetUp() override {
    EditingGridTest::SetUp();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    grid_->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
    grid_->OnCellValidate = [this](fw::TObject*, int, int, std::string& value, bool& valid) {
      asked_.push_back(value);
      if (value == "13") valid = false;
      if (value == "12") {
        value = "7";
        valid = false;
      }
    };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect&) { ++changes_; };
  }
  // Typed into the focused editor over its whole text.
  void Type(const std::string& text) {
    const HWND focused = GetFocus();
    SendMessageA(focused, EM_SETSEL, 0, -1);
    for (const char c : text) SendMessageA(focused, WM_CHAR, static_cast<unsigned char>(c), 1);
    ProcessMessages();
  }
  void Click(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }

  TEditorType kind_ = edNormal;
  std::vector<std::string> asked_;
  int changes_ = 0;
};

TEST_F(RefusedValueTest, EscapePutsTheTextBeforeTheEditBackAndEveryOtherWayOutChecksAgain) {
  auto* other = Make<fw::TEdit>(fw::TRect{0, 270, 80, 290});
  struct Refusal {
    const char* typed;
    const char* corrected;  // the handler's correction, which it accepts when asked again; null: none
  };
  const Refusal refusals[] = {{"13", nullptr}, {"12", "7"}};
  // Ways out after the refusal: Escape, Tab again, Enter, a click on another cell, the focus to another control.
  for (const TEditorType kind : {edNormal, edComboEdit, edSpinEdit, edEditBtn}) {
    kind_ = kind;
    for (const Refusal& refusal : refusals) {
      for (const char out : std::string("ETNCF")) {
        SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", " + refusal.typed + ", out " + out);
        grid_->SetFocus();
        grid_->SetCells(2, 3, "5");
        grid_->MoveToCell(2, 3);
        Key(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        Type(refusal.typed);
        asked_.clear();
        changes_ = 0;
        Key(VK_TAB);
        ASSERT_EQ(asked_, std::vector<std::string>{refusal.typed});
        ASSERT_TRUE(grid_->Editing());
        switch (out) {
          case 'E': Key(VK_ESCAPE); break;
          case 'T': Key(VK_TAB); break;
          case 'N': Key(VK_RETURN); break;
          case 'C': Click(4, 5); break;
          case 'F': other->SetFocus(); break;
          default: break;
        }
        ProcessMessages();
        const bool stored = out != 'E' && refusal.corrected != nullptr;
        if (stored) {
          ASSERT_GE(asked_.size(), 2u);
          EXPECT_EQ(asked_[1], refusal.corrected);
        }
        // Refused again, the edit goes on until it is cancelled.
        if (grid_->Editing() && grid_->Col() == 2 && grid_->Row() == 3) {
          grid_->SetFocus();
          Key(VK_ESCAPE);
        }
        EXPECT_EQ(grid_->Cells(2, 3), stored ? refusal.corrected : "5");
        EXPECT_EQ(changes_, stored ? 1 : 0);
        grid_->SetFocus();
        grid_->HideCellEditor();
        grid_->EditPart().DropPendingValidation();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
