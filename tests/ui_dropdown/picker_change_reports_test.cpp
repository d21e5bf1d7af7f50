// What the pickers write into their edit reaches OnChange as a user's action would: a row picked in the open
// list, a step of the track bar, the memo's lines taken back when it closes; and the memo's lines given
// before the control has a window show once it has one.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "framework/classes/stringlist.h"
#include "tests/ui_dropdown/multi_column_test_support.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"

namespace ui::testing {
namespace {

class PickerChangeReportsTest : public MultiColumnTest {
 protected:
  // A drop-down of the kind on the shown form, counting its OnChange.
  template <class T>
  T* MakeCounted() {
    T* dropDown = MakeDropDown<T>();
    Form()->Show();
    ProcessMessages();
    dropDown->OnChange = [this](fw::TObject*) { ++changes_; };
    return dropDown;
  }

  int changes_ = 0;
};

TEST_F(PickerChangeReportsTest, ARowPickedInTheOpenListReportsTheNewText) {
  auto* list = MakeList({{"Apple"}, {"Banana"}, {"Cherry"}}, 1);
  list->SetItemIndex(0);
  list->OnChange = [this](fw::TObject*) { ++changes_; };
  ASSERT_TRUE(OpenList(list));
  TMultiColumnGrid* grid = list->ListGrid();
  const fw::TRect cell = grid->CellRect(0, 3);
  const LPARAM at = MAKELPARAM(cell.Left + 5, (cell.Top + cell.Bottom) / 2);
  Post(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  Post(grid->Handle(), WM_LBUTTONUP, 0, at);
  ASSERT_FALSE(list->DroppedDown());
  EXPECT_EQ(list->Text(), "Cherry");
  EXPECT_EQ(changes_, 1);
}

TEST_F(PickerChangeReportsTest, AStepOfTheTrackBarReportsTheNewNumber) {
  auto* bar = MakeCounted<TVxTrackBarDropDown>();
  bar->SetPosition(4);
  Open(bar);
  ASSERT_TRUE(bar->DroppedDown());
  ASSERT_EQ(bar->Text(), "4");  // the number waiting for the track bar is shown at the opening
  changes_ = 0;
  SendMessageA(bar->TrackBar()->Handle(), WM_KEYDOWN, VK_RIGHT, 0);
  ProcessMessages();
  EXPECT_EQ(bar->Text(), "5");
  EXPECT_EQ(changes_, 1);
}

TEST_F(PickerChangeReportsTest, TheMemosLinesTakenBackOnClosingReportTheNewFirstLine) {
  auto* memo = MakeCounted<TVxMemoDropDown>();
  fw::TStringList lines;
  lines.SetText("one\r\ntwo");
  memo->SetMemoText(&lines);
  ASSERT_EQ(memo->Text(), "one...");
  changes_ = 0;
  Open(memo);
  ASSERT_TRUE(memo->DroppedDown());
  const HWND box = memo->Memo()->Handle();
  SendMessageA(box, EM_SETSEL, 0, -1);
  for (const char c : std::string("new")) SendMessageA(box, WM_CHAR, static_cast<unsigned char>(c), 0);
  Post(box, WM_KEYDOWN, VK_F4);  // closes keeping the lines
  ASSERT_FALSE(memo->DroppedDown());
  EXPECT_EQ(memo->MemoText()->Text(), "new\r\n");
  EXPECT_EQ(memo->Text(), "new");
  EXPECT_EQ(changes_, 1);
}

TEST_F(PickerChangeReportsTest, MemoLinesGivenBeforeTheWindowShowOnceItIsMade) {
  auto* memo = fw::Create<TVxMemoDropDown>(Form());
  int changes = 0;
  memo->OnChange = [&changes](fw::TObject*) { ++changes; };
  fw::TStringList lines;
  lines.SetText("first\r\nsecond");
  memo->SetMemoText(&lines);
  ASSERT_FALSE(memo->HandleAllocated());
  EXPECT_EQ(memo->Text(), "first...");
  EXPECT_EQ(changes, 1);
  memo->SetParent(Form());
  memo->SetBounds(20, 60, 200, 21);
  Form()->Show();
  memo->HandleNeeded();
  ProcessMessages();
  EXPECT_EQ(memo->Text(), "first...");
  // Fitting the line to the new window is the control's own rewrite: nothing more is reported.
  EXPECT_EQ(changes, 1);

  // A first line wider than the edit is fitted once there is a window to measure it with.
  auto* narrow = fw::Create<TVxMemoDropDown>(Form());
  lines.SetText(std::string(200, 'W'));
  narrow->SetMemoText(&lines);
  EXPECT_EQ(narrow->Text(), std::string(200, 'W'));
  narrow->SetParent(Form());
  narrow->SetBounds(20, 90, 120, 21);
  narrow->HandleNeeded();
  const std::string shown = narrow->Text();
  EXPECT_LT(shown.size(), 200u);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_EQ(narrow->MemoText()->Strings(0), std::string(200, 'W'));
}

}  // namespace
}  // namespace ui::testing
