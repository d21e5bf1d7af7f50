// The grid's text editor: each text kind's character filter with its beeps, the length limit, the keys
// that stay, validate or leave, completion from the lookup items, the filtered paste with its events and
// the end of an edit when the focus leaves.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/controls/edit.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/beep.h"
#include "framework/services/keystate.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class InplaceEditTest : public EditingGridTest {
 protected:
  void SetUp() override {
    EditingGridTest::SetUp();
    grid_->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
  }

  // Opens the text editor of the given kind on (col, row), its text selected as the framework leaves it.
  TVxInplaceEdit* Open(TEditorType kind, int col = 1, int row = 1) {
    kind_ = kind;
    OpenCellEditor(grid_, col, row);
    TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
    if (editor == nullptr || !WaitForFocus(editor->Handle())) return nullptr;
    return editor;
  }
  // Replaces the editor's text and puts the caret at its end.
  static void Start(TVxInplaceEdit* editor, const std::string& text) {
    editor->SetText(text);
    editor->SetSelStart(static_cast<int>(text.size()));
    editor->SetSelLength(0);
  }
  static void Chars(TVxInplaceEdit* editor, const std::string& chars) {
    for (const char c : chars) SendMessageA(editor->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
  }
  // A whole keystroke: key down, its character, key up.
  static void Stroke(TVxInplaceEdit* editor, WORD key, char ch = 0) {
    SendMessageA(editor->Handle(), WM_KEYDOWN, key, 1);
    if (ch != 0) SendMessageA(editor->Handle(), WM_CHAR, static_cast<unsigned char>(ch), 1);
    SendMessageA(editor->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
  }
  static void Typed(TVxInplaceEdit* editor, const std::string& text) {
    for (const char c : text) Stroke(editor, static_cast<WORD>(std::toupper(static_cast<unsigned char>(c))), c);
  }
  // Pumps messages until done() holds or ten seconds passed.
  template <class Done>
  bool PumpUntil(Done done) {
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (!done()) {
      if (GetTickCount64() >= deadline) return false;
      ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
  }

  TEditorType kind_ = edNormal;
  int beeps_ = 0;
  const fw::ServiceDouble<void(std::uint32_t)> beep_{fw::DefaultBeep, [this](std::uint32_t) { ++beeps_; }};
  // The modifier keys the editor reads, as a test holds them.
  bool ctrl_ = false;
  bool shift_ = false;
  const fw::ServiceDouble<SHORT(int)> keys_{fw::KeyState, [this](int vk) -> SHORT {
                                              const bool down =
                                                  (vk == VK_CONTROL && ctrl_) || (vk == VK_SHIFT && shift_);
                                              return static_cast<SHORT>(down ? 0x8000 : 0);
                                            }};
};

// Restores the locale's separators whatever a case set.
class SeparatorScope {
 public:
  SeparatorScope(char decimal, char thousands)
      : decimal_(fw::FormatSettings.DecimalSeparator), thousands_(fw::FormatSettings.ThousandSeparator) {
    fw::FormatSettings.DecimalSeparator = decimal;
    fw::FormatSettings.ThousandSeparator = thousands;
  }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;
  ~SeparatorScope() {
    fw::FormatSettings.DecimalSeparator = decimal_;
    fw::FormatSettings.ThousandSeparator = thousands_;
  }

 private:
  char decimal_;
  char thousands_;
};

// Each opening takes its cell's text, font and colour with the text placed inside the cell (the formatting
// rectangle at 3, 3 without margins): on a cell of another look, back on a cell of the same look, and when the
// editor-properties event gives the editor a font of its own.
TEST_F(InplaceEditTest, EachOpeningTakesItsCellsLookWithTheTextInItsPlace) {
  grid_->SetCells(1, 1, "plain");
  grid_->SetCells(2, 1, "large");
  grid_->OnGetCellColor = [](fw::TObject*, int row, int col, fw::TGridDrawState, fw::TBrush* brush, fw::TFont* font) {
    if (col != 2 || row != 1) return;
    font->SetSize(14);
    font->SetStyle(fw::TFontStyles{fw::fsBold});
    brush->SetColor(0x00FFFF);
  };
  int eventSize = 0;
  grid_->OnGetEditorProp = [&](fw::TObject*, int, int, TEditLink*&) {
    if (eventSize != 0) grid_->EditPart().TextEditor()->Font()->SetSize(eventSize);
  };
  const int plainSize = grid_->Font()->Size();
  struct Case {
    int col;
    int eventSize;
    const char* text;
    int size;
    bool bold;
    fw::TColor color;
  };
  const Case cases[] = {
      {1, 0, "plain", plainSize, false, grid_->Color()}, {2, 0, "large", 14, true, 0x00FFFF},
      {2, 0, "large", 14, true, 0x00FFFF},               {1, 0, "plain", plainSize, false, grid_->Color()},
      {1, 0, "plain", plainSize, false, grid_->Color()}, {1, 20, "plain", 20, false, grid_->Color()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.col << ", event size " << c.eventSize);
    eventSize = c.eventSize;
    TVxInplaceEdit* editor = Open(edNormal, c.col, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text(), c.text);
    EXPECT_EQ(editor->Font()->Size(), c.size);
    EXPECT_EQ(editor->Font()->Style().Contains(fw::fsBold), c.bold);
    EXPECT_EQ(editor->Color(), c.color);
    RECT client{};
    GetClientRect(editor->Handle(), &client);
    RECT format{};
    SendMessageA(editor->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.left, 3);
    EXPECT_EQ(format.top, 3);
    EXPECT_EQ(format.right, client.right - 2);
    EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETMARGINS, 0, 0), 0);
    grid_->HideCellEditor();
  }
}

// The grid asked whether its text editor may open, as the framework asks it.
class EditorAskingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::CanEditShow;
};

// An editor-type handler that raises stops that opening only: the editor's text changes are not left held back.
TEST_F(InplaceEditTest, AnEditorTypeHandlerThatRaisesLeavesNoEditorLoading) {
  auto* grid = Make<EditorAskingGrid>(fw::TRect{0, 0, 380, 260});
  grid->SetColCount(4);
  grid->SetRowCount(4);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->Handle();
  grid->MoveToCell(1, 1);
  grid->OnGetEditorType = [](fw::TObject*, int, int, TEditorType&) { throw std::runtime_error("no editor here"); };
  EXPECT_THROW(grid->CanEditShow(), std::runtime_error);
  EXPECT_FALSE(grid->EditPart().LoadingEditor());
  EXPECT_FALSE(grid->Editing());
}

TEST_F(InplaceEditTest, EachKindFiltersTheTypedCharacters) {
  struct Case {
    TEditorType kind;
    const char* start;
    const char* typed;
    const char* text;
    int beeps;
  };
  const Case cases[] = {
      {edNumeric, "", "-1-2a", "-12", 2},             // one sign, at the start only
      {edNumeric, "5", "-", "5", 1},                  // not after a digit
      {edPositiveNumeric, "", "-4x2", "42", 2},
      {edFloat, "", "-1,2,3", "-1,23", 0},            // a second separator vanishes silently
      {edFloat, "1", ".x-", "1", 1},                  // thousands and letters silently, a late sign beeps
      {edPositiveFloat, "", "-3,5", "3,5", 0},
      {edUpperCase, "", "ab1", "AB1", 0},
      {edCapital, "", "xy", "XY", 0},
      {edLowerCase, "", "AbC", "abc", 0},
      {edMixedCase, "", "john smith", "John Smith", 0},
      {edValidChars, "", "abxcd", "abc", 2},
      {edNormal, "", "-x,", "-x,", 0},
  };
  const SeparatorScope separators(',', '.');
  grid_->ValidChars = "abc";
  for (const Case& c : cases) {
    TVxInplaceEdit* editor = Open(c.kind);
    ASSERT_NE(editor, nullptr) << c.typed;
    Start(editor, c.start);
    beeps_ = 0;
    std::string trace;
    for (const char* ch = c.typed; *ch != 0; ++ch) {
      Chars(editor, std::string(1, *ch));
      trace += editor->Text() + "|";
    }
    EXPECT_EQ(editor->Text(), c.text) << c.typed << " " << trace;
    EXPECT_EQ(beeps_, c.beeps) << c.typed;
    grid_->HideEditor();
  }
}

// The text kinds are the rows of the kinds' table that name the grid's text editor, edValidChars among them:
// each opens the text editor, and the cell follows what is typed while the editor is open (a kind the grid
// edited in its text editor but did not count as a text kind kept the cell behind the typing).
TEST_F(InplaceEditTest, EveryTextKindEditsInTheTextEditorAndTheCellFollowsTheTyping) {
  EXPECT_TRUE(IsTextEditorKind(edValidChars));
  grid_->ValidChars = "0123456789";
  for (int i = 0; i < kEditorKindCount; ++i) {
    const auto kind = static_cast<TEditorType>(i);
    if (!IsTextEditorKind(kind)) continue;
    SCOPED_TRACE(EditorKind(kind).storedName);
    grid_->SetCells(1, 1, "");
    TVxInplaceEdit* editor = Open(kind);
    ASSERT_NE(editor, nullptr);
    Start(editor, "");
    Typed(editor, "12");
    EXPECT_EQ(editor->Text(), "12");
    EXPECT_TRUE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(1, 1), "12");
    grid_->HideEditor();
  }
}

// A Unicode edit left its cell in the 16-bit form (NULs inside, which the text editor's window cannot hold);
// then the column took a text kind. Every text kind opened on the cell (F2, a click on it, the program) and
// left unchanged (Enter, Tab, Shift+Tab, a click on another cell, the grid losing the focus) or by Escape, also
// after typing over it, leaves the cell's bytes as they were, also once a click on a third cell ended the edit.
TEST_F(InplaceEditTest, EveryTextKindLeavesATextItsWindowCannotHoldAsItWasUnchangedOrCancelled) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  auto* other = Make<fw::TEdit>(fw::TRect{0, 270, 80, 290});
  std::string wide;
  EncodeUnicodeText(L"new", wide);
  const auto press = [&](WORD key, bool shift) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    shift_ = shift;
    Key(key);
    state[VK_SHIFT] = state[VK_LSHIFT] = 0;
    SetKeyboardState(state);
    shift_ = false;
  };
  const auto click = [&](int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  };
  // Ways in: F2, a click on the current cell, the program's ShowCellEdit, a character typed on the cell.
  // Ways out: Enter, Tab, Shift+Tab, a click on another cell, Escape, the focus going to another control.
  const std::string waysIn = "2cpt";
  const std::string waysOut = "NTSCEF";
  for (int i = 0; i < kEditorKindCount; ++i) {
    const auto kind = static_cast<TEditorType>(i);
    if (!IsTextEditorKind(kind)) continue;
    kind_ = kind;
    for (const char in : waysIn) {
      for (const char out : waysOut) {
        // Typing changes the text: only Escape takes it back.
        if (in == 't' && out != 'E') continue;
        SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", in " + in + ", out " + out);
        grid_->SetFocus();
        grid_->SetCells(2, 3, wide);
        grid_->MoveToCell(2, 3);
        ProcessMessages();
        switch (in) {
          case '2': Key(VK_F2); break;
          case 'c': click(2, 3); break;
          case 'p': grid_->ShowCellEdit(); ProcessMessages(); break;
          case 't':
            PostMessageA(grid_->Handle(), WM_CHAR, '7', 1);
            ProcessMessages();
            break;
          default: break;
        }
        TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
        ASSERT_TRUE(editor != nullptr && grid_->EditorMode() && WaitForFocus(editor->Handle()));
        switch (out) {
          case 'N': press(VK_RETURN, false); break;
          case 'T': press(VK_TAB, false); break;
          case 'S': press(VK_TAB, true); break;
          case 'C': click(1, 5); break;
          case 'E': press(VK_ESCAPE, false); break;
          case 'F':
            other->SetFocus();
            ProcessMessages();
            break;
          default: break;
        }
        grid_->SetFocus();
        click(3, 5);
        EXPECT_EQ(grid_->Cells(2, 3), wide);
        grid_->HideCellEditor();
      }
    }
  }
}

TEST_F(InplaceEditTest, PasswordsAreMaskedOnOneLineAndTheLimitDropsSilently) {
  TVxInplaceEdit* editor = Open(edPassword);
  ASSERT_NE(editor, nullptr);
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(editor->Handle(), GWL_STYLE));
  EXPECT_NE(style & ES_PASSWORD, 0u);
  EXPECT_EQ(style & ES_MULTILINE, 0u);  // WordWrap (on by default) does not apply
  EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETPASSWORDCHAR, 0, 0), '*');
  grid_->HideEditor();

  grid_->SetMaxEditLength(3);
  editor = Open(edNormal);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(editor->Handle(), GWL_STYLE) & ES_PASSWORD, 0);  // a plain cell shows its text
  Start(editor, "abc");
  beeps_ = 0;
  Chars(editor, "d");
  EXPECT_EQ(editor->Text(), "abc");
  EXPECT_EQ(beeps_, 0);
  Chars(editor, "\b");
  EXPECT_EQ(editor->Text(), "ab");
}

// A limit changed while the editor is open holds at once, in the editor and in its window, both ways.
TEST_F(InplaceEditTest, AMaxEditLengthChangedWhileOpenHoldsAtOnce) {
  TVxInplaceEdit* editor = Open(edNormal);
  ASSERT_NE(editor, nullptr);
  Start(editor, "ab");
  grid_->SetMaxEditLength(3);
  EXPECT_EQ(editor->LengthLimit(), 3);
  EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETLIMITTEXT, 0, 0), 3);
  Typed(editor, "cde");
  EXPECT_EQ(editor->Text(), "abc");
  grid_->SetMaxEditLength(0);
  EXPECT_EQ(editor->LengthLimit(), 0);
  Typed(editor, "de");
  EXPECT_EQ(editor->Text(), "abcde");
}

TEST_F(InplaceEditTest, EscapeCtrlAAndCtrlEnterStayInTheEditor) {
  grid_->SetCells(1, 1, "before");
  grid_->Navigation()->SetAllowCtrlEnter(false);
  TVxInplaceEdit* editor = Open(edNormal);
  ASSERT_NE(editor, nullptr);
  Start(editor, "typed");
  ctrl_ = true;
  Stroke(editor, 'A', 1);
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_EQ(editor->SelLength(), 5);
  editor->SetSelStart(5);
  Stroke(editor, VK_RETURN, 10);
  ctrl_ = false;
  EXPECT_EQ(editor->Text(), "typed");
  EXPECT_TRUE(grid_->EditorMode());
  Stroke(editor, VK_ESCAPE, 27);
  EXPECT_EQ(grid_->Cells(1, 1), "before");
  EXPECT_FALSE(grid_->EditorMode());
}

TEST_F(InplaceEditTest, TabAndTheCursorWalkLeaveOnlyWithAValidText) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  grid_->OnCellValidate = [](fw::TObject*, int, int, std::string& value, bool& valid) { valid = value != "bad"; };
  TVxInplaceEdit* editor = Open(edNormal, 1, 2);
  ASSERT_NE(editor, nullptr);
  Start(editor, "bad");
  Stroke(editor, VK_TAB);
  EXPECT_EQ(grid_->Col(), 1);
  Start(grid_->EditPart().TextEditor(), "fine");
  Stroke(grid_->EditPart().TextEditor(), VK_TAB);
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_EQ(grid_->Cells(1, 2), "fine");

  grid_->Navigation()->SetCursorWalkEditor(true);
  editor = Open(edNormal, 2, 3);
  ASSERT_NE(editor, nullptr);
  Start(editor, "bad");
  editor->SetSelStart(0);
  shift_ = true;
  Stroke(editor, VK_LEFT);
  EXPECT_TRUE(grid_->EditorMode());  // refused: the editor stays
  Start(grid_->EditPart().TextEditor(), "ok");
  grid_->EditPart().TextEditor()->SetSelStart(0);
  Stroke(grid_->EditPart().TextEditor(), VK_LEFT);
  shift_ = false;
  EXPECT_FALSE(grid_->EditorMode());
  EXPECT_EQ(GetFocus(), grid_->Handle());
  EXPECT_EQ(grid_->Cells(2, 3), "ok");
}

TEST_F(InplaceEditTest, LookupCompletesTheTypedPrefixAndBackspaceDoesNotCompleteAgain) {
  grid_->Lookup = true;
  grid_->LookupItems()->Add("Apple");
  grid_->LookupItems()->Add("Apricot");
  TVxInplaceEdit* editor = Open(edNormal);
  ASSERT_NE(editor, nullptr);
  Start(editor, "");
  Typed(editor, "ap");
  EXPECT_EQ(editor->Text(), "apple");
  EXPECT_EQ(editor->SelStart(), 2);
  EXPECT_EQ(editor->SelLength(), 3);
  Stroke(editor, VK_BACK, '\b');
  EXPECT_EQ(editor->Text(), "ap");
  EXPECT_EQ(editor->SelLength(), 0);
  Typed(editor, "r");
  EXPECT_EQ(editor->Text(), "apricot");
}

TEST_F(InplaceEditTest, PasteIsFilteredByKindWithItsEvents) {
  struct Case {
    TEditorType kind;
    const char* pasted;
    const char* text;
  };
  const Case cases[] = {
      {edNumeric, "-12", "-12"},   {edNumeric, "1a", ""},      {edPositiveNumeric, "-3", ""},
      {edFloat, "2,5", "2,5"},     {edFloat, "1E5", ""},       {edPositiveFloat, "-2,5", ""},
      {edUpperCase, "ab", "AB"},   {edValidChars, "ax", ""},   {edNormal, "line\r\n", "line"},
  };
  const SeparatorScope separators(',', '.');
  grid_->ValidChars = "ab";
  std::vector<std::string> events;
  grid_->OnClipboardPaste = [&](fw::TObject* sender, bool& allow) {
    events.emplace_back(sender == grid_->EditPart().TextEditor() ? "paste" : "?");
    allow = true;
  };
  grid_->OnClipboardAfterPasteCell = [&](fw::TObject*, int, int, const std::string& value) {
    events.push_back("after " + value);
  };
  for (const Case& c : cases) {
    TVxInplaceEdit* editor = Open(c.kind);
    ASSERT_NE(editor, nullptr);
    Start(editor, "");
    fw::Clipboard()->SetAsText(c.pasted);
    events.clear();
    SendMessageA(editor->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(editor->Text(), c.text) << c.pasted;
    EXPECT_EQ(events, (std::vector<std::string>{"paste", std::string("after ") + c.text})) << c.pasted;
    grid_->HideEditor();
  }
  // A refused paste event leaves the editor alone.
  grid_->OnClipboardPaste = [](fw::TObject*, bool& allow) { allow = false; };
  TVxInplaceEdit* editor = Open(edNormal);
  ASSERT_NE(editor, nullptr);
  Start(editor, "kept");
  SendMessageA(editor->Handle(), WM_PASTE, 0, 0);
  EXPECT_EQ(editor->Text(), "kept");
}

// Shift+Insert, Ctrl+Insert and Shift+Delete work the clipboard as Ctrl+V, Ctrl+C and Ctrl+X do: through the
// editor's clipboard handling, with the kind's paste filter and the clipboard events.
TEST_F(InplaceEditTest, TheEditControlsClipboardKeysTakeTheEditorsClipboardHandling) {
  std::vector<std::string> events;
  grid_->OnClipboardPaste = [&](fw::TObject*, bool&) { events.emplace_back("paste"); };
  grid_->OnClipboardCopy = [&](fw::TObject*, bool&) { events.emplace_back("copy"); };
  grid_->OnClipboardCut = [&](fw::TObject*, bool& allow) {
    events.emplace_back("cut refused");
    allow = false;
  };
  // The edit control reads the thread's keyboard state, the editor the key-state service: both hold the keys.
  const auto hold = [this](bool shift, bool ctrl) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    shift_ = shift;
    ctrl_ = ctrl;
  };
  TVxInplaceEdit* editor = Open(edNumeric);
  ASSERT_NE(editor, nullptr);
  Start(editor, "9");
  fw::Clipboard()->SetAsText("03/04/2021");
  hold(true, false);
  Stroke(editor, VK_INSERT);
  EXPECT_EQ(editor->Text(), "9");  // not a whole number: refused
  EXPECT_EQ(grid_->Cells(1, 1), "9");
  fw::Clipboard()->SetAsText("12");
  Stroke(editor, VK_INSERT);
  EXPECT_EQ(editor->Text(), "912");
  EXPECT_EQ(grid_->Cells(1, 1), "912");

  editor->SetSelStart(1);
  editor->SetSelLength(2);
  hold(false, true);
  Stroke(editor, VK_INSERT);
  EXPECT_EQ(fw::Clipboard()->AsText(), "12");
  fw::Clipboard()->SetAsText("kept");
  hold(true, false);
  Stroke(editor, VK_DELETE);
  hold(false, false);
  EXPECT_EQ(editor->Text(), "912");
  EXPECT_EQ(fw::Clipboard()->AsText(), "kept");
  EXPECT_EQ(events, (std::vector<std::string>{"paste", "paste", "copy", "cut refused"}));
}

TEST_F(InplaceEditTest, LosingTheFocusToAnotherWindowValidatesAndAnnouncesTheEndOnce) {
  auto* other = Make<fw::TEdit>(fw::TRect{0, 270, 80, 20});
  std::vector<std::string> order;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool&) {
    order.push_back("validate " + value);
  };
  grid_->OnEditingDone = [&](fw::TObject*) { order.emplace_back("editing done"); };
  grid_->OnEditCellDone = [&](fw::TObject*, int col, int row) {
    order.push_back("cell done " + std::to_string(col) + "," + std::to_string(row));
  };
  TVxInplaceEdit* editor = Open(edNormal, 2, 3);
  ASSERT_NE(editor, nullptr);
  Start(editor, "new");
  other->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return order.size() >= 3; }));
  ProcessMessages();
  EXPECT_EQ(order, (std::vector<std::string>{"validate new", "editing done", "cell done 2,3"}));
  EXPECT_EQ(grid_->Cells(2, 3), "new");
  EXPECT_FALSE(grid_->EditorMode());

  // Back to the grid: no validation, but the end of the edit is still announced.
  order.clear();
  grid_->SetFocus();
  editor = Open(edNormal, 1, 2);
  ASSERT_NE(editor, nullptr);
  Start(editor, "typed");
  grid_->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return !order.empty() && order.back() == "cell done 1,2"; }));
  // The editor announces the end before anything else (the grid itself may validate when it takes the focus).
  EXPECT_EQ(order.front(), "editing done");
  EXPECT_EQ(std::count(order.begin(), order.end(), "cell done 1,2"), 1);
}

}  // namespace
}  // namespace ui::testing
