// The grid's editors of HTML cell controls and of fixed cells, made once with the grid and owned by it;
// the control editors' keys.
#include "ui/grid/edit/cell_control_editors.h"

#include <windows.h>

#include "framework/controls/messages.h"
#include "ui/grid/edit/grid_trans_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

// After Enter or Tab ended a control's edit (its exit handling stored the value): Enter gives the focus
// back to the grid; Tab moves on from the edited cell (a press on a control does not make its cell current)
// to the next cell (automatic advance) or to that cell's next control.
void FinishControlEdit(TVxStringGrid* grid, char key, TRealCell cell, const std::string& controlId) {
  if (key == VK_RETURN) {
    if (grid->CanFocus()) grid->SetFocus();
    return;
  }
  const int col = grid->DisplOf(cell.Col).Index();
  const int row = cell.Row.Index();
  if (grid->Navigation()->AdvanceAuto()) {
    grid->AdvanceEdit(col, row, true, true, true, false, false);
  } else {
    grid->StartControlEdit(col, row, controlId);
  }
}

bool EndsControlEdit(char key) { return key == VK_RETURN || key == VK_TAB; }

}  // namespace

void TGridEditing::MakeCellControlEditors() {
  controlEdit_ = fw::Create<TControlEdit>(&q);
  ControlEdit()->SetVisible(false);
  controlCombo_ = fw::Create<TControlCombo>(&q);
  ControlCombo()->SetVisible(false);
  transEdit_ = fw::Create<TGridTransEdit>(&q);
  transCombo_ = fw::Create<TGridTransCombo>(&q);
}

void TControlEdit::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY && (Message.WParam == VK_TAB || Message.WParam == VK_RETURN)) {
    Message.Result = Message.WParam == VK_TAB ? 1 : 0;
    return;
  }
  fw::TMaskEdit::Dispatch(Message);
}

void TControlEdit::KeyPress(char& Key) {
  auto* grid = dynamic_cast<TVxStringGrid*>(Parent());
  if (grid == nullptr || !EndsControlEdit(Key)) {
    fw::TMaskEdit::KeyPress(Key);
    return;
  }
  const char key = Key;
  Key = 0;
  DoExit();
  FinishControlEdit(grid, key, grid->EditPart().ControlCell(), grid->EditPart().ControlID());
}

void TControlCombo::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) {
    if (Message.WParam == VK_TAB) {
      Message.Result = 1;
    } else {
      DefaultHandler(Message);
    }
    return;
  }
  TAsgComboBox::Dispatch(Message);
}

void TControlCombo::ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) {
  // The edit part's characters go through the combo's key press as well.
  if (Message.Msg == WM_CHAR) {
    char key = static_cast<char>(Message.WParam);
    KeyPress(key);
    if (key == 0) {
      Message.Result = 0;
      return;
    }
  }
  TAsgComboBox::ComboWndProc(Message, ChildWindow, ChildProc);
}

void TControlCombo::KeyPress(char& Key) {
  auto* grid = dynamic_cast<TVxStringGrid*>(Owner());
  if (grid == nullptr || !EndsControlEdit(Key)) {
    TAsgComboBox::KeyPress(Key);
    return;
  }
  const char key = Key;
  Key = 0;
  DoExit();
  FinishControlEdit(grid, key, grid->EditPart().ControlCell(), grid->EditPart().ControlID());
}

}  // namespace ui
