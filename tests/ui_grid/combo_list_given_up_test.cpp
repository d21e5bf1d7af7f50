// The list combo's list dropped down, another item chosen by a key, then the list given up by a click away from
// it (the mouse goes to the window that holds the capture, as a user's does): the window puts back the item
// chosen before the list dropped down, with no selection notice. What the editor shows after each step is what
// OnEditChange and OnComboChange told last: each change told once, where the editor's text and item changed.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class ComboListGivenUpTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& text) { told_.push_back(text); };
    grid_->OnComboChange = [this](fw::TObject*, int, int, int index, const std::string&) { items_.push_back(index); };
  }

  static std::string WindowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, static_cast<int>(sizeof text));
    return text;
  }

  std::vector<std::string> told_;
  std::vector<int> items_;  // the items OnComboChange told
};

// The Unicode list combo tells its item alone (no OnEditChange).
TEST_F(ComboListGivenUpTest, TheItemPutBackIsToldAsTheEditorShowsIt) {
  for (const wchar_t* item : {L"Apple", L"Banana", L"Cherry"}) grid_->GetUniComboEditor()->Items()->Add(item);
  for (const TEditorType kind : {edComboList, edUniComboList}) {
    for (const WORD key : {static_cast<WORD>(VK_END), static_cast<WORD>(VK_DOWN)}) {
      const bool textTold = kind == edComboList;
      SCOPED_TRACE(std::string(textTold ? "list combo, " : "Unicode list combo, ") +
                   (key == VK_END ? "End in the list" : "Down in the list"));
      kind_ = kind;
      grid_->HideCellEditor();
      grid_->SetCells(2, 3, "Apple");
      grid_->MoveToCell(2, 3);
      grid_->SetFocus();
      Keys().Settle();
      Keys().Press(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      const HWND combo = GetFocus();
      ASSERT_EQ(WindowText(combo), "Apple");
      told_.clear();
      items_.clear();

      Keys().Press(VK_F4);
      Keys().Press(key);
      const std::string chosen = WindowText(combo);
      ASSERT_NE(chosen, "Apple") << "the key chose nothing";
      ASSERT_EQ(told_, textTold ? std::vector<std::string>{chosen} : std::vector<std::string>{});
      const int chosenItem = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
      ASSERT_EQ(items_, std::vector<int>{chosenItem});

      // A click on another cell, where the list has the mouse.
      const fw::TRect cell = grid_->CellRect(0, 1);
      POINT at{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
      ClientToScreen(grid_->Handle(), &at);
      HWND target = GetCapture() != nullptr ? GetCapture() : grid_->Handle();
      ScreenToClient(target, &at);
      PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
      PostMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
      Keys().Settle();

      // The click gave the list up and left the edit open.
      ASSERT_TRUE(grid_->Editing());
      ASSERT_TRUE(IsWindowVisible(combo));
      const std::string shown = WindowText(combo);
      if (textTold) {
        EXPECT_EQ(told_.back(), shown) << "the editor shows a text no event told";
        EXPECT_EQ(told_.size(), shown == chosen ? 1u : 2u);
      }
      const int shownItem = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
      EXPECT_EQ(items_.back(), shownItem) << "the editor shows an item no OnComboChange told";
      EXPECT_EQ(items_.size(), shownItem == chosenItem ? 1u : 2u);
    }
  }
}

}  // namespace
}  // namespace ui::testing
