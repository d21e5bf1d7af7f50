// The grid's WM_CHAR and WM_KEYUP: typing starts an edit (with the character the key-press handler leaves),
// the clipboard shortcuts' characters are swallowed, and the keypad's "." becomes the decimal separator.
#include <windows.h>

#include "framework/rtl/formatsettings.h"
#include "framework/services/keystate.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;
// Bit 6 of the scan code in the key data: the key is on the numeric keypad.
constexpr LPARAM kKeypadScanBit = 0x40 << 16;

}  // namespace

void TVxStringGrid::WMChar(fw::TMessage& Message) {
  if (input_->CurrentCellHasControlTag()) {
    Message.Result = 1;
    return;
  }
  char ch = static_cast<char>(Message.WParam);
  const bool ctrl = fw::IsKeyDown(VK_CONTROL);
  const int realCol = GetRealCol();
  if (MouseActions()->EditOnDblClickOnly()) {
    bool canEdit = Options().Contains(fw::goEditing) || MouseActions()->RangeSelectAndEdit();
    CanEditCellEx(realCol, Row(), canEdit);
    if (canEdit) SetOptions(Options() + fw::TGridOptions{fw::goEditing});
  }
  if (Navigation()->AllowClipboardShortCuts() && ctrl && (ch == kCtrlC || ch == kCtrlV || ch == kCtrlX)) {
    Message.WParam = 0;
    return;
  }
  const bool controlCell = IsControlCell(realCol, Row());
  if (MouseActions()->RangeSelectAndEdit() && !controlCell && CanEditCell(realCol, Row()) && ch != VK_TAB &&
      ch != VK_ESCAPE && !ctrl) {
    char typed = ch;
    if (OnKeyPress) OnKeyPress(this, typed);
    // The edit starts with the character the handler leaves; a cleared one starts none.
    if (typed == 0) return;
    typedChar_ = typed;
    SetOptions(Options() + fw::TGridOptions{fw::goEditing});
    if (Col() < LeftCol() || Col() > LeftCol() + VisibleColCount() || Row() < TopRow() ||
        Row() > TopRow() + VisibleRowCount()) {
      ScrollInView(Col(), Row());
    }
    const fw::TRect cell = CellRect(Col(), Row());
    MouseDown(fw::mbLeft, fw::TShiftState{}, cell.Left + 2, cell.Top + 2);
    Message.WParam = static_cast<unsigned char>(typed);
    TBaseGrid::WndProc(Message);
    return;
  }
  if (ExcelStyleDecimalSeparator && ch == '.' && (Message.LParam & kKeypadScanBit) != 0) {
    ch = fw::FormatSettings.DecimalSeparator;
    Message.WParam = static_cast<unsigned char>(ch);
  }
  bool inheritedRan = false;
  if (controlCell && ch == VK_RETURN && Navigation()->AdvanceOnEnter()) {
    TBaseGrid::WndProc(Message);
    inheritedRan = true;
  }
  if (Options().Contains(fw::goEditing) && ch != VK_TAB && (ch == VK_BACK || static_cast<unsigned char>(ch) > 31)) {
    if (OnKeyPress) OnKeyPress(this, ch);
    typedChar_ = ch;
    if (!controlCell && ch != 0) ShowEditorChar(ch);
    return;
  }
  if (!inheritedRan) TBaseGrid::WndProc(Message);
}

void TVxStringGrid::WMKeyUp(fw::TMessage& Message) { TBaseGrid::WndProc(Message); }

}  // namespace ui
