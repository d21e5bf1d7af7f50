// The editors the grid lays over a form control held in an HTML cell: an edit (plain, password or masked)
// and a combo box. Tab and Enter end the edit; Tab then goes on to the next control of the cell or, with
// automatic advance, to the next cell.
#pragma once

#include <windows.h>

#include "framework/controls/mask_edit.h"
#include "ui/controls/styled_combo_box.h"

namespace ui {

class TControlEdit : public fw::TMaskEdit {
 public:
  using fw::TMaskEdit::TMaskEdit;

 protected:
  void Dispatch(fw::TMessage& Message) override;
  void KeyPress(char& Key) override;
};

class TControlCombo : public TAsgComboBox {
 public:
  using TAsgComboBox::TAsgComboBox;

 protected:
  void Dispatch(fw::TMessage& Message) override;
  void ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) override;
  void KeyPress(char& Key) override;
};

}  // namespace ui
