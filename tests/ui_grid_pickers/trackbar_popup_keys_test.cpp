// The track-bar editor with its pop-up open, keys pressed as a user presses them: the bar the user sees is the
// value the edit stores. A key the open bar steps by (the arrows, Home) moves the shown bar and the edit's number
// with it, told once with that number, and the edit stays open for Enter to store it; a key that ends the edit
// (the page keys, End) stores the number shown and moves no bar that is hidden by then, telling nothing. The oracle
// reads the bar's position and the edit's text through their windows.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/controls/track_bar.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"

namespace ui::testing {
namespace {

struct PopupKey {
  WORD key;
  const char* name;
  int position;  // where the shown bar stands after the key, from 5 on 0 .. 10; -1: the key ends the edit
};

constexpr PopupKey kPopupKeys[] = {
    {VK_UP, "Up", 4},     {VK_DOWN, "Down", 6},     {VK_LEFT, "Left", 4},      {VK_RIGHT, "Right", 6},
    {VK_HOME, "Home", 0}, {VK_PRIOR, "PageUp", -1}, {VK_NEXT, "PageDown", -1}, {VK_END, "End", -1},
};

std::string WindowText(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, static_cast<int>(sizeof(text)));
  return text;
}

TEST_F(PickerEditorTest, TheOpenTrackBarsKeysMoveTheBarTheUserSeesAndTellOnlyItsNumber) {
  trelvik::testing::RealKeyboard keys(App());
  std::vector<std::string> told;
  grid_->OnEditChange = [&told](fw::TObject*, int, int, const std::string& value) { told.push_back(value); };
  for (const PopupKey& key : kPopupKeys) {
    SCOPED_TRACE(key.name);
    grid_->HideCellEditor();
    grid_->SetCells(2, 3, "5");
    grid_->MoveToCell(2, 3);
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
    keys.Settle();
    auto* editor = static_cast<TVxTrackBarDropDown*>(Open(edTrackbarDropDown, 2, 3));
    ASSERT_NE(editor, nullptr);
    keys.Settle();
    keys.Press(VK_F4);
    ASSERT_TRUE(editor->DroppedDown());
    const HWND bar = editor->TrackBar()->Handle();
    ASSERT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 5);
    told.clear();
    keys.Press(key.key);
    if (key.position < 0) {
      EXPECT_FALSE(grid_->Editing());
      EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 5) << "the hidden bar moved";
      EXPECT_EQ(told, std::vector<std::string>{});
      EXPECT_EQ(grid_->Cells(2, 3), "5");
      continue;
    }
    ASSERT_TRUE(grid_->Editing());
    ASSERT_TRUE(editor->DroppedDown());
    EXPECT_NE(IsWindowVisible(bar), FALSE);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), key.position);
    const std::string number = std::to_string(key.position);
    EXPECT_EQ(WindowText(editor->Handle()), number);
    EXPECT_EQ(told, std::vector<std::string>{number});
    told.clear();
    keys.Press(VK_RETURN);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(2, 3), number);
    EXPECT_EQ(told, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace ui::testing
