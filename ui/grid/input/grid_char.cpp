// The grid's WM_CHAR and WM_KEYUP: typing starts an edit (with the character the key-press handler leaves),
// the clipboard shortcuts' characters are swallowed, and the keypad's "." becomes the decimal separator.
#include <windows.h>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/keystate.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/cell_press_point.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;
// Bit 6 of the scan code in the key data: the key is on the numeric keypad.
constexpr LPARAM kCharKeypadScanBit = 0x40 << 16;

// The typed character is for the edit it starts: an editor that opens takes it while it opens (a control
// editor has it posted, the text editor is handed it). A character that opened no editor (a cell the program
// gives none, a control cell, a refused edit) is dropped at the scope's end, not typed into the next edit F2
// or a click opens.
fw::PairedScope ForgetTypedCharAtEnd(TVxStringGrid& grid) {
  return fw::PairedScope([&grid] { grid.EditPart().ForgetTypedChar(); });
}

}  // namespace

void TGridInput::WMChar(fw::TMessage& Message) {
  if (CurrentCellHasControlTag()) {
    Message.Result = 1;
    return;
  }
  char ch = static_cast<char>(Message.WParam);
  const bool ctrl = fw::IsKeyDown(VK_CONTROL);
  const int realCol = q.GetRealCol();
  if (q.MouseActions()->EditOnDblClickOnly()) {
    bool canEdit = q.Options().Contains(fw::goEditing) || q.MouseActions()->RangeSelectAndEdit();
    q.CanEditCellEx(realCol, q.Row(), canEdit);
    if (canEdit) q.SetOptions(q.Options() + fw::TGridOptions{fw::goEditing});
  }
  if (q.Navigation()->AllowClipboardShortCuts() && ctrl && (ch == kCtrlC || ch == kCtrlV || ch == kCtrlX)) {
    Message.WParam = 0;
    return;
  }
  const bool controlCell = q.IsControlCell(realCol, q.Row());
  if (q.MouseActions()->RangeSelectAndEdit() && !controlCell && q.CanEditCell(realCol, q.Row()) && ch != VK_TAB &&
      ch != VK_ESCAPE && !ctrl) {
    char typed = ch;
    FireEvent(Completed(), q.OnKeyPress, &q, typed);
    // The edit starts with the character the handler leaves; a cleared one starts none.
    if (typed == 0) return;
    q.EditPart().NoteTypedChar(typed);
    const fw::PairedScope forget = ForgetTypedCharAtEnd(q);
    q.SetOptions(q.Options() + fw::TGridOptions{fw::goEditing});
    if (q.Col() < q.LeftCol() || q.Col() > q.LeftCol() + q.VisibleColCount() || q.Row() < q.TopRow() ||
        q.Row() > q.TopRow() + q.VisibleRowCount()) {
      q.ScrollInView(q.Col(), q.Row());
    }
    fw::TPoint at;
    if (CellPressPoint(q.CellRect(q.Col(), q.Row()), at)) q.MouseDown(fw::mbLeft, fw::TShiftState{}, at.X, at.Y);
    Message.WParam = static_cast<unsigned char>(typed);
    q.TBaseGrid::WndProc(Message);
    return;
  }
  if (q.ExcelStyleDecimalSeparator && ch == '.' && (Message.LParam & kCharKeypadScanBit) != 0) {
    ch = fw::FormatSettings.DecimalSeparator;
    Message.WParam = static_cast<unsigned char>(ch);
  }
  bool inheritedRan = false;
  if (controlCell && ch == VK_RETURN && q.Navigation()->AdvanceOnEnter()) {
    q.TBaseGrid::WndProc(Message);
    inheritedRan = true;
  }
  if (q.Options().Contains(fw::goEditing) && ch != VK_TAB && (ch == VK_BACK || static_cast<unsigned char>(ch) > 31)) {
    FireEvent(Completed(), q.OnKeyPress, &q, ch);
    q.EditPart().NoteTypedChar(ch);
    const fw::PairedScope forget = ForgetTypedCharAtEnd(q);
    if (!controlCell && ch != 0) q.ShowEditorChar(ch);
    return;
  }
  if (!inheritedRan) q.TBaseGrid::WndProc(Message);
}

void TGridInput::WMKeyUp(fw::TMessage& Message) { q.TBaseGrid::WndProc(Message); }

}  // namespace ui
