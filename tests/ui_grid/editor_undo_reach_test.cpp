// The grid's text editors are one window each, shown again for every edit. The window's own undo (Ctrl+Z) must
// reach back no further than the edit it is in: an editor opened on a cell and asked to undo with nothing typed
// shows and leaves the cell's text, whatever an earlier edit typed there or elsewhere; with a text typed, it gives
// back the text the edit opened on.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

struct UndoKind {
  const char* name;
  TEditorType kind;
  const char* earlier;  // the text an earlier edit opened on
  const char* typed;    // what it typed in place of it
  bool takesUndo;       // false: the kind's key filter takes no Ctrl+Z, which leaves the text as it is
};

// Where the second edit opens: on the cell the first edit left, or on another cell holding the text it left
// (the window already shows it), or another text.
enum class SecondEdit { SameCell, OtherCellSameText, OtherCellOtherText };

const char* SecondEditNamed(SecondEdit s) {
  return s == SecondEdit::SameCell            ? "the same cell again"
         : s == SecondEdit::OtherCellSameText ? "another cell with the text typed before"
                                              : "another cell with another text";
}

class EditorUndoReachTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect&) { ++told_; };
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
  }

  static std::string FocusText() {
    const HWND focus = GetFocus();
    if (focus == nullptr) return "(no window has the focus)";
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(focus)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(focus, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  void OpenOn(int col, int row) {
    grid_->MoveToCell(col, row);
    grid_->SetFocus();
    Keys().Settle();
    Keys().Press(VK_F2);
  }

  // The cell's text as the user reads it (a Unicode editor's cell keeps its 16-bit form).
  std::string CellText(int col, int row) {
    const std::wstring wide = grid_->GetCellWideText(col, row);
    return std::string(wide.begin(), wide.end());
  }

  int told_ = 0;
};

TEST_F(EditorUndoReachTest, CtrlZReachesNoFurtherThanTheEditItIsIn) {
  const UndoKind kinds[] = {
      {"text editor", edNormal, "alpha", "beta", true},
      {"upper case", edUpperCase, "ALPHA", "BETA", true},
      {"numeric", edNumeric, "12", "345", false},
      {"edit with a button", edEditBtn, "alpha", "beta", true},
      {"Unicode edit", edUniEdit, "alpha", "beta", true},
      {"Unicode edit with a button", edUniEditBtn, "alpha", "beta", true},
  };
  for (const UndoKind& k : kinds) {
    for (const SecondEdit second :
         {SecondEdit::SameCell, SecondEdit::OtherCellSameText, SecondEdit::OtherCellOtherText}) {
      for (const bool typesFirst : {false, true}) {
        SCOPED_TRACE(std::string(k.name) + ", then " + SecondEditNamed(second) +
                     (typesFirst ? ", a character typed before Ctrl+Z" : ", Ctrl+Z with nothing typed"));
        kind_ = k.kind;
        grid_->HideCellEditor();
        grid_->SetCells(1, 1, k.earlier);
        const std::string secondText = second == SecondEdit::OtherCellOtherText ? std::string("777") : k.typed;
        grid_->SetCells(3, 4, secondText);

        // The earlier edit: the whole text typed over and taken with Enter.
        OpenOn(1, 1);
        ASSERT_TRUE(grid_->Editing());
        Keys().Type(k.typed);
        Keys().Press(VK_RETURN);
        Keys().Settle();
        grid_->HideCellEditor();
        ASSERT_EQ(CellText(1, 1), k.typed);

        const int col = second == SecondEdit::SameCell ? 1 : 3;
        const int row = second == SecondEdit::SameCell ? 1 : 4;
        const std::string opened = CellText(col, row);
        OpenOn(col, row);
        ASSERT_TRUE(grid_->Editing());
        ASSERT_EQ(FocusText(), opened);
        told_ = 0;
        std::string typed = opened;
        if (typesFirst) {
          Keys().Press(VK_END);
          Keys().Type("9");
          typed = FocusText();
          ASSERT_NE(typed, opened) << "the key changed nothing";
        }
        Keys().Press('Z', trelvik::testing::kCtrlHeld);

        // The undo takes back what this edit typed, never more.
        const std::string undone = FocusText();
        EXPECT_EQ(undone, k.takesUndo ? opened : typed) << "the undo gave a text from outside this edit";
        Keys().Press(VK_RETURN);
        Keys().Settle();
        EXPECT_EQ(CellText(col, row), undone);
        if (second != SecondEdit::SameCell) {
          EXPECT_EQ(CellText(1, 1), std::string(k.typed));
        }
        EXPECT_EQ(told_, undone == opened ? 0 : 1) << "an edit left as it opened changed nothing";
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
