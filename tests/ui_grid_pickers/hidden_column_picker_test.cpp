// The drop-down cell editors with hidden columns, through real messages: each kind opened by mouse and by
// key on a shown cell right of a hidden column (and on the last shown column) lies on that cell, reports
// its typing and its header and footer buttons with the cell's real column, and stores into that column; Tab,
// Shift+Tab and Enter from each kind stop at a merged area where it shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "tests/ui_grid/merged_area_tab_walk.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/lists/dropdown_columns.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/grid_pickers/editors/picker_editor_wrappers.h"

namespace ui::testing {
namespace {

struct PickerCase {
  TEditorType Kind;
  const char* Name;
  const char* Cell;    // the text the edited cell starts with
  const char* Typed;   // typed over the editor's whole text, or at its start (a time keeps its fields)
  bool OverWhole;
  const char* Stored;  // what the cell holds after Enter
};

const PickerCase kPickerCases[] = {
    {edTrackbarDropDown, "trackbar", "5", "8", true, "8"},
    {edCalculatorDropDown, "calculator", "2", "4+3", true, "7.00"},
    {edTimePickerDropDown, "time", "10:15:00", "11", false, "11:15:00"},
    {edDetailDropDown, "detail", "Alpha", "Beta", true, "Beta"},
    {edGridDropDown, "multi-column", "Apple", "B", true, "Banana"},
    {edVxGridDropDown, "grid", "Apple", "Ch", true, "Cherry"},
};

class HiddenColumnPickerTest : public HiddenColumnEditTest {
 protected:
  void SetUp() override {
    HiddenColumnEditTest::SetUp();
    FillPickerLists(grid_);
  }
};

TEST_F(HiddenColumnPickerTest, EveryDropDownKindLiesOnTheShownCellReportsAndStoresItsRealColumn) {
  std::vector<int> changedCols;
  grid_->OnEditChange = [&](fw::TObject*, int col, int, const std::string&) { changedCols.push_back(col); };
  std::vector<int> buttonCols;
  grid_->OnDropDownHeaderButtonClick = [&](fw::TObject*, int col, int, int) { buttonCols.push_back(col); };
  grid_->OnDropDownFooterButtonClick = [&](fw::TObject*, int col, int, int) { buttonCols.push_back(col); };
  for (const HiddenLayout& layout : kHiddenLayouts) {
    for (const PickerCase& c : kPickerCases) {
      for (OpenBy by : {OpenBy::Mouse, OpenBy::Key}) {
        SCOPED_TRACE(std::string(layout.Name) + ", " + c.Name + " by " + Name(by));
        Arrange(layout);
        grid_->SetCells(layout.RealCol, layout.Row, c.Cell);
        Open(c.Kind, by, layout.DisplCol, layout.Row);
        auto* editor = dynamic_cast<TVxCustomDropDown*>(grid_->EditPart().EditControl());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Visible());
        EXPECT_EQ(askedCols_, std::vector<int>{layout.RealCol});
        const fw::TRect cell = grid_->CellRect(layout.DisplCol, layout.Row);
        EXPECT_EQ(RectInGrid(editor->Handle()),
                  (fw::TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1}));

        changedCols.clear();
        SendMessageA(editor->Handle(), EM_SETSEL, 0, c.OverWhole ? -1 : 0);
        for (char ch : std::string(c.Typed)) {
          SendMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
        }
        EXPECT_EQ(changedCols, std::vector<int>(changedCols.size(), layout.RealCol));
        // The relays the grid bound to the editor's header and footer buttons.
        buttonCols.clear();
        ASSERT_TRUE(editor->OnDropDownHeaderButtonClick);
        editor->OnDropDownHeaderButtonClick(editor, 0);
        editor->OnDropDownFooterButtonClick(editor, 1);
        EXPECT_EQ(buttonCols, (std::vector<int>{layout.RealCol, layout.RealCol}));

        Key(editor->Handle(), VK_RETURN);
        ProcessMessages();
        EXPECT_FALSE(grid_->Editing());
        EXPECT_EQ(grid_->Cells(layout.RealCol, layout.Row), c.Stored);
        EXPECT_EQ(OtherCellsChanged(layout), std::vector<std::string>{});
      }
    }
  }
}

TEST_F(MergedAreaTabWalkTest, FromEveryDropDownKindTheKeysStopAtAMergedAreaWhereItShows) {
  Walk({KindFamily::DropDown, KindFamily::ColourDropDown});
}

}  // namespace
}  // namespace ui::testing
