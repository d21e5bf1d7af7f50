// OnEditChange against the changes a user really makes to the text of the grid's editors: each text kind and the
// spin, changed by keys through the system's queue to the window with the focus (a letter, a digit, Backspace,
// Delete, Ctrl+X) over every state of its text (empty, the caret at its start, at its end, all of it selected),
// by a character typed on a closed cell, and closed by the program after typing. The oracle reads the editor's
// window text before and after each key: one event exactly where it changed, seeing the text the window shows,
// none where it did not; opening and closing tell none.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/win_control.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kCtrlHeld;
using trelvik::testing::kNoKeyHeld;
using trelvik::testing::RealKeyboard;

std::string TextOfWindow(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, static_cast<int>(sizeof text));
  return text;
}

struct TextState {
  const char* name;
  const char* text;
  int selStart;
  int selEnd;  // -1: to the end
};
constexpr TextState kTextStates[] = {
    {"empty", "", 0, 0}, {"caret at start", "ab 12", 0, 0}, {"caret at end", "ab 12", 5, 5},
    {"all selected", "ab 12", 0, -1}};

struct TypedKey {
  const char* name;
  WORD key;
  unsigned held;
};
constexpr TypedKey kTypedKeys[] = {{"a", 'A', kNoKeyHeld},          {"7", '7', kNoKeyHeld},
                              {"Backspace", VK_BACK, kNoKeyHeld}, {"Delete", VK_DELETE, kNoKeyHeld},
                              {"Ctrl+X", 'X', kCtrlHeld}};

constexpr TEditorType kTextKinds[] = {edNormal, edNumeric, edMixedCase, edUpperCase, edSpinEdit, edEditBtn};

class EditChangeEventsTable : public EditingGridTest {
 protected:
  void SetUp() override {
    EditingGridTest::SetUp();
    grid_->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& value) {
      told_.push_back(value);
      seen_.push_back(TextOfWindow(GetFocus()));
    };
  }
  HWND Open(TEditorType kind, const std::string& cell) {
    kind_ = kind;
    grid_->SetCells(1, 1, cell);
    OpenCellEditor(grid_, 1, 1);
    ProcessMessages();
    const HWND focus = GetFocus();
    return grid_->Editing() && focus != grid_->Handle() && IsChild(grid_->Handle(), focus) ? focus : nullptr;
  }
  void Close() {
    grid_->HideCellEditor();
    ProcessMessages();
  }
  std::string Told() const {
    std::string list;
    for (const std::string& text : told_) list += "\"" + text + "\" ";
    return list;
  }

  TEditorType kind_ = edNormal;
  std::vector<std::string> told_;
  std::vector<std::string> seen_;
};

TEST_F(EditChangeEventsTable, EachKeyTellsOneEventExactlyWhereTheEditorsTextChanged) {
  RealKeyboard keyboard(App());
  grid_->LookupItems()->Add("Apple");
  grid_->LookupItems()->Add("ab 12 x");
  grid_->LookupItems()->Add("777");
  for (const TEditorType kind : kTextKinds) {
    for (const bool lookup : {false, true}) {
      // The look-up completes a typed character to an item: the character and its completion are one change.
      if (lookup && kind != edNormal && kind != edMixedCase) continue;
      grid_->Lookup = lookup;
      for (const TextState& state : kTextStates) {
        for (const TypedKey& key : kTypedKeys) {
          SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", " + state.name + ", " + key.name +
                       (lookup ? ", look-up" : ""));
          const HWND editor = Open(kind, state.text);
          ASSERT_NE(editor, nullptr);
          SendMessageA(editor, EM_SETSEL, static_cast<WPARAM>(state.selStart), state.selEnd);
          ProcessMessages();
          const std::string before = TextOfWindow(editor);
          told_.clear();
          seen_.clear();
          ASSERT_TRUE(keyboard.Press(key.key, key.held));
          ASSERT_TRUE(grid_->Editing());
          const std::string after = TextOfWindow(editor);
          ASSERT_EQ(told_.size(), after != before ? 1u : 0u) << "from \"" << before << "\" to \"" << after
                                                             << "\", told " << Told();
          if (!told_.empty()) {
            EXPECT_EQ(told_[0], after);
            EXPECT_EQ(seen_[0], after) << "the handler saw the window before the change was in place";
          }
          told_.clear();
          Close();
          EXPECT_TRUE(told_.empty()) << "closing told " << Told();
        }
      }
    }
  }
  grid_->Lookup = false;
}

// The program showing the open, focused editor again goes on with the same edit: a key that leaves its text as it
// was tells nothing, one that changes it tells once.
TEST_F(EditChangeEventsTable, AnEditorShownAgainByTheProgramTellsOnlyARealChange) {
  RealKeyboard keyboard(App());
  for (const TEditorType kind : kTextKinds) {
    for (const WORD key : {WORD{'4'}, WORD{'5'}}) {
      SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", " + static_cast<char>(key) + " over \"4\"");
      const HWND editor = Open(kind, "4");
      ASSERT_NE(editor, nullptr);
      grid_->ShowEditor();
      ProcessMessages();
      ASSERT_EQ(GetFocus(), editor);
      SendMessageA(editor, EM_SETSEL, 0, -1);
      told_.clear();
      const std::string before = TextOfWindow(editor);
      ASSERT_TRUE(keyboard.Press(key));
      const std::string after = TextOfWindow(editor);
      EXPECT_EQ(told_.size(), after != before ? 1u : 0u) << "from \"" << before << "\" to \"" << after << "\", told "
                                                         << Told();
      Close();
    }
  }
}

// A character typed on a closed cell opens its editor with the character in place of the cell's text: one change,
// told once with the text the editor then shows; a closing by the program after typing that the editor turns into
// its own form (the spin's number within its limits) tells nothing.
TEST_F(EditChangeEventsTable, ATypedOpeningTellsOneChangeAndAProgramsCloseNone) {
  RealKeyboard keyboard(App());
  for (const TEditorType kind : kTextKinds) {
    for (const char* cell : {"", "ab 12", "5"}) {
      SCOPED_TRACE(std::string(EditorKind(kind).storedName) + " on \"" + cell + "\"");
      kind_ = kind;
      grid_->SetCells(1, 1, cell);
      grid_->MoveToCell(1, 1);
      grid_->SetFocus();
      ProcessMessages();
      told_.clear();
      ASSERT_TRUE(keyboard.Press('9'));
      ASSERT_TRUE(grid_->Editing());
      const std::string shown = TextOfWindow(GetFocus());
      ASSERT_EQ(told_.size(), shown != cell ? 1u : 0u) << "the editor shows \"" << shown << "\", told " << Told();
      if (!told_.empty()) {
        EXPECT_EQ(told_[0], shown);
      }
      told_.clear();
      Close();
      EXPECT_TRUE(told_.empty()) << "closing told " << Told();
    }
  }
}

}  // namespace
}  // namespace ui::testing
