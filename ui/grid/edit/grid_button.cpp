#include "ui/grid/edit/grid_button.h"

#include "ui/grid/edit/editor_host.h"
#include "ui/grid/string_grid.h"

namespace ui {

TGridButton::TGridButton(fw::TComponent* AOwner) : fw::TButton(AOwner) {}

TVxStringGrid* TGridButton::Grid() const { return dynamic_cast<TVxStringGrid*>(Parent()); }

void TGridButton::TakeEllipsisValue(TVxStringGrid* grid) {
  SetCaption(grid->EllipsClick(Caption()));
  grid->SetCurrentCell(Caption());
}

void TGridButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  if (Button == fw::mbLeft) {
    if (TVxStringGrid* grid = Grid()) TakeEllipsisValue(grid);
  }
  fw::TButton::MouseUp(Button, Shift, X, Y);
}

void TGridButton::KeyUp(WORD& Key, fw::TShiftState) {
  if (Key != VK_SPACE) return;
  if (TVxStringGrid* grid = Grid()) TakeEllipsisValue(grid);
  if (CanFocus()) SetFocus();
  Repaint();
}

void TGridButton::KeyDown(WORD& Key, fw::TShiftState Shift) {
  TVxStringGrid* grid = Grid();
  if (Key == VK_TAB && grid != nullptr && EditorHostOf(*grid).EditorWantsTab()) {
    Key = 0;
    EditorHostOf(*grid).LeaveEditorByTab(Shift.Contains(fw::ssShift));
    return;
  }
  const bool arrow = Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
  if (grid == nullptr || (!arrow && Key != VK_ESCAPE)) {
    fw::TButton::KeyDown(Key, Shift);
    return;
  }
  const WORD key = Key;
  if (arrow) {
    if (grid->HandleAllocated()) SendMessageA(grid->Handle(), WM_KEYDOWN, key, 0);
    EditorHostOf(*grid).CloseButtonEditor(this);
    if (grid->HandleAllocated()) SendMessageA(grid->Handle(), WM_KEYUP, key, 0);
  } else {
    // The value before the edit goes back while the edit is still open: closing the button moves the
    // focus to the grid, which takes the cell's text of then as its new value before editing.
    grid->RestoreEditOriginal();
    EditorHostOf(*grid).CloseButtonEditor(this);
    if (grid->HandleAllocated()) SendMessageA(grid->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  }
  Key = 0;
}

void TGridButton::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) {
    const WPARAM key = Message.WParam;
    // Tab too where the grid moves between cells by it: the form would take it out of the grid.
    TVxStringGrid* grid = Grid();
    const bool tab = key == VK_TAB && grid != nullptr && EditorHostOf(*grid).EditorWantsTab();
    if (tab || key == VK_ESCAPE || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
      Message.Result = 1;
      return;
    }
  }
  fw::TButton::Dispatch(Message);
}

void TGridButton::DoExit() {
  if (TVxStringGrid* grid = Grid()) grid->HideCellEditor();
  fw::TButton::DoExit();
}

}  // namespace ui
