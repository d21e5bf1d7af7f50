// A user's paste of text by Ctrl+V on the focused grid tells OnCellsChanged over the cells whose texts it
// changed, judged by what each cell shows once the paste is in.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kCtrlHeld;
using trelvik::testing::RealKeyboard;

class PasteCellsChangedTest : public GridUnitTest {
 public:
  void SetUp() override {
    GridUnitTest::SetUp();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(4);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->Navigation()->SetAllowClipboardShortCuts(true);
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
  }
  TVxStringGrid* grid_ = nullptr;
};

// The cells (1, 1) .. (2, 3) hold a, b / c, d / e, f; a case may merge (1, 1) and (1, 2) into one area, whose
// base shows "a" in both. The text is pasted at (1, 1); the oracle is the cells that show another text after it.
TEST_F(PasteCellsChangedTest, CtrlVTellsExactlyTheCellsWhoseTextsChanged) {
  struct Case {
    const char* name;
    bool merged;
    const char* text;
    const char* after;  // the texts (one character each) of (1, 1), (2, 1), (1, 2) .. (2, 3) as shown
    std::optional<fw::TRect> told;
  };
  const Case cases[] = {
      {"the texts the cells hold", false, "a\tb\r\nc\td\r\n", "abcdef", std::nullopt},
      {"one cell of four changed", false, "a\tB\r\nc\td\r\n", "aBcdef", fw::TRect{2, 1, 2, 1}},
      {"two cells changed, the cells between them not", false, "A\tb\r\nc\td\r\ne\tF", "AbcdeF", fw::TRect{1, 1, 2, 3}},
      {"a merged area written back to the text it showed", true, "x\r\na\r\n", "abadef", std::nullopt},
      {"a merged area changed by its second cell", true, "a\r\nz\r\n", "zbzdef", fw::TRect{1, 1, 1, 2}},
      {"a merged area as it was and a cell below it changed", true, "b\r\na\r\nE", "abadEf", fw::TRect{1, 3, 1, 3}},
  };
  ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->FreeAllCellProps();
    const std::string held = "abcdef";
    for (int k = 0; k < 6; ++k) grid_->SetCells(1 + k % 2, 1 + k / 2, held.substr(static_cast<std::size_t>(k), 1));
    if (c.merged) grid_->MergeCells(1, 1, 1, 2);
    fw::Clipboard()->SetAsText(c.text);
    grid_->SetSelection(fw::TGridRect{1, 1, 1, 1});
    std::vector<fw::TRect> told;
    grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& r) { told.push_back(r); };
    ASSERT_TRUE(RealKeyboard(App()).Press('V', kCtrlHeld));
    grid_->OnCellsChanged = nullptr;
    std::string after;
    for (int k = 0; k < 6; ++k) after += grid_->Cells(1 + k % 2, 1 + k / 2);
    EXPECT_EQ(after, c.after);
    ASSERT_EQ(told.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(told[0], *c.told);
    }
  }
}

}  // namespace
}  // namespace ui::testing
