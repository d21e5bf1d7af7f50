// The multi-column list as it opens, with F4 pressed as a user presses it: its first column in view, the
// columns inside the grid with no horizontal scroll bar, and a click on a first-column cell picking that
// row; with few rows and with more than fit, on a fresh control and on one opened and left before.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "tests/support/picture_file.h"
#include "tests/ui_dropdown/multi_column_test_support.h"
#include "tests/support/real_keyboard.h"

namespace ui::testing {
namespace {

enum class Before { Nothing, Enter, Escape, Pick, FormHiddenAndShown, FewerRows };

struct BeforeCase {
  Before before;
  const char* name;
};

constexpr BeforeCase kBefores[] = {
    {Before::Nothing, "the first opening"},
    {Before::Enter, "opened and left by Enter"},
    {Before::Escape, "opened and left by Escape"},
    {Before::Pick, "a row picked with a click"},
    {Before::FormHiddenAndShown, "opened, then the form hidden and shown"},
    {Before::FewerRows, "opened with three rows and left by Enter, then filled again"},
};

class MultiColumnOpenViewTest : public MultiColumnTest {
 protected:
  bool UserPress(WORD key) { return trelvik::testing::RealKeyboard(App()).Press(key); }
  static Rows Fruit(int count) {
    Rows rows;
    for (int i = 0; i < count; ++i) rows.push_back({"fruit " + std::to_string(i), "colour " + std::to_string(i)});
    return rows;
  }
  // A left click in the middle of the first-column cell of a data row; false when the cell is out of view.
  bool ClickFirstColumn(TMultiColumnGrid* grid, int row) {
    const fw::TRect cell = grid->CellRect(0, row);
    if (cell.Right <= cell.Left) return false;
    const LPARAM point = MAKELPARAM((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    Post(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    Post(grid->Handle(), WM_LBUTTONUP, 0, point);
    return true;
  }

  void OpenAndLook(int rowCount, const BeforeCase& before) {
    auto* list = MakeList(Fruit(before.before == Before::FewerRows ? 3 : rowCount), 2);
    ASSERT_TRUE(Focus(list));
    if (before.before != Before::Nothing) {
      ASSERT_TRUE(UserPress(VK_F4));
      ASSERT_TRUE(list->DroppedDown());
      switch (before.before) {
        case Before::Enter: UserPress(VK_RETURN); break;
        case Before::FewerRows:
          // The pop-up keeps the size it had: the rows it now holds may need a scroll bar it left no room for.
          UserPress(VK_RETURN);
          Fill(list, Fruit(rowCount));
          break;
        case Before::Escape: UserPress(VK_ESCAPE); break;
        case Before::Pick: ASSERT_TRUE(ClickFirstColumn(list->ListGrid(), 1)); break;
        case Before::FormHiddenAndShown:
          Form()->Hide();
          ProcessMessages();
          Form()->Show();
          ProcessMessages();
          ASSERT_TRUE(Focus(list));
          break;
        case Before::Nothing: break;
      }
      ASSERT_FALSE(list->DroppedDown());
    }
    ASSERT_TRUE(UserPress(VK_F4));
    ASSERT_TRUE(list->DroppedDown());
    TMultiColumnGrid* grid = list->ListGrid();
    if (before.before == Before::Nothing || before.before == Before::FewerRows) {
      const std::wstring name = L"multi-column-opened-" + std::to_wstring(rowCount) + L"-rows" +
                                (before.before == Before::FewerRows ? L"-after-3" : L"");
      EXPECT_FALSE(testsupport::SavePicture(list->DropDownForm()->Handle(), name).empty());
    }
    EXPECT_EQ(grid->LeftCol(), 0) << "the list opened scrolled sideways";
    const std::vector<int> widths = ColWidths(grid);
    EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), grid->ClientWidth()) << "the columns do not fit";
    EXPECT_EQ(GetWindowLongA(grid->Handle(), GWL_STYLE) & WS_HSCROLL, 0) << "a horizontal scroll bar";
    // The rows that fit show whole; with more, the vertical scroll bar takes its room.
    const bool scrolls = grid->VisibleRowCount() < rowCount;
    EXPECT_EQ((GetWindowLongA(grid->Handle(), GWL_STYLE) & WS_VSCROLL) != 0, scrolls);

    const int target = grid->TopRow() + 1 < grid->RowCount() ? grid->TopRow() + 1 : grid->TopRow();
    ASSERT_TRUE(ClickFirstColumn(grid, target)) << "the first column is out of view";
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(list->ItemIndex(), target - 1);
    EXPECT_EQ(list->Text(), "fruit " + std::to_string(target - 1));
    list->Free();
  }
};

TEST_F(MultiColumnOpenViewTest, TheListOpensWithItsFirstColumnInViewAndNoSidewaysScroll) {
  for (const int rowCount : {3, 20}) {
    for (const BeforeCase& before : kBefores) {
      SCOPED_TRACE(std::to_string(rowCount) + " rows, " + before.name);
      OpenAndLook(rowCount, before);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace ui::testing
