// Columns as wide as a program makes them: a width past the largest a user can drag is kept at that largest
// (32,767 pixels), and however many such columns there are, Ctrl+End lays the last cell in the window, where
// the mouse finds it and the grid paints it.
#include <windows.h>

#include <climits>
#include <functional>
#include <string>

#include "framework/controls/custom_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/picture_file.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// The first test drives a shown grid with real key messages, then compares where the cell
// rectangle, the mouse lookup and the painting place the last cell. The second checks the stored
// widths alone, with no window shown and no messages processed.
class WideColumnsTest : public fw::testing::StdControlTest {
 public:
  void Settle() {
    for (int i = 0; i < 4; ++i) ProcessMessages();
  }
  void PressWithCtrl(WORD key) { PressOnFocused(App(), key, false, true); }
};

TEST_F(WideColumnsTest, CtrlEndLaysTheLastCellInTheWindowWhateverTheWidthsAddUpTo) {
  const struct {
    const char* name;
    int cols;
    std::function<void(TVxStringGrid*)> widen;
  } cases[] = {
      {"one column given 2,147,483,647", 6, [](TVxStringGrid* grid) { grid->SetColWidths(2, INT_MAX); }},
      {"two columns given 99,999,999 and 2,147,483,647", 6,
       [](TVxStringGrid* grid) {
         // Kept as given, these two widths would add up to 2,247,483,646, more than an int holds;
         // held at the largest they come to 65,534.
         grid->SetColWidths(1, 99999999);
         grid->SetColWidths(3, INT_MAX);
       }},
      // 66,000 columns of 32,767 pixels and their lines: more than 2^31 pixels before the last one.
      {"every normal column at the largest width, past 2^31 in all", 66000,
       [](TVxStringGrid* grid) {
         grid->SetDefaultColWidth(INT_MAX);
         // Column 0 stays narrow so that the first normal column can start inside the 420-pixel
         // grid, as the checks after Ctrl+Home require.
         grid->SetColWidths(0, 40);
       }},
  };
  Form()->SetBounds(0, 0, 500, 300);
  Form()->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 420, 200});
    grid->SetColCount(c.cols);
    grid->SetRowCount(8);
    c.widen(grid);
    // Samples the columns instead of reading all 66,000: the step is 8,250 there, giving eight
    // checks. With 6 columns the division gives 0, and the max keeps the loop moving one column at
    // a time.
    for (int col = 0; col < grid->ColCount(); col += std::max(1, grid->ColCount() / 8)) {
      EXPECT_LE(grid->ColWidths(col), fw::TCustomGrid::kLargestColWidth);
    }
    const int last = grid->ColCount() - 1;
    grid->SetCells(last, 7, "last");
    grid->SetFocus();
    Settle();
    PressWithCtrl(VK_END);
    ASSERT_EQ(grid->Col(), last);
    ASSERT_EQ(grid->Row(), 7);
    const fw::TRect rect = grid->CellRect(last, 7);
    // Only the left edge must be in view, since a column of 32,767 pixels runs far past the right
    // side of the window.
    EXPECT_GE(rect.Left, 0);
    EXPECT_LT(rect.Left, grid->ClientWidth());
    EXPECT_GT(rect.Width(), 0);
    EXPECT_EQ(grid->CellRectEx(last, 7).Left, rect.Left);
    // Starting from -1, which is no valid cell, a lookup that leaves them untouched fails the
    // checks.
    int col = -1;
    int row = -1;
    grid->MouseToCell(rect.Left + 2, rect.Top + 2, col, row);
    EXPECT_EQ(col, last);
    EXPECT_EQ(row, 7);

    fw::testing::MemoryBitmap picture(grid->Width(), grid->Height());
    grid->PaintTo(picture.DC(), 0, 0);
    testsupport::SavePicture(static_cast<HBITMAP>(GetCurrentObject(picture.DC(), OBJ_BITMAP)),
                             std::wstring(L"wide_columns_ctrl_end_") + std::to_wstring(c.cols));

    PressWithCtrl(VK_HOME);
    EXPECT_EQ(grid->Col(), grid->FixedCols());
    EXPECT_EQ(grid->LeftCol(), grid->FixedCols());
    const fw::TRect first = grid->CellRect(grid->FixedCols(), grid->FixedRows());
    EXPECT_GT(first.Left, 0);
    EXPECT_LT(first.Left, grid->ClientWidth());
    grid->Free();
  }
}

TEST_F(WideColumnsTest, WidthsAndTheDefaultAreKeptAtTheLargestAndZoomingKeepsThemThere) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  // Both sides of the limit: 32,767 is kept and 32,768 is cut to it, while the negative -5 is
  // stored as -1.
  grid->SetColWidths(0, 32767);
  grid->SetColWidths(1, 32768);
  grid->SetColWidths(2, -5);
  EXPECT_EQ(grid->ColWidths(0), 32767);
  EXPECT_EQ(grid->ColWidths(1), 32767);
  EXPECT_EQ(grid->ColWidths(2), -1);
  grid->SetDefaultColWidth(99999999);
  EXPECT_EQ(grid->DefaultColWidth(), 32767);
  grid->SetColWidths(0, 30000);
  grid->SetColWidths(1, 100);
  grid->SetColWidths(2, -1);
  // Scaling by 4/1 takes 30,000 to 120,000, which is cut to 32,767, and 100 to 400; -1 is not
  // multiplied to -4.
  grid->ChangeScale(4, 1);
  EXPECT_EQ(grid->ColWidths(0), 32767);
  EXPECT_EQ(grid->ColWidths(1), 400);
  EXPECT_EQ(grid->ColWidths(2), -1);
}

}  // namespace
}  // namespace ui::testing
