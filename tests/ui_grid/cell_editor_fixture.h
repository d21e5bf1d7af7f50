// A form with a 5 x 6 editable grid whose cells all take the editor kind kind_, for the tests of the grid's
// cell editors; EditAt opens the editor on a cell as the input handling does. CellEditorTest keeps the form
// hidden; ShownCellEditorTest shows it (the editors that need a visible parent to drop down or take the focus)
// and gives the tables of real keys and clicks their keyboard and mouse.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/controls/edit_with_button.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {

class CellEditorTest : public fw::testing::StdControlTest {
 protected:
  // The Unicode editors' windows need the wide window module.
  static void SetUpTestSuite() {
    startedHere_ = WideWindowTrapAtom() == 0;
    if (startedHere_) StartWideWindowModule();
  }
  static void TearDownTestSuite() {
    if (startedHere_) StopWideWindowModule();
  }

  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<HookGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
    grid_->Handle();
  }

  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  void EditAt(int col, int row) { OpenCellEditor(grid_, col, row); }
  void EditAt(TEditorType kind, int col, int row) {
    kind_ = kind;
    EditAt(col, row);
  }

  static void Key(fw::TWinControl* control, WORD key) {
    SendMessageA(control->Handle(), WM_KEYDOWN, key, 0);
    SendMessageA(control->Handle(), WM_KEYUP, key, 0);
  }
  static void Char(fw::TWinControl* control, char c) {
    SendMessageA(control->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
  }
  // A left click in the middle of the edit's button part.
  static void ClickButtonPart(TAsgEditBtn* edit) {
    TAsgEditButton* part = edit->ButtonPart();
    const LPARAM at = MAKELPARAM(part->Width() / 2, part->Height() / 2);
    SendMessageA(part->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(part->Handle(), WM_LBUTTONUP, 0, at);
  }

  HookGrid* grid_ = nullptr;
  TEditorType kind_ = edNormal;
  static inline bool startedHere_ = false;
};

class ShownCellEditorTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    Form()->Show();
  }

  // The grid as the tables of keys use it: Tab moves between cells, the list combo holds three fruits, and the
  // grid has the focus in the foreground form.
  void ReadyForKeys() {
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    for (const char* item : {"Apple", "Banana", "Cherry"}) grid_->GetComboEditor()->Items()->Add(item);
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  }
  trelvik::testing::RealKeyboard Keys() { return trelvik::testing::RealKeyboard(App()); }

  // A left click in the middle of a cell, posted as a user's mouse gives it, and what it brought handled.
  void PostClickOnCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    Keys().Settle();
  }
  // Every cell's raw text, the hidden columns' too, row by row.
  std::vector<std::vector<std::string>> Cells() {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid_->RowCount(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < grid_->GetColCountEx(); ++c) row.push_back(grid_->GetRawCellText(c, r));
      rows.push_back(row);
    }
    return rows;
  }
};

}  // namespace ui::testing
