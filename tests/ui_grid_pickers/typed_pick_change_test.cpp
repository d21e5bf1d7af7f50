// The colour and image pickers' editors show their value's text (the colour's name, the image's caption) as their
// own, as the kinds' rows say: a letter typed into the closed picker that picks another entry changes it and is
// told by one OnEditChange with the text the editor then shows; a letter that picks nothing tells nothing; Enter
// stores the pick.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/dropdown/items/image_picker_dropdown.h"

namespace ui::testing {
namespace {

using trelvik::testing::RealKeyboard;

std::string WindowTextOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, static_cast<int>(sizeof(text)));
  return text;
}

class TypedPickChangeTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    SetForegroundWindow(Form()->Handle());
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& text) {
      told_.push_back(text);
      seen_.push_back(WindowTextOf(GetFocus()));
    };
  }

  static constexpr int kCol = 2;
  static constexpr int kRow = 3;
  std::vector<std::string> told_;
  std::vector<std::string> seen_;  // the focused editor's text as each handler found it
};

TEST_F(TypedPickChangeTest, ATypedPickThatChangesTheValueIsToldOnceAndOneThatPicksNothingIsNot) {
  UseImages();
  TVxImagePickerDropDown* images = grid_->GetImageDropDownEditor();
  for (const char* caption : {"Anchor", "Bell", "Candle"}) {
    TImageItem* item = images->Items()->Add();
    item->SetCaption(caption);
    item->SetImageIndex(images->Items()->Count() - 1);
  }
  const struct {
    TEditorType kind;
    std::function<void()> cell;  // the cell's value: its colour, its image
    const char* opened;          // the text the editor opens with
    const char* typed;           // a letter that picks another entry
    const char* picked;
    const char* stored;  // the cell's text after Enter
  } cases[] = {
      {edColorPickerDropDown, [this] { grid_->SetCellBrushColor(kCol, kRow, 0x0000FF); }, "Red", "b", "Black", "Black"},
      {edImagePickerDropDown,
       [this] {
         grid_->CreateCellGraphic(kCol, kRow)->CellType = ctDataImage;
         grid_->SetCells(kCol, kRow, "0");
       },
       "Anchor", "c", "Candle", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorKind(c.kind).storedName);
    kind_ = c.kind;
    c.cell();
    grid_->MoveToCell(kCol, kRow);
    grid_->SetFocus();
    RealKeyboard keys(App());
    keys.Settle();
    keys.Press(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    EXPECT_EQ(WindowTextOf(GetFocus()), c.opened);
    told_.clear();
    seen_.clear();
    keys.Type(c.typed);
    EXPECT_EQ(WindowTextOf(GetFocus()), c.picked);
    EXPECT_EQ(told_, std::vector<std::string>{c.picked});
    EXPECT_EQ(seen_, told_);
    // The search goes on from the first letter: nothing starts with it and the letter after, the pick stays.
    keys.Type("z");
    EXPECT_EQ(WindowTextOf(GetFocus()), c.picked);
    EXPECT_EQ(told_.size(), 1u);
    keys.Press(VK_RETURN);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(kCol, kRow), c.stored);
    EXPECT_EQ(told_.size(), 1u) << "told as the edit ended";
  }
}

}  // namespace
}  // namespace ui::testing
