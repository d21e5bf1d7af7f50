// The grid of the cell-editor tests (a shown form, a 5 x 6 editable grid whose cells all take the kind
// kind_), for the grid's drop-down cell editors: Open starts the edit of a cell as the input handling does
// and gives the editor the grid shows.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "framework/services/keystate.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid_pickers/editors/picker_editor_wrappers.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

// A drop-down editor kind with its stored name, for the tables.
struct PickerKind {
  TEditorType Kind;
  const char* Name;
};

// The drop-down editor kinds, read from the grid's table of kinds (the rows whose editor is a drop-down
// kind's): a kind added there is in every table of these tests.
inline const std::vector<PickerKind>& DropDownKinds() {
  static const std::vector<PickerKind> kinds = [] {
    std::vector<PickerKind> list;
    for (int i = 0; i < kEditorKindCount; ++i) {
      const auto kind = static_cast<TEditorType>(i);
      if (EditorDerivesFrom<TDropDownKind>(kind)) list.push_back(PickerKind{kind, EditorKind(kind).storedName});
    }
    return list;
  }();
  return kinds;
}

class PickerEditorTest : public ShownCellEditorTest {
 protected:
  // Starts the edit of the cell with the kind's editor; the editor shown, or null.
  TVxCustomDropDown* Open(TEditorType kind, int col, int row) {
    kind_ = kind;
    EditAt(col, row);
    ProcessMessages();
    return dynamic_cast<TVxCustomDropDown*>(grid_->EditPart().EditControl());
  }

  // Four images for the grid's image cells.
  void UseImages() {
    auto* images = fw::Create<fw::TImageList>(Form());
    images->SetSize(16, 16);
    for (int i = 0; i < 4; ++i) {
      fw::TBitmap bitmap;
      bitmap.SetSize(16, 16);
      images->Add(&bitmap, nullptr);
    }
    grid_->SetGridImages(images);
  }

  // The window with the focus, the grid when none has it.
  HWND Focused() const {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : grid_->Handle();
  }
  // A key pressed and released on the window with the focus.
  void Press(WORD key) {
    const HWND window = Focused();
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }

  // A left click in the middle of the shown cell.
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }

  static void KeyDown(fw::TWinControl* control, WORD key) { SendMessageA(control->Handle(), WM_KEYDOWN, key, 0); }
  static void Key(fw::TWinControl* control, WORD key) {
    KeyDown(control, key);
    SendMessageA(control->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u));
  }
  static void Char(fw::TWinControl* control, char c) {
    SendMessageA(control->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
  }
  static void Type(fw::TWinControl* control, const std::string& text) {
    for (char c : text) Char(control, c);
  }
  // The keyboard state the framework reads, with the given keys held.
  static fw::ServiceDouble<SHORT(int)> Hold(std::initializer_list<int> keys) {
    std::vector<int> held(keys);
    return fw::ServiceDouble<SHORT(int)>(fw::KeyState, [held](int key) -> SHORT {
      for (int k : held) {
        if (k == key) return SHORT(-32768);
      }
      return 0;
    });
  }
  // True when a key-down of the key waits in the window's queue (it stays there).
  static bool KeyDownQueued(HWND window, WORD key) {
    MSG message{};
    if (PeekMessageA(&message, window, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) == FALSE) return false;
    return message.wParam == key;
  }
};

}  // namespace ui::testing
