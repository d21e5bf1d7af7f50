// A program's step while a cell's editor is open is no change of the user's: every editor kind that tells changes
// (OnEditChange) tells none for the program's writes to the edited cell or to its row and column (through the
// plain and the typed setters), nor for a change of the grid's shape, a sort or a hidden row, taken between two
// messages as a program does; and its editor (opened again where the step ended the edit) then tells the user's
// next change, once, with the text it shows. The oracle is the editor window's text, read through the system.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/datetime.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/sort_settings.h"

namespace ui::testing {
namespace {

constexpr int kEditedCol = 2;
constexpr int kEditedRow = 3;

// A step of the program's between two messages.
struct ProgramStep {
  const char* name;
  std::function<void(TVxStringGrid&)> step;
};

std::vector<ProgramStep> ProgramSteps() {
  return {
      {"SetCells on the edited cell", [](TVxStringGrid& g) { g.SetCells(kEditedCol, kEditedRow, "1"); }},
      {"SetCells of a time on the edited cell",
       [](TVxStringGrid& g) { g.SetCells(kEditedCol, kEditedRow, "00:01:00"); }},
      {"SetCells of its own text on the edited cell",
       [](TVxStringGrid& g) { g.SetCells(kEditedCol, kEditedRow, g.Cells(kEditedCol, kEditedRow)); }},
      {"SetInts on the edited cell", [](TVxStringGrid& g) { g.SetInts(kEditedCol, kEditedRow, 1); }},
      {"SetFloats on the edited cell", [](TVxStringGrid& g) { g.SetFloats(kEditedCol, kEditedRow, 2.5); }},
      {"SetDates on the edited cell",
       [](TVxStringGrid& g) { g.SetDates(kEditedCol, kEditedRow, fw::EncodeDate(2024, 5, 6)); }},
      {"SetCellWideText on the edited cell", [](TVxStringGrid& g) { g.SetCellWideText(kEditedCol, kEditedRow, L"7"); }},
      {"SetCells in its row", [](TVxStringGrid& g) { g.SetCells(kEditedCol + 1, kEditedRow, "00:02:00"); }},
      {"SetInts in its column", [](TVxStringGrid& g) { g.SetInts(kEditedCol, kEditedRow + 1, 3); }},
      {"SetRowCount", [](TVxStringGrid& g) { g.SetRowCount(g.RowCount() + 1); }},
      {"SetColCount", [](TVxStringGrid& g) { g.SetColCount(g.ColCount() + 1); }},
      {"QSort",
       [](TVxStringGrid& g) {
         g.SortSettings()->Column = kEditedCol + 1;
         g.QSort();
       }},
      {"HideRows", [](TVxStringGrid& g) { g.HideRows(kEditedRow + 1, kEditedRow + 1); }},
      {"HideColumn", [](TVxStringGrid& g) { g.HideColumn(kEditedCol + 1); }},
      {"InsertRows", [](TVxStringGrid& g) { g.InsertRows(kEditedRow + 1, 1); }},
      {"RemoveRows", [](TVxStringGrid& g) { g.RemoveRows(kEditedRow + 1, 1); }},
      {"MoveRow", [](TVxStringGrid& g) { g.MoveRow(kEditedRow + 1, kEditedRow + 2); }},
      {"Invalidate and Repaint",
       [](TVxStringGrid& g) {
         g.Invalidate();
         g.Repaint();
       }},
  };
}

// The editor kinds that tell changes, read from the table of kinds.
std::vector<TEditorType> TellingKinds() {
  std::vector<TEditorType> kinds;
  for (const TEditorType kind : EveryEditorKind()) {
    if (EditorKind(kind).told != TChangesTold::None) kinds.push_back(kind);
  }
  return kinds;
}

std::string ShownText() {
  char text[512] = {};
  GetWindowTextA(GetFocus(), text, static_cast<int>(sizeof(text)));
  return text;
}

class ProgramWriteEditChangeTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    for (const char* item : {"Apple", "Banana", "Cherry"}) grid_->GetComboEditor()->Items()->Add(item);
    for (const wchar_t* item : {L"Apple", L"Banana", L"Cherry"}) grid_->GetUniComboEditor()->Items()->Add(item);
    FillPickerLists(grid_);
    UseImages();
    grid_->ValidChars = "0123456789";
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& value) {
      told_.push_back(value);
      shown_.push_back(ShownText());
    };
  }

  trelvik::testing::RealKeyboard Keys() { return trelvik::testing::RealKeyboard(App()); }

  void Reset(TEditorType kind) {
    grid_->HideCellEditor();
    grid_->RemoveCellGraphic(kEditedCol, kEditedRow);
    grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows() - 1);
    grid_->UnHideColumnsAll();
    grid_->SortSettings()->Column = -1;
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    for (int r = 1; r < 6; ++r) {
      for (int c = 1; c < 5; ++c) grid_->SetCells(c, r, std::to_string(r + c));
    }
    // The image picker edits a cell of an image.
    if (kind == edImagePickerDropDown) grid_->CreateCellGraphic(kEditedCol, kEditedRow)->CellType = ctDataImage;
    grid_->MoveToCell(kEditedCol, kEditedRow);
    grid_->SetFocus();
    Keys().Settle();
  }

  // The user's steps that may change what an open editor shows, in the order they are tried: the wheel alone
  // for a kind that tells only its steps.
  std::vector<std::function<void()>> UserSteps(TEditorType kind) {
    // The wheel over the combo box (the focus may be its edit).
    const auto wheel = [this] {
      HWND window = GetFocus();
      char name[64] = {};
      GetClassNameA(GetParent(window), name, static_cast<int>(sizeof(name)));
      if (std::string(name).find("OMBO") != std::string::npos) window = GetParent(window);
      PostMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
      Keys().Settle();
    };
    if (EditorKind(kind).told == TChangesTold::WheelSteps) return {wheel};
    // A letter (the colour picker finds a colour by it), a digit, the first value (the image picker's first
    // image), a step.
    return {[this] { Keys().Press('A'); },   [this] { Keys().Type("2"); },      [this] { Keys().Press(VK_HOME); },
            [this] { Keys().Press(VK_UP); }, [this] { Keys().Press(VK_DOWN); }, wheel};
  }

  // Every kind that tells changes, opened by F2 (a digit typed into it first, or not), against every step.
  void CheckEveryKindAndStep(bool typedFirst);

  std::vector<std::string> told_;
  std::vector<std::string> shown_;
};

void ProgramWriteEditChangeTest::CheckEveryKindAndStep(bool typedFirst) {
  grid_->MouseActions()->SetDirectEdit(true);
  for (const TEditorType kind : TellingKinds()) {
    kind_ = kind;
    for (const ProgramStep& step : ProgramSteps()) {
      SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", " + step.name +
                   (typedFirst ? ", a digit typed first" : ""));
      Reset(kind);
      Keys().Press(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      if (typedFirst) Keys().Type("1");
      told_.clear();
      step.step(*grid_);
      Keys().Settle();
      EXPECT_EQ(told_, std::vector<std::string>{}) << "told for the program's step";
      if (!grid_->Editing()) {
        grid_->MoveToCell(kEditedCol, kEditedRow);
        grid_->SetFocus();
        Keys().Settle();
        Keys().Press(VK_F2);
        ASSERT_TRUE(grid_->Editing()) << "opened again after the step ended the edit";
      }
      // The first user's step that changes the text shown is told once, with that text; none before it. A picker
      // that paints its value (a colour, an image) shows no text to read it by.
      if (GetWindowTextLengthA(GetFocus()) == 0) continue;
      int changes = 0;
      for (const auto& user : UserSteps(kind)) {
        const std::string before = ShownText();
        told_.clear();
        shown_.clear();
        user();
        if (!grid_->Editing()) break;
        const std::string after = ShownText();
        const bool changed = after != before;
        EXPECT_EQ(told_.size(), changed ? 1u : 0u) << "\"" << before << "\" -> \"" << after << "\"";
        if (!changed) continue;
        ++changes;
        if (told_.size() == 1) {
          EXPECT_EQ(told_[0], after);
          EXPECT_EQ(shown_[0], after);
        }
        break;
      }
      EXPECT_GT(changes, 0) << "no user's step changed the editor";
    }
  }
  grid_->HideCellEditor();
}

TEST_F(ProgramWriteEditChangeTest, AProgramsStepTellsNoEditChangeAndTheEditorStillTellsTheUsers) {
  CheckEveryKindAndStep(false);
}

// The same over a digit the user typed first, which a field may still hold unsettled (a time's minutes).
TEST_F(ProgramWriteEditChangeTest, AProgramsStepOverATypedDigitTellsNoEditChange) { CheckEveryKindAndStep(true); }

}  // namespace
}  // namespace ui::testing
