// A form per test with the grid unit started (the cell format registered with the clipboard), and the
// clipboard emptied again after each test; the clipboard's keys pressed on a grid; a key pressed as a user
// presses it.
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

// A key as a user presses it on the window with the focus: down and up posted and dispatched by the message
// loop (which makes the characters), Shift and Ctrl held meanwhile where asked, in the keyboard state Windows
// keeps and in the key-state service the grid reads.
inline void PressOnFocused(fw::TApplication& app, WORD key, bool shift = false, bool ctrl = false) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
  SetKeyboardState(state);
  const fw::ServiceDouble<SHORT(int)> held(fw::KeyState, [shift, ctrl](int k) -> SHORT {
    return (k == VK_SHIFT && shift) || (k == VK_CONTROL && ctrl) ? static_cast<SHORT>(0x8000) : 0;
  });
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, 0)) << 16;
  PostMessageA(GetFocus(), WM_KEYDOWN, key, scan | 1);
  for (int i = 0; i < 4; ++i) app.ProcessMessages();
  PostMessageA(GetFocus(), WM_KEYUP, key, scan | static_cast<LPARAM>(0xC0000001u));
  for (int i = 0; i < 4; ++i) app.ProcessMessages();
  state[VK_SHIFT] = state[VK_LSHIFT] = 0;
  state[VK_CONTROL] = state[VK_LCONTROL] = 0;
  SetKeyboardState(state);
}

}  // namespace ui::testing
