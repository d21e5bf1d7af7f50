// One edit through the grid with each drop-down cell editor: the cell opened with its kind, the value
// changed by the control's own means (typing, the list), the cell left with Enter; the stored text and a
// single OnEditCellDone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui_grid_pickers/picker_list_items.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/lists/dropdown_columns.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"

namespace ui::testing {
namespace {

class PickerEditorEditTest : public PickerEditorTest {
 protected:
  // Selects the whole text and types over it.
  static void Retype(TVxCustomDropDown* editor, const std::string& text) {
    SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
    Type(editor, text);
  }
};

TEST_F(PickerEditorEditTest, EachKindStoresTheValueChangedInItsControlAndReportsTheEditOnce) {
  UseImages();
  FillPickerLists(grid_);
  std::vector<fw::TPoint> done;
  grid_->OnEditCellDone = [&](fw::TObject*, int col, int row) { done.push_back({col, row}); };

  struct Case {
    TEditorType kind;
    std::string cell;
    std::function<void(TVxCustomDropDown*)> change;
    std::string stored;  // empty: the colour's name, read from the editor
  };
  const std::vector<Case> cases = {
      {edTrackbarDropDown, "5", [](TVxCustomDropDown* e) { Retype(e, "8"); }, "8"},
      {edMemoDropDown, "one\r\n",
       [this](TVxCustomDropDown* e) {
         // The lines are edited in the list's memo, taken when the list closes.
         auto* memo = static_cast<TVxMemoDropDown*>(e);
         memo->DropDown();
         ProcessMessages();
         SendMessageA(memo->Memo()->Handle(), EM_SETSEL, 0, -1);
         Type(memo->Memo(), "two");
         memo->CloseUp(false);
         ProcessMessages();
       },
       "two\r\n"},
      // The calculator computes the pending sum on Enter and shows its numbers with two decimals.
      {edCalculatorDropDown, "2", [](TVxCustomDropDown* e) { Retype(e, "4+3"); }, "7.00"},
      {edTimePickerDropDown, "10:15:00",
       [](TVxCustomDropDown* e) {
         SendMessageA(e->Handle(), EM_SETSEL, 0, 0);
         Type(e, "11");
       },
       "11:15:00"},
      {edDetailDropDown, "Alpha", [](TVxCustomDropDown* e) { Retype(e, "Beta"); }, "Beta"},
      {edGridDropDown, "Apple", [](TVxCustomDropDown* e) { Retype(e, "B"); }, "Banana"},
      {edColorPickerDropDown, "Red",
       [this](TVxCustomDropDown* e) {
         // The next colour of the open list, taken with Enter.
         e->DropDown();
         ProcessMessages();
         Key(e, VK_DOWN);
       },
       ""},
      {edImagePickerDropDown, "1",
       [](TVxCustomDropDown* e) { static_cast<TVxImagePickerDropDown*>(e)->SetSelectedImageIndex(2); }, "2"},
      {edVxGridDropDown, "Apple", [](TVxCustomDropDown* e) { Retype(e, "Ch"); }, "Cherry"},
  };
  int row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    if (c.kind == edColorPickerDropDown) grid_->SetCellBrushColor(2, row, 0x0000FF);
    if (c.kind == edImagePickerDropDown) grid_->CreateCellGraphic(2, row)->CellType = ctDataImage;
    grid_->SetCells(2, row, c.cell);
    TVxCustomDropDown* editor = Open(c.kind, 2, row);
    ASSERT_NE(editor, nullptr);
    done.clear();
    c.change(editor);
    Key(editor, VK_RETURN);
    ProcessMessages();
    EXPECT_FALSE(grid_->Editing());
    EXPECT_FALSE(editor->Visible());
    std::string stored = c.stored;
    if (stored.empty()) {
      static_cast<TVxColorPickerDropDown*>(editor)->GetColorText(stored);
      EXPECT_NE(stored, "Red");
    }
    EXPECT_EQ(grid_->Cells(2, row), stored);
    EXPECT_EQ(done.size(), 1u);
    row = row % 5 + 1;
  }
}

}  // namespace
}  // namespace ui::testing
