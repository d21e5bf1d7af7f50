// The string grid's search bar on a real window: its layout (also right to left and after a scroll bar
// changed the client area), auto search with the red edit, highlighting on and off, find next and previous
// from the buttons and from Return and Ctrl+Return, the accelerators through CM_DIALOGCHAR, closing, the
// looks' bar colours and the last row kept above it.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/messages.h"
#include "framework/rtl/syslocale.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/grid_button.h"
#include "ui/grid/settings/grid_check_box.h"
#include "ui/grid/windows/search_panel.h"

namespace ui::testing {
namespace {

class SearchFooterTest : public fw::testing::StdControlTest {
 protected:
  // 40 rows, column 1 holding "item <row>" and every fifth row "alpha"; the bar shown.
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 600, 300});
    grid->SetColCount(4);
    grid->SetRowCount(40);
    for (int row = 1; row < 40; ++row) grid->SetCells(1, row, row % 5 == 0 ? "alpha" : "item " + std::to_string(row));
    grid->SearchFooter()->SetFindNextCaption("Find &next");
    grid->SearchFooter()->SetFindPrevCaption("Find &previous");
    grid->SearchFooter()->SetVisible(true);
    grid->HandleNeeded();
    HookGrid::ModelOf(*grid).SearchPanel()->HandleNeeded();
    return grid;
  }
  static void Type(TVxStringGrid* grid, const std::string& text) {
    HookGrid::ModelOf(*grid).SearchPanel()->SearchEdit()->SetText(text);
  }
  // Return (with Ctrl held when ctrl) in the search edit.
  static void PressReturn(TVxStringGrid* grid, bool ctrl) {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    HookGrid::ModelOf(*grid).SearchPanel()->SearchEdit()->Perform(WM_KEYDOWN, VK_RETURN, 0);
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
  }
};

TEST_F(SearchFooterTest, BarLaysOutItsControlsInPixels) {
  auto* grid = MakeGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  EXPECT_EQ(bar->Height(), 32);
  struct Expected {
    fw::TControl* control;
    int left, top, width, height;
  };
  const std::vector<Expected> layout = {
      {bar->SearchEdit(), 25, 6, 110, bar->SearchEdit()->Height()},
      {bar->ForwardButton(), 140, 5, 90, 23},
      {bar->BackwardButton(), 235, 5, 90, 23},
      {bar->CloseButton(), 5, 7, 14, 14},
      {bar->HighlightButton(), 330, 5, 90, 23},
  };
  for (const Expected& e : layout) {
    EXPECT_EQ(e.control->Left(), e.left);
    EXPECT_EQ(e.control->Top(), e.top);
    EXPECT_EQ(e.control->Width(), e.width);
    EXPECT_EQ(e.control->Height(), e.height);
  }
  EXPECT_EQ(bar->MatchCaseBox()->Top(), 8);
  EXPECT_EQ(bar->MatchCaseBox()->Left(), 425);
  // Without the highlight button the check box takes its place; hidden buttons have no height.
  grid->SearchFooter()->SetShowHighLight(false);
  EXPECT_EQ(bar->MatchCaseBox()->Left(), 330);
  EXPECT_EQ(bar->HighlightButton()->Height(), 0);
  EXPECT_FALSE(bar->HighlightButton()->Visible());
}

TEST_F(SearchFooterTest, RightToLeftMirrorsTheLayoutInsideTheBar) {
  const fw::TSysLocale saved = fw::SysLocale;
  fw::SysLocale.MiddleEast = true;
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 600, 300});
  grid->SetBiDiMode(fw::bdRightToLeft);
  grid->SearchFooter()->SetVisible(true);
  grid->HandleNeeded();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  bar->HandleNeeded();  // the bar places its controls when its window is made
  const int width = bar->ClientWidth();
  struct Expected {
    fw::TControl* control;
    int left;
  };
  const std::vector<Expected> layout = {
      {bar->SearchEdit(), 25}, {bar->ForwardButton(), 140}, {bar->BackwardButton(), 235},
      {bar->CloseButton(), 5}, {bar->HighlightButton(), 330}, {bar->MatchCaseBox(), 425},
  };
  for (const Expected& e : layout) EXPECT_EQ(e.control->Left(), width - e.control->Width() - e.left);
  // The footer's changes place the check box again, mirrored as well.
  TVxCheckBox* box = bar->MatchCaseBox();
  grid->SearchFooter()->SetShowHighLight(false);
  EXPECT_EQ(box->Left(), width - box->Width() - 330);
  grid->SearchFooter()->SetShowHighLight(true);
  EXPECT_EQ(box->Left(), width - box->Width() - 425);

  // A bar laid out left to right keeps the box with its other controls when the grid turns afterwards.
  auto* turned = Make<TVxStringGrid>(fw::TRect{0, 0, 600, 300});
  turned->SearchFooter()->SetVisible(true);
  turned->HandleNeeded();
  HookGrid::ModelOf(*turned).SearchPanel()->HandleNeeded();
  turned->SetBiDiMode(fw::bdRightToLeft);
  turned->SearchFooter()->SetShowHighLight(false);
  EXPECT_EQ(HookGrid::ModelOf(*turned).SearchPanel()->MatchCaseBox()->Left(), 330);
  EXPECT_EQ(HookGrid::ModelOf(*turned).SearchPanel()->SearchEdit()->Left(), 25);
  fw::SysLocale = saved;
}

TEST_F(SearchFooterTest, TheBarStaysAlongTheBottomWhenAScrollBarNarrowsTheClientArea) {
  auto* grid = MakeGrid();  // four columns: no horizontal scroll bar
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  const int before = grid->ClientHeight();
  EXPECT_EQ(bar->Top() + bar->Height(), before);
  grid->SetColCount(30);  // the horizontal bar appears: the window keeps its bounds, its client area shrinks
  ASSERT_LT(grid->ClientHeight(), before);
  EXPECT_EQ(bar->Height(), 32);
  EXPECT_EQ(bar->Top() + bar->Height(), grid->ClientHeight());
  grid->SetColCount(4);
  EXPECT_EQ(bar->Top() + bar->Height(), before);
}

TEST_F(SearchFooterTest, TypingSearchesAtOnceAndTurnsTheEditRedWhenNothingIsFound) {
  auto* grid = MakeGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  std::vector<std::string> actions;
  grid->OnSearchFooterAction = [&](fw::TObject*, const std::string& text, int col, int row, TSearchAction action) {
    actions.push_back(text + "@" + std::to_string(col) + "," + std::to_string(row) + "#" +
                      std::to_string(static_cast<int>(action)));
  };
  EXPECT_FALSE(bar->ForwardButton()->Enabled());
  Type(grid, "item 7");
  EXPECT_EQ(grid->Row(), 7);
  EXPECT_EQ(bar->SearchEdit()->Color(), fw::clWindow);
  EXPECT_TRUE(bar->ForwardButton()->Enabled());
  EXPECT_TRUE(bar->HighlightButton()->Enabled());
  Type(grid, "nowhere");
  EXPECT_EQ(bar->SearchEdit()->Color(), 0x0000FF);
  EXPECT_EQ(HookGrid::ModelOf(*grid).LastFoundCell().X, -1);
  Type(grid, "");
  EXPECT_EQ(bar->SearchEdit()->Color(), fw::clWindow);
  EXPECT_FALSE(bar->BackwardButton()->Enabled());
  EXPECT_EQ(actions, (std::vector<std::string>{"item 7@1,7#0", "nowhere@-1,-1#0"}));

  // The program may take the search over.
  grid->OnSearchEditChange = [](fw::TObject*, const std::string&, bool& defaultSearch) { defaultSearch = false; };
  grid->MoveToCell(1, 1);
  Type(grid, "alpha");
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(SearchFooterTest, FindNextAndPreviousFromButtonsAndFromReturnKeys) {
  auto* grid = MakeGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  grid->SearchFooter()->SetAutoSearch(false);
  std::vector<int> rows;
  grid->OnSearchFooterAction = [&](fw::TObject*, const std::string&, int, int row, TSearchAction action) {
    rows.push_back(action == saFindPrevious ? -row : row);
  };
  Type(grid, "alpha");
  EXPECT_TRUE(rows.empty());  // no auto search
  bar->ForwardButton()->Click();
  PressReturn(grid, false);
  EXPECT_EQ(grid->Row(), 10);
  PressReturn(grid, true);
  EXPECT_EQ(grid->Row(), 5);
  bar->BackwardButton()->Click();  // before the first hit: nothing, and the next search starts again
  EXPECT_EQ(HookGrid::ModelOf(*grid).LastFoundCell().X, -1);
  bar->ForwardButton()->Click();
  EXPECT_EQ(rows, (std::vector<int>{5, 10, -5, 1, 5}));  // (-1, -1) reported as row -1 for find previous
  // A changed text starts from the beginning.
  bar->ForwardButton()->Click();
  Type(grid, "item 3");
  bar->ForwardButton()->Click();
  EXPECT_EQ(grid->Row(), 3);

  // The accelerators of the two buttons through the dialog-character message.
  Type(grid, "alpha");
  EXPECT_EQ(grid->Perform(fw::CM_DIALOGCHAR, 'n', 0), 1);
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(grid->Perform(fw::CM_DIALOGCHAR, 'n', 0), 1);
  EXPECT_EQ(grid->Row(), 10);
  EXPECT_EQ(grid->Perform(fw::CM_DIALOGCHAR, 'p', 0), 1);
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(grid->Perform(fw::CM_DIALOGCHAR, 'x', 0), 0);
}

// The auto search over the hidden rows reports its hit by real row; Find next, which searches the shown rows,
// goes on from that same cell: with a row hidden above it the next hit just below is not skipped.
TEST_F(SearchFooterTest, FindNextGoesOnFromTheAutoSearchHitOfASearchOverTheHiddenRows) {
  auto* grid = MakeGrid();
  grid->SearchFooter()->SetSearchHiddenRows(true);
  grid->HideRows(2, 2);
  grid->SetCells(1, 5, "alpha");  // real row 6, just below the first hit, real row 5
  std::vector<std::string> actions;
  grid->OnSearchFooterAction = [&](fw::TObject*, const std::string&, int col, int row, TSearchAction action) {
    actions.push_back(std::to_string(col) + "," + std::to_string(row) + "#" + std::to_string(static_cast<int>(action)));
  };
  Type(grid, "alpha");
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(HookGrid::ModelOf(*grid).LastFoundCell().Y, 5)
      << "by real row, as the search over the hidden rows gives it";
  HookGrid::ModelOf(*grid).SearchPanel()->ForwardButton()->Click();
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(HookGrid::ModelOf(*grid).LastFoundCell().Y, 5)
      << "by shown row, as the search over the shown rows gives it";
  HookGrid::ModelOf(*grid).SearchPanel()->ForwardButton()->Click();
  EXPECT_EQ(grid->Row(), 9);
  EXPECT_EQ(actions, (std::vector<std::string>{"1,5#0", "1,5#2", "1,9#2"}));
}

TEST_F(SearchFooterTest, HighlightButtonMarksEveryOccurrenceAndTakesTheMarksAway) {
  auto* grid = MakeGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  grid->SearchFooter()->SetSearchColumn(1);
  grid->SetCells(2, 5, "alpha");  // outside the search column
  Type(grid, "alpha");
  bar->HighlightButton()->SetDown(true);
  bar->HighlightButton()->Click();
  EXPECT_NE(grid->GetRawCellText(1, 5).find("<hi>"), std::string::npos);
  EXPECT_NE(grid->GetRawCellText(1, 35).find("<hi>"), std::string::npos);
  EXPECT_EQ(grid->GetRawCellText(2, 5), "alpha");
  // Marked cells are still found: the markup is stripped before the test.
  grid->MoveToCell(1, 1);
  Type(grid, "alph");
  EXPECT_EQ(grid->Row(), 5);
  bar->HighlightButton()->SetDown(false);
  bar->HighlightButton()->Click();
  EXPECT_EQ(grid->GetRawCellText(1, 5), "alpha");
}

// SearchColumn names a shown column: with a column hidden before it, the search and the marks both go to the
// cells shown there, none to the hidden column's.
TEST_F(SearchFooterTest, TheSearchColumnIsTheShownOneForTheSearchAndTheMarks) {
  auto* grid = MakeGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  grid->SetCells(2, 3, "alpha");
  grid->HideColumn(1);  // real column 2 shows as column 1
  grid->SearchFooter()->SetSearchColumn(1);
  Type(grid, "alpha");
  EXPECT_EQ(grid->Row(), 3);
  bar->HighlightButton()->SetDown(true);
  bar->HighlightButton()->Click();
  EXPECT_NE(grid->GetRawCellText(2, 3).find("<hi>"), std::string::npos);
  EXPECT_EQ(grid->GetRawCellText(1, 5), "alpha");
  bar->HighlightButton()->SetDown(false);
  bar->HighlightButton()->Click();
  EXPECT_EQ(grid->GetRawCellText(2, 3), "alpha");
}

TEST_F(SearchFooterTest, CloseHidesTheBarAfterTellingTheProgram) {
  auto* grid = MakeGrid();
  int closed = 0;
  grid->OnSearchFooterClose = [&](fw::TObject*) {
    ++closed;
    EXPECT_TRUE(grid->SearchFooter()->Visible());
  };
  HookGrid::ModelOf(*grid).SearchPanel()->CloseButton()->Click();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(grid->SearchFooter()->Visible());
  EXPECT_EQ(HookGrid::ModelOf(*grid).SearchPanel()->Height(), 0);
  EXPECT_FALSE(HookGrid::ModelOf(*grid).SearchPanel()->Visible());
}

TEST_F(SearchFooterTest, LooksAndStylesColourTheBar) {
  auto* grid = MakeGrid();
  TSearchFooter* footer = grid->SearchFooter();
  grid->SetLook(glStandard);
  EXPECT_EQ(footer->Color(), fw::clBtnFace);
  EXPECT_EQ(footer->ColorTo(), fw::clBtnFace);
  grid->SetLook(glNRV);
  EXPECT_EQ(footer->Color(), fw::clWhite);
  EXPECT_EQ(footer->ColorTo(), static_cast<fw::TColor>(0xC0C0C0));
  grid->ApplyStyle(1);
  EXPECT_EQ(footer->Color(), grid->FixedCellColors().From);
  EXPECT_EQ(footer->ColorTo(), grid->FixedCellColors().MirrorTo);
  EXPECT_EQ(HookGrid::ModelOf(*grid).SearchPanel()->Color(), footer->Color());
}

TEST_F(SearchFooterTest, LastRowFitsAboveTheBarOnlyWhenItIsShownAboveIt) {
  auto* grid = MakeGrid();
  grid->ScrollInView(1, grid->RowCount() - 1);
  // Scrolled to the end, the last row lies under the bar.
  EXPECT_GT(grid->CellRect(0, grid->RowCount() - 1).Bottom, grid->ClientHeight() - 32 + 2);
  EXPECT_FALSE(grid->LastRowFitsAboveSearchFooter());
  grid->SetRowCount(5);
  EXPECT_TRUE(grid->LastRowFitsAboveSearchFooter());
  grid->SearchFooter()->SetVisible(false);
  EXPECT_FALSE(grid->LastRowFitsAboveSearchFooter());
}

}  // namespace
}  // namespace ui::testing
