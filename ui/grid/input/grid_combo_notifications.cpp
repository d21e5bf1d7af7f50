// The combo notifications the grid's window receives from its children: a selection or typed change in
// the combo editor (or in the combo of a custom edit link) reaches OnComboChange and OnComboObjectChange,
// the list's opening and closing reach OnComboDropDown and OnComboCloseUp, and with DirectComboClose a
// pick in the list ends the edit at once.
#include <windows.h>

#include <cctype>
#include <string>

#include "framework/controls/win_control.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/switch_held_off.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

bool IsFrom(fw::TWinControl* control, HWND window) {
  return control != nullptr && control->HandleAllocated() && control->Handle() == window;
}

// A combo box of any kind (the notification codes of other controls overlap the combo's).
bool IsComboWindow(HWND window) {
  char name[64] = {};
  if (GetClassNameA(window, name, static_cast<int>(sizeof(name))) == 0) return false;
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return upper.find("COMBOBOX") != std::string::npos;
}

}  // namespace

void TGridInput::ComboNotification(const fw::TMessage& Message) {
  if (Message.Msg != WM_COMMAND || Message.LParam == 0) return;
  const WORD code = HIWORD(Message.WParam);
  if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE && code != CBN_DROPDOWN && code != CBN_CLOSEUP) return;
  const HWND from = reinterpret_cast<HWND>(Message.LParam);
  TGridCombo* combo = q.GetComboEditor();
  const fw::TGridCoord cell{q.GetRealCol(), q.Row()};

  if (IsFrom(combo, from)) {
    switch (code) {
      case CBN_SELCHANGE:
      case CBN_EDITCHANGE:
        if (q.Editing()) combo->ReportComboValue();
        break;
      case CBN_DROPDOWN:
        q.ComboDropDown(cell);
        break;
      case CBN_CLOSEUP:
        // A pick closed the list: the value goes into the cell and the grid takes the focus. The list of an
        // editor being hidden closes as well; that write-back is already under way.
        if (q.MouseActions()->DirectComboClose() && q.Editing() && !q.EditPart().WritingBack() && combo->Visible()) {
          const int index = combo->ItemIndex();
          if (index >= 0 && index < combo->Items()->Count()) combo->SetText(combo->Items()->Strings(index));
          combo->ReportComboValue();
          q.EditPart().MarkComboListShown();
          {
            const SwitchHeldOff<TMouseActions> held(q.MouseActions(), &TMouseActions::DirectEdit,
                                                    &TMouseActions::SetDirectEdit);
            q.HideCellEditor();
          }
          if (q.CanFocus()) q.SetFocus();
        }
        q.ComboCloseUp(cell);
        break;
      default:
        break;
    }
    return;
  }

  const bool linkEditing = q.EditLink() != nullptr && q.Editing() && q.EditPart().CurrentEditor() == edCustom;
  fw::TWinControl* linked = linkEditing ? q.EditLink()->GetEditControl() : nullptr;
  if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && IsFrom(linked, from) && IsComboWindow(from)) {
    if (q.OnComboChange) {
      const int index = static_cast<int>(SendMessageA(from, CB_GETCURSEL, 0, 0));
      std::string text;
      if (index != CB_ERR) {
        const LRESULT length = SendMessageA(from, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length > 0) {
          text.resize(static_cast<std::size_t>(length) + 1);
          const LRESULT copied = SendMessageA(from, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                              reinterpret_cast<LPARAM>(text.data()));
          text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
        }
      }
      FireEvent(Completed(), q.OnComboChange, &q, q.GetRealCol(), q.Row(), index, text);
    }
    return;
  }
  // Any other combo typed into reports as the combo editor's text with no item.
  if (code == CBN_EDITCHANGE && q.OnComboChange && IsComboWindow(from)) {
    FireEvent(Completed(), q.OnComboChange, &q, q.GetRealCol(), q.Row(), -1,
              combo != nullptr ? combo->Text() : std::string());
  }
}

}  // namespace ui
