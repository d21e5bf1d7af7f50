// A form per test with the grid unit started (the cell format registered with the clipboard), and the
// clipboard emptied again after each test; the clipboard's keys pressed on a grid.
#pragma once

#include <windows.h>

#include "framework/clipboard/clipboard.h"
#include "framework/services/keystate.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

class GridUnitTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
  }
  void TearDown() override {
    fw::Clipboard()->Open();
    fw::Clipboard()->Clear();
    fw::Clipboard()->Close();
    StopGridUnit();
    StdControlTest::TearDown();
  }
};

// Holds Ctrl down for the key-state service while it lives.
class HeldControl {
 public:
  HeldControl() : double_(fw::KeyState, [](int key) -> SHORT { return key == VK_CONTROL ? SHORT(-32768) : 0; }) {}

 private:
  fw::ServiceDouble<SHORT(int)> double_;
};

// The key with Ctrl held, as the grid's window receives it (Ctrl+C, Ctrl+X, Ctrl+V).
inline void PressWithControl(TVxStringGrid* grid, WORD key) {
  const HeldControl ctrl;
  SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
  SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

}  // namespace ui::testing
