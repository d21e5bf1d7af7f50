// Pictures of the grid as a user meets its editors and bars, written where a person can look at them
// (tests/support/picture_file.h): the text editor opened by a click and F2, a header's filter list opened
// from its button, and the search bar after the grid repainted itself whole.
#include <windows.h>

#include <string>

#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/picture_file.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/windows/search_panel.h"

namespace ui::testing {
namespace {

class GridBarsPictures : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(0, 0, 640, 360);
    Form()->Show();
    grid_ = Make<MouseGrid>(fw::TRect{0, 0, 600, 300});
    grid_->SetColCount(4);
    grid_->SetRowCount(12);
    grid_->SetDefaultColWidth(130);
    const char* heads[] = {"", "Name", "Department", "Seat"};
    for (int c = 1; c < 4; ++c) grid_->SetCells(c, 0, heads[c]);
    grid_->SetCells(1, 1, "<b>Engineering</b> - 7 people");
    grid_->MergeCells(1, 1, 3, 1);
    const char* names[] = {"Ann", "<i>Bob</i>", "Christopher Longname", "Dee", "Eve"};
    for (int i = 0; i < 5; ++i) {
      grid_->SetCells(1, i + 2, names[i]);
      grid_->SetCells(2, i + 2, i % 2 == 0 ? "Cabin" : "Flight deck");
      grid_->SetCells(3, i + 2, std::to_string(i + 1) + "A");
    }
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->SetFocus();
    Settle();
  }
  void Settle() {
    RedrawWindow(Form()->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ProcessMessages();
  }
  // The form's picture; false when it could not be written.
  bool Picture(const wchar_t* name) { return !testsupport::SavePicture(Form()->Handle(), name).empty(); }

  MouseGrid* grid_ = nullptr;
};

TEST_F(GridBarsPictures, EditorOpenedByAClickAndF2) {
  const fw::TPoint at = Mid(grid_, 1, 4);
  Click(grid_, at.X, at.Y);
  SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 0);
  ProcessMessages();
  fw::TInplaceEdit* editor = grid_->GetInplaceEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->Visible());
  EXPECT_EQ(editor->Text(), "Christopher Longname");
  SendMessageA(editor->Handle(), EM_SETSEL, 0, 0);
  HideCaret(editor->Handle());
  ProcessMessages();
  EXPECT_TRUE(Picture(L"grid-editor-open"));
}

TEST_F(GridBarsPictures, FilterListOpenedFromItsButton) {
  grid_->FilterDropDownAuto = true;
  grid_->FilterDropDown()->AutoSize = true;
  Settle();
  const fw::TRect header = grid_->CellRect(1, 0);
  Click(grid_, header.Right - 8, header.Top + 5);
  ProcessMessages();
  ASSERT_TRUE(HookGrid::ModelOf(*grid_).DropList()->Visible());
  Settle();
  EXPECT_TRUE(Picture(L"grid-filter-list-open"));
}

TEST_F(GridBarsPictures, SearchBarAfterAFullRepaint) {
  TSearchFooter* footer = grid_->SearchFooter();
  footer->SetFindNextCaption("Find &next");
  footer->SetFindPrevCaption("Find &previous");
  footer->SetHighLightCaption("Highlight");
  footer->SetMatchCaseCaption("Match case");
  footer->SetVisible(true);
  Settle();
  HookGrid::ModelOf(*grid_).SearchPanel()->SearchEdit()->SetText("Dee");
  Settle();
  // F2 repaints the grid whole, the bar's children not asked to.
  grid_->Invalidate();
  UpdateWindow(grid_->Handle());
  ProcessMessages();
  EXPECT_TRUE(Picture(L"grid-search-bar-after-repaint"));
}

}  // namespace
}  // namespace ui::testing
