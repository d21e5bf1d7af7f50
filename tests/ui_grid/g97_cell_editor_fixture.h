// A hidden form with a string grid whose editor kind a test chooses, for the tests of the
// edit-with-button, unit, push-button and Unicode cell editors.
#pragma once

#include <windows.h>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/grid/edit/asg_edit_btn.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {

// Runs one string grid per test and opens cell editors on it by direct calls, then feeds them
// keys, characters and clicks as sent messages. EditAt stores the wanted kind in kind_, which the
// grid's OnGetEditorType handler reads back.
class ChosenEditorTest : public fw::testing::StdControlTest {
 protected:
  static void SetUpTestSuite() {
    // A nonzero atom means the module already runs; then this suite neither starts nor stops it.
    startedHere_ = WideWindowTrapAtom() == 0;
    if (startedHere_) StartWideWindowModule();
  }
  static void TearDownTestSuite() {
    if (startedHere_) StopWideWindowModule();
  }

  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->Handle();
    grid_->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
  }

  void TearDown() override {
    // The grid unit stops last, so it still runs during the base's teardown.
    StdControlTest::TearDown();
    StopGridUnit();
  }

  void EditAt(TEditorType kind, int col, int row) {
    // Set before ShowCellEdit, since the handler reports whatever kind_ holds when asked.
    kind_ = kind;
    grid_->MoveToCell(col, row);
    grid_->SaveEditOriginal(col, row);
    grid_->ShowCellEdit();
  }

  // Sent messages bypass TranslateMessage, so no WM_CHAR follows; text needs Char.
  static void Key(fw::TWinControl* control, WORD key) {
    SendMessageA(control->Handle(), WM_KEYDOWN, key, 0);
    SendMessageA(control->Handle(), WM_KEYUP, key, 0);
  }
  static void Char(fw::TWinControl* control, char c) {
    // Without the unsigned step '\xE9' would sign-extend instead of arriving as 0xE9.
    SendMessageA(control->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
  }
  // A left click in the middle of the edit's button part.
  static void ClickButtonPart(TAsgEditBtn* edit) {
    TAsgEditButton* part = edit->ButtonPart();
    const LPARAM at = MAKELPARAM(part->Width() / 2, part->Height() / 2);
    SendMessageA(part->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(part->Handle(), WM_LBUTTONUP, 0, at);
  }

  TVxStringGrid* grid_ = nullptr;
  TEditorType kind_ = edNormal;
  static inline bool startedHere_ = false;
};

}  // namespace ui::testing
