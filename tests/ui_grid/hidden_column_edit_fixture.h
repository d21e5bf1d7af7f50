// A shown form with a 6 x 5 editable grid whose columns all differ in width and whose cells hold their own
// real address ("c3r2"), for editing with hidden columns through real messages: a layout names the hidden
// real columns and the shown cell edited; Open starts the editor by mouse or by key, Type types into the
// window that has the focus, Leave clicks another cell; the editor's window rectangle, read from Windows,
// is compared with the shown cell's; Press presses a key as a user does.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {

// The hidden real columns and the shown cell edited (display column, real column and row).
struct HiddenLayout {
  const char* Name;
  std::vector<int> Hidden;
  int DisplCol;
  int RealCol;
  int Row;
};

// One hidden column before the cell; two, one of them before the last shown column, which is edited.
inline const HiddenLayout kHiddenLayouts[] = {
    {"one hidden before the cell", {1}, 2, 3, 2},
    {"two hidden, the last shown column", {1, 4}, 3, 5, 3},
};

enum class OpenBy { Mouse, Key };

inline const char* Name(OpenBy by) { return by == OpenBy::Mouse ? "mouse" : "key"; }

class HiddenColumnEditTest : public fw::testing::StdControlTest {
 protected:
  static constexpr int kCols = 6;
  static constexpr int kRows = 5;

  // The Unicode editors' windows need the wide window module.
  static void SetUpTestSuite() {
    startedWideModule_ = WideWindowTrapAtom() == 0;
    if (startedWideModule_) StartWideWindowModule();
  }
  static void TearDownTestSuite() {
    if (startedWideModule_) StopWideWindowModule();
  }

  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    Form()->SetBounds(0, 0, 700, 320);
    grid_ = Make<HookGrid>(fw::TRect{0, 0, 660, 260});
    grid_->SetColCount(kCols);
    grid_->SetRowCount(kRows);
    grid_->SetDefaultRowHeight(30);
    for (int col = 0; col < kCols; ++col) grid_->SetColWidths(col, 70 + 12 * col);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->OnGetEditorType = [this](fw::TObject*, int col, int, TEditorType& kind) {
      askedCols_.push_back(col);
      kind = kind_;
    };
    grid_->Handle();
    Form()->Show();
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  // Every cell holds its real address; the hidden columns of the layout are hidden; the edited cell is
  // emptied; a cell of another row is current.
  void Arrange(const HiddenLayout& layout) {
    grid_->UnHideColumnsAll();
    for (int col = 0; col < kCols; ++col) {
      for (int row = 0; row < kRows; ++row) grid_->SetCells(col, row, Address(col, row));
    }
    for (int col : layout.Hidden) grid_->HideColumn(col);
    grid_->SetCells(layout.RealCol, layout.Row, "");
    // The edit starts from another current cell.
    grid_->MoveToCell(1, layout.Row == 1 ? 2 : 1);
    askedCols_.clear();
  }
  static std::string Address(int col, int row) { return "c" + std::to_string(col) + "r" + std::to_string(row); }

  // The cells other than the edited one that no longer hold their address.
  std::vector<std::string> OtherCellsChanged(const HiddenLayout& layout) {
    std::vector<std::string> changed;
    for (int col = 0; col < kCols; ++col) {
      for (int row = 0; row < kRows; ++row) {
        if (col == layout.RealCol && row == layout.Row) continue;
        if (grid_->Cells(col, row) != Address(col, row)) changed.push_back(Address(col, row));
      }
    }
    return changed;
  }

  // A left click in the middle of a shown cell.
  void ClickCell(int displCol, int row) {
    const fw::TRect r = grid_->CellRect(displCol, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }
  static void Key(HWND window, WORD key) {
    SendMessageA(window, WM_KEYDOWN, key, 0);
    SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u));
  }
  // A key as a user presses it on the window with the focus: down and up posted and dispatched by the message
  // loop (which makes the characters), Shift held meanwhile where asked.
  void Press(WORD key, bool shift) { PressOnFocused(App(), key, shift); }

  // The editor of the kind opened on the shown cell: by mouse a click makes it current and a second click
  // in it edits; by key the cell is made current and F2 edits.
  void Open(TEditorType kind, OpenBy by, int displCol, int row) {
    kind_ = kind;
    if (by == OpenBy::Mouse) {
      ClickCell(displCol, row);
      ClickCell(displCol, row);
    } else {
      grid_->MoveToCell(displCol, row);
      grid_->SetFocus();
      Key(grid_->Handle(), VK_F2);
    }
    ProcessMessages();
  }

  // The grid's child window that holds the focus (the editor), null when the focus is elsewhere.
  HWND FocusedEditor() {
    HWND window = GetFocus();
    while (window != nullptr && GetParent(window) != grid_->Handle()) window = GetParent(window);
    return window;
  }
  // A window's rectangle in the grid's client coordinates.
  fw::TRect RectInGrid(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, grid_->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return fw::TRect{r.left, r.top, r.right, r.bottom};
  }

  // Types over the whole text of the window that has the focus.
  static void Type(const std::wstring& text) {
    HWND focus = GetFocus();
    SendMessageW(focus, EM_SETSEL, 0, -1);
    for (wchar_t c : text) SendMessageW(focus, WM_CHAR, static_cast<WPARAM>(c), 1);
  }

  // Leaves the editor with a click on a cell of another row.
  void Leave(const HiddenLayout& layout) {
    ClickCell(1, layout.Row == 1 ? 2 : 1);
    ProcessMessages();
  }

  HookGrid* grid_ = nullptr;
  TEditorType kind_ = edNormal;
  std::vector<int> askedCols_;
  static inline bool startedWideModule_ = false;
};

// Real column 1 hidden: shown column 3 is real column 4, shown column 4 real column 5; row 2 of shown column 3
// is emptied and another cell is current.
class OneHiddenColumnTest : public HiddenColumnEditTest {
 protected:
  static constexpr int kShownCol = 3;
  static constexpr int kRealCol = 4;

  void SetUp() override {
    HiddenColumnEditTest::SetUp();
    Arrange(HiddenLayout{"", {1}, kShownCol, kRealCol, 2});
  }
};

}  // namespace ui::testing
