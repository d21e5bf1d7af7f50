// The grid's drag image window, the fixed-cell edit relay, Tab advance, the mouse wheel, the cursor zones
// and the change notifications.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/combo_box.h"
#include "framework/controls/messages.h"
#include "framework/services/cursorpos.h"
#include "framework/services/keystate.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/model/no_active_form.h"
#include "ui/grid/model/string_grid.h"

namespace ui::testing {
namespace {

using GridTabWheelDragTest = fw::testing::StdControlTest;

// Reaches the state the mouse handling keeps.
class MouseStateGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  void EditFixedCell(int col, int row) {
    FixedEditCol = col;
    FixedEditRow = row;
  }
  void SetHoverZone(std::uint8_t zone, bool internal = false) {
    hoverZone_ = zone;
    internalCursor_ = internal;
  }
  std::uint8_t HoverZone() const { return hoverZone_; }
  void SetFixedColSizeHover(bool value) { fixedColSizeHover_ = value; }
};

TEST_F(GridTabWheelDragTest, DragImageWindowNeverActivatesNorTakesInput) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
  Form()->Show();
  grid->SetFocus();
  ASSERT_TRUE(WaitForFocus(grid->Handle()));
  const HWND focus = GetFocus();
  const HWND foreground = GetForegroundWindow();

  TNoActiveForm* image = grid->CreateDragImage(1, 1, 2, 2);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Owner(), grid);
  const HWND window = image->Handle();
  // The system adds WS_CLIPSIBLINGS to every top-level window.
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & ~static_cast<DWORD>(WS_CLIPSIBLINGS);
  EXPECT_EQ(style, 0x88800000u);
  EXPECT_NE(GetClassLongPtrA(window, GCL_STYLE) & CS_SAVEBITS, 0u);
  EXPECT_NE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 192);
  // The picture spans both cells and the grid line after each.
  EXPECT_EQ(image->Width(), grid->CellRect(2, 2).Right - grid->CellRect(1, 1).Left + 1);
  EXPECT_EQ(image->Height(), grid->CellRect(2, 2).Bottom - grid->CellRect(1, 1).Top + 1);

  EXPECT_EQ(SendMessageA(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Form()->Handle()),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  image->ShowNoActivate();
  SetWindowPos(window, HWND_TOPMOST, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  PostClick(window, 3, 3);
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_EQ(GetFocus(), focus);
  EXPECT_EQ(GetForegroundWindow(), foreground);
  image->Free();
  grid->Free();
}

TEST_F(GridTabWheelDragTest, FixedCellEditorChangesReachOnEditChange) {
  auto* grid = Make<MouseStateGrid>();
  auto* combo = Make<fw::TComboBox>(fw::TRect{0, 260, 100, 280});
  combo->SetText("Total");
  grid->FixedCellEditChange(combo);  // no handler: nothing to report, nothing raised
  std::vector<std::string> seen;
  grid->OnEditChange = [&](fw::TObject* sender, int col, int row, const std::string& value) {
    EXPECT_EQ(sender, grid);
    seen.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
  };
  grid->EditFixedCell(3, 0);
  grid->FixedCellEditChange(combo);
  combo->SetText("Sum");
  grid->FixedCellEditChange(combo);
  EXPECT_EQ(seen, (std::vector<std::string>{"3,0=Total", "3,0=Sum"}));
  grid->Free();
}

TEST_F(GridTabWheelDragTest, DialogCharWithTheSearchBarHiddenAnswersNothing) {
  auto* grid = Make<TVxStringGrid>();
  for (const WPARAM ch : {WPARAM{'n'}, WPARAM{'P'}, WPARAM{'&'}, WPARAM{0}}) {
    EXPECT_EQ(SendMessageA(grid->Handle(), fw::CM_DIALOGCHAR, ch, 0), 0) << ch;
  }
  grid->Free();
}

}  // namespace
}  // namespace ui::testing
