// A cell holding 16-bit text, opened by a click where the text editor (8-bit) is the cell's editor: the user
// sees and copies the characters the cell shows, never their stored form; what is typed lands and Escape gives
// the cell back as it was. A text the system's code page holds opens in the text editor; one it cannot hold
// opens in the Unicode editor, and a kind of the text editor with rules of its own does not open on it.
#include <windows.h>

#include <string>

#include "framework/classes/paired_scope.h"
#include "framework/controls/inplace_edit.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kCtrlHeld;
using trelvik::testing::kShiftHeld;

class WideCellTextEditorTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    grid_->MouseActions()->SetDirectEdit(true);
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  }
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    Keys().Settle();
  }
  static std::wstring WindowCharacters(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
  }
  static std::wstring ClipboardCharacters() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"(the clipboard did not open)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = chars;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return text;
  }
};

TEST_F(WideCellTextEditorTest, TheEditorShowsAndCopiesTheCharactersKeepsWhatIsTypedAndEscapeGivesTheCellBack) {
  // Cyrillic and Hebrew: no 8-bit code page holds both.
  const std::wstring beyond = L"\x0416\x0443\x043A \x05D0\x05D1";
  const struct {
    const char* name;
    TEditorType kind;
    std::wstring characters;
    bool textEditor;  // else the Unicode editor
  } cases[] = {
      {"a wide text the code page holds", edNormal, L"Wide text", true},
      {"one no 8-bit code page holds", edNormal, beyond, false},
      {"the same in an upper-case editor, which holds it", edUpperCase, L"WIDE TEXT", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kind_ = c.kind;
    grid_->SetCellWideText(2, 3, c.characters);
    const std::string stored = grid_->GetRawCellText(2, 3);
    ASSERT_TRUE(stored.starts_with("|\\"));

    ClickCell(2, 3);
    ASSERT_TRUE(grid_->Editing());
    const HWND editor = GetFocus();
    fw::TWinControl* expected =
        c.textEditor ? static_cast<fw::TWinControl*>(grid_->InplaceEditor()) : grid_->GetUniEditEditor();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(editor, expected->Handle());
    EXPECT_EQ(WindowCharacters(editor), c.characters);
    // All of it selected and copied.
    Keys().Press(VK_HOME);
    Keys().Press(VK_END, kShiftHeld);
    Keys().Press('C', kCtrlHeld);
    EXPECT_EQ(ClipboardCharacters(), c.characters);
    Keys().Press(VK_ESCAPE);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->GetRawCellText(2, 3), stored);

    ClickCell(2, 3);
    ASSERT_TRUE(grid_->Editing());
    Keys().Press(VK_END);
    Keys().Type("z");
    Keys().Press(VK_RETURN);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->GetCellWideText(2, 3), c.characters + (c.kind == edUpperCase ? L"Z" : L"z"));
    grid_->MoveToCell(1, 1);
  }
}

// A kind of the text editor with rules of its own (digits, case, a password's mask) would lose them in the
// Unicode editor, and a program that never started the Unicode windows has none: on a text the code page
// cannot hold no editor opens, and the cell keeps its text.
TEST_F(WideCellTextEditorTest, NoEditorOpensWhereTheUnicodeEditorCannotStandIn) {
  const std::wstring beyond = L"\x0416\x0443\x043A \x05D0\x05D1";
  const struct {
    const char* name;
    TEditorType kind;
    bool unicodeWindows;
  } cases[] = {{"digits", edNumeric, true},
               {"upper case", edUpperCase, true},
               {"a password", edPassword, true},
               {"the plain editor without the Unicode windows", edNormal, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.unicodeWindows) StopWideWindowModule();
    const fw::PairedScope windowsBack([] { StartWideWindowModule(); });
    kind_ = c.kind;
    grid_->SetCellWideText(2, 3, beyond);
    const std::string stored = grid_->GetRawCellText(2, 3);
    ClickCell(2, 3);
    EXPECT_FALSE(grid_->Editing());
    Keys().Type("7");
    EXPECT_EQ(grid_->GetRawCellText(2, 3), stored);
    EXPECT_EQ(GetFocus(), grid_->Handle());
    grid_->MoveToCell(1, 1);
  }
}

}  // namespace
}  // namespace ui::testing
