// The program writes the cell a user is editing while the editor is open, before or after the user's keys, and
// the user leaves the editor each way. What the edit leaves follows from two comparisons, read here through the
// windows the user sees and the cell as the program reads it: whether the editor's value differs from the one it
// showed when it opened (the user's change: it lands), and whether the cell then holds another text than it held
// before the edit ended (one OnCellValidate and one OnCellsChanged, none otherwise). An editor left as it opened,
// or typed back to that, leaves the program's text in place; Escape gives back what the cell held.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/datetime.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

std::wstring WidenedAscii(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The short date of a day, in the form the date editor writes.
std::wstring ShortDateText(int year, int month, int day) {
  return WidenedAscii(fw::FormatDateTime("ddddd", fw::EncodeDate(year, month, day)));
}

// An editor kind with the texts its table rows use: the cell's text as the edit opens, the program's other
// text, and the keys of the user's new value and of a change typed back to the opening value.
struct EditedKind {
  const char* name;
  TEditorType kind;
  std::wstring opening;
  std::wstring other;
  std::vector<WORD> typeNew;
  std::vector<WORD> typeBack;
  bool wide;  // the program writes the cell's 16-bit text
  bool date;  // the editor's value is the picker's date
};

std::vector<EditedKind> EditedKinds() {
  return {
      {"text editor", edNormal, L"alpha", L"other", {VK_END, 'Z'}, {VK_END, 'Z', VK_BACK}, false, false},
      {"spin", edSpinEdit, L"5", L"7", {VK_UP}, {VK_UP, VK_DOWN}, false, false},
      {"list combo", edComboList, L"Banana", L"Apple", {VK_DOWN}, {VK_DOWN, VK_UP}, false, false},
      {"date",
       edDateEdit,
       ShortDateText(2024, 3, 10),
       ShortDateText(2023, 7, 21),
       {VK_UP},
       {VK_UP, VK_DOWN},
       false,
       true},
      {"Unicode edit",
       edUniEdit,
       L"\x0416\x0443\x043A",
       L"\x05D0\x05D1",
       {VK_END, 'Z'},
       {VK_END, 'Z', VK_BACK},
       true,
       false},
  };
}

enum class UserStep { LeavesUnchanged, TypesBack, TypesNew };
enum class ProgramWrite { None, OtherBefore, OtherAfter, TypedAfter };
enum class LeftBy { Enter, Tab, Click, Escape };

const char* Described(UserStep u) {
  return u == UserStep::LeavesUnchanged ? "leaves it unchanged"
         : u == UserStep::TypesBack     ? "types back the opening value"
                                        : "types a new value";
}
const char* Described(ProgramWrite w) {
  return w == ProgramWrite::None          ? "no write"
         : w == ProgramWrite::OtherBefore ? "the program writes another text before the keys"
         : w == ProgramWrite::OtherAfter  ? "the program writes another text after the keys"
                                          : "the program writes the text the user typed";
}
const char* Described(LeftBy e) {
  return e == LeftBy::Enter   ? "Enter"
         : e == LeftBy::Tab   ? "Tab"
         : e == LeftBy::Click ? "a click on another cell"
                              : "Escape";
}

class ProgramWriteDuringEditTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    grid_->OnCellValidate = [this](fw::TObject*, int, int, std::string&, bool&) { ++validated_; };
    grid_->OnCellValidateWide = [this](fw::TObject*, int, int, std::wstring&, bool&) { ++validated_; };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      told_.push_back(grid_->GetCellWideText(cells.Left, cells.Top));
    };
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
  }

  void WriteCell(const EditedKind& f, const std::wstring& text, int col = kCol, int row = kRow) {
    if (f.wide) {
      grid_->SetCellWideText(col, row, text);
    } else {
      grid_->SetCells(col, row, std::string(text.begin(), text.end()));
    }
  }

  // The value the open editor shows, read through the system from the window with the focus.
  static std::wstring Shown(const EditedKind& f) {
    const HWND focus = GetFocus();
    if (focus == nullptr) return L"(no window has the focus)";
    if (f.date) {
      SYSTEMTIME day{};
      if (SendMessageW(focus, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&day)) != GDT_VALID) return L"";
      return ShortDateText(day.wYear, day.wMonth, day.wDay);
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(focus)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(focus, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  void Leave(LeftBy exit) {
    switch (exit) {
      case LeftBy::Enter: Keys().Press(VK_RETURN); break;
      case LeftBy::Tab: Keys().Press(VK_TAB); break;
      case LeftBy::Escape: Keys().Press(VK_ESCAPE); break;
      case LeftBy::Click: PostClickOnCell(1, 1); break;
    }
  }

  static constexpr int kCol = 2;
  static constexpr int kRow = 3;
  int validated_ = 0;
  std::vector<std::wstring> told_;
};

TEST_F(ProgramWriteDuringEditTest, TheEditLandsWhereTheUserChangedTheEditorAndEachRealChangeIsToldOnce) {
  for (const EditedKind& f : EditedKinds()) {
    for (const UserStep user : {UserStep::LeavesUnchanged, UserStep::TypesBack, UserStep::TypesNew}) {
      for (const ProgramWrite write :
           {ProgramWrite::None, ProgramWrite::OtherBefore, ProgramWrite::OtherAfter, ProgramWrite::TypedAfter}) {
        for (const LeftBy exit : {LeftBy::Enter, LeftBy::Tab, LeftBy::Click, LeftBy::Escape}) {
          SCOPED_TRACE(std::string(f.name) + ": the user " + Described(user) + ", " + Described(write) + ", left by " +
                       Described(exit));
          kind_ = f.kind;
          grid_->HideCellEditor();
          WriteCell(f, f.opening);
          grid_->MoveToCell(kCol, kRow);
          grid_->SetFocus();
          Keys().Settle();
          Keys().Press(VK_F2);
          ASSERT_TRUE(grid_->Editing());
          ASSERT_EQ(Shown(f), f.opening);
          validated_ = 0;
          told_.clear();

          // The oracle's cell: the text the program last wrote, where its write changed what the program reads
          // (an editor that stores its text as it is typed may hold the same text there already).
          std::wstring held = f.opening;
          const auto programWrites = [&](const std::wstring& text) {
            if (grid_->GetCellWideText(kCol, kRow) != text) held = text;
            WriteCell(f, text);
          };
          if (write == ProgramWrite::OtherBefore) programWrites(f.other);
          if (user == UserStep::TypesNew) Keys().Burst(f.typeNew);
          if (user == UserStep::TypesBack) Keys().Burst(f.typeBack);
          const std::wstring edited = Shown(f);
          ASSERT_EQ(edited == f.opening, user != UserStep::TypesNew) << "the keys did not give the value meant";
          if (write == ProgramWrite::OtherAfter) programWrites(f.other);
          if (write == ProgramWrite::TypedAfter) programWrites(edited);
          Leave(exit);

          // The edit's value lands where the user changed the editor.
          const bool userChanged = edited != f.opening && exit != LeftBy::Escape;
          const std::wstring expected = userChanged ? edited : held;
          const int changes = expected != held ? 1 : 0;
          EXPECT_EQ(grid_->GetCellWideText(kCol, kRow), expected);
          EXPECT_EQ(validated_, changes);
          EXPECT_EQ(static_cast<int>(told_.size()), changes);
          for (const std::wstring& seen : told_) {
            EXPECT_EQ(seen, expected) << "OnCellsChanged came before the cell held the value";
          }
          grid_->HideCellEditor();
        }
      }
    }
  }
}

// A program's step (a column hidden) closes the editor on a node row's node cell and writes the typed value into
// the cell, where it waits for its check (the node cell is never selected again, which would check it); the
// user's next clipboard key on the cell acts on the value in force: the edit's value is checked and told
// first, then the key's own change, each event once the cell holds its text.
TEST_F(ProgramWriteDuringEditTest, AClipboardKeyOnAValueWaitingForItsCheckComesAfterTheEditIsTold) {
  struct ClipboardKey {
    const char* name;
    WORD key;
    unsigned held;
    std::wstring after;  // the cell's text once the key acted
  };
  const ClipboardKey keys[] = {{"Ctrl+X", 'X', trelvik::testing::kCtrlHeld, L""},
                               {"Shift+Delete", VK_DELETE, trelvik::testing::kShiftHeld, L""},
                               {"Ctrl+V", 'V', trelvik::testing::kCtrlHeld, L"pasted"}};
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->SetFixedCols(0);
  constexpr int kNodeRow = 1;
  for (const EditedKind& f : EditedKinds()) {
    for (const ClipboardKey& k : keys) {
      SCOPED_TRACE(std::string(f.name) + ", then " + k.name);
      kind_ = f.kind;
      grid_->HideCellEditor();
      grid_->UnHideColumnsAll();
      grid_->RemoveAllNodes();
      WriteCell(f, f.opening, 0, kNodeRow);
      grid_->AddNode(kNodeRow, 2);
      grid_->SetFocus();
      // A click on the node's glyph makes its cell current (and contracts the node).
      const fw::TRect node = grid_->CellRect(0, kNodeRow);
      int x = node.Left;
      while (x < node.Right && !grid_->HitsNodeGlyph(kNodeRow, x)) ++x;
      const LPARAM at = MAKELPARAM(x, (node.Top + node.Bottom) / 2);
      PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
      Keys().Settle();
      ASSERT_EQ(grid_->Col(), 0);
      ASSERT_EQ(grid_->Row(), kNodeRow);
      grid_->SetFocus();
      Keys().Settle();
      Keys().Press(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      Keys().Burst(f.typeNew);
      validated_ = 0;
      told_.clear();
      grid_->HideColumn(4);
      Keys().Settle();
      ASSERT_FALSE(grid_->Editing());
      const std::wstring written = grid_->GetCellWideText(0, kNodeRow);
      ASSERT_NE(written, f.opening) << "the keys changed nothing";
      // The editor's window was hidden with the focus: the user's next key goes to the grid.
      grid_->SetFocus();
      ASSERT_TRUE(WaitForFocus(grid_->Handle()));
      fw::Clipboard()->SetAsText("pasted");

      Keys().Press(k.key, k.held);

      EXPECT_EQ(grid_->GetCellWideText(0, kNodeRow), k.after);
      EXPECT_EQ(validated_, 1);
      const std::vector<std::wstring> expected{written, k.after};
      EXPECT_EQ(told_, expected) << "each change told once, in order, each once the cell holds it";
    }
  }
}

}  // namespace
}  // namespace ui::testing
