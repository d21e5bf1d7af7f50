// A value the validation refused, as typed or with the handler's correction shown in its place, is no value of
// the cell's, in the text editor and in the editor controls alike: Escape after it puts the cell's text from
// before the edit back, and every other way out has the handler check what the editor shows before it is stored
// and reported. The Unicode kinds keep the same promises through their wide validation, the handler asked once
// for each value the user leaves.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class RefusedValueTest : public EditingGridTest {
 protected:
  // The Unicode editors' windows need the wide window module.
  static void SetUpTestSuite() {
    startedHere_ = WideWindowTrapAtom() == 0;
    if (startedHere_) StartWideWindowModule();
  }
  static void TearDownTestSuite() {
    if (startedHere_) StopWideWindowModule();
  }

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

  // The editor left one way: E Escape, T Tab, N Enter, C a click on another cell, F the focus to another control.
  void Leave(char way, fw::TWinControl* other) {
    switch (way) {
      case 'E': Key(VK_ESCAPE); break;
      case 'T': Key(VK_TAB); break;
      case 'N': Key(VK_RETURN); break;
      case 'C': Click(4, 5); break;
      case 'F': other->SetFocus(); break;
      default: break;
    }
    ProcessMessages();
  }
  static std::string FocusedText() {
    char text[64] = {};
    GetWindowTextA(GetFocus(), text, 64);
    return text;
  }
  static std::wstring FocusedWideText() {
    wchar_t text[64] = {};
    GetWindowTextW(GetFocus(), text, 64);
    return text;
  }
  // Typed into the focused editor over its whole text, as 16-bit characters.
  void TypeWide(const std::wstring& text) {
    const HWND focused = GetFocus();
    SendMessageW(focused, EM_SETSEL, 0, -1);
    for (const wchar_t c : text) SendMessageW(focused, WM_CHAR, c, 1);
    ProcessMessages();
  }

  TEditorType kind_ = edNormal;
  std::vector<std::string> asked_;
  int changes_ = 0;
  static inline bool startedHere_ = false;
};

TEST_F(RefusedValueTest, EscapePutsTheTextBeforeTheEditBackAndEveryOtherWayOutChecksAgain) {
  auto* other = Make<fw::TEdit>(fw::TRect{0, 270, 80, 290});
  struct Refusal {
    const char* typed;
    const char* corrected;  // the handler's correction, which it accepts when asked again; null: none
  };
  const Refusal refusals[] = {{"13", nullptr}, {"12", "7"}};
  // The ways out with the typed value, and after its refusal: E Escape, T Tab, N Enter, C a click on another
  // cell, F the focus to another control.
  for (const TEditorType kind : {edNormal, edComboEdit, edSpinEdit, edEditBtn}) {
    kind_ = kind;
    for (const Refusal& refusal : refusals) {
      for (const char attempt : std::string("TNCF")) {
        // The text editor does not open again once the focus went to another control: walked in the controls.
        if (attempt == 'F' && kind == edNormal) continue;
        for (const char out : std::string("ETNCF")) {
          SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", " + refusal.typed + ", by " + attempt + ", out " +
                       out);
          grid_->SetFocus();
          grid_->SetCells(2, 3, "5");
          grid_->MoveToCell(2, 3);
          Key(VK_F2);
          ASSERT_TRUE(grid_->Editing());
          Type(refusal.typed);
          asked_.clear();
          changes_ = 0;
          Leave(attempt, other);
          ASSERT_EQ(asked_, std::vector<std::string>{refusal.typed});
          ASSERT_TRUE(grid_->Editing());
          EXPECT_EQ(grid_->Col(), 2);
          EXPECT_EQ(grid_->Row(), 3);
          // The editor shows the correction, or the refused text or the cell's own when there is none.
          const std::string shown = FocusedText();
          if (refusal.corrected != nullptr) {
            EXPECT_EQ(shown, refusal.corrected);
          } else {
            EXPECT_TRUE(shown == refusal.typed || shown == "5") << shown;
          }
          Leave(out, other);
          const bool stored = out != 'E' && refusal.corrected != nullptr;
          // One question for each value the user leaves, none for the cell's own text or for Escape.
          std::vector<std::string> expected{refusal.typed};
          if (out != 'E' && shown != "5") expected.push_back(shown);
          EXPECT_EQ(asked_, expected);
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
}

TEST_F(RefusedValueTest, UnicodeKindsPutTheWideTextBackOnEscapeAndCheckEveryOtherWayOut) {
  auto* other = Make<fw::TEdit>(fw::TRect{0, 270, 80, 290});
  const std::wstring before = L"\x00E9t\x00E9";
  const std::wstring refused = L"\x0416\x0436";
  const std::wstring correctable = L"\x05D0\x05D1";
  const std::wstring correction = L"\x03A9\x00DF";
  std::vector<std::wstring> askedWide;
  grid_->OnCellValidateWide = [&](fw::TObject*, int col, int row, std::wstring& value, bool& valid) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    askedWide.push_back(value);
    if (value == refused) valid = false;
    if (value == correctable) {
      value = correction;
      valid = false;
    }
  };
  struct Refusal {
    const std::wstring* typed;
    const std::wstring* corrected;
  };
  const Refusal refusals[] = {{&refused, nullptr}, {&correctable, &correction}};
  struct Kind {
    TEditorType kind;
    const char* attempts;  // the ways out with the typed value
    const char* outs;      // the ways out after the refusal
  };
  // The memo keeps Enter as a new line.
  const Kind kinds[] = {{edUniEdit, "TNCF", "ETNCF"},
                        {edUniEditBtn, "TNCF", "ETNCF"},
                        {edUniMemo, "TCF", "ETCF"},
                        {edUniComboEdit, "TNCF", "ETNCF"}};
  for (const Kind& k : kinds) {
    kind_ = k.kind;
    for (const Refusal& refusal : refusals) {
      for (const char attempt : std::string(k.attempts)) {
        for (const char out : std::string(k.outs)) {
          SCOPED_TRACE(std::string(EditorKind(k.kind).storedName) + ", " + (refusal.corrected ? "corrected" : "plain") +
                       ", by " + attempt + ", out " + out);
          grid_->SetFocus();
          grid_->SetCellWideText(2, 3, before);
          grid_->MoveToCell(2, 3);
          Key(VK_F2);
          ASSERT_TRUE(grid_->Editing());
          TypeWide(*refusal.typed);
          askedWide.clear();
          asked_.clear();
          changes_ = 0;
          Leave(attempt, other);
          ASSERT_EQ(askedWide, std::vector<std::wstring>{*refusal.typed});
          ASSERT_TRUE(grid_->Editing());
          EXPECT_EQ(grid_->Col(), 2);
          EXPECT_EQ(grid_->Row(), 3);
          // The refused text is no value of the cell's; the editor shows the cell's text or the correction.
          const std::wstring kept = refusal.corrected ? *refusal.corrected : before;
          EXPECT_EQ(grid_->GetCellWideText(2, 3), kept);
          EXPECT_EQ(FocusedWideText(), kept);
          Leave(out, other);
          const bool stored = out != 'E' && refusal.corrected != nullptr;
          // One question for each value the user leaves, none for the cell's own text or for Escape.
          std::vector<std::wstring> expected{*refusal.typed};
          if (stored) expected.push_back(*refusal.corrected);
          EXPECT_EQ(askedWide, expected);
          EXPECT_TRUE(asked_.empty());
          if (grid_->Editing() && grid_->Col() == 2 && grid_->Row() == 3) {
            grid_->SetFocus();
            Key(VK_ESCAPE);
          }
          EXPECT_EQ(grid_->GetCellWideText(2, 3), stored ? *refusal.corrected : before);
          EXPECT_EQ(changes_, stored ? 1 : 0);
          grid_->SetFocus();
          grid_->HideCellEditor();
          grid_->EditPart().DropPendingValidation();
        }
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
