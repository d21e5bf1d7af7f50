// Every editor kind against every key the grid handles while a cell is edited: Enter, Tab and Shift+Tab, the
// arrows, Escape, the page keys, Home, End, Ctrl+Home and Ctrl+End, pressed as a user presses them (a key-down
// and key-up posted to the focused window and dispatched by the message loop, which makes the characters), with
// advancing on Enter off and on, and Enter in the last cell with appending allowed and refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "framework/services/keystate.h"
#include "framework/controls/edit.h"
#include "tests/ui_grid/edit_control_link.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

struct PressedKey {
  WORD key;
  bool shift;
  const char* name;
  bool ctrl = false;
};

constexpr PressedKey kKeys[] = {
    {VK_RETURN, false, "Enter"}, {VK_TAB, false, "Tab"},     {VK_TAB, true, "Shift+Tab"}, {VK_UP, false, "Up"},
    {VK_DOWN, false, "Down"},    {VK_LEFT, false, "Left"},   {VK_RIGHT, false, "Right"},  {VK_ESCAPE, false, "Escape"},
    {VK_PRIOR, false, "PgUp"},   {VK_NEXT, false, "PgDn"},   {VK_HOME, false, "Home"},    {VK_END, false, "End"},
    {VK_HOME, false, "Ctrl+Home", true}, {VK_END, false, "Ctrl+End", true},
};
static_assert(std::size(kKeys) == kEditorKeyTotal, "the keys of the families' table, in its order");

// What each key does in each family's editor: the cells of the families' one table (editor_kind_families.h).
// The outcomes of the kind's family; null for a kind of no family there.
const FamilyKeys* OutcomesOf(TEditorType kind) {
  const FamilyKeys* keys = KeysOf(kind);
  return keys != nullptr && keys->cells != nullptr ? keys : nullptr;
}

// A program's own editor for the grid's custom kind: it wants Tab and hands it to the grid's editor navigation.
class TabEdit : public fw::TEdit {
 public:
  TabEdit(fw::TComponent* AOwner, TVxStringGrid* grid) : fw::TEdit(AOwner), grid_(grid) {}

 protected:
  void Dispatch(fw::TMessage& Message) override {
    if (Message.Msg == fw::CM_WANTSPECIALKEY && Message.WParam == VK_TAB) {
      Message.Result = 1;
      return;
    }
    fw::TEdit::Dispatch(Message);
  }
  void KeyDown(WORD& Key, fw::TShiftState Shift) override {
    if (Key == VK_TAB) {
      grid_->EditPart().HandleEditorKey(Key, Shift);
      Key = 0;
      return;
    }
    fw::TEdit::KeyDown(Key, Shift);
  }

 private:
  TVxStringGrid* grid_;
};

// Counts the key-downs of one key that reach a window's procedure: a key the form takes as its own (a focus move,
// a default or cancel button) is never dispatched to the focused control, so the count tells a key the editor got
// from one the form took.
class KeyReachProbe {
 public:
  KeyReachProbe(HWND window, WORD key) : window_(window), unicode_(window != nullptr && IsWindowUnicode(window)) {
    if (window_ == nullptr) return;
    probed_ = this;
    key_ = key;
    reached_ = 0;
    const auto probe = reinterpret_cast<LONG_PTR>(&Procedure);
    old_ = reinterpret_cast<WNDPROC>(unicode_ ? SetWindowLongPtrW(window_, GWLP_WNDPROC, probe)
                                              : SetWindowLongPtrA(window_, GWLP_WNDPROC, probe));
  }
  ~KeyReachProbe() {
    if (window_ == nullptr) return;
    // The editor may have gone with its window meanwhile; a live one gets its own procedure back.
    if (IsWindow(window_)) {
      const auto old = reinterpret_cast<LONG_PTR>(old_);
      unicode_ ? SetWindowLongPtrW(window_, GWLP_WNDPROC, old) : SetWindowLongPtrA(window_, GWLP_WNDPROC, old);
    }
    probed_ = nullptr;
  }
  KeyReachProbe(const KeyReachProbe&) = delete;
  KeyReachProbe& operator=(const KeyReachProbe&) = delete;

  bool Reached() const { return window_ == nullptr || reached_ > 0; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    KeyReachProbe* probe = probed_;
    if (msg == WM_KEYDOWN && wParam == probe->key_) ++probe->reached_;
    return probe->unicode_ ? CallWindowProcW(probe->old_, window, msg, wParam, lParam)
                           : CallWindowProcA(probe->old_, window, msg, wParam, lParam);
  }

  static inline KeyReachProbe* probed_ = nullptr;
  HWND window_;
  bool unicode_;
  WNDPROC old_ = nullptr;
  WORD key_ = 0;
  int reached_ = 0;
};

class EditorKeysTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    Form()->Show();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    for (const char* item : {"one", "two", "three"}) grid_->GetComboEditor()->Items()->Add(item);
    grid_->OnCanAddRow = [this](fw::TObject*, bool& canAdd) {
      ++addAsked_;
      canAdd = allowAdd_;
    };
  }

  void Settle() {
    for (int i = 0; i < 4; ++i) ProcessMessages();
  }

  // The key as a user presses it: down and up posted to the window with the focus, Shift held meanwhile.
  void Press(const PressedKey& key) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = key.shift ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = key.ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    const bool shift = key.shift, ctrl = key.ctrl;
    fw::ServiceDouble<SHORT(int)> held(fw::KeyState, [shift, ctrl](int k) -> SHORT {
      return (k == VK_SHIFT && shift) || (k == VK_CONTROL && ctrl) ? static_cast<SHORT>(0x8000) : 0;
    });
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key.key, 0)) << 16;
    PostMessageA(GetFocus(), WM_KEYDOWN, key.key, scan | 1);
    Settle();
    PostMessageA(GetFocus(), WM_KEYUP, key.key, scan | static_cast<LPARAM>(0xC0000001u));
    Settle();
    state[VK_SHIFT] = state[VK_LSHIFT] = 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = 0;
    SetKeyboardState(state);
  }

  // The kind's editor opened on cell (2, 3), which holds the text; true when it is open.
  bool OpenOnTheCell(TEditorType kind, const std::string& text) {
    grid_->SetCells(2, 3, text);
    grid_->MoveToCell(2, 3);
    grid_->SetFocus();
    Settle();
    EditAt(kind, 2, 3);
    Settle();
    return grid_->Editing() || grid_->EditorMode();
  }
  void CloseTheEditor() {
    grid_->HideCellEditor();
    grid_->HideEditor();
    Settle();
  }

  // Opens the kind's editor on the cell, presses the key and tells what it did.
  std::string Outcome(TEditorType kind, int col, int row, const PressedKey& key) {
    grid_->SetRowCount(6);
    for (int c = 1; c < 5; ++c) {
      for (int r = 1; r < 6; ++r) grid_->SetCells(c, r, "two");
    }
    grid_->MoveToCell(col, row);
    grid_->SetFocus();
    Settle();
    EditAt(kind, col, row);
    Settle();
    if (!grid_->Editing()) return "not opened";
    addAsked_ = 0;
    bool reached = true;
    {
      const KeyReachProbe probe(GetFocus(), key.key);
      Press(key);
      reached = probe.Reached();
    }
    const bool open = grid_->Editing() || grid_->EditorMode();
    std::string where = "?";
    const int c = grid_->Col(), r = grid_->Row();
    if (grid_->RowCount() == 7 && c == 1 && r == 6 && addAsked_ == 1) {
      where = "+";
    } else if (grid_->RowCount() != 6) {
      where = "rows " + std::to_string(grid_->RowCount());
    } else if (c == col && r == row) {
      where = ".";
    } else if (r == row) {
      where = c == col + 1 ? "r" : c == col - 1 ? "l" : c == 1 ? "f" : "col " + std::to_string(c);
    } else if (c == col) {
      where = r == row - 1 ? "u" : r == row + 1 ? "d" : r == 1 ? "U" : r == 5 ? "D" : "row " + std::to_string(r);
    } else if (c == 1 && r == 1) {
      where = "F";
    } else if (c == 4 && r == 5) {
      where = "E";
    } else {
      where = "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
    }
    grid_->HideCellEditor();
    grid_->HideEditor();
    Settle();
    // Every key pressed in an open editor is the editor's to keep or hand to the grid: one the form took as its
    // own (a focus move) may leave the cell and the editor as a kept key does, but the editor never saw it.
    if (!reached) return "=" + where + (open ? "*" : "");
    return where + (open ? "*" : "");
  }

  int addAsked_ = 0;
  bool allowAdd_ = true;
};

// Every kind of the grid's table of kinds, by its family's outcomes; but the kinds without a control of their own
// (the cell's check box takes the keys, or the cell is never edited) and the program's editor, which the Tab
// test below walks. A kind of a family not here fails.
TEST_F(EditorKeysTest, EachKeyDoesInEveryEditorKindWhatTheGridGivesIt) {
  for (const TEditorType kind : EveryEditorKind()) {
    if (FamilyOf(kind) == KindFamily::NoEditor || FamilyOf(kind) == KindFamily::EditLink) continue;
    const FamilyKeys* outcomes = OutcomesOf(kind);
    EXPECT_NE(outcomes, nullptr) << EditorKind(kind).storedName << " is in no family of the key table";
    if (outcomes == nullptr) continue;
    const FamilyKeys& family = *outcomes;
    grid_->SetWordWrap(family.wordWrap);
    {
      SCOPED_TRACE(std::string(family.name) + ", " + EditorKind(kind).storedName);
      for (const bool advancing : {false, true}) {
        grid_->Navigation()->SetAdvanceOnEnter(advancing);
        grid_->Navigation()->SetAdvanceInsert(false);
        const std::vector<std::string> expected = SplitKeyCells(advancing ? family.cellsAdvancing : family.cells);
        ASSERT_EQ(expected.size(), std::size(kKeys));
        for (size_t k = 0; k < std::size(kKeys); ++k) {
          EXPECT_EQ(Outcome(kind, 2, 3, kKeys[k]), expected[k])
              << kKeys[k].name << (advancing ? " with AdvanceOnEnter" : "");
        }
      }
      // The last cell of the last row: Enter appends a row where OnCanAddRow allows it.
      grid_->Navigation()->SetAdvanceOnEnter(true);
      grid_->Navigation()->SetAdvanceInsert(true);
      for (const bool allow : {true, false}) {
        allowAdd_ = allow;
        const std::string outcome = Outcome(kind, 4, 5, kKeys[0]);
        EXPECT_EQ(outcome, allow ? family.appended : family.refused) << "Enter in the last cell, adding "
                                                                     << (allow ? "allowed" : "refused");
        const std::string appended = family.appended;
        const bool leaves = appended != ".*" && appended != "=.*";
        EXPECT_EQ(addAsked_, leaves ? 1 : 0) << "OnCanAddRow asked, adding " << (allow ? "allowed" : "refused");
      }
      allowAdd_ = true;
    }
  }
}

// What Enter does in every kind's editor is what the kind's row says, pressed as a user presses it (advancing
// off): it ends the edit on the cell, types a line break into a multi-line editor, which stays open, or presses
// the push button (the form hands it the key as a press); LineFeedOnEnter changes none of it. With that setting
// the free-text kinds of the grid's text editor keep a line break's character that reaches them, and only they.
TEST_F(EditorKeysTest, EnterDoesInEveryEditorKindWhatTheKindsRowSays) {
  int presses = 0;
  grid_->GetButtonEditor()->OnClick = [&presses](fw::TObject*) { ++presses; };
  grid_->Navigation()->SetAdvanceOnEnter(false);
  grid_->SetWordWrap(true);
  const auto shownText = [] {
    std::wstring shown(static_cast<size_t>(GetWindowTextLengthW(GetFocus())) + 1, L'\0');
    shown.resize(static_cast<size_t>(GetWindowTextW(GetFocus(), shown.data(), static_cast<int>(shown.size()))));
    return shown;
  };
  const auto open = [this] { return grid_->Editing() || grid_->EditorMode(); };
  const auto broken = [&] { return open() && shownText().find_first_of(L"\r\n") != std::wstring::npos; };
  for (const bool lineFeed : {false, true}) {
    grid_->Navigation()->SetLineFeedOnEnter(lineFeed);
    for (const TEditorType kind : EveryEditorKind()) {
      const TEnterKey enter = EditorKind(kind).enter;
      if (enter == TEnterKey::NoEditor || enter == TEnterKey::Program) continue;
      SCOPED_TRACE(std::string(EditorKind(kind).storedName) + (lineFeed ? ", LineFeedOnEnter" : ""));
      ASSERT_TRUE(OpenOnTheCell(kind, "two"));
      presses = 0;
      Press(kKeys[0]);
      EXPECT_EQ(grid_->Col(), 2);
      EXPECT_EQ(grid_->Row(), 3);
      const bool ends = enter == TEnterKey::Ends || enter == TEnterKey::EndsOrBreak;
      EXPECT_EQ(open(), !ends) << (ends ? "the edit stayed open" : "the edit ended");
      EXPECT_EQ(broken(), enter == TEnterKey::LineBreak) << "the line break typed";
      EXPECT_EQ(presses, enter == TEnterKey::Clicks ? 1 : 0) << "the button's presses";
      CloseTheEditor();
      if (lineFeed && EditorKind(kind).textEditor) {
        ASSERT_TRUE(OpenOnTheCell(kind, "two"));
        PostMessageA(GetFocus(), WM_CHAR, '\r', 1);
        Settle();
        EXPECT_EQ(broken(), enter == TEnterKey::EndsOrBreak) << "a line break's character kept";
        CloseTheEditor();
      }
    }
  }
  grid_->Navigation()->SetLineFeedOnEnter(false);
  grid_->GetButtonEditor()->OnClick = nullptr;
}

// A key that ends an edit with a value the user changed has that value checked once, whichever control edits
// it: the edit cycle takes the value for every kind in one place (no control checks it again on its own way out,
// as the edit with a button once did on Tab).
TEST_F(EditorKeysTest, EnterAndTabHaveAChangedValueCheckedOnceInEveryTypedEditor) {
  int checks = 0;
  grid_->OnCellValidate = [&checks](fw::TObject*, int col, int row, std::string&, bool&) {
    if (col == 2 && row == 3) ++checks;
  };
  // The Unicode editors' values are checked as wide texts.
  grid_->OnCellValidateWide = [&checks](fw::TObject*, int col, int row, std::wstring&, bool&) {
    if (col == 2 && row == 3) ++checks;
  };
  grid_->Navigation()->SetAdvanceOnEnter(false);
  for (const TEditorType kind : {edNormal, edEditBtn, edUnitEditBtn, edComboEdit, edSpinEdit, edUniEdit,
                                 edUniEditBtn, edMemoDropDown, edCalculatorDropDown}) {
    for (const PressedKey& key : {kKeys[0], kKeys[1], kKeys[2]}) {
      ASSERT_TRUE(OpenOnTheCell(kind, "2")) << EditorKind(kind).storedName;
      PostMessageA(GetFocus(), WM_CHAR, '7', 1);
      Settle();
      checks = 0;
      Press(key);
      EXPECT_EQ(checks, 1) << EditorKind(kind).storedName << ", " << key.name;
      CloseTheEditor();
    }
  }
  grid_->OnCellValidate = nullptr;
  grid_->OnCellValidateWide = nullptr;
}

// Without goTabs a check handler still makes the grid want Tab (the value is checked as the key takes it): every
// editor kind claims it from the form alike, so the key reaches the editor.
TEST_F(EditorKeysTest, TabReachesEveryEditorWhereACheckMakesTheGridWantIt) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goTabs});
  grid_->OnCellValidate = [](fw::TObject*, int, int, std::string&, bool&) {};
  grid_->OnCellValidateWide = [](fw::TObject*, int, int, std::wstring&, bool&) {};
  grid_->Navigation()->SetAdvanceOnEnter(false);
  for (const TEditorType kind : EveryEditorKind()) {
    if (FamilyOf(kind) == KindFamily::NoEditor || FamilyOf(kind) == KindFamily::EditLink) continue;
    SCOPED_TRACE(EditorKind(kind).storedName);
    ASSERT_TRUE(OpenOnTheCell(kind, "2"));
    bool reached = false;
    {
      const KeyReachProbe probe(GetFocus(), VK_TAB);
      Press(kKeys[1]);
      reached = probe.Reached();
    }
    EXPECT_TRUE(reached) << "the form took Tab";
    CloseTheEditor();
  }
  grid_->OnCellValidate = nullptr;
  grid_->OnCellValidateWide = nullptr;
}

// Tab in the last normal cell and Shift+Tab in the first leave every editor kind as the grid's own Tab
// leaves the cell: wrapping to the first (last) cell, the next editor opened; so does a program's editor that
// hands its navigation keys to the grid. Kinds that keep Tab keep it here too.
TEST_F(EditorKeysTest, TabAndShiftTabWrapFromEveryEditorAsFromTheGrid) {
  auto* edit = fw::Create<TabEdit>(Form(), grid_);
  edit->SetParent(Form());
  edit->Hide();
  grid_->SetEditLink(fw::Create<EditControlLink>(Form(), edit));
  grid_->Navigation()->SetAdvanceOnEnter(false);
  grid_->Navigation()->SetAdvanceInsert(false);
  for (const FamilyKeys& family : kFamilyKeys) {
    if (family.cells == nullptr) continue;
    grid_->SetWordWrap(family.wordWrap);
    const std::vector<std::string> plain = SplitKeyCells(family.cells);
    // Where Tab (Shift+Tab) leaves for the next (previous) cell, from the last (first) cell it wraps.
    const std::string tab = plain[1] == "r*" ? "F*" : plain[1];
    const std::string shiftTab = plain[2] == "l*" ? "E*" : plain[2];
    for (TEditorType kind : KindsOf(family.family)) {
      SCOPED_TRACE(std::string(family.name) + ", " + EditorKind(kind).storedName);
      EXPECT_EQ(Outcome(kind, 4, 5, kKeys[1]), tab) << "Tab in the last cell";
      EXPECT_EQ(Outcome(kind, 1, 1, kKeys[2]), shiftTab) << "Shift+Tab in the first cell";
    }
  }
  grid_->SetEditLink(nullptr);
}

// Keys typed on a check box cell: Space toggles the box where the cell may be acted on (editing on, range
// selection with editing, or check boxes always active), every other character does nothing, and no character
// changes what a later Space does.
TEST_F(EditorKeysTest, OnlySpaceTogglesACheckBoxCellAndOnlyWhereItMayAct) {
  struct Setting {
    const char* name;
    bool editing, alwaysActive, rangeSelectAndEdit, dblClickOnly;
  };
  const Setting kSettings[] = {
      {"editing", true, false, false, false},
      {"editing off", false, false, false, false},
      {"editing off, check boxes always active", false, true, false, false},
      {"range selection and edit", false, false, true, false},
      {"editing by double click only", false, false, false, true},
  };
  struct Typed {
    const char* keys;
    // The toggles per setting, in the order above.
    int toggles[std::size(kSettings)];
  };
  const Typed kTyped[] = {
      {"5", {0, 0, 0, 0, 0}}, {" ", {1, 0, 1, 1, 0}},   {"5 ", {1, 0, 1, 1, 0}},
      {"a.0", {0, 0, 0, 0, 0}}, {"  ", {2, 0, 2, 2, 0}}, {"x 7", {1, 0, 1, 1, 0}},
  };
  for (TCellType type : {ctDataCheckBox, ctCheckBox}) {
    for (size_t s = 0; s < std::size(kSettings); ++s) {
      const Setting& setting = kSettings[s];
      for (const Typed& typed : kTyped) {
        SCOPED_TRACE(std::string(setting.name) + ", typed \"" + typed.keys + "\", cell type " +
                     std::to_string(type));
        grid_->SetOptions(setting.editing ? grid_->Options() + fw::TGridOptions{fw::goEditing}
                                          : grid_->Options() - fw::TGridOptions{fw::goEditing});
        grid_->ControlLook()->SetCheckAlwaysActive(setting.alwaysActive);
        grid_->MouseActions()->SetRangeSelectAndEdit(setting.rangeSelectAndEdit);
        grid_->MouseActions()->SetEditOnDblClickOnly(setting.dblClickOnly);
        grid_->SetCells(2, 3, "Y");
        grid_->CreateCellGraphic(2, 3)->CellType = type;
        grid_->SetCheckBoxState(2, 3, true);
        grid_->MoveToCell(2, 3);
        grid_->SetFocus();
        Settle();
        for (const char* c = typed.keys; *c != '\0'; ++c) {
          const SHORT key = VkKeyScanA(*c);
          Press(PressedKey{static_cast<WORD>(key & 0xFF), (key & 0x100) != 0, "typed"});
        }
        const bool checked = typed.toggles[s] % 2 == 0;
        fw::TCheckBoxState state = fw::cbGrayed;
        ASSERT_TRUE(grid_->GetCheckBoxStateEx(2, 3, state));
        EXPECT_EQ(state, checked ? fw::cbChecked : fw::cbUnchecked);
        EXPECT_EQ(grid_->Cells(2, 3), type == ctCheckBox || checked ? "Y" : "N");
        EXPECT_FALSE(grid_->Editing() || grid_->EditorMode());
        grid_->RemoveCellGraphic(2, 3);
      }
    }
  }
}

// A character typed on a cell that opens no editor (the program gives it none) starts no edit, and no later
// edit either: the editor F2 opens afterwards, when the program gives the cell one, holds the cell's text, and
// Enter leaves the cell as it was.
TEST_F(EditorKeysTest, ACharacterThatOpenedNoEditorIsNotTypedIntoALaterOne) {
  constexpr PressedKey kTypedX{'X', false, "x"};
  constexpr PressedKey kF2{VK_F2, false, "F2"};
  for (TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn, edUniEdit, edMemoDropDown, edNormal}) {
    SCOPED_TRACE("editor kind " + std::to_string(kind));
    grid_->SetCells(2, 3, "two");
    grid_->MoveToCell(2, 3);
    grid_->SetFocus();
    kind_ = edNone;
    Press(kTypedX);
    ASSERT_FALSE(grid_->Editing());
    kind_ = kind;
    Press(kF2);
    ASSERT_TRUE(grid_->Editing() || grid_->EditorMode());
    Press(kKeys[0]);
    EXPECT_EQ(grid_->Cells(2, 3), "two");
    grid_->HideCellEditor();
    grid_->HideEditor();
    Settle();
  }
}

}  // namespace
}  // namespace ui::testing
